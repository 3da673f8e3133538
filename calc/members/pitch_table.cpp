// Bar pitches for bending (area) and bond (perimeter) in the stem and both slab parts.
#include "calc/members/pitch_table.h"

#include "calc/report/number_format.h"

namespace korvanel {

namespace {

const char* const kCap = "25";

std::string OptionalPitchText(const std::optional<Real>& pitch) {
  return pitch ? PitchText(*pitch) : kCap;
}

std::optional<Real> Smaller(const std::optional<Real>& a, const std::optional<Real>& b) {
  if (!a) return b;
  if (!b) return a;
  return *b < *a ? b : a;
}

std::string SlabPitchText(const SlabPart& part, const std::array<Real, 2>& bar) {
  const std::optional<Real> bending = Pitch(part.at, bar[0]);
  const std::optional<Real> bond = Pitch(part.psi, bar[1]);
  return OptionalPitchText(Smaller(bending, bond));
}

}  // namespace

std::string PitchText(Real pitch) {
  const Real reduced = pitch * 0.8L;  // a 20 % margin
  const Real p = Floor(reduced / 5.0L) * 5.0L;
  if (p <= 10.0L) return "--";
  if (p >= 25.0L) return kCap;
  return FormatFixed(p, 0, 0);
}

std::optional<Real> Pitch(Real required, Real barValue) {
  const Real barsPerMetre = required / barValue;
  if (barsPerMetre == 0.0L) return std::nullopt;
  return Real(100.0L) / barsPerMetre;
}

void WritePitchTable(Host& host, const CalcState& s, const BarTable& bars) {
  host.AddLine("           鉄筋ピッチ一覧表");
  host.AddLine("");
  host.AddLine("┌───┬────┬────┬────┐");
  host.AddLine("│ 鉄筋 │  壁版  │ＢＤ'部 │ ＡＤ部 │");
  host.AddLine("├───┼────┼────┼────┤");
  for (std::size_t i = 0; i < bars.atcm.size(); ++i) {
    const std::array<Real, 2>& bar = bars.atcm[i];
    std::string row = "│" + FormatText(bars.atcm1[i], 6);
    row += "│" + FormatText(OptionalPitchText(Pitch(s.atStem, bar[0])), 6) + "cm";
    row += s.heel ? "│" + FormatText(SlabPitchText(*s.heel, bar), 6) + "cm" : "│   -    ";
    row += s.toe ? "│" + FormatText(SlabPitchText(*s.toe, bar), 6) + "cm│" : "│   -    │";
    host.AddLine(row);
  }
  host.AddLine("└───┴────┴────┴────┘");
  host.AddLine("上記表の注意点：");
  host.AddLine("１．ピッチは5cm単位に丸めてあります。");
  host.AddLine("２．20%の余力を持たせて計算しています。");
  host.AddLine("３．ピッチが25cm以上のものは25cmに丸めています。");
}

}  // namespace korvanel
