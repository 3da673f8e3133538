// The 総括表 of the filed document: a row per check, a column for the simplified report and one
// per load case, each cell the value, its allowable and the verdict; and what decides the whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/cases/standard.h"
#include "calc/checks/check.h"
#include "calc/evaluation/evaluation.h"

namespace korvanel {

/// The caption of the simplified report's column.
inline constexpr const char* kSimplifiedReportCaption = "簡易計算書";
/// A check the column does not make.
inline constexpr const char* kNotMadeText = "―";
/// The value of a check that failed for want of a value: the resultant outside the base.
inline constexpr const char* kNoValueText = "底版外";

/// One cell; `margin` is 1 at the allowable and above 1 on the safe side (Margin), empty where
/// the check has no value to compare.
struct SummaryCell {
  std::string value;  ///< the digits, empty where no value exists
  std::string limit;  ///< the sign and the allowable ("≧1.500"), empty where none
  /// The value against the allowable as it came out ("0.592＜1.000"), empty where no value.
  std::string comparison;
  std::string state;  ///< ＯＫ, ＮＧ, 部位なし, 未計算, or ― where the column does not check it
  std::optional<bool> ok;
  std::optional<long double> margin;
  std::string note;  ///< why a failed check has no value (the case's message)
};

/// What a row checks: a check of the wall, or a member's section.
struct SummaryTableRow {
  CheckKind check;
  std::string caption;
  std::vector<SummaryCell> cells;  ///< in the order of the columns
};

/// The cell that decides the overall verdict.
struct DecidingCell {
  std::size_t row, column;
};

struct SummaryTable {
  std::vector<std::string> columns;     ///< 簡易計算書, then each case by its name
  std::vector<std::string> placements;  ///< under each column's name: 載荷, 載荷なし or empty
  std::vector<std::string> names;       ///< each column's whole name, as the text names it
  std::vector<SummaryTableRow> rows;
  std::optional<bool> overall;  ///< the evaluation's one verdict
  /// NG: the failing cell farthest from its allowable (one without a value first); OK: the cell
  /// nearest its allowable.
  std::optional<DecidingCell> deciding;
  std::size_t failures = 0;  ///< the NG cells
};

/// The table of a wall judged with its load cases (`evaluation.cases`) of `standard`.
SummaryTable MakeSummaryTable(const Evaluation& evaluation, const Standard& standard);

/// The table as ruled lines, in groups of at most seven columns.
std::vector<std::string> SummaryTableLines(const SummaryTable& table);

/// The line that says what decides the overall verdict, or empty without a deciding cell.
std::string DecidingText(const SummaryTable& table);

/// For each check whose verdict differs between the simplified report and a case, one line that
/// says which rule each takes.
std::vector<std::string> RuleDifferenceLines(const SummaryTable& table, const Standard& standard);

}  // namespace korvanel
