// The --json output: inputs, every value of the run, verdicts, lines, messages and error.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_state.h"

namespace korvanel {

/// One JSON object, numbers in the shortest form that reads back to the same 80-bit value.
std::string JsonReport(const std::map<std::string, std::string, std::less<>>& boxTexts,
                       const CalcState& state, const std::vector<std::string>& lines,
                       const std::vector<std::string>& messages,
                       const std::optional<std::string>& error);

/// The shortest text that reads back to exactly x.
std::string ShortestRoundTrip(long double x);

}  // namespace korvanel
