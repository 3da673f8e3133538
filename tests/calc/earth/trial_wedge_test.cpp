// The trial wedge against the closed forms it must reproduce: Rankine on a level fill, Coulomb on
// a plane slope, Mononobe–Okabe with kh, the crack's positive part of Rankine's diagram.
#include "calc/earth/trial_wedge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/earth/coulomb.h"

namespace korvanel {
namespace {

constexpr long double kRadian = 3.14159265358979323846264338327950288L / 180.0L;

// A back face of H m at α with a plane surface at β from its top, the soil φ, γ.
WedgeProblem PlaneSlope(Real H, Real alpha, Real beta, Real delta, Real phi, Real kh) {
  WedgeProblem p{};
  p.H = H;
  p.alpha = alpha;
  p.delta = delta;
  p.phi = phi;
  p.gamma = 18.0L;
  p.kh = kh;
  p.beyond = beta;
  return p;
}

long double Relative(Real a, Real b) { return std::fabs(((a - b) / b).value()); }

TEST(TrialWedgeTest, APlaneSlopeGivesCoulombsClosedForm) {
  struct Case {
    Real alpha, beta, delta, phi, kh;
  };
  const Case cases[] = {
      {0.0L, 0.0L, 0.0L, 30.0L, 0.0L},    {0.0L, 15.0L, 20.0L, 30.0L, 0.0L},
      {10.0L, 10.0L, 20.0L, 32.0L, 0.0L}, {0.0L, 0.0L, 0.0L, 30.0L, 0.2L},
      {5.0L, 10.0L, 15.0L, 35.0L, 0.16L}, {0.0L, 20.0L, 20.0L, 30.0L, 0.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "α " << c.alpha.value() << " β " << c.beta.value() << " δ " << c.delta.value()
                 << " φ " << c.phi.value() << " kh " << c.kh.value());
    const WedgeProblem p = PlaneSlope(4.0L, c.alpha, c.beta, c.delta, c.phi, c.kh);
    const WedgeResult r = SolveTrialWedge(p);
    ASSERT_TRUE(r.solved);
    const std::optional<Real> KA = CoulombCoefficient({c.phi, c.alpha, c.beta, c.delta, c.kh});
    ASSERT_TRUE(KA);
    EXPECT_LT(Relative(r.PA, 0.5L * p.gamma * p.H * p.H * *KA), 1e-12L);
  }
}

TEST(TrialWedgeTest, ALevelFillGivesRankineAtFortyFivePlusHalfPhi) {
  const WedgeResult r = SolveTrialWedge(PlaneSlope(3.55L, 0.0L, 0.0L, 0.0L, 30.0L, 0.0L));
  const Real Ka = 1.0L / 3.0L;  // tan²(45° − φ/2) at φ 30°
  EXPECT_LT(Relative(r.PA, 0.5L * 18.0L * 3.55L * 3.55L * Ka), 1e-13L);
  EXPECT_NEAR(r.omega.value(), 60.0L, 1e-6L);
  // The seismic wedge is Mononobe and Okabe's: KEA 0.47326 for φ 30°, kh 0.20.
  const WedgeResult seismic = SolveTrialWedge(PlaneSlope(3.55L, 0.0L, 0.0L, 0.0L, 30.0L, 0.2L));
  EXPECT_NEAR((seismic.PA / (0.5L * 18.0L * 3.55L * 3.55L)).value(), 0.47326L, 5e-6L);
}

TEST(TrialWedgeTest, ACrackLeavesThePositivePartOfRankinesDiagram) {
  WedgeProblem p = PlaneSlope(4.0L, 0.0L, 0.0L, 0.0L, 30.0L, 0.0L);
  p.c = 10.0L;
  p.crack = true;
  const WedgeResult r = SolveTrialWedge(p);
  const Real zc = 2.0L * 10.0L / 18.0L * Real(std::tan(60.0L * kRadian));
  EXPECT_LT(Relative(r.zc, zc), 1e-15L);
  const Real below = p.H - zc;
  EXPECT_LT(Relative(r.PA, 0.5L * (1.0L / 3.0L) * 18.0L * below * below), 1e-12L);
  // So large a cohesion that no wedge pushes: no thrust.
  p.c = 60.0L;
  EXPECT_EQ(SolveTrialWedge(p).PA.value(), 0.0L);
}

TEST(TrialWedgeTest, ASurfaceAtOrSteeperThanPhiLessThetaHasNoSolution) {
  for (const auto& [beta, kh] : {std::pair{Real(30.0L), Real(0.0L)},
                                 {Real(35.0L), Real(0.0L)},
                                 {Real(20.0L), Real(0.2L)},
                                 {Real(0.0L), Real(0.6L)}}) {
    EXPECT_FALSE(SolveTrialWedge(PlaneSlope(3.0L, 0.0L, beta, 0.0L, 30.0L, kh)).solved)
        << beta.value() << " " << kh.value();
  }
}

// A slope of 1:1.5 for 2 m, steeper than φ, then a berm: a wedge through the berm stands
// (the design basis's reference model: PA 57.73 kN at ω 50.59° for γ 17).
TEST(TrialWedgeTest, AFiniteSlopeSteeperThanPhiUpToABermHasASolution) {
  WedgeProblem p = PlaneSlope(3.55L, 0.0L, 0.0L, 20.0L, 30.0L, 0.0L);
  p.gamma = 17.0L;
  p.surface = {{3.0L, 5.55L}};
  const WedgeResult r = SolveTrialWedge(p);
  ASSERT_TRUE(r.solved);
  EXPECT_NEAR(r.PA.value(), 57.73L, 0.005L);
  EXPECT_NEAR(r.omega.value(), 50.59L, 0.005L);
}

// The governing wedge is no lower than any plane of a dense sweep: where the best of a piece's
// samples is its end but the maximum lies just inside it (the berm's edge 0.04° above it), and
// where the governing plane passes the berm's edge itself (a rounding off either piece).
TEST(TrialWedgeTest, NoPlaneOfADenseSweepPushesHarder) {
  struct Case {
    Real H, alpha, delta, top;
  } cases[] = {{0.55797L, 0.0L, 10.508019780395877L, 0.0L},
               {0.002448L, 29.396052854943256L, 20.057866829494774L, 0.0L}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.H.value());
    WedgeProblem p = PlaneSlope(c.H, c.alpha, 0.0L, c.delta, 30.0L, 0.0L);
    p.gamma = 17.0L;
    // A slope of 1:1.5 up to a berm 2 m above the face's top as the top part of a deeper face
    // sees it, q 10 from the top.
    const Real shift = (3.55L - c.H) * Real(std::tan((c.alpha * kRadian).value()));
    const Real top = -(c.H * Real(std::tan((c.alpha * kRadian).value())));
    p.surface = {{top + 3.0L, c.H + 2.0L}};
    p.strips = {{top - shift, std::nullopt, 10.0L}};
    const WedgeResult r = SolveTrialWedge(p);
    ASSERT_TRUE(r.solved);
    long double swept = 0.0L;
    for (long double omega = 30.0005L; omega < 90.0L; omega += 0.0005L) {
      if (const std::optional<WedgeResult> w = WedgeThrust(p, omega)) {
        swept = std::max(swept, w->PA.value());
      }
    }
    EXPECT_GE(r.PA.value(), swept);
    EXPECT_LT(r.PA.value(), swept * (1.0L + 1e-4L));
  }
}

// A strip load on the whole surface is the uniform surcharge: (½γH² + qH)·Ka on a level fill.
TEST(TrialWedgeTest, AStripOverTheWholeSurfaceIsTheUniformSurcharge) {
  WedgeProblem p = PlaneSlope(4.0L, 0.0L, 0.0L, 0.0L, 30.0L, 0.0L);
  p.strips = {{0.0L, std::nullopt, 10.0L}};
  const WedgeResult r = SolveTrialWedge(p);
  EXPECT_LT(Relative(r.PA, (0.5L * 18.0L * 16.0L + 10.0L * 4.0L) / 3.0L), 1e-12L);
  // A strip far beyond every plane that can govern changes nothing.
  p.strips = {{100.0L, 110.0L, 10.0L}};
  EXPECT_LT(Relative(SolveTrialWedge(p).PA, 0.5L * 18.0L * 16.0L / 3.0L), 1e-13L);
}

}  // namespace
}  // namespace korvanel
