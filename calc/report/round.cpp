// RoundHalfUp through a 32-bit floor, as the report's figures were always rounded.
#include "calc/report/round.h"

#include <cstdint>

namespace korvanel {

Real RoundHalfUp(int n, Real x) {
  const Real p = IntPower(10.0L, n);
  const Real y = x * p;
  // The floor is taken as a 32-bit integer; beyond its range the conversion is invalid.
  if (!(y.value() > -2147483649.0L && y.value() < 2147483648.0L)) {
    throw FloatError(FloatFault::Invalid);
  }
  std::int64_t k = static_cast<std::int64_t>(y.value());
  if (y.value() < 0.0L && static_cast<long double>(k) != y.value()) --k;
  const Real whole = static_cast<long double>(k);
  const Real r = y - whole;
  if (r >= 0.5L) return (whole + 1.0L) / p;
  return whole / p;
}

}  // namespace korvanel
