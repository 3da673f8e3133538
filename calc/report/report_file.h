// Saving a report as a text file: CP932, CR LF after every line, replaced atomically.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvanel {

/// Replaces `path` with `bytes` through a temporary file in the same folder and a
/// rename, so a failure leaves the old file as it was. Raises FileError with
/// "ファイル "NAME" を作成できません。" and the system's reason.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Saves the report lines as the window saves them. An unencodable character
/// raises EncodingError and nothing is written.
void SaveReport(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace korvanel
