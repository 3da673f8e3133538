// Section 6: the contact pressure under the footing and the bearing capacity of the ground.
#pragma once

#include "calc/calc_state.h"
#include "calc/host.h"
#include "tables/design_tables.h"

namespace korvanel {

/// Computes the contact pressure σ and the allowable bearing capacity qa.
void ComputeBearing(CalcState& state, const BearingFactorTable& factors);

/// The contact pressure: ComputeBaseSection, then ComputeEdgePressures.
void ComputeContactPressure(CalcState& state);

/// The base's area A and section modulus Z, which B alone decides.
void ComputeBaseSection(CalcState& state);

/// ΣW/A, M/Z, the design moment M and σ under both edges of the base.
void ComputeEdgePressures(CalcState& state);

/// The shape factors α, β and the bearing-capacity factors for φ.
void ComputeBearingFactors(CalcState& state, const BearingFactorTable& factors);

/// The allowable bearing capacity qa from the factors, B and Df.
void ComputeAllowableBearing(CalcState& state);

/// Compares σ with qa (a division, so it can fail on its own after the lines above it).
void ComputeBearingVerdict(CalcState& state);

/// Writes section 6 from the stored values; without the verdict it stops after the line that
/// precedes it.
void WriteBearing(ReportSink& sink, const CalcState& state, bool verdictReached);

}  // namespace korvanel
