// The earth object's file through the bounded reader of small files, its faults in the words of
// the standard files'.
#include "io/earth_file.h"

#include "io/small_file.h"
#include "records/error_reason.h"
#include "records/input_record.h"  // kMaxRecordBytes

namespace korvanel {

std::string ReadEarthFile(const std::filesystem::path& file) {
  const std::string name = "背面土ファイル \"" + file.string() + "\" ";
  try {
    return ReadSmallFile(file, kMaxRecordBytes);
  } catch (const SmallFileError& error) {
    switch (error.fault()) {
      case SmallFileFault::Folder:
        throw EarthFileError(name + "はフォルダです。");
      case SmallFileFault::NotAFile:
        throw EarthFileError(name + "はファイルではありません。");
      case SmallFileFault::TooLarge:
        throw EarthFileError(name + "が大きすぎます（1 MiBまで）。");
      case SmallFileFault::CannotOpen:
        throw EarthFileError(name + "を開けません（" + ErrorReason(error.errorNumber()) + "）。");
      case SmallFileFault::CannotRead:
        break;
    }
    throw EarthFileError(name + "を読めません（" + ErrorReason(error.errorNumber()) + "）。");
  }
}

}  // namespace korvanel
