// A copy of the report's computations before the pipeline, word for word but for their names:
// the shape, section 3, sliding, overturning, bearing, the checks beyond the report, the stem, the
// footing slab and the bar pitch table, in the old order of the run.
#include "legacy_run/legacy_run.h"

#include <array>
#include <span>

#include "calc/base/inputs.h"
#include "calc/base/round.h"
#include "calc/run/verdicts.h"
#include "calc/sections/rc_section.h"
#include "calc/stability/supplementary.h"
#include "calc/stability/wall_parts.h"

namespace korvanel::legacy {

namespace {

inline constexpr long double kFortyFiveDegrees = 45.0L * 0.017453292538888888888L;

inline Real TrapezoidCentroid(Real L, Real a, Real b) {
  return (2.0L * b + a) / (b + a) * L / 3.0L;
}

// The table's own arm of the backfill from the toe edge, m: from the heel's root, (B − L1) + L1/2.
Real BackfillArm(const CalcState& s) { return (s.B - s.L1) + s.L1 / 2.0L; }

// The table's own front soil over the toe: the toe's length taken from B, B − t2 − L1, and its
// arm ((B − L1) − t2)/2.
WallPart FrontSoil(const CalcState& s) {
  return Rectangle((s.B - s.t2) - s.L1, s.t3, s.Df, ((s.B - s.L1) - s.t2) / 2.0L);
}

// The arm about the centre of the base of a part whose arm from the toe edge is f.
Real CentreArm(Real B, Real f) { return B / 2.0L - f; }

// The sum of one column of the rounded table in row order, rounded to `decimals`.
Real ColumnSum(const std::array<WeightRow, 4>& rows, Real WeightRow::*column, int decimals) {
  Real sum = 0.0L;
  for (const WeightRow& row : rows) sum += row.*column;
  return RoundHalfUp(decimals, sum);
}

// The moments of a row from its unrounded W and f: fW, the arm e about the centre of the base
// and eW.
void RowMoments(WeightRow& row, Real B) {
  row.fW = row.f * row.W;
  row.e = CentreArm(B, row.f);
  row.eW = row.e * row.W;
}

// Rounds the five values of a row to two decimals, as the table prints them.
void RoundRow(WeightRow& row) {
  row.W = RoundHalfUp(2, row.W);
  row.f = RoundHalfUp(2, row.f);
  row.fW = RoundHalfUp(2, row.fW);
  row.e = RoundHalfUp(2, row.e);
  row.eW = RoundHalfUp(2, row.eW);
}

// The weight table and its sums from the dimensions and h: the backfill over the heel, the stem,
// the front soil over the toe and the footing slab.
void ComputeWeightTable(CalcState& s) {
  const WallParts& parts = s.parts;
  const WallPart frontSoil = FrontSoil(s);
  auto& w = s.weights;
  w[0].W = RectangleWeight(parts.backfill, s.gamma);
  w[0].f = BackfillArm(s);
  w[1].W = RectangleWeight(parts.stem, s.gammaC);
  w[1].f = parts.stem.arm;
  w[2].W = RectangleWeight(frontSoil, s.gamma);
  w[2].f = frontSoil.arm;
  w[3].W = RectangleWeight(parts.slab, s.gammaC);
  w[3].f = parts.slab.arm;
  for (WeightRow& row : w) RowMoments(row, s.B);
  for (WeightRow& row : w) RoundRow(row);
  // Adding rounded values cannot fault, so summing a column at a time keeps the roundings' order.
  s.sumW = ColumnSum(w, &WeightRow::W, s.decimals);
  s.Ma = ColumnSum(w, &WeightRow::fW, s.decimals);
  s.Me = ColumnSum(w, &WeightRow::eW, s.decimals);
}

// h, pa, Pa and Mo, which depend on the heights and the soil alone.
void ComputeEarthPressure(CalcState& s) {
  const int dec = s.decimals;
  // Active height: the whole height, less the tension crack of a cohesive soil.
  s.h = RoundHalfUp(3, s.Hd + s.Df);
  if (s.c > 0.0L) {
    s.h = (s.Hd + s.Df) - Tan(s.phiRad / 2.0L + kFortyFiveDegrees) * ((s.c * 2.0L) / s.gamma);
    s.h = RoundHalfUp(3, s.h + 0.0499L);
    if (s.h < 0.5L) s.h = 0.5L;
    if (s.Df > s.h) s.h = s.Df;
  }
  s.pa = RoundHalfUp(dec, s.Ka * s.gamma * s.h);
  s.Pa = RoundHalfUp(dec, s.pa * s.h / 2.0L);
  s.Mo = RoundHalfUp(dec, s.Pa * s.h / 3.0L);
}

void ComputeLoads(CalcState& s) {
  ComputeEarthPressure(s);
  ComputeWeightTable(s);
}

void ComputeSliding(CalcState& s) { s.FSliding = RoundHalfUp(s.decimals, s.mu * s.sumW / s.Pa); }
void ComputeOverturning(CalcState& s) { s.FOverturning = RoundHalfUp(s.decimals, s.Ma / s.Mo); }

// The base's area A and section modulus Z, which B alone decides.
void ComputeBaseSection(CalcState& s) {
  s.A = s.B * 1.0L;
  s.Z = RoundHalfUp(s.decimals, IntPower(s.B, 2) * 1.0L / 6.0L);
}

// ΣW/A, M/Z, the design moment M and σ under both edges of the base.
void ComputeEdgePressures(CalcState& s) {
  const int dec = s.decimals;
  s.sumWOverA = RoundHalfUp(dec, s.sumW / s.A);
  s.MOverZ = RoundHalfUp(dec, (s.Mo + s.Me) / s.Z);
  s.M = RoundHalfUp(dec, s.Mo + s.Me);
  // A negative design moment is resisted by the passive pressure behind the wall.
  if (s.M < 0.0L) {
    s.M = 0.0L;
    s.MOverZ = 0.0L;
  }
  s.sigmaHigh = RoundHalfUp(dec, s.sumWOverA + s.MOverZ);
  s.sigmaLow = RoundHalfUp(dec, s.sumWOverA - s.MOverZ);
}

// The shape factors α, β and the bearing-capacity factors for φ.
void ComputeBearingFactors(CalcState& s, const BearingFactorTable& factors) {
  s.alpha = 1.0L;
  s.beta = 0.5L;
  s.Nc = LookupNc(factors, s.phi);
  s.Nr = LookupNr(factors, s.phi);
  s.Nq = LookupNq(factors, s.phi);
}

// The allowable bearing capacity qa = 1/3 (α·c·Nc + β·γ1·B·Nr + γ2·Df·Nq), rounded.
void ComputeAllowableBearing(CalcState& s) {
  const Real cohesion = s.alpha * s.c * s.Nc;
  const Real width = s.beta * s.gamma * s.B * s.Nr;
  const Real depth = s.gamma * s.Df * s.Nq;
  const Real third = 1.0L / 3.0L;
  s.qa = RoundHalfUp(s.decimals, (cohesion + width + depth) * third);
}

void ComputeBearing(CalcState& s, const BearingFactorTable& factors) {
  ComputeBaseSection(s);
  ComputeEdgePressures(s);
  ComputeBearingFactors(s, factors);
  ComputeAllowableBearing(s);
}

void ComputeSupplementary(CalcState& s) {
  s.supplementary.reset();
  if (!(s.sumW > 0.0L) || !(s.B > 0.0L)) return;  // no resultant to place
  s.supplementary = ComputeSupplementaryChecks(s.sumW, s.Mo, s.Me, ProportionsOf(s.B));
}

void ComputeStem(CalcState& s) {
  const int dec = s.decimals;
  const Real sixth = 1.0L / 6.0L;
  s.ft = kSteelStress;
  s.hStem = s.h - s.t3;
  // Moment at the base of a cantilever under a pressure growing from 0 to Ka·γ·h.
  s.MStem = RoundHalfUp(dec, ((sixth * s.Ka) * s.gamma) * (s.hStem * (s.hStem * s.hStem)));
  const SectionRounding rounding = SectionRounding::Report(dec);
  const RcSection section = SectionOf(s.t2, kStemMember.cover, rounding);
  s.dStem = section.d;
  s.jStem = section.j;
  s.atStem = RequiredSteelArea(section, s.MStem, s.ft, kStemMember.sign, rounding);
}

// The resultant R of the ground pressure, the load W of soil and slab, the arm of R from the
// stem face.
Real HeelResultant(const CalcState& s) {
  return RoundHalfUp(s.decimals, (s.pB + s.pDPrime) * 0.5L * s.L1);
}
Real HeelLoad(const CalcState& s) {
  return RoundHalfUp(s.decimals, (s.wSoilHeel + s.wSlab) * s.L1);
}
Real HeelResultantArm(const CalcState& s) {
  return RoundHalfUp(s.decimals, TrapezoidCentroid(s.L1, s.pDPrime, s.pB));
}
Real ToeResultant(const CalcState& s) {
  return RoundHalfUp(s.decimals, (s.pA + s.pD) * 0.5L * s.L2);
}
Real ToeLoad(const CalcState& s) { return RoundHalfUp(s.decimals, (s.wSoilToe + s.wSlab) * s.L2); }
Real ToeResultantArm(const CalcState& s) {
  return RoundHalfUp(s.decimals, s.L2 - TrapezoidCentroid(s.L2, s.pA, s.pD));
}

// The arm of a part's load W from the stem face: half its length L.
Real LoadArm(Real L, int decimals) { return RoundHalfUp(decimals, L / 2.0L); }

// The shear Q and the moment M at the stem face from R, W and their arms.
Real FaceShear(const SlabPart& p, int decimals) { return RoundHalfUp(decimals, p.R - p.W); }
Real FaceMoment(const SlabPart& p, int decimals) {
  return RoundHalfUp(decimals, p.R * p.armR - p.W * p.armW);
}

// The section of the slab (d, j) and the steel area at and the bar perimeter psi the part needs.
void Reinforcement(const CalcState& s, SlabPart& part) {
  const SectionRounding rounding = SectionRounding::Report(s.decimals);
  const RcSection section = SectionOf(s.t3, kSlabMember.cover, rounding);
  part.d = section.d;
  part.j = section.j;
  part.at = RequiredSteelArea(section, part.M, s.ft, kSlabMember.sign, rounding);
  part.psi = RequiredBondPerimeter(section, part.Q, s.fb, rounding);
}

// The ground pressures under the toe edge A, the heel edge B and both faces of the stem.
void ComputeSlabPressures(CalcState& s) {
  const int dec = s.decimals;
  s.pA = s.sigmaHigh;
  s.pB = s.sigmaLow;
  // Ground pressure, linear from A to B, read off under both faces of the stem.
  s.pD = RoundHalfUp(dec, s.pA - (s.pA - s.pB) / s.B * s.L2);
  s.pDPrime = RoundHalfUp(dec, s.pA - (s.pA - s.pB) / s.B * (s.L2 + s.t2));
}

// The loads on the slab that depend on the heights alone, and the allowable bond stress.
void ComputeSlabLoads(CalcState& s) {
  const int dec = s.decimals;
  s.wSoilHeel = RoundHalfUp(dec, StemHeightAboveSlab(s) * s.gamma);
  s.wSlab = RoundHalfUp(dec, s.t3 * s.gammaC);
  s.wSoilToe = RoundHalfUp(dec, (s.Df - s.t3) * s.gamma);
  s.Fc = kConcreteStrength;
  s.fb = AllowableBondStress(s.Fc);
}

SlabPart ComputeHeel(const CalcState& s) {
  const int dec = s.decimals;
  SlabPart heel;
  heel.R = HeelResultant(s);
  heel.W = HeelLoad(s);
  heel.Q = FaceShear(heel, dec);
  heel.armW = LoadArm(s.L1, dec);
  heel.armR = HeelResultantArm(s);
  heel.M = FaceMoment(heel, dec);
  Reinforcement(s, heel);
  return heel;
}

SlabPart ComputeToe(const CalcState& s) {
  const int dec = s.decimals;
  SlabPart toe;
  toe.W = ToeLoad(s);
  toe.R = ToeResultant(s);
  toe.armW = LoadArm(s.L2, dec);
  toe.armR = ToeResultantArm(s);
  toe.Q = FaceShear(toe, dec);
  toe.M = FaceMoment(toe, dec);
  Reinforcement(s, toe);
  return toe;
}

// The heel and toe parts the wall has, from the pressures and loads.
void ComputeSlabParts(CalcState& s) {
  // A part the wall does not have is neither printed nor used, so it is not computed:
  // its few millimetres of length could only end the run in a division by zero.
  s.heel.reset();
  s.toe.reset();
  if (HasHeel(s.shape)) s.heel = ComputeHeel(s);
  if (HasToe(s.shape)) s.toe = ComputeToe(s);
}

void ComputeSlab(CalcState& s) {
  ComputeSlabPressures(s);
  ComputeSlabLoads(s);
  ComputeSlabParts(s);
}

void ComputePitchTable(CalcState& s, const BarTable& bars) {
  s.pitchRows = 0;
  for (std::size_t i = 0; i < bars.atcm.size(); ++i) {
    const std::array<Real, 2>& bar = bars.atcm[i];
    PitchRow& row = s.pitches[i];
    row.stem = MemberPitch(kStemMember, s.atStem, 0.0L, bar);
    row.heel.reset();
    row.toe.reset();
    if (s.heel) row.heel = MemberPitch(kSlabMember, s.heel->at, s.heel->psi, bar);
    if (s.toe) row.toe = MemberPitch(kSlabMember, s.toe->at, s.toe->psi, bar);
    s.pitchRows = i + 1;
  }
}

void ComputeShape(CalcState& s, const DesignTables&) {
  s.shape = ClassifyShape(s.L1, s.L2);
  s.Df = s.L3 + s.t3;
  s.parts = WallPartsOf(s);
}

// The old table of steps, but for their lines, which the report writer of today writes from the
// values alone.
struct JudgedVerdict {
  Verdict Verdicts::*member;
  Verdict (*judge)(const CalcState& state);
};

struct Step {
  RunStep step;
  void (*compute)(CalcState& state, const DesignTables& tables);
  std::span<const JudgedVerdict> verdicts;
};

constexpr std::array<JudgedVerdict, 1> kSliding = {{{&Verdicts::sliding, SlidingVerdict}}};
constexpr std::array<JudgedVerdict, 1> kOverturning = {
    {{&Verdicts::overturning, OverturningVerdict}}};
constexpr std::array<JudgedVerdict, 1> kBearing = {{{&Verdicts::bearing, BearingVerdict}}};
constexpr std::array<JudgedVerdict, 2> kSupplementary = {
    {{&Verdicts::eccentricity, EccentricityVerdict},
     {&Verdicts::bearingUnclamped, UnclampedBearingVerdict}}};
constexpr std::array<JudgedVerdict, 3> kReinforcement = {
    {{&Verdicts::stem, StemVerdict}, {&Verdicts::heel, HeelVerdict}, {&Verdicts::toe, ToeVerdict}}};

constexpr std::array<Step, 10> kSteps = {{
    {RunStep::Shape, ComputeShape, {}},
    {RunStep::Loads, [](CalcState& s, const DesignTables&) { ComputeLoads(s); }, {}},
    {RunStep::Sliding, [](CalcState& s, const DesignTables&) { ComputeSliding(s); }, kSliding},
    {RunStep::Overturning, [](CalcState& s, const DesignTables&) { ComputeOverturning(s); },
     kOverturning},
    {RunStep::BearingCapacity,
     [](CalcState& s, const DesignTables& tables) { ComputeBearing(s, tables.factors); },
     {}},
    {RunStep::Bearing, nullptr, kBearing},
    {RunStep::Supplementary,
     [](CalcState& s, const DesignTables&) { legacy::ComputeSupplementary(s); }, kSupplementary},
    {RunStep::Stem, [](CalcState& s, const DesignTables&) { ComputeStem(s); }, {}},
    {RunStep::Slab, [](CalcState& s, const DesignTables&) { ComputeSlab(s); }, {}},
    {RunStep::PitchTable,
     [](CalcState& s, const DesignTables& tables) { ComputePitchTable(s, tables.bars); },
     kReinforcement},
}};

}  // namespace

void Compute(const BoxTexts& texts, const DesignTables& tables, CalcResult& result) {
  result.messages.clear();
  result.error.reset();
  CalcState& s = result.state;
  s = CalcState{};
  ReadInputs(texts, s);
  s.progress = RunStep::Inputs;
  result.messages = FailedChecks(s);
  if (!result.messages.empty()) {
    result.outcome = RunOutcome::Rejected;
    return;
  }
  Verdicts verdicts;
  for (const Step& step : kSteps) {
    try {
      if (step.compute) step.compute(s, tables);
      for (const JudgedVerdict& judged : step.verdicts) {
        verdicts.*judged.member = judged.judge(s);
      }
      s.progress = step.step;
    } catch (const FloatError& fault) {
      result.outcome = RunOutcome::Failed;
      result.error = RunError{fault.fault(), fault.what(), step.step, s.pitchRows};
      return;
    }
  }
  result.outcome = RunOutcome::Reported;
}

}  // namespace korvanel::legacy
