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

/// Raises the invalid-operation error of a value outside the 32-bit integer range.
[[noreturn]] void RaiseOutsideIntegerRange();

/// x rounded to n decimals, a value halfway between two steps going to the upper
/// one (toward plus infinity, negative values too). Raises the invalid-operation
/// error when x × 10^n lies outside the 32-bit integer range.
[[gnu::always_inline]] inline Real RoundHalfUp(int n, Real x) {
  const Real p = PowerOfTen(n);
  const long double y = (x * p).value();
  // The floor is taken as a 32-bit integer; beyond its range the conversion is invalid.
  if (!(y > -2147483649.0L && y < 2147483648.0L)) RaiseOutsideIntegerRange();
  // The floor as that integer gives it (+0 for -0): adding and taking away 1.5 × 2^63 rounds y
  // to a whole number, since the significand holds no fraction at that size.
  long double floor = (y + 0x1.8p63L) - 0x1.8p63L;
  if (floor > y) floor -= 1.0L;
  const Real whole = floor;
  const Real r = Real(y) - whole;
  if (r >= 0.5L) return (whole + 1.0L) / p;
  return whole / p;
}

}  // namespace korvanel
