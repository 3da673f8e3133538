// Fuzz target: the shortest text of an 80-bit value, against the standard library's text.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cli/shortest_number.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first ten bytes are the value's encoding (significand, then sign and exponent), zeros
  // where the input is shorter: every encoding, the ones the x87 unit refuses included.
  long double x = 0.0L;
  std::memcpy(&x, data, size < 10 ? size : 10);
  char ours[korvanel::kShortestNumberChars];
  char theirs[64];
  const std::string_view a(ours, static_cast<std::size_t>(korvanel::WriteShortest(ours, x) - ours));
  const auto result = std::to_chars(theirs, theirs + sizeof theirs, x);
  const std::string_view b(theirs, static_cast<std::size_t>(result.ptr - theirs));
  korvanel::FuzzCheck(a == b, "the shortest text differs from the library's");
  return 0;
}
