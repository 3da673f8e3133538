// The thrust on the top part of a face and its integral against the closed forms: a third of the
// height on a plane slope, a surcharge at half of it, the crack's triangle below its depth, and a
// broken surface against a dense rule of its own.
#include "calc/earth/thrust_distribution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvanel {
namespace {

constexpr long double kRadian = 3.14159265358979323846264338327950288L / 180.0L;

WedgeProblem Face(Real H, Real alpha, Real beta, Real delta, Real kh) {
  WedgeProblem p{};
  p.H = H;
  p.alpha = alpha;
  p.delta = delta;
  p.phi = 30.0L;
  p.gamma = 18.0L;
  p.kh = kh;
  p.beyond = beta;
  return p;
}

long double Relative(Real a, Real b) { return std::fabs(((a - b) / b).value()); }

// P(z) = PA·(z/H)² on a plane surface from the face's top, whatever α, β, δ and kh: ∫₀ᴴ P = PA·H/3.
TEST(ThrustDistributionTest, APlaneSlopePutsTheThrustAtAThird) {
  struct Case {
    Real alpha, beta, delta, kh;
  } cases[] = {{0.0L, 0.0L, 0.0L, 0.0L},
               {0.0L, 15.0L, 20.0L, 0.0L},
               {29.4L, 10.0L, 10.0L, 0.0L},
               {29.4L, 5.0L, 5.0L, 0.2L},
               {-10.0L, 10.0L, 15.0L, 0.16L}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "α " << c.alpha.value() << " β " << c.beta.value());
    const WedgeProblem p = Face(4.0L, c.alpha, c.beta, c.delta, c.kh);
    const Real PA = SolveTrialWedge(p).PA;
    EXPECT_LT(Relative(ThrustIntegral(p, 0.0L, p.H, PA), PA * p.H / 3.0L), 1e-13L);
    EXPECT_LT(Relative(ThrustOnTop(p, 2.6L), PA * (2.6L / 4.0L) * (2.6L / 4.0L)), 1e-13L);
    // The parts above and below a depth add up to the whole.
    EXPECT_LT(Relative(ThrustIntegral(p, 0.0L, 2.6L, PA) + ThrustIntegral(p, 2.6L, p.H, PA),
                       PA * p.H / 3.0L),
              1e-13L);
  }
}

// A uniform q on a level fill, δ 0: P(z) = (½γz² + qz)·Ka, ∫₀ᴴ = (γH³/6 + qH²/2)·Ka.
TEST(ThrustDistributionTest, ASurchargeActsAtHalfTheHeight) {
  WedgeProblem p = Face(4.0L, 0.0L, 0.0L, 0.0L, 0.0L);
  p.strips = {{0.0L, std::nullopt, 10.0L}};
  const Real PA = SolveTrialWedge(p).PA;
  const Real expected = (18.0L * 64.0L / 6.0L + 10.0L * 16.0L / 2.0L) / 3.0L;
  EXPECT_LT(Relative(ThrustIntegral(p, 0.0L, p.H, PA), expected), 1e-12L);
}

// With the crack: P(z) = ½·Ka·γ·(z − zc)² below zc, nothing above: ∫₀ᴴ = Ka·γ·(H − zc)³/6, the
// thrust at a third of the part below the crack.
TEST(ThrustDistributionTest, TheCrackLeavesTheTriangleBelowItsDepth) {
  WedgeProblem p = Face(4.0L, 0.0L, 0.0L, 0.0L, 0.0L);
  p.c = 10.0L;
  p.crack = true;
  const Real zc = CrackDepthOf(p);
  const Real PA = SolveTrialWedge(p).PA;
  const Real below = p.H - zc;
  EXPECT_EQ(ThrustOnTop(p, zc * 0.5L).value(), 0.0L);
  EXPECT_LT(Relative(ThrustIntegral(p, 0.0L, p.H, PA), 18.0L * below * below * below / 18.0L),
            1e-12L);
}

// A slope of 1:1.5 for 2 m above a 3.55 m face, then a berm, with q: the thrust's slope changes
// where the governing plane starts to pass the berm's edge. Against Simpson's rule on 6000 even
// steps (its own error some 1e-10 of the integral, where the slope turns).
TEST(ThrustDistributionTest, ABrokenSurfaceAgainstADenseRule) {
  for (const Real alpha : {Real(0.0L), Real(29.396L)}) {
    WedgeProblem p = Face(3.55L, alpha, 0.0L, 20.0L, 0.0L);
    p.gamma = 17.0L;
    const Real top = -(p.H * Real(std::tan((alpha * kRadian).value())));
    p.surface = {{top + 3.0L, 5.55L}};
    p.strips = {{top, std::nullopt, 10.0L}};
    const Real PA = SolveTrialWedge(p).PA;
    constexpr int kSteps = 6000;
    const Real h = p.H / static_cast<long double>(kSteps);
    // The slope is steeper than φ: a face however short already takes its wedge, P(0+) > 0.
    const Real start = ThrustOnTop(p, p.H * 1e-12L);
    EXPECT_GT(start.value(), 1.0L);
    Real simpson = start + ThrustOnTop(p, p.H);
    for (int i = 1; i < kSteps; ++i) {
      simpson += (i % 2 == 1 ? 4.0L : 2.0L) * ThrustOnTop(p, h * static_cast<long double>(i));
    }
    simpson = simpson * h / 3.0L;
    const Real integral = ThrustIntegral(p, 0.0L, p.H, PA);
    EXPECT_LT(Relative(integral, simpson), 1e-9L) << alpha.value();
    // The slope's load sits high on the face: the thrust acts well above a third.
    EXPECT_GT((integral / PA).value(), 0.36L * p.H.value());
  }
}

}  // namespace
}  // namespace korvanel
