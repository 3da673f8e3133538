// The surface's pieces from its points, its slope or level, and the height on them.
#include "calc/cases/backfill_surface.h"

#include <algorithm>
#include <cmath>

#include "calc/base/angles.h"

namespace korvanel {

namespace {

Real Degrees(Real y, Real x) { return Real(std::atan2(y.value(), x.value())) / kTrueDegree; }

}  // namespace

std::vector<SurfacePiece> SurfacePiecesOf(const LoadConditions& loads) {
  std::vector<SurfacePiece> pieces;
  if (loads.surface) {
    const std::vector<SurfacePoint>& points = loads.surface->points;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const SurfacePoint &a = points[i], &b = points[i + 1];
      std::optional<Real> run;
      if (b.dy != a.dy) run = (b.dx - a.dx) / (b.dy - a.dy);
      pieces.push_back({a.dx, a.dy, b.dx, b.dy, run, Degrees(b.dy - a.dy, b.dx - a.dx)});
    }
    const SurfacePoint last = points.empty() ? SurfacePoint{0.0L, 0.0L} : points.back();
    const Real beyond = loads.surface->beyond;
    std::optional<Real> run;
    if (beyond != 0.0L) run = 1.0L / Real(std::tan((beyond * kTrueDegree).value()));
    pieces.push_back({last.dx, last.dy, std::nullopt, last.dy, run, beyond});
  } else if (loads.slope && loads.slopeHeight) {
    const Real n = *loads.slope, h = *loads.slopeHeight;
    const Real edge = n * h;
    pieces.push_back({0.0L, 0.0L, edge, h, n, Degrees(1.0L, n)});
    pieces.push_back({edge, h, std::nullopt, h, std::nullopt, 0.0L});
  } else if (loads.slope) {
    pieces.push_back({0.0L, 0.0L, std::nullopt, 0.0L, *loads.slope, Degrees(1.0L, *loads.slope)});
  } else {
    pieces.push_back({0.0L, 0.0L, std::nullopt, 0.0L, std::nullopt, 0.0L});
  }
  return pieces;
}

Real SurfaceHeightOn(const SurfacePiece& p, Real dx) {
  if (!p.run) return p.y0;
  const Real line = p.y0 + (dx - p.x0) / *p.run;
  if (!p.x1) return line;
  return p.y1 > p.y0 ? std::min(line, p.y1) : std::max(line, p.y1);
}

const SurfacePiece& SurfacePieceAt(const std::vector<SurfacePiece>& pieces, Real dx) {
  for (const SurfacePiece& p : pieces) {
    if (!p.x1 || dx <= *p.x1) return p;
  }
  return pieces.back();
}

}  // namespace korvanel
