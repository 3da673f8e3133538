// Building a search's plan: each value that a group of candidates shares, computed once with the
// run's own steps.
#include "search/search_plan.h"

#include <algorithm>
#include <cmath>

#include "calc/members/pitch_table.h"
#include "calc/members/slab.h"
#include "calc/members/stem.h"
#include "calc/report/round.h"
#include "calc/stability/bearing.h"
#include "calc/stability/earth_pressure.h"
#include "calc/verdicts.h"

namespace korvanel {

namespace {

// A searched dimension's values in metres, each read as the run reads its box.
std::vector<Real> Metres(BoxTexts texts, const char* option, const std::vector<int>& values,
                         Real CalcState::*field) {
  std::vector<Real> metres;
  const std::string box(BoxOfOption(option)->name);
  CalcState s;
  for (const int value : values) {
    texts[box] = std::to_string(value);
    ReadInputs(texts, s);
    metres.push_back(s.*field);
  }
  return metres;
}

// A fixed dimension in whole millimetres; a box's text is whole millimetres or its default.
std::int64_t Millimetres(const BoxTexts& texts, const char* option) {
  const InputBox& box = *BoxOfOption(option);
  return static_cast<std::int64_t>(
      ReadValue(texts.at(std::string(box.name)), box.defaultValue).value());
}

template <typename Step>
SharedValue Share(const CalcState& s, Step step) {
  SharedValue shared;
  try {
    shared.value = step(s);
  } catch (const FloatError&) {
    shared.fault = true;
  }
  return shared;
}

template <typename Step>
PartWeightPlan Weight(const CalcState& s, Step weight) {
  PartWeightPlan plan;
  try {
    plan.W = weight(s);
    plan.rounded = RoundHalfUp(2, plan.W);
  } catch (const FloatError&) {
    plan.fault = true;
  }
  return plan;
}

SlabThicknessPlan SlabThickness(const CalcState& base, Real t3) {
  SlabThicknessPlan plan;
  CalcState s = base;
  s.t3 = t3;
  s.Df = s.L3 + s.t3;
  plan.t3 = s.t3;
  plan.Df = s.Df;
  try {
    ComputeEarthPressure(s);
    plan.h = s.h;
    plan.Pa = s.Pa;
    plan.Mo = s.Mo;
    plan.depthTerm = DepthTerm(s);
  } catch (const FloatError&) {
    plan.pressureFault = true;
  }
  try {
    ComputeSlabLoads(s);
    plan.wSoilHeel = s.wSoilHeel;
    plan.wSlab = s.wSlab;
    plan.wSoilToe = s.wSoilToe;
    plan.fb = s.fb;
  } catch (const FloatError&) {
    plan.slabLoadFault = true;
  }
  try {
    SlabPart part;
    SlabSection(s, part);
    plan.d = part.d;
    plan.j = part.j;
  } catch (const FloatError&) {
    plan.sectionFault = true;
  }
  return plan;
}

StemPlan Stem(const CalcState& base, const SlabThicknessPlan& slab, Real t2, const BarTable& bars) {
  StemPlan plan;
  CalcState s = base;
  s.t2 = t2;
  s.t3 = slab.t3;
  s.Df = slab.Df;
  plan.weight = Weight(s, StemWeight);
  if (slab.pressureFault) {
    plan.designFault = true;  // no candidate of this t3 gets past its loads
    return plan;
  }
  s.h = slab.h;
  try {
    ComputeStem(s);
  } catch (const FloatError&) {
    plan.designFault = true;
    return plan;
  }
  try {
    for (; plan.pitchRows < bars.atcm.size(); ++plan.pitchRows) {
      plan.pitches[plan.pitchRows] = StemPitch(s.atStem, bars.atcm[plan.pitchRows]);
    }
  } catch (const FloatError&) {
    return plan;  // pitchRows stays at the row that faulted
  }
  plan.verdict =
      LargestPitchVerdict(plan.pitchRows, [&](std::size_t i) { return plan.pitches[i].cm; });
  return plan;
}

// A bar value with which Pitch cannot fault for a required value of 0 or from 0.01 to 2^31 / 100,
// the range of a rounded requirement.
bool OrdinaryBarValue(Real value) {
  const long double magnitude = std::fabs(value.value());
  return magnitude > 1.0e-4900L && magnitude < 1.0e4900L;
}

// The largest whole number a rounding gives: a rounded value is k / 10^decimals with k from 0
// to this.
constexpr std::int64_t kLargestRoundedWhole = std::int64_t{1} << 31;

// A rounded value: k / 10^decimals as RoundHalfUp gives it.
Real Rounded(std::int64_t k, int decimals) {
  return Real(static_cast<long double>(k) / PowerOfTen(decimals).value());
}

// The largest k from 0 to kLargestRoundedWhole for which `ok` holds, where `ok` holds for 0 and,
// once false, stays false as k grows.
template <typename Predicate>
std::int64_t LargestWhole(Predicate ok) {
  std::int64_t good = 0;
  std::int64_t bad = kLargestRoundedWhole;
  if (ok(bad)) return bad;
  while (bad - good > 1) {
    const std::int64_t middle = good + (bad - good) / 2;
    (ok(middle) ? good : bad) = middle;
  }
  return good;
}

// The largest rounded value for which `ok` holds, under the same terms as LargestWhole.
template <typename Predicate>
Real LargestRounded(int decimals, Predicate ok) {
  return Rounded(LargestWhole([&](std::int64_t k) { return ok(Rounded(k, decimals)); }), decimals);
}

// The largest requirement with which the bar value still gets a pitch above the least; the pitch
// shown never grows with the requirement, and nothing required gets the cap.
Real RequirementLimit(Real barValue, int decimals) {
  return LargestRounded(decimals, [&](Real required) {
    return ShownPitch(Pitch(required, barValue)).cm > kLeastPitch;
  });
}

// The moments and shears at a stem face whose requirements (steel area and bar perimeter, which
// grow with |M| and |Q|) stay within each bar's limits, for one slab thickness; empty when the
// requirements could fault, so that a part is then computed in full.
std::vector<PartForceLimits> ForceLimits(const SlabThicknessPlan& slab,
                                         const std::vector<std::array<Real, 2>>& barLimits,
                                         int decimals) {
  std::vector<PartForceLimits> limits;
  try {
    const Real largest = Rounded(kLargestRoundedWhole, decimals);
    RequiredSteelArea(largest, kSteelStress, slab.j, decimals);
    RequiredSteelArea(-largest, kSteelStress, slab.j, decimals);
    RequiredBondPerimeter(largest, slab.fb, slab.j, decimals);
  } catch (const FloatError&) {
    return limits;
  }
  for (const std::array<Real, 2>& bar : barLimits) {
    // A negative rounded value is the positive one negated: the division rounds alike either way.
    auto moment = [&](bool negative) {
      return LargestRounded(decimals, [&](Real M) {
        return RequiredSteelArea(negative ? -M : M, kSteelStress, slab.j, decimals) <= bar[0];
      });
    };
    const Real shear = LargestRounded(decimals, [&](Real Q) {
      return RequiredBondPerimeter(Q, slab.fb, slab.j, decimals) <= bar[1];
    });
    limits.push_back({-moment(true), moment(false), shear});
  }
  return limits;
}

}  // namespace

SearchCandidate SearchPlan::Candidate(std::size_t i3, std::size_t i2, std::size_t i1,
                                      std::size_t i4) const {
  SearchCandidate c;
  c.l1 = l1[i1];
  c.l2 = l2[i4];
  c.t2 = t2[i2];
  c.t3 = t3[i3];
  c.b = c.l1 + c.t2 + c.l2;
  c.twiceArea = (t1 + c.t2) * hdPlusL3 + 2 * static_cast<std::int64_t>(c.b) * c.t3;
  return c;
}

SearchPlan BuildSearchPlan(const SearchRequest& request, const DesignTables& tables) {
  CheckSearchRequest(request);
  SearchPlan plan;
  plan.l1 = request.l1.Values();
  plan.l2 = request.l2.Values();
  plan.t2 = request.t2.Values();
  plan.t3 = request.t3.Values();
  const BoxTexts texts =
      CandidateTexts(request, {plan.l1[0], plan.l2[0], plan.t2[0], plan.t3[0], 0, 0});
  ReadInputs(texts, plan.base);
  plan.L1 = Metres(texts, "l1", plan.l1, &CalcState::L1);
  plan.L2 = Metres(texts, "l2", plan.l2, &CalcState::L2);
  plan.t2m = Metres(texts, "t2", plan.t2, &CalcState::t2);
  const std::vector<Real> t3m = Metres(texts, "t3", plan.t3, &CalcState::t3);
  plan.t1 = Millimetres(texts, "t1");
  plan.hdPlusL3 = Millimetres(texts, "hd") + Millimetres(texts, "l3");

  ComputeBearingFactors(plan.base, tables.factors);
  plan.cohesionTerm = CohesionTerm(plan.base);
  plan.ordinaryBars = true;
  for (const std::array<Real, 2>& bar : tables.bars.atcm) {
    plan.ordinaryBars = plan.ordinaryBars && OrdinaryBarValue(bar[0]) && OrdinaryBarValue(bar[1]);
    plan.barsLargestFirst.push_back(plan.barsLargestFirst.size());
  }
  std::stable_sort(plan.barsLargestFirst.begin(), plan.barsLargestFirst.end(),
                   [&](std::size_t a, std::size_t b) {
                     return tables.bars.atcm[b][0] < tables.bars.atcm[a][0];
                   });
  if (plan.ordinaryBars) {
    for (const std::array<Real, 2>& bar : tables.bars.atcm) {
      plan.barLimits.push_back({RequirementLimit(bar[0], plan.base.decimals),
                                RequirementLimit(bar[1], plan.base.decimals)});
    }
  }

  for (const Real t3 : t3m) {
    SlabThicknessPlan& slab = plan.slab.emplace_back(SlabThickness(plan.base, t3));
    if (plan.ordinaryBars && !slab.pressureFault && !slab.slabLoadFault && !slab.sectionFault) {
      slab.forceLimits = ForceLimits(slab, plan.barLimits, plan.base.decimals);
    }
  }
  for (const Real t2 : plan.t2m) {
    try {
      plan.stemCentroidArm.emplace_back(StemCentroidArm(plan.base.t1, t2));
    } catch (const FloatError&) {
      plan.stemCentroidArm.emplace_back();
    }
  }
  CalcState s = plan.base;
  for (const Real L1 : plan.L1) {
    plan.heelLoadArm.push_back(
        Share(s, [L1](const CalcState& state) { return LoadArm(L1, state.decimals); }));
  }
  for (const Real L2 : plan.L2) {
    plan.toeLoadArm.push_back(
        Share(s, [L2](const CalcState& state) { return LoadArm(L2, state.decimals); }));
  }
  for (const SlabThicknessPlan& slab : plan.slab) {
    s.t3 = slab.t3;
    s.Df = slab.Df;
    s.wSoilHeel = slab.wSoilHeel;
    s.wSlab = slab.wSlab;
    s.wSoilToe = slab.wSoilToe;
    for (const Real L1 : plan.L1) {
      s.L1 = L1;
      plan.backfill.push_back(Weight(s, BackfillWeight));
      plan.heelLoad.push_back(Share(s, HeelLoad));
    }
    for (const Real L2 : plan.L2) {
      s.L2 = L2;
      plan.toeLoad.push_back(Share(s, ToeLoad));
    }
    for (const Real t2 : plan.t2m) plan.stem.push_back(Stem(plan.base, slab, t2, tables.bars));
  }
  return plan;
}

}  // namespace korvanel
