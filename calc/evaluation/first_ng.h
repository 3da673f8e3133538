// JudgeToFirstNg: a wall judged as Evaluate judges it, but only as far as its first NG: what a
// search needs of each of its many walls.
#pragma once

#include <optional>

#include "calc/base/calc_state.h"
#include "calc/cases/case_result.h"
#include "calc/checks/check.h"
#include "calc/earth/trial_wedge_memo.h"
#include "calc/evaluation/evaluation.h"
#include "calc/run/verdicts.h"
#include "calc/tables/design_tables.h"

namespace korvanel {

/// Where a wall judged to its first NG stopped.
struct FirstNg {
  bool passes = false;
  /// The run's check that is NG, or that the run could not judge; empty for a fault or a case.
  std::optional<CheckKind> check;
  bool fault = false;  ///< a floating-point fault ended the run

  Verdict verdict;  ///< the NG verdict of `check`; empty otherwise
};

/// Judges the wall whose inputs are read into `state` (its progress the inputs, the range checks
/// passed): the run's steps in their order, each check in `scope` as soon as its step is computed,
/// and after them, with `cases` (whose conditions the wall admits), its load cases up to the first
/// NG into `results`, the trial wedges through `wedges` where one is given. The verdict is the one
/// Evaluate gives the same wall.
FirstNg JudgeToFirstNg(CalcState& state, const DesignTables& tables, VerdictScope scope,
                       const CaseRequest* cases, CaseResults& results,
                       TrialWedgeMemo* wedges = nullptr);

}  // namespace korvanel
