// The load cases of a standard: hand values of the start-up wall, the case lists, water, the
// cases that cannot be computed, and the refused load conditions.
#include "calc/cases/load_cases.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "calc/base/number_parser.h"
#include "calc/cases/seismic_earth_pressure.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

CalcState Wall(const BoxTexts& boxes = {}) {
  const CalcResult result = Compute(boxes, ShippedTables());
  EXPECT_EQ(result.outcome, RunOutcome::Reported);
  return result.state;
}

CaseResults Cases(const LoadConditions& loads, const BoxTexts& boxes = {},
                  const Standard* standard = nullptr) {
  const Standard& s = standard ? *standard : KeptShippedStandard(loads.standard);
  const CalcState wall = Wall(boxes);
  EXPECT_TRUE(FailedLoadChecks(loads, wall, s).empty());
  return ComputeCases(wall, ShippedTables(), s, loads);
}

std::vector<std::string> Ids(const CaseResults& results, const Standard& standard) {
  std::vector<std::string> ids;
  for (const CaseResult& r : results.cases) ids.push_back(CaseId(standard, r));
  return ids;
}

long double V(const std::optional<Real>& value) { return value ? value->value() : -1.0L; }

TEST(SeismicCoefficientTest, MononobeOkabeByHand) {
  struct Case {
    long double phi, kh, theta, KEA;
  } cases[] = {
      {30.0L, 0.20L, 11.3099L, 0.47326L},
      {30.0L, 0.25L, 14.0362L, 0.51835L},
      {35.0L, 0.15L, 8.5308L, 0.36010L},
      {30.0L, 0.0L, 0.0L, 0.33333L},  // Coulomb's Ka = tan²(45° − φ/2) without wall friction
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SeismicAngle(c.kh).value(), c.theta, 5e-5L) << c.phi << " " << c.kh;
    const std::optional<Real> KEA = SeismicActiveCoefficient(c.phi, c.kh);
    ASSERT_TRUE(KEA) << c.phi << " " << c.kh;
    EXPECT_NEAR(KEA->value(), c.KEA, 5e-6L) << c.phi << " " << c.kh;
  }
  EXPECT_FALSE(SeismicActiveCoefficient(10.0L, 0.25L));  // θ = 14.04° > φ
  EXPECT_TRUE(SeismicActiveCoefficient(14.0L, 0.25L) == std::nullopt);
  EXPECT_TRUE(SeismicActiveCoefficient(14.1L, 0.25L).has_value());
}

// The start-up wall: B 4.25, Df 0.55, H0 3.55, Hs 3.30; weights 112.2 at 3.25, 19.8 at 2.125,
// 10.2 at 1.0, 25.5 at 2.125 (ΣW 167.7, ΣWx 471.1125).
TEST(LoadCasesTest, StartUpWallWithoutLoadsByHand) {
  LoadConditions loads;
  const CaseResults results = Cases(loads);
  ASSERT_EQ(results.cases.size(), 1u);
  const CaseResult& r = results.cases[0];
  const long double PE = 0.4L * 17.0L * 3.55L * 3.55L / 2.0L;
  EXPECT_NEAR(r.forces.earth.value(), PE, 1e-12L);
  EXPECT_NEAR(r.forces.earthHeight.value(), 3.55L / 3.0L, 1e-12L);
  EXPECT_NEAR(r.sumV.value(), 167.7L, 1e-12L);
  EXPECT_NEAR(r.Mr.value(), 471.1125L, 1e-12L);
  EXPECT_NEAR(r.Mo.value(), PE * 3.55L / 3.0L, 1e-12L);
  const long double e = 2.125L - (471.1125L - PE * 3.55L / 3.0L) / 167.7L;
  EXPECT_NEAR(V(r.e), e, 1e-12L);
  EXPECT_NEAR(V(r.sliding.value), 0.4L * 167.7L / PE, 1e-12L);
  ASSERT_TRUE(r.pressure);
  // The resultant leans to the heel: the greater pressure is under the heel edge.
  EXPECT_NEAR(r.pressure->qHeel.value(), 167.7L / 4.25L * (1.0L - 6.0L * e / 4.25L), 1e-10L);
  EXPECT_NEAR(r.pressure->qMax.value(), 60.7336L, 5e-5L);
  // The notice: θ = atan(ΣH/ΣV) below φ; Nc, Nγ, Nq at 30° interpolated = 30.65, 16.6, 18.95;
  // c = 0; f = 1/3 on the whole B.
  const long double theta = std::atan(PE / 167.7L) / kTrueDegree;
  const long double iq = (1.0L - theta / 90.0L) * (1.0L - theta / 90.0L);
  const long double ig = (1.0L - theta / 30.0L) * (1.0L - theta / 30.0L);
  const long double qa = (ig * 0.5L * 17.0L * 4.25L * 16.6L + iq * 17.0L * 0.55L * 18.95L) / 3.0L;
  EXPECT_NEAR(V(r.bearing.limit), qa, 1e-10L);
  EXPECT_NEAR(V(r.bearing.limit), 96.2647L, 5e-5L);
  EXPECT_EQ(r.bearing.ok, true);  // 60.73 ≤ 96.26; the report's own rule passes 39.46 ≤ 129.58
  EXPECT_EQ(r.sliding.ok, true);
  EXPECT_EQ(r.eccentricity.ok, true);
  EXPECT_FALSE(r.maxReaction.limit || r.maxReaction.value);  // no reaction limits
  EXPECT_FALSE(r.message);
  // The stem as the report computes it, unrounded: Ka·γ·Hs³/6.
  ASSERT_TRUE(r.stem);
  EXPECT_NEAR(r.stem->moment.value(), 0.4L * 17.0L * 3.3L * 3.3L * 3.3L / 6.0L, 1e-12L);
  EXPECT_NEAR(r.stem->As.value(), r.stem->moment.value() * 100.0L / (20.0L * 20.0L * 7.0L / 8.0L),
              1e-12L);
  EXPECT_EQ(results.ok, r.ok);
}

// q = 10 in both placements with kh 0.20 and 0.25: PE = K(q·H0 + γH0²/2), inertia on the stem,
// slab and backfill (157.5 kN), the surcharge's weight 20 kN at 3.25 on the heel.
TEST(LoadCasesTest, SurchargeInBothPlacementsAndSeismicCasesByHand) {
  LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  const CaseResults results = Cases(loads);
  const Standard& standard = KeptShippedStandard("residential");
  ASSERT_EQ(Ids(results, standard),
            (std::vector<std::string>{"normal", "normal-unloaded", "medium", "medium-unloaded",
                                      "large", "large-unloaded"}));
  EXPECT_EQ(CaseName(standard, results.cases[3]), "中地震時（踵版上の載荷重なし）");
  const long double inertiaMoment = 112.2L * 1.9L + 19.8L * 1.9L + 25.5L * 0.125L;
  struct Expected {
    long double kh, K;
  } expected[] = {{0.0L, 0.4L}, {0.20L, 0.47326L}, {0.25L, 0.51835L}};
  for (std::size_t i = 0; i < results.cases.size(); ++i) {
    const CaseResult& r = results.cases[i];
    const Expected& x = expected[i / 2];
    const bool loaded = i % 2 == 0;
    SCOPED_TRACE(CaseId(standard, r));
    EXPECT_EQ(r.kh.value(), x.kh);
    EXPECT_NEAR(r.K.value(), x.K, 5e-6L);
    const long double K = r.K.value();
    const long double PE = K * (10.0L * 3.55L + 17.0L * 3.55L * 3.55L / 2.0L);
    const long double ME =
        K * (10.0L * 3.55L * 3.55L / 2.0L + 17.0L * 3.55L * 3.55L * 3.55L / 6.0L);
    EXPECT_NEAR(r.forces.earth.value(), PE, 1e-12L);
    EXPECT_NEAR(r.forces.earthHeight.value(), ME / PE, 1e-12L);
    EXPECT_NEAR(r.forces.surcharge.value(), loaded ? 20.0L : 0.0L, 1e-15L);
    EXPECT_NEAR(r.forces.inertia.value(), x.kh * 157.5L, 1e-12L);
    EXPECT_NEAR(r.forces.inertiaMoment.value(), x.kh * inertiaMoment, 1e-12L);
    EXPECT_NEAR(r.sumV.value(), loaded ? 187.7L : 167.7L, 1e-12L);
    EXPECT_NEAR(r.sumH.value(), PE + x.kh * 157.5L, 1e-12L);
    EXPECT_NEAR(r.Mr.value(), loaded ? 536.1125L : 471.1125L, 1e-12L);
    EXPECT_NEAR(r.Mo.value(), ME + x.kh * inertiaMoment, 1e-11L);
    EXPECT_TRUE(r.computed);
  }
  // The weight on the heel helps sliding but raises the heel pressure of the static case.
  EXPECT_GT(V(results.cases[0].sliding.value), V(results.cases[1].sliding.value));
  EXPECT_GT(results.cases[0].pressure->qHeel.value(), results.cases[1].pressure->qHeel.value());
  // 中地震時 checks the members only.
  EXPECT_FALSE(results.cases[2].sliding.limit);
  EXPECT_FALSE(results.cases[2].bearing.limit);
  EXPECT_EQ(results.cases[2].ok, true);
}

// The deduction q0 belongs to the box value of Ka: a seismic case with K > Ka takes the full q.
TEST(LoadCasesTest, SurchargeDeductionOnlyWithTheBoxKa) {
  LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.surchargeDeduction = 5.0L;
  loads.seismic = true;
  const CaseResults results = Cases(loads);
  EXPECT_EQ(results.cases[0].qe.value(), 5.0L);
  EXPECT_EQ(results.cases[2].qe.value(), 10.0L);
  // Ka 0.60 lies above KEA at kh 0.20 (0.473): K stays the box value, and so does the deduction.
  const CaseResults steep = Cases(loads, {{"me_ka", "0.60"}});
  EXPECT_EQ(steep.cases[2].K.value(), 0.6L);
  EXPECT_EQ(steep.cases[2].qe.value(), 5.0L);
}

// The fence load acts in the static cases only, at hf above the wall top.
TEST(LoadCasesTest, FenceLoadWithoutEarthquake) {
  LoadConditions bare;
  bare.seismic = true;
  LoadConditions fenced = bare;
  fenced.fenceLoad = 5.0L;
  fenced.fenceHeight = 1.2L;
  const CaseResults without = Cases(bare);
  const CaseResults with = Cases(fenced);
  const CaseResult& a = without.cases[0];
  const CaseResult& b = with.cases[0];
  EXPECT_EQ(b.forces.fence.value(), 5.0L);
  EXPECT_NEAR(b.sumH.value() - a.sumH.value(), 5.0L, 1e-12L);
  EXPECT_NEAR(b.Mo.value() - a.Mo.value(), 5.0L * (3.55L + 1.2L), 1e-12L);
  EXPECT_NEAR(b.stem->moment.value() - a.stem->moment.value(), 5.0L * (3.3L + 1.2L), 1e-12L);
  EXPECT_NEAR(b.stem->shear.value() - a.stem->shear.value(), 5.0L, 1e-12L);
  for (std::size_t i = 1; i < with.cases.size(); ++i) {
    EXPECT_EQ(with.cases[i].forces.fence.value(), 0.0L);
    EXPECT_EQ(with.cases[i].sumH.value(), without.cases[i].sumH.value());
  }
}

TEST(LoadCasesTest, CaseListsOfTheStandards) {
  struct Case {
    const char* name;
    std::function<void(LoadConditions&)> set;
    BoxTexts boxes;
    std::vector<std::string> ids;
    std::vector<long double> kh;
  } cases[] = {
      {"residential", [](LoadConditions&) {}, {}, {"normal"}, {0.0L}},
      {"residential",
       [](LoadConditions& l) { l.seismic = true; },
       {},
       {"normal", "medium", "large"},
       {0.0L, 0.20L, 0.25L}},
      {"residential",
       [](LoadConditions& l) {
         l.seismic = true;
         l.zoneFactor = 0.8L;
       },
       {},
       {"normal", "medium", "large"},
       {0.0L, 0.20L * 0.8L, 0.25L * 0.8L}},
      {"residential",
       [](LoadConditions& l) {
         l.seismic = true;
         l.surcharge = 5.0L;
         l.surchargeInSeismic = false;
       },
       {},
       {"normal", "normal-unloaded", "medium", "large"},
       {0.0L, 0.0L, 0.20L, 0.25L}},
      // No heel: nowhere for the surcharge's weight, no twins.
      {"residential",
       [](LoadConditions& l) {
         l.seismic = true;
         l.surcharge = 10.0L;
       },
       {{"me_l1", "10"}},
       {"normal", "medium", "large"},
       {0.0L, 0.20L, 0.25L}},
      {"road", [](LoadConditions&) {}, {}, {"normal"}, {0.0L}},
      {"road",
       [](LoadConditions& l) {
         l.seismic = true;
         l.surcharge = 10.0L;
       },
       {},
       {"normal", "normal-unloaded", "level1"},
       {0.0L, 0.0L, 0.15L}},
      {"road",
       [](LoadConditions& l) {
         l.seismic = true;
         l.groundType = 1;
         l.zoneFactor = 0.85L;
       },
       {},
       {"normal", "level1"},
       {0.0L, 0.85L * 0.12L}},
      {"road",
       [](LoadConditions& l) {
         l.seismic = true;
         l.groundType = 3;
         l.surcharge = 10.0L;
         l.surchargeInSeismic = true;
       },
       {},
       {"normal", "normal-unloaded", "level1", "level1-unloaded"},
       {0.0L, 0.0L, 0.18L, 0.18L}},
  };
  for (const Case& c : cases) {
    LoadConditions loads;
    loads.standard = c.name;
    c.set(loads);
    const CaseResults results = Cases(loads, c.boxes);
    EXPECT_EQ(Ids(results, KeptShippedStandard(c.name)), c.ids) << c.name;
    ASSERT_EQ(results.cases.size(), c.kh.size());
    for (std::size_t i = 0; i < c.kh.size(); ++i) {
      EXPECT_EQ(results.cases[i].kh.value(), c.kh[i]) << c.name << " " << c.ids[i];
    }
  }
}

// Water 2.00 behind and 0.40 in front, γ' = 8, γsat = 17.8, γw = 9.8:
// backfill 2 × 1.55 × 17 = 52.7 and 2 × 1.75 × 17.8 = 62.3; front soil 2 × 0.15 × 17 = 5.1 and
// 2 × 0.15 × 17.8 = 5.34; uplift 9.8 × 2.4 / 2 × 4.25 = 49.98 at 4.25 × 4.4 / 7.2.
TEST(LoadCasesTest, WaterBehindAndInFrontByHand) {
  LoadConditions loads;
  loads.waterBack = 2.0L;
  loads.waterFront = 0.4L;
  loads.seismic = true;
  const CaseResults results = Cases(loads);
  const CaseResult& r = results.cases[0];
  const long double weights[] = {52.7L, 62.3L, 19.8L, 0.0L, 5.1L, 5.34L, 25.5L};
  ASSERT_EQ(results.weightCount, 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_NEAR(results.weights[i].W.value(), weights[i], 1e-12L) << i;
  }
  EXPECT_NEAR(results.weights[1].y.value(), (0.25L + 2.0L) / 2.0L, 1e-15L);
  EXPECT_NEAR(results.sumW.value(), 170.74L, 1e-12L);
  EXPECT_NEAR(r.forces.uplift.value(), 49.98L, 1e-12L);
  EXPECT_NEAR(r.forces.upliftArm.value(), 4.25L * 4.4L / 7.2L, 1e-15L);
  EXPECT_NEAR(r.sumV.value(), 170.74L - 49.98L, 1e-12L);
  // Earth pressure: σ 26.35 at the table (depth 1.55), 42.35 at the base; water separately.
  const long double PE = 0.4L * (26.35L * 1.55L / 2.0L + (26.35L + 42.35L) / 2.0L * 2.0L);
  EXPECT_NEAR(r.forces.earth.value(), PE, 1e-12L);
  EXPECT_NEAR(r.forces.waterBack.value(), 19.6L, 1e-12L);
  EXPECT_NEAR(r.forces.waterFront.value(), 0.784L, 1e-12L);
  EXPECT_NEAR(r.sumH.value(), PE + 19.6L - 0.784L, 1e-12L);
  ASSERT_TRUE(r.pressure);
  EXPECT_EQ(r.pressure->gamma1.value(), 8.0L);
  EXPECT_NEAR(r.pressure->gamma2.value(), (17.0L * 0.15L + 8.0L * 0.4L) / 0.55L, 1e-15L);
  EXPECT_FALSE(r.KSubmerged);
  // Below the table a seismic case takes K' of kh' = kh·γsat/γ'.
  const CaseResult& medium = results.cases[1];
  ASSERT_TRUE(medium.KSubmerged);
  EXPECT_EQ(medium.KSubmerged->value(),
            SeismicActiveCoefficient(30.0L, Real(0.20L) * 17.8L / 8.0L)->value());
  const long double K = medium.K.value(), KSub = medium.KSubmerged->value();
  EXPECT_NEAR(medium.forces.earth.value(),
              K * 26.35L * 1.55L / 2.0L + KSub * (26.35L + 42.35L) / 2.0L * 2.0L, 1e-12L);
  // The stem carries earth and water pressure over its 3.30 m, less the front water above the
  // slab (0.15 m), plus the inertia of its 19.8 kN at 1.65 above the slab.
  const long double stemEarth = K * 26.35L * 1.55L / 2.0L * (1.75L + 1.55L / 3.0L) +
                                KSub * 1.75L * 1.75L / 6.0L * (2.0L * 26.35L + (26.35L + 14.0L)) +
                                9.8L * 1.75L * 1.75L * 1.75L / 6.0L;
  const long double front = 9.8L * 0.15L * 0.15L / 2.0L * 0.05L;
  EXPECT_NEAR(medium.stem->moment.value(), stemEarth + 0.2L * 19.8L * 1.65L - front, 1e-11L);
}

TEST(LoadCasesTest, CaseWithoutSeismicCoefficientFailsAlone) {
  LoadConditions loads;
  loads.seismic = true;
  // φ 12°: kh 0.20 (θ 11.31°) has a value, kh 0.25 (θ 14.04°) has none.
  const CaseResults results = Cases(loads, {{"me_fai", "12"}});
  ASSERT_EQ(results.cases.size(), 3u);
  EXPECT_TRUE(results.cases[0].computed);
  EXPECT_TRUE(results.cases[1].computed);
  const CaseResult& large = results.cases[2];
  EXPECT_FALSE(large.computed);
  EXPECT_EQ(large.ok, false);
  EXPECT_EQ(large.message, std::string(kNoSeismicCoefficient));
  EXPECT_FALSE(large.stem);
  EXPECT_FALSE(large.sliding.value);
  EXPECT_FALSE(results.ok);
  // The same with the water: kh' = 0.20 × 17.8 / 8 = 0.445 (θ' 24°) has none either.
  loads.waterBack = 1.0L;
  const CaseResults wet = Cases(loads, {{"me_fai", "12"}});
  EXPECT_EQ(wet.cases[1].message, std::string(kNoSeismicCoefficient));
}

TEST(LoadCasesTest, ResultantOutsideTheBase) {
  LoadConditions loads;
  loads.seismic = true;
  // A stem alone, 5 m high on 0.25 m: the resultant leaves the base in every case.
  const CaseResults results =
      Cases(loads, {{"me_hd", "5000"}, {"me_l1", "0"}, {"me_l2", "0"}, {"me_l3", "0"}});
  for (const CaseResult& r : results.cases) {
    EXPECT_EQ(r.message, std::string(kResultantOutside));
    EXPECT_EQ(r.ok, false);
    EXPECT_TRUE(r.e);
    EXPECT_FALSE(r.pressure);
    EXPECT_FALSE(r.bearing.value);
    EXPECT_FALSE(r.heel);
    EXPECT_FALSE(r.toe);
    EXPECT_TRUE(r.stem);
    // Checked where the case has a limit, NG without contact pressure.
    const StandardCase& entry = KeptShippedStandard("residential").cases[r.standardCase];
    EXPECT_EQ(r.eccentricity.ok, entry.eccentricity ? std::optional<bool>(false) : std::nullopt);
    EXPECT_EQ(r.bearing.ok, entry.bearingFactor ? std::optional<bool>(false) : std::nullopt);
  }
  EXPECT_FALSE(results.heel);
  EXPECT_FALSE(results.toe);
}

// A standard whose water is heavier than the wall: the uplift exceeds the weight.
TEST(LoadCasesTest, UpliftBeyondTheWeight) {
  Standard heavy = KeptShippedStandard("residential");
  heavy.gammaW = 60.0L;
  heavy.submergedDeduction = 16.9L;  // γ' 0.1, γsat 60.1
  LoadConditions loads;
  loads.waterBack = 3.55L;
  loads.waterFront = 0.55L;
  const CaseResults results = Cases(loads, {}, &heavy);
  const CaseResult& r = results.cases[0];
  EXPECT_LE(r.sumV.value(), 0.0L);
  EXPECT_EQ(r.message, std::string(kUplift));
  EXPECT_FALSE(r.e);
  EXPECT_EQ(r.eccentricity.ok, false);
  EXPECT_EQ(r.bearing.ok, false);
  EXPECT_EQ(r.ok, false);
}

// A fault in one case's arithmetic is that case's NG; the others are computed.
TEST(LoadCasesTest, FloatingPointFaultStaysInItsCase) {
  Standard faulty = KeptShippedStandard("residential");
  faulty.cases[1].steelStress = LDBL_TRUE_MIN;
  LoadConditions loads;
  loads.seismic = true;
  const CaseResults results = Cases(loads, {}, &faulty);
  ASSERT_EQ(results.cases.size(), 3u);
  EXPECT_EQ(results.cases[1].ok, false);
  EXPECT_FALSE(results.cases[1].computed);
  EXPECT_EQ(results.cases[1].message, std::string(FloatError(FloatFault::Overflow).what()));
  EXPECT_TRUE(results.cases[0].computed);
  EXPECT_TRUE(results.cases[2].computed);
  // A fault in what the cases share is every case's.
  Standard heavy = KeptShippedStandard("residential");
  heavy.gammaW = LDBL_MAX;
  loads.waterBack = 2.0L;
  const CaseResults wet = Cases(loads, {}, &heavy);
  ASSERT_EQ(wet.cases.size(), 3u);
  for (const CaseResult& r : wet.cases) {
    EXPECT_EQ(r.message, std::string(FloatError(FloatFault::Overflow).what()));
    EXPECT_EQ(r.ok, false);
  }
  EXPECT_FALSE(wet.ok);
}

TEST(LoadCasesTest, GoverningCaseAndSmallestPitches) {
  LoadConditions loads;
  loads.seismic = true;
  loads.surcharge = 10.0L;
  const CaseResults results = Cases(loads);
  for (const auto member : {&CaseResult::stem, &CaseResult::heel, &CaseResult::toe}) {
    const std::optional<GoverningMember>& g = member == &CaseResult::stem   ? results.stem
                                              : member == &CaseResult::heel ? results.heel
                                                                            : results.toe;
    ASSERT_TRUE(g && g->caseIndex);
    long double largest = 0.0L;
    for (const CaseResult& r : results.cases) largest = std::max(largest, (r.*member)->As.value());
    EXPECT_EQ((results.cases[*g->caseIndex].*member)->As.value(), largest);
    for (std::size_t b = 0; b < 5; ++b) {
      long double smallest = 25.0L;
      for (const CaseResult& r : results.cases) {
        smallest = std::min(smallest, (r.*member)->pitches[b].cm.value());
      }
      EXPECT_EQ(g->pitches[b].cm.value(), smallest) << b;
    }
  }
  // The static stem (σsa 20) needs more steel than the seismic ones (σsa 29.5).
  EXPECT_EQ(results.stem->caseIndex, 0u);
  // The toe under the large earthquake: D22 at 15 cm, against 20 cm in 中地震時.
  EXPECT_EQ(results.toe->pitches[4].cm.value(), 15.0L);
}

TEST(LoadConditionsTest, RefusedValues) {
  struct Case {
    std::function<void(LoadConditions&)> set;
    const char* message;
  } cases[] = {
      {[](LoadConditions& l) { l.surcharge = -0.1L; }, "載荷重qに0以上100以下"},
      {[](LoadConditions& l) { l.surcharge = 100.5L; }, "載荷重qに0以上100以下"},
      {[](LoadConditions& l) { l.surcharge = Real(std::nanl("")); }, "載荷重qに0以上100以下"},
      {[](LoadConditions& l) {
         l.surcharge = 5.0L;
         l.surchargeDeduction = 6.0L;
       },
       "控除分q0に0以上q以下"},
      {[](LoadConditions& l) { l.surchargeDeduction = -1.0L; }, "控除分q0に0以上q以下"},
      {[](LoadConditions& l) { l.fenceLoad = 51.0L; }, "フェンス荷重Pfに0以上50以下"},
      {[](LoadConditions& l) { l.fenceLoad = -1.0L; }, "フェンス荷重Pfに0以上50以下"},
      {[](LoadConditions& l) { l.fenceHeight = 5.01L; }, "高さhfに0以上5以下"},
      {[](LoadConditions& l) { l.fenceHeight = -0.01L; }, "高さhfに0以上5以下"},
      {[](LoadConditions& l) { l.zoneFactor = 0.69L; }, "地域係数Zに0.7以上1.0以下"},
      {[](LoadConditions& l) { l.zoneFactor = 1.01L; }, "地域係数Zに0.7以上1.0以下"},
      {[](LoadConditions& l) { l.groundType = 0; }, "地盤種別に1、2、3"},
      {[](LoadConditions& l) { l.groundType = 4; }, "地盤種別に1、2、3"},
      {[](LoadConditions& l) { l.waterBack = -0.1L; }, "背面水位hwbに0以上H0（3.550m）以下"},
      {[](LoadConditions& l) { l.waterBack = 3.56L; }, "背面水位hwbに0以上H0（3.550m）以下"},
      {[](LoadConditions& l) { l.waterFront = 0.2L; }, "背面水位hwbと共に"},
      {[](LoadConditions& l) {
         l.waterBack = 2.0L;
         l.waterFront = 0.56L;
       },
       "前面水位hwfに0以上Df（0.550m）以下"},
      {[](LoadConditions& l) {
         l.waterBack = 0.3L;
         l.waterFront = 0.4L;
       },
       "前面水位hwfに0以上Df（0.550m）以下"},
      {[](LoadConditions& l) {
         l.waterBack = 2.0L;
         l.waterFront = -0.1L;
       },
       "前面水位hwfに0以上Df（0.550m）以下"},
      {[](LoadConditions& l) { l.foundationPhi = -0.1L; }, "内部摩擦角φFに0以上45以下"},
      {[](LoadConditions& l) { l.foundationPhi = 45.1L; }, "内部摩擦角φFに0以上45以下"},
      {[](LoadConditions& l) { l.foundationC = -1.0L; }, "粘着力cFに0以上500以下"},
      {[](LoadConditions& l) { l.foundationC = 500.5L; }, "粘着力cFに0以上500以下"},
      {[](LoadConditions& l) { l.foundationGamma = 9.9L; }, "単位体積重量γFに10以上25以下"},
      {[](LoadConditions& l) { l.foundationGamma = Real(std::nanl("")); },
       "単位体積重量γFに10以上25以下"},
      {[](LoadConditions& l) { l.foundationGamma = 25.1L; }, "単位体積重量γFに10以上25以下"},
      {[](LoadConditions& l) { l.foundationGround = "rock"; },
       "基礎地盤の種類にgravel、sand、clayのいずれか"},
      {[](LoadConditions& l) { l.foundationGround = ""; },
       "基礎地盤の種類にgravel、sand、clayのいずれか"},
      {[](LoadConditions& l) { l.bearingEmbedment = -0.01L; },
       "根入れ深さDf'に0以上Df（0.550m）以下"},
      {[](LoadConditions& l) { l.bearingEmbedment = 0.551L; },
       "根入れ深さDf'に0以上Df（0.550m）以下"},
  };
  const CalcState wall = Wall();
  const Standard& standard = KeptShippedStandard("residential");
  for (const Case& c : cases) {
    LoadConditions loads;
    c.set(loads);
    const std::vector<std::string> failed = FailedLoadChecks(loads, wall, standard);
    ASSERT_EQ(failed.size(), 1u) << c.message;
    EXPECT_NE(failed[0].find(c.message), std::string::npos) << failed[0];
  }
  // The edges of every range are admitted.
  LoadConditions edges;
  edges.surcharge = 100.0L;
  edges.surchargeDeduction = 100.0L;
  edges.fenceLoad = 50.0L;
  edges.fenceHeight = 5.0L;
  edges.zoneFactor = 0.7L;
  edges.groundType = 3;
  edges.waterBack = 3.55L;
  edges.waterFront = 0.55L;
  edges.foundationPhi = 45.0L;
  edges.foundationC = 500.0L;
  edges.foundationGamma = 25.0L;
  edges.foundationGround = "gravel";
  edges.bearingEmbedment = 0.55L;
  EXPECT_TRUE(FailedLoadChecks(edges, wall, standard).empty());
  edges.foundationPhi = 0.0L;
  edges.foundationC = 0.0L;
  edges.foundationGamma = 10.0L;
  edges.bearingEmbedment = 0.0L;
  EXPECT_TRUE(FailedLoadChecks(edges, wall, standard).empty());
  // A standard with limits of the reaction admits its own grounds, and only those.
  Standard rocky = KeptShippedStandard("road");
  rocky.bearing.reactionLimits.push_back({"rock", {Real(2000.0L), Real(3000.0L)}});
  LoadConditions rock;
  rock.foundationGround = "rock";
  EXPECT_TRUE(FailedLoadChecks(rock, wall, rocky).empty());
  std::erase_if(rocky.bearing.reactionLimits,
                [](const ReactionLimits& limits) { return limits.ground == "gravel"; });
  rock.foundationGround = "gravel";
  const std::vector<std::string> gravel = FailedLoadChecks(rock, wall, rocky);
  ASSERT_EQ(gravel.size(), 1u);
  EXPECT_EQ(gravel[0], "基礎地盤の種類にclay、sand、rockのいずれかを入力してください。");
  // Under water the foundation soil's γF − the deduction must be positive too.
  Standard heavy = KeptShippedStandard("residential");
  heavy.submergedDeduction = 10.5L;
  LoadConditions soaked;
  soaked.waterBack = 1.0L;
  soaked.foundationGamma = 10.5L;
  const std::vector<std::string> sunk = FailedLoadChecks(soaked, wall, heavy);
  ASSERT_EQ(sunk.size(), 1u);
  EXPECT_NE(sunk[0].find("基礎地盤のγF"), std::string::npos) << sunk[0];
  // With water, γ' = γ − 9 must be positive.
  LoadConditions wet;
  wet.waterBack = 1.0L;
  const std::vector<std::string> light = FailedLoadChecks(wet, Wall({{"me_gm", "9"}}), standard);
  ASSERT_EQ(light.size(), 1u);
  EXPECT_NE(light[0].find("γ'"), std::string::npos);
  EXPECT_TRUE(FailedLoadChecks(LoadConditions{}, Wall({{"me_gm", "9"}}), standard).empty());
}

// A level typed as its limit is held against that limit as typed, not against Hd + Df summed in
// rounded metres, which lands below the decimal for these walls; a millimetre above is refused
// with the limit's value.
TEST(LoadConditionsTest, LevelsAtTheirLimitsAsTyped) {
  struct Case {
    const char *hd, *l3, *t3, *standard;
    const char *back, *front;            // at the limit (no front level: nullptr)
    const char *backAbove, *frontAbove;  // a millimetre above it
    const char* refused;
  } cases[] = {
      {"3069", "231", "580", "residential", "3.880", nullptr, "3.881", nullptr,
       "背面水位hwbに0以上H0（3.880m）以下を入力してください。"},
      {"2696", "475", "238", "road", "3.409", nullptr, "3.410", nullptr,
       "背面水位hwbに0以上H0（3.409m）以下を入力してください。"},
      {"5673", "378", "692", "residential", "1.070", "1.070", "1.071", "1.071",
       "前面水位hwfに0以上Df（1.070m）以下で背面水位hwb以下を入力してください。"},
  };
  for (const Case& c : cases) {
    const CalcState wall = Wall({{"me_hd", c.hd}, {"me_l3", c.l3}, {"me_t3", c.t3}});
    const auto failed = [&](const char* back, const char* front) {
      LoadConditions loads;
      loads.waterBack = ParseTypedNumber(back).value();
      if (front != nullptr) loads.waterFront = ParseTypedNumber(front).value();
      return FailedLoadChecks(loads, wall, KeptShippedStandard(c.standard));
    };
    EXPECT_TRUE(failed(c.back, c.front).empty()) << c.hd << " " << c.back;
    EXPECT_EQ(failed(c.backAbove, c.frontAbove), std::vector<std::string>{c.refused}) << c.hd;
  }
}

}  // namespace
}  // namespace korvanel
