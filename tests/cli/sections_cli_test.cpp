// The section inputs through korvanel-cli: options, the input file's object, batch keys, and the
// statuses and messages of every bad one.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_process.h"
#include "records/input_record.h"
#include "temp_folder.h"

namespace korvanel {
namespace {

using Json = nlohmann::json;

// The stem's σc against σca with its verdict, in the case document and the JSON.
TEST(SectionsCliTest, TheStemsConcreteStressIsShown) {
  const RunResult run = RunCli({"--cases", "--surcharge", "10", "--seismic"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("σｃ＝Ｍ・ｘ／Ｉ＝   7.818N/mm2＞σｃａ＝   7.000N/mm2　故にＮＧ"),
            std::string::npos);
  EXPECT_NE(run.out.find("配筋一覧"), std::string::npos);
  EXPECT_NE(run.out.find("部材厚を増してください"), std::string::npos);
  const Json json = Json::parse(RunCli({"--json", "--surcharge", "10", "--seismic"}).out);
  const Json& stem = json["cases"][0]["checks"]["stem"];
  EXPECT_EQ(stem["verdict"], "OK");  // the required-steel rule, as before
  EXPECT_EQ(stem["section"]["verdict"], "NG");
  EXPECT_EQ(stem["section"]["governs"], "concrete");
  EXPECT_EQ(stem["section"]["face"], "back");
  EXPECT_TRUE(json["sections"]["stem"]["chosen"].is_null());
  EXPECT_EQ(json["sections"]["heel"]["bar"], "D16");
  EXPECT_EQ(json["sections"]["heel"]["chosen"], true);
}

// A section input alone makes the cases, as a load condition does; bars given are kept.
TEST(SectionsCliTest, BarsGivenAloneMakeTheCases) {
  const RunResult run =
      RunCli({"--json", "--concrete", "24", "--toe-bar", "D16", "--toe-pitch", "125"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json json = Json::parse(run.out);
  ASSERT_TRUE(json.contains("cases"));
  EXPECT_EQ(json["sections"]["concrete"], 24);
  EXPECT_EQ(json["sections"]["toe"]["bar"], "D16");
  EXPECT_EQ(json["sections"]["toe"]["pitch"], 125);
  EXPECT_EQ(json["sections"]["toe"]["chosen"], false);
  EXPECT_EQ(json["cases"][0]["checks"]["toe"]["section"]["bar"], "D16");
  // The same from an input file's sections object.
  TempFolder folder;
  const std::string file = (folder / "wall.json").string();
  WriteBytes(file, R"({"sections":{"concrete":"24","toe":{"bar":"D16","pitch":125}}})");
  const Json fromFile = Json::parse(RunCli({"--inputs", file, "--json"}).out);
  EXPECT_EQ(fromFile["sections"], json["sections"]);
}

TEST(SectionsCliTest, BadInputsRefusedByName) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* message;
  } cases[] = {
      {{"--stem-bar", "D23", "--stem-pitch", "100"}, 64, "--stem-bar: \"D23\" は鉄筋の径"},
      {{"--heel-pitch", "abc", "--heel-bar", "D13"},
       64,
       "--heel-pitch: \"abc\" は数値ではありません"},
      {{"--concrete", "x"}, 64, "--concrete: \"x\" は数値ではありません"},
      {{"--stem-bar", "D13"}, 1, "壁版の鉄筋は径とピッチを共に入力してください。"},
      {{"--toe-bar", "D13", "--toe-pitch", "350"},
       1,
       "つま先版の鉄筋のピッチに100以上300以下を入力してください（mm）。"},
      {{"--stem-bar", "D22", "--stem-pitch", "100"},
       1,
       "壁版のD22はかぶり50mm（鉄筋中心まで）では最小かぶり40mmを満たしません。"},
      {{"--heel-cover", "150"}, 1, "踵版のかぶり（鉄筋中心まで）に0を超え部材厚の1/2未満"},
      {{"--concrete", "25"}, 1, "コンクリートの設計基準強度Fcに18、21、24、27、30のいずれか"},
      {{"--standard", "road", "--concrete", "18"}, 1, "Fcに21、24、27、30のいずれか"},
      {{"--steel", "SD390"}, 1, "鉄筋の種類にSD295A、SD345のいずれかを入力してください。"},
  };
  for (const auto& c : cases) {
    const RunResult run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[0] << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  // An input file's bad section text is the file's refusal, naming the key.
  TempFolder folder;
  const std::string file = (folder / "wall.json").string();
  WriteBytes(file, R"({"sections":{"stem":{"bar":"D14"}}})");
  const RunResult run = RunCli({"--inputs", file});
  EXPECT_EQ(run.status, 4);
  EXPECT_NE(run.err.find("キー \"stemBar\" の値 \"D14\" は鉄筋の径"), std::string::npos) << run.err;
  WriteBytes(file, R"({"sections":{"stem":{"diameter":"D13"}}})");
  EXPECT_NE(RunCli({"--inputs", file}).err.find("不明なキー \"sections.stem.diameter\""),
            std::string::npos);
}

// A batch record with a bar that is none is invalid; one out of range is rejected.
TEST(SectionsCliTest, BatchRecordsInvalidAndRejected) {
  const std::string input = R"({"id":1,"stemBar":"D11","stemPitch":100})"
                            "\n"
                            R"({"id":2,"stemBar":"D13","stemPitch":90})"
                            "\n"
                            R"({"id":3,"concrete":24})"
                            "\n";
  RunOptions options;
  options.stdinText = input;
  const RunResult run = RunCli({"batch"}, options);
  EXPECT_EQ(run.status, 65);
  std::vector<Json> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(Json::parse(run.out.substr(start, end - start)));
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["status"], "invalid");
  EXPECT_EQ(lines[0]["id"], 1);
  EXPECT_EQ(lines[1]["status"], "rejected");
  EXPECT_EQ(lines[1]["messages"][0],
            "壁版の鉄筋のピッチに100以上300以下を入力してください（mm）。");
  EXPECT_EQ(lines[2]["status"], "reported");
  EXPECT_EQ(lines[2]["sections"]["concrete"], 24);
}

// A member's second layer, compression bars and other face, from an input file and as batch keys:
// each refusal names the member, the layer and what it admits; the file's is status 1 and the
// record's `rejected` with the same messages; a text that is no bar or number makes the record
// invalid, naming its key.
TEST(SectionsCliTest, LayersRefusedByName) {
  const LoadTexts stemBars{{"stemBar", "D19"}, {"stemPitch", "100"}};
  const auto with = [](LoadTexts texts, const LoadTexts& more) {
    texts.insert(more.begin(), more.end());
    return texts;
  };
  const struct {
    LoadTexts texts;
    const char* message;  // null: admitted
  } cases[] = {
      {with(stemBars, {{"stemSecondBar", "D16"}, {"stemSecondPitch", "200"}}),
       "壁版の2段目の鉄筋は径、ピッチと1段目からの間隔を共に入力してください。"},
      {{{"heelSecondBar", "D16"}, {"heelSecondPitch", "200"}, {"heelSecondSpacing", "40"}},
       "踵版の2段目の鉄筋には1段目の鉄筋の径とピッチも入力してください。"},
      {with(stemBars,
            {{"stemSecondBar", "D16"}, {"stemSecondPitch", "350"}, {"stemSecondSpacing", "60"}}),
       "壁版の2段目の鉄筋のピッチに100以上300以下を入力してください（mm）。"},
      // D19 and D16 touch at 17.5 mm centre to centre; 50 + 75 reaches half of t2 250.
      {with(stemBars,
            {{"stemSecondBar", "D16"}, {"stemSecondPitch", "200"}, {"stemSecondSpacing", "17.5"}}),
       "壁版の2段目の鉄筋の間隔（1段目から鉄筋中心間）に、2段の鉄筋が重ならず、かぶりとの和が"
       "部材厚の1/2未満となる値を入力してください（mm）。"},
      {with(stemBars,
            {{"stemSecondBar", "D16"}, {"stemSecondPitch", "200"}, {"stemSecondSpacing", "17.6"}}),
       nullptr},
      {with(stemBars,
            {{"stemSecondBar", "D16"}, {"stemSecondPitch", "200"}, {"stemSecondSpacing", "75"}}),
       "壁版の2段目の鉄筋の間隔（1段目から鉄筋中心間）に、2段の鉄筋が重ならず、かぶりとの和が"
       "部材厚の1/2未満となる値を入力してください（mm）。"},
      {with(stemBars,
            {{"stemSecondBar", "D16"}, {"stemSecondPitch", "200"}, {"stemSecondSpacing", "74.9"}}),
       nullptr},
      {{{"toeBar", "D16"}, {"toePitch", "125"}, {"toeCompressionBar", "D13"}},
       "つま先版の圧縮鉄筋は径とピッチを共に入力してください。"},
      {{{"toeCompressionBar", "D13"}, {"toeCompressionPitch", "200"}},
       "つま先版の圧縮鉄筋には引張側の鉄筋の径とピッチも入力してください。"},
      {with(stemBars, {{"stemCompressionBar", "D22"}, {"stemCompressionPitch", "150"}}),
       "壁版の圧縮鉄筋のD22はかぶり50mm（鉄筋中心まで）では最小かぶり40mmを満たしません。"},
      {with(stemBars, {{"stemCompressionBar", "D22"},
                       {"stemCompressionPitch", "150"},
                       {"stemCompressionCover", "55"}}),
       nullptr},
      {with(stemBars, {{"stemCompressionBar", "D16"},
                       {"stemCompressionPitch", "150"},
                       {"stemCompressionCover", "125"}}),
       "壁版の圧縮鉄筋のかぶり（鉄筋中心まで）に0を超え部材厚の1/2未満を入力してください（mm）。"},
      {{{"heelOtherFaceBar", "D16"}}, "踵版の反対面の鉄筋は径とピッチを共に入力してください。"},
      {{{"heelOtherFaceBar", "D16"}, {"heelOtherFacePitch", "90"}},
       "踵版の反対面の鉄筋のピッチに100以上300以下を入力してください（mm）。"},
      {{{"stemOtherFaceBar", "D22"}, {"stemOtherFacePitch", "100"}},
       "壁版の反対面の鉄筋のD22はかぶり50mm（鉄筋中心まで）では最小かぶり40mmを満たしません。"},
  };
  TempFolder folder;
  const std::string file = (folder / "wall.json").string();
  std::string records;
  for (const auto& c : cases) {
    WriteBytes(file, InputFileText({}, std::nullopt, c.texts));
    const RunResult run = RunCli({"--inputs", file, "--json"});
    EXPECT_EQ(run.status, c.message ? 1 : 0) << InputFileText({}, std::nullopt, c.texts);
    EXPECT_EQ(run.err, c.message ? std::string(c.message) + "\n" : std::string());
    if (!c.message && c.texts.count("stemSecondSpacing")) {
      // The JSON names the layer's depth as the file does.
      const Json second = Json::parse(run.out)["sections"]["stem"]["second"];
      EXPECT_EQ(second.dump(),
                R"({"bar":"D16","pitch":200,"spacing":)" + c.texts.at("stemSecondSpacing") + "}");
    }
    Json record = Json::object();
    for (const auto& [key, text] : c.texts) record[key] = text;
    records += record.dump() + "\n";
  }
  // The texts that are none: the records are invalid.
  records += R"({"stemSecondBar":"D14"})"
             "\n"
             R"({"heelCompressionCover":"abc"})"
             "\n"
             R"({"toeOtherFacePitch":"1O0"})"
             "\n";
  RunOptions options;
  options.stdinText = records;
  const RunResult batch = RunCli({"batch"}, options);
  EXPECT_EQ(batch.status, 65);
  std::vector<Json> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = batch.out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(Json::parse(batch.out.substr(start, end - start)));
  }
  ASSERT_EQ(lines.size(), std::size(cases) + 3);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].message) {
      EXPECT_EQ(lines[i]["status"], "rejected") << i;
      EXPECT_EQ(lines[i]["messages"], Json::array({cases[i].message})) << i;
    } else {
      EXPECT_EQ(lines[i]["status"], "reported") << i;
    }
  }
  const std::size_t n = std::size(cases);
  EXPECT_EQ(lines[n]["error"],
            "キー \"stemSecondBar\" の値 \"D14\" は鉄筋の径（D10、D13、D16、D19、D22、D25、D29、"
            "D32）ではありません");
  EXPECT_EQ(lines[n + 1]["error"],
            "キー \"heelCompressionCover\" の値 \"abc\" は数値ではありません");
  EXPECT_EQ(lines[n + 2]["error"], "キー \"toeOtherFacePitch\" の値 \"1O0\" は数値ではありません");
  for (std::size_t i = n; i < n + 3; ++i) EXPECT_EQ(lines[i]["status"], "invalid");
}

// The search passes a wall only with an arrangement per member that passes every case, gives it
// for each result, and keeps bars given; a bar no standard admits is a usage error.
TEST(SectionsCliTest, TheSearchArrangesEveryWallItPasses) {
  const Args grid = {"search",      "--surcharge",  "10",    "--l1",       "1500:3500:500",
                     "--l2",        "500:1500:250", "--t2",  "250:500:50", "--t3",
                     "300:500:100", "--json",       "--top", "3"};
  const RunResult run = RunCli(grid);
  ASSERT_EQ(run.status, 0) << run.err;
  const Json json = Json::parse(run.out);
  for (const Json* wall : {&json, &json["top"][0], &json["top"][2]}) {
    for (const char* member : {"stem", "heel", "toe"}) {
      EXPECT_EQ((*wall)["sections"][member]["verdict"], "OK") << member;
    }
  }
  EXPECT_EQ(json["sections"]["stem"]["bar"], "D16");
  Args fixed = grid;
  fixed.insert(fixed.end(), {"--stem-bar", "D19", "--stem-pitch", "200"});
  const Json kept = Json::parse(RunCli(fixed).out);
  EXPECT_EQ(kept["sections"]["stem"]["bar"], "D19");
  EXPECT_EQ(kept["sections"]["stem"]["chosen"], false);
  EXPECT_LE(kept["passing"].get<int>(), json["passing"].get<int>());
  Args refused = grid;
  refused.insert(refused.end(), {"--stem-bar", "D13"});
  EXPECT_EQ(RunCli(refused).status, 64);
}

}  // namespace
}  // namespace korvanel
