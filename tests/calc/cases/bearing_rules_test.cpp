// The bearing of the load cases by each standard's method: the notice's table and formula with its
// cap of θ, the road's capacity on the effective width with a chart of the user's, and the
// maximum ground reaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/cases/kokuji1113_bearing.h"
#include "calc/cases/load_cases.h"
#include "calc/cases/road_iv_bearing.h"
#include "calc/cases/seismic_earth_pressure.h"
#include "calc/document/case_document.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

CalcState Wall(const BoxTexts& boxes = {}) { return Compute(boxes, ShippedTables()).state; }

CaseResults Cases(const Standard& standard, const LoadConditions& loads,
                  const BoxTexts& boxes = {}) {
  const CalcState wall = Wall(boxes);
  EXPECT_TRUE(FailedLoadChecks(loads, wall, standard).empty());
  return ComputeCases(wall, ShippedTables(), standard, loads);
}

Standard RoadChart(std::array<double, 3> factors, int tanSteps = 6) {
  return ParseStandard(RoadChartStandard(factors, tanSteps).dump(), "chart.json");
}

long double V(const std::optional<Real>& value) { return value ? value->value() : -1.0L; }

TEST(NoticeBearingTest, TableAtItsRowsAndBetweenThem) {
  const Standard& residential = KeptShippedStandard("residential");
  const struct {
    long double phi, Nc, Ngamma, Nq;
  } cases[] = {
      {0.0L, 5.1L, 0.0L, 1.0L},       {28.0L, 25.8L, 11.2L, 14.7L},
      {30.0L, 30.65L, 16.6L, 18.95L},  // not 30.1 / 15.7 / 18.4 of the formulas at 30°
      {2.5L, 5.8L, 0.05L, 1.3L},      {40.0L, 75.3L, 93.7L, 64.2L},
      {45.0L, 75.3L, 93.7L, 64.2L},  // from 40° up, the 40° row
  };
  for (const auto& c : cases) {
    const BearingFactorRow row = NoticeFactors(residential.bearing.table, c.phi);
    EXPECT_NEAR(row.Nc.value(), c.Nc, 1e-15L) << c.phi;
    EXPECT_NEAR(row.Ngamma.value(), c.Ngamma, 1e-15L) << c.phi;
    EXPECT_NEAR(row.Nq.value(), c.Nq, 1e-15L) << c.phi;
  }
  // A row is read as it stands, not through the interpolation.
  EXPECT_EQ(NoticeFactors(residential.bearing.table, 28.0L).Nc, Real(25.8L));
}

// The start-up wall with q = 10: 常時 within qa (the old rule failed it at 43.108), 大地震時 with
// θ above φ, so that θ is taken as φ: iγ = 0 and ic = iq = (1 − 30/90)² = 4/9.
TEST(NoticeBearingTest, StartUpWallWithSurchargeAndTheCapOfTheta) {
  LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  const Standard& residential = KeptShippedStandard("residential");
  const CaseResults results = Cases(residential, loads);
  const CaseResult& normal = results.cases[0];
  ASSERT_TRUE(normal.pressure);
  const CaseBearing& p = *normal.pressure;
  EXPECT_NEAR(p.inclination.value(), 16.906L, 5e-4L);
  EXPECT_EQ(p.inclinationUsed, p.inclination);
  EXPECT_NEAR(p.ic.value(), 0.65960L, 5e-6L);
  EXPECT_NEAR(p.iGamma.value(), 0.19051L, 5e-6L);
  EXPECT_NEAR(V(p.ultimate), 114.243L + 116.870L, 2e-3L);
  EXPECT_NEAR(V(normal.bearing.limit), 77.037L, 5e-4L);
  EXPECT_NEAR(V(normal.bearing.value), 64.541L, 5e-4L);
  EXPECT_EQ(normal.bearing.ok, true);
  EXPECT_EQ(p.width, Wall().B);  // the whole base, no effective width

  const CaseResult& large = results.cases[4];
  ASSERT_EQ(CaseId(residential, large), "large");
  ASSERT_TRUE(large.pressure);
  const CaseBearing& q = *large.pressure;
  EXPECT_GT(q.inclination, 30.0L);
  EXPECT_EQ(q.inclinationUsed, Real(30.0L));
  EXPECT_EQ(q.iGamma, Real(0.0L));
  EXPECT_NEAR(q.ic.value(), 4.0L / 9.0L, 1e-18L);
  EXPECT_EQ(q.iq, q.ic);
  // f = 1 (ultimate): qa = 4/9 × γ2·Df·Nq, the cohesion and γ terms 0.
  EXPECT_NEAR(V(large.bearing.limit), 4.0L / 9.0L * 17.0L * 0.55L * 18.95L, 1e-12L);
  EXPECT_EQ(V(q.factor), 1.0L);

  // 中地震時 checks the members only: qmax shown, no factor, no limit, no verdict.
  const CaseResult& medium = results.cases[2];
  ASSERT_TRUE(medium.pressure);
  EXPECT_EQ(medium.bearing.value, medium.pressure->qMax);
  EXPECT_FALSE(medium.bearing.limit || medium.bearing.ok || medium.pressure->factor ||
               medium.pressure->qLimit);
  EXPECT_TRUE(medium.pressure->ultimate);
}

// A clay (φF = 0): the 0° row, no reduction for the inclination in the notice's words (ic = iq =
// 1), iγ taken as 0; the document says so.
TEST(NoticeBearingTest, ClayWithoutFriction) {
  LoadConditions loads;
  loads.foundationPhi = 0.0L;
  loads.foundationC = 20.0L;
  loads.foundationGamma = 16.0L;
  const Standard& residential = KeptShippedStandard("residential");
  const CalcState wall = Wall();
  const CaseResults results = ComputeCases(wall, ShippedTables(), residential, loads);
  const CaseBearing& p = results.cases[0].pressure.value();
  EXPECT_EQ(p.ic, Real(1.0L));
  EXPECT_EQ(p.iq, Real(1.0L));
  EXPECT_EQ(p.iGamma, Real(0.0L));
  EXPECT_EQ(p.Nc, Real(5.1L));
  EXPECT_EQ(p.c, Real(20.0L));
  EXPECT_EQ(p.gamma1, Real(16.0L));  // the foundation soil's, not the backfill's 17
  EXPECT_EQ(p.gamma2, Real(17.0L));  // the soil beside the base is the boxes'
  EXPECT_NEAR(V(p.qLimit), (5.1L * 20.0L + 17.0L * 0.55L * 1.0L) / 3.0L, 1e-13L);
  const StandardSource source{"r.json", "0"};
  const std::vector<std::string> lines =
      CaseDocumentLines({wall, loads, residential, source, results, ShippedTables().bars});
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "　　φ＝０の地盤では告示の式は荷重の傾斜による低減を与えません。"),
            lines.end());
}

// The road's formula on hand values with a placeholder chart (Nc 20, Nq 10, Nγ 5 everywhere):
// B'e = 4.25 − 2 × 0.32680; q = 9.35 below q0, so Sq = 1; Sγ = B'e^(−1/3); Qa = qu·B'e/3.
TEST(RoadBearingTest, AssemblyOnHandValues) {
  const Standard road = RoadChart({20.0, 10.0, 5.0});
  LoadConditions loads;
  loads.standard = "road";
  loads.surcharge = 10.0L;
  const CaseResult r = Cases(road, loads).cases[0];
  ASSERT_TRUE(r.pressure);
  const CaseBearing& p = *r.pressure;
  EXPECT_EQ(p.method, BearingMethod::RoadIv);
  const long double Be = 4.25L - 2.0L * std::fabs(V(r.e));
  EXPECT_NEAR(p.width.value(), 3.59639L, 5e-6L);
  EXPECT_NEAR(p.width.value(), Be, 1e-15L);
  EXPECT_EQ(p.kappa, Real(1.0L));
  EXPECT_EQ(p.Sq, Real(1.0L));
  EXPECT_EQ(p.Sc, Real(1.0L));  // c = 0: c/c0 taken as 1, the term still 0
  EXPECT_NEAR(p.Sgamma.value(), std::pow(Be, -1.0L / 3.0L), 1e-15L);
  EXPECT_NEAR(p.Sgamma.value(), 0.65270L, 5e-6L);
  EXPECT_NEAR(V(p.ultimate), 193.262L, 5e-4L);
  EXPECT_NEAR(V(r.bearing.limit), 231.683L, 5e-4L);
  EXPECT_NEAR(V(r.bearing.value), 187.70L, 1e-12L);  // ΣV, against Qa in kN/m
  EXPECT_EQ(r.bearing.ok, true);
  // The maximum reaction on the clay of the default: qmax against 200 of 常時.
  EXPECT_EQ(r.maxReaction.value, p.qMax);
  EXPECT_EQ(V(r.maxReaction.limit), 200.0L);
  EXPECT_EQ(r.maxReaction.ok, true);
}

// κ with an embedment into the bearing stratum, and the scale corrections with their bounds:
// c/c0 and q/q0 from 1 to 10.
TEST(RoadBearingTest, EmbedmentAndScaleCorrectionsWithTheirBounds) {
  const Standard road = RoadChart({20.0, 10.0, 5.0});
  const struct {
    long double c, embedment, Sc;
  } cases[] = {
      {5.0L, 0.0L, 1.0L},                              // below c0: 1
      {50.0L, 0.3L, std::pow(5.0L, -1.0L / 3.0L)},     // within
      {150.0L, 0.55L, std::pow(10.0L, -1.0L / 3.0L)},  // beyond 10 c0: at 10
  };
  for (const auto& c : cases) {
    LoadConditions loads;
    loads.foundationC = c.c;
    loads.bearingEmbedment = c.embedment;
    const CaseResult r = Cases(road, loads).cases[0];
    const CaseBearing& p = r.pressure.value();
    EXPECT_NEAR(p.Sc.value(), c.Sc, 1e-15L) << c.c;
    EXPECT_NEAR(p.kappa.value(), 1.0L + 0.3L * c.embedment / p.width.value(), 1e-15L) << c.c;
    const long double qu = p.kappa.value() * c.c * 20.0L * p.Sc.value() +
                           p.kappa.value() * 17.0L * 0.55L * 10.0L * p.Sq.value() +
                           0.5L * 17.0L * p.width.value() * 5.0L * p.Sgamma.value();
    EXPECT_NEAR(V(p.ultimate), qu, 1e-12L) << c.c;
    EXPECT_NEAR(V(r.bearing.limit), qu * p.width.value() / 3.0L, 1e-11L) << c.c;
  }
  // A deep overburden: q/q0 at most 10 (Df 5.25 m, γ 20: q = 105).
  LoadConditions loads;
  const CaseBearing deep =
      Cases(road, loads, {{"me_l3", "5000"}, {"me_gm", "20"}}).cases[0].pressure.value();
  EXPECT_EQ(deep.overburden, Real(105.0L));
  EXPECT_NEAR(deep.Sq.value(), std::pow(10.0L, -1.0L / 3.0L), 1e-15L);
}

// The chart read bilinearly between its lines, its lines as they stand, and a load beyond it.
TEST(RoadBearingTest, ChartReadAndItsRange) {
  BearingChart chart;
  chart.phi = {Real(20.0L), Real(30.0L)};
  chart.tanTheta = {Real(0.0L), Real(0.2L)};
  chart.Nc = {Real(10.0L), Real(6.0L), Real(30.0L), Real(20.0L)};
  chart.Nq = chart.Nc;
  chart.Ngamma = chart.Nc;
  const struct {
    long double phi, tanTheta;
    std::optional<long double> Nc;
  } cases[] = {
      {20.0L, 0.0L, 10.0L},
      {30.0L, 0.2L, 20.0L},
      {25.0L, 0.1L, (8.0L + 25.0L) / 2.0L},
      {40.0L, 0.1L, 25.0L},  // above the last row: the last row
      {19.9L, 0.0L, std::nullopt},
      {25.0L, 0.2001L, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto factors = ChartFactors(chart, c.phi, c.tanTheta);
    ASSERT_EQ(factors.has_value(), c.Nc.has_value()) << c.phi << " " << c.tanTheta;
    if (factors) {
      EXPECT_NEAR((*factors)[0].value(), *c.Nc, 1e-15L) << c.phi << " " << c.tanTheta;
    }
  }
  // The start-up wall's 常時 leans at tanθ 0.30 beyond a chart up to 0.2: NG with its text, no
  // factors, no limit; the other cases go on.
  const Standard road = RoadChart({20.0, 10.0, 5.0}, 2);
  LoadConditions loads;
  loads.surcharge = 10.0L;
  const CaseResult r = Cases(road, loads).cases[0];
  ASSERT_TRUE(r.pressure);
  EXPECT_FALSE(r.pressure->factorsFound);
  EXPECT_FALSE(r.bearing.limit || r.pressure->ultimate);
  EXPECT_EQ(r.bearing.ok, false);
  EXPECT_EQ(r.ok, false);
  EXPECT_EQ(r.message, std::optional<std::string>(kOutsideFactorChart));
}

// Beyond B/6 the contact pressure is a triangle: its edge value for the notice and the road's
// reaction, B − 2|e| for the road's width.
TEST(RoadBearingTest, EccentricityBeyondTheMiddleThird) {
  const BoxTexts boxes = {{"me_l1", "500"}, {"me_l2", "1000"}};
  const Standard road = RoadChart({20.0, 10.0, 5.0});
  for (const Standard* standard : {&KeptShippedStandard("residential"), &road}) {
    LoadConditions loads;
    const CaseResult r = Cases(*standard, loads, boxes).cases[0];
    ASSERT_TRUE(r.pressure);
    const CaseBearing& p = *r.pressure;
    const long double B = 1.75L, e = std::fabs(V(r.e));
    ASSERT_GT(e, B / 6.0L);
    EXPECT_TRUE(p.triangle);
    const long double qmax = 2.0L * r.sumV.value() / (3.0L * (B / 2.0L - e));
    EXPECT_NEAR(p.qMax.value(), qmax, 1e-12L);
    if (standard == &road) {
      EXPECT_NEAR(p.width.value(), B - 2.0L * e, 1e-15L);
      EXPECT_EQ(r.bearing.value, r.sumV);
      EXPECT_EQ(r.maxReaction.value, p.qMax);
    } else {
      EXPECT_EQ(r.bearing.value, p.qMax);
      EXPECT_EQ(p.width, Real(B));
    }
  }
}

// The maximum reaction is a check of its own: a ground whose limit the edge pressure exceeds
// fails the case though its capacity holds; without contact pressure it fails where it has a
// limit. The shipped road carries it with the notice's capacity.
TEST(MaxReactionTest, OwnCheckEnteringTheCaseVerdict) {
  Standard road = KeptShippedStandard("road");
  EXPECT_EQ(road.bearing.method, BearingMethod::Kokuji1113);
  for (ReactionLimits& limits : road.bearing.reactionLimits) {
    if (limits.ground == "clay") limits.byCase[0] = Real(50.0L);  // 常時
  }
  LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.standard = "road";
  const CaseResult r = Cases(road, loads).cases[0];
  EXPECT_EQ(r.bearing.ok, true);
  EXPECT_EQ(V(r.maxReaction.limit), 50.0L);
  EXPECT_EQ(r.maxReaction.ok, false);
  EXPECT_EQ(r.ok, false);
  loads.foundationGround = "sand";
  const CaseResult sand = Cases(road, loads).cases[0];
  EXPECT_EQ(V(sand.maxReaction.limit), 400.0L);
  EXPECT_EQ(sand.maxReaction.ok, true);
  // No contact: the reaction fails with its limit and no value.
  const CaseResult outside = Cases(road, loads, {{"me_l1", "0"}, {"me_l2", "1500"}}).cases[0];
  ASSERT_FALSE(outside.pressure);
  EXPECT_FALSE(outside.maxReaction.value);
  EXPECT_EQ(V(outside.maxReaction.limit), 400.0L);
  EXPECT_EQ(outside.maxReaction.ok, false);
}

}  // namespace
}  // namespace korvanel
