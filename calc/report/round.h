// RoundHalfUp: the one rounding of every value of the report.
#pragma once

#include "calc/real.h"

namespace korvanel {

/// 10^n for 0 <= n <= 27: the powers whose 5^n fits the 64-bit significand, each exact.
inline constexpr long double kExactPowersOfTen[28] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

/// 10^n, the value IntPower(10, n) forms: from the table where that is exact.
inline Real PowerOfTen(int n) {
  return n >= 0 && n <= 27 ? Real(kExactPowersOfTen[n]) : IntPower(10.0L, n);
}

namespace round_detail {

/// Raises the invalid-operation error; out of line so that the rounding stays small.
[[noreturn]] void RaiseInvalid();

// y rounded to a whole number, halves upward, for |y| < 2^62: the sum with 1.5 × 2^63 has no
// fraction bit, so it holds y rounded to nearest (a half to the even neighbour, in the default
// rounding mode that nothing in the program changes); a half that went down goes up instead.
// The same value as the floor through a 32-bit conversion plus one where the remainder is at
// least 0.5, without a branch that the remainder decides, which no predictor foresees.
inline long double NearestHalfUp(long double y) {
  constexpr long double kShift = 0x1.8p63L;
  long double whole = (y + kShift) - kShift;
  if (y - whole == 0.5L) whole += 1.0L;  // exact: y and whole lie within one half of each other
  return whole;
}

}  // namespace round_detail

/// x rounded to n decimals, a value halfway between two steps going to the upper
/// one (toward plus infinity, negative values too). Raises the invalid-operation
/// error when x × 10^n lies outside the 32-bit integer range.
// Inline: a run rounds some fifty values and the design search millions of runs.
inline Real RoundHalfUp(int n, Real x) {
  const Real p = PowerOfTen(n);
  const Real y = x * p;
  // The floor is taken as a 32-bit integer; beyond its range the conversion is invalid.
  if (!(y.value() > -2147483649.0L && y.value() < 2147483648.0L)) [[unlikely]] {
    round_detail::RaiseInvalid();
  }
  // Within that range nothing below can fault, so the plain operations stand for the checked.
  return Real(round_detail::NearestHalfUp(y.value()) / p.value());
}

}  // namespace korvanel
