// Checks beyond the report: the eccentricity of the resultant and the contact pressure without
// the report's clamp of a negative design moment.
#pragma once

#include "calc/calc_state.h"

namespace korvanel {

/// The supplementary checks from ΣW, Mo + Me, B; none of it changes a report value.
SupplementaryChecks ComputeSupplementaryChecks(Real sumW, Real Mo, Real Me, Real B);

/// Stores the supplementary checks of a run whose bearing check is complete.
void ComputeSupplementary(CalcState& state);

/// Whether the resultant lies within the middle third (e ≤ B/6).
inline bool EccentricityOk(const SupplementaryChecks& checks) {
  return checks.e <= checks.middleThird;
}

/// Whether the greatest contact pressure without the clamp stays within qa.
inline bool UnclampedBearingOk(const SupplementaryChecks& checks, Real qa) {
  return !checks.outsideBase && checks.qMax <= qa;
}

}  // namespace korvanel
