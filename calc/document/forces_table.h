// The forces of a load case as a table whose columns add up to ΣV, ΣH, Mr and Mo: each action in
// the row and the column its sum takes it from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/base/calc_state.h"
#include "calc/cases/case_result.h"
#include "calc/cases/load_conditions.h"

namespace korvanel {

/// One action: its vertical force with its arm and moment, its horizontal force with its height
/// and moment. A moment stands in the resisting column (Mr) or the overturning one (Mo) as the
/// case's sums take it; empty where the action has none.
struct ForceRow {
  std::string name;
  std::optional<Real> V, x, Mr;
  std::optional<Real> H, y, Mo;
};

/// A case's actions and the case's own sums.
struct ForcesTable {
  std::vector<ForceRow> rows;
  Real sumV, sumH, Mr, Mo;
};

/// The table of case `r` of `results` for the wall of `wall` under `loads`.
ForcesTable CaseForcesTable(const CaseResults& results, const CaseResult& r, const CalcState& wall,
                            const LoadConditions& loads);

/// The table as the document prints it: a row per action and the sums' row.
std::vector<std::string> ForcesTableLines(const ForcesTable& table);

}  // namespace korvanel
