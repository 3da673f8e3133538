// Section 3: the lines of the active earth pressure and the table of weights and moments.
#pragma once

#include "calc/base/calc_state.h"
#include "calc/base/host.h"

namespace korvanel {

/// The section's concrete, m² per metre of wall: the stem's trapezoid over Hd + L3, plus B × t3.
inline Real ConcreteArea(const CalcState& s) {
  return ((s.t1 + s.t2) / 2.0L) * (s.Hd + s.L3) + s.B * s.t3;
}

/// Writes section 3 from the stored values.
void WriteLoads(ReportSink& sink, const CalcState& state);

}  // namespace korvanel
