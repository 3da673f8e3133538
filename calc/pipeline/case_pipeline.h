// The load cases of a standard for one wall as the pipeline with the standard's methods: each
// case's actions to its bearing, then its members, then every member's sections over the cases.
#pragma once

#include "calc/base/calc_state.h"
#include "calc/cases/case_result.h"
#include "calc/cases/load_conditions.h"
#include "calc/cases/standard.h"
#include "calc/earth/trial_wedge_memo.h"
#include "calc/sections/section_inputs.h"
#include "calc/tables/design_tables.h"

namespace korvanel {

/// How far ComputeCases goes.
enum class CaseStop {
  Never,  ///< every case, whatever the verdicts
  /// Only as far as the first NG: the base's checks of every case, the largest kh first, then
  /// the members in the standard's order. A wall that fails keeps in its cases only the case
  /// that showed it (up to its first NG check); one that passes keeps every case in full.
  AtFirstNg,
};

/// Computes every case of `standard` under `loads` for the wall of `state`, whose boxes passed
/// their checks (its Df and shape set) and whose load conditions passed FailedLoadChecks. A case
/// that cannot be computed, or ends in a floating-point fault, carries its message and NG; the
/// others go on, unless `stop` ends the list at it. Where the standard checks sections, each
/// member then takes its arrangement over every case, from `sections` (null: every member the
/// default arrangement, the standard's grades), which passed FailedSectionChecks. The trial
/// wedges go through `wedges` where one is given.
CaseResults ComputeCases(const CalcState& state, const DesignTables& tables,
                         const Standard& standard, const LoadConditions& loads,
                         CaseStop stop = CaseStop::Never, const SectionInputs* sections = nullptr,
                         TrialWedgeMemo* wedges = nullptr);

}  // namespace korvanel
