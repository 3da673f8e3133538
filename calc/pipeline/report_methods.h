// The report's methods of the pipeline's stages: the Ka box with each printed value rounded as the
// report prints it, the report's clamped contact pressure and its bearing table, and the members'
// loads as the report takes them; the report's run is the pipeline with these methods.
#pragma once

#include <array>
#include <span>

#include "calc/base/calc_state.h"
#include "calc/base/inputs.h"
#include "calc/pipeline/pipeline.h"
#include "calc/tables/design_tables.h"

/// 45° in radians with the system's degree factor, as the tangent of h uses it.
inline constexpr long double kFortyFiveDegrees = 45.0L * korvanel::kDegree;

namespace korvanel {

// Each computes its values from those of the steps before it, in the report's order of
// operations (80-bit: no expression may be reordered), and writes nothing.

/// The shape of the footing, Df and the section's parts, from the checked inputs.
void ComputeShape(CalcState& state, const DesignTables& tables);
/// The active height h (less the tension crack of a cohesive soil), pa, Pa and Mo by Ka.
void ComputeEarthPressure(CalcState& state, const DesignTables& tables);
/// The rows of the weight table, each value rounded as the table prints it.
void ComputeWeightTable(CalcState& state, const DesignTables& tables);
/// ΣW, Ma and Me: the sums of the rounded table.
void ComputeWeightSums(CalcState& state, const DesignTables& tables);
/// The safety factor against sliding, FSliding.
void ComputeSliding(CalcState& state, const DesignTables& tables);
/// The safety factor against overturning, FOverturning.
void ComputeOverturning(CalcState& state, const DesignTables& tables);
/// A, Z, ΣW/A, M/Z and σ under both edges, a negative design moment clamped at 0.
void ComputeClampedContact(CalcState& state, const DesignTables& tables);
/// α, β, the factors of the table for φ and qa.
void ComputeBearingCapacity(CalcState& state, const DesignTables& tables);
/// The checks beyond the report: the contact pressure of Mo + Me without the clamp.
void ComputeSupplementary(CalcState& state, const DesignTables& tables);
/// The stem's moment under the Ka triangle and the steel it needs.
void ComputeStem(CalcState& state, const DesignTables& tables);
/// The slab's point pressures, loads and the parts the wall has.
void ComputeSlab(CalcState& state, const DesignTables& tables);
/// The rows of the bar pitch table, one bar after the other; `state.pitchRows` counts the rows
/// completed, so a fault leaves the rows before it.
void ComputePitchTable(CalcState& state, const DesignTables& tables);

/// Distance from the end with ordinate a of the centroid of a load varying linearly
/// from a to b over the length L: L × (a + 2b) ÷ (3 × (a + b)).
inline Real TrapezoidCentroid(Real L, Real a, Real b) {
  return (2.0L * b + a) / (b + a) * L / 3.0L;
}

/// A step of the report's run in the pipeline: its stage, its method, and the run's step (the
/// unit of its faults, lines and verdicts) that takes it.
struct ReportStep : PipelineStep<CalcState, DesignTables> {
  RunStep runStep;
};

/// The report's pipeline in its order. The checks beyond the report judge the unclamped pressure
/// against qa, so that they follow the bearing capacity.
inline constexpr std::array<ReportStep, 12> kReportMethods = {{
    {{Stage::Wall, ComputeShape}, RunStep::Shape},
    {{Stage::Actions, ComputeEarthPressure}, RunStep::Loads},
    {{Stage::Actions, ComputeWeightTable}, RunStep::Loads},
    {{Stage::Resultants, ComputeWeightSums}, RunStep::Loads},
    {{Stage::Stability, ComputeSliding}, RunStep::Sliding},
    {{Stage::Stability, ComputeOverturning}, RunStep::Overturning},
    {{Stage::Contact, ComputeClampedContact}, RunStep::BearingCapacity},
    {{Stage::Bearing, ComputeBearingCapacity}, RunStep::BearingCapacity},
    {{Stage::Bearing, ComputeSupplementary}, RunStep::Supplementary},
    {{Stage::Members, ComputeStem}, RunStep::Stem},
    {{Stage::Members, ComputeSlab}, RunStep::Slab},
    {{Stage::Sections, ComputePitchTable}, RunStep::PitchTable},
}};
static_assert(InStageOrder(kReportMethods));

/// The methods that the run's step `step` takes, in their order; none for a step that judges.
constexpr std::span<const ReportStep> ReportMethodsOf(RunStep step) {
  std::size_t first = 0;
  while (first < kReportMethods.size() && kReportMethods[first].runStep != step) ++first;
  std::size_t last = first;
  while (last < kReportMethods.size() && kReportMethods[last].runStep == step) ++last;
  return std::span<const ReportStep>(kReportMethods).subspan(first, last - first);
}

}  // namespace korvanel
