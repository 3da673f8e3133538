// Each case as the report writes a section: a table of the forces, then each check's formula with
// its values and 故にＯＫ／故にＮＧ.
#include "calc/document/case_document.h"

#include "calc/cases/bearing_rule.h"
#include "calc/cases/case_sections.h"
#include "calc/cases/load_cases.h"
#include "calc/members/pitch_table.h"
#include "calc/text/line_writer.h"

namespace korvanel {

std::string GroundName(std::string_view ground) {
  if (ground == "gravel") return "砂礫地盤";
  if (ground == "sand") return "砂地盤";
  if (ground == "clay") return "粘性土地盤";
  return std::string(ground);
}

std::string Wide(std::string_view text) {
  std::string wide;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      const char digits[10][4] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
      wide += digits[c - '0'];
    } else if (c == '.') {
      wide += "．";
    } else {
      wide += c;
    }
  }
  return wide;
}

namespace {

const char* Verdict(bool ok) { return ok ? "　故にＯＫ" : "　故にＮＧ"; }

// "≧ limit 故にＯＫ" for a check held at least to its limit, "≦" for one held at most to it;
// "（照査しない）" where the case has no limit.
void WriteCheck(LineWriter& out, std::string_view formula, const CaseCheck& check, bool atMost) {
  if (!check.value) {
    out.Join(formula, "＝　―", check.ok ? Verdict(*check.ok) : "");
    return;
  }
  if (!check.limit) {
    out.Join(formula, "＝", Fixed{*check.value, 8, 3}, "　（照査しない）");
    return;
  }
  const bool ok = check.ok.value_or(false);
  const char* sign = atMost ? (ok ? "≦" : "＞") : (ok ? "≧" : "＜");
  out.Join(formula, "＝", Fixed{*check.value, 8, 3}, sign, Fixed{*check.limit, 8, 3}, Verdict(ok));
}

// A check written with the name of its limit: "ｑｍａｘ＝ 64.541≦ｑａ＝ 77.037　故にＯＫ".
void WriteNamedCheck(LineWriter& out, std::string_view formula, std::string_view limitName,
                     const CaseCheck& check) {
  if (!check.value || !check.limit) {
    WriteCheck(out, formula, check, true);
    return;
  }
  const bool ok = check.ok.value_or(false);
  out.Join(formula, "＝", Fixed{*check.value, 8, 3}, ok ? "≦" : "＞", limitName,
           Fixed{*check.limit, 8, 3}, Verdict(ok));
}

// A factor as an engineer writes it: １（極限） for 1, １／ｎ for the reciprocal of a whole n.
std::string FactorText(Real f) {
  if (f == 1.0L) return "１（極限）";
  const long double n = NearestWhole((1.0L / f).value());
  if (n >= 2.0L && n <= 9.0L && Real(1.0L) / Real(n) == f) {
    static constexpr const char* kDigits[] = {"０", "１", "２", "３", "４",
                                              "５", "６", "７", "８", "９"};
    return std::string("１／") + kDigits[static_cast<int>(n)];
  }
  std::string text;
  AppendFixed(text, f, 0, 5);
  return text;
}

void WriteNoticeBearing(LineWriter& out, const CaseBearing& p, const CaseResult& r,
                        const Standard& st, const CalcState& s) {
  out.Format("　　θ＝atan(ΣＨ／ΣＶ)＝%8.3f°　（θ＞φのときθ＝φ）　ｉｃ＝ｉｑ＝%8.5f　ｉγ＝%8.5f",
             {p.inclination, p.ic, p.iGamma});
  out.Format("　　φ＝%8.3f°　Ｎｃ＝%8.3f　Ｎγ＝%8.3f　Ｎｑ＝%8.3f　（告示の表を直線補間）",
             {p.phi, p.Nc, p.Nr, p.Nq});
  out.Format("　　ｃ＝%8.3f　γ１＝%8.3f　γ２＝%8.3f　Ｂ＝%8.3f　Ｄｆ＝%8.3f　α＝%5.3f　β＝%5.3f",
             {p.c, p.gamma1, p.gamma2, p.width, s.Df, st.bearing.alpha, st.bearing.beta});
  const char* sum = "（ｉｃ・α・ｃ・Ｎｃ＋ｉγ・β・γ１・Ｂ・Ｎγ＋ｉｑ・γ２・Ｄｆ・Ｎｑ）";
  if (p.factor && p.qLimit) {
    const std::string f = FactorText(*p.factor);
    out.Join("　　ｑａ＝", f, "×", sum, "＝", f, "×", Fixed{*p.ultimate, 8, 3}, "＝",
             Fixed{*p.qLimit, 8, 3}, "kN/m2");
  } else {
    out.Join("　　", sum, "＝", Fixed{*p.ultimate, 8, 3}, "kN/m2");
  }
  WriteNamedCheck(out, "　　ｑｍａｘ", "ｑａ＝", r.bearing);
}

void WriteRoadBearing(LineWriter& out, const CaseBearing& p, const CaseResult& r,
                      const Standard& st, const CalcState& s, Real embedment) {
  out.Format("　　有効載荷幅　Ｂｅ＝Ｂ－２｜ｅ｜＝%8.3f－２×%8.3f＝%8.3fm", {s.B, p.e, p.width});
  std::string& line = out.Begin();
  AppendFormat(line, "　　tanθ＝ΣＨ／ΣＶ＝%8.4f　φ＝%8.3f°", {p.tanTheta, p.phi});
  if (p.factorsFound) {
    AppendFormat(line, "　Ｎｃ＝%8.3f　Ｎｑ＝%8.3f　Ｎγ＝%8.3f", {p.Nc, p.Nq, p.Nr});
  }
  out.End();
  if (!p.factorsFound) {
    out.Join("　　", kOutsideFactorChart, r.bearing.ok ? Verdict(*r.bearing.ok) : "");
    return;
  }
  out.Format("　　ｃ＝%8.3f　γ１＝%8.3f　γ２＝%8.3f　Ｄｆ＝%8.3f　Ｄｆ'＝%8.3f　α＝%5.3f　β＝%5.3f",
             {p.c, p.gamma1, p.gamma2, s.Df, embedment, st.bearing.alpha, st.bearing.beta});
  out.Format("　　ｑ＝γ２・Ｄｆ＝%8.3f　κ＝%6.3f　Ｓｃ＝%6.3f　Ｓｑ＝%6.3f　Ｓγ＝%6.3f",
             {p.overburden, p.kappa, p.Sc, p.Sq, p.Sgamma});
  out.Format(
      "　　ｑｕ＝α・κ・ｃ・Ｎｃ・Ｓｃ＋κ・ｑ・Ｎｑ・Ｓｑ＋１／２・γ１・β・Ｂｅ・Ｎγ・Ｓγ＝%8.3fkN/"
      "m2",
      {*p.ultimate});
  if (p.factor && p.qLimit) {
    out.Format("　　Ｑａ＝ｑｕ・Ｂｅ／ｎ＝%8.3f×%8.3f÷%3.1f＝%8.3fkN/m",
               {*p.ultimate, p.width, 1.0L / *p.factor, *p.qLimit});
  }
  WriteNamedCheck(out, "　　ΣＶ", "Ｑａ＝", r.bearing);
}

// The maximum ground reaction against its upper limit on the ground under the base.
void WriteMaxReaction(LineWriter& out, const CaseDocumentInput& in, const CaseResult& r) {
  if (!r.maxReaction.value && !r.maxReaction.limit) return;
  const StandardCase& entry = in.standard.cases[r.standardCase];
  const std::string limitText =
      "（" + GroundName(in.loads.foundationGround) + "、" + entry.name + "の上限値）";
  const CaseCheck& m = r.maxReaction;
  if (!m.value) {
    out.Join("　　最大地盤反力度　ｑｍａｘ＝　―", m.ok ? Verdict(*m.ok) : "");
  } else if (!m.limit) {
    out.Join("　　最大地盤反力度　ｑｍａｘ＝", Fixed{*m.value, 8, 3}, "　（照査しない）");
  } else {
    const bool ok = m.ok.value_or(false);
    out.Join("　　最大地盤反力度　ｑｍａｘ＝", Fixed{*m.value, 8, 3}, ok ? "≦" : "＞",
             Fixed{*m.limit, 8, 3}, limitText, Verdict(ok));
  }
}

void WriteBearing(LineWriter& out, const CaseDocumentInput& in, const CaseResult& r) {
  const Standard& st = in.standard;
  const bool road = st.bearing.method == BearingMethod::RoadIv;
  out.Line(road ? "　支持に対する安定（道路橋示方書Ⅳ）" : "　接地圧と支持力（告示第1113号）");
  if (r.pressure) {
    const CaseBearing& p = *r.pressure;
    out.Format("　　つま先　ｑ＝%8.3fkN/m2　かかと　ｑ＝%8.3fkN/m2　接地長＝%8.3fm",
               {p.qToe, p.qHeel, p.contactLength});
    if (road) {
      WriteRoadBearing(out, p, r, st, in.wall, in.loads.bearingEmbedment);
    } else {
      WriteNoticeBearing(out, p, r, st, in.wall);
    }
  } else {
    out.Join("　　", r.message.value_or(""));
    WriteCheck(out, road ? "　　ΣＶ" : "　　ｑｍａｘ", r.bearing, true);
  }
  WriteMaxReaction(out, in, r);
}

// The face the thrust acts on, as the documents name it.
const char* BackFaceTitle(BackFace face) {
  switch (face) {
    case BackFace::Stem:
      return "土圧作用面：壁版の背面";
    case BackFace::HeelTop:
      return "仮想背面：かかと版先端と壁版背面の天端を結ぶ面";
    case BackFace::Heel:
      break;
  }
  return "仮想背面：かかと版先端の鉛直面";
}

std::string EarthMethodTitle(EarthMethod method, BackFace face) {
  return std::string(method == EarthMethod::Coulomb ? "クーロン式" : "試行くさび法") + "（" +
         BackFaceTitle(face) + "）";
}

// The earth pressure of a case by Coulomb or the trial wedge, as the forces take it.
void WriteEarth(LineWriter& out, const CaseDocumentInput& in, const CaseEarth& e) {
  out.Join("　土圧の算定：", EarthMethodTitle(e.method, e.backFace));
  if (e.alpha != 0.0L) out.Format("　背面の傾き　α＝atan(Ｌ１／Ｈ)＝%8.2f°（鉛直から）", {e.alpha});
  out.Join("　壁面摩擦角　δ＝", Fixed{e.delta, 8, 2}, "°（", e.deltaRule, "）");
  if (e.omega) out.Format("　すべり角　ω＝%8.2f°", {*e.omega});
  if (e.W) out.Format("　土くさび重量　Ｗ＝%8.3fkN", {*e.W});
  if (e.Q) out.Format("　載荷重　Ｑ＝%8.3fkN", {*e.Q});
  if (in.loads.earthMethod == EarthMethod::Wedge && e.cl && *e.cl > 0.0L) {
    out.Format("　粘着力による抵抗　ｃ・ｌ＝%8.3fkN", {*e.cl});
    out.Format("　引張亀裂深さ　ｚｃ＝%8.3fm", {e.zc.value_or(0.0L)});
  }
  if (e.backFace == BackFace::Stem) {
    out.Format("　主働土圧合力　ＰＡ＝%8.3fkN（壁版背面の高さ　Ｈ＝%8.3fm）", {e.PA, e.H});
  } else {
    out.Format("　主働土圧合力　ＰＡ＝%8.3fkN（仮想背面の高さ　Ｈ＝%8.3fm）", {e.PA, e.H});
  }
  if (e.PA == 0.0L) out.Line("　主働土圧は生じません");
  out.Format("　水平成分　ＰＡＨ＝ＰＡ・cos(α＋δ)＝%8.3fkN", {e.PH});
  out.Format("　鉛直成分　ＰＡＶ＝ＰＡ・sin(α＋δ)＝%8.3fkN", {e.PV});
  // Above the base bottom: from the face's foot, on the heel's top for the stem's face.
  const bool distributed = in.loads.application == EarthApplication::Distribution;
  const char* height = distributed ? "∫Ｐ(ｚ)ｄｚ／ＰＡ" : "Ｈ／３";
  out.Join("　作用高さ　ｙ＝", e.foot > 0.0L ? "ｔ３＋" : "", height, "＝", Fixed{e.yE, 8, 3},
           "m（つま先から　ｘ＝", Fixed{e.xP, 8, 3}, "m）");
  if (e.steep) out.Line("　のり面勾配がφより急です。斜面の安定は別途検討");
}

// The backfill given by the points of its surface, its strips and its cohesion, x from the top of
// the stem's back face.
void WriteBackfillPoints(LineWriter& out, const CaseDocumentInput& in) {
  const LoadConditions& l = in.loads;
  if (l.surface) {
    out.Line("　背面の地表面　折れ線（擁壁天端の背面から　ｄｘ：水平距離、ｄｙ：高さ）");
    for (const SurfacePoint& p : l.surface->points) {
      out.Format("　　　　　　　　ｄｘ＝%8.3fm　ｄｙ＝%8.3fm", {p.dx, p.dy});
    }
    if (l.surface->beyond == 0.0L) {
      out.Line("　　　　　　　　その先は水平");
    } else {
      out.Format("　　　　　　　　その先は勾配　β＝%8.2f°で続く", {l.surface->beyond});
    }
  }
  for (const StripLoad& strip : l.strips) {
    if (strip.x2) {
      out.Format("　帯状荷重　　　ｑ＝%8.3fkN/m2　ｘ＝%8.3fm～%8.3fm（擁壁天端の背面から）",
                 {strip.q, strip.x1, *strip.x2});
    } else {
      out.Format("　帯状荷重　　　ｑ＝%8.3fkN/m2　ｘ＝%8.3fm～（擁壁天端の背面から、その先すべて）",
                 {strip.q, strip.x1});
    }
  }
  if (l.cohesion == EarthCohesion::Crack) {
    out.Format("　背面土の粘着力　ｃ＝%8.3fkN/m2（すべり面に考慮、引張亀裂の深さまでは考慮しない）",
               {in.wall.c});
  }
}

void WriteConditions(LineWriter& out, const CaseDocumentInput& in) {
  const LoadConditions& l = in.loads;
  const Standard& st = in.standard;
  out.Line("１．設計条件");
  out.Join("　規準　　　　　：", st.title, "（", st.name, "）");
  out.Join("　版　　　　　　：", st.edition);
  // The file by its name alone: a filed document names no folder of the engineer's machine.
  const std::string_view file = in.source.file;
  out.Join("　規準ファイル　：", file.substr(file.find_last_of('/') + 1));
  out.Join("　ＳＨＡ－２５６：", in.source.sha256);
  out.Format("　表面載荷重　　ｑ＝%8.3fkN/m2（Kaに含まれる分　ｑ0＝%8.3fkN/m2）",
             {l.surcharge, l.surchargeDeduction});
  out.Format("　フェンス荷重　Ｐｆ＝%8.3fkN/m（天端上　ｈｆ＝%8.3fm、常時のみ）",
             {l.fenceLoad, l.fenceHeight});
  if (l.seismic) {
    out.Join("　地震時の検討　あり　地域係数Ｚ＝", Fixed{l.zoneFactor, 8, 3}, "　地盤種別　",
             std::to_string(l.groundType));
  } else {
    out.Line("　地震時の検討　なし");
  }
  if (l.waterBack) {
    out.Format("　背面水位　　　ｈｗｂ＝%8.3fm（底版下面から）", {*l.waterBack});
    out.Format("　前面水位　　　ｈｗｆ＝%8.3fm（底版下面から）", {l.waterFront.value_or(0.0L)});
    out.Format("　水の単位体積重量　γｗ＝%8.3fkN/m3　水中単位体積重量　γ'＝γ－%8.3f＝%8.3fkN/m3",
               {st.gammaW, st.submergedDeduction, in.wall.gamma - st.submergedDeduction});
  } else {
    out.Line("　地下水　　　　なし");
  }
  if (l.earthMethod != EarthMethod::Ka) {
    out.Join("　土圧の算定　　", EarthMethodTitle(l.earthMethod, l.backFace));
    if (l.surface) {
      // Printed below with the strips.
    } else if (!l.slope) {
      out.Line("　背面の地表面　水平");
    } else if (l.slopeHeight) {
      out.Join("　背面の地表面　のり面勾配１：", Fixed{*l.slope, 8, 2}, "　高さ",
               Fixed{*l.slopeHeight, 8, 3}, "m、その先は水平");
    } else {
      out.Join("　背面の地表面　のり面勾配１：", Fixed{*l.slope, 8, 2}, "（一様に続く）");
    }
    WriteBackfillPoints(out, in);
  }
  out.Line("");
  out.Line("２．荷重ケース");
  for (const CaseResult& r : in.results.cases) {
    out.Join("　", CaseId(st, r), "　", CaseName(st, r), "　kh＝", Fixed{r.kh, 8, 3});
  }
}

void WriteForces(LineWriter& out, const CaseDocumentInput& in, const CaseResult& r) {
  const Real H0 = in.wall.Hd + in.wall.Df;
  const Real fenceHeight = in.loads.fenceHeight;
  out.Line("┌────────┬─────┬─────┬─────┬─────┬─────┐");
  out.Line("│　部位　　　　　│  Ｗ(kN)  │  ｘ(m)   │Ｗｘ(kN･m)│  Ｈ(kN)  │Ｈｙ(kN･m)│");
  out.Line("├────────┼─────┼─────┼─────┼─────┼─────┤");
  auto row = [&out](std::string_view name, Real W, Real x, Real H, Real y) {
    std::string& line = out.Begin();
    line += "│";
    line += name;
    for (int n = Utf16Length(name); n < 8; ++n) line += "　";
    AppendFormat(line, "│%10.2f│%10.3f│%10.2f│%10.2f│%10.2f│", {W, x, W * x, H, H * y});
    out.End();
  };
  for (std::size_t i = 0; i < in.results.weightCount; ++i) {
    const CaseWeight& w = in.results.weights[i];
    if (w.W == 0.0L) continue;  // a part the wall does not have
    row(w.name, w.W, w.x, w.inertia ? r.kh * w.W : Real(0.0L), w.y);
  }
  const CaseForces& f = r.forces;
  if (f.surcharge > 0.0L) row("載荷重", f.surcharge, f.surchargeArm, 0.0L, 0.0L);
  if (f.uplift > 0.0L) row("揚圧力", -f.uplift, f.upliftArm, 0.0L, 0.0L);
  if (r.earth) {
    row("土圧", r.earth->PV, r.earth->xP, f.earth, f.earthHeight);
  } else {
    row("土圧", 0.0L, 0.0L, f.earth, f.earthHeight);
  }
  if (f.waterBack > 0.0L) row("背面水圧", 0.0L, 0.0L, f.waterBack, 0.0L);
  if (f.fence > 0.0L) row("フェンス荷重", 0.0L, 0.0L, f.fence, H0 + fenceHeight);
  out.Line("└────────┴─────┴─────┴─────┴─────┴─────┘");
  out.Format("　土圧の作用高さ　ｙＥ＝%8.3fm　慣性力　Σkh・Ｗ＝%8.3fkN　Σkh・Ｗ・ｙ＝%8.3fkN･m",
             {f.earthHeight, f.inertia, f.inertiaMoment});
  if (f.waterBack > 0.0L || f.waterFront > 0.0L) {
    out.Format("　水圧　背面ＰＷｂ＝%8.3fkN　前面ＰＷｆ＝%8.3fkN（各水位の１／３の高さ）",
               {f.waterBack, f.waterFront});
    out.Format("　揚圧力　Ｕ＝%8.3fkN（つま先から　ｘＵ＝%8.3fm、転倒モーメントに算入）",
               {f.uplift, f.upliftArm});
  }
  out.Format("　ΣＶ＝%8.3fkN　ΣＨ＝%8.3fkN", {r.sumV, r.sumH});
  out.Format("　Ｍｒ＝%8.3fkN･m　Ｍｏ＝%8.3fkN･m", {r.Mr, r.Mo});
}

// "Ｄ１９＠２００".
std::string Arrangement(const BarLayer& layer) {
  return std::string(kDeformedBars[layer.bar].wide) + "＠" + Wide(Shortest(layer.pitch));
}

const char* FaceName(TensionFace face) {
  switch (face) {
    case TensionFace::Back:
      return "背面";
    case TensionFace::Front:
      return "前面";
    case TensionFace::Top:
      return "上面";
    case TensionFace::Bottom:
      return "下面";
  }
  return "";
}

// "≦ allowable 故にＯＫ" or "＞ allowable 故にＮＧ", N/mm².
void WriteStress(LineWriter& out, std::string_view formula, Real value, std::string_view limitName,
                 Real limit) {
  const bool ok = value <= limit;
  out.Join("　　", formula, "＝", Fixed{value, 8, 3}, "N/mm2", ok ? "≦" : "＞", limitName, "＝",
           Fixed{limit, 8, 3}, "N/mm2", Verdict(ok));
}

// The cracked section of a member in a case with its arrangement, against the allowables.
void WriteSection(LineWriter& out, const SectionCheck& c) {
  std::string bars = ArrangementText(c.bars);
  out.Join("　　配筋　", bars, "（引張側：", FaceName(c.face), "）　Ａｓ＝",
           Fixed{c.As / 100.0L, 8, 3}, "cm2　ｄ＝", Fixed{c.d / 10.0L, 8, 3}, "cm");
  if (c.bars.compression) {
    out.Join("　　圧縮側　", Arrangement(*c.bars.compression));
  }
  out.Format("　　中立軸　ｘ＝%8.3fcm　ｋ＝%8.5f　ｊ＝%8.5f", {c.x / 10.0L, c.k, c.j});
  WriteStress(out, "σｃ＝Ｍ・ｘ／Ｉ", c.sigmaC, "σｃａ", c.sigmaCa);
  WriteStress(out, "σｓ＝ｎ・Ｍ・（ｄ－ｘ）／Ｉ", c.sigmaS, "σｓａ", c.sigmaSa);
  if (c.sigmaSComp)
    WriteStress(out, "σｓ'＝ｎ・Ｍ・（ｘ－ｄ'）／Ｉ", *c.sigmaSComp, "σｓａ", c.sigmaSa);
  if (c.cpt) {
    WriteStress(out, "τｍ＝Ｑ／（ｂ・ｄ）", c.tau, "τａ１・ｃｐｔ", c.tauA);
    out.Join("　　　（ｃｐｔ＝", Fixed{*c.cpt, 8, 3}, "）",
             c.message ? std::string("　") + c.message : "");
  } else {
    WriteStress(out, "τ＝Ｑ／（ｂ・ｊ）", c.tau, "τａ", c.tauA);
  }
  WriteStress(out, "τ０＝Ｑ／（Ｕ・ｊ）", c.bond, "τ０ａ", c.bondA);
  out.Join("　　最小鉄筋量　Ａｓ＝", Fixed{c.As / 100.0L, 8, 3}, c.minSteelOk ? "≧" : "＜",
           Fixed{c.minSteel / 100.0L, 8, 3}, "cm2", Verdict(c.minSteelOk));
  const char* governs = !c.governs                               ? ""
                        : *c.governs == SectionGoverns::Concrete ? "（コンクリートで決まる）"
                                                                 : "（鉄筋で決まる）";
  out.Join("　　抵抗モーメント　Ｍｒ＝", Fixed{c.Mr, 8, 3}, "kN･m", governs);
  out.Join("　　断面の判定", Verdict(c.ok));
}

// A member's actions and steel; the slabs also with the bar perimeter for bond.
void WriteMember(LineWriter& out, std::string_view name, const std::optional<CaseMember>& m,
                 bool bond) {
  if (!m) return;
  out.Join("　", name,
           Pattern{"　Ｍ＝%8.3fkN･m　Ｑ＝%8.3fkN　ｄ＝%8.3fcm　ｊ＝%8.3fcm",
                   {m->moment, m->shear, m->d, m->j}});
  const char* verdict = m->ok ? "　故にＯＫ" : "　故にＮＧ（ピッチ10cm以下）";
  if (bond) {
    out.Join("　　ａｓ＝", Fixed{m->As, 8, 3}, "cm2　Φ＝", Fixed{m->psi, 8, 3}, "cm", verdict);
  } else {
    out.Join("　　ａｓ＝", Fixed{m->As, 8, 3}, "cm2", verdict);
  }
  if (m->section) WriteSection(out, *m->section);
}

void WriteCase(LineWriter& out, const CaseDocumentInput& in, const CaseResult& r) {
  const Standard& st = in.standard;
  const CalcState& s = in.wall;
  out.Line("");
  out.Join("【", CaseName(st, r), "】（", CaseId(st, r), "）");
  if (!r.computed && !r.stem) {
    out.Join("　", r.message.value_or(""), "　故にＮＧ");
    return;
  }
  std::string& line = out.Begin();
  line += "　kh＝";
  AppendFixed(line, r.kh, 8, 3);
  line += "　Ｋ＝";
  AppendFixed(line, r.K, 8, 5);
  if (r.KEA) {
    line += "（ＫＥＡ＝";
    AppendFixed(line, *r.KEA, 8, 5);
    line += "）";
  }
  if (r.KSubmerged) {
    line += "　水位以下Ｋ'＝";
    AppendFixed(line, *r.KSubmerged, 8, 5);
  }
  out.End();
  out.Format("　土圧に算入する載荷重　ｑｅ＝%8.3fkN/m2", {r.qe});
  if (r.earth) WriteEarth(out, in, *r.earth);
  WriteForces(out, in, r);
  out.Line("　滑動");
  out.Format("　　Ｆ＝μ・ΣＶ／ΣＨ＝%8.3f×%8.3f÷%8.3f", {s.mu, r.sumV, r.sumH});
  WriteCheck(out, "　　Ｆ", r.sliding, false);
  out.Line("　転倒");
  out.Format("　　Ｆ＝Ｍｒ／Ｍｏ＝%8.3f÷%8.3f", {r.Mr, r.Mo});
  WriteCheck(out, "　　Ｆ", r.overturning, false);
  out.Line("　偏心");
  if (r.e) {
    out.Format("　　ｅ＝Ｂ／２－（Ｍｒ－Ｍｏ）／ΣＶ＝%8.3f÷２－（%8.3f－%8.3f）÷%8.3f＝%8.3fm",
               {s.B, r.Mr, r.Mo, r.sumV, *r.e});
  }
  WriteCheck(out, "　　｜ｅ｜", r.eccentricity, true);
  WriteBearing(out, in, r);
  out.Line("　部材");
  WriteMember(out, "壁版", r.stem, false);
  WriteMember(out, "ＢＤ'部", r.heel, true);
  WriteMember(out, "ＡＤ部", r.toe, true);
  if (r.message && r.computed && r.pressure) out.Join("　", *r.message);
  out.Join("　判定", Verdict(r.ok.value_or(false)));
}

// Each member's arrangement over the cases, its governing case and largest stress ratio.
void WriteArrangements(LineWriter& out, const CaseDocumentInput& in) {
  const CaseResults& res = in.results;
  if (!res.concrete) return;
  out.Line("");
  out.Line("配筋一覧");
  out.Join("　コンクリート　Ｆｃ＝", Fixed{*res.concrete, 8, 1}, "N/mm2　鉄筋　", res.steel,
           "　ｎ＝１５");
  constexpr std::array<const char*, kSectionMemberCount> kNames{"壁版", "ＢＤ'部", "ＡＤ部"};
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const std::optional<MemberDesign>& design = res.sections[m];
    if (!design) continue;
    std::string bars = design->bars ? ArrangementText(*design->bars) : "―";
    if (design->chosen) bars += "（自動選定）";
    const std::optional<CaseMember> CaseResult::*field = m == 0   ? &CaseResult::stem
                                                         : m == 1 ? &CaseResult::heel
                                                                  : &CaseResult::toe;
    if (design->governing) {
      const CaseResult& r = res.cases[*design->governing];
      out.Join("　", kNames[m], "　", bars, "　決定ケース　", CaseName(in.standard, r),
               "　最大応力度比＝", Fixed{(r.*field)->section->ratio, 8, 3}, Verdict(design->ok));
    } else {
      out.Join("　", kNames[m], "　", bars, Verdict(design->ok));
    }
    if (design->message) out.Join("　　", *design->message);
  }
}

void WriteGoverning(LineWriter& out, const CaseDocumentInput& in) {
  const CaseResults& res = in.results;
  out.Line("");
  out.Line("４．部材の決定ケースと鉄筋ピッチ一覧表");
  auto governing = [&](std::string_view name, const std::optional<GoverningMember>& g,
                       std::optional<CaseMember> CaseResult::*member) {
    if (!g) return;
    if (!g->caseIndex) {
      out.Join("　", name, "　計算できたケースがありません　故にＮＧ");
      return;
    }
    const CaseResult& r = res.cases[*g->caseIndex];
    out.Join("　", name, "　決定ケース　", CaseName(in.standard, r), "　ａｓ＝",
             Fixed{(r.*member)->As, 8, 3}, "cm2");
  };
  governing("壁版", res.stem, &CaseResult::stem);
  governing("ＢＤ'部", res.heel, &CaseResult::heel);
  governing("ＡＤ部", res.toe, &CaseResult::toe);
  out.Line("（各鉄筋について全ケースのうち最小のピッチ）");
  out.Line("┌───┬────┬────┬────┐");
  out.Line("│ 鉄筋 │  壁版  │ＢＤ'部 │ ＡＤ部 │");
  out.Line("├───┼────┼────┼────┤");
  for (std::size_t i = 0; i < in.bars.atcm1.size(); ++i) {
    std::string& line = out.Begin();
    line += "│";
    AppendText(line, in.bars.atcm1[i], 6);
    for (const std::optional<GoverningMember>* g : {&res.stem, &res.heel, &res.toe}) {
      if (*g && (*g)->caseIndex) {
        line += "│";
        AppendText(line, PitchText((*g)->pitches[i]), 6);
        line += "cm";
      } else {
        line += "│   -    ";
      }
    }
    line += "│";
    out.End();
  }
  out.Line("└───┴────┴────┴────┘");
  WriteArrangements(out, in);
}

// Note 3: the bearing rule of the standard against the report's.
void WriteBearingNote(LineWriter& out, const CaseDocumentInput& in) {
  const StandardBearing& b = in.standard.bearing;
  if (b.method == BearingMethod::RoadIv) {
    out.Line(
        "３．支持力は道路橋示方書Ⅳの式（有効載荷幅、荷重の傾斜を考慮した支持力係数、寸法効果）");
    out.Line("　　と最大地盤反力度の上限値によります。");
  } else {
    out.Line(
        "３．支持力は告示第1113号の式（同告示の支持力係数、荷重の傾斜を考慮、底版全幅）によります"
        "。");
    out.Line(
        "　　計算書の接地圧の検討（旧来の支持力係数表、傾斜を考慮せず、負の設計モーメントを０と");
    out.Line("　　する）とは値が異なります。");
    if (!b.reactionLimits.empty()) {
      out.Line(
          "　　支持力は告示第1113号の式によります（道示Ⅳの式は、支持力係数の図を規準ファイルに");
      out.Line("　　入れると使えます）。最大地盤反力度は上限値と照査します。");
    }
  }
  if (b.method == BearingMethod::Kokuji1113 && FoundationSoilOf(in.wall, in.loads).phi == 0.0L) {
    out.Line("　　φ＝０の地盤では告示の式は荷重の傾斜による低減を与えません。");
  }
}

void WriteNotes(LineWriter& out, const CaseDocumentInput& in) {
  out.Line("");
  out.Line("５．注記");
  out.Line("１．土圧は粘着力ｃを考慮せず擁壁の全高で求めています（ｃは支持力にのみ考慮）。");
  out.Line("２．載荷重は踵版上に載る場合と載らない場合（踵版上の載荷重なし）の両方を検討します。");
  WriteBearingNote(out, in);
  out.Line("４．地震時の土圧係数は物部・岡部式（壁面摩擦角０）で、表の値Ｋａを下回りません。");
  out.Line("５．地下水位以下では見掛けの震度 kh'＝kh・γsat／γ' を用い、動水圧は考慮しません。");
  out.Line("６．地下水位以下の土の重量は飽和単位体積重量γsat＝γ'＋γｗで、底版には揚圧力が");
  out.Line("　　作用します。踵版のない擁壁では載荷重の載せ方を分けません。");
  if (!in.loads.seismic && in.wall.Hd > 2.0L) {
    out.Line("７．擁壁の高さが２ｍを超えますが、地震時の検討は行っていません。");
  }
  if (in.loads.earthMethod != EarthMethod::Ka) {
    const LoadConditions& l = in.loads;
    const bool distributed = l.application == EarthApplication::Distribution;
    if (l.backFace == BackFace::Heel && !distributed) {
      out.Line(
          "８．土圧は背面の地表面から求め（上の１．と４．に代わります）、仮想背面に三角形分布");
      out.Line("　　（作用高さＨ／３）で作用させます。壁版にはその分布を壁版の高さまでとります。");
    } else {
      out.Line(l.backFace == BackFace::Stem
                   ? "８．土圧は背面の地表面から求め（上の１．と４．に代わります）、壁版の背面に"
                   : "８．土圧は背面の地表面から求め（上の１．と４．に代わります）、仮想背面に");
      out.Line(
          distributed
              ? "　　その分布で作用させます。作用高さは深さｚまでの主働土圧Ｐ(ｚ)の積分から求め、"
              : "　　三角形分布（作用高さＨ／３）で作用させます。");
      out.Line(distributed ? "　　壁版には壁版の高さまでの分布をとります。"
                           : "　　壁版にはその分布を壁版の高さまでとります。");
      if (l.backFace == BackFace::Stem) {
        out.Line("　　踵版上の土と載荷重は踵版に載る重量で、ＰＡＶは壁版に作用します。");
      } else if (l.backFace == BackFace::HeelTop) {
        out.Line(
            "　　仮想背面より前の土は擁壁の一部、その後ろの地表面と載荷重はくさびに載ります。");
      }
    }
    if (in.loads.earthMethod == EarthMethod::Wedge) {
      out.Line("　　ωは0.01°まで表示。ＰＡは拡張倍精度でωを1e-13radまで最大化した値です。");
    }
    if (!in.loads.strips.empty()) {
      out.Line("　　帯状荷重は載荷重ｑと同じケースに作用し、踵版上の部分は踵版上の載荷重です。");
    }
    if (in.loads.cohesion == EarthCohesion::Crack) {
      out.Line("　　背面土の粘着力ｃは引張亀裂より下のすべり面に考慮しています。");
    }
  }
  out.Line("");
  out.Join("荷重ケースの判定", Verdict(in.results.ok));
}

}  // namespace

void WriteCaseEarth(LineWriter& out, const CaseDocumentInput& in, const CaseEarth& earth) {
  WriteEarth(out, in, earth);
}

void WriteCaseBearing(LineWriter& out, const CaseDocumentInput& in, const CaseResult& r) {
  WriteBearing(out, in, r);
}

void WriteSectionCheck(LineWriter& out, const SectionCheck& check) { WriteSection(out, check); }

const char* TensionFaceName(TensionFace face) { return FaceName(face); }

std::string BarLayerText(const BarLayer& layer) { return Arrangement(layer); }

std::string ArrangementText(const BarArrangement& bars) {
  std::string text = Arrangement(bars.tension);
  if (bars.second) text += "＋" + Arrangement(*bars.second);
  return text;
}

void WriteCaseDocument(ReportSink& sink, const CaseDocumentInput& in) {
  LineWriter out(sink);
  sink.ClearReport();
  out.Line("荷重ケース別の検討");
  out.Line("");
  WriteConditions(out, in);
  out.Line("");
  out.Line("３．各ケースの検討");
  for (const CaseResult& r : in.results.cases) WriteCase(out, in, r);
  WriteGoverning(out, in);
  WriteNotes(out, in);
}

std::vector<std::string> CaseDocumentLines(const CaseDocumentInput& input) {
  struct Lines : ReportSink {
    std::vector<std::string> lines;
    void ClearReport() override { lines.clear(); }
    void AddLine(std::string_view text) override { lines.emplace_back(text); }
  } sink;
  WriteCaseDocument(sink, input);
  return std::move(sink.lines);
}

}  // namespace korvanel
