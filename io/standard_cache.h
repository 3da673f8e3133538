// StandardCache: the standards of a batch, each file read once for every worker.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "io/standard_file.h"

namespace korvanel {

/// The standard files read so far, by the file each name resolves to; safe to share between
/// threads.
class StandardCache {
 public:
  /// The most files kept at once; beyond it the one read first is read again when named again.
  static constexpr std::size_t kMaxFiles = 64;
  /// The most names remembered with the file they led to, so that a name used again is not
  /// looked for on disk again.
  static constexpr std::size_t kMaxNames = 1024;

  /// Shipped standards are looked for in `folders`, as LoadStandard does.
  explicit StandardCache(std::vector<std::filesystem::path> folders);

  /// The standard `nameOrFile`, found as LoadStandard finds it and read on the first use of its
  /// file: every name of one file (`x.json`, `./x.json`, a link to it) is one reading, and files
  /// of the same bytes share one standard. The path of the result is the name given. A file that
  /// cannot be opened or read is refused, naming it as given, each time without being read; one
  /// that is no standard raises its StandardError on every use, without being read again.
  StandardFile Get(const std::string& nameOrFile);

 private:
  // What a file held: its standard, or why it is none.
  struct Reading {
    std::string sha256;
    std::shared_ptr<const Standard> standard;  // null: `error` says why
    std::string error;
  };

  // Where a name led, the first time it was used.
  struct Named {
    std::filesystem::path file;      // as found in the folders
    std::filesystem::path resolved;  // the key of files_
  };

  StandardFile Kept(const Reading& reading, const std::filesystem::path& file) const;

  std::vector<std::filesystem::path> folders_;
  std::mutex mutex_;
  std::map<std::string, Named> names_;                             // names of files kept
  std::map<std::filesystem::path, Reading> files_;                 // by the resolved path
  std::vector<std::filesystem::path> order_;                       // files_ as they came
  std::map<std::string, std::weak_ptr<const Standard>> byDigest_;  // the standards read
};

}  // namespace korvanel
