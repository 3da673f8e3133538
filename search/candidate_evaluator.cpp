// A candidate's checks in the run's order: the weights (enough for sliding), their moments and
// overturning, bearing, the checks beyond the report, then the stem, heel and toe.
#include "search/candidate_evaluator.h"

#include <cmath>
#include <limits>
#include <tuple>

#include "calc/members/pitch_table.h"
#include "calc/members/slab.h"
#include "calc/members/stem.h"
#include "calc/report/round.h"
#include "calc/stability/bearing.h"
#include "calc/stability/earth_pressure.h"
#include "calc/stability/sliding.h"
#include "calc/stability/supplementary.h"

namespace korvanel {

namespace {

constexpr long double kWorst = std::numeric_limits<long double>::infinity();

long double Finite(long double x) { return std::isnan(x) ? kWorst : x; }

// How far a verdict is from passing, lower is better: factors and pitches want to be high,
// pressures and eccentricities low against their limits.
long double Badness(SearchCheck check, const Verdict& v) {
  // Outside the base there is no pressure to compare; that is worse than any pressure.
  if (check == SearchCheck::BearingUnclamped && !(v.value > 0.0L)) return kWorst;
  const VerdictField* field = FieldOfCheck(check);
  if (!field) return kWorst;  // an error has no verdict
  return field->atMost ? Finite(v.value.value() / v.limit.value()) : Finite(-v.value.value());
}

bool Closer(SearchCheck check, const Verdict& a, const Verdict& b) {
  return std::make_tuple(Badness(check, a), Finite(a.value.value()), Finite(a.limit.value())) <
         std::make_tuple(Badness(check, b), Finite(b.value.value()), Finite(b.limit.value()));
}

void Track(SearchCheck check, CheckTally& tally, const Verdict& verdict) {
  if (!tally.reached || Closer(check, verdict, tally.best)) tally.best = verdict;
  tally.reached = true;
}

}  // namespace

CandidateEvaluator::CandidateEvaluator(const SearchPlan& plan, const DesignTables& tables,
                                       VerdictScope scope)
    : plan_(plan), tables_(tables), scope_(scope) {
  result_.state = plan.base;
  result_.state.ft = kSteelStress;  // the stem's one value that the slab's requirements use
  result_.outcome = RunOutcome::Reported;
}

bool CandidateEvaluator::Judge(SearchCheck check, const Verdict& verdict) {
  if (*verdict.ok) return true;
  CheckTally& tally = tally_[static_cast<std::size_t>(check)];
  Track(check, tally, verdict);
  ++tally.failed;
  lastFailure_ = check;
  lastVerdict_ = verdict;
  return false;
}

bool CandidateEvaluator::Fail(SearchCheck check) {
  ++tally_[static_cast<std::size_t>(check)].failed;
  lastFailure_ = check;
  lastVerdict_ = {};
  return false;
}

void CandidateEvaluator::Prepare(std::size_t i2, std::size_t i1, std::size_t i4) {
  i2_ = i2;
  i1_ = i1;
  i4_ = i4;
  CalcState& s = result_.state;
  s.L1 = plan_.L1[i1];
  s.L2 = plan_.L2[i4];
  s.t2 = plan_.t2m[i2];
  s.B = (s.L1 + s.t2) + s.L2;  // as the boxes are read: it cannot fault
  s.shape = ClassifyShape(s.L1, s.L2);
  armsFault_ = sectionFault_ = false;
  const std::optional<Real>& centroidArm = plan_.stemCentroidArm[i2];
  std::array<WeightRow, 4>& w = rows_;
  try {
    if (!centroidArm) throw FloatError(FloatFault::Invalid);
    w[0].f = BackfillArm(s);
    w[1].f = StemArm(s, *centroidArm);
    w[2].f = FrontSoilArm(s);
    w[3].f = SlabArm(s);
    for (WeightRow& row : w) row.e = CentreArm(s.B, row.f);
  } catch (const FloatError&) {
    armsFault_ = true;
  }
  try {
    ComputeBaseSection(s);
    proportions_ = ProportionsOf(s.B);
    widthTerm_ = WidthTerm(s);
  } catch (const FloatError&) {
    sectionFault_ = true;
  }
}

bool CandidateEvaluator::Evaluate(std::size_t i3) {
  const SlabThicknessPlan& slab = plan_.slab[i3];
  const PartWeightPlan& backfill = plan_.Backfill(i3, i1_);
  const PartWeightPlan& stem = plan_.Stem(i3, i2_).weight;
  if (armsFault_ || slab.pressureFault || backfill.fault || stem.fault) {
    return Fail(SearchCheck::Error);
  }
  CalcState& s = result_.state;
  s.t3 = slab.t3;
  s.Df = slab.Df;
  s.Pa = slab.Pa;
  s.Mo = slab.Mo;
  try {
    // Sliding needs only the weights; their moments wait until it is OK.
    std::array<WeightRow, 4>& w = rows_;
    std::array<WeightRow, 4>& r = rounded_;
    w[0].W = backfill.W;
    w[1].W = stem.W;
    w[2].W = FrontSoilWeight(s);
    w[3].W = SlabWeight(s);
    r[0].W = backfill.rounded;
    r[1].W = stem.rounded;
    r[2].W = RoundHalfUp(2, w[2].W);
    r[3].W = RoundHalfUp(2, w[3].W);
    s.sumW = ColumnSum(r, &WeightRow::W, s.decimals);
    ComputeSliding(s);
    if (!Judge(SearchCheck::Sliding, SlidingVerdict(s))) return false;

    // The rounded arms f and e are printed, never used; every length is below 10 m (four digits
    // of millimetres), so their roundings cannot fault either, and they are left out.
    for (std::size_t i = 0; i < 4; ++i) {
      r[i].fW = RoundHalfUp(2, w[i].f * w[i].W);
      r[i].eW = RoundHalfUp(2, w[i].e * w[i].W);
    }
    s.Ma = ColumnSum(r, &WeightRow::fW, s.decimals);
    s.Me = ColumnSum(r, &WeightRow::eW, s.decimals);
    ComputeOverturning(s);
    if (!Judge(SearchCheck::Overturning, OverturningVerdict(s))) return false;

    if (sectionFault_) return Fail(SearchCheck::Error);
    ComputeEdgePressures(s);  // the base section is prepared
    s.qa = AllowableBearing(plan_.cohesionTerm, widthTerm_, slab.depthTerm, s.decimals);
    ComputeBearingVerdict(s);
    if (!Judge(SearchCheck::Bearing, BearingVerdict(s))) return false;

    ComputeSupplementary(s, proportions_);
    if (scope_ == VerdictScope::Everything) {
      if (!s.supplementary) return Fail(SearchCheck::Eccentricity);
      if (!Judge(SearchCheck::Eccentricity, EccentricityVerdict(*s.supplementary))) return false;
      if (!Judge(SearchCheck::BearingUnclamped, UnclampedBearingVerdict(*s.supplementary, s.qa))) {
        return false;
      }
    }
    return Members(i3);
  } catch (const FloatError&) {
    return Fail(SearchCheck::Error);
  }
}

// The members: the stem from the plan, the slab parts, the pitch table and their verdicts.
bool CandidateEvaluator::Members(std::size_t i3) {
  const SlabThicknessPlan& slab = plan_.slab[i3];
  const StemPlan& stem = plan_.Stem(i3, i2_);
  CalcState& s = result_.state;
  if (stem.designFault) return Fail(SearchCheck::Error);
  if (!plan_.ordinaryBars) return FullSlab(stem);
  // The stem's verdict is the plan's; it is taken before the slab, which it does not need.
  if (stem.pitchRows < tables_.bars.atcm.size()) return Fail(SearchCheck::Error);
  if (!Judge(SearchCheck::Stem, stem.verdict)) return false;
  ComputeSlabPressures(s);
  if (slab.slabLoadFault || slab.sectionFault) return Fail(SearchCheck::Error);
  s.fb = slab.fb;  // the loads of the parts are the plan's
  const int dec = s.decimals;
  if (HasHeel(s.shape)) {
    const SharedValue& load = plan_.HeelLoad(i3, i1_);
    const SharedValue& arm = plan_.heelLoadArm[i1_];
    if (load.fault || arm.fault) return Fail(SearchCheck::Error);
    SlabPart& heel = heel_;
    heel.R = HeelResultant(s);
    heel.W = load.value;
    heel.Q = FaceShear(heel, dec);
    heel.armW = arm.value;
    heel.armR = HeelResultantArm(s);
    heel.M = FaceMoment(heel, dec);
    heel.d = slab.d;
    heel.j = slab.j;
    if (!PartPitch(SearchCheck::Heel, slab, heel)) return false;
  }
  if (HasToe(s.shape)) {
    const SharedValue& load = plan_.ToeLoad(i3, i4_);
    const SharedValue& arm = plan_.toeLoadArm[i4_];
    if (load.fault || arm.fault) return Fail(SearchCheck::Error);
    SlabPart& toe = toe_;
    toe.W = load.value;
    toe.R = ToeResultant(s);
    toe.armW = arm.value;
    toe.armR = ToeResultantArm(s);
    toe.Q = FaceShear(toe, dec);
    toe.M = FaceMoment(toe, dec);
    toe.d = slab.d;
    toe.j = slab.j;
    if (!PartPitch(SearchCheck::Toe, slab, toe)) return false;
  }
  return true;
}

// With bars that cannot fault, a part is OK when some bar's pitches for bending and for bond are
// both above the least, which the plan's limits of M and Q tell without the requirements.
bool CandidateEvaluator::PartPitch(SearchCheck check, const SlabThicknessPlan& slab,
                                   SlabPart& part) {
  if (!slab.forceLimits.empty()) {
    for (const std::size_t i : plan_.barsLargestFirst) {
      const PartForceLimits& limit = slab.forceLimits[i];
      if (part.M >= limit.leastMoment && part.M <= limit.greatestMoment &&
          Abs(part.Q) <= limit.greatestShear) {
        return true;
      }
    }
  }
  Reinforcement(result_.state, part);
  for (const std::size_t i : plan_.barsLargestFirst) {
    if (part.at <= plan_.barLimits[i][0] && part.psi <= plan_.barLimits[i][1]) return true;
  }
  return Judge(check, LargestPitchVerdict(tables_.bars.atcm.size(), [&](std::size_t i) {
                 return SlabPitch(part, tables_.bars.atcm[i]).cm;
               }));
}

// Any other bars: the slab and the whole table in the run's order, so that a fault is met where
// the run meets it.
bool CandidateEvaluator::FullSlab(const StemPlan& stem) {
  CalcState& s = result_.state;
  ComputeSlab(s);
  const BarTable& bars = tables_.bars;
  for (std::size_t i = 0; i < bars.atcm.size(); ++i) {
    if (i >= stem.pitchRows) return Fail(SearchCheck::Error);
    PitchRow& row = s.pitches[i];
    row.stem = stem.pitches[i];
    row.heel.reset();
    row.toe.reset();
    if (s.heel) row.heel = SlabPitch(*s.heel, bars.atcm[i]);
    if (s.toe) row.toe = SlabPitch(*s.toe, bars.atcm[i]);
  }
  s.pitchRows = bars.atcm.size();
  s.progress = RunProgress::Done;
  const Verdicts v = JudgeVerdicts(result_, scope_);
  if (!Judge(SearchCheck::Stem, v.stem)) return false;
  if (v.heel.ok && !Judge(SearchCheck::Heel, v.heel)) return false;
  if (v.toe.ok && !Judge(SearchCheck::Toe, v.toe)) return false;
  return true;
}

void MergeTally(std::array<CheckTally, kSearchCheckCount>& into,
                const std::array<CheckTally, kSearchCheckCount>& from) {
  for (std::size_t i = 0; i < kSearchCheckCount; ++i) {
    into[i].failed += from[i].failed;
    if (from[i].reached) Track(static_cast<SearchCheck>(i), into[i], from[i].best);
  }
}

}  // namespace korvanel
