// Earth pressure, the weight table, sliding, overturning and the contact pressure.
#include <gtest/gtest.h>

#include <optional>

#include "calc/base/round.h"
#include "calc/pipeline/report_methods.h"
#include "calc/stability/bearing.h"
#include "calc/stability/earth_pressure.h"
#include "calc/stability/sliding.h"
#include "calc/stability/wall_parts.h"
#include "raised.h"
#include "recording_host.h"

namespace korvanel {
namespace {

struct RowValues {
  long double W, f, fW, e, eW;
};

void ExpectRow(const WeightRow& row, const RowValues& expected, const char* what) {
  EXPECT_EQ(row.W.value(), expected.W) << what << " W";
  EXPECT_EQ(row.f.value(), expected.f) << what << " f";
  EXPECT_EQ(row.fW.value(), expected.fW) << what << " fW";
  EXPECT_EQ(row.e.value(), expected.e) << what << " e";
  EXPECT_EQ(row.eW.value(), expected.eW) << what << " eW";
}

TEST(LoadsTest, WorkedExampleOfTheStartUpInputs) {
  RecordingHost host;
  const CalcState s = RunReport(host);
  EXPECT_EQ(s.B.value(), 4.25L);
  EXPECT_EQ(s.Df.value(), 0.55L);
  EXPECT_EQ(s.h.value(), 3.55L);
  EXPECT_EQ(s.pa.value(), 24.14L);
  EXPECT_EQ(s.Pa.value(), 42.85L);
  EXPECT_EQ(s.Mo.value(), 50.71L);
  ExpectRow(s.weights[0], {112.2L, 3.25L, 364.65L, -1.12L, -126.22L}, "backfill");
  ExpectRow(s.weights[1], {19.8L, 2.13L, 42.07L, 0.0L, 0.0L}, "stem");
  ExpectRow(s.weights[2], {10.2L, 1.0L, 10.2L, 1.13L, 11.48L}, "front soil");
  ExpectRow(s.weights[3], {25.5L, 2.13L, 54.19L, 0.0L, 0.0L}, "slab");
  EXPECT_EQ(s.sumW.value(), 167.7L);
  EXPECT_EQ(s.Ma.value(), 471.11L);
  EXPECT_EQ(s.Me.value(), -114.74L);
  EXPECT_EQ(host.lines[48], "h=   3.550m");
}

TEST(LoadsTest, TheStemMomentNeedsExtendedPrecision) {
  // f × W of the stem lies just below 42.075 in extended arithmetic and on it in double.
  const long double H = (3.0L + 0.55L) - 0.25L;
  const long double W = ((0.25L + 0.25L) / 2.0L) * H * 24.0L;
  const long double f = StemCentroidArm(0.25L, 0.25L).value() + ((4.25L - 0.25L) - 2.0L);
  EXPECT_LT(f * W, 42.075L);
  EXPECT_EQ(RoundHalfUp(2, f * W).value(), 42.07L);
  // The same steps in double precision, the rounding included, give 42.08.
  const double t = 250.0 / 1000.0;
  const double Df = 300.0 / 1000.0 + t;
  const double Hdouble = (3000.0 / 1000.0 + Df) - t;
  const double Wd = ((t + t) / 2.0) * Hdouble * 24.0;
  const double fd = 0.125 + (((2.0 + t + 2.0) - t) - 2.0);
  const double y = fd * Wd * 100.0;
  const double k = std::floor(y);
  EXPECT_EQ((y - k >= 0.5 ? k + 1.0 : k) / 100.0, 42.08);
}

TEST(LoadsTest, StemCentroidArm) {
  EXPECT_EQ(StemCentroidArm(0.25L, 0.25L).value(), 0.125L);
  EXPECT_NEAR(static_cast<double>(StemCentroidArm(0.25L, 0.4L).value()), 0.2346, 0.0001);
  // Thicker at the top: the same closed form t2 − (t1² + t1·t2 + t2²) ÷ (3 (t1 + t2)).
  EXPECT_NEAR(static_cast<double>(StemCentroidArm(0.4L, 0.25L).value()),
              0.25 - (0.16 + 0.1 + 0.0625) / (3 * 0.65), 1e-15);
}

TEST(LoadsTest, ShapesAndCohesion) {
  struct Pressure {
    long double h, pa, Pa, Mo;
  };
  const Pressure startUp = {3.55L, 24.14L, 42.85L, 50.71L};
  const RowValues backfill = {112.2L, 3.25L, 364.65L, -1.12L, -126.22L};
  struct Case {
    const char* name;
    BoxTexts texts;
    Pressure pressure;
    int row;  // the row to check
    RowValues values;
    bool note;  // the height line carries the tension-crack note
  } cases[] = {
      // clang-format off
      {"tapered stem", {{"me_t2", "400"}}, startUp, 1, {25.74L, 2.23L, 57.52L, -0.03L, -0.89L}, false},
      {"no heel", {{"me_l1", "0"}}, startUp, 0, {0.0L, 2.25L, 0.0L, -1.12L, 0.0L}, false},
      {"no toe", {{"me_l2", "0"}}, startUp, 2, {0.0L, 0.0L, 0.0L, 1.13L, 0.0L}, false},
      {"c 10", {{"me_c", "10"}}, {1.562L, 10.62L, 8.29L, 4.32L}, 0, backfill, true},
      {"c 20", {{"me_c", "20"}}, {0.55L, 3.74L, 1.03L, 0.19L}, 0, backfill, true},
      // clang-format on
  };
  for (const Case& c : cases) {
    RecordingHost host(c.texts);
    const CalcState s = RunReport(host);
    EXPECT_EQ(s.h.value(), c.pressure.h) << c.name;
    EXPECT_EQ(s.pa.value(), c.pressure.pa) << c.name;
    EXPECT_EQ(s.Pa.value(), c.pressure.Pa) << c.name;
    EXPECT_EQ(s.Mo.value(), c.pressure.Mo) << c.name;
    ExpectRow(s.weights[static_cast<std::size_t>(c.row)], c.values, c.name);
    EXPECT_EQ(host.lines[48].find("（h=H0-2c/γ×tan(45°+φ/2)より）") != std::string::npos, c.note)
        << c.name;
  }
  RecordingHost host(BoxTexts{{"me_c", "40"}, {"me_l3", "0"}, {"me_t3", "200"}});
  EXPECT_EQ(RunReport(host).h.value(), 0.5L);
}

TEST(LoadsTest, TheTangentConstantIsTheProductNotTheDecimal) {
  EXPECT_EQ(kFortyFiveDegrees, 45.0L * 0.017453292538888888888L);
  EXPECT_NE(kFortyFiveDegrees, 0.78539816425L);
}

TEST(StabilityTest, SafetyFactorsAndVerdicts) {
  struct Case {
    BoxTexts texts;
    long double sliding;
    bool slidingOk;
    long double overturning;
    bool overturningOk;
  } cases[] = {
      {{}, 1.57L, true, 9.29L, true},
      {{{"me_myu", "0.383"}}, 1.5L, false, 9.29L, true},
      {{{"me_myu", "0.384"}}, 1.5L, false, 9.29L, true},
      {{{"me_myu", "0.385"}}, 1.51L, true, 9.29L, true},
      {{{"me_myu", "0.00"}}, 0.0L, false, 9.29L, true},
      {{{"me_l1", "0"}}, 0.41L, false, 1.33L, false},
      {{{"me_l2", "0"}}, 1.36L, false, 3.11L, true},
  };
  for (const Case& c : cases) {
    RecordingHost host(c.texts);
    const CalcState s = RunReport(host);
    const std::string what = c.texts.empty() ? "start-up" : c.texts.begin()->second;
    EXPECT_EQ(s.FSliding.value(), c.sliding) << what;
    EXPECT_EQ(SlidingOk(s), c.slidingOk) << what;
    EXPECT_EQ(s.FOverturning.value(), c.overturning) << what;
    EXPECT_EQ(OverturningOk(s), c.overturningOk) << what;
  }
  RecordingHost host(BoxTexts{{"me_myu", "0.383"}});
  RunReport(host);
  EXPECT_EQ(host.lines[72], "　　＝   0.383× 167.700÷  42.850＝   1.500＜１．５　故にＮＧ");
}

// A state ready for section 6: a 1 m footing with no moment.
CalcState ContactState(long double sumW, long double Mo, long double Me) {
  CalcState s;
  s.B = 1.0L;
  s.Df = 1.0L;
  s.c = 0.0L;
  s.gamma = 10.0L;
  s.phi = 30.0L;
  s.sumW = sumW;
  s.Mo = Mo;
  s.Me = Me;
  return s;
}

// Section 6 as the run makes it: the values, the verdict, then the lines as far as they got.
void BearingSection(RecordingHost& host, CalcState& s, const BearingFactorTable& factors) {
  DesignTables tables;
  tables.factors = factors;
  ComputeClampedContact(s, tables);
  ComputeBearingCapacity(s, tables);
  WriteBearing(host, s);
  WriteBearingVerdict(host, s);
}

BearingFactorTable FactorsWith(long double Nc, long double Nr, long double Nq) {
  BearingFactorTable table;
  for (auto& row : table.fnn) row = {0.0L, Nc, Nr, Nq};
  return table;
}

TEST(BearingTest, DesignMomentClamp) {
  struct Case {
    long double Mo, Me;
    long double M, MOverZ, sigmaHigh, sigmaLow;
    bool note;
  } cases[] = {
      {50.71L, -114.74L, 0.0L, 0.0L, 10.0L, 10.0L, true},  // negative: taken as zero
      {1.25L, -1.25L, 0.0L, 0.0L, 10.0L, 10.0L, true},     // exactly zero: the note all the same
      {1.0L, 0.0L, 1.0L, 5.88L, 15.88L, 4.12L, false},     // Z = 1/6 rounded to 0.17
  };
  for (const Case& c : cases) {
    CalcState s = ContactState(10.0L, c.Mo, c.Me);
    RecordingHost host;
    BearingSection(host, s, FactorsWith(0.0L, 0.0L, 3.0L));
    EXPECT_EQ(s.M.value(), c.M);
    EXPECT_EQ(s.MOverZ.value(), c.MOverZ);
    EXPECT_EQ(s.sigmaHigh.value(), c.sigmaHigh);
    EXPECT_EQ(s.sigmaLow.value(), c.sigmaLow);
    EXPECT_EQ(host.lines[4] ==
                  "（設計モーメントが負の値になるので背面側の受働土圧の抵抗を考慮して０とする）",
              c.note);
  }
}

TEST(BearingTest, ContactPressureEqualToTheCapacityIsOk) {
  // qa = (0 + 0 + 10 × 1 × 3) × 1/3 = 10.00 = σ.
  CalcState s = ContactState(10.0L, 0.0L, 0.0L);
  RecordingHost host;
  BearingSection(host, s, FactorsWith(0.0L, 0.0L, 3.0L));
  EXPECT_EQ(s.qa.value(), 10.0L);
  EXPECT_TRUE(BearingOk(s));
  EXPECT_EQ(host.lines[27], "接地圧　σ＝      10.00＜　Ｌqa＝      10.00　故にＯＫ");
  EXPECT_EQ(host.lines.size(), 46u);
  EXPECT_EQ(host.lines.back(), "└───┴──┴───┴──┘");

  CalcState heavier = ContactState(10.01L, 0.0L, 0.0L);
  BearingSection(host, heavier, FactorsWith(0.0L, 0.0L, 3.0L));
  EXPECT_FALSE(BearingOk(heavier));
}

TEST(BearingTest, FactorsOfFortyDegreesAboveForty) {
  RecordingHost host(BoxTexts{{"me_fai", "45"}});
  const CalcState s = RunReport(host);
  const auto& row40 = ShippedTables().factors.fnn[40];
  EXPECT_EQ(s.Nc.value(), row40[1].value());
  EXPECT_EQ(s.Nr.value(), row40[2].value());
  EXPECT_EQ(s.Nq.value(), row40[3].value());
  EXPECT_NE(std::find(host.lines.begin(), host.lines.end(), "　また　φ＝  45.000°より"),
            host.lines.end());
}

TEST(BearingTest, ZeroCapacityEndsAfterItsValue) {
  CalcState s = ContactState(10.0L, 0.0L, 0.0L);
  RecordingHost host;
  const std::optional<FloatError> error =
      Raised<FloatError>([&] { BearingSection(host, s, FactorsWith(0.0L, 0.0L, 0.0L)); });
  ASSERT_TRUE(error) << "no error for a capacity of 0";
  EXPECT_STREQ(error->what(), "0 による浮動小数点数除算");
  ASSERT_EQ(host.lines.size(), 27u);
  EXPECT_EQ(host.lines[25], "　　　＝   0.000ｋN/㎡");
  EXPECT_EQ(host.lines[26], "以上より");
}

TEST(BearingTest, NarrowFootingEndsBeforeSectionSix) {
  for (const char* t2 : {"170", "173"}) {
    RecordingHost host(BoxTexts{{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", t2}});
    CalcResult result;
    EXPECT_EQ(Calculate(host, ShippedTables(), result), RunOutcome::Failed) << t2;
    ASSERT_TRUE(result.error) << t2;
    EXPECT_EQ(result.error->step, RunStep::BearingCapacity) << t2;
    const CalcState& s = result.state;
    EXPECT_EQ(host.lines.back().substr(0, 9), "　　＝") << t2;
    EXPECT_NE(host.lines.back().find("故に"), std::string::npos) << t2;
    EXPECT_EQ(s.progress, RunStep::Overturning) << t2;
  }
  RecordingHost host(BoxTexts{{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", "174"}});
  EXPECT_EQ(RunReport(host).Z.value(), 0.01L);
}

}  // namespace
}  // namespace korvanel
