// The lines of section 7 a): moment under the triangular earth pressure and the steel it needs.
#include "calc/members/stem.h"

#include "calc/text/line_writer.h"

namespace korvanel {

void WriteStem(ReportSink& sink, const CalcState& s) {
  LineWriter out(sink);
  out.Line("");
  out.Line("");
  out.Line("７．断面算定");
  out.Line("");
  out.Line("ａ）壁版");
  out.Line("基礎スラブよりの片持梁として応力を求める");
  out.Format("ｈ＝%8.3fm", {s.hStem});
  out.Format("Ｋａ＝%8.3f", {s.Ka});
  out.Line("Ｍａ＝（１／６）・（Ｋａγｈ^3）");
  out.Format("　　＝（１／６）×%8.3f×%8.3f×%8.3f^3", {s.Ka, s.gamma, s.hStem});
  out.Format("　　＝%8.3fkN･m", {s.MStem});
  out.Format("Ｄ＝%8.3fcm", {s.t2 * 100.0L});
  out.Format("かぶり厚を50mmとして、ｄ＝%8.3fcm", {s.dStem});
  out.Format("ｊ＝（７／８）・ｄ＝%8.3fcm", {s.jStem});
  out.Line("鉄筋ＳＤ－２９５を使用する");
  out.Line("ｆｔ＝20　kN/cm2");
  out.Line("ａｔ＝Ｍａ／（ｆｔ・ｊ）");
  out.Format("　　＝(%8.2f×100)／(%8.2f×%8.2f)", {s.MStem, s.ft, s.jStem});
  out.Format("　　＝%8.2fcm2", {s.atStem});
}

}  // namespace korvanel
