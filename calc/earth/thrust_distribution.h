// ThrustIntegral: the thrust of the trial wedge on the top part of a back face, integrated down the
// face, which places the thrust where its distribution puts it.
#pragma once

#include "calc/base/real.h"
#include "calc/earth/trial_wedge.h"

namespace korvanel {

/// The wedge problem of the top z of the face of `problem` (0 < z ≤ H): the same surface, loads,
/// angles and δ, its foot on the face at the depth z below the face's top.
WedgeProblem TopOfFace(const WedgeProblem& problem, Real z);

/// P(z): the largest thrust on the top z of the face.
Real ThrustOnTop(const WedgeProblem& problem, Real z);

/// ∫ P(z) dz over [from, to] (0 ≤ from ≤ to ≤ H): composite Gauss–Legendre of five points on
/// panels halved until each agrees with its halves to 1e-13 of PA·H over its share of the face,
/// which holds the integral to better than 1e-11 of itself. The moment of the pressure on the
/// top z of the face about its foot is ∫₀ᶻ P, so that PA·yE = ∫₀ᴴ P.
Real ThrustIntegral(const WedgeProblem& problem, Real from, Real to, Real PA);

}  // namespace korvanel
