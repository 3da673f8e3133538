// Each action of a case in the columns of ΣV, ΣH, Mr and Mo, in the order the case adds them.
#include "calc/document/forces_table.h"

#include "calc/document/document_pages.h"
#include "calc/text/number_format.h"

namespace korvanel {

ForcesTable CaseForcesTable(const CaseResults& results, const CaseResult& r, const CalcState& wall,
                            const LoadConditions& loads) {
  ForcesTable table;
  table.sumV = r.sumV;
  table.sumH = r.sumH;
  table.Mr = r.Mr;
  table.Mo = r.Mo;
  std::vector<ForceRow>& rows = table.rows;
  for (std::size_t i = 0; i < results.weightCount; ++i) {
    const CaseWeight& w = results.weights[i];
    if (w.W == 0.0L) continue;  // a part the wall does not have
    ForceRow& row = rows.emplace_back();
    row.name = w.name;
    row.V = w.W;
    row.x = w.x;
    row.Mr = w.W * w.x;
    if (w.inertia && r.kh > 0.0L) {
      // Its inertia kh·W at its centroid overturns.
      row.H = r.kh * w.W;
      row.y = w.y;
      row.Mo = r.kh * w.W * w.y;
    }
  }
  const CaseForces& f = r.forces;
  if (f.surcharge > 0.0L) {
    rows.push_back(
        {"載荷重", f.surcharge, f.surchargeArm, f.surcharge * f.surchargeArm, {}, {}, {}});
  }
  if (f.uplift > 0.0L) {
    // The uplift lessens ΣV; its moment about the toe overturns.
    rows.push_back({"揚圧力", -f.uplift, f.upliftArm, {}, {}, {}, f.uplift * f.upliftArm});
  }
  if (r.earth) {
    const CaseEarth& e = *r.earth;
    rows.push_back({"土圧", e.PV, e.xP, e.PV * e.xP, e.PH, e.yE, e.PH * e.yE});
  } else {
    rows.push_back({"土圧", {}, {}, {}, f.earth, f.earthHeight, f.earth * f.earthHeight});
  }
  const Real hwb = loads.waterBack.value_or(0.0L);
  const Real hwf = loads.waterFront.value_or(0.0L);
  if (f.waterBack > 0.0L) {
    rows.push_back({"背面水圧", {}, {}, {}, f.waterBack, hwb / 3.0L, f.waterBack * hwb / 3.0L});
  }
  if (f.waterFront > 0.0L) {
    // The front water pushes back: it lessens ΣH, and its moment resists.
    rows.push_back({"前面水圧", {}, {}, f.waterFront * hwf / 3.0L, -f.waterFront, hwf / 3.0L, {}});
  }
  if (f.fence > 0.0L) {
    const Real arm = wall.parts.H0 + loads.fenceHeight;
    rows.push_back({"フェンス荷重", {}, {}, {}, f.fence, arm, f.fence * arm});
  }
  return table;
}

namespace {

constexpr std::size_t kNameColumns = 16;
constexpr std::size_t kValueColumns = 10;

std::string Cell(const std::optional<Real>& value, int decimals) {
  if (!value) return std::string(kValueColumns, ' ');
  return PadLeftColumns(FormatFixed(*value, 0, decimals), kValueColumns);
}

}  // namespace

std::vector<std::string> ForcesTableLines(const ForcesTable& table) {
  std::vector<std::string> lines;
  lines.push_back("┌────────┬─────┬─────┬─────┬─────┬─────┬─────┐");
  lines.push_back(
      "│" + PadColumns("　部位", kNameColumns) + "│" + PadColumns("  Ｖ(kN)", kValueColumns) + "│" +
      PadColumns("  ｘ(m)", kValueColumns) + "│" + PadColumns("Ｍｒ(kN･m)", kValueColumns) + "│" +
      PadColumns("  Ｈ(kN)", kValueColumns) + "│" + PadColumns("  ｙ(m)", kValueColumns) + "│" +
      PadColumns("Ｍｏ(kN･m)", kValueColumns) + "│");
  lines.push_back("├────────┼─────┼─────┼─────┼─────┼─────┼─────┤");
  for (const ForceRow& row : table.rows) {
    lines.push_back("│" + PadColumns(row.name, kNameColumns) + "│" + Cell(row.V, 2) + "│" +
                    Cell(row.x, 3) + "│" + Cell(row.Mr, 2) + "│" + Cell(row.H, 2) + "│" +
                    Cell(row.y, 3) + "│" + Cell(row.Mo, 2) + "│");
  }
  lines.push_back("├────────┼─────┼─────┼─────┼─────┼─────┼─────┤");
  lines.push_back("│" + PadColumns("　合計", kNameColumns) + "│" + Cell(table.sumV, 2) + "│" +
                  Cell(std::nullopt, 3) + "│" + Cell(table.Mr, 2) + "│" + Cell(table.sumH, 2) +
                  "│" + Cell(std::nullopt, 3) + "│" + Cell(table.Mo, 2) + "│");
  lines.push_back("└────────┴─────┴─────┴─────┴─────┴─────┴─────┘");
  return lines;
}

}  // namespace korvanel
