// Whole reports against the golden files under tests/cases/NAME/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "golden_cases.h"
#include "io/table_files.h"
#include "recording_host.h"

namespace korvanel {
namespace {

namespace fs = std::filesystem;

class GoldenReportTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenReportTest, MatchesEveryLine) {
  RecordingHost host(GoldenCaseBoxTexts(GetParam()));
  CalcResult result;
  Calculate(host, LoadDesignTables(GoldenCaseTables(GetParam())), result);
  const std::string error = result.error ? result.error->text : "";
  const std::vector<std::string> expectedError = GoldenCaseLines(GetParam(), "error.txt");
  EXPECT_EQ(error, expectedError.empty() ? "" : expectedError.front());
  const std::string difference = GoldenDifference(GetParam(), "report.txt", host.lines);
  if (!difference.empty()) ADD_FAILURE() << difference;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenReportTest, testing::ValuesIn(GoldenCaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

TEST(ReportTest, TwoRunsGiveIdenticalReports) {
  RecordingHost host;
  RunReport(host);
  const std::vector<std::string> first = host.lines;
  RunReport(host);
  EXPECT_EQ(host.lines, first);
  EXPECT_EQ(host.clears, 2);
}

TEST(ReportTest, FailedCheckAfterAGoodRunKeepsTheReport) {
  RecordingHost host;
  RunReport(host);
  const std::vector<std::string> good = host.lines;
  host.Set("me_t1", "100");
  host.Set("me_fai", "50");
  CalcResult result;
  EXPECT_EQ(Calculate(host, ShippedTables(), result), RunOutcome::Rejected);
  EXPECT_EQ(host.lines, good);
  EXPECT_EQ(host.clears, 1);
  const std::vector<std::string> messages = {"t1に120以上を入力してください。",
                                             "φ(ファイ)に5以上45以下を入力してください。"};
  EXPECT_EQ(host.messages, messages);
}

}  // namespace
}  // namespace korvanel
