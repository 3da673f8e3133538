// The closing table of bar pitches for the five bar sizes, with its three notes.
#pragma once

#include <optional>
#include <string>

#include "calc/calc_state.h"
#include "calc/host.h"
#include "tables/design_tables.h"

namespace korvanel {

/// The text of a pitch in cm: reduced by 20 %, down to a multiple of 5, "--" up to
/// 10 and "25" from 25 on.
std::string PitchText(Real pitch);

/// The pitch (cm) of bars whose bar value (area or perimeter) gives `required` per
/// metre; empty when nothing is required, that is when any pitch will do.
std::optional<Real> Pitch(Real required, Real barValue);

/// Writes the table and its notes, the last lines of the report.
void WritePitchTable(Host& host, const CalcState& state, const BarTable& bars);

}  // namespace korvanel
