// BackfillSurface: the backfill's surface behind the top of the stem's back face as pieces, a
// slope typed as 1:n keeping its n, as the earth pressure and the views of the backfill read it.
#pragma once

#include <optional>
#include <vector>

#include "calc/cases/load_conditions.h"

namespace korvanel {

/// One piece of the surface from (x0, y0) behind and above the top of the stem's back face to x1
/// (none: the ray that ends it), rising 1 in `run` (none: level; negative: falling) at `angle`
/// degrees. A slope typed as 1:n keeps its n, so that its heights are dx/n as typed.
struct SurfacePiece {
  Real x0, y0;
  std::optional<Real> x1;
  Real y1;  ///< at x1
  std::optional<Real> run;
  Real angle;
};

/// The surface of `loads`: its points and the ray beyond, the slope 1:n (up to its height, then
/// level), or level; at least one piece, the last the ray.
std::vector<SurfacePiece> SurfacePiecesOf(const LoadConditions& loads);

/// The height of a piece at dx, a finite one held within its ends.
Real SurfaceHeightOn(const SurfacePiece& piece, Real dx);

/// The piece that holds dx, the first whose end is not before it.
const SurfacePiece& SurfacePieceAt(const std::vector<SurfacePiece>& pieces, Real dx);

}  // namespace korvanel
