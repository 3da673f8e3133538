// The bar pitch table: the rows of the stem and both slab parts, one bar after the other.
#include "calc/members/pitch_table.h"

#include "calc/text/line_writer.h"

namespace korvanel {

namespace {

void AppendCell(std::string& row, const PitchEntry& entry) {
  row += "│";
  AppendText(row, PitchText(entry), 6);
  row += "cm";
}

}  // namespace

std::string PitchText(const PitchEntry& entry) {
  switch (entry.mark) {
    case PitchMark::TooClose:
      return "--";
    case PitchMark::Cap:
      return "25";
    case PitchMark::Pitch:
      break;
  }
  return FormatFixed(entry.cm, 0, 0);
}

void WritePitchTable(ReportSink& sink, const CalcState& s, const BarTable& bars) {
  LineWriter out(sink);
  out.Line("           鉄筋ピッチ一覧表");
  out.Line("");
  out.Line("┌───┬────┬────┬────┐");
  out.Line("│ 鉄筋 │  壁版  │ＢＤ'部 │ ＡＤ部 │");
  out.Line("├───┼────┼────┼────┤");
  for (std::size_t i = 0; i < s.pitchRows; ++i) {
    const PitchRow& entries = s.pitches[i];
    std::string& row = out.Begin();
    row += "│";
    AppendText(row, bars.atcm1[i], 6);
    AppendCell(row, entries.stem);
    if (entries.heel) {
      AppendCell(row, *entries.heel);
    } else {
      row += "│   -    ";
    }
    if (entries.toe) {
      AppendCell(row, *entries.toe);
      row += "│";
    } else {
      row += "│   -    │";
    }
    out.End();
  }
  if (s.pitchRows < bars.atcm.size()) return;
  out.Line("└───┴────┴────┴────┘");
  out.Line("上記表の注意点：");
  out.Line("１．ピッチは5cm単位に丸めてあります。");
  out.Line("２．20%の余力を持たせて計算しています。");
  out.Line("３．ピッチが25cm以上のものは25cmに丸めています。");
}

}  // namespace korvanel
