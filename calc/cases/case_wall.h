// CaseWall: the wall as every stage of a load case sees it, with the water of the conditions, and
// the loads that act along a length.
#pragma once

#include "calc/base/calc_state.h"
#include "calc/cases/load_conditions.h"
#include "calc/cases/standard.h"
#include "calc/stability/contact_pressure.h"
#include "calc/stability/wall_parts.h"

namespace korvanel {

/// The wall of a case: its base, its parts, its heights, the soil's unit weights and the water.
struct CaseWall {
  Real B;
  BaseProportions base;
  WallParts parts;
  Real Df, H0, Hs;
  Real gamma, gammaSub, gammaSat, gammaW;
  bool water = false;
  Real hwb, hwf;  ///< 0 without water
};

/// The wall of `state`, whose boxes passed their checks, with the water levels of `loads`.
CaseWall CaseWallOf(const CalcState& state, const Standard& standard, const LoadConditions& loads);

/// The part of a case that its entry in the standard and the loads decide.
struct CaseSetting {
  const StandardCase* entry;
  Real kh;
  bool surcharge;  ///< the surface load acts
  bool loaded;     ///< its weight on the heel is counted
};

/// A resultant and its moment about a point.
struct Resultant {
  Real force;
  Real moment;
  Resultant& operator+=(const Resultant& other) {
    force += other.force;
    moment += other.moment;
    return *this;
  }
};

/// A load varying linearly from a to b over a length L, with its moment about a point whose
/// distances from the two ends are d0 and d1: ∫ p·d = L/6 × ((2a + b)·d0 + (a + 2b)·d1).
Resultant LinearLoad(Real L, Real a, Real b, Real d0, Real d1);

/// The strips of `loads` on the heel (0 to L1 behind the stem's back face): their load and its
/// moment about the heel's root.
Resultant HeelStripLoad(const LoadConditions& loads, Real L1);

/// The height of the part of [low, high] below a water level.
Real HeightBelow(Real low, Real high, Real level);

}  // namespace korvanel
