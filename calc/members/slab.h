// Section 7 b): the heel (BD') and toe (AD) parts of the footing slab as cantilevers.
#pragma once

#include "calc/calc_state.h"
#include "calc/host.h"

namespace korvanel {

/// Distance from the end with ordinate a of the centroid of a load varying linearly
/// from a to b over the length L: L × (a + 2b) ÷ (3 × (a + b)).
Real TrapezoidCentroid(Real L, Real a, Real b);

/// Steel area (cm²) for a moment M (kN·m): the signed quotient is rounded, then its magnitude
/// taken.
Real RequiredSteelArea(Real M, Real ft, Real j, int decimals);

/// Bar perimeter (cm) for bond under a shear Q (kN): the magnitude is taken, then rounded.
Real RequiredBondPerimeter(Real Q, Real fb, Real j, int decimals);

/// Computes the point pressures, the loads and the slab parts the wall has.
void ComputeSlab(CalcState& state);

/// Writes section 7 b): heading and pressure diagram, heel part, toe part, closing empty line.
void WriteSlab(ReportSink& sink, const CalcState& state);

}  // namespace korvanel
