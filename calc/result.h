// CalcResult: everything one run computed, how it ended, and where a fault stopped it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/errors.h"

namespace korvanel {

/// How a run ended.
enum class RunOutcome {
  Reported,  ///< every value was computed: the whole report can be written
  Rejected,  ///< a range check failed; nothing was computed
  Failed,    ///< a floating-point fault stopped the run; the values before it stay
};

/// The step of the run that was computing when a fault arose, in the order of the run.
enum class RunStep {
  Loads,           ///< earth pressure and the weight table, before any line is written
  Sliding,         ///< the safety factor against sliding
  Overturning,     ///< the safety factor against overturning
  Bearing,         ///< contact pressure and bearing capacity
  BearingVerdict,  ///< σ against qa, after the lines of section 6 that lead up to it
  Stem,            ///< section 7 a)
  Slab,            ///< section 7 b)
  PitchTable,      ///< one row of the bar pitch table
};

/// A floating-point fault recorded where it arose.
struct RunError {
  FloatFault fault = FloatFault::Invalid;
  std::string text;  ///< the system's text of the fault
  RunStep step = RunStep::Loads;
  std::size_t pitchRow = 0;  ///< for RunStep::PitchTable: the row (0-based) that failed
};

/// One run: the messages of its failed checks, every value it computed, and its fault.
struct CalcResult {
  RunOutcome outcome = RunOutcome::Rejected;
  std::vector<std::string> messages;
  CalcState state;
  std::optional<RunError> error;
};

}  // namespace korvanel
