// The 総括表's cells from the run's verdicts and the cases' checks, and its ruled lines.
#include "calc/document/summary_table.h"

#include <algorithm>

#include "calc/cases/load_cases.h"
#include "calc/document/document_pages.h"
#include "calc/run/verdict_display.h"
#include "calc/text/number_format.h"

namespace korvanel {

namespace {

constexpr std::size_t kCaptionColumns = 16;
constexpr std::size_t kCellColumns = 10;
constexpr std::size_t kColumnsPerTable = 7;

// A cell of a state alone, without value or allowable.
SummaryCell StateCell(const char* state, std::optional<bool> ok) {
  SummaryCell cell;
  cell.state = state;
  cell.ok = ok;
  return cell;
}

SummaryCell NotMade() { return StateCell(kNotMadeText, std::nullopt); }

const char* Sign(Sense sense, bool ok) {
  if (sense == Sense::AtLeast) return ok ? "≧" : "＜";
  return ok ? "≦" : "＞";
}

// The simplified report's verdict of `kind`, with the report's own signs and decimals.
SummaryCell ReportCell(const Evaluation& e, CheckKind kind) {
  const VerdictField& field = FieldOf(kind);
  const Verdict& verdict = e.verdicts.*field.member;
  const VerdictDisplay& display = DisplayOf(field.member);
  SummaryCell cell;
  cell.ok = verdict.ok;
  if (PartLacking(e.run.state, field.member) && !verdict.ok) {
    cell.state = kLackingText;
    return cell;
  }
  cell.state = StateText(verdict.ok);
  if (!verdict.ok) return cell;
  const bool pitch = kind == CheckKind::Stem || kind == CheckKind::Heel || kind == CheckKind::Toe;
  // The report's own sign: its safety factors and pitches must exceed the limit.
  const char* sign = field.sense == Sense::AtLeast ? "＞" : "≦";
  cell.limit = sign + FixedText(verdict.limit, display.limitDecimals);
  const char* outcome = *verdict.ok ? sign : field.sense == Sense::AtLeast ? "≦" : "＞";
  if (verdict.valueless) cell.value = kNoValueText;
  if (!verdict.valueless) {
    cell.value = FixedText(verdict.value, display.valueDecimals);
    cell.comparison = cell.value + outcome + FixedText(verdict.limit, display.limitDecimals);
    if (pitch) cell.value += "cm";
    cell.margin = Margin(verdict.value, verdict.limit, field.sense);
  }
  return cell;
}

SummaryCell CaseCheckCell(const CaseResult& c, const CaseCheck& check, Sense sense) {
  if (!c.computed && !check.ok) {
    SummaryCell cell = StateCell(kNgText, false);
    cell.note = c.message.value_or("");
    if (!cell.note.empty()) cell.value = kNoValueText;
    return cell;
  }
  // A check without a limit is not made, unless it failed for want of a value (no contact).
  if (!check.limit && !check.ok) {
    // Not checked in this case; its value stands for information.
    SummaryCell cell = NotMade();
    if (check.value) cell.value = FixedText(*check.value, 3);
    return cell;
  }
  SummaryCell cell;
  cell.ok = check.ok;
  cell.state = StateText(check.ok);
  if (check.value) cell.value = FixedText(*check.value, 3);
  if (check.limit) cell.limit = Sign(sense, true) + FixedText(*check.limit, 3);
  if (check.limit && check.value) {
    cell.comparison =
        cell.value + Sign(sense, check.ok.value_or(false)) + FixedText(*check.limit, 3);
  }
  cell.margin = Margin(check.value, check.limit, sense);
  if (!check.value && c.message) {
    cell.note = *c.message;
    cell.value = kNoValueText;
  }
  return cell;
}

// A member in a case: the largest stress ratio of its section where the standard checks
// sections, else the largest bar pitch of the report's rule.
SummaryCell MemberCell(const CaseResult& c, const std::optional<CaseMember>& member, bool lacking) {
  if (lacking) return StateCell(kLackingText, std::nullopt);
  if (!member) {
    if (!c.pressure && c.ok == std::optional<bool>(false)) {
      // No contact pressure for the slab to stand on: the case fails before the member.
      SummaryCell cell = StateCell(kNgText, false);
      cell.value = kNoValueText;
      cell.note = c.message.value_or("");
      return cell;
    }
    if (c.computed) return StateCell(kNotReachedText, std::nullopt);
    return StateCell(kNgText, false);
  }
  SummaryCell cell;
  if (member->section) {
    const SectionCheck& s = *member->section;
    const bool ok = member->ok && s.ok;
    cell.ok = ok;
    cell.state = StateText(ok);
    cell.value = FixedText(s.ratio, 3);
    cell.limit = "≦1.000";
    cell.comparison = cell.value + (s.ratio <= 1.0L ? "≦" : "＞") + "1.000";
    cell.margin = Margin(Real(1.0L), s.ratio, Sense::AtLeast);
    return cell;
  }
  const Verdict largest = LargestPitchVerdict(member->pitches.size(),
                                              [&](std::size_t i) { return member->pitches[i].cm; });
  cell.ok = member->ok;
  cell.state = StateText(member->ok);
  cell.value = FixedText(largest.value, 0) + "cm";
  cell.limit = "＞" + FixedText(largest.limit, 0);
  cell.comparison = cell.value + (member->ok ? "＞" : "≦") + FixedText(largest.limit, 0) + "cm";
  cell.margin = Margin(largest.value, largest.limit, Sense::AtLeast);
  return cell;
}

// The rows of the table and the caption each has.
struct RowPlan {
  CheckKind check;
  const char* caption;
};
constexpr RowPlan kRows[] = {
    {CheckKind::Sliding, "滑動"},
    {CheckKind::Overturning, "転倒"},
    {CheckKind::Eccentricity, "偏心"},
    {CheckKind::Bearing, "支持力"},
    {CheckKind::BearingUnclamped, "接地圧（補足）"},
    {CheckKind::MaxReaction, "最大地盤反力度"},
    {CheckKind::Stem, "壁版"},
    {CheckKind::Heel, "踵版ＢＤ'部"},
    {CheckKind::Toe, "つま先版ＡＤ部"},
};

// A column's name in at most two lines: where it is too wide, cut before 地震時.
std::vector<std::string> HeadLines(const std::string& name) {
  if (DisplayColumns(name) <= kCellColumns) return {name};
  const std::size_t at = name.rfind("地震時");
  if (at != std::string::npos && at > 0 && DisplayColumns(name.substr(0, at)) <= kCellColumns) {
    return {name.substr(0, at), name.substr(at)};
  }
  return CutColumns(name, kCellColumns);
}

// The lines of one cell of a row: value, limit, verdict.
std::array<std::string, 3> CellLines(const SummaryCell& cell) {
  return {PadLeftColumns(cell.value + " ", kCellColumns),
          PadLeftColumns(cell.limit + " ", kCellColumns), CentreColumns(cell.state, kCellColumns)};
}

std::string Rule(const char* left, const char* middle, const char* right, std::size_t cells) {
  std::string line = left;
  for (std::size_t i = 0; i < kCaptionColumns / 2; ++i) line += "─";
  for (std::size_t c = 0; c < cells; ++c) {
    line += middle;
    for (std::size_t i = 0; i < kCellColumns / 2; ++i) line += "─";
  }
  return line + right;
}

}  // namespace

SummaryTable MakeSummaryTable(const Evaluation& e, const Standard& standard) {
  const CaseResults& cases = e.cases.value();
  SummaryTable table;
  table.columns.push_back(kSimplifiedReportCaption);
  table.names.push_back(kSimplifiedReportCaption);
  table.placements.push_back("");
  for (std::size_t i = 0; i < cases.cases.size(); ++i) {
    const CaseResult& c = cases.cases[i];
    const bool twinned = i + 1 < cases.cases.size() && cases.cases[i + 1].unloaded;
    table.columns.push_back(standard.cases[c.standardCase].name);
    table.names.push_back(CaseName(standard, c));
    table.placements.push_back(c.unloaded ? "載荷なし" : twinned ? "載荷" : "");
  }
  const CalcState& s = e.run.state;
  const bool noHeel = !HasHeel(s.shape), noToe = !HasToe(s.shape);
  for (const RowPlan& plan : kRows) {
    if (plan.check == CheckKind::MaxReaction && standard.bearing.reactionLimits.empty()) continue;
    SummaryTableRow& row = table.rows.emplace_back();
    row.check = plan.check;
    row.caption = plan.caption;
    row.cells.push_back(plan.check == CheckKind::MaxReaction ? NotMade()
                                                             : ReportCell(e, plan.check));
    for (const CaseResult& c : cases.cases) {
      switch (plan.check) {
        case CheckKind::Sliding:
          row.cells.push_back(CaseCheckCell(c, c.sliding, Sense::AtLeast));
          break;
        case CheckKind::Overturning:
          row.cells.push_back(CaseCheckCell(c, c.overturning, Sense::AtLeast));
          break;
        case CheckKind::Eccentricity:
          if (!c.pressure && c.ok == std::optional<bool>(false) && !c.eccentricity.limit) {
            // A case that checks no eccentricity fails where its resultant leaves the base.
            SummaryCell cell = StateCell(kNgText, false);
            cell.value = kNoValueText;
            cell.note = c.message.value_or("");
            row.cells.push_back(std::move(cell));
          } else {
            row.cells.push_back(CaseCheckCell(c, c.eccentricity, Sense::AtMost));
          }
          break;
        case CheckKind::Bearing:
          row.cells.push_back(CaseCheckCell(c, c.bearing, Sense::AtMost));
          break;
        case CheckKind::MaxReaction:
          row.cells.push_back(CaseCheckCell(c, c.maxReaction, Sense::AtMost));
          break;
        case CheckKind::BearingUnclamped:
          row.cells.push_back(NotMade());
          break;
        case CheckKind::Stem:
          row.cells.push_back(MemberCell(c, c.stem, false));
          break;
        case CheckKind::Heel:
          row.cells.push_back(MemberCell(c, c.heel, noHeel));
          break;
        case CheckKind::Toe:
          row.cells.push_back(MemberCell(c, c.toe, noToe));
          break;
      }
    }
  }
  // A member the wall lacks has no row.
  std::erase_if(table.rows, [](const SummaryTableRow& row) {
    return std::all_of(row.cells.begin(), row.cells.end(),
                       [](const SummaryCell& cell) { return cell.state == kLackingText; });
  });
  table.overall = e.overall;
  // What decides: the worst failure, or the check nearest its allowable.
  std::optional<long double> decidingMargin;
  bool decidingValueless = false;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t c = 0; c < table.rows[r].cells.size(); ++c) {
      const SummaryCell& cell = table.rows[r].cells[c];
      if (!cell.ok) continue;
      if (!*cell.ok) ++table.failures;
      if (table.overall == std::optional<bool>(false) && *cell.ok) continue;
      if (decidingValueless) continue;
      if (!cell.margin) {
        if (!*cell.ok) {
          table.deciding = DecidingCell{r, c};
          decidingValueless = true;
        }
        continue;
      }
      if (!decidingMargin || *cell.margin < *decidingMargin) {
        decidingMargin = cell.margin;
        table.deciding = DecidingCell{r, c};
      }
    }
  }
  return table;
}

std::vector<std::string> SummaryTableLines(const SummaryTable& table) {
  std::vector<std::string> lines;
  const std::size_t columns = table.columns.size();
  for (std::size_t first = 0; first < columns; first += kColumnsPerTable) {
    const std::size_t last = std::min(columns, first + kColumnsPerTable);
    const std::size_t count = last - first;
    if (first > 0) lines.push_back("");
    lines.push_back(Rule("┌", "┬", "┐", count));
    // The head: each name in up to two lines, and the placement under it where any column has one.
    std::array<std::string, 3> head{"│" + PadColumns("検討項目", kCaptionColumns),
                                    "│" + PadColumns("", kCaptionColumns),
                                    "│" + PadColumns("", kCaptionColumns)};
    bool placed = false;
    for (std::size_t c = first; c < last; ++c) {
      const std::vector<std::string> name = HeadLines(table.columns[c]);
      head[0] += "│" + CentreColumns(name[0], kCellColumns);
      head[1] += "│" + CentreColumns(name.size() > 1 ? name[1] : "", kCellColumns);
      head[2] += "│" + CentreColumns(table.placements[c], kCellColumns);
      placed = placed || !table.placements[c].empty();
    }
    bool twoLines = false;
    for (std::size_t c = first; c < last; ++c) {
      twoLines = twoLines || DisplayColumns(table.columns[c]) > kCellColumns;
    }
    lines.push_back(head[0] + "│");
    if (twoLines) lines.push_back(head[1] + "│");
    if (placed) lines.push_back(head[2] + "│");
    for (const SummaryTableRow& row : table.rows) {
      lines.push_back(Rule("├", "┼", "┤", count));
      std::array<std::string, 3> texts{"│" + PadColumns(row.caption, kCaptionColumns),
                                       "│" + PadColumns("", kCaptionColumns),
                                       "│" + PadColumns("", kCaptionColumns)};
      for (std::size_t c = first; c < last; ++c) {
        const std::array<std::string, 3> cell = CellLines(row.cells[c]);
        for (std::size_t k = 0; k < 3; ++k) texts[k] += "│" + cell[k];
      }
      for (std::string& text : texts) lines.push_back(text + "│");
    }
    lines.push_back(Rule("└", "┴", "┘", count));
  }
  return lines;
}

std::string DecidingText(const SummaryTable& table) {
  if (!table.deciding) return "";
  const SummaryTableRow& row = table.rows[table.deciding->row];
  const SummaryCell& cell = row.cells[table.deciding->column];
  const std::string& column = table.names[table.deciding->column];
  std::string text =
      table.overall == std::optional<bool>(false) ? "　決定：" : "　最も余裕の小さい照査：";
  text += column + "の" + row.caption;
  if (!cell.comparison.empty()) text += "　" + cell.comparison;
  text += "　" + cell.state;
  if (!cell.note.empty()) text += "（" + cell.note + "）";
  if (table.failures > 1) text += "（ＮＧ" + std::to_string(table.failures) + "件）";
  return text;
}

std::vector<std::string> RuleDifferenceLines(const SummaryTable& table, const Standard& standard) {
  std::vector<std::string> lines;
  for (const SummaryTableRow& row : table.rows) {
    const std::optional<bool> report = row.cells[0].ok;
    if (!report) continue;
    bool differs = false;
    for (std::size_t c = 1; c < row.cells.size(); ++c) {
      if (row.cells[c].ok && *row.cells[c].ok != *report) differs = true;
    }
    if (!differs) continue;
    switch (row.check) {
      case CheckKind::Sliding:
      case CheckKind::Overturning:
        lines.push_back("　" + row.caption +
                        "：簡易計算書は荷重条件を含まず、Ｆを小数２位に丸めて＞1.5、荷重ケースは");
        lines.push_back("　　荷重条件を含み、丸めないＦ≧規準の安全率。");
        break;
      case CheckKind::Bearing:
        lines.push_back(
            "　支持力：簡易計算書は荷重条件を含まず、旧来の支持力係数表と、負の設計モーメントを");
        lines.push_back("　　０とした接地圧（荷重の傾斜を考慮しない）、");
        lines.push_back(std::string("　　荷重ケースは") +
                        (standard.bearing.method == BearingMethod::RoadIv
                             ? "道路橋示方書Ⅳの式（有効載荷幅、荷重の傾斜）"
                             : "告示第1113号の式（同告示の支持力係数、荷重の傾斜）") +
                        "によります。");
        break;
      case CheckKind::Stem:
      case CheckKind::Heel:
      case CheckKind::Toe:
        lines.push_back("　" + row.caption +
                        "：簡易計算書は荷重条件を含まない必要鉄筋量からの最大ピッチ＞10cm、");
        lines.push_back("　　荷重ケースは荷重条件を含む配筋の応力度。");
        break;
      default:
        break;
    }
  }
  return lines;
}

}  // namespace korvanel
