// Contact pressure σ = ΣW/A ± M/Z and the allowable bearing capacity of a continuous footing.
#include "calc/stability/bearing.h"

#include "calc/report/number_format.h"
#include "calc/report/round.h"

namespace korvanel {

void ComputeContactPressure(CalcState& s) {
  ComputeBaseSection(s);
  ComputeEdgePressures(s);
}

void ComputeBaseSection(CalcState& s) {
  s.A = s.B * 1.0L;
  s.Z = RoundHalfUp(s.decimals, IntPower(s.B, 2) * 1.0L / 6.0L);
}

void ComputeEdgePressures(CalcState& s) {
  const int dec = s.decimals;
  s.sumWOverA = RoundHalfUp(dec, s.sumW / s.A);
  s.MOverZ = RoundHalfUp(dec, (s.Mo + s.Me) / s.Z);
  s.M = RoundHalfUp(dec, s.Mo + s.Me);
  // A negative design moment is resisted by the passive pressure behind the wall.
  if (s.M < 0.0L) {
    s.M = 0.0L;
    s.MOverZ = 0.0L;
  }
  s.sigmaHigh = RoundHalfUp(dec, s.sumWOverA + s.MOverZ);
  s.sigmaLow = RoundHalfUp(dec, s.sumWOverA - s.MOverZ);
}

void ComputeBearingFactors(CalcState& s, const BearingFactorTable& factors) {
  s.alpha = 1.0L;
  s.beta = 0.5L;
  s.Nc = LookupNc(factors, s.phi);
  s.Nr = LookupNr(factors, s.phi);
  s.Nq = LookupNq(factors, s.phi);
}

void ComputeAllowableBearing(CalcState& s) {
  s.qa = AllowableBearing(CohesionTerm(s), WidthTerm(s), DepthTerm(s), s.decimals);
}

namespace {

void WriteFactorTable(ReportSink& host) {
  static const char* const kLines[] = {
      "支持力係数Ｎc,Ｎr,Ｎqの表", "φ(度) Ｎｃ Ｎｒ Ｎｑ",      "┌───┬──┬───┬──┐",
      "│φ(度)│Ｎｃ│ Ｎｒ │Ｎｑ│",  "├───┼──┼───┼──┤",           "│ 0    │ 5.3│   0  │ 3  │",
      "│ 5    │ 5.3│   0  │ 3.4│", "│10    │ 5.3│   0  │ 3.9│", "│15    │ 6.5│   1.2│ 4.7│",
      "│20    │ 7.9│   2  │ 5.9│", "│25    │ 9.9│   3.3│ 7.6│", "│28    │11.4│   4.4│ 9.1│",
      "│32    │20.9│  10.6│16.1│", "│36    │42.2│  30.5│33.6│", "│40    │95.7│ 114  │83.2│",
      "└───┴──┴───┴──┘",
  };
  for (const char* line : kLines) host.AddLine(line);
}

}  // namespace

void ComputeBearing(CalcState& s, const BearingFactorTable& factors) {
  ComputeContactPressure(s);
  ComputeBearingFactors(s, factors);
  ComputeAllowableBearing(s);
}

void ComputeBearingVerdict(CalcState& s) { s.bearingOk = !(s.sigmaHigh / s.qa > 1.0L); }

void WriteBearing(ReportSink& host, const CalcState& s, bool verdictReached) {
  host.AddLine("");
  host.AddLine("６．接地圧の検討");
  host.AddLine("設計モーメント");
  host.AddLine(Format("Ｍ＝Ｍｏ＋Ｍｅ＝%8.3f＋(%8.3f)＝%8.3f", {s.Mo, s.Me, s.M}));
  if (!(s.M > 0.0L)) {
    host.AddLine("（設計モーメントが負の値になるので背面側の受働土圧の抵抗を考慮して０とする）");
  }
  host.AddLine(Format("底面積　　Ａ＝1.00×%8.3f＝%8.3f㎡", {s.B, s.A}));
  host.AddLine(Format("断面係数　Ｚ＝1.00×%8.3f×%8.3f／６＝%8.3fm3", {s.B, s.B, s.Z}));
  host.AddLine("以上より");
  host.AddLine("接地圧");
  host.AddLine("　σ＝ΣＷ／Ａ　±　Ｍ／Ｚ＝");
  host.AddLine(Format("　＝%8.3f÷%8.3f±%8.3f÷%8.3f", {s.sumW, s.A, s.M, s.Z}));
  host.AddLine(Format("　＝%8.3f±%8.3f", {s.sumWOverA, s.MOverZ}));
  host.AddLine(Format("　＝｛%8.3f　，　%8.3f｝", {s.sigmaHigh, s.sigmaLow}));
  host.AddLine("");
  host.AddLine("次に支持力公式によって地盤支持力を求める");
  host.AddLine(Format("　粘着力　　　　　　ｃ＝%8.3f", {s.c}));
  host.AddLine(Format("　土の単位体積重量　γ１＝γ２＝%8.3f", {s.gamma}));
  host.AddLine(Format("　基礎幅　　　　　　Ｂ＝%8.3f", {s.B}));
  host.AddLine(Format("　根入れ深さ　　　　Ｄｆ＝%8.3f", {s.Df}));
  host.AddLine("基礎の形状が連続基礎であるから");
  host.AddLine(Format("　形状係数　α＝%8.3f　β＝%8.3f", {s.alpha, s.beta}));
  host.AddLine(Format("　また　φ＝%8.3f°より", {s.phi}));
  host.AddLine(Format("　支持力係数　Ｎｃ＝%8.3f　Ｎｒ＝%8.3f　Ｎｑ＝%8.3f", {s.Nc, s.Nr, s.Nq}));
  host.AddLine("支持力公式を用いて、");
  host.AddLine("Ｌqa＝１／３（α・c・Ｎc＋β・γ1・Ｂ・Ｎr＋γ2・Ｄf・Ｎq）");
  host.AddLine(Format("　　　＝%8.3fｋN/㎡", {s.qa}));
  host.AddLine("以上より");
  if (!verdictReached) return;
  host.AddLine("接地圧　σ＝ " + FormatFixed(s.sigmaHigh, 10, 2) +
               (s.bearingOk ? "＜　Ｌqa＝ " : "＞　Ｌqa＝ ") + FormatFixed(s.qa, 10, 2) +
               (s.bearingOk ? "　故にＯＫ" : "　故にＮＧ"));
  host.AddLine("");
  host.AddLine("");
  WriteFactorTable(host);
}

}  // namespace korvanel
