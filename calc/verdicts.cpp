// The verdicts derived from a run's values; none is stored beside the values it comes from.
#include "calc/verdicts.h"

#include "calc/stability/sliding.h"
#include "calc/stability/supplementary.h"

namespace korvanel {

namespace {

// A part's reinforcement: the largest pitch that the table shows over the bar sizes.
Verdict PitchVerdict(const CalcState& s, std::optional<PitchEntry> PitchRow::*part) {
  Verdict v{std::nullopt, 0.0L, kLeastPitch};
  bool any = false;
  for (std::size_t i = 0; i < s.pitchRows; ++i) {
    const std::optional<PitchEntry>& entry = s.pitches[i].*part;
    if (!entry) return v;
    if (!any || entry->cm > v.value) v.value = entry->cm;
    any = true;
  }
  if (any) v.ok = v.value > kLeastPitch;
  return v;
}

Verdict StemVerdict(const CalcState& s) {
  Verdict v{std::nullopt, 0.0L, kLeastPitch};
  for (std::size_t i = 0; i < s.pitchRows; ++i) {
    if (i == 0 || s.pitches[i].stem.cm > v.value) v.value = s.pitches[i].stem.cm;
  }
  if (s.pitchRows > 0) v.ok = v.value > kLeastPitch;
  return v;
}

}  // namespace

const std::array<VerdictField, 8>& VerdictFields() {
  static const std::array<VerdictField, 8> fields = {{
      {"sliding", &Verdicts::sliding, false},
      {"overturning", &Verdicts::overturning, false},
      {"bearing", &Verdicts::bearing, false},
      {"stem", &Verdicts::stem, false},
      {"heel", &Verdicts::heel, false},
      {"toe", &Verdicts::toe, false},
      {"eccentricity", &Verdicts::eccentricity, true},
      {"bearingUnclamped", &Verdicts::bearingUnclamped, true},
  }};
  return fields;
}

Verdict SlidingVerdict(const CalcState& s) { return {SlidingOk(s), s.FSliding, kSafetyLimit}; }

Verdict OverturningVerdict(const CalcState& s) {
  return {OverturningOk(s), s.FOverturning, kSafetyLimit};
}

Verdict BearingVerdict(const CalcState& s) { return {s.bearingOk, s.sigmaHigh, s.qa}; }

Verdict EccentricityVerdict(const SupplementaryChecks& c) {
  return {EccentricityOk(c), c.e, c.middleThird};
}

Verdict UnclampedBearingVerdict(const SupplementaryChecks& c, Real qa) {
  return {UnclampedBearingOk(c, qa), c.qMax, qa};
}

Verdicts JudgeVerdicts(const CalcResult& result, VerdictScope scope) {
  const CalcState& s = result.state;
  const bool done = s.progress == RunProgress::Done;
  Verdicts v;
  if (s.progress >= RunProgress::Sliding) v.sliding = SlidingVerdict(s);
  if (s.progress >= RunProgress::Overturning) v.overturning = OverturningVerdict(s);
  if (s.progress >= RunProgress::Bearing) v.bearing = BearingVerdict(s);
  if (done) {
    v.stem = StemVerdict(s);
    v.heel = PitchVerdict(s, &PitchRow::heel);
    v.toe = PitchVerdict(s, &PitchRow::toe);
  }
  if (s.supplementary) {
    v.eccentricity = EccentricityVerdict(*s.supplementary);
    v.bearingUnclamped = UnclampedBearingVerdict(*s.supplementary, s.qa);
  }

  // A part the wall does not have applies to no verdict; every other one must be there.
  bool anyNg = false;
  bool anyMissing = result.outcome != RunOutcome::Reported;
  for (const VerdictField& field : VerdictFields()) {
    if (field.supplementary && scope == VerdictScope::ReportChecks) continue;
    const Verdict& verdict = v.*field.member;
    if (verdict.ok) {
      anyNg = anyNg || !*verdict.ok;
    } else if (!(done && (field.member == &Verdicts::heel || field.member == &Verdicts::toe))) {
      anyMissing = true;
    }
  }
  if (anyNg) {
    v.all = false;
  } else if (!anyMissing) {
    v.all = true;
  }
  return v;
}

}  // namespace korvanel
