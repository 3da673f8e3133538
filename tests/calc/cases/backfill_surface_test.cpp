// The backfill of the load cases given by its points: a broken surface with strips against the
// trial wedge called directly, the soil and the strips over the heel in both placements, the crack
// against Rankine's positive part, and the refusals of the points and strips.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/cases/load_cases.h"
#include "calc/earth/trial_wedge.h"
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

long double Relative(Real a, Real b) { return std::fabs(((a - b) / b).value()); }

const CaseWeight* WeightNamed(const CaseResults& results, std::string_view name) {
  for (std::size_t i = 0; i < results.weightCount; ++i) {
    if (results.weights[i].name == name) return &results.weights[i];
  }
  return nullptr;
}

// The start-up wall (B 4.25, L1 2.0, H0 3.55, γ 17, φ 30) under a surface broken at 1 m, 3 m and
// 6 m behind the stem, then rising at 5°; the uniform q 10 and a strip of 12 from 1.5 m to 4 m,
// which lies partly over the heel (0.5 m of it) and partly beyond the heel end.
LoadConditions BrokenSurface() {
  LoadConditions loads;
  loads.earthMethod = EarthMethod::Wedge;
  loads.surface = SurfacePolyline{{{0.0L, 0.0L}, {1.0L, 0.5L}, {3.0L, 2.0L}, {6.0L, 2.4L}}, 5.0L};
  loads.strips = {{1.5L, 4.0L, 12.0L}};
  loads.surcharge = 10.0L;
  loads.wallFriction = WallFriction{"", 20.0L};
  loads.seismic = true;
  return loads;
}

TEST(BackfillSurfaceTest, ABrokenSurfaceWithAStripIsTheWedgeOfItsVertices) {
  const LoadConditions loads = BrokenSurface();
  const CalcState wall = Wall();
  const Standard& standard = KeptShippedStandard("residential");
  ASSERT_TRUE(FailedLoadChecks(loads, wall, standard).empty());
  const CaseResults results = ComputeCases(wall, ShippedTables(), standard, loads);
  // Every case in both placements: the strip lies over the heel as q does.
  ASSERT_EQ(results.cases.size(), 6u);
  // The same wedge by hand in the frame of the heel end: the surface rises 0.5 + 0.75·1 m over the
  // heel, its vertices beyond at 1 m and 4 m, q from the face on, the strip from −0.5 m to 2 m.
  WedgeProblem p{};
  p.H = 3.55L + 1.25L;
  p.alpha = 0.0L;
  p.delta = 20.0L;
  p.phi = 30.0L;
  p.gamma = 17.0L;
  p.surface = {{1.0L, 5.55L}, {4.0L, 5.95L}};
  p.beyond = 5.0L;
  p.strips = {{-2.0L, std::nullopt, 10.0L}, {-0.5L, 2.0L, 12.0L}};
  for (const CaseResult& r : results.cases) {
    SCOPED_TRACE(CaseId(standard, r));
    ASSERT_TRUE(r.earth);
    p.kh = r.kh;
    const WedgeResult direct = SolveTrialWedge(p);
    ASSERT_TRUE(direct.solved);
    EXPECT_LT(Relative(r.earth->H, p.H), 1e-18L);
    EXPECT_LT(Relative(r.earth->PA, direct.PA), 1e-15L);
    EXPECT_LT(Relative(*r.earth->omega, direct.omega), 1e-15L);
    EXPECT_LT(Relative(*r.earth->Q, direct.Q), 1e-15L);
    EXPECT_GT(*r.earth->Q, 0.0L);
    // Both placements take the strip in the wedge; only the first weighs it on the heel: q·L1 and
    // 12·0.5 at 0.25 m past the strip's start over the heel.
    const Real uniform = 10.0L * 2.0L, strip = 12.0L * 0.5L;
    if (r.unloaded) {
      EXPECT_EQ(r.forces.surcharge.value(), 0.0L);
    } else {
      EXPECT_LT(Relative(r.forces.surcharge, uniform + strip), 1e-18L);
      const Real arm = (uniform * (4.25L - 1.0L) + strip * (2.25L + 1.75L)) / (uniform + strip);
      EXPECT_LT(Relative(r.forces.surchargeArm, arm), 1e-17L);
    }
  }
  // The soil over the heel above the stem's top: the triangle to (1, 0.5), then the trapezoid up
  // to 1.25 m at the heel end: 0.25 + 0.875 m².
  const CaseWeight* soil = WeightNamed(results, "背面土（斜面）");
  ASSERT_TRUE(soil);
  EXPECT_LT(Relative(soil->W, 1.125L * 17.0L), 1e-17L);
  const long double moment = 0.25L * (2.0L / 3.0L) + 0.5L * 1.5L + 0.375L * (1.0L + 2.0L / 3.0L);
  EXPECT_LT(Relative(soil->x, 2.25L + moment / 1.125L), 1e-17L);
  const long double height = 0.25L * (0.5L / 3.0L) + 0.5L * 0.25L + 0.375L * (0.5L + 0.75L / 3.0L);
  EXPECT_LT(Relative(soil->y, 3.55L + height / 1.125L), 1e-17L);
}

// The slope 1:1.5 up to 2 m as its points gives what the slope itself gives.
TEST(BackfillSurfaceTest, ASlopeByItsPointsIsTheSlope) {
  LoadConditions slope;
  slope.earthMethod = EarthMethod::Wedge;
  slope.slope = 1.5L;
  slope.slopeHeight = 2.0L;
  slope.seismic = true;
  LoadConditions points = slope;
  points.slope.reset();
  points.slopeHeight.reset();
  points.surface = SurfacePolyline{{{0.0L, 0.0L}, {3.0L, 2.0L}}, 0.0L};
  const CalcState wall = Wall();
  const Standard& standard = KeptShippedStandard("residential");
  const CaseResults a = ComputeCases(wall, ShippedTables(), standard, slope);
  const CaseResults b = ComputeCases(wall, ShippedTables(), standard, points);
  ASSERT_EQ(a.cases.size(), b.cases.size());
  for (std::size_t i = 0; i < a.cases.size(); ++i) {
    EXPECT_LT(Relative(a.cases[i].earth->PA, b.cases[i].earth->PA), 1e-15L);
    EXPECT_LT(Relative(a.cases[i].sumV, b.cases[i].sumV), 1e-15L);
    EXPECT_LT(Relative(a.cases[i].Mo, b.cases[i].Mo), 1e-15L);
  }
}

// A strip only over the heel makes both placements without q; one beyond the wall's reach of any
// plane that stands changes nothing.
TEST(BackfillSurfaceTest, StripsOnTheHeelAndFarBeyondIt) {
  LoadConditions loads;
  loads.earthMethod = EarthMethod::Wedge;
  loads.wallFriction = WallFriction{"0", std::nullopt};
  const CalcState wall = Wall();
  const Standard& standard = KeptShippedStandard("residential");
  const CaseResults plain = ComputeCases(wall, ShippedTables(), standard, loads);
  ASSERT_EQ(plain.cases.size(), 1u);
  loads.strips = {{0.5L, 1.0L, 20.0L}};
  const CaseResults heel = ComputeCases(wall, ShippedTables(), standard, loads);
  ASSERT_EQ(heel.cases.size(), 2u);
  EXPECT_EQ(heel.cases[0].earth->PA, plain.cases[0].earth->PA);
  EXPECT_EQ(heel.cases[0].forces.surcharge.value(), 10.0L);
  EXPECT_EQ(heel.cases[0].forces.surchargeArm.value(), 2.25L + 0.75L);
  EXPECT_EQ(heel.cases[1].sumV, plain.cases[0].sumV);
  // The strip's weight 10 at 3.0 m from the toe, in the first only.
  EXPECT_LT(Relative(heel.cases[0].sumV, plain.cases[0].sumV + 10.0L), 1e-18L);
  EXPECT_LT(Relative(heel.cases[0].Mr, plain.cases[0].Mr + 30.0L), 1e-18L);
  loads.strips = {{200.0L, std::nullopt, 50.0L}};
  const CaseResults far = ComputeCases(wall, ShippedTables(), standard, loads);
  ASSERT_EQ(far.cases.size(), 1u);
  EXPECT_EQ(far.cases[0].earth->PA, plain.cases[0].earth->PA);
}

// A cohesive level fill with its crack and no wall friction: the positive part of Rankine's
// diagram, ½·Ka·γ·(H − zc)², Ka = tan²(45° − φ/2), zc = 2c/γ·tan(45° + φ/2).
TEST(BackfillSurfaceTest, TheCrackLeavesRankinesPositivePart) {
  LoadConditions loads;
  loads.earthMethod = EarthMethod::Wedge;
  loads.wallFriction = WallFriction{"0", std::nullopt};
  loads.cohesion = EarthCohesion::Crack;
  const CalcState wall = Wall({{"me_c", "10"}});
  const Standard& standard = KeptShippedStandard("residential");
  const CaseResults results = ComputeCases(wall, ShippedTables(), standard, loads);
  const CaseEarth& e = *results.cases[0].earth;
  const long double zc = 2.0L * 10.0L / 17.0L * std::sqrt(3.0L);
  EXPECT_NEAR(e.zc->value(), zc, 1e-15L);
  const long double below = 3.55L - zc;
  EXPECT_LT(Relative(e.PA, 0.5L / 3.0L * 17.0L * below * below), 1e-12L);
  EXPECT_GT(*e.cl, 0.0L);
  // So much cohesion that the crack reaches the heel end: no thrust, and in 常時 no horizontal
  // force, so that nothing slides or overturns the wall; the others still act in the earthquakes.
  loads.seismic = true;
  const CaseResults held = ComputeCases(Wall({{"me_c", "40"}}), ShippedTables(), standard, loads);
  ASSERT_EQ(held.cases.size(), 3u);
  const CaseResult& normal = held.cases[0];
  EXPECT_EQ(normal.earth->PA.value(), 0.0L);
  EXPECT_EQ(normal.sumH.value(), 0.0L);
  EXPECT_FALSE(normal.sliding.value);
  EXPECT_EQ(normal.sliding.ok, true);
  EXPECT_FALSE(normal.overturning.value);
  EXPECT_EQ(normal.overturning.ok, true);
  EXPECT_TRUE(normal.ok.has_value());
  EXPECT_FALSE(normal.message);
  EXPECT_GT(*held.cases[2].sliding.value, 0.0L);
  loads.seismic = false;
  // Without the crack the same c is not counted.
  loads.cohesion = EarthCohesion::None;
  const CaseResults none = ComputeCases(wall, ShippedTables(), standard, loads);
  EXPECT_LT(Relative(none.cases[0].earth->PA, 0.5L / 3.0L * 17.0L * 3.55L * 3.55L), 1e-12L);
}

TEST(BackfillSurfaceTest, RefusedPointsAndStrips) {
  const auto points = [](std::vector<SurfacePoint> p, Real beyond = 0.0L) {
    return std::function<void(LoadConditions&)>([p, beyond](LoadConditions& l) {
      l.surface = SurfacePolyline{p, beyond};
    });
  };
  const auto strips = [](std::vector<StripLoad> s) {
    return std::function<void(LoadConditions&)>([s](LoadConditions& l) { l.strips = s; });
  };
  struct Case {
    std::function<void(LoadConditions&)> set;
    const char* message;
  } cases[] = {
      {points({}), "地表面の最初の点に [0, 0]（擁壁天端の背面）を入力してください。"},
      {points({{0.0L, 0.1L}}), "地表面の最初の点に [0, 0]（擁壁天端の背面）を入力してください。"},
      {points({{0.0L, 0.0L}, {2.0L, 1.0L}, {2.0L, 1.5L}}),
       "地表面の点 surface[2] のdxに前の点より大きく1000以下を入力してください。"},
      {points({{0.0L, 0.0L}, {1000.5L, 1.0L}}),
       "地表面の点 surface[1] のdxに前の点より大きく1000以下を入力してください。"},
      {points({{0.0L, 0.0L}, {2.0L, -0.5L}}),
       "地表面の点 surface[1] のdyに0以上100以下を入力してください。"},
      {points({{0.0L, 0.0L}, {2.0L, 100.5L}}),
       "地表面の点 surface[1] のdyに0以上100以下を入力してください。"},
      {points(std::vector<SurfacePoint>(kMaxSurfacePoints + 1, {0.0L, 0.0L})),
       "地表面の点は100点までにしてください。"},
      {points({{0.0L, 0.0L}}, 90.0L),
       "地表面の先の勾配beyondに0以上90未満（度）を入力してください。"},
      {points({{0.0L, 0.0L}}, -1.0L),
       "地表面の先の勾配beyondに0以上90未満（度）を入力してください。"},
      {strips({{-0.1L, 1.0L, 5.0L}}), "帯状荷重 strips[0] のx1に0以上1000以下を入力してください。"},
      {strips({{0.0L, 1.0L, 5.0L}, {2.0L, 2.0L, 5.0L}}),
       "帯状荷重 strips[1] のx2にx1より大きく1000以下か inf を入力してください。"},
      {strips({{0.0L, std::nullopt, 100.5L}}),
       "帯状荷重 strips[0] のqに0以上100以下を入力してください。"},
      {strips(std::vector<StripLoad>(kMaxStrips + 1, {0.0L, std::nullopt, 1.0L})),
       "帯状荷重は20個までにしてください。"},
      {[](LoadConditions& l) {
         l.slope = 2.0L;
         l.surface = SurfacePolyline{{{0.0L, 0.0L}}, 0.0L};
       },
       "地表面は点（surface）かのり面勾配（slope）の一方で入力してください。"},
      {[](LoadConditions& l) {
         l.earthMethod = EarthMethod::Coulomb;
         l.surface = SurfacePolyline{{{0.0L, 0.0L}, {2.0L, 1.0L}}, 0.0L};
       },
       "クーロン式は一様な地表面に限ります。地表面を [[0, 0]] とするか試行くさび法を選んでく"
       "ださい。"},
      {[](LoadConditions& l) {
         l.earthMethod = EarthMethod::Coulomb;
         l.cohesion = EarthCohesion::Crack;
       },
       "クーロン式は背面土の粘着力を扱いません。試行くさび法を選んでください。"},
      {[](LoadConditions& l) {
         l.earthMethod = EarthMethod::Ka;
         l.strips = {{0.0L, std::nullopt, 5.0L}};
       },
       "地表面の点・帯状荷重・背面土の粘着力・土圧の作用位置は土圧の算定方法 coulomb か wedge "
       "と共に入力してください。"},
  };
  const CalcState wall = Wall();
  const Standard& standard = KeptShippedStandard("residential");
  for (const Case& c : cases) {
    LoadConditions loads;
    loads.earthMethod = EarthMethod::Wedge;
    c.set(loads);
    const std::vector<std::string> messages = FailedLoadChecks(loads, wall, standard);
    ASSERT_EQ(messages.size(), 1u) << c.message;
    EXPECT_EQ(messages[0], c.message);
  }
}

}  // namespace
}  // namespace korvanel
