// The checked extended arithmetic raises each fault at its operation.
#include "calc/real.h"

#include <gtest/gtest.h>

namespace korvanel {
namespace {

TEST(RealTest, FaultsRaiseTheirTexts) {
  const Real zero = 0.0L;
  const Real one = 1.0L;
  const Real huge = 1.0e4900L;
  struct Case {
    const char* name;
    Real (*operation)(Real, Real);
    Real a, b;
    const char* text;
  } cases[] = {
      {"1/0", [](Real a, Real b) { return a / b; }, one, zero, "0 による浮動小数点数除算"},
      {"-1/0", [](Real a, Real b) { return a / b; }, -one, zero, "0 による浮動小数点数除算"},
      {"0/0", [](Real a, Real b) { return a / b; }, zero, zero, "不正な浮動小数点数演算命令"},
      {"huge*huge", [](Real a, Real b) { return a * b; }, huge, huge,
       "浮動小数点数のオーバーフロー"},
      {"max+max", [](Real a, Real b) { return a + b; }, 1.0e4932L, 1.0e4932L,
       "浮動小数点数のオーバーフロー"},
      {"max-(-max)", [](Real a, Real b) { return a - b; }, 1.0e4932L, -1.0e4932L,
       "浮動小数点数のオーバーフロー"},
      {"max/tiny", [](Real a, Real b) { return a / b; }, 1.0e4932L, 0.5L,
       "浮動小数点数のオーバーフロー"},
  };
  for (const Case& c : cases) {
    try {
      c.operation(c.a, c.b);
      ADD_FAILURE() << c.name << " did not raise";
    } catch (const FloatError& e) {
      EXPECT_STREQ(e.what(), c.text) << c.name;
    }
  }
}

TEST(RealTest, UnderflowAndInexactResultsPass) {
  EXPECT_NO_THROW(Real(1.0e-4900L) * Real(1.0e-4900L));
  EXPECT_EQ((Real(1.0L) / 3.0L).value(), 1.0L / 3.0L);
}

TEST(RealTest, IntPowerIsExactForPowersOfTen) {
  EXPECT_EQ(IntPower(10.0L, 2).value(), 100.0L);
  EXPECT_EQ(IntPower(10.0L, 3).value(), 1000.0L);
  EXPECT_EQ(IntPower(2.0L, -2).value(), 0.25L);
  EXPECT_EQ(IntPower(4.25L, 2).value(), 4.25L * 4.25L);
}

}  // namespace
}  // namespace korvanel
