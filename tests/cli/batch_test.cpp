// korvanel-cli batch: records in, one JSON line each out, in order, whatever the number of workers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_process.h"
#include "golden_cases.h"

namespace korvanel {
namespace {

using Json = nlohmann::json;

std::vector<Json> OutputObjects(const std::string& out) {
  std::vector<Json> objects;
  for (const std::string& line : SplitLines(out)) objects.push_back(Json::parse(line));
  return objects;
}

TEST(BatchTest, JsonLinesWithMalformedRecordsInTheMiddle) {
  const std::string input =
      "{\"id\":\"start\"}\n"
      "\n"
      "{\"l1\":0,\"id\":7}\n"
      "not json\n"
      "[1]\n"
      "{\"height\":1}\n"
      "{\"hd\":true}\n"
      "{\"t1\":\"100\"}\n"
      "{\"l1\":\"0\",\"l2\":\"0\",\"t2\":\"170\"}\r\n";
  RunOptions options;
  options.stdinText = input;
  const RunResult run = RunCli({"batch"}, options);
  EXPECT_EQ(run.status, 65);
  EXPECT_EQ(run.err, "");  // standard error is no terminal here
  const std::vector<Json> out = OutputObjects(run.out);
  ASSERT_EQ(out.size(), 8u);
  struct Expected {
    int record;
    const char* status;
  } expected[] = {{1, "reported"}, {3, "reported"}, {4, "invalid"},  {5, "invalid"},
                  {6, "invalid"},  {7, "invalid"},  {8, "rejected"}, {9, "error"}};
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i]["record"], expected[i].record) << i;
    EXPECT_EQ(out[i]["status"], expected[i].status) << i;
  }
  EXPECT_EQ(out[0]["id"], "start");
  EXPECT_EQ(out[0]["verdicts"]["all"], "OK");
  EXPECT_EQ(out[0]["checks"]["sliding"], (Json{{"value", 1.57}, {"limit", 1.5}}));
  EXPECT_EQ(out[0]["values"]["B"], 4.25);
  EXPECT_EQ(out[0]["values"]["concreteArea"], 0.25 * 3.3 + 4.25 * 0.25);
  EXPECT_EQ(out[1]["id"], 7);
  EXPECT_EQ(out[1]["values"]["shape"], "wsToeOnly");
  EXPECT_TRUE(out[1]["verdicts"]["heel"].is_null());
  EXPECT_TRUE(out[1]["values"]["atHeel"].is_null());
  EXPECT_EQ(out[3]["error"], "JSONのオブジェクトではありません");
  EXPECT_EQ(out[4]["error"], "不明なキー \"height\"");
  EXPECT_EQ(out[5]["error"], "キー \"hd\" の値が文字列でも数値でもありません");
  EXPECT_EQ(out[6]["messages"], Json::array({"t1に120以上を入力してください。"}));
  EXPECT_EQ(out[7]["error"], "0 による浮動小数点数除算");
  EXPECT_EQ(out[7]["verdicts"]["sliding"], "NG");
  EXPECT_TRUE(out[7]["values"]["qa"].is_null());
}

TEST(BatchTest, CsvWithByteOrderMarkAndQuotedFields) {
  TempFolder folder;
  WriteBytes(folder / "walls.csv",
             "\xEF\xBB\xBFid,hd,l1,ka\r\n"
             "\"W,1\",3000,2000,0.40\r\n"
             "\r\n"
             "W2,3500,0\r\n"
             "\"two\nlines\",3000,0,0.40\r\n"
             "W4,3000,,0.40\r\n");
  const RunResult run = RunCli({"batch", (folder / "walls.csv").string()});
  EXPECT_EQ(run.status, 65);
  const std::vector<Json> out = OutputObjects(run.out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0]["record"], 2);
  EXPECT_EQ(out[0]["id"], "W,1");
  EXPECT_EQ(out[0]["status"], "reported");
  EXPECT_EQ(out[1]["record"], 4);
  EXPECT_EQ(out[1]["status"], "invalid");
  EXPECT_EQ(out[1]["error"], "フィールドの数が見出しと違います（見出し4、この行3）");
  EXPECT_EQ(out[2]["record"], 5);
  EXPECT_EQ(out[2]["id"], "two\nlines");
  EXPECT_EQ(out[2]["values"]["shape"], "wsToeOnly");
  // An empty field is an empty box, which takes the box's default.
  EXPECT_EQ(out[3]["values"]["B"], 4.25);
}

TEST(BatchTest, SameOutputWhateverTheWorkers) {
  std::string input;
  for (int i = 0; i < 3000; ++i) {
    input += "{\"id\":" + std::to_string(i) + ",\"hd\":\"" + std::to_string(500 + i * 7 % 9000) +
             "\",\"l1\":\"" + std::to_string(i * 13 % 4000) + "\",\"l2\":\"" +
             std::to_string(i * 29 % 3000) + "\",\"t2\":\"" + std::to_string(120 + i % 600) +
             "\"}\n";
    if (i % 500 == 250) input += "{broken\n";
  }
  RunOptions options;
  options.stdinText = input;
  const RunResult one = RunCli({"batch", "--jobs", "1"}, options);
  const RunResult many = RunCli({"batch", "--jobs", "7"}, options);
  EXPECT_EQ(one.status, 65);
  EXPECT_EQ(many.status, 65);
  EXPECT_EQ(SplitLines(one.out).size(), 3006u);
  EXPECT_TRUE(one.out == many.out);
}

TEST(BatchTest, FullAddsTheJsonObjectOfTheRun) {
  RunOptions options;
  options.stdinText = "{}\n";
  const RunResult run = RunCli({"batch", "--full"}, options);
  EXPECT_EQ(run.status, 0);
  const Json out = Json::parse(run.out);
  EXPECT_EQ(out["lines"].get<std::vector<std::string>>(),
            SplitLines(ReadBytes(GoldenCaseFile("startup", "report.txt"))));
  EXPECT_EQ(out["boxes"]["me_hd"], "3000");
  EXPECT_EQ(out["state"]["sumW"], 167.7);
  EXPECT_EQ(out["status"], "reported");
}

TEST(BatchTest, ExitStatuses) {
  TempFolder folder;
  struct Case {
    Args args;
    int status;
    const char* errorStart;
  } cases[] = {
      {{"batch", "--jobs", "0"}, 64, "korvanel-cli batch: --jobs"},
      {{"batch", "--bogus"}, 64, "korvanel-cli batch:"},
      {{"batch", (folder / "none.jsonl").string()}, 66, "korvanel-cli batch: ファイル"},
      {{"batch", "--tables", (folder / "no-tables").string()}, 3, "at.txt file not found."},
  };
  for (const Case& c : cases) {
    RunOptions options;
    options.stdinText = "{}\n";
    const RunResult run = RunCli(c.args, options);
    EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.args);
    EXPECT_EQ(run.err.rfind(c.errorStart, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
  RunOptions full;
  full.stdinText = "{}\n";
  full.stdoutFile = "/dev/full";
  const RunResult run = RunCli({"batch"}, full);
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.err.rfind("korvanel-cli: 標準出力に書き込めません。", 0), 0u) << run.err;
}

}  // namespace
}  // namespace korvanel
