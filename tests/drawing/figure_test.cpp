// The figure of a run: the wall's corners, the dimension texts, the pressure ordinates, what a
// stopped run leaves out, and texts that never overlap for the extreme walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calc/cases/backfill_surface.h"
#include "calc/cases/case_sections.h"
#include "calc/cases/load_cases.h"
#include "calc/document/case_document.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "calc/run/verdict_display.h"
#include "drawing/build_figure.h"
#include "drawing/label_layout.h"
#include "recording_host.h"
#include "shipped_standard.h"

namespace korvanel {
namespace {

using Texts = std::map<std::string, std::string>;

CalcResult RunWall(const Texts& given) {
  return Compute(BoxTexts(given.begin(), given.end()), ShippedTables());
}

std::vector<const Polygon*> Polygons(const Figure& figure, FigurePart part) {
  std::vector<const Polygon*> found;
  for (const Polygon& polygon : figure.polygons) {
    if (polygon.part == part) found.push_back(&polygon);
  }
  return found;
}

std::vector<Point> PointsOf(const Figure& figure, FigurePart part) {
  const std::vector<const Polygon*> polygons = Polygons(figure, part);
  if (polygons.size() != 1) {
    ADD_FAILURE() << "expected one polygon of the part, found " << polygons.size();
    return {};
  }
  return polygons[0]->points;
}

// The dimension texts by name, in the order the figure has them.
std::map<DimensionName, std::string> DimensionTexts(const Figure& figure) {
  std::map<DimensionName, std::string> texts;
  for (const Dimension& d : figure.dimensions) texts[d.name] = figure.labels.at(d.label).text;
  return texts;
}

bool HasLabel(const Figure& figure, const std::string& text) {
  return std::any_of(figure.labels.begin(), figure.labels.end(),
                     [&](const Label& label) { return label.text == text; });
}

// The extent of a polygon's points along x = at: the length of its ordinate there.
long double OrdinateAt(const std::vector<Point>& points, long double at) {
  long double low = 0.0L, high = 0.0L;
  bool any = false;
  for (const Point& p : points) {
    if (std::fabs(p.x - at) > 1e-12L) continue;
    low = any ? std::min(low, p.y) : p.y;
    high = any ? std::max(high, p.y) : p.y;
    any = true;
  }
  EXPECT_TRUE(any) << "no point at x = " << static_cast<double>(at);
  return high - low;
}

void ExpectTextsApart(const Figure& figure);

TEST(FigureTest, CornersOfStemAndSlabForEachShape) {
  struct Case {
    const char* name;
    Texts texts;
    WallShape shape;
  } cases[] = {
      {"both slabs, tapered", {{"me_t2", "400"}}, WallShape::wsBothSlabs},
      {"toe only", {{"me_l1", "0"}}, WallShape::wsToeOnly},
      {"heel only", {{"me_l2", "0"}}, WallShape::wsHeelOnly},
      {"stem only", {{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", "400"}}, WallShape::wsStemOnly},
      {"thicker at the top", {{"me_t1", "600"}, {"me_t2", "300"}}, WallShape::wsBothSlabs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcResult result = RunWall(c.texts);
    const CalcState& s = result.state;
    ASSERT_EQ(s.shape, c.shape);
    const Figure figure = BuildFigure(result);
    const long double L2 = s.L2.value(), t1 = s.t1.value(), t2 = s.t2.value();
    const long double t3 = s.t3.value(), B = s.B.value();
    const long double top = s.Df.value() + s.Hd.value();
    EXPECT_EQ(PointsOf(figure, FigurePart::Slab),
              (std::vector<Point>{{0.0L, 0.0L}, {B, 0.0L}, {B, t3}, {0.0L, t3}}));
    // The back face is vertical; the front face runs from t2 at the slab to t1 at the top.
    EXPECT_EQ(PointsOf(figure, FigurePart::Stem),
              (std::vector<Point>{{L2, t3}, {L2 + t2, t3}, {L2 + t2, top}, {L2 + t2 - t1, top}}));
    // The ground lines: behind at the top of the stem, in front L3 above the slab.
    for (const Polyline& line : figure.lines) {
      if (line.part == FigurePart::GroundBehind) {
        EXPECT_EQ(line.points.front(), (Point{L2 + t2, top}));
        EXPECT_EQ(line.points.back().y, top);
        EXPECT_GT(line.points.back().x, B);
      }
      if (line.part == FigurePart::GroundFront) {
        EXPECT_EQ(line.points.front().y, s.Df.value());
        EXPECT_LT(line.points.front().x, 0.0L);
      }
    }
    EXPECT_EQ(Polygons(figure, FigurePart::GroundBehind).at(0)->fill, FillStyle::SoilHatch);
    EXPECT_EQ(Polygons(figure, FigurePart::GroundFront).at(0)->fill, FillStyle::SoilHatch);
  }
}

TEST(FigureTest, DimensionTextsInMillimetres) {
  using N = DimensionName;
  struct Case {
    const char* name;
    Texts texts;
    std::map<N, std::string> expected;  // e is checked with the pressures
  } cases[] = {
      {"start-up wall",
       {},
       {{N::t1, "t1=250"},
        {N::Hd, "Hd=3000"},
        {N::L3, "L3=300"},
        {N::t3, "t3=250"},
        {N::Df, "Df=550"},
        {N::L2, "L2=2000"},
        {N::t2, "t2=250"},
        {N::L1, "L1=2000"},
        {N::B, "B=4250"},
        {N::e, "e=0.382m"}}},
      // No slab on either side: neither L1 nor L2; L3 of 0 has no dimension of its own.
      {"stem only, slab at the front ground",
       {{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", "400"}, {"me_l3", "0"}, {"me_t3", "500"}},
       {{N::t1, "t1=250"},
        {N::Hd, "Hd=3000"},
        {N::t3, "t3=500"},
        {N::Df, "Df=500"},
        {N::t2, "t2=400"},
        {N::B, "B=400"}}},
      // 10 mm counts as no heel, though B still holds it.
      {"heel of 10 mm",
       {{"me_l1", "10"}, {"me_hd", "50000"}, {"me_l3", "5000"}, {"me_t3", "5000"}},
       {{N::t1, "t1=250"},
        {N::Hd, "Hd=50000"},
        {N::L3, "L3=5000"},
        {N::t3, "t3=5000"},
        {N::Df, "Df=10000"},
        {N::L2, "L2=2000"},
        {N::t2, "t2=250"},
        {N::B, "B=2260"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Figure figure = BuildFigure(RunWall(c.texts));
    std::map<N, std::string> texts = DimensionTexts(figure);
    if (!c.expected.count(N::e)) texts.erase(N::e);
    EXPECT_EQ(texts, c.expected);
  }
}

TEST(FigureTest, DimensionLinesSpanWhatTheyMeasure) {
  const CalcResult result = RunWall({{"me_t1", "300"}, {"me_t2", "500"}});
  const CalcState& s = result.state;
  const Figure figure = BuildFigure(result);
  std::map<DimensionName, long double> lengths;
  for (const Dimension& d : figure.dimensions) {
    lengths[d.name] = std::hypot(d.to.x - d.from.x, d.to.y - d.from.y);
  }
  using N = DimensionName;
  const std::map<N, Real> expected = {{N::Hd, s.Hd}, {N::L1, s.L1}, {N::L2, s.L2},
                                      {N::L3, s.L3}, {N::t1, s.t1}, {N::t2, s.t2},
                                      {N::t3, s.t3}, {N::B, s.B},   {N::Df, s.Df}};
  for (const auto& [name, value] : expected) {
    SCOPED_TRACE(static_cast<int>(name));
    EXPECT_NEAR(static_cast<double>(lengths.at(name)), static_cast<double>(value.value()), 1e-12);
  }
}

TEST(FigureTest, EarthPressureTriangle) {
  struct Case {
    Texts texts;
    std::vector<std::string> labels;
  } cases[] = {
      {{}, {"pa=24.14kN/㎡", "Pa=42.85kN", "h=3.550m"}},
      // Cohesion shortens the height over which the pressure acts.
      {{{"me_c", "10"}}, {"pa=10.62kN/㎡", "Pa=8.29kN", "h=1.562m"}},
  };
  for (const Case& c : cases) {
    const CalcResult result = RunWall(c.texts);
    const CalcState& s = result.state;
    const Figure figure = BuildFigure(result);
    const std::vector<Point> triangle = PointsOf(figure, FigurePart::EarthPressure);
    const long double B = s.B.value();
    // On the vertical through the heel's end, from the base up to h, with pa at the foot.
    ASSERT_EQ(triangle.size(), 3u);
    EXPECT_EQ(triangle[0], (Point{B, s.h.value()}));
    EXPECT_EQ(triangle[1], (Point{B, 0.0L}));
    EXPECT_EQ(triangle[2].y, 0.0L);
    EXPECT_NEAR(static_cast<double>(triangle[2].x - B),
                static_cast<double>(s.pa.value() * figure.earthScale), 1e-12);
    bool arrow = false;
    for (const Polyline& line : figure.lines) {
      if (line.part != FigurePart::EarthResultant) continue;
      arrow = line.arrow;
      EXPECT_EQ(line.points.back(), (Point{B, s.h.value() / 3.0L}));
    }
    EXPECT_TRUE(arrow);
    for (const std::string& label : c.labels) EXPECT_TRUE(HasLabel(figure, label)) << label;
  }
}

TEST(FigureTest, ContactPressureAsTheReportTakesIt) {
  struct Case {
    const char* name;
    Texts texts;
    std::vector<std::string> labels;
  } cases[] = {
      {"clamped moment", {}, {"σA=39.46kN/㎡", "σB=39.46kN/㎡"}},
      {"tension at the heel", {{"me_l1", "0"}}, {"σA=57.65kN/㎡", "σB=-18.99kN/㎡"}},
      {"zero at the heel",
       {{"me_l1", "0"}, {"me_hd", "2200"}, {"me_l2", "1600"}, {"me_t2", "300"}},
       {"σA=37.96kN/㎡", "σB=0.00kN/㎡"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcResult result = RunWall(c.texts);
    const CalcState& s = result.state;
    const Figure figure = BuildFigure(result);
    const long double scale = figure.contactScale;
    ASSERT_GT(scale, 0.0L);
    // The ordinate under A is sigmaHigh, under B sigmaLow; a negative one rises above the
    // base line, where the diagram splits into two triangles at the zero.
    std::vector<Point> points;
    for (const Polygon* polygon : Polygons(figure, FigurePart::ContactReport)) {
      EXPECT_EQ(polygon->line, LineStyle::Solid);
      points.insert(points.end(), polygon->points.begin(), polygon->points.end());
    }
    const long double high = s.sigmaHigh.value(), low = s.sigmaLow.value();
    EXPECT_EQ(Polygons(figure, FigurePart::ContactReport).size(), low < 0.0L ? 2u : 1u);
    EXPECT_NEAR(static_cast<double>(OrdinateAt(points, 0.0L)), static_cast<double>(high * scale),
                1e-12);
    EXPECT_NEAR(static_cast<double>(OrdinateAt(points, s.B.value())),
                static_cast<double>(std::fabs(low) * scale), 1e-12);
    // The diagram stays clear of the slab.
    for (const Point& p : points) EXPECT_LT(p.y, 0.0L);
    for (const std::string& label : c.labels) EXPECT_TRUE(HasLabel(figure, label)) << label;
  }
}

TEST(FigureTest, TheOtherDistributionOfTheSupplementaryChecks) {
  struct Case {
    const char* name;
    Texts texts;
    std::size_t otherPoints;  // 0: none drawn
    std::string legend;       // the dashed entry of the legend
  } cases[] = {
      // The report takes the negative moment as zero; unclamped, the heel carries more.
      {"unclamped trapezoid", {}, 4, "補足検討：負の設計モーメントを0としない分布"},
      // The resultant leaves the middle third: no tension, a triangle over the contact length.
      {"no tension", {{"me_l1", "0"}}, 3, "補足検討：引張を考慮しない分布"},
      {"within the middle third, toward the toe",
       {{"me_hd", "9000"},
        {"me_l1", "5000"},
        {"me_l2", "1500"},
        {"me_l3", "1000"},
        {"me_t1", "400"},
        {"me_t2", "800"},
        {"me_t3", "800"},
        {"me_c", "5"}},
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcResult result = RunWall(c.texts);
    const SupplementaryChecks& sup = result.state.supplementary.value();
    const Figure figure = BuildFigure(result);
    const std::vector<const Polygon*> other = Polygons(figure, FigurePart::ContactOther);
    std::vector<const Label*> legend;
    for (const Label& label : figure.labels) {
      if (label.sample) legend.push_back(&label);
    }
    if (c.otherPoints == 0) {
      EXPECT_TRUE(other.empty());
      EXPECT_TRUE(legend.empty());
      continue;
    }
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0]->line, LineStyle::Dashed);
    ASSERT_EQ(other[0]->points.size(), c.otherPoints);
    const long double scale = figure.contactScale, B = result.state.B.value();
    const long double maxAt = sup.toeSide ? 0.0L : B;
    EXPECT_NEAR(static_cast<double>(OrdinateAt(other[0]->points, maxAt)),
                static_cast<double>(sup.qMax.value() * scale), 1e-12);
    if (c.otherPoints == 3) {
      // The triangle's zero lies the contact length from the edge under the greater pressure.
      long double reach = 0.0L;
      for (const Point& p : other[0]->points) reach = std::max(reach, std::fabs(p.x - maxAt));
      EXPECT_NEAR(static_cast<double>(reach), static_cast<double>(sup.contactLength.value()),
                  1e-12);
    } else {
      EXPECT_NEAR(static_cast<double>(OrdinateAt(other[0]->points, B - maxAt)),
                  static_cast<double>(sup.qMin.value() * scale), 1e-12);
    }
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(legend[0]->text, "計算書の接地圧");
    EXPECT_EQ(legend[0]->sample, LineStyle::Solid);
    EXPECT_EQ(legend[1]->text, c.legend);
    EXPECT_EQ(legend[1]->sample, LineStyle::Dashed);
  }
}

TEST(FigureTest, ResultantAtItsEccentricityAndTheMiddleThird) {
  const CalcResult result = RunWall({});
  const CalcState& s = result.state;
  const SupplementaryChecks& sup = s.supplementary.value();
  const Figure figure = BuildFigure(result);
  const long double B = s.B.value();
  // A negative moment puts the resultant behind the centre.
  ASSERT_FALSE(sup.toeSide);
  const long double at = B / 2.0L + sup.e.value();
  bool resultant = false;
  std::vector<long double> thirds;
  for (const Polyline& line : figure.lines) {
    if (line.part == FigurePart::Resultant) {
      resultant = true;
      EXPECT_TRUE(line.arrow);
      EXPECT_EQ(line.points.front().x, at);
      EXPECT_EQ(line.points.back().x, at);
    }
    if (line.part == FigurePart::MiddleThird) {
      for (const Point& p : line.points) thirds.push_back(p.x);
    }
  }
  EXPECT_TRUE(resultant);
  ASSERT_FALSE(thirds.empty());
  EXPECT_NEAR(static_cast<double>(*std::min_element(thirds.begin(), thirds.end())),
              static_cast<double>(B / 3.0L), 1e-12);
  EXPECT_NEAR(static_cast<double>(*std::max_element(thirds.begin(), thirds.end())),
              static_cast<double>(2.0L * B / 3.0L), 1e-12);
  EXPECT_EQ(DimensionTexts(figure).at(DimensionName::e), "e=0.382m");
  EXPECT_TRUE(HasLabel(figure, "ΣW=167.70kN"));

  // Outside the base there is no place to draw the resultant: a note says where it is.
  const CalcResult outside = RunWall({{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", "400"}});
  ASSERT_TRUE(outside.state.supplementary.value().outsideBase);
  const Figure far = BuildFigure(outside);
  EXPECT_TRUE(Polygons(far, FigurePart::ContactOther).empty());
  EXPECT_EQ(DimensionTexts(far).count(DimensionName::e), 0u);
  EXPECT_TRUE(std::any_of(far.labels.begin(), far.labels.end(), [](const Label& label) {
    return label.part == FigurePart::Resultant && label.text.rfind("合力が底版の外", 0) == 0;
  }));
}

// A base long against the wall's height is drawn shorter between the points the figure marks,
// with a break line in each shortened stretch; the dimensions keep the true lengths.
TEST(FigureTest, LongBaseUnderALowWallIsBroken) {
  struct Case {
    const char* name;
    Texts texts;
    std::size_t breaks;
  } cases[] = {
      {"start-up wall", {}, 0},
      {"long heel, to scale", {{"me_l1", "9990"}}, 0},
      {"longest heel, lowest wall",
       {{"me_l1", "9999"}, {"me_hd", "500"}, {"me_l3", "0"}, {"me_t3", "200"}},
       5},
      {"longest toe and heel, lowest wall",
       {{"me_l1", "9999"}, {"me_l2", "9999"}, {"me_hd", "500"}, {"me_l3", "0"}},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcResult result = RunWall(c.texts);
    const CalcState& s = result.state;
    const Figure figure = BuildFigure(result);
    std::vector<const Polyline*> breaks;
    for (const Polyline& line : figure.lines) {
      if (line.part == FigurePart::Break) breaks.push_back(&line);
    }
    EXPECT_EQ(breaks.size(), c.breaks);
    const std::vector<Point> slab = PointsOf(figure, FigurePart::Slab);
    const Box drawn = Box::Bounding(slab.begin(), slab.end());
    const long double B = s.B.value();
    EXPECT_EQ(drawn.left, 0.0L);
    const std::map<DimensionName, std::string> texts = DimensionTexts(figure);
    EXPECT_EQ(texts.at(DimensionName::B), "B=" + std::to_string(std::lround(B * 1000.0L)));
    for (const Dimension& d : figure.dimensions) {
      if (d.name != DimensionName::B) continue;
      EXPECT_NEAR(static_cast<double>(d.to.x - d.from.x), static_cast<double>(drawn.right), 1e-9);
    }
    if (c.breaks == 0) {
      EXPECT_EQ(drawn.right, B);
      continue;
    }
    // Each stretch drawn is no longer than about the wall's height.
    const long double height = s.Df.value() + s.Hd.value();
    EXPECT_LT(drawn.right, B / 2.0L);
    std::vector<long double> xs{drawn.left, drawn.right};
    for (const Polyline* line : breaks) {
      // It crosses the slab, from below its base to above its top.
      EXPECT_LT(line->points.front().y, 0.0L);
      EXPECT_GT(line->points.back().y, s.t3.value());
      xs.push_back(line->points.front().x);
      // Its zigzag is as large as a text, not a tick lost in the slab's outline.
      const Box zigzag = Box::Bounding(line->points.begin() + 1, line->points.end() - 1);
      EXPECT_GE(zigzag.Width(), 1.0L * figure.textHeight);
      EXPECT_GE(zigzag.Height(), 1.2L * figure.textHeight);
    }
    for (const Polyline& line : figure.lines) {
      if (line.part == FigurePart::MiddleThird || line.part == FigurePart::Resultant) {
        xs.push_back(line.points.front().x);
      }
    }
    for (const Polygon* stem : Polygons(figure, FigurePart::Stem)) {
      for (const Point& p : stem->points) xs.push_back(p.x);
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i] - xs[i - 1], 2.0L * height);
    ExpectTextsApart(figure);
  }
}

// A run that stopped draws what it reached and nothing after.
TEST(FigureTest, OnlyWhatTheRunReached) {
  const CalcResult rejected = RunWall({{"me_t1", "100"}});
  ASSERT_EQ(rejected.outcome, RunOutcome::Rejected);
  EXPECT_TRUE(BuildFigure(rejected).Empty());

  // Z is 0 for a base this narrow: the run stops at the contact pressure.
  const CalcResult narrow = RunWall({{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", "170"}});
  ASSERT_EQ(narrow.outcome, RunOutcome::Failed);
  const Figure figure = BuildFigure(narrow);
  EXPECT_EQ(Polygons(figure, FigurePart::Stem).size(), 1u);
  EXPECT_EQ(Polygons(figure, FigurePart::EarthPressure).size(), 1u);
  EXPECT_TRUE(Polygons(figure, FigurePart::ContactReport).empty());
  EXPECT_TRUE(Polygons(figure, FigurePart::ContactOther).empty());
  for (const Label& label : figure.labels) {
    EXPECT_NE(label.part, FigurePart::ContactReport) << label.text;
    EXPECT_NE(label.part, FigurePart::Resultant) << label.text;
    EXPECT_NE(label.part, FigurePart::MiddleThird) << label.text;
  }
  EXPECT_EQ(figure.contactScale, 0.0L);
}

TEST(LabelLayoutTest, TextWidthEstimate) {
  EXPECT_EQ(EstimateTextWidth("", 2.0L), 0.0L);
  EXPECT_NEAR(static_cast<double>(EstimateTextWidth("Hd=3000", 1.0L)), 4.2, 1e-12);
  // Full-width characters, and a half-width katakana dot among them.
  EXPECT_NEAR(static_cast<double>(EstimateTextWidth("ミドルサード", 0.5L)), 3.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(EstimateTextWidth("kN･m", 1.0L)), 2.4, 1e-12);
}

TEST(LabelLayoutTest, EachBoxAvoidsThoseBeforeItAndTheObstacles) {
  LabelLayout layout(1.0L);
  const std::vector<Point> area{{0.0L, 0.0L}, {10.0L, 0.0L}, {10.0L, 1.0L}, {0.0L, 1.0L}};
  layout.AddArea(area);
  // Wanted above the area: it stays where it wants, with no leader.
  const Placement first = layout.Place({{{5.0L, 1.0L}, Side::Above}}, 4.0L, 1.3L, true);
  EXPECT_EQ(first.box.bottom, 1.45L);
  EXPECT_EQ(first.box.left, 3.0L);
  EXPECT_FALSE(first.leaderFrom);
  // The same place again: moved, and not into the area.
  const Placement second = layout.Place({{{5.0L, 1.0L}, Side::Above}}, 4.0L, 1.3L, true);
  EXPECT_FALSE(second.box.Overlaps(first.box));
  EXPECT_FALSE(AreaOverlapsBox(area, second.box));
  // Wanted inside the area: pushed out of it, far enough to need a leader, which crosses
  // neither text placed before.
  const Placement third = layout.Place({{{5.0L, 0.5L}, Side::Centre}}, 2.0L, 1.3L, true);
  EXPECT_FALSE(AreaOverlapsBox(area, third.box));
  EXPECT_FALSE(third.box.Overlaps(first.box));
  EXPECT_FALSE(third.box.Overlaps(second.box));
  ASSERT_TRUE(third.leaderFrom);
  EXPECT_EQ(*third.leaderFrom, (Point{5.0L, 0.5L}));
  for (const Box& other : {first.box, second.box}) {
    EXPECT_FALSE(SegmentCrossesBox(*third.leaderFrom, third.leaderTo, other));
  }
  // A line drawn through the wanted place keeps the text off it.
  layout.AddSegment({20.0L, -5.0L}, {20.0L, 5.0L});
  const Placement fourth = layout.Place({{{20.0L, 0.0L}, Side::Centre}}, 2.0L, 1.3L, false);
  EXPECT_FALSE(SegmentCrossesBox({20.0L, -5.0L}, {20.0L, 5.0L}, fourth.box));
  EXPECT_FALSE(fourth.leaderFrom);
}

TEST(LabelLayoutTest, SegmentsThatCross) {
  struct Case {
    const char* name;
    Point a, b, c, d;
    bool crosses;
  } cases[] = {
      {"an X", {0.0L, 0.0L}, {2.0L, 2.0L}, {0.0L, 2.0L}, {2.0L, 0.0L}, true},
      {"a leader across an extension line",
       {0.0L, 1.0L},
       {3.0L, 0.2L},
       {1.0L, 0.5L},
       {4.0L, 0.5L},
       true},
      {"apart", {0.0L, 0.0L}, {1.0L, 1.0L}, {2.0L, 0.0L}, {3.0L, 1.0L}, false},
      {"would cross beyond an end", {0.0L, 0.0L}, {1.0L, 1.0L}, {0.0L, 3.0L}, {3.0L, 0.0L}, false},
      {"parallel", {0.0L, 0.0L}, {2.0L, 0.0L}, {0.0L, 1.0L}, {2.0L, 1.0L}, false},
      {"along each other", {0.0L, 0.0L}, {2.0L, 0.0L}, {1.0L, 0.0L}, {3.0L, 0.0L}, false},
      {"starting on the other", {1.0L, 0.0L}, {1.0L, 2.0L}, {0.0L, 0.0L}, {2.0L, 0.0L}, false},
      {"sharing an end", {0.0L, 0.0L}, {1.0L, 1.0L}, {1.0L, 1.0L}, {2.0L, 0.0L}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentsCross(c.a, c.b, c.c, c.d), c.crosses) << c.name;
    EXPECT_EQ(SegmentsCross(c.c, c.d, c.b, c.a), c.crosses) << c.name << ", the other way";
  }
}

// A leader finds a way that crosses no barrier and no leader placed before it.
TEST(LabelLayoutTest, LeadersKeepOffBarriersAndEachOther) {
  LabelLayout layout(1.0L);
  // A filled block pushes both texts out; a line to its right is a barrier.
  const std::vector<Point> area{{0.0L, 0.0L}, {6.0L, 0.0L}, {6.0L, 6.0L}, {0.0L, 6.0L}};
  layout.AddArea(area);
  layout.AddBarrier({7.0L, -20.0L}, {7.0L, 20.0L});
  std::vector<std::pair<Point, Point>> leaders;
  for (const Point at : {Point{5.0L, 3.0L}, Point{5.0L, 2.0L}, Point{1.0L, 3.0L}}) {
    const Placement placement = layout.Place({{at, Side::Right}}, 3.0L, 1.3L, true);
    ASSERT_TRUE(placement.leaderFrom);
    EXPECT_FALSE(SegmentsCross(at, placement.leaderTo, {7.0L, -20.0L}, {7.0L, 20.0L}));
    for (const auto& [from, to] : leaders) {
      EXPECT_FALSE(SegmentsCross(at, placement.leaderTo, from, to));
    }
    leaders.push_back({at, placement.leaderTo});
  }
  // Fenced in by barriers, a text stands just outside them without a leader, not far out.
  LabelLayout fenced(1.0L);
  const std::vector<Point> square{{0.0L, 0.0L}, {4.0L, 0.0L}, {4.0L, 4.0L}, {0.0L, 4.0L}};
  fenced.AddArea(square);
  for (std::size_t i = 0; i < square.size(); ++i) {
    fenced.AddBarrier(square[i], square[(i + 1) % square.size()]);
  }
  const Placement inside = fenced.Place({{{2.0L, 2.0L}, Side::Centre}}, 2.0L, 1.3L, true);
  EXPECT_FALSE(inside.leaderFrom);
  EXPECT_FALSE(AreaOverlapsBox(square, inside.box));
  EXPECT_LT(std::max({-inside.box.left, inside.box.right - 4.0L, -inside.box.bottom,
                      inside.box.top - 4.0L}),
            3.0L);
}

TEST(LabelLayoutTest, BoxAgainstSegmentsAndAreas) {
  const Box box{0.0L, 0.0L, 2.0L, 1.0L};
  struct SegmentCase {
    const char* name;
    Point a, b;
    bool crosses;
  } segments[] = {
      {"through", {-1.0L, 0.5L}, {3.0L, 0.5L}, true},
      {"ends inside", {-1.0L, 0.5L}, {1.0L, 0.5L}, true},
      {"wholly inside", {0.5L, 0.5L}, {1.5L, 0.5L}, true},
      {"diagonal across a corner", {1.5L, 1.2L}, {2.5L, 0.2L}, true},
      {"along the top edge", {-1.0L, 1.0L}, {3.0L, 1.0L}, false},
      {"touching a corner", {2.0L, 1.0L}, {3.0L, 2.0L}, false},
      {"outside, diagonal past the corner", {1.6L, 1.5L}, {2.6L, 0.5L}, false},
      {"stops at the edge", {-1.0L, 0.5L}, {0.0L, 0.5L}, false},
      {"a point inside", {1.0L, 0.5L}, {1.0L, 0.5L}, true},
  };
  for (const SegmentCase& c : segments) {
    EXPECT_EQ(SegmentCrossesBox(c.a, c.b, box), c.crosses) << c.name;
  }
  struct AreaCase {
    const char* name;
    std::vector<Point> points;
    bool overlaps;
  } areas[] = {
      {"holds the box", {{-5.0L, -5.0L}, {5.0L, -5.0L}, {0.0L, 5.0L}}, true},
      {"inside the box", {{0.5L, 0.2L}, {1.0L, 0.2L}, {0.7L, 0.8L}}, true},
      {"an edge through it", {{1.0L, 0.5L}, {5.0L, 0.0L}, {5.0L, 2.0L}}, true},
      {"beside it", {{3.0L, 0.0L}, {5.0L, 0.0L}, {4.0L, 1.0L}}, false},
      {"its hypotenuse passing the corner", {{1.6L, 1.5L}, {2.6L, 0.5L}, {2.6L, 1.5L}}, false},
      {"sharing an edge", {{2.0L, 0.0L}, {3.0L, 0.0L}, {3.0L, 1.0L}, {2.0L, 1.0L}}, false},
  };
  for (const AreaCase& c : areas) EXPECT_EQ(AreaOverlapsBox(c.points, box), c.overlaps) << c.name;
}

// The ordinate of a distribution's polygons at x: how far their outline stands from their base
// line there, downwards positive.
long double OutlineAt(const std::vector<const Polygon*>& polygons, long double x) {
  long double ordinate = 0.0L;
  for (const Polygon* polygon : polygons) {
    const std::vector<Point>& p = polygon->points;
    const long double base = p.front().y;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const Point a = p[i], b = p[(i + 1) % p.size()];
      if (a.x == b.x || x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
      const long double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      if (std::fabs(base - y) > std::fabs(ordinate)) ordinate = base - y;
    }
  }
  return ordinate;
}

// A linear contact pressure is drawn as one straight outline from end to end, also where the
// base is broken: a bend at a break would read as a change in the pressure. Returns whether the
// figure has a contact pressure.
bool ExpectStraightContact(const Figure& figure) {
  bool any = false;
  for (const FigurePart part : {FigurePart::ContactReport, FigurePart::ContactOther}) {
    const std::vector<const Polygon*> polygons = Polygons(figure, part);
    if (polygons.empty()) continue;
    any = true;
    long double left = INFINITY, right = -INFINITY, largest = 0.0L;
    for (const Polygon* polygon : polygons) {
      for (const Point& p : polygon->points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
      }
    }
    constexpr int kSamples = 64;
    std::vector<long double> xs, ordinates;
    for (int k = 1; k < kSamples; ++k) {
      xs.push_back(left + (right - left) * static_cast<long double>(k) / kSamples);
      ordinates.push_back(OutlineAt(polygons, xs.back()));
      largest = std::max(largest, std::fabs(ordinates.back()));
    }
    for (std::size_t k = 1; k + 1 < xs.size(); ++k) {
      const long double straight = ordinates.front() + (ordinates.back() - ordinates.front()) *
                                                           (xs[k] - xs.front()) /
                                                           (xs.back() - xs.front());
      EXPECT_NEAR(static_cast<double>(ordinates[k]), static_cast<double>(straight),
                  static_cast<double>(largest * 1e-9L))
          << "part " << static_cast<int>(part) << " at x = " << static_cast<double>(xs[k]);
    }
  }
  return any;
}

// No leader crosses another leader, a dimension line or an extension line: it would read as
// pointing at them, or as a part of the dimension.
void ExpectLeadersClear(const Figure& figure) {
  std::vector<std::pair<Point, Point>> barriers;
  std::vector<std::pair<Point, Point>> leaders;
  for (const Polyline& line : figure.lines) {
    if (line.part != FigurePart::Leader) continue;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
      leaders.push_back({line.points[i - 1], line.points[i]});
    }
  }
  for (const Dimension& d : figure.dimensions) {
    barriers.push_back({d.from, d.to});
    barriers.push_back({d.fromObject, d.from});
    barriers.push_back({d.toObject, d.to});
  }
  for (std::size_t i = 0; i < leaders.size(); ++i) {
    const auto [a, b] = leaders[i];
    for (std::size_t j = i + 1; j < leaders.size(); ++j) {
      ASSERT_FALSE(SegmentsCross(a, b, leaders[j].first, leaders[j].second))
          << "leaders " << i << " and " << j << " cross";
    }
    for (const auto& [c, d] : barriers) {
      ASSERT_FALSE(SegmentsCross(a, b, c, d))
          << "leader " << i << " crosses a dimension line at y = " << static_cast<double>(c.y);
    }
  }
}

// No two texts of the figure overlap, every one lies inside its bounds, and none covers a line
// (but its own leader), an outline, a filled area, a dimension line or an extension line; no
// leader crosses another or a dimension.
void ExpectTextsApart(const Figure& figure) {
  ExpectLeadersClear(figure);
  for (std::size_t i = 0; i < figure.labels.size(); ++i) {
    const Label& a = figure.labels[i];
    ASSERT_TRUE(figure.bounds.Contains(a.box)) << a.text;
    for (std::size_t j = i + 1; j < figure.labels.size(); ++j) {
      ASSERT_FALSE(a.box.Overlaps(figure.labels[j].box))
          << a.text << " / " << figure.labels[j].text;
    }
    for (const Polygon& polygon : figure.polygons) {
      const std::vector<Point>& p = polygon.points;
      for (std::size_t k = 0; k < p.size(); ++k) {
        ASSERT_FALSE(SegmentCrossesBox(p[k], p[(k + 1) % p.size()], a.box))
            << a.text << " on the outline of part " << static_cast<int>(polygon.part);
      }
      if (polygon.fill != FillStyle::None) {
        ASSERT_FALSE(AreaOverlapsBox(p, a.box))
            << a.text << " on the area of part " << static_cast<int>(polygon.part);
      }
    }
    for (std::size_t k = 0; k < figure.lines.size(); ++k) {
      if (a.leader == k) continue;
      const std::vector<Point>& p = figure.lines[k].points;
      for (std::size_t m = 1; m < p.size(); ++m) {
        ASSERT_FALSE(SegmentCrossesBox(p[m - 1], p[m], a.box))
            << a.text << " on a line of part " << static_cast<int>(figure.lines[k].part);
      }
    }
    for (const Dimension& d : figure.dimensions) {
      ASSERT_FALSE(SegmentCrossesBox(d.from, d.to, a.box))
          << a.text << " on the line of dimension " << figure.labels.at(d.label).text;
      ASSERT_FALSE(SegmentCrossesBox(d.fromObject, d.from, a.box))
          << a.text << " on an extension line of " << figure.labels.at(d.label).text;
      ASSERT_FALSE(SegmentCrossesBox(d.toObject, d.to, a.box))
          << a.text << " on an extension line of " << figure.labels.at(d.label).text;
    }
  }
  // A leader runs from what its text names to the edge of the text's box.
  for (const Label& label : figure.labels) {
    if (!label.leader) continue;
    const Polyline& leader = figure.lines.at(*label.leader);
    ASSERT_EQ(leader.part, FigurePart::Leader) << label.text;
    const Point end = leader.points.back();
    EXPECT_TRUE(end.x >= label.box.left && end.x <= label.box.right && end.y >= label.box.bottom &&
                end.y <= label.box.top)
        << label.text;
  }
}

// Walls at the ends of what the boxes admit.
const std::map<std::string, Texts>& ExtremeWalls() {
  static const std::map<std::string, Texts> walls = {
      {"start-up", {}},
      {"toe only", {{"me_l1", "0"}}},
      {"heel only", {{"me_l2", "0"}}},
      {"no slab", {{"me_l1", "0"}, {"me_l2", "0"}}},
      {"no slab, thinnest stem",
       {{"me_l1", "0"}, {"me_l2", "0"}, {"me_t1", "120"}, {"me_t2", "120"}}},
      {"thinnest stem", {{"me_t1", "120"}, {"me_t2", "120"}}},
      {"50 m heel, 0.5 m high",
       {{"me_l1", "50000"}, {"me_hd", "500"}, {"me_l3", "0"}, {"me_t3", "200"}}},
      {"50 m toe, 0.5 m high",
       {{"me_l1", "0"}, {"me_l2", "50000"}, {"me_hd", "500"}, {"me_l3", "0"}, {"me_t3", "200"}}},
      {"50 m both sides, 0.5 m high",
       {{"me_l1", "50000"},
        {"me_l2", "50000"},
        {"me_hd", "500"},
        {"me_l3", "0"},
        {"me_t3", "200"}}},
      {"tallest wall, no slab",
       {{"me_l1", "0"},
        {"me_l2", "0"},
        {"me_hd", "50000"},
        {"me_l3", "5000"},
        {"me_t3", "5000"},
        {"me_t1", "120"},
        {"me_t2", "5000"}}},
      {"tallest wall, thinnest stem",
       {{"me_hd", "50000"}, {"me_t1", "120"}, {"me_t2", "120"}, {"me_l1", "11"}, {"me_l2", "11"}}},
      {"tallest and widest",
       {{"me_hd", "50000"},
        {"me_l1", "50000"},
        {"me_l2", "50000"},
        {"me_l3", "5000"},
        {"me_t1", "5000"},
        {"me_t2", "5000"},
        {"me_t3", "5000"}}},
      {"thick top", {{"me_t1", "5000"}, {"me_t2", "120"}}},
      {"lowest, smallest",
       {{"me_hd", "500"},
        {"me_l1", "11"},
        {"me_l2", "11"},
        {"me_l3", "0"},
        {"me_t1", "120"},
        {"me_t2", "120"},
        {"me_t3", "200"}}},
      {"thick slab, tiny wall",
       {{"me_hd", "500"},
        {"me_l3", "5000"},
        {"me_t3", "5000"},
        {"me_l1", "0"},
        {"me_l2", "0"},
        {"me_t1", "120"},
        {"me_t2", "120"}}},
      {"cohesion", {{"me_c", "40"}, {"me_l3", "0"}, {"me_t3", "200"}}},
      {"narrow base that stops the run", {{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", "170"}}},
      // The ends of what the four-digit boxes hold.
      {"stem only, t2 = 250", {{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", "250"}}},
      {"long heel", {{"me_l1", "9990"}}},
      {"longest heel, 0.5 m high",
       {{"me_l1", "9999"}, {"me_hd", "500"}, {"me_l3", "0"}, {"me_t3", "200"}}},
      {"longest toe, 0.5 m high",
       {{"me_l1", "0"}, {"me_l2", "9999"}, {"me_hd", "500"}, {"me_l3", "0"}, {"me_t3", "200"}}},
      {"longest both, 0.5 m high",
       {{"me_l1", "9999"}, {"me_l2", "9999"}, {"me_hd", "500"}, {"me_l3", "5000"}}},
      {"heel of 10 mm", {{"me_l1", "10"}, {"me_l2", "0"}}},
      {"heel of 11 mm", {{"me_l1", "11"}, {"me_l2", "0"}, {"me_hd", "9999"}}},
      {"tallest of the boxes, thinnest stem",
       {{"me_hd", "9999"}, {"me_t1", "120"}, {"me_t2", "120"}, {"me_l1", "0"}, {"me_l2", "0"}}},
      {"tallest of the boxes, everything thick",
       {{"me_hd", "9999"},
        {"me_l1", "9999"},
        {"me_l2", "9999"},
        {"me_l3", "5000"},
        {"me_t1", "5000"},
        {"me_t2", "5000"},
        {"me_t3", "5000"}}},
      {"thick top on a low wall", {{"me_hd", "500"}, {"me_t1", "5000"}, {"me_t2", "5000"}}},
  };
  return walls;
}

// No two texts overlap, and every text lies inside the figure's bounds.
TEST(FigureTest, TextsNeverOverlapForExtremeWalls) {
  for (const auto& [name, texts] : ExtremeWalls()) {
    SCOPED_TRACE(name);
    const CalcResult result = RunWall(texts);
    ASSERT_NE(result.outcome, RunOutcome::Rejected);
    const Figure figure = BuildFigure(result);
    ASSERT_FALSE(figure.labels.empty());
    ExpectTextsApart(figure);
    for (const Label& label : figure.labels) {
      EXPECT_FALSE(label.text.empty());
      EXPECT_GE(label.box.Width(),
                EstimateTextWidth(label.text, figure.textHeight) * (1.0L - 1e-12L))
          << label.text;
    }
  }
}

// Walls drawn at random from what the boxes admit, the lengths spread evenly over their
// orders of magnitude so that slender, flat and tiny walls all come up.
TEST(FigureTest, TextsNeverOverlapForWallsAtRandom) {
  std::mt19937 random(20261222);
  auto length = [&](int low, int high) {
    std::uniform_real_distribution<double> exponent(std::log(low + 1.0), std::log(high + 1.0));
    return std::to_string(static_cast<int>(std::exp(exponent(random)) - 1.0));
  };
  auto whole = [&](int low, int high) {
    return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
  };
  for (int i = 0; i < 600; ++i) {
    // Every other wall within what the four-digit boxes hold.
    const int most = i % 2 == 0 ? 50000 : 9999;
    const Texts texts = {
        {"me_hd", length(500, most)}, {"me_l1", length(0, most)},   {"me_l2", length(0, most)},
        {"me_l3", length(0, 5000)},   {"me_t1", length(120, 5000)}, {"me_t2", length(120, 5000)},
        {"me_t3", length(200, 5000)}, {"me_fai", whole(5, 45)},     {"me_c", whole(0, 40)},
        {"me_gm", whole(5, 30)},      {"me_cg", whole(10, 40)}};
    std::string wall;
    for (const auto& [box, text] : texts) wall += box + "=" + text + " ";
    SCOPED_TRACE(wall);
    const CalcResult result = RunWall(texts);
    ASSERT_NE(result.outcome, RunOutcome::Rejected);
    ExpectTextsApart(BuildFigure(result));
    if (HasFatalFailure()) return;
  }
}

// The horizontal extent of the lines of a part: its leftmost and rightmost points.
std::pair<long double, long double> ExtentOf(const Figure& figure, FigurePart part) {
  std::pair<long double, long double> extent{INFINITY, -INFINITY};
  for (const Polyline& line : figure.lines) {
    if (line.part != part) continue;
    for (const Point& p : line.points) {
      extent.first = std::min(extent.first, p.x);
      extent.second = std::max(extent.second, p.x);
    }
  }
  return extent;
}

std::size_t ArrowsOf(const Figure& figure, FigurePart part) {
  return static_cast<std::size_t>(
      std::count_if(figure.lines.begin(), figure.lines.end(),
                    [&](const Polyline& line) { return line.part == part && line.arrow; }));
}

// The load conditions every case figure is drawn under, each over the extreme walls.
struct LoadSet {
  const char* name;
  LoadConditions loads;
};

std::vector<LoadSet> LoadSets() {
  LoadConditions seismic;
  seismic.surcharge = 10.0L;
  seismic.seismic = true;
  LoadConditions fence = seismic;
  fence.fenceLoad = 5.0L;
  LoadConditions road;
  road.standard = "road";
  road.surcharge = 10.0L;
  road.seismic = true;
  road.groundType = 3;
  LoadConditions water = seismic;
  water.waterBack = 0.4L;
  water.waterFront = 0.2L;
  LoadConditions wedge = seismic;
  wedge.earthMethod = EarthMethod::Wedge;
  wedge.slope = 1.5L;
  wedge.slopeHeight = 2.0L;
  LoadConditions coulomb;
  coulomb.surcharge = 10.0L;
  coulomb.earthMethod = EarthMethod::Coulomb;
  coulomb.slope = 2.0L;
  return {{"q = 10, seismic", seismic},
          {"q = 10, seismic, fence", fence},
          {"road, q = 10, level 1", road},
          {"q = 10, seismic, water", water},
          {"q = 10, seismic, wedge on a 1:1.5 slope 2 m high", wedge},
          {"q = 10, Coulomb on an endless 1:2 slope", coulomb}};
}

// Every case figure of every extreme wall under each set of loads: no text on another text or
// a line, and each drawn load as its case has it: the surcharge over the heel or only beyond
// it, the earth pressure's resultant at its height, an inertia force per part in a seismic case,
// the contact pressure as a trapezoid or as a triangle with its contact length.
TEST(FigureTest, CaseFiguresOfExtremeWalls) {
  std::size_t drawn = 0, triangles = 0, twins = 0;
  for (const LoadSet& set : LoadSets()) {
    const Standard& standard = KeptShippedStandard(set.loads.standard);
    for (const auto& [name, texts] : ExtremeWalls()) {
      SCOPED_TRACE(std::string(set.name) + ", " + name);
      const CalcResult result = RunWall(texts);
      if (result.outcome == RunOutcome::Rejected || result.state.progress < RunStep::Shape ||
          !FailedLoadChecks(set.loads, result.state, standard).empty()) {
        continue;
      }
      const CaseResults cases = ComputeCases(result.state, ShippedTables(), standard, set.loads);
      ASSERT_FALSE(cases.cases.empty());
      for (std::size_t i = 0; i < cases.cases.size(); ++i) {
        const CaseResult& c = cases.cases[i];
        SCOPED_TRACE(CaseId(standard, c));
        const Figure figure = BuildCaseFigure(result, {standard, set.loads, cases, i});
        ASSERT_FALSE(figure.labels.empty());
        ExpectTextsApart(figure);
        if (HasFatalFailure()) return;
        ++drawn;

        const CalcState& s = result.state;
        const bool surcharge = SurchargeActs(standard.cases[c.standardCase], set.loads);
        EXPECT_EQ(ArrowsOf(figure, FigurePart::Surcharge) > 0, surcharge);
        if (surcharge && HasHeel(s.shape)) {
          // Over the heel from the stem's back face, or only beyond the heel's end.
          const long double from = ExtentOf(figure, FigurePart::Surcharge).first;
          const std::vector<Point> slab = PointsOf(figure, FigurePart::Slab);
          const long double heelEnd =
              std::max_element(slab.begin(), slab.end(), [](const Point& a, const Point& b) {
                return a.x < b.x;
              })->x;
          if (c.unloaded) {
            ++twins;
            EXPECT_GE(from, heelEnd);
          } else {
            EXPECT_LT(from, heelEnd);
          }
          EXPECT_TRUE(HasLabel(
              figure,
              "q=10.00kN/㎡" + std::string(c.unloaded ? "（踵版上なし）" : "（踵版上に載荷）")));
        }
        if (!c.computed && !c.stem) continue;
        // The Ka box's resultant is horizontal, PE; a thrust on the back face is PA at its angle.
        EXPECT_TRUE(HasLabel(figure, c.earth ? "PA=" + FixedText(c.earth->PA, 2) + "kN"
                                             : "PE=" + FixedText(c.forces.earth, 2) + "kN"));
        for (const Polyline& line : figure.lines) {
          if (line.part != FigurePart::EarthResultant || !line.arrow) continue;
          const Point& tail = line.points.front();
          const Point& head = line.points.back();
          const long double degrees =
              std::atan2(tail.y - head.y, tail.x - head.x) * 180.0L / 3.14159265358979323846L;
          const long double expected = c.earth ? (c.earth->alpha + c.earth->delta).value() : 0.0L;
          EXPECT_NEAR(static_cast<double>(degrees), static_cast<double>(expected), 1e-9);
        }
        EXPECT_TRUE(HasLabel(figure, "yE=" + FixedText(c.forces.earthHeight, 3) + "m"));
        EXPECT_EQ(ArrowsOf(figure, FigurePart::Fence), c.forces.fence > 0.0L ? 1u : 0u);
        std::size_t inertia = 0;
        for (std::size_t w = 0; w < cases.weightCount; ++w) {
          if (cases.weights[w].inertia && cases.weights[w].W > 0.0L) ++inertia;
        }
        EXPECT_EQ(ArrowsOf(figure, FigurePart::Inertia), c.kh > 0.0L ? inertia : 0u);
        const std::map<DimensionName, std::string> dimensions = DimensionTexts(figure);
        if (!c.pressure) {
          EXPECT_EQ(ArrowsOf(figure, FigurePart::Resultant), 0u);
          continue;
        }
        EXPECT_EQ(ArrowsOf(figure, FigurePart::Resultant), 1u);
        EXPECT_EQ(dimensions.at(DimensionName::e), "e=" + FixedText(*c.e, 3) + "m");
        if (c.pressure->contactLength < s.B) {
          ++triangles;
          EXPECT_EQ(dimensions.at(DimensionName::contact),
                    "接地長=" + FixedText(c.pressure->contactLength, 3) + "m");
          EXPECT_TRUE(HasLabel(figure, "qmax=" + FixedText(c.pressure->qMax, 2) + "kN/㎡"));
        } else {
          EXPECT_EQ(dimensions.count(DimensionName::contact), 0u);
          EXPECT_TRUE(HasLabel(figure, "q1=" + FixedText(c.pressure->qToe, 2) + "kN/㎡"));
          EXPECT_TRUE(HasLabel(figure, "q2=" + FixedText(c.pressure->qHeel, 2) + "kN/㎡"));
        }
      }
    }
  }
  // The table reaches every kind of figure.
  EXPECT_GT(drawn, 300u);
  EXPECT_GT(triangles, 0u);
  EXPECT_GT(twins, 0u);
}

// Where the base is broken, the contact pressure of the section and of every case is still
// drawn straight.
TEST(FigureTest, ContactPressureStraightAcrossTheBreaks) {
  std::size_t broken = 0;
  for (const auto& [name, texts] : ExtremeWalls()) {
    SCOPED_TRACE(name);
    const CalcResult result = RunWall(texts);
    if (result.outcome == RunOutcome::Rejected || result.state.progress < RunStep::Shape) continue;
    std::vector<Figure> figures{BuildFigure(result)};
    for (const LoadSet& set : LoadSets()) {
      const Standard& standard = KeptShippedStandard(set.loads.standard);
      if (!FailedLoadChecks(set.loads, result.state, standard).empty()) continue;
      const CaseResults cases = ComputeCases(result.state, ShippedTables(), standard, set.loads);
      for (std::size_t i = 0; i < cases.cases.size(); ++i) {
        figures.push_back(BuildCaseFigure(result, {standard, set.loads, cases, i}));
      }
    }
    for (const Figure& figure : figures) {
      const bool breaks =
          std::any_of(figure.lines.begin(), figure.lines.end(),
                      [](const Polyline& l) { return l.part == FigurePart::Break; });
      if (ExpectStraightContact(figure) && breaks) ++broken;
    }
  }
  EXPECT_GT(broken, 40u);
}

// Walls and load conditions drawn at random from what they admit: every case figure keeps its
// texts clear.
TEST(FigureTest, CaseFiguresOfWallsAtRandom) {
  std::mt19937 random(20270103);
  auto length = [&](int low, int high) {
    std::uniform_real_distribution<double> exponent(std::log(low + 1.0), std::log(high + 1.0));
    return std::to_string(static_cast<int>(std::exp(exponent(random)) - 1.0));
  };
  auto uniform = [&](long double low, long double high) {
    return static_cast<long double>(std::uniform_real_distribution<double>(
        static_cast<double>(low), static_cast<double>(high))(random));
  };
  std::size_t drawn = 0;
  for (int i = 0; i < 200; ++i) {
    const Texts texts = {{"me_hd", length(500, 9999)}, {"me_l1", length(0, 9999)},
                         {"me_l2", length(0, 9999)},   {"me_l3", length(0, 5000)},
                         {"me_t1", length(120, 5000)}, {"me_t2", length(120, 5000)},
                         {"me_t3", length(200, 5000)}};
    LoadConditions loads;
    loads.standard = i % 3 == 0 ? "road" : "residential";
    loads.surcharge = uniform(0.0L, 100.0L);
    loads.fenceLoad = i % 2 == 0 ? uniform(0.0L, 50.0L) : 0.0L;
    loads.fenceHeight = uniform(0.0L, 5.0L);
    loads.seismic = i % 4 != 3;
    std::string wall;
    for (const auto& [box, text] : texts) wall += box + "=" + text + " ";
    SCOPED_TRACE(wall + "q=" + FixedText(loads.surcharge, 2));
    const CalcResult result = RunWall(texts);
    if (result.outcome == RunOutcome::Rejected || result.state.progress < RunStep::Shape) continue;
    if (i % 5 == 0) {
      const long double H0 = (result.state.Hd + result.state.Df).value();
      loads.waterBack = uniform(0.0L, H0);
      loads.waterFront = uniform(0.0L, std::min(loads.waterBack->value(), result.state.Df.value()));
    }
    const Standard& standard = KeptShippedStandard(loads.standard);
    if (!FailedLoadChecks(loads, result.state, standard).empty()) continue;
    const CaseResults cases = ComputeCases(result.state, ShippedTables(), standard, loads);
    for (std::size_t c = 0; c < cases.cases.size(); ++c) {
      SCOPED_TRACE(CaseId(standard, cases.cases[c]));
      ExpectTextsApart(BuildCaseFigure(result, {standard, loads, cases, c}));
      if (HasFatalFailure()) return;
      ++drawn;
    }
  }
  EXPECT_GT(drawn, 400u);
}

// The start-up wall with water behind and in front: both levels drawn at their heights, the
// water pressure beside the earth pressure, its base ordinate γw·hwb at the figure's scale, and
// the earth pressure's ordinates K·σ at the top and the base.
TEST(FigureTest, CaseFigureWithWater) {
  LoadConditions loads;
  loads.waterBack = 2.0L;
  loads.waterFront = 0.3L;
  const Standard& standard = KeptShippedStandard("residential");
  const CalcResult result = RunWall({});
  const CaseResults cases = ComputeCases(result.state, ShippedTables(), standard, loads);
  ASSERT_EQ(cases.cases.size(), 1u);
  const Figure figure = BuildCaseFigure(result, {standard, loads, cases, 0});
  ExpectTextsApart(figure);
  std::vector<long double> levels;
  for (const Polyline& line : figure.lines) {
    if (line.part == FigurePart::WaterLevel) levels.push_back(line.points.front().y);
  }
  EXPECT_EQ(levels, (std::vector<long double>{2.0L, 0.3L}));
  EXPECT_TRUE(HasLabel(figure, "▽hwb=2.000m"));
  EXPECT_TRUE(HasLabel(figure, "▽hwf=0.300m"));
  const CaseResult& c = cases.cases[0];
  EXPECT_TRUE(HasLabel(figure, "PWb=" + FixedText(c.forces.waterBack, 2) + "kN"));
  EXPECT_TRUE(HasLabel(figure, "PWf=" + FixedText(c.forces.waterFront, 2) + "kN"));
  const std::vector<Point> water = PointsOf(figure, FigurePart::WaterPressure);
  ASSERT_EQ(water.size(), 3u);
  const long double B = result.state.B.value();
  EXPECT_NEAR(static_cast<double>(water[1].x - water[2].x),
              static_cast<double>(9.8L * 2.0L * figure.earthScale), 1e-12);
  // Dry above the table (3.55 − 2.0 = 1.55 m of backfill), submerged below it.
  const long double gamma = result.state.gamma.value(), K = c.K.value();
  const long double atTable = gamma * 1.55L;
  const long double base = K * (atTable + (gamma - 9.0L) * 2.0L);
  EXPECT_NEAR(static_cast<double>(water[2].x - B), static_cast<double>(base * figure.earthScale),
              1e-12);
  EXPECT_NEAR(static_cast<double>(water[0].x - B),
              static_cast<double>(K * atTable * figure.earthScale), 1e-12);
}

std::vector<const Polyline*> LinesOf(const Figure& figure, FigurePart part) {
  std::vector<const Polyline*> found;
  for (const Polyline& line : figure.lines) {
    if (line.part == part) found.push_back(&line);
  }
  return found;
}

std::vector<std::string> LabelsOf(const Figure& figure, FigurePart part) {
  std::vector<std::string> found;
  for (const Label& label : figure.labels) {
    if (label.part == part) found.push_back(label.text);
  }
  return found;
}

bool Near(long double a, long double b) { return std::fabs(a - b) <= 1e-12L; }

// Each member's adopted bars in every case figure: a line at their cover from the face its
// governing case puts in tension (a second line for a second layer) along the member, and the
// arrangement's text; nothing for a member without an arrangement.
TEST(FigureTest, CaseFiguresDrawTheAdoptedBars) {
  using F = TensionFace;
  constexpr std::size_t kNone = kSectionMemberCount;  // no second layer given
  struct Case {
    const char* name;
    Texts texts;
    std::optional<long double> concrete;
    std::size_t twoLayers;  // the member given two layers of D13, kNone for none
    // The face each member's bars stand at; empty: no arrangement.
    std::array<std::optional<TensionFace>, kSectionMemberCount> faces;
  } cases[] = {
      {"the start-up wall: no stem arrangement passes", {}, {}, kNone, {{{}, F::Top, F::Bottom}}},
      {"thicker stem and slab at Fc 24",
       {{"me_t2", "400"}, {"me_t3", "400"}},
       24.0L,
       kNone,
       {{F::Back, F::Top, F::Bottom}}},
      {"a stem of two layers",
       {{"me_t2", "400"}, {"me_t3", "400"}},
       24.0L,
       0,
       {{F::Back, F::Top, F::Bottom}}},
      {"a heel of two layers",
       {{"me_t2", "400"}, {"me_t3", "400"}},
       24.0L,
       1,
       {{F::Back, F::Top, F::Bottom}}},
      {"heel only, narrowing upwards",
       {{"me_l2", "0"}, {"me_t1", "150"}, {"me_t2", "400"}, {"me_t3", "400"}},
       24.0L,
       kNone,
       {{F::Back, F::Top, {}}}},
  };
  LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  const Standard& standard = KeptShippedStandard("residential");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcResult result = RunWall(c.texts);
    const CalcState& s = result.state;
    SectionInputs inputs;
    if (c.concrete) inputs.concrete = *c.concrete;
    if (c.twoLayers != kNone) {
      MemberBars& bars = inputs.members[c.twoLayers];
      bars.bar = 1;
      bars.pitch = 125.0L;
      bars.second = {1, Real(250.0L), Real(40.0L)};
    }
    ASSERT_TRUE(
        FailedSectionChecks(inputs, *standard.sections, MemberThicknesses(result.state)).empty());
    const CaseResults results =
        ComputeCases(s, ShippedTables(), standard, loads, CaseStop::Never, &inputs);
    const long double L2 = s.L2.value(), back = L2 + s.t2.value(), B = s.B.value();
    const long double t3 = s.t3.value(), top = s.Df.value() + s.Hd.value();
    for (std::size_t i = 0; i < results.cases.size(); ++i) {
      SCOPED_TRACE(CaseId(standard, results.cases[i]));
      const Figure figure = BuildCaseFigure(result, {standard, loads, results, i});
      ExpectTextsApart(figure);
      std::size_t lines = 0, texts = 0;
      for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
        const std::optional<MemberDesign>& design = results.sections[m];
        ASSERT_EQ(design && design->bars, c.faces[m].has_value()) << "member " << m;
        if (!c.faces[m]) continue;
        const TensionFace face = *c.faces[m];
        const auto member = static_cast<SectionMember>(m);
        const std::optional<CaseMember>& governing =
            results.cases.at(design->governing.value()).*MemberOf(member);
        ASSERT_EQ(governing->section->face, face) << "member " << m;
        const BarArrangement& bars = *design->bars;
        EXPECT_TRUE(HasLabel(figure, ArrangementText(bars)));
        ++texts;
        std::vector<long double> depths{bars.tension.cover.value() / 1000.0L};
        if (bars.second) depths.push_back(depths[0] + bars.second->cover.value() / 1000.0L);
        ASSERT_EQ(depths.size(), c.twoLayers == m ? 2u : 1u);
        for (const long double d : depths) {
          // One line of the member at that depth: the stem's up from the slab, a slab's from the
          // stem or to it, within the member.
          const auto at = [&](const Polyline* line) {
            const Point a = line->points.front(), b = line->points.back();
            switch (member) {
              case SectionMember::Stem:
                return Near(a.x, back - d) && Near(b.x, back - d) && a.y == t3 && b.y <= top - d;
              case SectionMember::Heel:
                return Near(a.y, t3 - d) && Near(b.y, t3 - d) && a.x == back && b.x < B;
              case SectionMember::Toe:
                return Near(a.y, d) && Near(b.y, d) && a.x > 0.0L && b.x == L2;
            }
            return false;
          };
          const std::vector<const Polyline*> bar = LinesOf(figure, FigurePart::Bars);
          EXPECT_EQ(std::count_if(bar.begin(), bar.end(), at), 1) << "member " << m;
          ++lines;
        }
      }
      EXPECT_EQ(LinesOf(figure, FigurePart::Bars).size(), lines);
      EXPECT_EQ(LabelsOf(figure, FigurePart::Bars).size(), texts);
    }
    // The section's figure has no cases, so no bars.
    EXPECT_TRUE(LinesOf(BuildFigure(result), FigurePart::Bars).empty());
  }
  // Nor has the figure of a case under a standard that checks no section.
  Standard unchecked = ShippedStandard("residential");
  unchecked.sections.reset();
  const CalcResult result = RunWall({});
  const CaseResults results = ComputeCases(result.state, ShippedTables(), unchecked, loads);
  const Figure figure = BuildCaseFigure(result, {unchecked, loads, results, 0});
  EXPECT_TRUE(LinesOf(figure, FigurePart::Bars).empty());
  EXPECT_TRUE(LabelsOf(figure, FigurePart::Bars).empty());
}

// With Coulomb or the trial wedge the ground behind is the backfill's surface from the top of the
// stem's back face, and the surcharge stands on it; the trial wedge's governing slip plane rises
// from the foot of the back face at ω up to the surface (the tension crack above it), its angle
// beside it; with the Ka box the ground stays level and no slip plane is drawn. A high slope is
// cut at the figure's edge.
TEST(FigureTest, CaseFiguresDrawTheBackfillAndTheSlipPlane) {
  struct Case {
    const char* name;
    Texts texts;
    LoadConditions loads;
    bool slip;     // a slip plane in every case that has a thrust
    bool crack;    // with its crack
    bool cut;      // the surface rises beyond the figure's edge
    Point corner;  // a corner of the surface the figure shows, from the top of the back face
  };
  LoadConditions ka;
  ka.surcharge = 10.0L;
  ka.seismic = true;
  LoadConditions wedge = ka;
  wedge.earthMethod = EarthMethod::Wedge;
  wedge.slope = 1.5L;
  wedge.slopeHeight = 2.0L;
  LoadConditions coulomb = ka;
  coulomb.seismic = false;
  coulomb.earthMethod = EarthMethod::Coulomb;
  coulomb.slope = 2.0L;
  LoadConditions broken = ka;
  broken.seismic = false;
  broken.earthMethod = EarthMethod::Wedge;
  broken.surface = SurfacePolyline{{{0.0L, 0.0L}, {1.0L, 0.5L}, {2.5L, 0.5L}, {4.0L, 1.5L}}, 10.0L};
  broken.cohesion = EarthCohesion::Crack;
  LoadConditions cliff = wedge;
  cliff.seismic = false;
  cliff.slope = 0.5L;
  cliff.slopeHeight = 20.0L;
  const Case cases[] = {
      {"Ka, level", {}, ka, false, false, false, {0.0L, 0.0L}},
      {"wedge, 1:1.5 up to 2 m", {}, wedge, true, false, false, {3.0L, 2.0L}},
      {"Coulomb, endless 1:2", {}, coulomb, false, false, false, {0.0L, 0.0L}},
      {"wedge, broken surface, cohesion with its crack",
       {{"me_c", "10"}},
       broken,
       true,
       true,
       false,
       {2.5L, 0.5L}},
      {"wedge, 1:0.5 up to 20 m", {}, cliff, true, false, true, {0.0L, 0.0L}},
  };
  const Standard& standard = KeptShippedStandard("residential");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcResult result = RunWall(c.texts);
    const CalcState& s = result.state;
    ASSERT_TRUE(FailedLoadChecks(c.loads, s, standard).empty());
    const CaseResults results = ComputeCases(s, ShippedTables(), standard, c.loads);
    const long double back = s.L2.value() + s.t2.value(), B = s.B.value();
    const long double top = s.Df.value() + s.Hd.value();
    const std::vector<SurfacePiece> pieces = SurfacePiecesOf(c.loads);
    const auto surface = [&](long double x) {
      if (c.loads.earthMethod == EarthMethod::Ka) return top;
      return top + SurfaceHeightOn(SurfacePieceAt(pieces, Real(x - back)), Real(x - back)).value();
    };
    std::size_t slips = 0;
    for (std::size_t i = 0; i < results.cases.size(); ++i) {
      const CaseResult& r = results.cases[i];
      SCOPED_TRACE(CaseId(standard, r));
      const Figure figure = BuildCaseFigure(result, {standard, c.loads, results, i});
      ExpectTextsApart(figure);
      // The ground behind from the top of the back face, every point on the surface, through the
      // corner asked, and a slope that rises past the figure's edge cut at it.
      const std::vector<const Polyline*> ground = LinesOf(figure, FigurePart::GroundBehind);
      ASSERT_FALSE(ground.empty());
      EXPECT_EQ(ground.front()->points.front(), (Point{back, top}));
      bool corner = false;
      for (const Polyline* line : ground) {
        for (const Point& p : line->points) {
          if (!c.cut) {
            EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(surface(p.x)), 1e-9);
          }
          EXPECT_LE(p.y, top * 2.5L);
          corner = corner || (Near(p.x, back + c.corner.x) && Near(p.y, top + c.corner.y));
        }
      }
      EXPECT_TRUE(corner);
      EXPECT_GT(ground.front()->points.back().x, B);
      // The surcharge's arrows end just above the surface.
      for (const Polyline* arrow : LinesOf(figure, FigurePart::Surcharge)) {
        if (!arrow->arrow) continue;
        const Point tip = arrow->points.back();
        EXPECT_GT(tip.y, surface(tip.x));
        EXPECT_LT(tip.y, surface(tip.x) + figure.textHeight * 0.2L);
      }

      const std::vector<const Polyline*> slip = LinesOf(figure, FigurePart::SlipPlane);
      const bool thrust = r.earth && r.earth->meet;
      ASSERT_EQ(!slip.empty(), c.slip && thrust);
      if (slip.empty()) {
        EXPECT_TRUE(LabelsOf(figure, FigurePart::SlipPlane).empty());
        continue;
      }
      ++slips;
      EXPECT_EQ(LabelsOf(figure, FigurePart::SlipPlane),
                std::vector<std::string>{"ω＝" + FixedText(*r.earth->omega, 2) + "°"});
      const Point foot = slip[0]->points.front(), end = slip[0]->points.back();
      EXPECT_EQ(slip[0]->line, LineStyle::Dashed);
      EXPECT_EQ(foot, (Point{B, 0.0L}));
      const long double degrees = std::atan2(end.y, end.x - B) * 180.0L / 3.14159265358979323846L;
      EXPECT_NEAR(static_cast<double>(degrees), static_cast<double>(r.earth->omega->value()), 1e-9);
      EXPECT_LE(end.y, top * 2.5L);
      // Up to the surface, or to the crack's foot with the crack above it.
      ASSERT_EQ(slip.size(), c.crack ? 2u : 1u);
      if (c.cut) continue;
      const Point up = slip.back()->points.back();
      if (c.crack) {
        EXPECT_EQ(slip[1]->points.front(), end);
        EXPECT_EQ(up.x, end.x);
        EXPECT_NEAR(static_cast<double>(up.y - end.y), static_cast<double>(r.earth->zc->value()),
                    1e-9);
      }
      EXPECT_NEAR(static_cast<double>(up.y), static_cast<double>(surface(up.x)), 1e-9);
    }
    EXPECT_EQ(slips > 0, c.slip);
  }
}

// Walls under backfills drawn at random (slopes, berms, broken surfaces, both methods, two
// concrete grades): every case figure keeps its texts clear, the bars' and ω's among them, and
// shows its surcharge.
TEST(FigureTest, CaseFiguresOfBackfillsAtRandom) {
  std::mt19937 random(20270104);
  auto length = [&](int low, int high) {
    std::uniform_real_distribution<double> exponent(std::log(low + 1.0), std::log(high + 1.0));
    return std::to_string(static_cast<int>(std::exp(exponent(random)) - 1.0));
  };
  auto uniform = [&](long double low, long double high) {
    return static_cast<long double>(std::uniform_real_distribution<double>(
        static_cast<double>(low), static_cast<double>(high))(random));
  };
  std::size_t drawn = 0, bars = 0, slips = 0;
  for (int i = 0; i < 150; ++i) {
    const Texts texts = {{"me_hd", length(500, 9999)}, {"me_l1", length(0, 9999)},
                         {"me_l2", length(0, 9999)},   {"me_l3", length(0, 5000)},
                         {"me_t1", length(120, 2000)}, {"me_t2", length(120, 2000)},
                         {"me_t3", length(200, 2000)}, {"me_c", i % 4 == 0 ? "10" : "0"}};
    LoadConditions loads;
    loads.standard = i % 3 == 0 ? "road" : "residential";
    loads.surcharge = i % 2 == 0 ? uniform(0.0L, 30.0L) : 0.0L;
    loads.seismic = i % 5 != 4;
    loads.earthMethod = i % 4 == 1 ? EarthMethod::Coulomb : EarthMethod::Wedge;
    if (loads.earthMethod == EarthMethod::Coulomb || i % 4 == 2) {
      loads.slope = uniform(1.5L, 6.0L);
    } else if (i % 4 == 0) {
      loads.slope = uniform(0.3L, 3.0L);
      loads.slopeHeight = uniform(0.2L, 15.0L);
      loads.cohesion = EarthCohesion::Crack;
    } else {
      SurfacePolyline surface{{{0.0L, 0.0L}}, uniform(0.0L, 15.0L)};
      for (int k = 0; k < 3; ++k) {
        const SurfacePoint& last = surface.points.back();
        surface.points.push_back({last.dx + uniform(0.1L, 4.0L), last.dy + uniform(0.0L, 2.0L)});
      }
      loads.surface = std::move(surface);
    }
    SectionInputs inputs;
    inputs.concrete = loads.standard == "road" ? 30.0L : uniform(0.0L, 1.0L) < 0.5L ? 18.0L : 30.0L;
    std::string wall;
    for (const auto& [box, text] : texts) wall += box + "=" + text + " ";
    SCOPED_TRACE(wall + "case " + std::to_string(i));
    const CalcResult result = RunWall(texts);
    if (result.outcome == RunOutcome::Rejected || result.state.progress < RunStep::Shape) continue;
    const Standard& standard = KeptShippedStandard(loads.standard);
    if (!FailedLoadChecks(loads, result.state, standard).empty()) continue;
    const CaseResults cases =
        ComputeCases(result.state, ShippedTables(), standard, loads, CaseStop::Never, &inputs);
    for (std::size_t c = 0; c < cases.cases.size(); ++c) {
      SCOPED_TRACE(CaseId(standard, cases.cases[c]));
      const Figure figure = BuildCaseFigure(result, {standard, loads, cases, c});
      ExpectTextsApart(figure);
      if (HasFatalFailure()) return;
      ++drawn;
      // The surcharge is drawn wherever it acts, however high the surface rises.
      const CaseResult& r = cases.cases[c];
      EXPECT_EQ(ArrowsOf(figure, FigurePart::Surcharge) > 0,
                SurchargeActs(standard.cases[r.standardCase], loads) && loads.surcharge > 0.0L);
      if (!LabelsOf(figure, FigurePart::Bars).empty()) ++bars;
      if (!LabelsOf(figure, FigurePart::SlipPlane).empty()) ++slips;
    }
  }
  EXPECT_GT(drawn, 300u);
  EXPECT_GT(bars, 100u);
  EXPECT_GT(slips, 100u);
}

}  // namespace
}  // namespace korvanel
