// Section 6: the contact pressure under the footing and the bearing capacity of the ground.
#pragma once

#include "calc/calc_state.h"
#include "calc/host.h"
#include "tables/design_tables.h"

namespace korvanel {

/// Computes and writes section 6, ending with the reference table of factors.
void WriteBearing(Host& host, CalcState& state, const BearingFactorTable& factors);

}  // namespace korvanel
