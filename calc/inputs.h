// Reading the thirteen input boxes and checking them against their admitted ranges.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_state.h"
#include "calc/host.h"

namespace korvanel {

/// One input box: its name, its default and its start-up text.
struct InputBox {
  std::string_view name;
  long double defaultValue;
  std::string_view startText;
};

/// The thirteen boxes in the order they are read.
const std::vector<InputBox>& InputBoxes();

/// The start-up text of a box; empty for a name that is no box.
std::string_view StartText(std::string_view boxName);

/// A box's text as a number: trimmed and parsed, or the default when it does not parse.
Real ReadValue(std::string_view text, Real defaultValue);

/// Reads all boxes through the host and forms phiRad, the lengths in metres and B.
void ReadInputs(Host& host, CalcState& state);

/// The messages of the failed range checks, in the order the checks run.
std::vector<std::string> FailedChecks(const CalcState& state);

/// The wall shape for the heel and toe lengths.
WallShape ClassifyShape(Real L1, Real L2);

/// The degree factor: the extended value nearest to 3.141592657 ÷ 180.
inline constexpr long double kDegree = 0.017453292538888888888L;

}  // namespace korvanel
