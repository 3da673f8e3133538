// The lines of contact pressure σ = ΣW/A ± M/Z and the allowable bearing capacity of a continuous
// footing.
#include "calc/stability/bearing.h"

#include "calc/text/line_writer.h"

namespace korvanel {

namespace {

void WriteFactorTable(LineWriter& out) {
  static const char* const kLines[] = {
      "支持力係数Ｎc,Ｎr,Ｎqの表", "φ(度) Ｎｃ Ｎｒ Ｎｑ",      "┌───┬──┬───┬──┐",
      "│φ(度)│Ｎｃ│ Ｎｒ │Ｎｑ│",  "├───┼──┼───┼──┤",           "│ 0    │ 5.3│   0  │ 3  │",
      "│ 5    │ 5.3│   0  │ 3.4│", "│10    │ 5.3│   0  │ 3.9│", "│15    │ 6.5│   1.2│ 4.7│",
      "│20    │ 7.9│   2  │ 5.9│", "│25    │ 9.9│   3.3│ 7.6│", "│28    │11.4│   4.4│ 9.1│",
      "│32    │20.9│  10.6│16.1│", "│36    │42.2│  30.5│33.6│", "│40    │95.7│ 114  │83.2│",
      "└───┴──┴───┴──┘",
  };
  for (const char* line : kLines) out.Line(line);
}

}  // namespace

void WriteBearing(ReportSink& sink, const CalcState& s) {
  LineWriter out(sink);
  out.Line("");
  out.Line("６．接地圧の検討");
  out.Line("設計モーメント");
  out.Format("Ｍ＝Ｍｏ＋Ｍｅ＝%8.3f＋(%8.3f)＝%8.3f", {s.Mo, s.Me, s.M});
  if (!(s.M > 0.0L)) {
    out.Line("（設計モーメントが負の値になるので背面側の受働土圧の抵抗を考慮して０とする）");
  }
  out.Format("底面積　　Ａ＝1.00×%8.3f＝%8.3f㎡", {s.B, s.A});
  out.Format("断面係数　Ｚ＝1.00×%8.3f×%8.3f／６＝%8.3fm3", {s.B, s.B, s.Z});
  out.Line("以上より");
  out.Line("接地圧");
  out.Line("　σ＝ΣＷ／Ａ　±　Ｍ／Ｚ＝");
  out.Format("　＝%8.3f÷%8.3f±%8.3f÷%8.3f", {s.sumW, s.A, s.M, s.Z});
  out.Format("　＝%8.3f±%8.3f", {s.sumWOverA, s.MOverZ});
  out.Format("　＝｛%8.3f　，　%8.3f｝", {s.sigmaHigh, s.sigmaLow});
  out.Line("");
  out.Line("次に支持力公式によって地盤支持力を求める");
  out.Format("　粘着力　　　　　　ｃ＝%8.3f", {s.c});
  out.Format("　土の単位体積重量　γ１＝γ２＝%8.3f", {s.gamma});
  out.Format("　基礎幅　　　　　　Ｂ＝%8.3f", {s.B});
  out.Format("　根入れ深さ　　　　Ｄｆ＝%8.3f", {s.Df});
  out.Line("基礎の形状が連続基礎であるから");
  out.Format("　形状係数　α＝%8.3f　β＝%8.3f", {s.alpha, s.beta});
  out.Format("　また　φ＝%8.3f°より", {s.phi});
  out.Format("　支持力係数　Ｎｃ＝%8.3f　Ｎｒ＝%8.3f　Ｎｑ＝%8.3f", {s.Nc, s.Nr, s.Nq});
  out.Line("支持力公式を用いて、");
  out.Line("Ｌqa＝１／３（α・c・Ｎc＋β・γ1・Ｂ・Ｎr＋γ2・Ｄf・Ｎq）");
  out.Format("　　　＝%8.3fｋN/㎡", {s.qa});
  out.Line("以上より");
}

void WriteBearingVerdict(ReportSink& sink, const CalcState& s) {
  LineWriter out(sink);
  const bool ok = BearingOk(s);
  out.Join("接地圧　σ＝ ", Fixed{s.sigmaHigh, 10, 2}, (ok ? "＜　Ｌqa＝ " : "＞　Ｌqa＝ "),
           Fixed{s.qa, 10, 2}, (ok ? "　故にＯＫ" : "　故にＮＧ"));
  out.Line("");
  out.Line("");
  WriteFactorTable(out);
}

}  // namespace korvanel
