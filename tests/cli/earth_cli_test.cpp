// The backfill's earth object through korvanel-cli: --earth FILE, the input file's object and the
// batch key give the cases the options give, its refusals in every front end with their words and
// statuses, and the case document of a surface by its points with strips.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_process.h"
#include "temp_folder.h"

namespace korvanel {
namespace {

using Json = nlohmann::json;

Json JsonOf(const Args& args) {
  const RunResult run = RunCli(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return Json::parse(run.out);
}

double Relative(double a, double b) { return std::fabs((a - b) / b); }

// The slope 1:1.5 up to 2 m of the start-up wall, the reference of the backfill's tests.
const Args kShorthand = {"--earth-method", "wedge", "--slope",         "1.5",
                         "--slope-height", "2",     "--wall-friction", "phi/2"};

TEST(EarthCliTest, TheEarthObjectGivesWhatTheOptionsGive) {
  TempFolder folder;
  const std::string ratio = (folder / "ratio.json").string();
  const std::string points = (folder / "points.json").string();
  WriteBytes(ratio,
             R"({"method":"wedge","slopeRatio":{"n":1.5,"height":2},"wallFriction":"phi/2"})");
  WriteBytes(points, R"({"method":"wedge","surface":[[0,0],[3,2]],"wallFriction":"phi/2"})");
  Args shorthand = kShorthand;
  shorthand.insert(shorthand.end(), {"--seismic", "--json"});
  const Json options = JsonOf(shorthand);
  ASSERT_EQ(options["cases"].size(), 3u);
  // The object that gives the options' conditions gives their cases and conditions exactly.
  const Json byRatio = JsonOf({"--earth", ratio, "--seismic", "--json"});
  EXPECT_EQ(byRatio["cases"], options["cases"]);
  EXPECT_EQ(byRatio["loads"], options["loads"]);
  // The same slope by its points: the same wedge, echoed as points.
  const Json byPoints = JsonOf({"--earth", points, "--seismic", "--json"});
  EXPECT_EQ(byPoints["loads"]["surface"], Json::parse("[[0,0],[3,2]]"));
  EXPECT_EQ(byPoints["loads"]["beyond"], 0);
  EXPECT_TRUE(byPoints["loads"]["slope"].is_null());
  for (std::size_t i = 0; i < 3; ++i) {
    const Json &a = options["cases"][i]["earth"], &b = byPoints["cases"][i]["earth"];
    SCOPED_TRACE(options["cases"][i]["id"].get<std::string>());
    for (const char* key : {"PA", "omega", "H", "W"}) {
      EXPECT_LT(Relative(a[key], b[key]), 1e-15) << key;
    }
  }
  // The input file's object and a batch record's key, JSON and CSV, are the same object.
  const std::string wall = (folder / "wall.json").string();
  WriteBytes(wall, R"({"loads":{"seismic":true},"earth":)" + ReadBytes(points) + "}");
  EXPECT_EQ(JsonOf({"--inputs", wall, "--json"})["cases"], byPoints["cases"]);
  RunOptions batch;
  batch.stdinText = R"({"id":1,"seismic":true,"earth":)" + ReadBytes(points) + "}\n";
  const RunResult json = RunCli({"batch", "--full"}, batch);
  ASSERT_EQ(json.status, 0) << json.out;
  EXPECT_EQ(Json::parse(json.out)["cases"], byPoints["cases"]);
  batch.stdinText =
      "id,seismic,earth\n1,true,\"{\"\"method\"\":\"\"wedge\"\",\"\"surface\"\":[[0,0],[3,2]],"
      "\"\"wallFriction\"\":\"\"phi/2\"\"}\"\n";
  const RunResult csv = RunCli({"batch", "--csv", "--full"}, batch);
  ASSERT_EQ(csv.status, 0) << csv.out;
  EXPECT_EQ(Json::parse(csv.out)["cases"], byPoints["cases"]);
  // An option overrides the input file's surface as it overrides its keys.
  EXPECT_EQ(JsonOf({"--inputs", wall, "--slope", "1.5", "--slope-height", "2", "--json"})["cases"],
            options["cases"]);
}

TEST(EarthCliTest, BadEarthObjects) {
  // Each object as --earth reads it (status and the whole of standard error, FILE for its name),
  // then as a batch record's key (its error or first message, the key under "earth.").
  struct Case {
    const char* object;
    int status;
    const char* error;
    const char* record;
  } cases[] = {
      {R"({"method":"wedge","surface":[[0,0],["abc",1]]})", 64,
       "korvanel-cli: --earth FILE: キー \"surface[1][0]\" の値 \"abc\" は数値ではありません。 "
       "(see "
       "--help)\n",
       "キー \"earth.surface[1][0]\" の値 \"abc\" は数値ではありません"},
      {R"({"method":"wedge","surface":[[0,0],[1]]})", 64,
       "korvanel-cli: --earth FILE: キー \"surface[1]\" の値が [dx, dy] ではありません。 (see "
       "--help)\n",
       "キー \"earth.surface[1]\" の値が [dx, dy] ではありません"},
      {R"({"method":"wedge","surface":{"dx":1}})", 64,
       "korvanel-cli: --earth FILE: キー \"surface\" の値が [[dx, dy], …] の配列ではありません。 "
       "(see --help)\n",
       "キー \"earth.surface\" の値が [[dx, dy], …] の配列ではありません"},
      {R"({"method":"rankine"})", 64,
       "korvanel-cli: --earth FILE: キー \"method\" の値 \"rankine\" は ka、coulomb、wedge "
       "のいずれでもありません。 (see --help)\n",
       "キー \"earth.method\" の値 \"rankine\" は ka、coulomb、wedge のいずれでもありません"},
      {R"({"method":"wedge","cohesion":true})", 64,
       "korvanel-cli: --earth FILE: キー \"cohesion\" の値 true は none、crack "
       "のいずれでもありません。 (see --help)\n",
       "キー \"earth.cohesion\" の値 true は none、crack のいずれでもありません"},
      {R"({"method":"wedge","strips":[{"x1":0,"x2":"end","q":5}]})", 64,
       "korvanel-cli: --earth FILE: キー \"strips[0].x2\" の値 \"end\" は数値でも inf "
       "でもありません。 (see --help)\n",
       "キー \"earth.strips[0].x2\" の値 \"end\" は数値でも inf でもありません"},
      {R"({"method":"wedge","strips":[{"x1":0,"q":5}]})", 64,
       "korvanel-cli: --earth FILE: キー \"strips[0].x2\" がありません。 (see --help)\n",
       "キー \"earth.strips[0].x2\" がありません"},
      {R"({"method":"wedge","slopeRatio":{"n":1.5,"h":2}})", 64,
       "korvanel-cli: --earth FILE: 不明なキー \"slopeRatio.h\"。 (see --help)\n",
       "不明なキー \"earth.slopeRatio.h\""},
      {R"({"method":"wedge","strips":[{"x1":0,"x2":1,"q":5,"q":6}]})", 64,
       "korvanel-cli: --earth FILE: キー \"strips[0].q\" が重複しています。 (see --help)\n",
       "キー \"earth.strips[0].q\" が重複しています"},
      {R"({"surface":[[0,0],[2,1]],"slopeRatio":{"n":2}})", 64,
       "korvanel-cli: --earth FILE: キー \"surface\" と \"slopeRatio\" は同じ条件です"
       "（一方だけを入力してください）。 (see --help)\n",
       "キー \"earth.surface\" と \"earth.slopeRatio\" "
       "は同じ条件です（一方だけを入力してください）"},
      {R"({"method":"wedge","surface":[[0,0],[2,1],[1,2]]})", 1,
       "地表面の点 surface[2] のdxに前の点より大きく1000以下を入力してください。\n",
       "地表面の点 surface[2] のdxに前の点より大きく1000以下を入力してください。"},
      {R"({"method":"wedge","surface":[[1,0]]})", 1,
       "地表面の最初の点に [0, 0]（擁壁天端の背面）を入力してください。\n",
       "地表面の最初の点に [0, 0]（擁壁天端の背面）を入力してください。"},
      {R"({"method":"wedge","beyond":"90"})", 1,
       "地表面の先の勾配beyondに0以上90未満（度）を入力してください。\n",
       "地表面の先の勾配beyondに0以上90未満（度）を入力してください。"},
      {R"({"method":"wedge","strips":[{"x1":3,"x2":2,"q":5}]})", 1,
       "帯状荷重 strips[0] のx2にx1より大きく1000以下か inf を入力してください。\n",
       "帯状荷重 strips[0] のx2にx1より大きく1000以下か inf を入力してください。"},
      {R"({"method":"wedge","strips":[{"x1":0,"x2":"inf","q":100.5}]})", 1,
       "帯状荷重 strips[0] のqに0以上100以下を入力してください。\n",
       "帯状荷重 strips[0] のqに0以上100以下を入力してください。"},
      {R"({"method":"coulomb","strips":[{"x1":0,"x2":"inf","q":5}]})", 1,
       "クーロン式は帯状荷重を扱いません。試行くさび法を選んでください。\n",
       "クーロン式は帯状荷重を扱いません。試行くさび法を選んでください。"},
      {R"({"method":"ka","backFace":"heelTop"})", 1,
       "のり面・仮想背面・壁面摩擦角は土圧の算定方法 coulomb か wedge と共に入力してください。\n",
       "のり面・仮想背面・壁面摩擦角は土圧の算定方法 coulomb か wedge と共に入力してください。"},
      {R"({"method":"ka","application":"distribution"})", 1,
       "地表面の点・帯状荷重・背面土の粘着力・土圧の作用位置は土圧の算定方法 coulomb か wedge "
       "と共に入力してください。\n",
       "地表面の点・帯状荷重・背面土の粘着力・土圧の作用位置は土圧の算定方法 coulomb か wedge "
       "と共に入力してください。"},
      {R"({"cohesion":"crack"})", 1,
       "地表面の点・帯状荷重・背面土の粘着力・土圧の作用位置は土圧の算定方法 coulomb か wedge "
       "と共に入力してください。\n",
       "地表面の点・帯状荷重・背面土の粘着力・土圧の作用位置は土圧の算定方法 coulomb か wedge "
       "と共に入力してください。"},
  };
  TempFolder folder;
  const std::string file = (folder / "earth.json").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    WriteBytes(file, c.object);
    const RunResult run = RunCli({"--earth", file});
    EXPECT_EQ(run.status, c.status);
    std::string error = c.error;
    if (const std::size_t at = error.find("FILE"); at != std::string::npos) {
      error.replace(at, 4, "\"" + file + "\"");
    }
    EXPECT_EQ(run.err, error);
    EXPECT_TRUE(run.out.empty());
    RunOptions options;
    options.stdinText = std::string(R"({"id":7,"earth":)") + c.object + "}\n";
    const RunResult batch = RunCli({"batch"}, options);
    const Json line = Json::parse(batch.out);
    EXPECT_EQ(line["id"], 7);
    if (c.status == 64) {
      EXPECT_EQ(batch.status, 65);
      EXPECT_EQ(line["status"], "invalid");
      EXPECT_EQ(line["error"], c.record);
    } else {
      EXPECT_EQ(batch.status, 1);
      EXPECT_EQ(line["status"], "rejected");
      EXPECT_EQ(line["messages"][0], c.record);
    }
  }
  // An input file that holds a refused object is refused whole, naming the file and the key.
  const std::string wall = (folder / "wall.json").string();
  WriteBytes(wall, R"({"earth":{"method":"wedge","surface":[[0,0],["abc",1]]}})");
  const RunResult refused = RunCli({"--inputs", wall});
  EXPECT_EQ(refused.status, 4);
  EXPECT_EQ(refused.err, "入力ファイル \"" + wall +
                             "\" を開けません。キー \"earth.surface[1][0]\" の値 \"abc\" "
                             "は数値ではありません。\n");
  // The earth key is an object, or null for none.
  RunOptions options;
  options.stdinText = "{\"id\":1,\"earth\":\"wedge\"}\n{\"id\":2,\"earth\":null}\n";
  const RunResult kinds = RunCli({"batch"}, options);
  EXPECT_NE(kinds.out.find("\"error\":\"キー \\\"earth\\\" の値がオブジェクトではありません\""),
            std::string::npos)
      << kinds.out;
  EXPECT_EQ(kinds.out.find("\"cases\""), std::string::npos) << kinds.out;
}

TEST(EarthCliTest, OneConditionGivenTwiceIsRefusedNamingBoth) {
  TempFolder folder;
  const std::string file = (folder / "earth.json").string();
  WriteBytes(file, R"({"method":"wedge","surface":[[0,0],[3,2]],"wallFriction":"0"})");
  const std::string quoted = "\"" + file + "\"";
  for (const auto& [args, error] :
       {std::pair{
            Args{"--earth-method", "coulomb"},
            "korvanel-cli: --earth " + quoted +
                " の \"method\" と --earth-method は同じ条件です（一方だけを指定してください）"
                "。 (see --help)\n"},
        {Args{"--slope-height", "2"},
         "korvanel-cli: --earth " + quoted +
             " の \"surface\" と --slope-height は同じ条件です（一方だけを指定してください）。 "
             "(see --help)\n"},
        {Args{"--wall-friction", "10"},
         "korvanel-cli: --earth " + quoted +
             " の \"wallFriction\" と --wall-friction は同じ条件です（一方だけを指定してください）"
             "。 (see --help)\n"}}) {
    Args all{"--earth", file};
    all.insert(all.end(), args.begin(), args.end());
    const RunResult run = RunCli(all);
    EXPECT_EQ(run.status, 64) << args[0];
    EXPECT_EQ(run.err, error);
  }
  // In an input file and a batch record the loads key beside the object.
  const std::string wall = (folder / "wall.json").string();
  WriteBytes(wall, R"({"loads":{"slope":"2"},"earth":{"method":"wedge","beyond":10}})");
  const RunResult input = RunCli({"--inputs", wall});
  EXPECT_EQ(input.status, 4);
  EXPECT_EQ(input.err, "入力ファイル \"" + wall +
                           "\" を開けません。キー \"earth.beyond\" と \"slope\" は同じ条件です"
                           "（一方だけを入力してください）。\n");
  RunOptions options;
  options.stdinText = R"({"id":1,"earthMethod":"wedge","earth":{"method":"wedge"}})"
                      "\n";
  const RunResult batch = RunCli({"batch"}, options);
  EXPECT_EQ(batch.status, 65);
  EXPECT_NE(batch.out.find("キー \\\"earth.method\\\" と \\\"earthMethod\\\" は同じ条件です"),
            std::string::npos)
      << batch.out;
}

TEST(EarthCliTest, FilesThatCannotBeRead) {
  TempFolder folder;
  const std::string large = (folder / "large.json").string();
  WriteBytes(large, std::string((1u << 20) + 1, ' '));
  const std::string missing = (folder / "missing.json").string();
  for (const auto& [file, error] :
       {std::pair{folder.path().string(),
                  "背面土ファイル \"" + folder.path().string() + "\" はフォルダです。\n"},
        {std::string("/dev/zero"),
         std::string("背面土ファイル \"/dev/zero\" はファイルではありません。\n")},
        {large, "背面土ファイル \"" + large + "\" が大きすぎます（1 MiBまで）。\n"},
        {missing, "背面土ファイル \"" + missing +
                      "\" を開けません（そのようなファイルやフォルダはありません）。\n"}}) {
    const RunResult run = RunCli({"--earth", file, "--json"});
    EXPECT_EQ(run.status, 4) << file;
    EXPECT_EQ(run.err, error);
    EXPECT_TRUE(run.out.empty());
  }
}

// A surface broken twice with a strip over the heel and one beyond it, and the crack: the case
// document lists them, makes both placements and weighs the strip on the heel.
TEST(EarthCliTest, TheCaseDocumentOfASurfaceByItsPoints) {
  TempFolder folder;
  const std::string file = (folder / "earth.json").string();
  WriteBytes(
      file, R"({"method":"wedge","surface":[[0,0],[3,2],[6,2.5]],"beyond":5,)"
            R"("strips":[{"x1":1,"x2":2.5,"q":5},{"x1":4,"x2":"inf","q":10}],"cohesion":"crack"})");
  const RunResult run = RunCli({"--earth", file, "--c", "10", "--cases"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (
      const char* line : {
          "　背面の地表面　折れ線（擁壁天端の背面から　ｄｘ：水平距離、ｄｙ：高さ）\n"
          "　　　　　　　　ｄｘ＝   0.000m　ｄｙ＝   0.000m\n"
          "　　　　　　　　ｄｘ＝   3.000m　ｄｙ＝   2.000m\n"
          "　　　　　　　　ｄｘ＝   6.000m　ｄｙ＝   2.500m\n"
          "　　　　　　　　その先は勾配　β＝    5.00°で続く\n"
          "　帯状荷重　　　ｑ＝   5.000kN/m2　ｘ＝   1.000m～   2.500m（擁壁天端の背面から）\n"
          "　帯状荷重　　　ｑ＝  10.000kN/m2　ｘ＝   4.000m～（擁壁天端の背面から、その先すべて）\n"
          "　背面土の粘着力　ｃ＝  10.000kN/m2（すべり面に考慮、引張亀裂の深さまでは考慮しない）\n",
          "　normal-unloaded　常時（踵版上の載荷重なし）",
          "│載荷重　　　　　│      5.00│     3.750│     18.75│",
          "　引張亀裂深さ　ｚｃ＝   2.038m\n",
          "　　帯状荷重は載荷重ｑと同じケースに作用し、踵版上の部分は踵版上の載荷重です。\n",
      }) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace korvanel
