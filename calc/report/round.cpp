// The error of RoundHalfUp, kept out of the inline rounding.
#include "calc/report/round.h"

namespace korvanel {

void RaiseOutsideIntegerRange() { throw FloatError(FloatFault::Invalid); }

}  // namespace korvanel
