// Stem design: moment under the triangular earth pressure and the steel it needs.
#include "calc/members/stem.h"

#include "calc/report/number_format.h"
#include "calc/report/round.h"

namespace korvanel {

void ComputeStem(CalcState& s) {
  const int dec = s.decimals;
  const Real sixth = 1.0L / 6.0L;
  s.ft = 20.0L;
  s.hStem = s.h - s.t3;
  // Moment at the base of a cantilever under a pressure growing from 0 to Ka·γ·h.
  s.MStem = RoundHalfUp(dec, ((sixth * s.Ka) * s.gamma) * (s.hStem * (s.hStem * s.hStem)));
  s.dStem = RoundHalfUp(dec, s.t2 * 100.0L - 5.0L);
  s.jStem = RoundHalfUp(dec, s.dStem * 7.0L / 8.0L);
  s.atStem = RoundHalfUp(dec, s.MStem * 100.0L / s.ft / s.jStem);
}

void WriteStem(ReportSink& host, const CalcState& s) {
  host.AddLine("");
  host.AddLine("");
  host.AddLine("７．断面算定");
  host.AddLine("");
  host.AddLine("ａ）壁版");
  host.AddLine("基礎スラブよりの片持梁として応力を求める");
  host.AddLine(Format("ｈ＝%8.3fm", {s.hStem}));
  host.AddLine(Format("Ｋａ＝%8.3f", {s.Ka}));
  host.AddLine("Ｍａ＝（１／６）・（Ｋａγｈ^3）");
  host.AddLine(Format("　　＝（１／６）×%8.3f×%8.3f×%8.3f^3", {s.Ka, s.gamma, s.hStem}));
  host.AddLine(Format("　　＝%8.3fkN･m", {s.MStem}));
  host.AddLine(Format("Ｄ＝%8.3fcm", {s.t2 * 100.0L}));
  host.AddLine(Format("かぶり厚を50mmとして、ｄ＝%8.3fcm", {s.dStem}));
  host.AddLine(Format("ｊ＝（７／８）・ｄ＝%8.3fcm", {s.jStem}));
  host.AddLine("鉄筋ＳＤ－２９５を使用する");
  host.AddLine("ｆｔ＝20　kN/cm2");
  host.AddLine("ａｔ＝Ｍａ／（ｆｔ・ｊ）");
  host.AddLine(Format("　　＝(%8.2f×100)／(%8.2f×%8.2f)", {s.MStem, s.ft, s.jStem}));
  host.AddLine(Format("　　＝%8.2fcm2", {s.atStem}));
}

}  // namespace korvanel
