// Fuzz target: saving lines in CP932; the conversion of each distinct character gives the bytes
// or the error of the conversion by line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/code_page.h"
#include "calc/errors.h"
#include "fuzz_check.h"

namespace {

// The bytes of a file, or the text of its error.
std::string Outcome(std::string (*encode)(const std::vector<std::string>&),
                    const std::vector<std::string>& lines) {
  try {
    return "file " + encode(lines);
  } catch (const korvanel::EncodingError& error) {
    return std::string("error ") + error.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Lines end at a zero byte, so that CR and LF may stand within them.
  std::vector<std::string> lines(1);
  for (const char byte : std::string_view(reinterpret_cast<const char*>(data), size)) {
    if (byte == '\0') {
      lines.emplace_back();
    } else {
      lines.back() += byte;
    }
  }
  korvanel::FuzzCheck(
      Outcome(&korvanel::LinesToAnsi, lines) == Outcome(&korvanel::LinesToAnsiByLine, lines),
      "the conversion by character differs from the one by line");
  return 0;
}
