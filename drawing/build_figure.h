// BuildFigure: the section of a run's wall to scale, with its dimensions and its pressures.
#pragma once

#include "calc/result.h"
#include "drawing/figure.h"

namespace korvanel {

/// The figure of what the run reached: the section with its ground and dimensions once the
/// inputs passed their checks, the earth pressure once the loads are computed, the contact
/// pressure, the resultant and the middle third once the bearing check is complete. A
/// rejected run has an empty figure. Every text is placed where it overlaps no other.
Figure BuildFigure(const CalcResult& result);

}  // namespace korvanel
