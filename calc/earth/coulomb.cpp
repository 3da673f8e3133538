// Coulomb's closed form, with the seismic angle θ = atan kh of Mononobe and Okabe.
#include "calc/earth/coulomb.h"

#include <cmath>

#include "calc/base/angles.h"

namespace korvanel {

namespace {

Real Sin(Real degrees) { return Real(std::sin((degrees * kTrueDegree).value())); }
Real Cos(Real degrees) { return Real(std::cos((degrees * kTrueDegree).value())); }

}  // namespace

std::optional<Real> CoulombCoefficient(const CoulombAngles& a) {
  const Real theta = Real(std::atan(a.kh.value())) / kTrueDegree;
  if (!(a.phi - a.beta - theta > 0.0L)) return std::nullopt;
  const Real cosAlpha = Cos(a.alpha);
  const Real wall = Cos(a.alpha + a.delta + theta);
  const Real root = Real(std::sqrt(
      (Sin(a.phi + a.delta) * Sin(a.phi - a.beta - theta) / (wall * Cos(a.alpha - a.beta)))
          .value()));
  const Real denominator = 1.0L + root;
  const Real top = Cos(a.phi - a.alpha - theta);
  return top * top / (Cos(theta) * cosAlpha * cosAlpha * wall * denominator * denominator);
}

}  // namespace korvanel
