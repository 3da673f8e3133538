// EarthFile: the backfill's earth object in a file of its own (--earth FILE), read as standard
// files are: a regular file of bounded size, refused before a byte is read when it is none.
#pragma once

#include <filesystem>
#include <string>

#include "calc/base/errors.h"

namespace korvanel {

/// A file of the earth object that cannot be read; the text names the file as given and why.
class EarthFileError : public Error {
 public:
  using Error::Error;
};

/// The bytes of the earth object's file: a regular file of at most kMaxRecordBytes (1 MiB).
/// A folder, a device such as /dev/zero, a pipe, a larger file, one that cannot be opened or read
/// raises EarthFileError.
std::string ReadEarthFile(const std::filesystem::path& file);

}  // namespace korvanel
