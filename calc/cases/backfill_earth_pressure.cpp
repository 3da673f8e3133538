// The surface from the top of the stem's back face seen from the foot of the back face, the wall
// friction by its rule, and the thrust with its components at a third of the back face's height or
// where its distribution puts it.
#include "calc/cases/backfill_earth_pressure.h"

#include <algorithm>
#include <cmath>

#include "calc/base/angles.h"
#include "calc/cases/backfill_surface.h"
#include "calc/cases/load_cases.h"
#include "calc/earth/coulomb.h"
#include "calc/earth/thrust_distribution.h"

namespace korvanel {

namespace {

// The line's slope follows the governing plane, whose angle the flat maximum fixes only to about
// 1e-8 degrees: δ settles to 1e-7°, where PA moves by about 1e-9 of itself.
constexpr long double kFrictionTolerance = 1e-7L;  // degrees
constexpr int kFrictionRounds = 20;

Real Degrees(Real y, Real x) { return Real(std::atan2(y.value(), x.value())) / kTrueDegree; }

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

// The soil over the heel inside a face from the heel end's foot to the stem's top: the triangle
// between the stem, the heel's top and the face, which crosses the heel's top L1·Hs/H0 from the
// stem.
std::optional<CaseWeight> SoilInsideFace(Real root, Real L1, Real Hs, Real H0, Real t3,
                                         Real gamma) {
  if (!(L1 > 0.0L) || !(Hs > 0.0L)) return std::nullopt;
  const Real width = L1 * Hs / H0;
  return CaseWeight{"背面土（三角形）", width * Hs / 2.0L * gamma, root + width / 3.0L,
                    t3 + Hs / 3.0L, true};
}

// The slope of the line from the face's top to where the plane of `wedge` meets the surface,
// within 0 and φ.
Real LineSlope(const WedgeProblem& p, const WedgeResult& wedge, TrialWedgeMemo* wedges) {
  const std::optional<WedgeResult> at = WedgeThrust(p, wedge.omega, wedges);
  if (!at) return p.delta;
  const Real top = -(p.H * Real(std::tan((p.alpha * kTrueDegree).value())));
  const Real line = Degrees(at->meet.y + at->zc - p.H, at->meet.x - top);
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
      face_(loads.backFace),
      application_(loads.application.value_or(EarthApplication::Third)),
      phi_(s.phi),
      c_(s.c),
      gamma_(s.gamma),
      surcharge_(loads.surcharge),
      crack_(loads.cohesion == EarthCohesion::Crack),
      footX_(s.B),
      footY_(0.0L),
      alpha_(0.0L),
      run_(0.0L),
      beyond_(0.0L),
      topAngle_(0.0L),
      steepest_(0.0L),
      wedges_(wedges) {
  const Real H0 = StemHeightAboveSlab(s) + s.t3;
  const std::vector<SurfacePiece> pieces = SurfacePiecesOf(loads);
  const Real L1 = s.L1;
  Real topDx = 0.0L;  // the surface's dx at the face's top
  Real level = H0;    // the height of the stem's top in the face's frame
  switch (face_) {
    case BackFace::Heel:
      // The vertical through the heel end up to the surface there: the soil over the heel is
      // inside it.
      run_ = L1;
      topDx = L1;
      H_ = H0 + SurfaceHeightOn(SurfacePieceAt(pieces, L1), L1);
      break;
    case BackFace::Stem:
      // The stem's own face, from the heel's top; without a heel the slab's end is flush with it.
      if (HasHeel(s.shape)) {
        footX_ = s.L2 + s.t2;
        footY_ = s.t3;
        H_ = StemHeightAboveSlab(s);
        level = H_;
      } else {
        H_ = H0;
      }
      break;
    case BackFace::HeelTop:
      run_ = L1;
      H_ = H0;
      alpha_ = Degrees(L1, H0);
      break;
  }
  beyond_ = pieces.back().angle;
  topAngle_ = SurfacePieceAt(pieces, topDx).angle;
  for (const SurfacePiece& p : pieces) steepest_ = std::max(steepest_, p.angle);
  // The surface's vertices behind the face's top, in the frame of the back face (origin at its
  // foot).
  for (const SurfacePiece& p : pieces) {
    if (p.x1 && *p.x1 > topDx) surface_.push_back({*p.x1 - run_, level + p.y1});
  }
  for (const StripLoad& strip : loads.strips) {
    if (!(strip.q > 0.0L)) continue;
    std::optional<Real> x2;
    if (strip.x2) x2 = *strip.x2 - run_;
    strips_.push_back({strip.x1 - run_, x2, strip.q});
  }
  // The uniform q from the face's top on (a start before the top counts from the top).
  qeFrom_ = std::min(-run_, -(H_ * Real(std::tan((alpha_ * kTrueDegree).value()))));
  if (face_ == BackFace::HeelTop) {
    // The face cuts the column over the heel: the soil in front of it is the wall's, the surface
    // and its loads lie behind it, on the wedge.
    held_ = {false, false, SoilInsideFace(s.B - L1, L1, StemHeightAboveSlab(s), H0, s.t3, gamma_)};
  } else {
    held_.soil = SoilOverHeel(pieces, s.B - L1, L1, H0, gamma_);
  }
}

std::optional<BackDiagram> BackfillEarthPressure::Diagram(const CaseWall& w, const CaseSetting& c,
                                                          CaseResult& r) const {
  // The deduction q0 belongs to the box's Ka alone: the wedge takes the whole surcharge.
  r.qe = c.surcharge ? surcharge_ : Real(0.0L);
  CaseEarth e;
  e.method = method_;
  e.backFace = face_;
  e.alpha = alpha_;
  e.H = H_;
  const bool plane = surface_.empty();
  // The friction on a soil-to-soil face in a slope is the slope's obliquity (Rankine's): β for a
  // plane, for a broken surface the line from the face's top to where the governing plane meets
  // the surface, found with the wedge. On the stem's concrete it is a part of φ by the case.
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
  } else if (friction_.rule.empty() && face_ == BackFace::Stem) {
    const bool seismic = IsSeismic(*c.entry);
    e.delta = seismic ? phi_ / 2.0L : phi_ * 2.0L / 3.0L;
    e.deltaRule =
        seismic ? "φ/2（壁面はコンクリート、地震時）" : "2φ/3（壁面はコンクリート、常時）";
  } else {
    byLine = !plane;
    e.delta = plane ? beyond_ : (surface_.front().y - H_ > 0.0L ? topAngle_ : Real(0.0L));
    e.deltaRule = plane ? "β（地表面の勾配）" : "β′（背面頂部とすべり面上端を結ぶ線の勾配）";
  }
  if (e.delta > phi_) e.delta = phi_;
  e.steep = steepest_ > phi_;
  // A face that leans back so far that the wall's reaction, turned by δ and θ, lies along it or
  // beyond: no wedge is held (the line's δ is bounded by φ).
  const Real theta = Real(std::atan(c.kh.value())) / kTrueDegree;
  if (beyond_ < phi_ - theta && !(alpha_ + (byLine ? phi_ : e.delta) + theta < 90.0L)) {
    r.message = kFaceTooInclined;
    return std::nullopt;
  }
  // The thrust on the top z of the face and its integral over [0, z], for the distribution.
  WedgeProblem p{};
  std::optional<Real> KA;
  Real qeLine = 0.0L;  // Coulomb's surcharge per metre of the face's height
  if (method_ == EarthMethod::Coulomb) {
    KA = CoulombCoefficient({phi_, alpha_, beyond_, e.delta, c.kh});
    if (!KA) {
      r.message = kNoBackfillSolution;
      return std::nullopt;
    }
    // q over the wedge's surface span, which is H·cos α·cos β / cos(α − β) per unit of the
    // triangle's ½·γ·H² (the whole of it on a vertical face).
    qeLine = r.qe;
    if (alpha_ != 0.0L) {
      const Real a = alpha_ * kTrueDegree, b = beyond_ * kTrueDegree;
      qeLine = r.qe * Real(std::cos(a.value())) * Real(std::cos(b.value())) /
               Real(std::cos((a - b).value()));
    }
    e.PA = (gamma_ * H_ * H_ / 2.0L + qeLine * H_) * *KA;
  } else {
    p.H = H_;
    p.alpha = alpha_;
    p.delta = e.delta;
    p.phi = phi_;
    p.c = c_;
    p.crack = crack_;
    p.gamma = gamma_;
    p.kh = c.kh;
    p.surface = surface_;
    p.beyond = beyond_;
    if (r.qe > 0.0L) p.strips.push_back({qeFrom_, std::nullopt, r.qe});
    // The strips act where the case takes the surface load, as q does.
    if (c.surcharge) p.strips.insert(p.strips.end(), strips_.begin(), strips_.end());
    if (byLine) {
      // A first δ from the plane of Rankine's wedge, 45° + (φ − θ)/2, close to the governing one.
      WedgeResult guess;
      guess.omega = 45.0L + (phi_ - theta) / 2.0L;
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
  const Real angle = (e.alpha + e.delta) * kTrueDegree;
  const Real cosine = Real(std::cos(angle.value()));
  e.PH = e.PA * cosine;
  e.PV = e.PA * Real(std::sin(angle.value()));
  // The stem takes the face's pressure down to its own height below the face's top.
  const Real Hs = w.Hs;
  Real above = H_ / 3.0L;  // the point of application above the face's foot
  if (application_ == EarthApplication::Third) {
    const Real ratio = Hs / H_;
    e.stemThrust = e.PH * ratio * ratio;
    e.stemMoment = e.stemThrust * Hs / 3.0L;
  } else {
    // P(z) of the top z of the face: PA·yE = ∫₀ᴴ P, the stem's moment ∫₀^Hs P.
    Real onStem, toStem, below;
    if (KA) {
      const auto thrust = [&](Real z) { return (gamma_ * z * z / 2.0L + qeLine * z) * *KA; };
      const auto integral = [&](Real z) {
        return (gamma_ * z * z * z / 6.0L + qeLine * z * z / 2.0L) * *KA;
      };
      onStem = thrust(Hs);
      toStem = integral(Hs);
      below = integral(H_) - toStem;
    } else {
      onStem = Hs < H_ ? ThrustOnTop(p, Hs) : e.PA;
      toStem = ThrustIntegral(p, 0.0L, Hs, e.PA);
      below = ThrustIntegral(p, Hs, H_, e.PA);
    }
    if (e.PA > 0.0L) above = (toStem + below) / e.PA;
    e.stemThrust = onStem * cosine;
    e.stemMoment = toStem * cosine;
  }
  e.foot = footY_;
  e.yE = footY_ + above;
  // On a face that leans, the point lies back from the foot by the face's run over its height.
  e.xP = alpha_ == 0.0L ? footX_ : footX_ - above * run_ / H_;
  if (face_ == BackFace::Heel) {
    e.heelArm = run_;
  } else if (face_ == BackFace::HeelTop) {
    e.heelArm = run_ - above * run_ / H_;
  }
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
