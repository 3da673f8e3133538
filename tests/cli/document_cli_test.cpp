// The filed document of `korvanel-cli --document` against the golden documents, and how it is
// asked for, saved and refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_process.h"
#include "golden_cases.h"
#include "temp_folder.h"

namespace korvanel {
namespace {

namespace fs = std::filesystem;

// The cases with a golden document: document-options.txt holds its load options, one a line.
std::vector<std::string> DocumentCaseNames() {
  std::vector<std::string> names;
  for (const std::string& name : GoldenCaseNames()) {
    if (fs::exists(GoldenCaseFile(name, "document-options.txt"))) names.push_back(name);
  }
  return names;
}

Args DocumentArgs(const std::string& name) {
  Args args = CaseOptions(name);
  for (const std::string& option : GoldenCaseLines(name, "document-options.txt")) {
    args.push_back(option);
  }
  args.insert(args.end(), {"--tables", GoldenCaseTables(name).string(), "--document"});
  return args;
}

class GoldenDocumentTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenDocumentTest, MatchesEveryLine) {
  const std::string name = GetParam();
  const RunResult run = RunCli(DocumentArgs(name));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  const std::string difference = GoldenDifference(name, "document.txt", SplitLines(run.out));
  if (!difference.empty()) ADD_FAILURE() << difference;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenDocumentTest, testing::ValuesIn(DocumentCaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// Saved with --output it is the same text as a report is saved: CP932 with CR LF.
TEST(DocumentCliTest, OutputSavesTheDocumentAsAReport) {
  TempFolder folder;
  const fs::path file = folder / "document.txt";
  const RunResult shown = RunCli({"--document", "--surcharge", "10"});
  const RunResult saved = RunCli({"--document", "--surcharge", "10", "--output", file.string()});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out, "");
  const std::string bytes = ReadBytes(file);
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  RunOptions iconv;
  iconv.program = "/usr/bin/iconv";
  const RunResult decoded = RunCli({"-f", "CP932", "-t", "UTF-8", file.string()}, iconv);
  ASSERT_EQ(decoded.status, 0) << decoded.err;
  std::string lf = decoded.out;
  for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) {
    lf.erase(at, 1);
  }
  EXPECT_EQ(lf, shown.out);
}

TEST(DocumentCliTest, AloneItTakesTheResidentialCasesAndNeverTheCaseDocument) {
  const RunResult run = RunCli({"--document"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("宅地造成及び特定盛土等規制法"), std::string::npos);
  EXPECT_NE(run.out.find("付録　簡易計算書"), std::string::npos);
  const RunResult both = RunCli({"--document", "--cases"});
  EXPECT_EQ(both.status, 64);
  EXPECT_EQ(both.out, "");
  EXPECT_EQ(both.err.rfind("korvanel-cli: --cases と --document は同時に指定できません", 0), 0u)
      << both.err;
}

// Conditions the wall does not admit judge nothing: no document, the reason on standard error.
TEST(DocumentCliTest, RefusedCasesWriteNoDocument) {
  const RunResult run = RunCli({"--document", "--water-back", "9"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("背面水位hwb"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace korvanel
