// Checks beyond the report: the eccentricity of the resultant and the contact pressure without
// the report's clamp of a negative design moment.
#pragma once

#include "calc/base/calc_state.h"
#include "calc/stability/contact_pressure.h"

namespace korvanel {

/// The supplementary checks from ΣW, Mo + Me and the base's proportions computed before (for a
/// width of at least 0.12 m none of them can fault, so the order does not matter); none of it
/// changes a report value.
SupplementaryChecks ComputeSupplementaryChecks(Real sumW, Real Mo, Real Me,
                                               const BaseProportions& base);

/// Whether the resultant lies within the middle third (e ≤ B/6).
inline bool EccentricityOk(const SupplementaryChecks& checks) {
  return checks.e <= checks.middleThird;
}

/// Whether the greatest contact pressure without the clamp stays within qa.
inline bool UnclampedBearingOk(const SupplementaryChecks& checks, Real qa) {
  return !checks.outsideBase && checks.qMax <= qa;
}

}  // namespace korvanel
