// Angles: the one factor from degrees to radians of the earth pressures, π/180 to the full 80 bits.
#pragma once

namespace korvanel {

/// π/180, for the earth pressures by Mononobe–Okabe, Coulomb and the trial wedge (the report's own
/// degree, kDegree, keeps its rounded value).
inline constexpr long double kTrueDegree = 3.14159265358979323846264338327950288L / 180.0L;

}  // namespace korvanel
