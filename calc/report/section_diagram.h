// The cross-section diagrams of the wall, 20 lines for each shape.
#pragma once

#include "calc/calc_state.h"
#include "calc/host.h"

namespace korvanel {

/// The eight values, in metres, that a diagram writes as millimetres.
struct SectionDimensions {
  Real Hd, L1, L2, L3, t1, t2, t3, Df;
};

void DrawSectionBothSlabs(Host& host, const SectionDimensions& d);
void DrawSectionToeOnly(Host& host, const SectionDimensions& d);
void DrawSectionHeelOnly(Host& host, const SectionDimensions& d);
void DrawSectionStemOnly(Host& host, const SectionDimensions& d);

/// The diagram of the given shape.
void DrawSection(Host& host, WallShape shape, const SectionDimensions& d);

}  // namespace korvanel
