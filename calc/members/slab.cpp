// The lines of section 7 b): shear and moment at the stem faces, steel area and bond perimeter.
#include "calc/members/slab.h"

#include "calc/members/slab_diagram.h"
#include "calc/text/line_writer.h"

namespace korvanel {

namespace {

void WritePart(LineWriter& out, const CalcState& s, const SlabPart& part, bool heel) {
  out.Line("");
  out.Line(heel ? "●ＢＤ'部" : "●ＡＤ部");
  const Real length = heel ? s.L1 : s.L2;
  out.Format("Ｌ＝%8.3fm", {length});
  const Real pressureAtEnd = heel ? s.pB : s.pD;
  const Real pressureAtFace = heel ? s.pDPrime : s.pA;
  const Real soil = heel ? s.wSoilHeel : s.wSoilToe;
  out.Format("Ｑ＝(1/2)×(%8.3f＋%8.3f)×%8.3f－(%8.3f＋%8.3f）×%8.3f",
             {pressureAtEnd, pressureAtFace, length, soil, s.wSlab, length});
  out.Format("　＝%8.3f－%8.3f", {part.R, part.W});
  out.Format("　＝%8.3fkN", {part.Q});
  out.Format("Ｍ＝%8.3f×%8.3f－%8.3f×%8.3f", {part.R, part.armR, part.W, part.armW});
  out.Format("　＝%8.3fkN･m", {part.M});
  out.Format("Ｄ＝%8.3fcm", {s.t3 * 100.0L});
  out.Format("かぶり厚を70mmとしてｄ＝%8.3fcm", {part.d});
  out.Format("ｊ＝（７／８）・ｄ＝%8.3fcm", {part.j});
  out.Line("ａｔ＝Ｍ／（ｆｔ・ｊ）");
  out.Format("　＝%8.3f÷（%8.3f×%8.3f）＝%8.3fcm2", {part.M * 100.0L, s.ft, part.j, part.at});
  out.Line("Ｆｃ＝18N/mm2とすると、許容付着応力度はＦｃ／１０より");
  out.Line("Φ＝Ｑ／（ｆｂ・ｊ）");
  out.Format("　＝%8.3f÷（%8.3f×%8.3f）＝%8.3fcm", {part.Q, s.Fc / 100.0L, part.j, part.psi});
}

}  // namespace

void WriteSlab(ReportSink& sink, const CalcState& s) {
  DrawSlabDiagram(sink, s);
  LineWriter out(sink);
  if (s.heel) WritePart(out, s, *s.heel, true);
  if (s.toe) WritePart(out, s, *s.toe, false);
  out.Line("");
}

}  // namespace korvanel
