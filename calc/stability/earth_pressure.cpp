// The lines of section 3: active earth pressure, weights and moments about the toe edge and the
// centre of the base.
#include "calc/stability/earth_pressure.h"

#include "calc/text/line_writer.h"

namespace korvanel {

void WriteLoads(ReportSink& sink, const CalcState& s) {
  LineWriter out(sink);
  static const char* const kLabels[4] = {"│背面土　　", "│壁版　　　", "│前面土　　",
                                         "│基礎スラブ"};
  out.Line("３．荷重・安定モーメント・偏心モーメント");
  out.Join("h=", Fixed{s.h, 8, 3}, (s.c > 0.0L ? "m　（h=H0-2c/γ×tan(45°+φ/2)より）" : "m"));
  out.Line("分布土圧（単位面積当たり）");
  out.Format("  pa＝Ka・γ・ｈ＝%8.3f×%8.3f×%8.3f＝%8.3fkN/m2", {s.Ka, s.gamma, s.h, s.pa});
  out.Line("分布土圧（単位巾当たり）");
  out.Format("  Pa＝pa・ｈ／２＝%8.3f×%8.3f÷２＝%8.3fkN", {s.pa, s.h, s.Pa});
  out.Line("転倒モーメントMo＝");
  out.Format("  Mo＝Pa・ｈ／３＝%8.3f×%8.3f÷３＝%8.3fkN･m", {s.Pa, s.h, s.Mo});
  out.Line("┌─────┬────────┬─────┬─────┬─────┬─────┐");
  out.Line("│　部位　　│B×H×γ=Ｗi(kN)│    ｆ(m) │f･Wi(kN･m)│    ｅ(m) │e･Wi(kN･m)│");
  out.Line("├─────┼────────┼─────┼─────┼─────┼─────┤");
  for (std::size_t i = 0; i < 4; ++i) {
    const WeightRow& row = s.weights[i];
    out.Join(kLabels[i], Pattern{"│      %10.2f│%10.2f│%10.2f│%10.2f│%10.2f│",
                                 {row.W, row.f, row.fW, row.e, row.eW}});
  }
  out.Line("└─────┴────────┴─────┴─────┴─────┴─────┘");
  out.Line("合計：");
  out.Format("  ΣＷi＝%8.3fkN", {s.sumW});
  out.Format("  Ｍａ＝Σ(ｆＷ)＝%8.3fkN･m", {s.Ma});
  out.Format("  Ｍｅ＝Σ(ｅＷ)＝%8.3fkN･m", {s.Me});
}

}  // namespace korvanel
