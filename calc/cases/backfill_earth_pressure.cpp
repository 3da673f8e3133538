// The surface from the top of the stem's back face seen from the heel end, the wall friction by
// its rule, and the thrust with its components at a third of the back face's height.
#include "calc/cases/backfill_earth_pressure.h"

#include <algorithm>
#include <cmath>

#include "calc/cases/backfill_surface.h"
#include "calc/cases/load_cases.h"
#include "calc/earth/coulomb.h"

namespace korvanel {

namespace {

constexpr long double kRadian = 3.14159265358979323846264338327950288L / 180.0L;
// The line's slope follows the governing plane, whose angle the flat maximum fixes only to about
// 1e-8 degrees: δ settles to 1e-7°, where PA moves by about 1e-9 of itself.
constexpr long double kFrictionTolerance = 1e-7L;  // degrees
constexpr int kFrictionRounds = 20;

Real Degrees(Real y, Real x) { return Real(std::atan2(y.value(), x.value())) / kRadian; }

// The soil over the heel (dx from 0 to L1) above the stem's top, piece by piece: each piece's
// rectangle under its lower end and the triangle above it. A piece that the heel end cuts ends
// where it reaches the height there, x0 + (y − y0)·run, and a level rest runs on to the heel end.
std::optional<CaseWeight> SoilOverHeel(const std::vector<SurfacePiece>& pieces, Real root, Real L1,
                                       Real H0, Real gamma) {
  if (!(L1 > 0.0L)) return std::nullopt;
  Real area = 0.0L, xMoment = 0.0L, yMoment = 0.0L;
  const auto add = [&](Real xa, Real ya, Real xb, Real yb) {
    const Real width = xb - xa;
    const Real low = std::min(ya, yb), rise = Abs(yb - ya);
    const Real rectangle = width * low;
    const Real triangle = width * rise / 2.0L;
    area += rectangle;
    area += triangle;
    xMoment += rectangle * (root + (xa + xb) / 2.0L);
    yMoment += rectangle * (H0 + low / 2.0L);
    const Real xTriangle = yb > ya ? root + xa + width * 2.0L / 3.0L : root + xa + width / 3.0L;
    xMoment += triangle * xTriangle;
    yMoment += triangle * (H0 + low + rise / 3.0L);
  };
  for (const SurfacePiece& p : pieces) {
    if (!(p.x0 < L1)) break;
    if (p.x1 && *p.x1 <= L1) {
      add(p.x0, p.y0, *p.x1, p.y1);
      continue;
    }
    const Real y = SurfaceHeightOn(p, L1);
    const Real x = p.run ? p.x0 + (y - p.y0) * *p.run : L1;
    add(p.x0, p.y0, x, y);
    if (p.run) add(x, y, L1, y);
    break;
  }
  if (!(area > 0.0L)) return std::nullopt;
  return CaseWeight{"背面土（斜面）", area * gamma, xMoment / area, yMoment / area, true};
}

// The slope of the line from the face's top to where the plane of `wedge` meets the surface,
// within 0 and φ.
Real LineSlope(const WedgeProblem& p, const WedgeResult& wedge, TrialWedgeMemo* wedges) {
  const std::optional<WedgeResult> at = WedgeThrust(p, wedge.omega, wedges);
  if (!at) return p.delta;
  const Real line = Degrees(at->meet.y + at->zc - p.H, at->meet.x);
  return std::min(std::max(line, Real(0.0L)), p.phi);
}

// The wedge whose δ is the slope of the line to its own plane's end: the root of
// g(δ) = line(δ) − δ by the secant, from δ and the line of its wedge.
WedgeResult WithFrictionByLine(WedgeProblem& p, WedgeResult wedge, TrialWedgeMemo* wedges) {
  Real d0 = p.delta, g0 = LineSlope(p, wedge, wedges) - d0;
  Real d1 = d0 + g0;
  for (int round = 0; round < kFrictionRounds && Abs(g0) > kFrictionTolerance; ++round) {
    p.delta = d1;
    wedge = SolveTrialWedge(p, wedges);
    if (!wedge.solved) return wedge;
    const Real g1 = LineSlope(p, wedge, wedges) - d1;
    if (Abs(g1) <= kFrictionTolerance || g1 == g0) break;
    const Real next = d1 - g1 * (d1 - d0) / (g1 - g0);
    d0 = d1;
    g0 = g1;
    d1 = std::min(std::max(next, Real(0.0L)), p.phi);
  }
  return wedge;
}

}  // namespace

BackfillEarthPressure::BackfillEarthPressure(const CalcState& s, const LoadConditions& loads,
                                             TrialWedgeMemo* wedges)
    : method_(loads.earthMethod),
      friction_(loads.wallFriction),
      phi_(s.phi),
      c_(s.c),
      gamma_(s.gamma),
      surcharge_(loads.surcharge),
      crack_(loads.cohesion == EarthCohesion::Crack),
      B_(s.B),
      L1_(s.L1),
      beyond_(0.0L),
      heelEndAngle_(0.0L),
      steepest_(0.0L),
      wedges_(wedges) {
  const Real H0 = StemHeightAboveSlab(s) + s.t3;
  const std::vector<SurfacePiece> pieces = SurfacePiecesOf(loads);
  H_ = H0 + SurfaceHeightOn(SurfacePieceAt(pieces, L1_), L1_);
  beyond_ = pieces.back().angle;
  heelEndAngle_ = SurfacePieceAt(pieces, L1_).angle;
  for (const SurfacePiece& p : pieces) steepest_ = std::max(steepest_, p.angle);
  // The surface's vertices behind the heel end, in the frame of the back face (origin at its
  // foot).
  for (const SurfacePiece& p : pieces) {
    if (p.x1 && *p.x1 > L1_) surface_.push_back({*p.x1 - L1_, H0 + p.y1});
  }
  for (const StripLoad& strip : loads.strips) {
    if (!(strip.q > 0.0L)) continue;
    std::optional<Real> x2;
    if (strip.x2) x2 = *strip.x2 - L1_;
    strips_.push_back({strip.x1 - L1_, x2, strip.q});
  }
  soil_ = SoilOverHeel(pieces, B_ - L1_, L1_, H0, gamma_);
}

std::optional<BackDiagram> BackfillEarthPressure::Diagram(const CaseWall& w, const CaseSetting& c,
                                                          CaseResult& r) const {
  // The deduction q0 belongs to the box's Ka alone: the wedge takes the whole surcharge.
  r.qe = c.surcharge ? surcharge_ : Real(0.0L);
  CaseEarth e;
  e.method = method_;
  e.backFace = BackFace::Heel;
  e.alpha = 0.0L;
  e.H = H_;
  const bool plane = surface_.empty();
  // The friction on a soil-to-soil face in a slope is the slope's obliquity (Rankine's): β for a
  // plane, for a broken surface the line from the face's top to where the governing plane meets
  // the surface, found with the wedge.
  bool byLine = false;
  if (friction_.degrees) {
    e.delta = *friction_.degrees;
    e.deltaRule = "入力値";
  } else if (friction_.rule == "2/3phi") {
    e.delta = phi_ * 2.0L / 3.0L;
    e.deltaRule = "2φ/3";
  } else if (friction_.rule == "phi/2") {
    e.delta = phi_ / 2.0L;
    e.deltaRule = "φ/2";
  } else if (friction_.rule == "phi") {
    e.delta = phi_;
    e.deltaRule = "φ";
  } else if (friction_.rule == "0") {
    e.delta = 0.0L;
    e.deltaRule = "0";
  } else {
    byLine = !plane;
    e.delta = plane ? beyond_ : (surface_.front().y - H_ > 0.0L ? heelEndAngle_ : Real(0.0L));
    e.deltaRule = plane ? "β（地表面の勾配）" : "β′（背面頂部とすべり面上端を結ぶ線の勾配）";
  }
  if (e.delta > phi_) e.delta = phi_;
  e.steep = steepest_ > phi_;
  if (method_ == EarthMethod::Coulomb) {
    const std::optional<Real> KA = CoulombCoefficient({phi_, 0.0L, beyond_, e.delta, c.kh});
    if (!KA) {
      r.message = kNoBackfillSolution;
      return std::nullopt;
    }
    e.PA = (gamma_ * H_ * H_ / 2.0L + r.qe * H_) * *KA;
  } else {
    WedgeProblem p{};
    p.H = H_;
    p.alpha = 0.0L;
    p.delta = e.delta;
    p.phi = phi_;
    p.c = c_;
    p.crack = crack_;
    p.gamma = gamma_;
    p.kh = c.kh;
    p.surface = surface_;
    p.beyond = beyond_;
    if (r.qe > 0.0L) p.strips.push_back({-L1_, std::nullopt, r.qe});
    // The strips act where the case takes the surface load, as q does.
    if (c.surcharge) p.strips.insert(p.strips.end(), strips_.begin(), strips_.end());
    if (byLine) {
      // A first δ from the plane of Rankine's wedge, 45° + (φ − θ)/2, close to the governing one.
      WedgeResult guess;
      guess.omega = 45.0L + (phi_ - Real(std::atan(c.kh.value())) / kRadian) / 2.0L;
      p.delta = LineSlope(p, guess, wedges_);
    }
    WedgeResult wedge = SolveTrialWedge(p, wedges_);
    if (byLine && wedge.solved) wedge = WithFrictionByLine(p, wedge, wedges_);
    if (!wedge.solved) {
      r.message = kNoBackfillSolution;
      return std::nullopt;
    }
    e.delta = p.delta;
    e.PA = wedge.PA;
    e.omega = wedge.omega;
    e.W = wedge.W;
    e.Q = wedge.Q;
    e.cl = wedge.cl;
    e.zc = wedge.zc;
    if (wedge.PA > 0.0L) e.meet = wedge.meet;
  }
  const Real angle = (e.alpha + e.delta) * kRadian;
  e.PH = e.PA * Real(std::cos(angle.value()));
  e.PV = e.PA * Real(std::sin(angle.value()));
  e.yE = H_ / 3.0L;
  e.xP = B_;
  e.KA = 2.0L * e.PA / (gamma_ * H_ * H_);
  r.K = 2.0L * e.PH / (gamma_ * H_ * H_);
  r.earth = e;
  return DiagramOf(w, r);
}

BackDiagram BackfillEarthPressure::DiagramOf(const CaseWall& w, const CaseResult& r) const {
  // The triangle of the horizontal component: p(z) = K·γ·z from the face's top, no water.
  return {r.K, r.K, 0.0L, w.H0};
}

}  // namespace korvanel
