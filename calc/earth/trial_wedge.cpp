// The trial wedge: the wedge between the back face and a plane through its foot, its weight from
// the polygon it cuts from the surface, and the plane of the largest thrust.
#include "calc/earth/trial_wedge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "calc/base/angles.h"

namespace korvanel {

namespace {

constexpr int kSamples = 8;
constexpr int kParabolas = 6;
constexpr long double kParabolaShrink = 1.0L / 64.0L;  // the next bracket's half-width per step
constexpr long double kTolerance = 1e-13L;             // rad
constexpr long double kMeetSlack = 1e-12L;  // of a piece, m along the ray: a vertex's rounding
constexpr long double kEndProbe = 1e-9L;    // of a piece: how far in from an end its slope is read

Real Sin(Real degrees) { return Real(std::sin((degrees * kTrueDegree).value())); }
Real Cos(Real degrees) { return Real(std::cos((degrees * kTrueDegree).value())); }
Real AngleOf(Real y, Real x) { return Real(std::atan2(y.value(), x.value())) / kTrueDegree; }

Real Cross(const WedgePoint& a, const WedgePoint& b) { return a.x * b.y - a.y * b.x; }

// The surface's vertices from T, lowered by `drop`.
std::vector<WedgePoint> Vertices(const WedgeProblem& p, Real drop) {
  std::vector<WedgePoint> v;
  v.reserve(p.surface.size() + 1);
  v.push_back({-(p.H * Real(std::tan((p.alpha * kTrueDegree).value()))), p.H - drop});
  for (const WedgePoint& point : p.surface) v.push_back({point.x, point.y - drop});
  return v;
}

// Where the plane through the origin along u first meets the polyline `v` and its ray along
// `ray`: the point, and the index of the vertex before it.
std::optional<std::pair<WedgePoint, std::size_t>> Meet(const std::vector<WedgePoint>& v,
                                                       const WedgePoint& ray, const WedgePoint& u) {
  for (std::size_t i = 0; i + 1 < v.size(); ++i) {
    const WedgePoint d{v[i + 1].x - v[i].x, v[i + 1].y - v[i].y};
    const Real across = Cross(u, d);
    if (across == 0.0L) continue;
    // A plane through a vertex meets both pieces there, each perhaps a rounding outside its end.
    Real s = Cross(v[i], u) / across;
    if (s >= -kMeetSlack && s <= 1.0L + kMeetSlack) {
      s = std::min(std::max(s, Real(0.0L)), Real(1.0L));
      return std::pair{WedgePoint{v[i].x + s * d.x, v[i].y + s * d.y}, i};
    }
  }
  const Real across = Cross(u, ray);
  if (across == 0.0L) return std::nullopt;  // the ray runs beside the plane
  const WedgePoint& last = v.back();
  Real s = Cross(last, u) / across;
  if (s < -kMeetSlack) return std::nullopt;  // it runs away from the plane
  s = std::max(s, Real(0.0L));
  return std::pair{WedgePoint{last.x + s * ray.x, last.y + s * ray.y}, v.size() - 1};
}

Real Theta(const WedgeProblem& p) { return Real(std::atan(p.kh.value())) / kTrueDegree; }

}  // namespace

namespace {

// What every plane of one problem shares: the surface lowered by the crack, the ray, the trig of
// the fixed angles.
struct Prepared {
  const WedgeProblem* p;
  Real zc;
  std::vector<WedgePoint> lowered;
  WedgePoint ray;
  Real sinPhi, cosPhi;    // φ
  Real sinFace, cosFace;  // φ + α + δ, the angle the wall's reaction turns the thrust by
};

Prepared Prepare(const WedgeProblem& p) {
  Prepared w{&p,
             CrackDepthOf(p),
             {},
             {Cos(p.beyond), Sin(p.beyond)},
             Sin(p.phi),
             Cos(p.phi),
             Sin(p.phi + p.alpha + p.delta),
             Cos(p.phi + p.alpha + p.delta)};
  w.lowered = Vertices(p, w.zc);
  return w;
}

// The wedge on the plane at ω with its thrust; empty where the plane does not meet the surface.
std::optional<WedgeResult> Thrust(const Prepared& w, Real omega) {
  const WedgeProblem& p = *w.p;
  WedgeResult r;
  r.solved = true;
  r.omega = omega;
  r.zc = w.zc;
  const Real sinOmega = Sin(omega), cosOmega = Cos(omega);
  const WedgePoint u{cosOmega, sinOmega};
  const auto meet = Meet(w.lowered, w.ray, u);
  if (!meet) return std::nullopt;
  const auto& [S, before] = *meet;
  r.meet = S;
  // The polygon P0, the face up to T, the surface up to the plane, the crack down to the plane,
  // back to P0, clockwise: its area by the shoelace formula with the sign turned.
  Real twice = 0.0L;
  WedgePoint previous{0.0L, 0.0L};
  const auto edge = [&twice, &previous](const WedgePoint& next) {
    twice += Cross(previous, next);
    previous = next;
  };
  for (std::size_t i = 0; i <= before; ++i) edge({w.lowered[i].x, w.lowered[i].y + w.zc});
  if (w.zc > 0.0L) edge({S.x, S.y + w.zc});
  edge(S);
  r.W = -(twice / 2.0L) * p.gamma;
  r.Q = 0.0L;
  const Real top = w.lowered.front().x;
  for (const SurfaceStrip& strip : p.strips) {
    const Real from = std::max(strip.x1, top);
    const Real to = strip.x2 ? std::min(*strip.x2, S.x) : S.x;
    if (to > from) r.Q += strip.q * (to - from);
  }
  r.cl = 0.0L;
  if (w.zc > 0.0L) r.cl = p.c * Real(std::hypot(S.x.value(), S.y.value()));
  // sin(ω − φ), cos(ω − φ) and cos(ω − φ − α − δ) from the angles' own sines and cosines.
  const Real sinSlip = sinOmega * w.cosPhi - cosOmega * w.sinPhi;
  const Real cosSlip = cosOmega * w.cosPhi + sinOmega * w.sinPhi;
  const Real cosWall = cosOmega * w.cosFace + sinOmega * w.sinFace;
  r.PA = ((r.W + r.Q) * (sinSlip + p.kh * cosSlip) - r.cl * w.cosPhi) / cosWall;
  return r;
}

// One piece of the range, where the plane meets one segment of the surface (or its ray) and every
// strip edge lies on one side of it: the plane's direction is taken along the chord between the
// piece's end directions, u(t) = ua + t·(ub − ua), so that a thrust costs a square root and no
// trigonometry; the samples and the golden section run on t, stopped once the bracket's angle is
// below the tolerance (dω/dt ≤ sin Δ / cos²(Δ/2) over the chord of a span Δ).
struct PieceRefinement {
  bool found = false;
  Real omega;
  long double value = 0.0L;
};

PieceRefinement RefinePiece(const Prepared& w, Real a, Real b) {
  const WedgeProblem& p = *w.p;
  const std::vector<WedgePoint>& v = w.lowered;
  const WedgePoint ua{Cos(a), Sin(a)}, ub{Cos(b), Sin(b)};
  const WedgePoint chord{ub.x - ua.x, ub.y - ua.y};
  const auto meet = Meet(v, w.ray, {ua.x + ub.x, ua.y + ub.y});
  PieceRefinement out;
  if (!meet) return out;
  const std::size_t before = meet->second;
  const bool onRay = before + 1 >= v.size();
  const WedgePoint origin = v[before];
  const WedgePoint d =
      onRay ? w.ray : WedgePoint{v[before + 1].x - origin.x, v[before + 1].y - origin.y};
  // Twice the polygon's area up to the vertex before the meet, lifted back by the crack.
  Real prefix = 0.0L;
  WedgePoint previous{0.0L, 0.0L};
  for (std::size_t i = 0; i <= before; ++i) {
    const WedgePoint next{v[i].x, v[i].y + w.zc};
    prefix += Cross(previous, next);
    previous = next;
  }
  // The thrust along the chord in plain extended arithmetic, the operations in the order of
  // Thrust: a value that is not finite is no wedge.
  const long double top = v.front().x.value();
  const long double ox = origin.x.value(), oy = origin.y.value(), dx = d.x.value(),
                    dy = d.y.value();
  const long double ax = ua.x.value(), ay = ua.y.value(), cx = chord.x.value(),
                    cy = chord.y.value();
  const long double px = previous.x.value(), py = previous.y.value(), base = prefix.value();
  const long double zc = w.zc.value(), gamma = p.gamma.value(), kh = p.kh.value(), c = p.c.value();
  const long double sinPhi = w.sinPhi.value(), cosPhi = w.cosPhi.value(),
                    sinFace = w.sinFace.value(), cosFace = w.cosFace.value();
  const long double lowest = -std::numeric_limits<long double>::infinity();
  const auto thrust = [&](long double t) -> long double {
    const long double ux = ax + cx * t, uy = ay + cy * t;
    const long double across = ux * dy - uy * dx;
    if (across == 0.0L) return lowest;
    const long double s = (ox * uy - oy * ux) / across;
    if (!(s >= -kMeetSlack)) return lowest;
    const long double sx = ox + s * dx, sy = oy + s * dy;
    long double twice = base;
    if (zc > 0.0L) {
      const long double ly = sy + zc;
      twice += (px * ly - py * sx) + (sx * sy - ly * sx);
    } else {
      twice += px * sy - py * sx;
    }
    long double load = -(twice / 2.0L) * gamma;
    for (const SurfaceStrip& strip : p.strips) {
      const long double from = std::max(strip.x1.value(), top);
      const long double to = strip.x2 ? std::min(strip.x2->value(), sx) : sx;
      if (to > from) load += strip.q.value() * (to - from);
    }
    // The thrust is homogeneous in u but for the cohesion: its length matters only with it.
    const long double sinSlip = uy * cosPhi - ux * sinPhi;
    const long double cosSlip = ux * cosPhi + uy * sinPhi;
    const long double cosWall = ux * cosFace + uy * sinFace;
    long double resisted = 0.0L;
    if (zc > 0.0L) {
      const long double length = std::sqrt(ux * ux + uy * uy);
      resisted = c * std::hypot(sx, sy) * cosPhi * length;
    }
    const long double value = (load * (sinSlip + kh * cosSlip) - resisted) / cosWall;
    return std::isfinite(value) ? value : lowest;
  };
  int bestSample = 0;
  long double bestValue = lowest;
  std::array<long double, kSamples + 1> samples{};
  for (int i = 0; i <= kSamples; ++i) {
    const long double value = thrust(static_cast<long double>(i) / kSamples);
    samples[static_cast<std::size_t>(i)] = value;
    if (value > bestValue) {
      bestValue = value;
      bestSample = i;
    }
  }
  if (bestValue == lowest) return out;
  out.found = true;
  out.value = bestValue;
  // A piece whose best sample is an end has its maximum there (the kink where the plane passes a
  // vertex or a strip's edge) unless the thrust falls towards that end: then the maximum lies
  // within the last step, and the golden section finds it there.
  const bool atEnd = bestSample == 0 || bestSample == kSamples;
  if (atEnd) {
    const long double inward = bestSample == 0 ? kEndProbe : 1.0L - kEndProbe;
    if (!(thrust(inward) > bestValue)) {
      out.omega = bestSample == 0 ? a : b;
      return out;
    }
  }
  const long double span = ((b - a) * kTrueDegree).value();
  const long double half = std::cos(span / 2.0L);
  const long double tolerance = kTolerance * half * half / std::sin(span);
  long double left = static_cast<long double>(std::max(bestSample - 1, 0)) / kSamples;
  long double right = static_cast<long double>(std::min(bestSample + 1, kSamples)) / kSamples;
  // Parabolas through the best sample and its neighbours, then through points close around the
  // vertex, narrow the bracket before the golden section; a bracket whose ends do not stay below
  // its middle is left as the samples gave it.
  long double centre = static_cast<long double>(bestSample) / kSamples, fc = bestValue;
  long double h = 1.0L / kSamples,
              fl = atEnd ? 0.0L : samples[static_cast<std::size_t>(bestSample - 1)],
              fr = atEnd ? 0.0L : samples[static_cast<std::size_t>(bestSample + 1)];
  for (int round = 0; round < (atEnd ? 0 : kParabolas); ++round) {
    const long double curvature = fl - 2.0L * fc + fr;
    if (!(curvature < 0.0L)) break;
    const long double vertex = centre + h * (fl - fr) / (2.0L * curvature);
    // The bracket around the vertex, widened until its ends stay below it.
    long double next = h * kParabolaShrink + tolerance;
    const long double fv = thrust(vertex);
    long double fa = 0.0L, fb = 0.0L;
    bool bracketed = false;
    while (next < h && vertex - next > left && vertex + next < right) {
      fa = thrust(vertex - next);
      fb = thrust(vertex + next);
      if (fa < fv && fb < fv) {
        bracketed = true;
        break;
      }
      next *= 4.0L;
    }
    if (!bracketed) break;
    left = vertex - next;
    right = vertex + next;
    centre = vertex;
    fc = fv;
    fl = fa;
    fr = fb;
    h = next;
  }
  const long double ratio = (std::sqrt(5.0L) - 1.0L) / 2.0L;
  long double x1 = right - (right - left) * ratio, x2 = left + (right - left) * ratio;
  long double f1 = thrust(x1), f2 = thrust(x2);
  while (right - left > tolerance) {
    if (f1 < f2) {
      left = x1;
      x1 = x2;
      f1 = f2;
      x2 = left + (right - left) * ratio;
      f2 = thrust(x2);
    } else {
      right = x2;
      x2 = x1;
      f2 = f1;
      x1 = right - (right - left) * ratio;
      f1 = thrust(x1);
    }
  }
  long double t = (left + right) / 2.0L;
  const long double value = thrust(t);
  if (value > out.value) {
    out.value = value;
  } else {
    t = static_cast<long double>(bestSample) / kSamples;
  }
  const WedgePoint u{ua.x + chord.x * Real(t), ua.y + chord.y * Real(t)};
  out.omega = AngleOf(u.y, u.x);
  return out;
}

}  // namespace

Real CrackDepthOf(const WedgeProblem& p) {
  if (!p.crack || !(p.c > 0.0L)) return 0.0L;
  return 2.0L * p.c / p.gamma * Real(std::tan(((45.0L + p.phi / 2.0L) * kTrueDegree).value()));
}

std::optional<WedgeResult> WedgeThrust(const WedgeProblem& p, Real omega) {
  return Thrust(Prepare(p), omega);
}

WedgeResult SolveTrialWedge(const WedgeProblem& p) {
  WedgeResult best;
  const Real lo = std::max(p.phi - Theta(p), p.beyond);
  if (!(p.beyond < p.phi - Theta(p))) return best;  // no plane flatter than the ray stands
  best.solved = true;
  best.zc = CrackDepthOf(p);
  best.PA = 0.0L;
  best.omega = lo;
  best.W = best.Q = best.cl = 0.0L;
  if (best.zc >= p.H) return best;
  const Real hi = std::min(Real(90.0L), 90.0L + p.alpha);
  const Prepared prepared = Prepare(p);
  // The angles where the thrust's slope may jump: the plane through a vertex or a strip's edge.
  std::vector<Real> cuts{lo, hi};
  const std::vector<WedgePoint>& lowered = prepared.lowered;
  for (std::size_t i = 1; i < lowered.size(); ++i)
    cuts.push_back(AngleOf(lowered[i].y, lowered[i].x));
  for (const SurfaceStrip& strip : p.strips) {
    for (const std::optional<Real>& x : {std::optional<Real>(strip.x1), strip.x2}) {
      if (!x) continue;
      // The surface's height at x, by the segment or the ray that holds it.
      Real y = lowered.back().y +
               (*x - lowered.back().x) * Real(std::tan((p.beyond * kTrueDegree).value()));
      for (std::size_t i = 0; i + 1 < lowered.size(); ++i) {
        if (*x >= lowered[i].x && *x <= lowered[i + 1].x) {
          y = lowered[i].y + (lowered[i + 1].y - lowered[i].y) * (*x - lowered[i].x) /
                                 (lowered[i + 1].x - lowered[i].x);
          break;
        }
      }
      cuts.push_back(AngleOf(y, *x));
    }
  }
  std::sort(cuts.begin(), cuts.end());
  const auto consider = [&](Real omega) {
    const std::optional<WedgeResult> r = Thrust(prepared, omega);
    if (r && r->PA > best.PA) best = *r;
  };
  PieceRefinement governing;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const Real a = std::max(cuts[k], lo), b = std::min(cuts[k + 1], hi);
    if (!(b > a)) continue;
    const PieceRefinement piece = RefinePiece(prepared, a, b);
    if (piece.found && (!governing.found || piece.value > governing.value)) governing = piece;
  }
  // The governing wedge itself, once: its weight, loads and thrust at its angle.
  if (governing.found) consider(governing.omega);
  return best;
}

}  // namespace korvanel
