// Sections 4 and 5: the safety factors against sliding and overturning.
#pragma once

#include "calc/calc_state.h"
#include "calc/host.h"

namespace korvanel {

/// The limit that both safety factors must exceed.
inline constexpr long double kSafetyLimit = 1.5L;

/// The verdicts: OK when the rounded factor exceeds the limit.
inline bool SlidingOk(const CalcState& state) { return state.FSliding > kSafetyLimit; }
inline bool OverturningOk(const CalcState& state) { return state.FOverturning > kSafetyLimit; }

/// Computes FSliding and writes section 4.
void WriteSliding(Host& host, CalcState& state);

/// Computes FOverturning and writes section 5.
void WriteOverturning(Host& host, CalcState& state);

}  // namespace korvanel
