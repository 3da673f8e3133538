// The shortest text of an 80-bit value that reads back to it, in the standard library's form.
#pragma once

#include <cstddef>
#include <string>

namespace korvanel {

/// Room enough for any text that WriteShortest writes ("-1.189731495357231765e+4932" and the like).
inline constexpr std::size_t kShortestNumberChars = 32;

/// Writes at `first` the shortest decimal text that reads back (with strtold) to exactly x, and
/// returns its end: the digits, the choice of fixed or exponent form and the texts of zero, the
/// infinities and NaN are those of std::to_chars(first, last, x), byte for byte.
char* WriteShortest(char* first, long double x);

/// The shortest text that reads back to exactly x.
std::string ShortestRoundTrip(long double x);

/// The shortest text that reads back to the double nearest x: the number as a spreadsheet, which
/// reads doubles, keeps it (0.7, not the 80-bit 0.70000000000000000004).
std::string ShortestDoubleText(long double x);

}  // namespace korvanel
