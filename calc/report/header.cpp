// The title block and sections 1 and 2.
#include "calc/report/header.h"

#include "calc/report/number_format.h"
#include "calc/report/section_diagram.h"

namespace korvanel {

void WriteHeader(ReportSink& host, const CalcState& s) {
  host.AddLine("擁壁の構造計算書");
  host.AddLine("");
  host.AddLine(
      "この計算書は2002年の規準を参考に計算しています。しかし地域の条例は考慮していませんので、"
      "あくまで参考の計算書です。また水圧や上部荷重は考慮されていません。");
  host.AddLine("●表面積載無し");
  host.AddLine("●地下水無し");
  host.AddLine("●地震時検討無し");
  host.AddLine("");
  host.AddLine("");
  host.AddLine("１．設計条件");
  host.AddLine("Φ＝" + Shortest(s.phi));
  host.AddLine("粘着力ｃ＝" + Shortest(s.c));
  host.AddLine("土の単位重量γ＝" + Shortest(s.gamma));
  host.AddLine("コンクリート単位重量＝" + Shortest(s.gammaC));
  host.AddLine("主働土圧係数＝" + Shortest(s.Ka));
  host.AddLine("根入深さＤｆ＝" + Shortest(s.Df));
  host.AddLine("基礎幅Ｂ＝" + Shortest(s.B));
  host.AddLine("擁壁高さＨｄ＝" + Shortest(s.Hd));
  host.AddLine("");
  host.AddLine("２．形状の仮定");
  host.AddLine("Hd＝" + Shortest(s.Hd) + "m");
  host.AddLine("L1＝" + Shortest(s.L1) + "m");
  host.AddLine("L2＝" + Shortest(s.L2) + "m");
  host.AddLine("L3＝" + Shortest(s.L3) + "m");
  host.AddLine("t1＝" + Shortest(s.t1) + "m");
  host.AddLine("t2＝" + Shortest(s.t2) + "m");
  host.AddLine("t3＝" + Shortest(s.t3) + "m");
  DrawSection(host, s.shape, {s.Hd, s.L1, s.L2, s.L3, s.t1, s.t2, s.t3, s.Df});
  host.AddLine("");
}

}  // namespace korvanel
