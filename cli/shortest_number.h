// The shortest text of an 80-bit value that reads back to it, in the standard library's form.
#pragma once

#include <cstddef>

namespace korvanel {

/// Room enough for any text that WriteShortest writes ("-1.189731495357231765e+4932" and the like).
inline constexpr std::size_t kShortestNumberChars = 32;

/// Writes at `first` the shortest decimal text that reads back (with strtold) to exactly x, and
/// returns its end: the digits, the choice of fixed or exponent form and the texts of zero, the
/// infinities and NaN are those of std::to_chars(first, last, x), byte for byte.
char* WriteShortest(char* first, long double x);

}  // namespace korvanel
