// What the load cases show beside their pipeline (ComputeCases): the texts of a case without a
// value, the back plane's pressure diagram, the surface load, the overall verdict with the cases.
#pragma once

#include <optional>
#include <vector>

#include "calc/base/calc_state.h"
#include "calc/cases/case_result.h"
#include "calc/cases/load_conditions.h"
#include "calc/cases/standard.h"

namespace korvanel {

/// The text of a case whose seismic coefficient exceeds tan φ.
inline constexpr const char* kNoSeismicCoefficient = "地震時土圧係数が求まりません（kh > tanφ）";
/// The text of a case whose backfill surface leaves no wedge that stands.
inline constexpr const char* kNoBackfillSolution = "土圧が求まりません（のり面勾配が φ−θ 以上）";
/// The text of a case whose back face leans so far, with its wall friction and the earthquake,
/// that the wall's reaction turns past the face: α + δ + θ of 90° or more.
inline constexpr const char* kFaceTooInclined =
    "土圧が求まりません（背面の傾きα・壁面摩擦角δ・地震合成角θの和が 90° 以上）";
/// The text of a case whose resultant falls outside the base.
inline constexpr const char* kResultantOutside = "合力が底版の外にあります";
/// The text of a case whose uplift reaches the weight.
inline constexpr const char* kUplift = "浮き上がります";

/// A corner of a case's pressure diagram on the back plane at the depth z below the wall top:
/// the earth pressure just above and just below it (they differ at the water table) and the
/// water pressure, kN/m².
struct BackOrdinate {
  Real z;
  Real earthAbove, earthBelow;
  Real water;
};

/// The corners of the earth and water pressure diagram of `result`, a case of `standard` under
/// `loads` for the wall of `state`, from the wall top down: the top, the water table where it
/// lies below the top, and the base.
std::vector<BackOrdinate> BackPressureDiagram(const CalcState& state, const Standard& standard,
                                              const LoadConditions& loads,
                                              const CaseResult& result);

/// Whether a case takes the surface load (in its earth pressure and on the heel).
bool SurchargeActs(const StandardCase& entry, const LoadConditions& loads);

/// The overall verdict of a run whose load cases cannot be judged: NG when the run is, else
/// not reached.
inline std::optional<bool> OverallWithoutCases(const std::optional<bool>& run) {
  return run == std::optional<bool>(false) ? run : std::nullopt;
}

/// The overall verdict of a run with its load cases: NG when the cases are, else the run's.
inline std::optional<bool> OverallWithCases(const std::optional<bool>& run,
                                            const CaseResults& cases) {
  return cases.ok ? run : std::optional<bool>(false);
}

}  // namespace korvanel
