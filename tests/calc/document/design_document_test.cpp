// The filed document: its forces tables add up to the sums its checks use, and its pages hold what
// a page holds.
#include "calc/document/design_document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/document/document_pages.h"
#include "calc/document/forces_table.h"
#include "calc/document/summary_table.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

// A wall and its load conditions drawn at random, all four shapes, both standards, water,
// surcharge, fence, earthquakes and the trial wedge.
struct RandomWall {
  BoxTexts boxes;
  LoadConditions loads;
  std::string standard;
};

RandomWall Draw(std::mt19937_64& random) {
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  RandomWall wall;
  const int shape = pick(0, 3);
  wall.boxes["me_hd"] = std::to_string(pick(1000, 6000));
  wall.boxes["me_l1"] = shape == 1 || shape == 3 ? "0" : std::to_string(pick(300, 4000));
  wall.boxes["me_l2"] = shape == 2 || shape == 3 ? "0" : std::to_string(pick(300, 3000));
  wall.boxes["me_t1"] = std::to_string(pick(200, 300));
  wall.boxes["me_t2"] = std::to_string(pick(300, 700));
  wall.boxes["me_t3"] = std::to_string(pick(300, 700));
  wall.boxes["me_fai"] = std::to_string(pick(20, 40));
  wall.standard = pick(0, 1) == 0 ? "residential" : "road";
  LoadConditions& l = wall.loads;
  l.standard = wall.standard;
  l.seismic = pick(0, 1) == 1;
  if (pick(0, 1) == 1) l.surcharge = static_cast<long double>(pick(0, 20));
  if (pick(0, 2) == 0) l.fenceLoad = static_cast<long double>(pick(1, 3));
  const long double t3 = std::stold(wall.boxes["me_t3"]) / 1000.0L;
  if (pick(0, 2) == 0) {
    l.waterBack = t3 * static_cast<long double>(pick(0, 10)) / 10.0L;
    l.waterFront = t3 * static_cast<long double>(pick(0, 10)) / 20.0L;
  } else if (pick(0, 2) == 0) {
    l.earthMethod = EarthMethod::Wedge;
    l.slope = 1.5L + static_cast<long double>(pick(0, 3)) / 10.0L;
    l.slopeHeight = static_cast<long double>(pick(1, 4));
  }
  return wall;
}

// Σ of a column's entries.
Real Column(const ForcesTable& table, std::optional<Real> ForceRow::*column) {
  Real sum = 0.0L;
  for (const ForceRow& row : table.rows) sum = sum + (row.*column).value_or(0.0L);
  return sum;
}

TEST(ForcesTableTest, ColumnsAddUpToTheSumsTheChecksUse) {
  std::mt19937_64 random(20270104);
  const DesignTables& tables = ShippedTables();
  std::size_t checked = 0;
  for (int n = 0; n < 400; ++n) {
    const RandomWall wall = Draw(random);
    const Standard& standard = KeptShippedStandard(wall.standard);
    const CaseRequest request{wall.loads, &standard, {}, {}};
    const Evaluation e = Evaluate(wall.boxes, tables, &request);
    if (!e.cases) continue;
    for (const CaseResult& r : e.cases->cases) {
      if (!r.computed && !r.pressure) continue;
      const ForcesTable table = CaseForcesTable(*e.cases, r, e.run.state, wall.loads);
      const auto near = [](Real sum, Real expected) {
        return std::fabs((sum - expected).value()) <=
               1e-12L * std::max(1.0L, std::fabs(expected.value()));
      };
      EXPECT_TRUE(near(Column(table, &ForceRow::V), r.sumV)) << n;
      EXPECT_TRUE(near(Column(table, &ForceRow::H), r.sumH)) << n;
      EXPECT_TRUE(near(Column(table, &ForceRow::Mr), r.Mr)) << n;
      EXPECT_TRUE(near(Column(table, &ForceRow::Mo), r.Mo)) << n;
      // Each moment is its force times the arm printed beside it.
      for (const ForceRow& row : table.rows) {
        if (row.Mr && row.V) {
          EXPECT_TRUE(near(*row.V * *row.x, *row.Mr)) << row.name;
        }
        if (row.Mo && row.H) {
          EXPECT_TRUE(near(*row.H * *row.y, *row.Mo)) << row.name;
        }
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 500u);
}

// The pages of real documents: no page holds more rows than it has, no ruled row is wider than a
// row, every chapter begins a page, and the text gives every line of them back whole.
TEST(DesignDocumentTest, PagesHoldWhatAPageHolds) {
  std::mt19937_64 random(7);
  const DesignTables& tables = ShippedTables();
  for (int n = 0; n < 60; ++n) {
    const RandomWall wall = Draw(random);
    const Standard& standard = KeptShippedStandard(wall.standard);
    const CaseRequest request{wall.loads, &standard, {}, {}};
    const Evaluation e = Evaluate(wall.boxes, tables, &request);
    if (!e.cases) continue;
    const std::vector<DocumentFile> files{{"at.txt", std::string(64, '0')}};
    const TitleBlock title{"工事", "擁壁", "設計者", "2027-01-04"};
    const DesignDocument document =
        MakeDesignDocument({e, wall.loads, standard, files, tables.bars, title});
    ASSERT_GE(document.pages.size(), 6u);
    for (const DocumentPage& page : document.pages) {
      std::size_t rows = 0;
      for (const DocumentRow& row : page) {
        rows += row.style == RowStyle::Figure ? kFigureRows : row.style == RowStyle::Title ? 2 : 1;
        if (row.text.starts_with("│") || row.text.starts_with("├")) {
          EXPECT_LE(DisplayColumns(row.text), kRowColumns) << row.text;
        }
        // A table's rows are as wide as its rules.
        if (row.text.starts_with("│") && &row != &page.front() &&
            (&row - 1)->text.starts_with("├")) {
          EXPECT_EQ(DisplayColumns(row.text), DisplayColumns((&row - 1)->text)) << row.text;
        }
      }
      EXPECT_LE(rows, kPageRows);
      for (std::size_t i = 1; i < page.size(); ++i) {
        EXPECT_NE(page[i].style, RowStyle::Chapter);
      }
    }
    const std::vector<std::string> text = DesignDocumentText(document);
    EXPECT_EQ(text.back(), PageFooter(document.pages.size(), document.pages.size()));
  }
}

TEST(DocumentPagesTest, ColumnsOfTexts) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 0}, {"abc", 3}, {"kN･m", 4}, {"擁壁", 4}, {"ｱｲ", 2}, {"30°", 4}, {"│─", 4}};
  for (const auto& [text, columns] : cases) EXPECT_EQ(DisplayColumns(text), columns) << text;
  EXPECT_EQ(PadColumns("擁壁", 6), "擁壁  ");
  EXPECT_EQ(PadColumns("擁壁擁壁", 6), "擁壁擁");
  EXPECT_EQ(PadLeftColumns("1.5", 5), "  1.5");
  EXPECT_EQ(CentreColumns("ＯＫ", 8), "  ＯＫ  ");
  // A closing mark never begins a row: the character before it goes down with it.
  EXPECT_EQ(CutColumns("ああああ。", 8), (std::vector<std::string>{"あああ", "あ。"}));
  EXPECT_EQ(CutColumns("abcdef", 4), (std::vector<std::string>{"abcd", "ef"}));
}

std::vector<DocumentLine> Body(std::size_t count, const std::string& text = "本文の行＝1") {
  return std::vector<DocumentLine>(count, {text, RowStyle::Body});
}

TEST(DocumentPagesTest, PageBreaks) {
  // A chapter begins a page even when the page before has room.
  std::vector<DocumentLine> lines = Body(3);
  lines.push_back({"第二章", RowStyle::Chapter});
  lines.push_back({"本文", RowStyle::Body});
  std::vector<DocumentPage> pages = Paginate(lines);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].front().text, "第二章");

  // A ruled table that would cross the foot moves whole to the next page.
  lines = Body(kPageRows - 3);
  for (int i = 0; i < 5; ++i) lines.push_back({"│表│", RowStyle::Body});
  pages = Paginate(lines);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), kPageRows - 3);
  EXPECT_EQ(pages[1].size(), 5u);

  // A heading never ends a page, nor a blank line begins one.
  lines = Body(kPageRows - 2);
  lines.push_back({"", RowStyle::Body});
  lines.push_back({"見出し", RowStyle::Heading});
  lines.push_back({"本文の行＝1", RowStyle::Body});
  pages = Paginate(lines);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].front().text, "見出し");
  EXPECT_EQ(pages[0].size(), kPageRows - 2);

  // A line wider than a row goes on in the rows after it, and the text joins them again.
  lines = {{std::string(kRowColumns + 10, 'x'), RowStyle::Body}};
  pages = Paginate(lines);
  ASSERT_EQ(pages[0].size(), 2u);
  EXPECT_TRUE(pages[0][1].continued);
  EXPECT_EQ(DesignDocumentText({pages, std::nullopt, ""}).front(),
            std::string(kRowColumns + 10, 'x'));
}

}  // namespace
}  // namespace korvanel
