// The seismic active earth pressure coefficient of Mononobe and Okabe for a vertical back plane.
#pragma once

#include <optional>

#include "calc/base/angles.h"
#include "calc/base/real.h"

namespace korvanel {

/// The seismic angle θ = atan(kh), degrees.
Real SeismicAngle(Real kh);

/// A friction angle φ with its sine and cosine, which every seismic coefficient of a wall shares.
struct FrictionAngle {
  Real sin, cos;
};

/// φ in degrees with the true π.
FrictionAngle FrictionOf(Real phi);

/// KEA for the friction angle φ and kh, with no wall friction, a vertical back plane, a level
/// backfill and no vertical acceleration; empty when φ < θ, where it has no value.
std::optional<Real> SeismicActiveCoefficient(const FrictionAngle& phi, Real kh);

/// The same for φ in degrees.
std::optional<Real> SeismicActiveCoefficient(Real phi, Real kh);

}  // namespace korvanel
