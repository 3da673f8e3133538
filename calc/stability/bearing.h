// Section 6: the contact pressure under the footing and the bearing capacity of the ground.
#pragma once

#include "calc/base/calc_state.h"
#include "calc/base/host.h"

namespace korvanel {

/// The verdict of section 6: σ within qa (a division, so it can fail on its own after the lines
/// that lead up to it).
inline bool BearingOk(const CalcState& s) { return !(s.sigmaHigh / s.qa > 1.0L); }

/// Writes section 6 from the stored values up to the line before its verdict.
void WriteBearing(ReportSink& sink, const CalcState& state);

/// Writes the verdict of section 6 and the table of bearing-capacity factors after it.
void WriteBearingVerdict(ReportSink& sink, const CalcState& state);

}  // namespace korvanel
