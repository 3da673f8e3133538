// Fuzz target: saving lines in CP932; the conversion of each distinct character gives the bytes
// or the error of the conversion by line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/code_page.h"
#include "encoding_outcome.h"
#include "fuzz_check.h"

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
  korvanel::FuzzCheck(korvanel::EncodingOutcome(&korvanel::LinesToAnsi, lines) ==
                          korvanel::EncodingOutcome(&korvanel::LinesToAnsiByLine, lines),
                      "the conversion by character differs from the one by line");
  return 0;
}
