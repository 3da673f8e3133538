// Section 3: the active earth pressure and the table of weights and moments.
#pragma once

#include <array>

#include "calc/calc_state.h"
#include "calc/host.h"
#include "calc/report/round.h"

namespace korvanel {

/// Distance of the stem's centroid from the front edge of its base, m.
Real StemCentroidArm(Real t1, Real t2);

/// Computes h, pa, Pa, Mo, the weight table and its sums; writes nothing.
void ComputeLoads(CalcState& state);

/// Computes h, pa, Pa and Mo, which depend on the heights and the soil alone.
void ComputeEarthPressure(CalcState& state);

/// The weights of the four parts before rounding, kN: the backfill over the heel, the stem, the
/// front soil over the toe and the footing slab.
inline Real BackfillWeight(const CalcState& s) { return StemHeightAboveSlab(s) * s.L1 * s.gamma; }
inline Real StemWeight(const CalcState& s) {
  return ((s.t1 + s.t2) / 2.0L) * StemHeightAboveSlab(s) * s.gammaC;
}
inline Real FrontSoilWeight(const CalcState& s) {
  return ((s.B - s.t2) - s.L1) * (s.Df - s.t3) * s.gamma;
}
inline Real SlabWeight(const CalcState& s) { return s.B * s.t3 * s.gammaC; }

/// The section's concrete, m² per metre of wall: the stem's trapezoid over Hd + L3, plus B × t3.
inline Real ConcreteArea(const CalcState& s) {
  return ((s.t1 + s.t2) / 2.0L) * (s.Hd + s.L3) + s.B * s.t3;
}

/// The arms of the four parts from the toe edge before rounding, m; the stem's from its
/// StemCentroidArm.
inline Real BackfillArm(const CalcState& s) { return (s.B - s.L1) + s.L1 / 2.0L; }
inline Real StemArm(const CalcState& s, Real centroidArm) {
  return centroidArm + ((s.B - s.t2) - s.L1);
}
inline Real FrontSoilArm(const CalcState& s) { return ((s.B - s.L1) - s.t2) / 2.0L; }
inline Real SlabArm(const CalcState& s) { return s.B / 2.0L; }

/// The arm about the centre of the base of a part whose arm from the toe edge is f.
inline Real CentreArm(Real B, Real f) { return B / 2.0L - f; }

/// The sum of one column of the rounded table in row order, rounded to `decimals`.
inline Real ColumnSum(const std::array<WeightRow, 4>& rows, Real WeightRow::*column, int decimals) {
  Real sum = 0.0L;
  for (const WeightRow& row : rows) sum += row.*column;
  return RoundHalfUp(decimals, sum);
}

/// Writes section 3 from the stored values.
void WriteLoads(ReportSink& sink, const CalcState& state);

/// 45° in radians with the system's degree factor, as the tangent of h uses it.
inline constexpr long double kFortyFiveDegrees = 45.0L * 0.017453292538888888888L;

}  // namespace korvanel
