// The closing table of bar pitches for the five bar sizes, with its three notes.
#pragma once

#include <string>

#include "calc/base/calc_state.h"
#include "calc/base/host.h"
#include "calc/sections/rc_section.h"
#include "calc/tables/design_tables.h"

namespace korvanel {

/// The text of an entry: "--", "25" or the pitch in cm.
std::string PitchText(const PitchEntry& entry);

/// Writes the completed rows of the table and, when all are there, its notes, the last lines
/// of the report.
void WritePitchTable(ReportSink& sink, const CalcState& state, const BarTable& bars);

}  // namespace korvanel
