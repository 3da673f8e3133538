// The standard's methods of the pipeline's stages: each load case's actions on the back plane by
// the earth-pressure model, integrated exactly, its resultants and stability, the contact pressure
// about the toe edge, the bearing rule and the members' loads; the load cases are the pipeline with
// these methods.
#pragma once

#include <array>
#include <cstddef>

#include "calc/base/calc_state.h"
#include "calc/cases/back_pressure.h"
#include "calc/cases/case_models.h"
#include "calc/cases/case_result.h"
#include "calc/cases/case_wall.h"
#include "calc/cases/load_conditions.h"
#include "calc/cases/standard.h"
#include "calc/pipeline/pipeline.h"
#include "calc/tables/design_tables.h"

namespace korvanel {

/// What no case of a wall changes: the weights and their sums, the water and the uplift.
struct CaseFixedLoads {
  std::array<CaseWeight, 8> weights{};
  std::size_t weightCount = 0;
  Real sumW, weightMoment;            ///< ΣWi, ΣWi·xi
  Real inertiaWeight, inertiaMoment;  ///< ΣWi, ΣWi·yi of the parts that shake
  Real stemWeight, stemMoment;        ///< the same for the stem, heights above the slab
  Real waterBack, waterFront, uplift, upliftArm;
  CaseWeight heelSoil{};      ///< the soil the back face holds beside the column; W 0 without
  Resultant heelStrips{};     ///< the strips on the heel, moment about its root (0: not held)
  bool heelColumn = true;     ///< the column of soil over the heel stands on it
  bool heelSurcharge = true;  ///< the surface load over the heel stands on it
};

/// What every case of a wall shares, formed once for all of them (the cases' wall stage): the wall
/// with the water of the conditions, the models the standard and the conditions choose, the fixed
/// loads.
struct CaseBasis {
  CaseBasis(const CalcState& state, const DesignTables& tables, const Standard& standard,
            const LoadConditions& loads, bool stopAtFirstNg, TrialWedgeMemo* wedges = nullptr);

  const CalcState& state;
  const DesignTables& tables;
  const LoadConditions& loads;
  bool stopAtFirstNg;  ///< the members after an NG one are left out
  CaseWall wall;
  CaseModels models;
  CaseFixedLoads fixed;
};

/// The contact pressure along the base, x from the toe edge: linear, or a triangle that ends at
/// the contact length.
struct CaseContact {
  Real B;
  ContactPressure p;
  Real slope;  ///< the change of pressure per metre away from the toe (linear) or the edge
};

/// One case through the pipeline: its setting, its result and what passes between its stages.
struct CaseAnalysis {
  const CaseSetting* setting = nullptr;
  CaseResult* result = nullptr;
  bool valueless = false;  ///< the earth-pressure model has no solution: no stage after it
  BackDiagram diagram{};
  Real earthMoment = 0.0L;  ///< of the earth on the back plane about the base, kN·m
  CaseContact contact{};
};

/// The stages of a case, each by the standard's method.
void CaseActions(CaseAnalysis& analysis, const CaseBasis& basis);
void CaseResultants(CaseAnalysis& analysis, const CaseBasis& basis);
void CaseStability(CaseAnalysis& analysis, const CaseBasis& basis);
void CaseContactPressure(CaseAnalysis& analysis, const CaseBasis& basis);
void CaseBearingCapacity(CaseAnalysis& analysis, const CaseBasis& basis);
void CaseStem(CaseAnalysis& analysis, const CaseBasis& basis);
void CaseSlabs(CaseAnalysis& analysis, const CaseBasis& basis);
void CaseChecks(CaseAnalysis& analysis, const CaseBasis& basis);

using StandardStep = PipelineStep<CaseAnalysis, CaseBasis>;

/// A case's pipeline in its order. The sections take every case of a wall at once
/// (DesignSections), after the members of all of them.
inline constexpr std::array<StandardStep, 8> kStandardMethods = {{
    {Stage::Actions, CaseActions},
    {Stage::Resultants, CaseResultants},
    {Stage::Stability, CaseStability},
    {Stage::Contact, CaseContactPressure},
    {Stage::Bearing, CaseBearingCapacity},
    {Stage::Members, CaseStem},
    {Stage::Members, CaseSlabs},
    {Stage::Checks, CaseChecks},
}};
static_assert(InStageOrder(kStandardMethods));

/// Runs the stages [first, last] of a case, as far as the case has a value.
inline void RunCaseStages(CaseAnalysis& analysis, const CaseBasis& basis, Stage first, Stage last) {
  RunStages(kStandardMethods, analysis, basis, first, last,
            [](const CaseAnalysis& a) { return !a.valueless; });
}

/// Whether a case has contact pressure and no check with a limit is NG.
bool CaseChecksOk(const CaseResult& result);

}  // namespace korvanel
