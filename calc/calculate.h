// Calculate: one calculation run, from the input boxes to the last line of the report.
#pragma once

#include "calc/calc_state.h"
#include "calc/host.h"
#include "tables/design_tables.h"

namespace korvanel {

/// How a run ended when no floating-point error stopped it.
enum class RunOutcome {
  Reported,  ///< the whole report was written
  Rejected,  ///< a range check failed; its messages were shown and the report kept
};

/// Runs the calculation: reads the boxes through `host`, shows a message for each
/// failed check, and otherwise writes the whole report. A floating-point fault
/// raises FloatError where it arises; the lines written so far stay, and `state`
/// holds what was computed up to then.
RunOutcome Calculate(Host& host, const DesignTables& tables, CalcState& state);

}  // namespace korvanel
