// The wall of a case, the integral of a linear load and the strips on the heel.
#include "calc/cases/case_wall.h"

#include <algorithm>

namespace korvanel {

CaseWall CaseWallOf(const CalcState& s, const Standard& standard, const LoadConditions& loads) {
  CaseWall w;
  w.B = s.B;
  w.base = ProportionsOf(s.B);
  w.Df = s.Df;
  w.parts = s.parts;
  SplitStem(s, w.parts);
  w.H0 = w.parts.H0;
  w.Hs = w.parts.Hs;
  w.gamma = s.gamma;
  w.gammaW = standard.gammaW;
  w.gammaSub = s.gamma - standard.submergedDeduction;
  w.gammaSat = w.gammaSub + standard.gammaW;
  w.water = loads.waterBack.has_value();
  w.hwb = loads.waterBack.value_or(0.0L);
  w.hwf = loads.waterFront.value_or(0.0L);
  return w;
}

Resultant LinearLoad(Real L, Real a, Real b, Real d0, Real d1) {
  constexpr long double kSixth = 1.0L / 6.0L;
  return {(a + b) * L * 0.5L, L * kSixth * ((2.0L * a + b) * d0 + (a + 2.0L * b) * d1)};
}

Resultant HeelStripLoad(const LoadConditions& loads, Real L1) {
  Resultant total{0.0L, 0.0L};
  for (const StripLoad& strip : loads.strips) {
    const Real from = std::max(strip.x1, Real(0.0L));
    const Real to = strip.x2 ? std::min(*strip.x2, L1) : L1;
    if (!(to > from) || !(strip.q > 0.0L)) continue;
    const Real W = strip.q * (to - from);
    total += Resultant{W, W * (from + to) / 2.0L};
  }
  return total;
}

Real HeightBelow(Real low, Real high, Real level) { return std::clamp(level, low, high) - low; }

}  // namespace korvanel
