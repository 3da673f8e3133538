// The run as one list of steps: the report's methods of the pipeline each takes, the report lines
// it writes and the verdicts it judges, in the order of the run.
#pragma once

#include <span>

#include "calc/base/calc_state.h"
#include "calc/base/host.h"
#include "calc/pipeline/report_methods.h"
#include "calc/run/verdicts.h"
#include "calc/tables/design_tables.h"

namespace korvanel {

/// A verdict that a step judges: where it goes in Verdicts and how it is judged from the values.
struct JudgedVerdict {
  Verdict Verdicts::*member;
  Verdict (*judge)(const CalcState& state);
};

/// One step of the run.
struct RunStepDef {
  RunStep step;
  /// The report's methods that compute the step's values from those of the steps before it, in
  /// their order; none for a step that judges.
  std::span<const ReportStep> methods;
  /// Writes the report lines of the step's values; null for a step without lines.
  void (*write)(ReportSink& sink, const CalcState& state, const BarTable& bars);
  /// Whether a fault in the step leaves its lines written as far as it got.
  bool writesPartly;
  /// The verdicts judged, in this order, once its values are computed.
  std::span<const JudgedVerdict> verdicts;
};

/// The steps after the inputs are read and checked, in the order of the run.
std::span<const RunStepDef> RunSteps();

/// Judges the verdicts of a step whose values are computed into `verdicts`, in the step's order.
void JudgeStep(const RunStepDef& step, const CalcState& state, Verdicts& verdicts);

/// Runs `step` on a state whose earlier steps are complete: computes its values, judges its
/// verdicts into `verdicts` and marks it complete. A FloatError leaves it incomplete.
void RunOneStep(const RunStepDef& step, CalcState& state, const DesignTables& tables,
                Verdicts& verdicts);

}  // namespace korvanel
