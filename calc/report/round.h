// RoundHalfUp: the one rounding of every value of the report.
#pragma once

#include "calc/real.h"

namespace korvanel {

/// x rounded to n decimals, a value halfway between two steps going to the upper
/// one (toward plus infinity, negative values too). Raises the invalid-operation
/// error when x × 10^n lies outside the 32-bit integer range.
Real RoundHalfUp(int n, Real x);

}  // namespace korvanel
