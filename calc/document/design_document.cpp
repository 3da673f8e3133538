// The filed document's chapters in the order a reviewer reads them, then its pages and contents.
#include "calc/document/design_document.h"

#include <algorithm>

#include "calc/cases/case_sections.h"
#include "calc/cases/load_cases.h"
#include "calc/document/case_document.h"
#include "calc/document/forces_table.h"
#include "calc/document/summary_table.h"
#include "calc/run/report_writer.h"
#include "calc/run/verdict_display.h"
#include "calc/sections/rc_section.h"
#include "calc/text/line_writer.h"
#include "calc/text/number_format.h"

namespace korvanel {

namespace {

constexpr const char* kCoverCaption = "総括表";
constexpr const char* kContentsCaption = "目次";
constexpr const char* kConditionsCaption = "１．設計条件（入力データ一覧）";
constexpr const char* kCasesCaption = "２．荷重ケース別の検討";
constexpr const char* kMembersCaption = "３．部材の設計";
constexpr const char* kAppendixCaption = "付録　簡易計算書";

constexpr std::array<const char*, kSectionMemberCount> kMemberNames{"壁版", "踵版（ＢＤ'部）",
                                                                    "つま先版（ＡＤ部）"};

const char* Verdict(bool ok) { return ok ? "　故にＯＫ" : "　故にＮＧ"; }

std::string F(Real x, int decimals) { return FormatFixed(x, 0, decimals); }

// Lines as the case document's writers hand them over.
struct LineSink : ReportSink {
  std::vector<DocumentLine>* lines;
  explicit LineSink(std::vector<DocumentLine>& into) : lines(&into) {}
  void ClearReport() override {}
  void AddLine(std::string_view text) override { lines->push_back({std::string(text)}); }
};

// An entry of the contents: its caption as the chapter or heading prints it.
struct ContentsEntry {
  std::string caption;
  int level;  // 0: a chapter, 1: within it
};

class DocumentWriter {
 public:
  explicit DocumentWriter(const DesignDocumentInput& in)
      : in_(in),
        results_(in.evaluation.cases.value()),
        s_(in.evaluation.run.state),
        table_(MakeSummaryTable(in.evaluation, in.standard)),
        source_{"", ""},
        caseInput_{s_, in.loads, in.standard, source_, results_, in.bars},
        sink_(lines_),
        out_(sink_) {}

  std::vector<DocumentLine> Lines(const std::vector<std::size_t>& contentsPages) {
    lines_.clear();
    contents_.clear();
    Cover();
    Summary();
    Contents(contentsPages);
    Conditions();
    Cases();
    Members();
    Appendix();
    return lines_;
  }

  const std::vector<ContentsEntry>& ContentsEntries() const { return contents_; }
  std::optional<std::size_t> FigureCase() const { return figureCase_; }
  const std::string& FigureCaption() const { return figureCaption_; }

 private:
  void Body(std::string text) { lines_.push_back({std::move(text), RowStyle::Body}); }
  void Blank() { Body(""); }
  void Chapter(std::string text, bool listed = true) {
    if (listed) contents_.push_back({text, 0});
    lines_.push_back({std::move(text), RowStyle::Chapter});
  }
  void Heading(std::string text, bool listed = false) {
    if (listed) contents_.push_back({text, 1});
    lines_.push_back({std::move(text), RowStyle::Heading});
  }
  void Table(const std::vector<std::string>& rows) {
    for (const std::string& row : rows) Body(row);
  }
  // The lines from `first` on stay on one page with the line after the last of them.
  void KeepFrom(std::size_t first) {
    for (std::size_t i = first; i < lines_.size(); ++i) lines_[i].keep = true;
  }
  // The lines from `first` to the last written stay on one page.
  void KeepTogether(std::size_t first) {
    for (std::size_t i = first; i + 1 < lines_.size(); ++i) lines_[i].keep = true;
  }

  const StandardCase& EntryOf(const CaseResult& r) const {
    return in_.standard.cases[r.standardCase];
  }

  // ---- 表紙 ----

  void TitleBlockLines() {
    const std::vector<TitleField> fields = TitleFields(in_.title);
    constexpr std::size_t kCaption = 12, kField = 56, kStamp = 10;
    const auto rule = [](std::size_t columns) {
      std::string line;
      for (std::size_t i = 0; i < columns / 2; ++i) line += "─";
      return line;
    };
    Body("┌" + rule(kCaption) + "┬" + rule(kField) + "┬" + rule(kStamp) + "┬" + rule(kStamp) + "┐");
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // A long field goes on in its cell's next rows.
      const std::vector<std::string> pieces = CutColumns(*fields[i].text, kField);
      for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string stamps =
            i == 0 && k == 0
                ? "│" + CentreColumns("照査", kStamp) + "│" + CentreColumns("承認", kStamp) + "│"
                : "│" + PadColumns("", kStamp) + "│" + PadColumns("", kStamp) + "│";
        Body("│" + PadColumns(k == 0 ? fields[i].caption : "", kCaption) + "│" +
             PadColumns(pieces[k], kField) + stamps);
      }
      if (i + 1 < fields.size()) {
        const std::string stamps =
            i == 0 ? "┼" + rule(kStamp) + "┼" + rule(kStamp) + "┤"
                   : "┤" + PadColumns("", kStamp) + "│" + PadColumns("", kStamp) + "│";
        Body("├" + rule(kCaption) + "┼" + rule(kField) + stamps);
      }
    }
    Body("└" + rule(kCaption) + "┴" + rule(kField) + "┴" + rule(kStamp) + "┴" + rule(kStamp) + "┘");
  }

  // The case the first page draws: the one that decides, else the first that fails, else the
  // first.
  std::size_t DrawnCase() const {
    if (table_.deciding && table_.deciding->column > 0) return table_.deciding->column - 1;
    for (std::size_t i = 0; i < results_.cases.size(); ++i) {
      if (results_.cases[i].ok == std::optional<bool>(false)) return i;
    }
    return 0;
  }

  // The load conditions the figure shows, in words.
  std::string ConditionsInWords(const CaseResult& r) const {
    const LoadConditions& l = in_.loads;
    std::vector<std::string> parts;
    if (r.forces.surcharge > 0.0L || (l.surcharge > 0.0L && SurchargeActs(EntryOf(r), l))) {
      parts.push_back("表面載荷重 ｑ＝" + F(l.surcharge, 3) + "kN/m2" +
                      (r.unloaded ? "（踵版上なし）" : ""));
    }
    if (l.fenceLoad > 0.0L) {
      parts.push_back("フェンス荷重 Ｐｆ＝" + F(l.fenceLoad, 3) + "kN/m" +
                      (r.forces.fence > 0.0L ? "" : "（常時のみ、このケースには作用しない）"));
    }
    if (l.waterBack) parts.push_back("背面水位 ｈｗｂ＝" + F(*l.waterBack, 3) + "m");
    if (l.waterFront) parts.push_back("前面水位 ｈｗｆ＝" + F(*l.waterFront, 3) + "m");
    if (r.kh > 0.0L) parts.push_back("kh＝" + F(r.kh, 3));
    if (parts.empty()) return "荷重条件なし";
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "　") + part;
    return text;
  }

  void Cover() {
    lines_.push_back({kDesignDocumentTitle, RowStyle::Title});
    Blank();
    TitleBlockLines();
    Blank();
    Body("規準　" + in_.standard.title + "　" + in_.standard.edition);
    Body("使用したファイル");
    for (const DocumentFile& file : in_.files) {
      Body("　" + PadColumns(file.name, 18) + "SHA-256 " + file.sha256);
    }
    Blank();
    if (!results_.cases.empty()) {
      figureCase_ = DrawnCase();
      const CaseResult& r = results_.cases[*figureCase_];
      lines_.push_back({"", RowStyle::Figure});
      figureCaption_ = "図　擁壁と荷重条件（" + CaseName(in_.standard, r) + "）";
      Body(figureCaption_);
      Body("　" + ConditionsInWords(r));
      Blank();
    }
    Body(std::string(kOverallCaption) + "　" + StateText(table_.overall));
    const std::string deciding = DecidingText(table_);
    if (!deciding.empty()) Body(deciding);
    Body("　（総括表のすべての照査による。一つでもＮＧなら総合判定はＮＧ）");
    if (in_.evaluation.run.error) {
      Body("　簡易計算書の計算は途中で止まりました（エラー：" + in_.evaluation.run.error->text +
           "）。");
    }
    for (const Warning& warning : in_.evaluation.warnings) Body("注意：" + warning.message);
  }

  void Summary() {
    Chapter(kCoverCaption);
    Table(SummaryTableLines(table_));
    Body("　各欄は上から値、許容値、判定。滑動・転倒は安全率、偏心は｜ｅ｜（m）。");
    Body(in_.standard.bearing.method == BearingMethod::RoadIv
             ? "　支持力は鉛直荷重ΣＶと許容支持力Ｑａ（kN/m）、最大地盤反力度はｑｍａｘ（kN/m2）。"
             : "　支持力は最大接地圧ｑｍａｘと許容支持力度ｑａ（kN/m2）。");
    if (!in_.standard.bearing.reactionLimits.empty()) {
      Body("　最大地盤反力度は最大接地圧ｑｍａｘと地盤の上限値（kN/m2）。");
    }
    Body("　簡易計算書の支持力は計算書の接地圧σ（負の設計モーメントを０とする）とｑａ（kN/m2）、");
    Body("　接地圧（補足）は同じ荷重で負のモーメントを０とせず、合力が核の外では三角形分布とした");
    Body("　最大接地圧（kN/m2）、偏心は計算書外の｜ｅ｜≦Ｂ／６。");
    Body(
        "　部材は応力度比（σｃ／σｃａ、σｓ／σｓａ、τ／τａの最大）。簡易計算書の部材は最大ピッチ（cm"
        "）。");
    bool placed = false;
    for (const std::string& placement : table_.placements) placed = placed || !placement.empty();
    if (placed) Body("　「載荷」「載荷なし」は踵版上の載荷重の有無。");
    Body(
        "　―はその列で照査しない項目（値は参考）。底版外は合力が底版の外にあり接地圧が求まらないも"
        "の。");
    const std::vector<std::string> differences = RuleDifferenceLines(table_, in_.standard);
    if (!differences.empty()) {
      Blank();
      Body("判定が簡易計算書と荷重ケースで異なる照査（それぞれの規則）：");
      for (const std::string& line : differences) Body(line);
    }
    Blank();
    Body(std::string(kOverallCaption) + "　" + StateText(table_.overall));
    const std::string deciding = DecidingText(table_);
    if (!deciding.empty()) Body(deciding);
  }

  void Contents(const std::vector<std::size_t>& pages) {
    Chapter(kContentsCaption, false);
    Blank();
    // The entries as the first pass found them; the pages are filled in by the second.
    for (std::size_t i = 0; i < contentsSeen_.size(); ++i) {
      const ContentsEntry& entry = contentsSeen_[i];
      const std::string page = i < pages.size() ? std::to_string(pages[i]) : "";
      const std::string caption = (entry.level == 0 ? "" : "　　") + entry.caption;
      std::string leader;
      const std::size_t width = DisplayColumns(caption);
      for (std::size_t w = width + 2; w + 6 < kRowColumns - 4; w += 2) leader += "・";
      Body(caption + "　" + leader + PadLeftColumns(page, 6));
    }
  }

 public:
  void SetContentsEntries(std::vector<ContentsEntry> entries) {
    contentsSeen_ = std::move(entries);
  }

 private:
  // ---- 設計条件 ----

  void Item(std::string_view caption, std::string text) {
    Body("　" + PadColumns(caption, 34) + text);
  }

  // A fraction as an engineer writes it: "１／３" where 1/f is whole, "１" for 1.
  static std::string FactorText(Real f) {
    const long double n = NearestWhole((1.0L / f).value());
    if (n >= 1.0L && n <= 99.0L && Real(1.0L) / Real(n) == f) {
      if (n == 1.0L) return "１";
      return "１／" + Wide(std::to_string(static_cast<int>(n)));
    }
    return F(f, 4);
  }

  void Conditions() {
    const Standard& st = in_.standard;
    const LoadConditions& l = in_.loads;
    Chapter(kConditionsCaption);
    Heading("（１）規準");
    Item("規準", st.title);
    Item("版", st.edition);
    for (const DocumentFile& file : in_.files) {
      if (&file == &in_.files.back()) {
        Item("規準ファイル", file.name);
        Item("ＳＨＡ－２５６", file.sha256);
      }
    }
    Blank();
    Heading("（２）形状寸法");
    Item("前面地盤からの高さ　Ｈｄ", F(s_.Hd, 3) + " m");
    Item("踵版の長さ　　　　　Ｌ１", F(s_.L1, 3) + " m");
    Item("つま先版の長さ　　　Ｌ２", F(s_.L2, 3) + " m");
    Item("つま先上の土の深さ　Ｌ３", F(s_.L3, 3) + " m");
    Item("壁の上端の厚さ　　　ｔ１", F(s_.t1, 3) + " m");
    Item("壁の下端の厚さ　　　ｔ２", F(s_.t2, 3) + " m");
    Item("底版の厚さ　　　　　ｔ３", F(s_.t3, 3) + " m");
    Item("根入れ深さ　　　　　Ｄｆ", "Ｌ３＋ｔ３＝" + F(s_.Df, 3) + " m");
    Item("擁壁の全高　　　　　Ｈ０", "Ｈｄ＋Ｄｆ＝" + F(s_.parts.H0, 3) + " m");
    Item("底版の幅　　　　　　Ｂ", "Ｌ１＋ｔ２＋Ｌ２＝" + F(s_.B, 3) + " m");
    Blank();
    Heading("（３）土質定数");
    Item("背面土の内部摩擦角　φ", F(s_.phi, 3) + " °");
    Item("背面土の粘着力　　　ｃ", F(s_.c, 3) + " kN/m2（土圧には考慮しない）");
    Item("土の単位体積重量　　γ", F(s_.gamma, 3) + " kN/m3");
    if (l.waterBack || l.waterFront) {
      const Real submerged = s_.gamma - st.submergedDeduction;
      Item("水中単位体積重量　　γ'",
           "γ－" + F(st.submergedDeduction, 3) + "＝" + F(submerged, 3) + " kN/m3");
      Item("飽和単位体積重量　　γｓａｔ",
           "γ'＋γｗ＝" + F(submerged + st.gammaW, 3) + " kN/m3（γｗ＝" + F(st.gammaW, 3) + "）");
    }
    Item("主働土圧係数　　　　Ｋａ", F(s_.Ka, 3) + "（入力値）");
    Item("底面の摩擦係数　　　μ", F(s_.mu, 3));
    const FoundationSoil soil = FoundationSoilOf(s_, l);
    Item("基礎地盤の内部摩擦角　φＦ",
         F(soil.phi, 3) + " °" + (l.foundationPhi ? "" : "（背面土のφ）"));
    Item("基礎地盤の粘着力　　　ｃＦ",
         F(soil.c, 3) + " kN/m2" + (l.foundationC ? "" : "（背面土のｃ）"));
    Item("基礎地盤の単位体積重量γＦ",
         F(soil.gamma, 3) + " kN/m3" + (l.foundationGamma ? "" : "（背面土のγ）"));
    if (st.bearing.method == BearingMethod::RoadIv || l.bearingEmbedment > 0.0L) {
      Item("支持層への根入れ深さ　Ｄｆ'", F(l.bearingEmbedment, 3) + " m");
    }
    if (!st.bearing.reactionLimits.empty()) {
      Item("最大地盤反力度の上限値の地盤", GroundName(l.foundationGround));
      if (l.foundationGround == LoadConditions{}.foundationGround) {
        Body("　　（地盤の指定がないため上限値の最も小さい粘性土地盤としています）");
      }
    }
    Blank();
    Heading("（４）材料");
    Item("コンクリートの単位体積重量　γｃ", F(s_.gammaC, 3) + " kN/m3");
    if (results_.concrete) {
      Item("コンクリートの設計基準強度　Ｆｃ", F(*results_.concrete, 1) + " N/mm2");
      Item("鉄筋", results_.steel + "　ヤング係数比 ｎ＝１５");
      for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
        const std::optional<MemberDesign>& design = results_.sections[m];
        if (!design) continue;
        Item(std::string("かぶり　") + kMemberNames[m], F(design->cover, 0) +
                                                            " mm（鉄筋中心まで。最小かぶり " +
                                                            F(design->minCover, 0) + " mm）");
      }
    } else {
      Item("コンクリートの設計基準強度　Ｆｃ", F(kConcreteStrength, 1) + " N/mm2");
    }
    Blank();
    Heading("（５）荷重条件");
    if (l.surcharge > 0.0L) {
      Item("表面載荷重　ｑ", F(l.surcharge, 3) + " kN/m2");
      if (l.surchargeDeduction > 0.0L) {
        Item("うちＫａに含まれる分　ｑ０", F(l.surchargeDeduction, 3) + " kN/m2");
      }
    }
    if (l.fenceLoad > 0.0L) {
      Item("フェンス荷重　Ｐｆ",
           F(l.fenceLoad, 3) + " kN/m（天端上 ｈｆ＝" + F(l.fenceHeight, 3) + " m、常時のみ）");
    }
    if (l.waterBack) {
      Item("背面水位　ｈｗｂ", F(*l.waterBack, 3) + " m（底版下面から）");
    }
    if (l.waterFront) {
      Item("前面水位　ｈｗｆ", F(*l.waterFront, 3) + " m（底版下面から）");
    }
    if (l.earthMethod != EarthMethod::Ka) {
      Item("土圧の算定", l.earthMethod == EarthMethod::Coulomb ? "クーロン式" : "試行くさび法");
      if (l.surface) {
        // The surface by its points, one a line, x from the top of the stem's back face.
        Item("背面の地表面", "折れ線（擁壁天端の背面から ｄｘ, ｄｙ）");
        for (const SurfacePoint& p : l.surface->points) {
          Item("", "(" + F(p.dx, 3) + ", " + F(p.dy, 3) + ") m");
        }
        Item("", l.surface->beyond == 0.0L ? std::string("その先は水平")
                                           : "その先は勾配 " + F(l.surface->beyond, 2) + "°");
      } else if (!l.slope) {
        Item("背面の地表面", "水平");
      } else if (l.slopeHeight) {
        Item("背面の地表面", "のり面勾配 １：" + F(*l.slope, 2) + "、高さ " + F(*l.slopeHeight, 3) +
                                 " m、その先は水平");
      } else {
        Item("背面の地表面", "のり面勾配 １：" + F(*l.slope, 2) + "（一様に続く）");
      }
      for (const StripLoad& strip : l.strips) {
        Item("帯状荷重　ｑ",
             F(strip.q, 3) + " kN/m2（ｘ＝" + F(strip.x1, 3) + "～" +
                 (strip.x2 ? F(*strip.x2, 3) + " m" : std::string(" m、その先すべて")) +
                 "、擁壁天端の背面から）");
      }
      if (l.cohesion == EarthCohesion::Crack) {
        Item("背面土の粘着力", "すべり面に考慮（引張亀裂の深さまでは考慮しない）");
      }
    } else {
      Item("土圧の算定", "常時は入力値Ｋａ、背面は水平");
      if (l.seismic) {
        Item("", "地震時はＫ＝max（Ｋａ，ＫＥＡ）、ＫＥＡは物部・岡部式（δ＝0°）");
      }
    }
    if (l.seismic && (l.waterBack || l.waterFront)) {
      Item("", "水位以下の土は見掛けの震度 kh'＝kh・γｓａｔ／γ' による");
    }
    Item("地震時の検討", l.seismic ? "あり" : "なし");
    if (l.seismic) Item("", "前面土の慣性力は考慮しない");
    if (l.surcharge == 0.0L) Item("表面載荷重", "なし");
    if (l.fenceLoad == 0.0L) Item("フェンス荷重", "なし");
    if (!l.waterBack && !l.waterFront) Item("地下水", "なし");
    Blank();
    Heading("（６）荷重ケースと設計水平震度");
    for (const StandardCase& entry : st.cases) {
      const CaseResult* r = nullptr;
      for (const CaseResult& c : results_.cases) {
        if (&EntryOf(c) == &entry) {
          r = &c;
          break;
        }
      }
      if (!r) continue;
      std::string basis;
      switch (entry.khRule) {
        case KhRule::Fixed:
          basis = IsSeismic(entry) ? "（規準の値）" : "";
          break;
        case KhRule::Zone:
          basis = "＝Ｚ×" + F(entry.kh, 3) + "＝" + F(l.zoneFactor, 3) + "×" + F(entry.kh, 3) +
                  "（地域係数Ｚ）";
          break;
        case KhRule::GroundType: {
          static constexpr const char* kGroundTypes[] = {"Ⅰ種", "Ⅱ種", "Ⅲ種"};
          const int type = std::clamp(l.groundType, 1, 3);
          basis = "＝ｃｚ×ｋｈ０＝" + F(l.zoneFactor, 3) + "×" +
                  F(entry.khByGround[static_cast<std::size_t>(type - 1)], 3) +
                  "（地域別補正係数ｃｚ、地盤種別 " + kGroundTypes[type - 1] + "）";
          break;
        }
      }
      Body("　" + PadColumns(entry.name, 20) + "kh＝" + F(r->kh, 3) + basis +
           (l.surcharge == 0.0L       ? ""
            : SurchargeActs(entry, l) ? "　表面載荷重を考慮"
                                      : "　表面載荷重は考慮しない（規準による）"));
    }
    Blank();
    Heading("（７）安全率と制限値");
    SafetyTable();
    if (st.bearing.method == BearingMethod::Kokuji1113 && !st.bearing.reactionLimits.empty()) {
      Body("　支持力は告示第1113号の式を準用します（規準の方法とは異なります。道路橋示方書Ⅳの");
      Body("　支持力係数の図は規準ファイルにありません）。最大地盤反力度は上限値と照査します。");
    }
    Blank();
    Heading("（８）許容応力度（N/mm2）");
    AllowablesTable();
  }

  // |e| ≦ B/6 and the like.
  static std::string EccentricityLimit(Real fraction) {
    const std::string f = FactorText(fraction);
    if (f.starts_with("１／")) return "≦Ｂ" + f.substr(std::string("１").size());
    return "≦" + f + "・Ｂ";
  }

  // The allowable bearing as a part of the ultimate one: "ｑｕ／３", "ｑｕ" (road: "Ｑｕ／２").
  std::string CapacityText(Real factor) const {
    const char* ultimate = in_.standard.bearing.method == BearingMethod::RoadIv ? "Ｑｕ" : "ｑｕ";
    const std::string f = FactorText(factor);
    if (f == "１") return ultimate;
    if (f.starts_with("１／")) return ultimate + f.substr(std::string("１").size());
    return f + "・" + ultimate;
  }

  // Each case's safety factors and limits.
  void SafetyTable() {
    const Standard& st = in_.standard;
    const bool reaction = !st.bearing.reactionLimits.empty();
    const ReactionLimits* limits = ReactionLimitsOf(st.bearing, in_.loads.foundationGround);
    std::vector<std::string> heads{"滑動 Ｆｓ", "転倒 Ｆｓ", "偏心 ｅ", "許容支持力"};
    if (reaction) heads.push_back("反力上限");
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < st.cases.size(); ++i) {
      const StandardCase& entry = st.cases[i];
      std::vector<std::string> row{entry.name};
      row.push_back(entry.sliding ? "≧" + F(*entry.sliding, 2) : "―");
      row.push_back(entry.overturning ? "≧" + F(*entry.overturning, 2) : "―");
      row.push_back(entry.eccentricity ? EccentricityLimit(*entry.eccentricity) : "―");
      row.push_back(entry.bearingFactor ? CapacityText(*entry.bearingFactor) : "―");
      if (reaction) {
        const std::optional<Real> limit =
            limits && i < limits->byCase.size() ? limits->byCase[i] : std::nullopt;
        row.push_back(limit ? "≦" + F(*limit, 1) : "―");
      }
      rows.push_back(std::move(row));
    }
    Table(GridLines("ケース", heads, rows, 12));
    if (reaction) Body("　反力上限は最大地盤反力度の上限値（kN/m2）。");
  }

  // Each case's allowables: the steel stress of the required steel and the bond stress of the
  // bar perimeter, and the section check's.
  void AllowablesTable() {
    const Standard& st = in_.standard;
    std::vector<std::vector<std::string>> simple;
    for (const StandardCase& entry : st.cases) {
      simple.push_back({entry.name, F(entry.steelStress * 10.0L, 1),
                        F(AllowableBondStress(kConcreteStrength) * entry.bondFactor * 10.0L, 2)});
    }
    Body("　簡易法（必要鉄筋量ａｓ＝Ｍ／（σｓａ・ｊ）、必要周長Φ＝Ｑ／（ｆｂ・ｊ））");
    Table(GridLines("ケース", {"σｓａ", "ｆｂ"}, simple, 12));
    const ConcreteGrade* concrete = nullptr;
    const SteelGrade* steel = nullptr;
    if (st.sections && results_.concrete) {
      concrete = ConcreteGradeOf(*st.sections, *results_.concrete);
      steel = SteelGradeOf(*st.sections, results_.steel);
    }
    if (!concrete || !steel) return;
    const bool inWater = SteelInWater();
    std::vector<std::vector<std::string>> rows;
    for (const StandardCase& entry : st.cases) {
      std::vector<std::string> row{entry.name};
      if (entry.sectionLevel < concrete->levels.size() &&
          entry.sectionLevel < steel->levels.size()) {
        const ConcreteAllowables& c = concrete->levels[entry.sectionLevel];
        const SteelAllowables& s = steel->levels[entry.sectionLevel];
        row.push_back(F(c.sigmaCa, 2));
        row.push_back(F(s.sigmaSa, 1));
        if (inWater) row.push_back(s.sigmaSaSubmerged ? F(*s.sigmaSaSubmerged, 1) : "―");
        row.push_back(F(c.tauA, 3));
        row.push_back(F(c.bondA, 2));
        row.push_back(F(c.bondTopA, 2));
      }
      rows.push_back(std::move(row));
    }
    Body("　配筋の応力度の照査（Ｆｃ＝" + F(*results_.concrete, 1) + " N/mm2、" + results_.steel +
         "）");
    std::vector<std::string> heads{"σｃａ", "σｓａ", "τａ", "τ０ａ", "τ０ａ上端筋"};
    if (inWater) heads.insert(heads.begin() + 2, "σｓａ水中");
    Table(GridLines("ケース", heads, rows, 12));
    if (inWater) {
      Body("　σｓａ水中は水中または水面下の部材（その面より上に水位があるもの）に用います。");
    }
    Body("　τ０ａ上端筋は底版の上面の鉄筋（踵版の負の曲げ）に用います。");
  }

  // A ruled grid: a caption column, then columns of `width` half-width columns.
  static std::vector<std::string> GridLines(const std::string& caption,
                                            const std::vector<std::string>& heads,
                                            const std::vector<std::vector<std::string>>& rows,
                                            std::size_t width, std::size_t kCaption = 16) {
    const auto rule = [&](const char* left, const char* middle, const char* right) {
      std::string line = left;
      for (std::size_t i = 0; i < kCaption / 2; ++i) line += "─";
      for (std::size_t c = 0; c < heads.size(); ++c) {
        line += middle;
        for (std::size_t i = 0; i < width / 2; ++i) line += "─";
      }
      return line + right;
    };
    std::vector<std::string> lines;
    lines.push_back(rule("┌", "┬", "┐"));
    std::string head = "│" + PadColumns(caption, kCaption);
    for (const std::string& h : heads) head += "│" + CentreColumns(h, width);
    lines.push_back(head + "│");
    lines.push_back(rule("├", "┼", "┤"));
    for (const std::vector<std::string>& row : rows) {
      std::string line = "│" + PadColumns(row[0], kCaption);
      for (std::size_t c = 1; c <= heads.size(); ++c) {
        // A text as wide as its cell goes without the space that keeps the others off the rule.
        const std::string text = c < row.size() ? row[c] : "";
        line += "│" + PadLeftColumns(DisplayColumns(text) < width ? text + " " : text, width);
      }
      lines.push_back(line + "│");
    }
    lines.push_back(rule("└", "┴", "┘"));
    return lines;
  }

  // ---- 荷重ケース ----

  void WriteCheck(std::string_view formula, const CaseCheck& check, Sense sense) {
    if (!check.value) {
      Body(std::string(formula) + "＝　―" + (check.ok ? Verdict(*check.ok) : ""));
      return;
    }
    if (!check.limit) {
      Body(std::string(formula) + "＝" + F(*check.value, 3) + "　（この規準では照査しない）");
      return;
    }
    const bool ok = check.ok.value_or(false);
    const char* sign = sense == Sense::AtLeast ? (ok ? "≧" : "＜") : (ok ? "≦" : "＞");
    Body(std::string(formula) + "＝" + F(*check.value, 3) + sign + F(*check.limit, 3) +
         Verdict(ok));
  }

  void Case(const CaseResult& r) {
    Heading("【" + CaseName(in_.standard, r) + "】", true);
    if (!r.computed && !r.pressure && !r.stem) {
      Body("　" + r.message.value_or("") + "　故にＮＧ");
      Blank();
      return;
    }
    const std::size_t head0 = lines_.size() - 1;
    std::string head = "　設計水平震度　kh＝" + F(r.kh, 3) + "　土圧係数　Ｋ＝" + F(r.K, 5);
    if (r.KEA) head += "（ＫＥＡ＝" + F(*r.KEA, 5) + "）";
    if (r.KSubmerged) head += "　水位以下　Ｋ'＝" + F(*r.KSubmerged, 5);
    Body(head);
    Body("　土圧に算入する載荷重　ｑｅ＝" + F(r.qe, 3) + " kN/m2");
    if (r.earth) WriteCaseEarth(out_, caseInput_, *r.earth);
    Heading("　作用力（つま先を原点とし、ｘは水平距離、ｙは底版下面からの高さ）");
    KeepFrom(head0);
    const ForcesTable forces = CaseForcesTable(results_, r, s_, in_.loads);
    Table(ForcesTableLines(forces));
    if (r.forces.uplift > 0.0L) {
      Body("　揚圧力Ｕは鉛直力から差し引き、そのモーメントＵ・ｘＵは転倒側（Ｍｏ）に算入します。");
    }
    if (r.forces.waterFront > 0.0L) {
      Body("　前面水圧は水平力から差し引き、そのモーメントは抵抗側（Ｍｒ）に算入します。");
    }
    if (r.kh > 0.0L) Body("　部位の水平力は慣性力 kh・Ｗ です。");
    Body("　合計は丸める前の値の和です（各行の丸めにより末位が合わないことがあります）。");
    Body("　ΣＶ＝" + F(r.sumV, 3) + " kN　ΣＨ＝" + F(r.sumH, 3) + " kN　Ｍｒ＝" + F(r.Mr, 3) +
         " kN･m　Ｍｏ＝" + F(r.Mo, 3) + " kN･m");
    const StandardCase& entry = EntryOf(r);
    const bool stability = entry.sliding || entry.overturning || entry.eccentricity ||
                           entry.bearingFactor || r.maxReaction.limit;
    if (stability) {
      std::size_t group = lines_.size();
      Heading("　滑動");
      Body("　　Ｆ＝μ・ΣＶ／ΣＨ＝" + F(s_.mu, 3) + "×" + F(r.sumV, 3) + "÷" + F(r.sumH, 3));
      WriteCheck("　　Ｆ", r.sliding, Sense::AtLeast);
      KeepTogether(group);
      group = lines_.size();
      Heading("　転倒");
      Body("　　Ｆ＝Ｍｒ／Ｍｏ＝" + F(r.Mr, 3) + "÷" + F(r.Mo, 3));
      WriteCheck("　　Ｆ", r.overturning, Sense::AtLeast);
      KeepTogether(group);
      group = lines_.size();
      Heading("　偏心");
      if (r.e) {
        Body("　　ｅ＝Ｂ／２－（Ｍｒ－Ｍｏ）／ΣＶ＝" + F(s_.B, 3) + "÷２－（" + F(r.Mr, 3) + "－" +
             F(r.Mo, 3) + "）÷" + F(r.sumV, 3) + "＝" + F(*r.e, 3) + " m（正はつま先側）");
      }
      WriteCheck("　　｜ｅ｜", r.eccentricity, Sense::AtMost);
      KeepTogether(group);
      group = lines_.size();
      WriteCaseBearing(out_, caseInput_, r);
      KeepTogether(group);
    } else {
      // A case of the members alone: its contact pressure is what the slabs take.
      Body("　このケースでは滑動・転倒・偏心・支持力を照査しません（部材のみ照査）。");
      if (r.pressure) {
        Body("　接地圧　つま先 ｑ＝" + F(r.pressure->qToe, 3) + " kN/m2　かかと ｑ＝" +
             F(r.pressure->qHeel, 3) + " kN/m2　接地長＝" + F(r.pressure->contactLength, 3) + " m");
      }
    }
    if (r.message && (r.computed || !stability)) Body("　" + *r.message);
    Body("　このケースの判定　" + CaseVerdictText(r));
    Blank();
  }

  // ＯＫ, or ＮＧ with the checks of the case that fail ("ＮＧ（滑動、壁版）").
  std::string CaseVerdictText(const CaseResult& r) const {
    if (r.ok.value_or(false)) return kOkText;
    const std::size_t column = 1 + static_cast<std::size_t>(&r - results_.cases.data());
    std::string failing;
    for (const SummaryTableRow& row : table_.rows) {
      if (column < row.cells.size() && row.cells[column].ok == std::optional<bool>(false)) {
        failing += (failing.empty() ? "" : "、") + row.caption;
      }
    }
    if (failing.empty()) failing = r.message.value_or("");
    return std::string(kNgText) + (failing.empty() ? "" : "（" + failing + "）");
  }

  void Cases() {
    Chapter(kCasesCaption);
    for (const CaseResult& r : results_.cases) Case(r);
  }

  // ---- 部材 ----

  static const std::optional<CaseMember>& MemberOf(const CaseResult& r, std::size_t m) {
    return r.*korvanel::MemberOf(static_cast<SectionMember>(m));
  }

  void Member(std::size_t m) {
    const std::optional<MemberDesign>& design = results_.sections[m];
    const bool present = m == 0 || (m == 1 ? HasHeel(s_.shape) : HasToe(s_.shape));
    if (!present) return;
    static constexpr const char* kNumbers[] = {"（１）", "（２）", "（３）"};
    Heading(kNumbers[memberNumber_++] + std::string(kMemberNames[m]), true);
    const Real thickness = (m == 0 ? s_.t2 : s_.t3) * 1000.0L;
    std::string head = "　厚さ　ｔ＝" + F(thickness, 0) + " mm";
    if (design) {
      head += "　かぶり（鉄筋中心まで）" + F(design->cover, 0) + " mm";
    }
    if (SteelInWater() && Submerged(static_cast<SectionMember>(m), s_, in_.loads)) {
      head += "　水中の部材（σｓａは水中の値）";
    }
    Body(head);
    if (design) {
      if (design->bars) {
        Body("　配筋　" + ArrangementText(*design->bars) +
             (design->chosen ? "（全ケースを満たす配筋のうち鉄筋量最小のものを自動選定）"
                             : "（入力）"));
      } else {
        Body("　配筋　全ケースを満たす配筋なし（各ケースは試した最大の鉄筋量による）");
      }
      Body("　反対側の面の配筋　" + BarLayerText(design->otherFace));
      if (design->message) Body("　" + *design->message);
    }
    // Every case's actions and stresses.
    std::vector<std::vector<std::string>> rows;
    for (const CaseResult& r : results_.cases) {
      const std::optional<CaseMember>& member = MemberOf(r, m);
      // The twin by its placement alone, so that the name fits its column.
      const std::string name = EntryOf(r).name + (r.unloaded ? "（載荷なし）" : "");
      if (!member) {
        rows.push_back({name, "", "", "", "", "", "", "", r.computed ? kNotReachedText : kNgText});
        continue;
      }
      std::vector<std::string> row{name, F(member->moment, 3)};
      const bool positive = member->moment > 0.0L;
      const char* face = member->section
                             ? TensionFaceName(member->section->face)
                             : TensionFaceName(FaceOf(static_cast<SectionMember>(m), positive));
      row.push_back(face);
      row.push_back(F(member->shear, 3));
      row.push_back(F(member->As, 3));
      const bool ok = member->ok && (!member->section || member->section->ok);
      if (member->section) {
        row.push_back(F(member->section->sigmaC, 3));
        row.push_back(F(member->section->sigmaS, 3));
        row.push_back(F(member->section->tau, 3));
      } else {
        row.insert(row.end(), {"", "", ""});
      }
      row.push_back(ok ? kOkText : kNgText);
      rows.push_back(std::move(row));
    }
    MemberTable(rows);
    Body("　Ｍは背面（壁版）・下面（底版）が引張となる向きを正とし、負のＭは反対の面が引張です。");
    // The rest of every case's section check: the neutral axis, j, the bond and the resisting
    // moment with what governs it.
    std::vector<std::vector<std::string>> rest;
    for (const CaseResult& r : results_.cases) {
      const std::optional<CaseMember>& member = MemberOf(r, m);
      if (!member || !member->section) continue;
      const SectionCheck& c = *member->section;
      rest.push_back({EntryOf(r).name + (r.unloaded ? "（載荷なし）" : ""), F(c.x / 10.0L, 3),
                      F(c.j, 5), F(c.bond, 3), F(c.Mr, 3),
                      !c.governs                               ? "―"
                      : *c.governs == SectionGoverns::Concrete ? "コンクリート"
                                                               : "鉄筋"});
    }
    if (!rest.empty()) {
      Table(GridLines("ケース", {"ｘ cm", "ｊ", "τ０", "Ｍｒ kN･m", "Ｍｒを決める"}, rest, 12, 20));
    }
    // The governing case in full.
    std::optional<std::size_t> governing;
    if (design && design->governing) governing = design->governing;
    if (!governing) {
      const std::optional<GoverningMember>& g = m == 0   ? results_.stem
                                                : m == 1 ? results_.heel
                                                         : results_.toe;
      if (g && g->caseIndex) governing = g->caseIndex;
    }
    if (!governing || !MemberOf(results_.cases[*governing], m)) return;
    const CaseResult& r = results_.cases[*governing];
    const CaseMember& member = *MemberOf(r, m);
    const StandardCase& entry = EntryOf(r);
    std::string decided = "　決定ケース　" + CaseName(in_.standard, r);
    if (member.section) decided += "（最大応力度比 " + F(member.section->ratio, 3) + "）";
    Body(decided);
    // The actions that make up Q and M at the root, so that a reviewer can add them up.
    std::size_t group = lines_.size();
    Body("　　付け根の断面力（" + std::string(m == 0 ? "壁版下端" : "壁版との接合部") + "）");
    for (std::size_t i = 0; i < member.actionCount; ++i) {
      const MemberAction& action = member.actions[i];
      if (action.force == 0.0L && action.moment == 0.0L) continue;
      Body("　　　" + PadColumns(action.name, 26) + "Ｑ＝" +
           PadLeftColumns(F(action.force, 3), 10) + " kN　Ｍ＝" +
           PadLeftColumns(F(action.moment, 3), 10) + " kN･m");
    }
    Body("　　　" + PadColumns("計", 26) + "Ｑ＝" + PadLeftColumns(F(member.shear, 3), 10) +
         " kN　Ｍ＝" + PadLeftColumns(F(member.moment, 3), 10) + " kN･m");
    KeepTogether(group);
    group = lines_.size();
    Body("　　鉄筋量の検討（簡易法：必要鉄筋量と、表の鉄筋の最大ピッチ＞10cm）");
    Body("　　　ｄ＝" + F(member.d, 3) + " cm　ｊ＝７／８・ｄ＝" + F(member.j, 3) + " cm");
    Body("　　　ａｓ＝｜Ｍ｜／（σｓａ・ｊ）＝" + F(Abs(member.moment), 3) + "×100÷（" +
         F(entry.steelStress, 2) + "×" + F(member.j, 3) + "）＝" + F(member.As, 3) +
         " cm2（σｓａ＝" + F(entry.steelStress, 2) + " kN/cm2）");
    if (m > 0) {
      const Real fb = AllowableBondStress(kConcreteStrength) * entry.bondFactor;
      Body("　　　Φ＝｜Ｑ｜／（ｆｂ・ｊ）＝" + F(member.psi, 3) + " cm（ｆｂ＝" + F(fb, 3) +
           " kN/cm2、１．（８）の付着ｆｂ）");
    }
    const korvanel::Verdict largest = LargestPitchVerdict(
        member.pitches.size(), [&](std::size_t i) { return member.pitches[i].cm; });
    Body("　　　最大ピッチ＝" + F(largest.value, 0) + "cm" + (member.ok ? "＞" : "≦") + "10cm" +
         Verdict(member.ok));
    KeepTogether(group);
    if (member.section) {
      group = lines_.size();
      Body("　　配筋の応力度の検討（許容応力度は１．（８）、ｎ＝１５）");
      WriteSectionCheck(out_, *member.section);
      if (in_.standard.sections && in_.standard.sections->shear == ShearRule::LeverArm) {
        Body("　　　（τとτ０のｊは７／８・ｄ）");
      }
      KeepTogether(group);
      // The two rules take different allowables and lever arms; say which one decides the bars.
      if (member.section->As / 100.0L < member.As) {
        Body("　　注：採用配筋のＡｓ＝" + F(member.section->As / 100.0L, 3) +
             " cm2は計算書の方法の必要鉄筋量ａｓ＝" + F(member.As, 3) + " cm2を下回ります。");
        Body("　　　配筋は応力度の照査（ｊ＝" + F(member.section->j, 5) + "・ｄ、σｓａ＝" +
             F(member.section->sigmaSa, 1) + " N/mm2）で選んでいます。");
      }
    }
  }

  // 配筋一覧: each member's bars, the case that decides them and its largest stress ratio.
  void ArrangementList() {
    if (!results_.concrete) return;
    Heading("配筋一覧");
    for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
      const std::optional<MemberDesign>& design = results_.sections[m];
      if (!design) continue;
      std::string line =
          "　" + PadColumns(kMemberNames[m], 20) +
          PadColumns(design->bars ? ArrangementText(*design->bars) : "満足する配筋なし", 26);
      if (design->governing) {
        const CaseResult& r = results_.cases[*design->governing];
        const std::optional<CaseMember>& member = MemberOf(r, m);
        line += "決定ケース　" + CaseName(in_.standard, r);
        if (member && member->section) line += "　最大応力度比＝" + F(member->section->ratio, 3);
      }
      Body(line + Verdict(design->ok));
    }
    Blank();
  }

  // Whether the standard gives the steel an allowable of its own in water.
  bool SteelInWater() const {
    if (!in_.standard.sections || !results_.concrete) return false;
    const SteelGrade* steel = SteelGradeOf(*in_.standard.sections, results_.steel);
    if (!steel) return false;
    for (const SteelAllowables& level : steel->levels) {
      if (level.sigmaSaSubmerged) return true;
    }
    return false;
  }

  void MemberTable(const std::vector<std::vector<std::string>>& rows) {
    // Even widths: a column is a whole number of rule characters.
    constexpr std::size_t kName = 20, kForce = 10, kStress = 8, kFace = 4, kState = 6;
    const std::array<std::size_t, 8> widths{kForce,  kFace,   kForce,  kForce,
                                            kStress, kStress, kStress, kState};
    const std::array<const char*, 8> heads{"Ｍ kN･m", "引張", "Ｑ kN", "ａｓ cm2",
                                           "σｃ",     "σｓ",  "τ",     "判定"};
    const auto rule = [&](const char* left, const char* middle, const char* right) {
      std::string line = left;
      for (std::size_t i = 0; i < kName / 2; ++i) line += "─";
      for (const std::size_t w : widths) {
        line += middle;
        for (std::size_t i = 0; i < w / 2; ++i) line += "─";
      }
      return line + right;
    };
    Body(rule("┌", "┬", "┐"));
    std::string head = "│" + PadColumns("ケース", kName);
    for (std::size_t c = 0; c < heads.size(); ++c) head += "│" + CentreColumns(heads[c], widths[c]);
    Body(head + "│");
    Body(rule("├", "┼", "┤"));
    for (const std::vector<std::string>& row : rows) {
      std::string line = "│" + PadColumns(row[0], kName);
      for (std::size_t c = 0; c < widths.size(); ++c) {
        const std::string& text = c + 1 < row.size() ? row[c + 1] : "";
        line += "│" + (c == 1 || c == 7
                           ? CentreColumns(text, widths[c])
                           : PadLeftColumns(text + (widths[c] > kStress ? " " : ""), widths[c]));
      }
      Body(line + "│");
    }
    Body(rule("└", "┴", "┘"));
    Body("　σｃ、σｓ、τ は N/mm2（許容値は１．（８）、各ケースの値は決定ケースの照査と同じ式）");
  }

  void Members() {
    Chapter(kMembersCaption);
    ArrangementList();
    memberNumber_ = 0;
    for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
      Member(m);
      Blank();
    }
  }

  // ---- 付録 ----

  void Appendix() {
    Chapter(kAppendixCaption);
    Body("　この付録は本プログラムの簡易法による計算書で、原文のまま収録します。");
    Body("　土圧は入力欄のＫａだけにより、表面載荷重・フェンス荷重・水位・地震などの荷重条件を");
    Body(
        "　含みません。材料はコンクリートＦｃ＝18N/mm2・鉄筋ＳＤ２９５（ｆｔ＝20kN/"
        "cm2）、支持力は");
    Body("　旧来の支持力係数表、鉄筋は必要鉄筋量と最大ピッチによるもので、本文の１．～３．とは");
    Body("　材料・支持力・荷重条件が異なります。その判定は総括表の「簡易計算書」の列に示し、");
    Body("　総合判定に含みます。");
    Blank();
    for (std::string& line : ReportLines(in_.evaluation.run, in_.bars)) Body(std::move(line));
    if (in_.evaluation.run.error) Body("エラー：" + in_.evaluation.run.error->text);
  }

  const DesignDocumentInput& in_;
  const CaseResults& results_;
  const CalcState& s_;
  const SummaryTable table_;
  const StandardSource source_;
  const CaseDocumentInput caseInput_;
  std::vector<DocumentLine> lines_;
  LineSink sink_;
  LineWriter out_;
  std::vector<ContentsEntry> contents_;
  std::vector<ContentsEntry> contentsSeen_;
  std::optional<std::size_t> figureCase_;
  std::string figureCaption_;
  std::size_t memberNumber_ = 0;
};

// The page of each entry: where its line first stands.
std::vector<std::size_t> PagesOf(const std::vector<DocumentPage>& pages,
                                 const std::vector<ContentsEntry>& entries) {
  std::vector<std::size_t> found;
  std::size_t page = 0, row = 0;
  for (const ContentsEntry& entry : entries) {
    std::size_t at = 0;
    for (std::size_t p = page; p < pages.size() && at == 0; ++p) {
      for (std::size_t r = p == page ? row : 0; r < pages[p].size(); ++r) {
        const DocumentRow& candidate = pages[p][r];
        if ((candidate.style == RowStyle::Chapter || candidate.style == RowStyle::Heading) &&
            candidate.text == entry.caption) {
          at = p + 1;
          page = p;
          row = r + 1;
          break;
        }
      }
    }
    found.push_back(at);
  }
  return found;
}

}  // namespace

DesignDocument MakeDesignDocument(const DesignDocumentInput& input) {
  DocumentWriter writer(input);
  // Two passes: the first finds the entries and their pages, the second prints them in the
  // contents, which keeps its size.
  std::vector<DocumentLine> lines = writer.Lines({});
  const std::vector<ContentsEntry> entries = writer.ContentsEntries();
  writer.SetContentsEntries(entries);
  lines = writer.Lines({});
  std::vector<DocumentPage> pages = Paginate(lines);
  const std::vector<std::size_t> numbers = PagesOf(pages, entries);
  lines = writer.Lines(numbers);
  DesignDocument document;
  document.pages = Paginate(lines);
  document.figureCase = writer.FigureCase();
  document.figureCaption = writer.FigureCaption();
  return document;
}

std::vector<std::string> DesignDocumentText(const DesignDocument& document) {
  std::vector<std::string> text;
  const std::size_t count = document.pages.size();
  for (std::size_t p = 0; p < count; ++p) {
    for (const DocumentRow& row : document.pages[p]) {
      if (row.continued && !text.empty()) {
        text.back() += row.text;
        continue;
      }
      if (row.style == RowStyle::Figure) continue;  // drawn on paper, named by its caption
      text.push_back(row.style == RowStyle::Title ? CentreColumns(row.text, kRowColumns)
                                                  : row.text);
    }
    text.push_back("");
    text.push_back(PageFooter(p + 1, count));
    if (p + 1 < count) text.push_back("");
  }
  return text;
}

}  // namespace korvanel
