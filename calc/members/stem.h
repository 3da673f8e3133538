// Section 7 a): the stem as a cantilever fixed in the footing slab.
#pragma once

#include "calc/calc_state.h"
#include "calc/host.h"

namespace korvanel {

/// Computes the stem's moment and required steel, then writes section 7 a).
void WriteStem(Host& host, CalcState& state);

}  // namespace korvanel
