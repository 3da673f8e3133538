// The checks beyond the report: the contact pressure from Mo + Me about the centre of the base.
#include "calc/stability/supplementary.h"

namespace korvanel {

SupplementaryChecks ComputeSupplementaryChecks(Real sumW, Real Mo, Real Me,
                                               const BaseProportions& base) {
  SupplementaryChecks c;
  c.moment = Mo + Me;
  static_cast<ContactPressure&>(c) =
      ComputeContactPressure(sumW, c.moment, base, ContactMethod::MomentAboutCentre);
  return c;
}

}  // namespace korvanel
