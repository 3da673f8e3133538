// The lines of sliding (friction against earth pressure) and overturning (moments about the toe
// edge).
#include "calc/stability/sliding.h"

#include "calc/text/line_writer.h"

namespace korvanel {

void WriteSliding(ReportSink& sink, const CalcState& s) {
  LineWriter out(sink);
  out.Line("");
  out.Line("４．滑動に対する検討");
  out.Format("μ＝%8.3f", {s.mu});
  out.Line("安全率");
  out.Line("　Ｆ＝μ・ΣＷi／Ｐａ");
  out.Format(SlidingOk(s) ? "　　＝%8.3f×%8.3f÷%8.3f＝%8.3f＞１．５　故にＯＫ"
                          : "　　＝%8.3f×%8.3f÷%8.3f＝%8.3f＜１．５　故にＮＧ",
             {s.mu, s.sumW, s.Pa, s.FSliding});
}

void WriteOverturning(ReportSink& sink, const CalcState& s) {
  LineWriter out(sink);
  out.Line("");
  out.Line("５．転倒に対する検討");
  out.Line("安全率");
  out.Line("　Ｆ＝Ｍａ／Ｍｏ＝");
  out.Format(OverturningOk(s) ? "　　＝%8.3f÷%8.3f＝%8.3f＞１．５　故にＯＫ"
                              : "　　＝%8.3f÷%8.3f＝%8.3f＜１．５　故にＮＧ",
             {s.Ma, s.Mo, s.FOverturning});
}

}  // namespace korvanel
