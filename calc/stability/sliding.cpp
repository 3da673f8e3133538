// Sliding (friction against earth pressure) and overturning (moments about the toe edge).
#include "calc/stability/sliding.h"

#include "calc/report/number_format.h"
#include "calc/report/round.h"

namespace korvanel {

void ComputeSliding(CalcState& s) { s.FSliding = RoundHalfUp(s.decimals, s.mu * s.sumW / s.Pa); }

void ComputeOverturning(CalcState& s) { s.FOverturning = RoundHalfUp(s.decimals, s.Ma / s.Mo); }

void WriteSliding(ReportSink& host, const CalcState& s) {
  host.AddLine("");
  host.AddLine("４．滑動に対する検討");
  host.AddLine(Format("μ＝%8.3f", {s.mu}));
  host.AddLine("安全率");
  host.AddLine("　Ｆ＝μ・ΣＷi／Ｐａ");
  host.AddLine(Format(SlidingOk(s) ? "　　＝%8.3f×%8.3f÷%8.3f＝%8.3f＞１．５　故にＯＫ"
                                   : "　　＝%8.3f×%8.3f÷%8.3f＝%8.3f＜１．５　故にＮＧ",
                      {s.mu, s.sumW, s.Pa, s.FSliding}));
}

void WriteOverturning(ReportSink& host, const CalcState& s) {
  host.AddLine("");
  host.AddLine("５．転倒に対する検討");
  host.AddLine("安全率");
  host.AddLine("　Ｆ＝Ｍａ／Ｍｏ＝");
  host.AddLine(Format(OverturningOk(s) ? "　　＝%8.3f÷%8.3f＝%8.3f＞１．５　故にＯＫ"
                                       : "　　＝%8.3f÷%8.3f＝%8.3f＜１．５　故にＮＧ",
                      {s.Ma, s.Mo, s.FOverturning}));
}

}  // namespace korvanel
