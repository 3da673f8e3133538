// The thrust on the top part of a back face and its integral down the face by adaptive
// Gauss–Legendre, split where the tension crack ends.
#include "calc/earth/thrust_distribution.h"

#include <array>
#include <cmath>

#include "calc/base/angles.h"

namespace korvanel {

namespace {

// Five points: exact for a thrust of the fifth degree in z, as a plane slope's with a surcharge is.
constexpr std::array<long double, 5> kNodes = {
    -0.906179845938663992797626878299392965L, -0.538469310105683091036314420700208805L, 0.0L,
    0.538469310105683091036314420700208805L, 0.906179845938663992797626878299392965L};
constexpr std::array<long double, 5> kWeights = {
    0.236926885056189087514264040719917363L, 0.478628670499366468041291514835638193L,
    0.568888888888888888888888888888888889L, 0.478628670499366468041291514835638193L,
    0.236926885056189087514264040719917363L};
constexpr long double kTolerance = 1e-13L;  // of PA·H over the whole face
// A panel H/2^40 wide is a nanometre or less: where the thrust is that rough the panel stands; and
// a face halved that often in all (forty thousand wedges) takes its panels as they stand.
constexpr int kDeepest = 40;
constexpr int kMostHalvings = 4096;

Real PanelOf(const WedgeProblem& p, Real a, Real b) {
  const Real middle = (a + b) / 2.0L, half = (b - a) / 2.0L;
  Real sum = 0.0L;
  for (std::size_t i = 0; i < kNodes.size(); ++i) {
    sum += kWeights[i] * ThrustOnTop(p, middle + half * kNodes[i]);
  }
  return sum * half;
}

// The panel [a, b] whose integral by one rule is `whole`: kept where its halves agree with it.
Real Refined(const WedgeProblem& p, Real a, Real b, Real whole, Real perMetre, int depth,
             int& halvings) {
  const Real middle = (a + b) / 2.0L;
  const Real left = PanelOf(p, a, middle), right = PanelOf(p, middle, b);
  const Real halves = left + right;
  if (depth >= kDeepest || ++halvings > kMostHalvings ||
      Abs(halves - whole) <= perMetre * (b - a)) {
    return halves;
  }
  return Refined(p, a, middle, left, perMetre, depth + 1, halvings) +
         Refined(p, middle, b, right, perMetre, depth + 1, halvings);
}

}  // namespace

WedgeProblem TopOfFace(const WedgeProblem& p, Real z) {
  WedgeProblem top = p;
  const Real drop = p.H - z;
  // The foot climbs the face: the surface and the strips move back by the face's run over the drop.
  const Real shift = drop * Real(std::tan((p.alpha * kTrueDegree).value()));
  top.H = z;
  for (WedgePoint& v : top.surface) {
    v.x = v.x + shift;
    v.y = v.y - drop;
  }
  for (SurfaceStrip& strip : top.strips) {
    strip.x1 = strip.x1 + shift;
    if (strip.x2) strip.x2 = *strip.x2 + shift;
  }
  return top;
}

Real ThrustOnTop(const WedgeProblem& p, Real z) {
  if (!(z > 0.0L)) return 0.0L;
  const WedgeResult r = SolveTrialWedge(TopOfFace(p, z));
  return r.solved ? r.PA : Real(0.0L);
}

Real ThrustIntegral(const WedgeProblem& p, Real from, Real to, Real PA) {
  // Above the crack's depth no wedge pushes; the thrust's slope starts there.
  const Real start = std::fmax(from.value(), CrackDepthOf(p).value());
  if (!(to > start) || !(PA > 0.0L)) return 0.0L;
  const Real perMetre = kTolerance * PA;
  int halvings = 0;
  return Refined(p, start, to, PanelOf(p, start, to), perMetre, 0, halvings);
}

}  // namespace korvanel
