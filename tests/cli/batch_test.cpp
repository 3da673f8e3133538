// korvanel-cli batch: records in, one JSON line each out, in order, whatever the number of workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "cli/cli_process.h"
#include "golden_cases.h"
#include "records/input_record.h"
#include "shipped_standard.h"
#include "temp_folder.h"

namespace korvanel {
namespace {

using Json = nlohmann::json;

// The CSV output's last columns: the bearing method, then four per case of kCaseColumns.
constexpr std::size_t kBearingColumns = 1 + 8 * 4;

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
  EXPECT_EQ(out[1]["id"], "W2");
  EXPECT_EQ(out[2]["record"], 5);
  EXPECT_EQ(out[2]["id"], "two\nlines");
  EXPECT_EQ(out[2]["values"]["shape"], "wsToeOnly");
  // An empty field is an empty box, which takes the box's default.
  EXPECT_EQ(out[3]["values"]["B"], 4.25);
}

// A NUL byte is told as such in a CSV row as in a JSON record, not as a text no box can hold.
TEST(BatchTest, NulByteInACsvRow) {
  using namespace std::string_literals;
  RunOptions options;
  options.stdinText = "id,hd\nW1,3000\nW2,30\0\n"s;
  const RunResult run = RunCli({"batch", "--csv"}, options);
  EXPECT_EQ(run.status, 65);
  const std::vector<Json> out = OutputObjects(run.out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]["status"], "reported");
  EXPECT_EQ(out[1]["status"], "invalid");
  EXPECT_EQ(out[1]["error"], "NUL文字があります（6文字目）");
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
  // The files of the tables by their paths and SHA-256, as --json names them.
  const Json single = Json::parse(RunCli({"--json"}).out);
  ASSERT_TRUE(single["tables"].is_object());
  EXPECT_EQ(out["tables"], single["tables"]);
}

// Each record that cannot be read is one invalid line naming why, with its id where the id could
// be read; the records around it are computed.
TEST(BatchTest, InvalidRecords) {
  using namespace std::string_literals;
  const std::string mm = "（4桁までの整数（mm））";
  const std::string deep = "{\"id\":" + std::string(9500, '[') + std::string(9500, ']') + "}";
  const struct {
    std::string line;
    Json id;
    std::string error;
  } cases[] = {
      {R"({"hd":"2500mm"})", nullptr, "キー \"hd\" の値 \"2500mm\" は入力欄 Hd に入りません" + mm},
      {R"({"hd":"2,500"})", nullptr, "キー \"hd\" の値 \"2,500\" は入力欄 Hd に入りません" + mm},
      {R"({"hd":"２５００"})", nullptr,
       "キー \"hd\" の値 \"２５００\" は入力欄 Hd に入りません" + mm},
      {R"({"id":"w1","l1":50000})", "w1",
       "キー \"l1\" の値 \"50000\" は入力欄 L1 に入りません" + mm},
      {R"({"ka":0.333333,"id":2})", 2,
       "キー \"ka\" の値 \"0.333333\" は入力欄 Ka に入りません（「0.」と2桁までの数字）"},
      {R"({"phi":32.5})", nullptr,
       "キー \"phi\" の値 \"32.5\" は入力欄 φ に入りません（2桁までの整数）"},
      {R"({"id":[1],"height":1})", Json::array({1}), "不明なキー \"height\""},
      {R"({"id":{"a":1,"a":2}})", nullptr, "キー \"id\" の中でキー \"a\" が重複しています"},
      {"{\"hd\":3000}\0garbage"s, nullptr, "NUL文字があります（12文字目）"},
      {deep, nullptr, "入れ子が深すぎます（64段まで）"},
      {"{\"id\":\"" + std::string(kMaxRecordBytes, 'x') + "\"}", nullptr,
       "記録が長すぎます（1 MiBまで）"},
      {std::string(3 * kMaxRecordBytes, '\0'), nullptr, "記録が長すぎます（1 MiBまで）"},
      {R"({"id":3,"surcharge":"10kN"})", 3,
       "キー \"surcharge\" の値 \"10kN\" は数値ではありません"},
      {R"({"seismic":"maybe"})", nullptr,
       "キー \"seismic\" の値 \"maybe\" は true か false ではありません"},
      {R"({"groundType":"two"})", nullptr, "キー \"groundType\" の値 \"two\" は整数ではありません"},
      {R"({"surcharge":"."})", nullptr, "キー \"surcharge\" の値 \".\" は数値ではありません"},
      {R"({"foundationPhi":"x"})", nullptr,
       "キー \"foundationPhi\" の値 \"x\" は数値ではありません"},
      {R"({"waterBack":[1]})", nullptr,
       "キー \"waterBack\" の値が文字列、数値、真偽値のいずれでもありません"},
      {R"({"surcharge":1,"surcharge":2})", nullptr, "キー \"surcharge\" が重複しています"},
      {R"({"loads":{"surcharge":1}})", nullptr, "不明なキー \"loads\""},
  };
  std::string input;
  for (const auto& c : cases) input += c.line + "\n{\"id\":\"next\"}\n";
  RunOptions options;
  options.stdinText = input;
  const RunResult run = RunCli({"batch"}, options);
  EXPECT_EQ(run.status, 65);
  const std::vector<Json> out = OutputObjects(run.out);
  ASSERT_EQ(out.size(), 2 * std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].line.substr(0, 60));
    EXPECT_EQ(out[2 * i]["record"], 2 * i + 1);
    EXPECT_EQ(out[2 * i]["status"], "invalid");
    EXPECT_EQ(out[2 * i]["id"], cases[i].id);
    EXPECT_EQ(out[2 * i]["error"], cases[i].error);
    EXPECT_EQ(out[2 * i + 1]["status"], "reported");
    EXPECT_EQ(out[2 * i + 1]["id"], "next");
  }
}

// A record's load conditions give it the load cases of --json; the others stay as they were.
TEST(BatchTest, LoadConditionsAddTheCases) {
  RunOptions options;
  options.stdinText =
      "{\"id\":1,\"surcharge\":10,\"seismic\":true}\n"
      "{\"id\":2}\n"
      "{\"id\":3,\"standard\":\"road\",\"seismic\":\"true\",\"waterBack\":\"2\","
      "\"waterFront\":null}\n"
      "{\"id\":4,\"surcharge\":200}\n"
      "{\"id\":5,\"standard\":\"no-such-standard.json\"}\n"
      "{\"id\":6,\"standard\":\"no-such-standard.json\"}\n";
  const RunResult run = RunCli({"batch", "--jobs", "2"}, options);
  EXPECT_EQ(run.status, 1) << run.err;  // records 4 to 6 were not judged
  const std::vector<Json> out = OutputObjects(run.out);
  ASSERT_EQ(out.size(), 6u);
  for (const auto& [record, args] :
       {std::pair{0, Args{"--surcharge", "10", "--seismic", "--json"}},
        std::pair{2, Args{"--standard", "road", "--seismic", "--water-back", "2", "--json"}}}) {
    const Json single = Json::parse(RunCli(args).out);
    EXPECT_EQ(out[record]["status"], "reported");
    EXPECT_EQ(out[record]["loads"], single["loads"]);
    EXPECT_EQ(out[record]["cases"], single["cases"]);
    EXPECT_EQ(out[record]["verdicts"], single["verdicts"]);
  }
  EXPECT_EQ(out[0]["verdicts"]["cases"], "NG");
  EXPECT_EQ(out[0]["verdicts"]["all"], "NG");
  EXPECT_FALSE(out[1].contains("loads"));
  EXPECT_FALSE(out[1]["verdicts"].contains("cases"));
  EXPECT_EQ(out[3]["status"], "rejected");
  EXPECT_EQ(out[3]["messages"], Json::array({"載荷重qに0以上100以下を入力してください。"}));
  EXPECT_FALSE(out[3].contains("cases"));
  for (const std::size_t record : {4u, 5u}) {
    EXPECT_EQ(out[record]["status"], "error");
    EXPECT_NE(out[record]["error"].get<std::string>().find("no-such-standard.json"),
              std::string::npos);
  }
  // A record whose cases were refused is not judged, though its run passes.
  for (const std::size_t record : {3u, 4u, 5u}) {
    for (const auto& [name, verdict] : out[record]["verdicts"].items()) {
      EXPECT_TRUE(verdict.is_null()) << record << " " << name;
    }
  }
}

// Every name of one standard file is one reading of it: 200 spellings of a file of some 5,000
// cases take no more memory than one does.
TEST(BatchTest, EachStandardFileReadOnceWhateverItsName) {
  const TempFolder folder;
  folder.Write("big.json", ManyCasesStandardText(kMaxRecordBytes));
  std::string oneName, manyNames;
  for (int i = 0; i < 400; ++i) {
    std::string spelling = "big.json";
    for (int k = 0; k < i % 200; ++k) spelling.insert(0, "./");
    // Conditions out of range: the standard is read, no case is computed.
    for (auto [text, name] :
         {std::pair{&oneName, std::string("big.json")}, {&manyNames, spelling}}) {
      *text += "{\"standard\":" + Json(name).dump() + ",\"surcharge\":1000}\n";
    }
  }
  RunOptions options;
  options.cwd = folder.path();
  long resident[2] = {};
  for (int i = 0; i < 2; ++i) {
    options.stdinText = i == 0 ? oneName : manyNames;
    const RunResult run = RunCli({"batch", "--jobs", "4"}, options);
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<Json> out = OutputObjects(run.out);
    ASSERT_EQ(out.size(), 400u);
    for (const Json& record : out) {
      EXPECT_EQ(record["status"], "rejected");
      EXPECT_EQ(record["messages"], Json::array({"載荷重qに0以上100以下を入力してください。"}));
    }
    resident[i] = run.maxResidentKb;
  }
  // Read once per name, the 200 readings took hundreds of megabytes.
  EXPECT_LT(resident[1], resident[0] + 64 * 1024) << resident[0] << " kB for one name";
}

// A load condition out of its range is a rejected record, whichever condition; a level at its
// limit as typed is judged.
TEST(BatchTest, LoadConditionsOutOfTheirRangesAreRejected) {
  struct Case {
    const char* record;
    const char* status;
    const char* message;
  } cases[] = {
      {R"({"hd":3069,"l3":231,"t3":580,"waterBack":"3.880"})", "reported", nullptr},
      {R"({"hd":3069,"l3":231,"t3":580,"waterBack":3.881})", "rejected",
       "背面水位hwbに0以上H0（3.880m）以下を入力してください。"},
      {R"({"hd":5673,"l3":378,"t3":692,"waterBack":1.07,"waterFront":1.070})", "reported", nullptr},
      {R"({"groundType":4})", "rejected", "地盤種別に1、2、3のいずれかを入力してください。"},
      {R"({"zoneFactor":"1.01"})", "rejected", "地域係数Zに0.7以上1.0以下を入力してください。"},
      {R"({"standard":"road","foundationGround":"rock"})", "rejected",
       "基礎地盤の種類にclay、gravel、sandのいずれかを入力してください。"},
      {R"({"foundationGamma":26,"foundationC":"12.5"})", "rejected",
       "基礎地盤の単位体積重量γFに10以上25以下を入力してください。"},
  };
  std::string input;
  for (const Case& c : cases) input += std::string(c.record) + "\n";
  RunOptions options;
  options.stdinText = input;
  const RunResult run = RunCli({"batch"}, options);
  EXPECT_EQ(run.status, 1) << run.err;
  const std::vector<Json> out = OutputObjects(run.out);
  ASSERT_EQ(out.size(), std::size(cases));
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i]["status"], cases[i].status) << cases[i].record;
    if (cases[i].message != nullptr) {
      EXPECT_EQ(out[i]["messages"], Json::array({cases[i].message})) << cases[i].record;
    }
  }
}

// A run that stops at a floating-point fault keeps its cases, in a batch as in --json.
TEST(BatchTest, ARunThatFailsKeepsItsCases) {
  RunOptions options;
  options.stdinText =
      "{\"hd\":2696,\"l1\":0,\"l2\":0,\"l3\":475,\"t1\":139,\"t2\":165,\"t3\":238,"
      "\"phi\":28,\"gamma\":19,\"gamma-c\":23,\"ka\":0.28,\"mu\":0.35,\"standard\":\"road\"}\n";
  const RunResult run = RunCli({"batch"}, options);
  const std::vector<Json> out = OutputObjects(run.out);
  ASSERT_EQ(out.size(), 1u) << run.err;
  const Json single =
      Json::parse(RunCli({"--hd",  "2696", "--l1",    "0",          "--l2",      "0",     "--l3",
                          "475",   "--t1", "139",     "--t2",       "165",       "--t3",  "238",
                          "--phi", "28",   "--gamma", "19",         "--gamma-c", "23",    "--ka",
                          "0.28",  "--mu", "0.35",    "--standard", "road",      "--json"})
                      .out);
  EXPECT_EQ(out[0]["status"], "error");
  ASSERT_TRUE(out[0].contains("cases"));
  EXPECT_EQ(out[0]["cases"], single["cases"]);
  EXPECT_EQ(out[0]["verdicts"], single["verdicts"]);
}

// CSV columns of the load keys; the case verdicts in their columns, empty for a case not made;
// each member's arrangement and largest ratio as --json gives them, empty without cases.
TEST(BatchTest, LoadColumnsInCsv) {
  RunOptions options;
  options.stdinText =
      "id,surcharge,seismic,standard,concrete,stemBar,stemPitch\n"
      "a,10,yes,,,,\nb,,,,,,\nc,,true,road,,,\nd,10,yes,,24,D19,100\n";
  const RunResult run = RunCli({"batch", "--csv", "--to", "csv"}, options);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 5u);
  // The case and section columns, before the bearing ones (BearingColumnsInCsv).
  const auto tail = [](const std::string& line) {
    std::size_t at = line.size();
    for (std::size_t i = 0; i < kBearingColumns; ++i) at = line.rfind(',', at - 1);
    const std::size_t end = at;
    for (int i = 0; i < 15; ++i) at = line.rfind(',', at - 1);
    return line.substr(at, end - at);
  };
  EXPECT_EQ(tail(lines[0]),
            ",cases,case:normal,case:normal-unloaded,case:medium,case:medium-unloaded,case:large,"
            "case:large-unloaded,case:level1,case:level1-unloaded,section:stem,ratio:stem,"
            "section:heel,ratio:heel,section:toe,ratio:toe");
  // The arrangement as bar@pitch, empty where no arrangement passes; the ratio as a double.
  const auto sectionColumns = [](const Json& single) {
    std::string columns;
    for (const char* member : {"stem", "heel", "toe"}) {
      const Json& m = single["sections"][member];
      columns += ",";
      if (m["bar"].is_string()) {
        columns += m["bar"].get<std::string>();
        columns += '@';
        columns += std::to_string(m["pitch"].get<int>());
      }
      columns += ',';
      columns += m["ratio"].dump();
    }
    return columns;
  };
  const auto caseColumns = [](const Json& single, const std::string& gaps) {
    // Appended piece by piece: GCC 12 at -O3 warns of "," + a string.
    std::string columns = ",";
    columns += single["verdicts"]["cases"].get<std::string>();
    for (const Json& c : single["cases"]) {
      columns += ',';
      columns += c["verdict"].get<std::string>();
    }
    return columns + gaps;
  };
  const Json single = Json::parse(RunCli({"--surcharge", "10", "--seismic", "--json"}).out);
  // At the default Fc no arrangement of the stem passes these cases.
  ASSERT_TRUE(single["sections"]["stem"]["bar"].is_null());
  EXPECT_EQ(tail(lines[1]), caseColumns(single, ",,") + sectionColumns(single));
  EXPECT_EQ(tail(lines[2]), std::string(15, ','));
  const Json road = Json::parse(RunCli({"--standard", "road", "--seismic", "--json"}).out);
  EXPECT_EQ(tail(lines[3]), "," + road["verdicts"]["cases"].get<std::string>() + "," +
                                road["cases"][0]["verdict"].get<std::string>() + ",,,,,," +
                                road["cases"][1]["verdict"].get<std::string>() + "," +
                                sectionColumns(road));
  const Json given = Json::parse(RunCli({"--surcharge", "10", "--seismic", "--concrete", "24",
                                         "--stem-bar", "D19", "--stem-pitch", "100", "--json"})
                                     .out);
  EXPECT_EQ(tail(lines[4]), caseColumns(given, ",,") + sectionColumns(given));
  EXPECT_NE(lines[4].find(",D19@100,"), std::string::npos) << lines[4];
}

// The bearing columns as --json gives each case's bearing and greatest reaction: the residential
// notice's qmax against qa (no limit in 中地震時), the shipped road's with its reaction limits, the
// road's own method's ΣV against Qa from a user's chart; empty without cases.
TEST(BatchTest, BearingColumnsInCsv) {
  TempFolder folder;
  folder.Write("chart.json", RoadChartStandard({20.0, 10.0, 5.0}).dump());
  const std::string chart = (folder / "chart.json").string();
  const std::vector<Args> runs = {
      {"--seismic"},
      {"--standard", "road", "--seismic", "--foundation-ground", "sand"},
      {"--standard", chart, "--surcharge", "10"},
      {}};
  RunOptions options;
  options.stdinText =
      "{\"seismic\":true}\n{\"standard\":\"road\",\"seismic\":true,\"foundationGround\":\"sand\"}\n"
      "{\"standard\":" +
      Json(chart).dump() + ",\"surcharge\":10}\n{}\n";
  const RunResult run = RunCli({"batch", "--to", "csv"}, options);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), runs.size() + 1);
  const auto fields = [](const std::string& line) {
    std::vector<std::string> out(1);
    for (const char ch : line) {
      if (ch == ',') {
        out.emplace_back();
      } else {
        out.back() += ch;
      }
    }
    return out;
  };
  const std::vector<std::string> header = fields(lines[0]);
  const std::size_t first = header.size() - kBearingColumns;
  EXPECT_EQ(header[first], "bearingMethod");
  const auto text = [](const Json& value) {
    return value.is_null() ? std::string() : value.dump();
  };
  for (std::size_t r = 0; r < runs.size(); ++r) {
    SCOPED_TRACE(r);
    const std::vector<std::string> row = fields(lines[r + 1]);
    ASSERT_EQ(row.size(), header.size());
    Args args = runs[r];
    args.push_back("--json");
    const Json single = Json::parse(RunCli(args).out);
    std::map<std::string, std::string> expected;
    if (single.contains("cases")) {
      expected["bearingMethod"] = single["cases"][0]["checks"]["bearing"]["method"];
      for (const Json& c : single["cases"]) {
        const std::string id = c["id"];
        const Json& checks = c["checks"];
        expected["bearing:" + id] = text(checks["bearing"]["value"]);
        expected["bearingLimit:" + id] = text(checks["bearing"]["limit"]);
        if (checks.contains("maxReaction")) {
          expected["maxReaction:" + id] = text(checks["maxReaction"]["value"]);
          expected["maxReactionLimit:" + id] = text(checks["maxReaction"]["limit"]);
        }
      }
    }
    for (std::size_t i = first; i < header.size(); ++i) {
      EXPECT_EQ(row[i], expected.count(header[i]) ? expected[header[i]] : "") << header[i];
    }
    const std::string method = r == 2 ? "road-iv" : r == 3 ? "" : "kokuji1113";
    EXPECT_EQ(row[first], method);
  }
  // What the lists above take from the JSON, seen in the rows: no limit in 中地震時, the road's
  // reaction limit on sand, ΣV against Qa.
  const std::vector<std::string> residential = fields(lines[1]);
  const auto at = [&header](const char* name) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  EXPECT_FALSE(residential[at("bearing:medium")].empty());
  EXPECT_TRUE(residential[at("bearingLimit:medium")].empty());
  EXPECT_TRUE(residential[at("maxReaction:normal")].empty());
  EXPECT_EQ(fields(lines[2])[at("maxReactionLimit:normal")], "400");
  EXPECT_EQ(fields(lines[3])[at("bearing:normal")], "187.7");
}

// An id is written as its literal text, which no double could keep.
TEST(BatchTest, IdsKeepTheirLiteralText) {
  RunOptions options;
  options.stdinText =
      "{\"id\":1e-400}\n{\"id\":1e23}\n{\"id\":{\"a\":[0.10,-0,12345678901234567890123]}}\n";
  const RunResult run = RunCli({"batch"}, options);
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("{\"record\":1,\"id\":1e-400,\"status\":\"reported\",", 0), 0u);
  EXPECT_EQ(lines[1].rfind("{\"record\":2,\"id\":1e23,", 0), 0u);
  EXPECT_EQ(lines[2].rfind("{\"record\":3,\"id\":{\"a\":[0.10,0,12345678901234567890123]},", 0),
            0u);
}

// Input that would take quadratic time or unbounded memory: an id of 100,000 keys, a CSV quote
// left open over 40,000 rows.
TEST(BatchTest, LinearInTheLengthOfTheInput) {
  std::string keys = "{\"id\":{";
  for (int i = 0; i < 100000; ++i) {
    keys += i ? ",\"" : "\"";
    keys += std::to_string(i);
    keys += "\":0";
  }
  keys += "}}\n";
  std::string csv = "id,hd\n\"open,3000\n";
  for (int i = 0; i < 40000; ++i) {
    csv += 'w';
    csv += std::to_string(i);
    csv += ",3000\n";
  }
  for (const auto& [args, input, status] :
       {std::tuple{Args{"batch"}, keys, 0}, std::tuple{Args{"batch", "--csv"}, csv, 65}}) {
    RunOptions options;
    options.stdinText = input;
    const auto start = std::chrono::steady_clock::now();
    const RunResult run = RunCli(args, options);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(SplitLines(run.out).size(), 1u);
  }
}

// --to csv: the header, then one row a record with every verdict and summary value as a column.
TEST(BatchTest, CsvOutput) {
  RunOptions options;
  options.stdinText = "{\"id\":\"a,\\\"b\\\"\"}\n{\"t1\":\"100\",\"id\":7}\n{\"hd\":\"x\"}\n";
  const RunResult run = RunCli({"batch", "--to", "csv"}, options);
  EXPECT_EQ(run.status, 65);
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "record,id,status,error,sliding,overturning,bearing,stem,heel,toe,eccentricity,"
            "bearingUnclamped,all,B,Df,shape,FSliding,FOverturning,sigmaHigh,sigmaLow,qa,atStem,"
            "atHeel,atToe,e,concreteArea,cases,case:normal,case:normal-unloaded,case:medium,"
            "case:medium-unloaded,case:large,case:large-unloaded,case:level1,case:level1-unloaded,"
            "section:stem,ratio:stem,section:heel,ratio:heel,section:toe,ratio:toe,bearingMethod,"
            "bearing:normal,bearingLimit:normal,maxReaction:normal,maxReactionLimit:normal,"
            "bearing:normal-unloaded,bearingLimit:normal-unloaded,maxReaction:normal-unloaded,"
            "maxReactionLimit:normal-unloaded,bearing:medium,bearingLimit:medium,"
            "maxReaction:medium,maxReactionLimit:medium,bearing:medium-unloaded,"
            "bearingLimit:medium-unloaded,maxReaction:medium-unloaded,"
            "maxReactionLimit:medium-unloaded,bearing:large,bearingLimit:large,maxReaction:large,"
            "maxReactionLimit:large,bearing:large-unloaded,bearingLimit:large-unloaded,"
            "maxReaction:large-unloaded,maxReactionLimit:large-unloaded,bearing:level1,"
            "bearingLimit:level1,maxReaction:level1,maxReactionLimit:level1,"
            "bearing:level1-unloaded,bearingLimit:level1-unloaded,maxReaction:level1-unloaded,"
            "maxReactionLimit:level1-unloaded");
  // Records without load conditions leave the case, section and bearing columns empty.
  EXPECT_EQ(lines[1],
            "1,\"a,\"\"b\"\"\",reported,,OK,OK,OK,OK,OK,OK,OK,OK,OK,4.25,0.55,wsBothSlabs,1.57,"
            "9.29,39.46,39.46,129.58,11.64,14.37,18.01,0.3818127608825283,1.8875" +
                std::string(15 + kBearingColumns, ','));
  // A rejected run has read its inputs, so B is known.
  EXPECT_EQ(lines[2], "2,7,rejected,t1に120以上を入力してください。" + std::string(10, ',') +
                          "4.25" + std::string(27 + kBearingColumns, ','));
  EXPECT_EQ(lines[3],
            "3,,invalid,\"キー \"\"hd\"\" の値 \"\"x\"\" は入力欄 Hd に入りません"
            "（4桁までの整数（mm））\"" +
                std::string(37 + kBearingColumns, ','));
}

// CSV numbers are the shortest texts of their doubles, as a spreadsheet reads them; --bom marks
// the file as UTF-8 for a spreadsheet.
TEST(BatchTest, CsvNumbersAsDoublesAndAByteOrderMark) {
  RunOptions options;
  options.stdinText = "{\"l3\":\"400\",\"t3\":\"300\"}\n";
  const RunResult json = RunCli({"batch"}, options);
  EXPECT_NE(json.out.find("\"Df\":0.70000000000000000004,"), std::string::npos) << json.out;
  for (const bool bom : {false, true}) {
    Args args{"batch", "--to", "csv"};
    if (bom) args.push_back("--bom");
    const RunResult run = RunCli(args, options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(bom ? "\xEF\xBB\xBFrecord,id," : "record,id,", 0), 0u) << bom;
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("1,,reported,,OK,OK,OK,OK,OK,OK,OK,OK,OK,4.25,0.7,wsBothSlabs,1.55,"
                             "8.67,42.4,42.4,140.29,12.73,11.23,14.11,0.31820199778024416,2.125,",
                             0),
              0u)
        << lines[1];
  }
}

TEST(BatchTest, ExitStatuses) {
  TempFolder folder;
  struct Case {
    Args args;
    int status;
    const char* errorStart;
  } cases[] = {
      {{"batch", "--jobs", "0"}, 64, "korvanel-cli batch: --jobs"},
      // No more workers than cores: each takes memory of its own.
      {{"batch", "--jobs", std::to_string(std::max(1u, std::thread::hardware_concurrency()) + 1)},
       64,
       "korvanel-cli batch: --jobs: 1 から "},
      {{"batch", "--jobs", "x"}, 64, "korvanel-cli batch: --jobs"},
      {{"batch", "--to", "xml"}, 64, "korvanel-cli batch: --to: json か csv を指定してください"},
      {{"batch", "--to", "csv", "--full"}, 64, "korvanel-cli batch: --full は --to csv と"},
      {{"batch", "--bom"}, 64, "korvanel-cli batch: --bom は --to csv と一緒にだけ"},
      {{"batch", "--bogus"}, 64, "korvanel-cli batch: 使えない引数があります: --bogus"},
      {{"batch", (folder / "none.jsonl").string()}, 66, "korvanel-cli batch: ファイル"},
      // A folder cannot be opened as a FILE of records (as standard input it cannot be read).
      {{"batch", folder.path().string()}, 66, "korvanel-cli batch: ファイル"},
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
  // Input that cannot be read ends with the reason, not as an empty input.
  const struct {
    const char* name;
    Args args;
    bool folderAsInput;
    bool closedInput;
    const char* err;
  } unreadable[] = {
      {"a folder as standard input",
       {"batch"},
       true,
       false,
       "korvanel-cli batch: 入力を読めません。フォルダです。\n"},
      {"no standard input",
       {"batch"},
       false,
       true,
       "korvanel-cli batch: 入力を読めません。開いていません。\n"},
  };
  for (const auto& c : unreadable) {
    RunOptions options;
    if (c.folderAsInput) options.stdinFile = folder.path();
    options.stdinClosed = c.closedInput;
    const RunResult run = RunCli(c.args, options);
    EXPECT_EQ(run.status, 4) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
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
