// Section 7 b): the heel (BD') and toe (AD) parts of the footing slab as cantilevers.
#pragma once

#include "calc/base/calc_state.h"
#include "calc/base/host.h"

namespace korvanel {

/// Writes section 7 b): heading and pressure diagram, heel part, toe part, closing empty line.
void WriteSlab(ReportSink& sink, const CalcState& state);

}  // namespace korvanel
