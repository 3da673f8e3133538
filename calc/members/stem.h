// Section 7 a): the stem as a cantilever fixed in the footing slab.
#pragma once

#include "calc/base/calc_state.h"
#include "calc/base/host.h"

namespace korvanel {

/// Writes section 7 a) from the stored values.
void WriteStem(ReportSink& sink, const CalcState& state);

}  // namespace korvanel
