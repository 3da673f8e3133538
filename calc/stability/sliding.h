// Sections 4 and 5: the safety factors against sliding and overturning.
#pragma once

#include "calc/base/calc_state.h"
#include "calc/base/host.h"

namespace korvanel {

/// The limit that both safety factors must exceed.
inline constexpr long double kSafetyLimit = 1.5L;

/// The verdicts: OK when the rounded factor exceeds the limit.
inline bool SlidingOk(const CalcState& state) { return state.FSliding > kSafetyLimit; }
inline bool OverturningOk(const CalcState& state) { return state.FOverturning > kSafetyLimit; }

/// Writes section 4 from the stored values.
void WriteSliding(ReportSink& sink, const CalcState& state);

/// Writes section 5 from the stored values.
void WriteOverturning(ReportSink& sink, const CalcState& state);

}  // namespace korvanel
