// The 総括表 with a column per load case: its columns, the cells of checks a case does not make,
// of parts the wall lacks (no row) and of a case without contact pressure, the overall verdict over
// every column, and what decides it.
#include "calc/document/summary_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/cases/load_cases.h"
#include "calc/run/calculate.h"
#include "calc/run/verdict_display.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

std::vector<std::string> States(const SummaryTableRow& row) {
  std::vector<std::string> states;
  for (const SummaryCell& cell : row.cells) states.push_back(cell.state);
  return states;
}

TEST(SummaryTableTest, ColumnsCellsAndOverall) {
  struct Wall {
    const char* name;
    BoxTexts boxes;
    // Per row (sliding, overturning, eccentricity, bearing, the report's unclamped contact
    // pressure, stem, heel, toe), the states: the simplified report's, then each case's.
    std::vector<std::vector<std::string>> states;
    std::optional<bool> overall;
  };
  const std::string ok = kOkText, ng = kNgText, none = kNotMadeText;
  const std::vector<Wall> walls = {
      {"start-up wall",
       {},
       {{ok, ng, ng, none, none, ng, ng},
        {ok, ok, ok, none, none, ok, ok},
        {ok, ok, ok, none, none, ok, ok},
        {ok, ok, ok, none, none, ok, ok},
        {ok, none, none, none, none, none, none},
        {ok, ng, ng, ok, ok, ok, ok},
        {ok, ok, ok, ok, ok, ok, ok},
        {ok, ok, ok, ok, ok, ok, ok}},
       false},
      // No contact pressure in any case: eccentricity NG in every case (中地震時 checks none, but
      // its resultant leaves the base), bearing NG where the case has a limit, the slabs not
      // computed; no heel, so no twins and no row of the heel.
      {"toe only",
       {{"me_l1", "0"}},
       {{ng, ng, none, ng},
        {ng, ng, none, ng},
        {ng, ng, ng, ng},
        {ok, ng, none, ng},
        {ok, none, none, none},
        {ok, ng, ok, ok},
        {ok, ng, ng, ng}},
       false},
  };
  const Standard standard = ShippedStandard("residential");
  LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  for (const Wall& wall : walls) {
    SCOPED_TRACE(wall.name);
    const CaseRequest request{loads, &standard, {}, {}};
    const Evaluation evaluation = Evaluate(wall.boxes, ShippedTables(), &request);
    const CaseResults& cases = evaluation.cases.value();
    const SummaryTable table = MakeSummaryTable(evaluation, standard);
    ASSERT_EQ(table.columns.size(), 1 + cases.cases.size());
    ASSERT_EQ(table.placements.size(), table.columns.size());
    EXPECT_EQ(table.columns[0], kSimplifiedReportCaption);
    for (std::size_t i = 0; i < cases.cases.size(); ++i) {
      const CaseResult& c = cases.cases[i];
      EXPECT_EQ(table.columns[1 + i], standard.cases[c.standardCase].name);
      const bool twinned = i + 1 < cases.cases.size() && cases.cases[i + 1].unloaded;
      EXPECT_EQ(table.placements[1 + i], c.unloaded ? "載荷なし" : twinned ? "載荷" : "");
      // Each case's own value in its own column, with its allowable.
      if (c.sliding.value) {
        EXPECT_EQ(table.rows[0].cells[1 + i].value, FixedText(*c.sliding.value, 3));
        if (c.sliding.limit) {
          EXPECT_TRUE(table.rows[0].cells[1 + i].limit.ends_with(FixedText(*c.sliding.limit, 3)));
        }
      }
    }
    ASSERT_EQ(table.rows.size(), wall.states.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      EXPECT_EQ(States(table.rows[r]), wall.states[r]) << table.rows[r].caption;
      for (const SummaryCell& cell : table.rows[r].cells) {
        EXPECT_EQ(cell.ok == std::optional<bool>(false), cell.state == ng) << table.rows[r].caption;
      }
    }
    EXPECT_EQ(table.overall, wall.overall);
  }
}

// What decides: the NG cell farthest from its allowable, else the one nearest it.
TEST(SummaryTableTest, TheDecidingCell) {
  const DesignTables& tables = ShippedTables();
  const Standard& standard = KeptShippedStandard("residential");
  LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  const CaseRequest request{loads, &standard, {}, {}};
  const Evaluation ng = Evaluate({}, tables, &request);
  const SummaryTable table = MakeSummaryTable(ng, standard);
  ASSERT_TRUE(table.deciding);
  const SummaryCell& cell = table.rows[table.deciding->row].cells[table.deciding->column];
  EXPECT_EQ(cell.ok, std::optional<bool>(false));
  for (const SummaryTableRow& row : table.rows) {
    for (const SummaryCell& other : row.cells) {
      if (other.ok == std::optional<bool>(false) && other.margin) {
        EXPECT_GE(*other.margin, *cell.margin);
      }
    }
  }
  EXPECT_EQ(DecidingText(table),
            "　決定：大地震時（踵版上の載荷重なし）の滑動　0.592＜1.000　ＮＧ（ＮＧ6件）");

  const Evaluation ok = Evaluate({{"me_l1", "9999"}, {"me_hd", "500"}}, tables, &request);
  const SummaryTable passing = MakeSummaryTable(ok, standard);
  ASSERT_EQ(passing.overall, std::optional<bool>(true));
  ASSERT_TRUE(passing.deciding);
  EXPECT_EQ(passing.failures, 0u);
  EXPECT_TRUE(DecidingText(passing).starts_with("　最も余裕の小さい照査："));
}

}  // namespace
}  // namespace korvanel
