// The memo gives back a wedge only for the problem it was solved for: problems apart in any one
// input (the height by one bit, as the heights of a search's walls differ), solved through one memo
// in turn, each match their own solve bit for bit.
#include "calc/earth/trial_wedge_memo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace korvanel {
namespace {

// A back face under a 1:1.5 slope up to a berm, a surcharge and a strip on the berm.
WedgeProblem SlopeToBerm() {
  WedgeProblem p{};
  p.H = 4.2L;
  p.alpha = 0.0L;
  p.delta = 20.0L;
  p.phi = 30.0L;
  p.c = 5.0L;
  p.gamma = 18.0L;
  p.kh = 0.2L;
  p.surface = {{3.0L, 6.2L}};
  p.beyond = 0.0L;
  p.strips = {{-1.0L, std::nullopt, 10.0L}, {4.0L, 6.0L, 15.0L}};
  return p;
}

// The least step up from x.
Real Up(Real x) { return Real(std::nextafter(x.value(), HUGE_VALL)); }

bool SameBits(Real a, Real b) {
  const long double x = a.value(), y = b.value();
  return std::memcmp(&x, &y, 10) == 0;
}

void ExpectSame(const WedgeResult& a, const WedgeResult& b) {
  EXPECT_EQ(a.solved, b.solved);
  for (const auto& [x, y] :
       {std::pair{a.PA, b.PA}, std::pair{a.omega, b.omega}, std::pair{a.W, b.W},
        std::pair{a.Q, b.Q}, std::pair{a.cl, b.cl}, std::pair{a.zc, b.zc},
        std::pair{a.meet.x, b.meet.x}, std::pair{a.meet.y, b.meet.y}}) {
    EXPECT_TRUE(SameBits(x, y)) << x.value() << " against " << y.value();
  }
}

TEST(TrialWedgeMemoTest, EachInputOneBitApartIsAProblemOfItsOwn) {
  const std::vector<std::pair<const char*, std::function<void(WedgeProblem&)>>> changes = {
      {"none", [](WedgeProblem&) {}},
      {"H", [](WedgeProblem& p) { p.H = Up(p.H); }},
      {"alpha", [](WedgeProblem& p) { p.alpha = 2.0L; }},
      {"delta", [](WedgeProblem& p) { p.delta = 21.0L; }},
      {"phi", [](WedgeProblem& p) { p.phi = 31.0L; }},

      {"gamma", [](WedgeProblem& p) { p.gamma = 19.0L; }},
      {"kh", [](WedgeProblem& p) { p.kh = 0.21L; }},
      {"crack", [](WedgeProblem& p) { p.crack = true; }},
      {"c with the crack",
       [](WedgeProblem& p) {
         p.crack = true;
         p.c = 8.0L;
       }},
      {"surface x", [](WedgeProblem& p) { p.surface[0].x = 3.1L; }},
      {"surface y", [](WedgeProblem& p) { p.surface[0].y = 6.3L; }},
      {"another vertex",
       [](WedgeProblem& p) {
         p.surface.push_back({5.0L, 6.5L});
       }},
      {"beyond", [](WedgeProblem& p) { p.beyond = 5.0L; }},
      {"strip start", [](WedgeProblem& p) { p.strips[1].x1 = 4.5L; }},
      {"strip end", [](WedgeProblem& p) { p.strips[1].x2 = 6.5L; }},
      {"strip without end", [](WedgeProblem& p) { p.strips[1].x2.reset(); }},
      {"strip load", [](WedgeProblem& p) { p.strips[1].q = 16.0L; }},
      {"no strips", [](WedgeProblem& p) { p.strips.clear(); }},
  };
  TrialWedgeMemo memo;
  // Twice over, so that the second round is recalled from the memo.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [name, change] : changes) {
      SCOPED_TRACE(testing::Message() << name << ", round " << round);
      WedgeProblem p = SlopeToBerm();
      change(p);
      ExpectSame(memo.Solve(p), SolveTrialWedge(p));
      for (const Real omega : {Real(50.0L), Up(50.0L)}) {
        const std::optional<WedgeResult> recalled = memo.Thrust(p, omega);
        const std::optional<WedgeResult> direct = WedgeThrust(p, omega);
        ASSERT_EQ(recalled.has_value(), direct.has_value());
        if (direct) ExpectSame(*recalled, *direct);
      }
    }
  }
}

}  // namespace
}  // namespace korvanel
