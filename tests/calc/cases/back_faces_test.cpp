// The back faces of the backfill's earth pressure through the load cases: the line from the heel
// end's foot to the stem's top and the stem's own face against Coulomb's closed form and hand
// values of the start-up wall, what each face holds over the heel, the point of application by
// the distribution, and the conditions still refused.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/cases/load_cases.h"
#include "calc/earth/coulomb.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

constexpr long double kRadian = 3.14159265358979323846264338327950288L / 180.0L;

CalcState Wall(const BoxTexts& boxes = {}) {
  const CalcResult result = Compute(boxes, ShippedTables());
  EXPECT_EQ(result.outcome, RunOutcome::Reported);
  return result.state;
}

CaseResults Cases(const LoadConditions& loads, const BoxTexts& boxes = {}) {
  const Standard& standard = KeptShippedStandard("residential");
  const CalcState wall = Wall(boxes);
  EXPECT_TRUE(FailedLoadChecks(loads, wall, standard).empty());
  return ComputeCases(wall, ShippedTables(), standard, loads);
}

long double Relative(Real a, Real b) { return std::fabs(((a - b) / b).value()); }

const CaseWeight* WeightNamed(const CaseResults& results, std::string_view name) {
  for (std::size_t i = 0; i < results.weightCount; ++i) {
    if (results.weights[i].name == name) return &results.weights[i];
  }
  return nullptr;
}

// A plane 1:4 slope (β = atan 0.25 = 14.036°) from the stem's top with q = 10, in every
// residential case.
LoadConditions PlaneSlope(EarthMethod method, BackFace face) {
  LoadConditions loads;
  loads.earthMethod = method;
  loads.backFace = face;
  loads.slope = 4.0L;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  return loads;
}

Real Beta() { return Real(std::atan(0.25L)) / kRadian; }

// The start-up wall (B 4.25, L1 2.0, L2 2.0, t2 0.25, t3 0.25, H0 3.55, Hs 3.30, γ 17, φ 30°) on
// the line from (4.25, 0) to (2.25, 3.55): α = atan(2/3.55) = 29.39605°, H 3.55, δ = β. By hand
// in 常時: KA = 0.78253193, the surcharge over the wedge's span q·H·cos α·cos β/cos(α − β), so
// PA = (½·17·3.55² + 10·3.55·0.86945)·KA = 108.17607 kN, PH = PA·cos(α + δ) = 78.55608,
// PV = 74.37072, at H/3 = 1.18333 m on the face, x = 4.25 − 2/3. In front of the face the wall
// holds the triangle of soil 3.30 high and 2·3.30/3.55 = 1.85915 m wide on the heel's top:
// 52.14930 kN at x = 2.25 + 1.85915/3 = 2.86972, y = 0.25 + 1.10; the surface over the heel and
// its q lie on the wedge, so no case weighs q on the heel.
TEST(BackFacesTest, TheLineFromTheHeelEndToTheStemTopIsCoulombOnItsInclinedFace) {
  const Real alpha = Real(std::atan2(2.0L, 3.55L)) / kRadian;
  for (EarthMethod method : {EarthMethod::Coulomb, EarthMethod::Wedge}) {
    SCOPED_TRACE(EarthMethodName(method));
    const CaseResults results = Cases(PlaneSlope(method, BackFace::HeelTop));
    ASSERT_EQ(results.cases.size(), 6u);
    EXPECT_FALSE(WeightNamed(results, "背面土"));
    EXPECT_FALSE(WeightNamed(results, "背面土（斜面）"));
    const CaseWeight* soil = WeightNamed(results, "背面土（三角形）");
    ASSERT_TRUE(soil);
    EXPECT_NEAR(soil->W.value(), 52.14929577464788732L, 1e-13L);
    EXPECT_NEAR(soil->x.value(), 2.86971830985915493L, 1e-15L);
    EXPECT_NEAR(soil->y.value(), 1.35L, 1e-15L);
    for (const CaseResult& r : results.cases) {
      SCOPED_TRACE(CaseId(KeptShippedStandard("residential"), r));
      ASSERT_TRUE(r.earth) << r.message.value_or("");
      const CaseEarth& e = *r.earth;
      EXPECT_EQ(e.backFace, BackFace::HeelTop);
      EXPECT_LT(Relative(e.alpha, alpha), 1e-18L);
      EXPECT_EQ(e.H.value(), 3.55L);
      EXPECT_LT(Relative(e.delta, Beta()), 1e-18L);
      const Real a = alpha * kRadian, b = Beta() * kRadian;
      const Real line = Real(std::cos(a.value()) * std::cos(b.value()) / std::cos((a - b).value()));
      const Real KA = *CoulombCoefficient({30.0L, alpha, Beta(), Beta(), r.kh});
      const Real PA = (17.0L * 3.55L * 3.55L / 2.0L + r.qe * 3.55L * line) * KA;
      EXPECT_LT(Relative(e.PA, PA), 1e-12L);
      EXPECT_LT(Relative(e.PH, PA * Real(std::cos(((alpha + Beta()) * kRadian).value()))), 1e-12L);
      EXPECT_LT(Relative(e.PV, PA * Real(std::sin(((alpha + Beta()) * kRadian).value()))), 1e-12L);
      if (r.kh == 0.0L) {
        EXPECT_NEAR(e.PA.value(), 108.17606700595454L, 1e-9L);
        EXPECT_NEAR(e.PH.value(), 78.55608169875200L, 1e-9L);
        EXPECT_NEAR(e.PV.value(), 74.37071669021193L, 1e-9L);
      }
      EXPECT_NEAR(e.yE.value(), 3.55L / 3.0L, 1e-15L);
      EXPECT_NEAR(e.xP.value(), 4.25L - 2.0L / 3.0L, 1e-15L);
      // No surcharge on the heel in either placement: the twins are alike.
      EXPECT_EQ(r.forces.surcharge.value(), 0.0L);
      EXPECT_LT(Relative(r.sumV, results.sumW + e.PV), 1e-15L);
      // The heel slab carries the slab, the triangle and PV at its point, 2·(1 − 1/3) from the
      // stem; the stem the face's horizontal pressure down its 3.30 m.
      const Real PV = e.PV;
      const Real down = 0.25L * 24.0L * 2.0L + soil->W + PV;
      const Real downMoment =
          0.25L * 24.0L * 2.0L * 2.0L / 2.0L + soil->W * (soil->x - 2.25L) + PV * (4.0L / 3.0L);
      ASSERT_TRUE(r.heel);
      EXPECT_LT(Relative(-r.heel->actions[1].force, down), 1e-15L);
      EXPECT_LT(Relative(-r.heel->actions[1].moment, downMoment), 1e-15L);
      ASSERT_TRUE(r.stem);
      const Real ratio = 3.3L / 3.55L;
      EXPECT_LT(Relative(r.stem->actions[0].force, e.PH * ratio * ratio), 1e-15L);
      EXPECT_LT(Relative(r.stem->actions[0].moment, e.PH * ratio * ratio * 1.1L), 1e-15L);
    }
  }
}

// The stem's own face from the heel's top, 3.30 m high, on the same slope: concrete, so δ = 2φ/3
// in 常時 and φ/2 in the earthquakes. By hand in 常時: KA(φ 30°, α 0, β 14.036°, δ 20°) =
// 0.36401624, PA = (½·17·3.3² + 10·3.3)·KA = 45.70770 kN, PH = 42.95119, PV = 15.63295, at
// 0.25 + 3.3/3 = 1.35 m on the stem's face x = 2.25. The soil over the heel (the column and the
// slope's triangle above the stem's top) and q·L1 weigh on the heel, which carries them; PV acts
// on the stem, and the stem takes the whole PH at 1.10 m above its root.
TEST(BackFacesTest, TheStemsFaceIsCoulombWithTheConcretesFriction) {
  for (EarthMethod method : {EarthMethod::Coulomb, EarthMethod::Wedge}) {
    SCOPED_TRACE(EarthMethodName(method));
    const CaseResults results = Cases(PlaneSlope(method, BackFace::Stem));
    ASSERT_EQ(results.cases.size(), 6u);
    const CaseWeight* column = WeightNamed(results, "背面土");
    const CaseWeight* above = WeightNamed(results, "背面土（斜面）");
    ASSERT_TRUE(column && above);
    EXPECT_NEAR(column->W.value(), 17.0L * 2.0L * 3.3L, 1e-13L);
    EXPECT_NEAR(above->W.value(), 17.0L * 2.0L * 0.5L / 2.0L, 1e-13L);
    for (const CaseResult& r : results.cases) {
      SCOPED_TRACE(CaseId(KeptShippedStandard("residential"), r));
      ASSERT_TRUE(r.earth) << r.message.value_or("");
      const CaseEarth& e = *r.earth;
      const bool seismic = r.kh > 0.0L;
      EXPECT_EQ(e.delta.value(), seismic ? 15.0L : 20.0L);
      EXPECT_EQ(e.deltaRule,
                seismic ? "φ/2（壁面はコンクリート、地震時）" : "2φ/3（壁面はコンクリート、常時）");
      EXPECT_EQ(e.alpha.value(), 0.0L);
      EXPECT_NEAR(e.H.value(), 3.3L, 1e-15L);
      const Real KA = *CoulombCoefficient({30.0L, 0.0L, Beta(), e.delta, r.kh});
      const Real PA = (17.0L * e.H * e.H / 2.0L + r.qe * e.H) * KA;
      EXPECT_LT(Relative(e.PA, PA), 1e-12L);
      if (!seismic) {
        EXPECT_NEAR(e.PA.value(), 45.70769957433741L, 1e-9L);
        EXPECT_NEAR(e.PH.value(), 42.95118800310407L, 1e-9L);
        EXPECT_NEAR(e.PV.value(), 15.63295395950149L, 1e-9L);
      }
      EXPECT_NEAR(e.yE.value(), 1.35L, 1e-15L);
      EXPECT_NEAR(e.xP.value(), 2.25L, 1e-15L);
      EXPECT_FALSE(e.heelArm);
      EXPECT_EQ(r.forces.surcharge.value(), r.unloaded ? 0.0L : 20.0L);
      // The stem takes the whole of PH at a third of its height; the heel its soil and q, not PV.
      EXPECT_LT(Relative(r.stem->actions[0].force, e.PH), 1e-18L);
      EXPECT_LT(Relative(r.stem->actions[0].moment, e.PH * 1.1L), 1e-15L);
      const Real q = r.unloaded ? Real(0.0L) : Real(10.0L);
      const Real line = 17.0L * 3.3L + 0.25L * 24.0L + q;
      const Real down = line * 2.0L + above->W;
      EXPECT_LT(Relative(-r.heel->actions[1].force, down), 1e-15L);
      EXPECT_LT(Relative(-r.heel->actions[1].moment, line * 2.0L + above->W * (above->x - 2.25L)),
                1e-15L);
    }
  }
  // A rule given holds in every case; a wall without a heel has the slab's end in its face.
  LoadConditions given = PlaneSlope(EarthMethod::Wedge, BackFace::Stem);
  given.wallFriction = WallFriction{"beta", std::nullopt};
  for (const CaseResult& r : Cases(given).cases) {
    EXPECT_LT(Relative(r.earth->delta, Beta()), 1e-18L);
  }
  const CaseResults toeOnly =
      Cases(PlaneSlope(EarthMethod::Coulomb, BackFace::Stem), {{"me_l1", "0"}});
  const CaseEarth& e = *toeOnly.cases[0].earth;
  EXPECT_EQ(e.H.value(), 3.55L);
  EXPECT_NEAR(e.yE.value(), 3.55L / 3.0L, 1e-15L);
  EXPECT_EQ(e.xP.value(), 2.25L);
}

// The point of application by the distribution: on a plane slope with q the closed form's, the
// triangle at H/3 and q's rectangle at H/2, by Coulomb and by the wedge alike; the components and
// the sums but Mo stay those of the third.
TEST(BackFacesTest, TheDistributionOnAPlaneSlopePutsTheSurchargeAtHalfTheHeight) {
  for (BackFace face : {BackFace::Heel, BackFace::Stem, BackFace::HeelTop}) {
    for (EarthMethod method : {EarthMethod::Coulomb, EarthMethod::Wedge}) {
      SCOPED_TRACE(testing::Message() << BackFaceName(face) << " " << EarthMethodName(method));
      const LoadConditions third = PlaneSlope(method, face);
      LoadConditions distributed = third;
      distributed.application = EarthApplication::Distribution;
      const CaseResults a = Cases(third), b = Cases(distributed);
      ASSERT_EQ(a.cases.size(), b.cases.size());
      for (std::size_t i = 0; i < a.cases.size(); ++i) {
        const CaseResult &x = a.cases[i], &y = b.cases[i];
        const CaseEarth &ex = *x.earth, &ey = *y.earth;
        EXPECT_EQ(ex.PA, ey.PA);
        EXPECT_EQ(x.sumV, y.sumV);
        EXPECT_EQ(x.sumH, y.sumH);
        // P(z) = (½γz² + q′z)·KA, q′ the surcharge per metre of the face's height:
        // PA·yE = (γH³/6 + q′H²/2)·KA.
        const Real H = ex.H;
        const Real a = ex.alpha * kRadian, b = Beta() * kRadian;
        const Real qLine =
            x.qe * Real(std::cos(a.value()) * std::cos(b.value()) / std::cos((a - b).value()));
        const Real KA = *CoulombCoefficient({30.0L, ex.alpha, Beta(), ex.delta, x.kh});
        const Real above = (17.0L * H * H * H / 6.0L + qLine * H * H / 2.0L) * KA / ex.PA;
        EXPECT_NEAR((ey.yE - ey.foot).value(), above.value(), 1e-11L);
        EXPECT_GT((ey.yE - ex.yE).value(), 0.0L);
        EXPECT_LT(Relative(y.Mo - x.Mo, ex.PH * (ey.yE - ex.yE)), 1e-9L);
      }
    }
  }
}

// Hand values of the stem's face by the distribution in 常時 (q 10, δ 20°): the point at
// 0.25 + (17·3.3³/6 + 10·3.3²/2)/(17·3.3²/2 + 10·3.3) = 1.49455 m, the stem's moment PH·1.24455.
TEST(BackFacesTest, TheStemsMomentByTheDistribution) {
  LoadConditions loads = PlaneSlope(EarthMethod::Wedge, BackFace::Stem);
  loads.application = EarthApplication::Distribution;
  const CaseResults results = Cases(loads);
  const CaseResult& r = results.cases[0];
  EXPECT_NEAR(r.earth->yE.value(), 1.49454664914586071L, 1e-11L);
  EXPECT_LT(Relative(r.stem->actions[0].moment, r.earth->PH * (1.49454664914586071L - 0.25L)),
            1e-11L);
  // A berm close above the wall gathers the pressure high on the face: the point rises above
  // a third, and the stem's moment with it.
  LoadConditions berm;
  berm.earthMethod = EarthMethod::Wedge;
  berm.slope = 1.5L;
  berm.slopeHeight = 2.0L;
  LoadConditions bermDistributed = berm;
  bermDistributed.application = EarthApplication::Distribution;
  const CaseResults thirds = Cases(berm), distributions = Cases(bermDistributed);
  const CaseResult& a = thirds.cases[0];
  const CaseResult& b = distributions.cases[0];
  EXPECT_EQ(a.earth->PA, b.earth->PA);
  EXPECT_GT(b.earth->yE.value(), a.earth->yE.value() * 1.05L);
  EXPECT_GT(b.stem->moment.value(), a.stem->moment.value() * 1.05L);
}

// A face leaning back so far that α + δ + θ reaches 90°: the cases where it does have no value and
// say why; the others go on.
TEST(BackFacesTest, AFaceLeaningTooFarHasNoSolution) {
  LoadConditions loads;
  loads.earthMethod = EarthMethod::Wedge;
  loads.backFace = BackFace::HeelTop;
  loads.wallFriction = WallFriction{"", 2.0L};
  loads.seismic = true;
  // H0 1.55, L1 6.0: α = 75.52°; with δ 2° under 90° in 常時 and the middle earthquake
  // (θ 11.31°), not in the large one (θ 14.04°).
  const CaseResults results = Cases(loads, {{"me_hd", "1000"}, {"me_l1", "6000"}});
  ASSERT_EQ(results.cases.size(), 3u);
  EXPECT_TRUE(results.cases[0].earth);
  EXPECT_TRUE(results.cases[1].earth);
  EXPECT_FALSE(results.cases[2].earth);
  EXPECT_EQ(results.cases[2].message, kFaceTooInclined);
  EXPECT_EQ(results.cases[2].ok, false);
}

TEST(BackFacesTest, TheFacesAndTheDistributionAreAdmittedWhatRemainsIsRefused) {
  const CalcState wall = Wall();
  const Standard& standard = KeptShippedStandard("residential");
  struct Case {
    std::function<void(LoadConditions&)> set;
    const char* message;  ///< empty: admitted
  } cases[] = {
      {[](LoadConditions& l) { l.backFace = BackFace::Stem; }, ""},
      {[](LoadConditions& l) { l.backFace = BackFace::HeelTop; }, ""},
      {[](LoadConditions& l) {
         l.earthMethod = EarthMethod::Coulomb;
         l.backFace = BackFace::HeelTop;
         l.application = EarthApplication::Distribution;
       },
       ""},
      {[](LoadConditions& l) { l.application = EarthApplication::Distribution; }, ""},
      {[](LoadConditions& l) {
         l.backFace = BackFace::Stem;
         l.waterBack = 1.0L;
       },
       "水位があるときの土圧はKaの入力欄で求めます。土圧の算定方法に ka を入力してください。"},
      {[](LoadConditions& l) {
         l.earthMethod = EarthMethod::Ka;
         l.backFace = BackFace::HeelTop;
       },
       "のり面・仮想背面・壁面摩擦角は土圧の算定方法 coulomb か wedge と共に入力してください。"},
      {[](LoadConditions& l) {
         l.earthMethod = EarthMethod::Ka;
         l.application = EarthApplication::Distribution;
       },
       "地表面の点・帯状荷重・背面土の粘着力・土圧の作用位置は土圧の算定方法 coulomb か wedge "
       "と共に入力してください。"},
  };
  for (const Case& c : cases) {
    LoadConditions loads;
    loads.earthMethod = EarthMethod::Wedge;
    c.set(loads);
    const std::vector<std::string> messages = FailedLoadChecks(loads, wall, standard);
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(messages.empty()) << messages.front();
    } else {
      ASSERT_EQ(messages.size(), 1u) << c.message;
      EXPECT_EQ(messages[0], c.message);
    }
  }
}

}  // namespace
}  // namespace korvanel
