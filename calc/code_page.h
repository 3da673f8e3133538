// Conversion between UTF-8 and the ANSI code page of the report files (CP932).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanel {

/// Every line in CP932 followed by CR LF, the way a report file is saved.
/// Raises EncodingError naming the line (1-based) and the first character CP932 lacks.
std::string LinesToAnsi(const std::vector<std::string>& lines);

/// The conversion of LinesToAnsi that converts each distinct character once: false, leaving the
/// text to LinesToAnsiByLine, for text that is not UTF-8, holds a line break within a line or a
/// character CP932 lacks, and for a character that takes other bytes than it looks for.
bool LinesToAnsiByCharacter(const std::vector<std::string>& lines, std::string& file);

/// The same by one conversion per line: the reference of LinesToAnsi, which converts each
/// distinct character once, and the source of its errors.
std::string LinesToAnsiByLine(const std::vector<std::string>& lines);

/// CP932 to UTF-8; bytes that are not CP932 raise Error.
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace korvanel
