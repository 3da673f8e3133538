// SolveTrialWedge: the active earth pressure on a back face by the trial wedge: the largest
// thrust of a soil wedge on a plane slip surface, for any backfill surface, strip loads, an
// earthquake and cohesion with its tension crack.
#pragma once

#include <optional>
#include <vector>

#include "calc/base/real.h"

namespace korvanel {

/// A point in the frame of the back face: x into the fill from its foot P0, y up from it, m.
struct WedgePoint {
  Real x, y;
};

/// A vertical load q (kN/m²) on the surface over the horizontal span x1 ≤ x ≤ x2 of the frame;
/// x2 empty for no end.
struct SurfaceStrip {
  Real x1;
  std::optional<Real> x2;
  Real q;
};

/// A wedge problem: the back face of height H at α from the vertical (its top T at
/// (−H·tan α, H)), wall friction δ, the soil's φ, c and γ, kh, and the surface: a polyline from T
/// through `surface` (x strictly increasing), then a ray at `beyond` degrees above the horizontal.
struct WedgeProblem {
  Real H;
  Real alpha, delta;  ///< degrees
  Real phi;           ///< degrees
  Real c;             ///< kN/m², taken only with `crack`
  Real gamma;         ///< kN/m³
  Real kh;
  std::vector<WedgePoint> surface;  ///< the vertices after T
  Real beyond;                      ///< degrees
  std::vector<SurfaceStrip> strips;
  bool crack = false;  ///< cohesion on the slip plane below a tension crack of depth zc
};

/// The governing wedge.
struct WedgeResult {
  bool solved = false;  ///< false: the surface beyond is at or steeper than φ − θ
  Real PA;              ///< the largest thrust, kN per metre (0 when none is positive)
  Real omega;           ///< the governing slip plane's angle above the horizontal, degrees
  Real W, Q;            ///< the wedge's weight and the strip loads on it, kN
  Real cl;              ///< the cohesion on the slip plane c·l, kN
  Real zc;              ///< the crack's depth, m (0 without)
  WedgePoint meet;      ///< where the slip plane meets the surface (lowered by zc)
};

/// The tension crack's depth zc = 2c/γ·tan(45° + φ/2) with `crack`, else 0.
Real CrackDepthOf(const WedgeProblem& problem);

/// The thrust P(ω) = [(W + Q)·(sin(ω − φ) + kh·cos(ω − φ)) − c·l·cos φ] / cos(ω − φ − α − δ) of
/// the wedge on the plane at ω degrees, with its W, Q and c·l; empty where the plane does not
/// meet the surface.
std::optional<WedgeResult> WedgeThrust(const WedgeProblem& problem, Real omega);

/// The wedge of the largest thrust over ω in (max(φ − θ, beyond), min(90°, 90° + α)), θ = atan kh:
/// the range split where the plane passes a vertex of the surface or the edge of a strip, each
/// piece sampled at even steps along the chord of its end directions, its best inner sample
/// bracketed closer by parabolas and refined by golden section to 1e-13 rad.
WedgeResult SolveTrialWedge(const WedgeProblem& problem);

}  // namespace korvanel
