// The stem, the footing slab parts, the slab diagrams and the bar pitch table.
#include <gtest/gtest.h>

#include <optional>

#include "calc/members/pitch_table.h"
#include "calc/members/slab.h"
#include "calc/members/stem.h"
#include "calc/pipeline/report_methods.h"
#include "raised.h"
#include "recording_host.h"

namespace korvanel {
namespace {

TEST(StemTest, WorkedExample) {
  RecordingHost host;
  const CalcState s = RunReport(host);
  EXPECT_EQ(s.hStem.value(), 3.3L);
  EXPECT_EQ(s.MStem.value(), 40.73L);
  EXPECT_EQ(s.dStem.value(), 20.0L);
  EXPECT_EQ(s.jStem.value(), 17.5L);
  EXPECT_EQ(s.atStem.value(), 11.64L);
}

TEST(StemTest, ThinnestStemRoundsItsHalfUp) {
  CalcState s;
  s.h = 3.55L;
  s.t3 = 0.25L;
  s.t2 = 120.0L / 1000.0L;
  s.Ka = 0.4L;
  s.gamma = 17.0L;
  RecordingHost host;
  ComputeStem(s, ShippedTables());
  WriteStem(host, s);
  EXPECT_EQ(s.dStem.value(), 7.0L);
  EXPECT_EQ(s.jStem.value(), 6.13L);  // 7 × 7 ÷ 8 = 6.125
  ASSERT_EQ(host.lines.size(), 19u);
  EXPECT_EQ(host.lines[11], "Ｄ＝  12.000cm");
}

// The slab of the worked example: σ 89.71 and 17.29 under a 2.3 m footing.
CalcState WorkedSlab() {
  CalcState s;
  s.sigmaHigh = 89.71L;
  s.sigmaLow = 17.29L;
  s.Hd = 3.0L;
  s.L1 = 1.5L;
  s.t2 = 0.3L;
  s.L2 = 0.5L;
  s.L3 = 0.3L;
  s.t3 = 0.3L;
  s.B = 2.3L;
  s.Df = 0.6L;
  s.gamma = 17.0L;
  s.gammaC = 24.0L;
  s.ft = 20.0L;
  s.shape = WallShape::wsBothSlabs;
  return s;
}

TEST(SlabTest, WorkedExampleValueByValue) {
  CalcState s = WorkedSlab();
  ComputeSlab(s, ShippedTables());
  ASSERT_TRUE(s.heel && s.toe);
  const SlabPart& heel = *s.heel;
  const SlabPart& toe = *s.toe;
  const std::pair<const char*, std::pair<Real, long double>> values[] = {
      {"pD", {s.pD, 73.97L}},
      {"pDPrime", {s.pDPrime, 64.52L}},
      {"wSoilHeel", {s.wSoilHeel, 56.1L}},
      {"wSlab", {s.wSlab, 7.2L}},
      {"RHeel", {heel.R, 61.36L}},
      {"WHeel", {heel.W, 94.95L}},
      {"QHeel", {heel.Q, -33.59L}},
      {"armWHeel", {heel.armW, 0.75L}},
      {"armRHeel", {heel.armR, 0.61L}},
      {"MHeel", {heel.M, -33.78L}},
      {"dHeel", {heel.d, 23.0L}},
      {"jHeel", {heel.j, 20.13L}},
      {"atHeel", {heel.at, 8.39L}},
      {"psiHeel", {heel.psi, 9.27L}},
      {"wSoilToe", {s.wSoilToe, 5.1L}},
      {"WToe", {toe.W, 6.15L}},
      {"RToe", {toe.R, 40.92L}},
      {"armWToe", {toe.armW, 0.25L}},
      {"armRToe", {toe.armR, 0.26L}},
      {"QToe", {toe.Q, 34.77L}},
      {"MToe", {toe.M, 9.1L}},
      {"atToe", {toe.at, 2.26L}},
      {"psiToe", {toe.psi, 9.6L}},
      {"dToe", {toe.d, 23.0L}},
      {"jToe", {toe.j, 20.13L}},
  };
  for (const auto& [name, pair] : values) EXPECT_EQ(pair.first.value(), pair.second) << name;

  RecordingHost host;
  WriteSlab(host, s);
  // Heading and diagram (21 lines), then the heel part: its moment widens the field.
  EXPECT_EQ(host.lines[21 + 12], "　＝-3378.000÷（  20.000×  20.130）＝   8.390cm2");
  EXPECT_EQ(host.lines[21 + 5], "　＝ -33.590kN");
  EXPECT_EQ(host.lines[21 + 15], "　＝ -33.590÷（   0.180×  20.130）＝   9.270cm");
  EXPECT_EQ(host.lines.size(), 21u + 16u + 16u + 1u);
  EXPECT_EQ(host.lines.back(), "");
}

TEST(SlabTest, UniformPressureGivesHalfLengthArms) {
  CalcState s = WorkedSlab();
  s.sigmaHigh = 40.0L;
  s.sigmaLow = 40.0L;
  ComputeSlab(s, ShippedTables());
  EXPECT_EQ(s.pD.value(), 40.0L);
  EXPECT_EQ(s.pDPrime.value(), 40.0L);
  EXPECT_EQ(s.heel->armR.value(), s.heel->armW.value());
  EXPECT_EQ(s.toe->armR.value(), s.toe->armW.value());
}

TEST(SlabTest, TrapezoidCentroid) {
  EXPECT_EQ(TrapezoidCentroid(3.0L, 1.0L, 1.0L).value(), 1.5L);
  EXPECT_EQ(TrapezoidCentroid(3.0L, 0.0L, 1.0L).value(), 2.0L);  // triangle: two thirds
  EXPECT_EQ(TrapezoidCentroid(3.0L, 1.0L, 0.0L).value(), 1.0L);
  EXPECT_THROW(TrapezoidCentroid(1.0L, 0.0L, 0.0L), FloatError);
}

TEST(SlabTest, PartsTheWallDoesNotHaveAreNotComputed) {
  struct Case {
    WallShape shape;
    bool heel, toe;
    std::size_t lines;  // heading and diagram, the parts, the closing empty line
  } cases[] = {
      {WallShape::wsBothSlabs, true, true, 21 + 16 + 16 + 1},
      {WallShape::wsToeOnly, false, true, 16 + 16 + 1},
      {WallShape::wsHeelOnly, true, false, 14 + 16 + 1},
      {WallShape::wsStemOnly, false, false, 1},
  };
  for (const Case& c : cases) {
    CalcState s = WorkedSlab();
    s.shape = c.shape;
    // Pressures whose sum is zero would end the run in a part that is not there.
    s.sigmaHigh = 20.0L;
    s.sigmaLow = -20.0L;
    if (!c.heel) s.L1 = 0.0L;
    if (!c.toe) s.L2 = 0.0L;
    s.B = (s.L1 + s.t2) + s.L2;
    ComputeSlab(s, ShippedTables());
    EXPECT_EQ(s.heel.has_value(), c.heel) << ShapeName(c.shape);
    EXPECT_EQ(s.toe.has_value(), c.toe) << ShapeName(c.shape);
    RecordingHost host;
    WriteSlab(host, s);
    EXPECT_EQ(host.lines.size(), c.lines) << ShapeName(c.shape);
  }
}

TEST(SlabDiagramTest, WidePressuresShiftOnlyTheirRow) {
  CalcState s = WorkedSlab();
  ComputeSlab(s, ShippedTables());
  s.pA = 123456.78L;
  s.pB = -12.5L;
  RecordingHost host;
  WriteSlab(host, s);
  EXPECT_EQ(host.lines[1], "ｂ）基礎スラブ");
  EXPECT_EQ(host.lines[10], "             │      │    │     ／  -12.50kN/m2");
  EXPECT_EQ(host.lines[20], "             レ123456.78kN/m2");
  EXPECT_EQ(host.lines[19], "             │ ／");
}

TEST(PitchTextTest, Thresholds) {
  struct Case {
    long double pitch;
    const char* text;
  } cases[] = {
      {0.0L, "--"},  {-5.0L, "--"},    {18.7499L, "--"}, {18.75L, "15"},  {24.9999L, "15"},
      {25.0L, "20"}, {31.2499L, "20"}, {31.25L, "25"},   {1000.0L, "25"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PitchText(ShownPitch(Real(c.pitch))), c.text) << static_cast<double>(c.pitch);
  }
}

// A state with the given required values and the slab parts of a shape.
CalcState PitchState(WallShape shape, long double atStem, SlabPart heel, SlabPart toe) {
  CalcState s;
  s.shape = shape;
  s.atStem = atStem;
  if (HasHeel(shape)) s.heel = heel;
  if (HasToe(shape)) s.toe = toe;
  return s;
}

// The table as the run makes it: the rows, then the lines of the rows completed.
void PitchTable(RecordingHost& host, CalcState s, const BarTable& bars) {
  try {
    DesignTables tables;
    tables.bars = bars;
    ComputePitchTable(s, tables);
  } catch (const FloatError&) {
    WritePitchTable(host, s, bars);
    throw;
  }
  WritePitchTable(host, s, bars);
}

SlabPart Required(long double at, long double psi) {
  SlabPart part{};
  part.at = at;
  part.psi = psi;
  return part;
}

TEST(PitchTableTest, RowsForEveryShape) {
  const SlabPart heel = Required(14.37L, 15.97L);
  const SlabPart toe = Required(18.01L, 20.01L);
  struct Case {
    WallShape shape;
    const char* firstRow;
    const char* lastRow;
  } cases[] = {
      {WallShape::wsBothSlabs, "│   D10│    --cm│    --cm│    --cm│",
       "│   D22│    25cm│    20cm│    15cm│"},
      {WallShape::wsToeOnly, "│   D10│    --cm│   -    │    --cm│",
       "│   D22│    25cm│   -    │    15cm│"},
      {WallShape::wsHeelOnly, "│   D10│    --cm│    --cm│   -    │",
       "│   D22│    25cm│    20cm│   -    │"},
      {WallShape::wsStemOnly, "│   D10│    --cm│   -    │   -    │",
       "│   D22│    25cm│   -    │   -    │"},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    PitchTable(host, PitchState(c.shape, 11.64L, heel, toe), ShippedTables().bars);
    ASSERT_EQ(host.lines.size(), 15u);
    EXPECT_EQ(host.lines[5], c.firstRow) << ShapeName(c.shape);
    EXPECT_EQ(host.lines[9], c.lastRow) << ShapeName(c.shape);
    EXPECT_EQ(host.lines.back(), "３．ピッチが25cm以上のものは25cmに丸めています。");
  }
}

TEST(PitchTableTest, BondGovernsWhenItsPitchIsSmaller) {
  // D22: bending alone allows 100 ÷ (1 ÷ 3.871) = 387 cm, bond 100 ÷ (25 ÷ 7) = 28 cm.
  RecordingHost host;
  PitchTable(host,
             PitchState(WallShape::wsBothSlabs, 1.0L, Required(1.0L, 25.0L), Required(1.0L, 0.0L)),
             ShippedTables().bars);
  EXPECT_EQ(host.lines[9], "│   D22│    25cm│    20cm│    25cm│");
}

TEST(PitchTableTest, NothingRequiredMeansAnyPitch) {
  RecordingHost host;
  PitchTable(host,
             PitchState(WallShape::wsBothSlabs, 0.0L, Required(0.0L, 0.0L), Required(0.0L, 30.0L)),
             ShippedTables().bars);
  EXPECT_EQ(host.lines[5], "│   D10│    25cm│    25cm│    --cm│");
}

TEST(PitchTableTest, ABarOfZeroAreaEndsTheRunAtItsRow) {
  BarTable bars = ShippedTables().bars;
  bars.atcm[2][0] = 0.0L;
  for (long double atStem : {11.64L, 0.0L}) {
    RecordingHost host;
    const std::optional<FloatError> error = Raised<FloatError>(
        [&] { PitchTable(host, PitchState(WallShape::wsStemOnly, atStem, {}, {}), bars); });
    ASSERT_TRUE(error) << "no error";
    EXPECT_EQ(error->fault(), atStem == 0.0L ? FloatFault::Invalid : FloatFault::DivideByZero);
    EXPECT_EQ(host.lines.size(), 7u);  // title, empty line, header (3), two rows
  }
}

TEST(PitchTableTest, LongBarNamesPushTheRow) {
  BarTable bars = ShippedTables().bars;
  bars.atcm1[0] = "D10-SD345";
  RecordingHost host;
  PitchTable(host, PitchState(WallShape::wsStemOnly, 11.64L, {}, {}), bars);
  EXPECT_EQ(host.lines[5], "│D10-SD345│    --cm│   -    │   -    │");
}

}  // namespace
}  // namespace korvanel
