// The case document: what it names, each case's checks with their verdicts, the governing
// pitch table and the notes, all in the ANSI code page.
#include "calc/document/case_document.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/cases/load_cases.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "io/code_page.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

std::string Document(const LoadConditions& loads, const BoxTexts& boxes = {}) {
  const CalcResult run = Compute(boxes, ShippedTables());
  const Standard standard = ShippedStandard("residential");
  const CaseResults results = ComputeCases(run.state, ShippedTables(), standard, loads);
  const StandardSource source{"/share/korvanel/standards/residential.json", "abc123"};
  const std::vector<std::string> lines =
      CaseDocumentLines({run.state, loads, standard, source, results, ShippedTables().bars});
  EXPECT_NO_THROW(LinesToAnsi(lines));
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

TEST(CaseDocumentTest, CasesChecksAndNotes) {
  LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  loads.waterBack = 1.0L;
  const std::string text = Document(loads);
  for (const char* expected : {
           "荷重ケース別の検討",
           "規準ファイル　：residential.json\n",  // the file without its folder
           "ＳＨＡ－２５６：abc123",
           "【常時】（normal）",
           "【常時（踵版上の載荷重なし）】（normal-unloaded）",
           "【大地震時（踵版上の載荷重なし）】（large-unloaded）",
           "背面土（水中）",
           "揚圧力",
           "（照査しない）",
           "故にＮＧ",
           "鉄筋ピッチ一覧表",
           "土圧は粘着力ｃを考慮せず",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  EXPECT_EQ(text.find("地震時の検討は行っていません"), std::string::npos);
}

TEST(CaseDocumentTest, TallWallWithoutSeismicCasesSaysSo) {
  const std::string text = Document(LoadConditions{});
  EXPECT_NE(text.find("地震時の検討は行っていません"), std::string::npos);
  EXPECT_EQ(text.find("【中地震時】"), std::string::npos);
  // Below 2 m the note is not needed.
  EXPECT_EQ(Document(LoadConditions{}, {{"me_hd", "2000"}}).find("地震時の検討は行っていません"),
            std::string::npos);
}

TEST(CaseDocumentTest, ResultantOutsideTheBase) {
  const std::string text = Document(
      LoadConditions{}, {{"me_hd", "5000"}, {"me_l1", "0"}, {"me_l2", "0"}, {"me_l3", "0"}});
  EXPECT_NE(text.find(std::string("　　") + kResultantOutside), std::string::npos);
  EXPECT_NE(text.find("ｑｍａｘ＝　―　故にＮＧ"), std::string::npos);
  EXPECT_EQ(text.find("背面土"), std::string::npos);  // no heel, no backfill over it
}

TEST(CaseDocumentTest, CaseWithoutSeismicCoefficient) {
  LoadConditions loads;
  loads.seismic = true;
  const std::string text = Document(loads, {{"me_fai", "12"}});
  EXPECT_NE(text.find(std::string("　") + kNoSeismicCoefficient + "　故にＮＧ"), std::string::npos);
}

}  // namespace
}  // namespace korvanel
