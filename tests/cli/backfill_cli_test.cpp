// The earth pressure from the backfill through korvanel-cli: the trial wedge in every case,
// Coulomb beside it, the Ka box unchanged, the refusals and the case without a solution.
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

TEST(BackfillCliTest, TheWedgeOnASlopeUpToABermInEveryCase) {
  const Json json = JsonOf(
      {"--earth-method", "wedge", "--slope", "1.5", "--slope-height", "2", "--seismic", "--json"});
  EXPECT_EQ(json["loads"]["earthMethod"], "wedge");
  EXPECT_EQ(json["loads"]["slopeHeight"], 2);
  // The start-up wall: H0 3.55 m, a heel of 2 m under the slope: the back face 3.55 + 2/1.5 high.
  struct Expected {
    const char* id;
    double omega, PA;
  } expected[] = {{"normal", 56.95, 77.840}, {"medium", 46.64, 117.039}, {"large", 43.44, 129.748}};
  ASSERT_EQ(json["cases"].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const Json& c = json["cases"][i];
    const Json& e = c["earth"];
    SCOPED_TRACE(c["id"].get<std::string>());
    EXPECT_EQ(c["id"], expected[i].id);
    EXPECT_EQ(e["method"], "wedge");
    EXPECT_EQ(e["backFace"], "heel");
    EXPECT_EQ(e["application"], "third");
    EXPECT_NEAR(e["omega"].get<double>(), expected[i].omega, 5e-3);
    EXPECT_NEAR(e["PA"].get<double>(), expected[i].PA, 5e-4);
    const double H = e["H"], PA = e["PA"], delta = e["delta"]["degrees"];
    EXPECT_NEAR(H, 3.55 + 2.0 / 1.5, 1e-15);
    // δ by the line from the face's top to the governing plane's end: flatter than the slope.
    EXPECT_GT(delta, 0.0);
    EXPECT_LT(delta, std::atan(1.0 / 1.5) * 180.0 / M_PI);
    const double rad = delta * M_PI / 180.0;
    EXPECT_LT(Relative(e["PH"], PA * std::cos(rad)), 1e-14);
    EXPECT_LT(Relative(e["PV"], PA * std::sin(rad)), 1e-14);
    EXPECT_LT(Relative(e["KA"], 2.0 * PA / (17.0 * H * H)), 1e-14);
    EXPECT_NEAR(e["yE"].get<double>(), H / 3.0, 1e-15);
    // The components in the sums: PH beside the inertia, PV on the weights, PV·B in Mr.
    EXPECT_LT(Relative(c["forces"]["earth"], e["PH"]), 1e-15);
    EXPECT_LT(Relative(c["sumH"], e["PH"].get<double>() + c["forces"]["inertia"].get<double>()),
              1e-14);
  }
  // The soil over the heel above the stem's top (the slope's triangle over 2 m) weighs in every
  // case, and the wedge's PV is added to the weights.
  const Json& normal = json["cases"][0];
  const Json plain = JsonOf({"--seismic", "--json"});
  const double triangle = 2.0 * (2.0 / 1.5) / 2.0 * 17.0;
  EXPECT_LT(Relative(normal["sumV"], plain["cases"][0]["sumV"].get<double>() + triangle +
                                         normal["earth"]["PV"].get<double>()),
            1e-14);
  // The case document prints each case's method, δ, ω and PA.
  const RunResult document = RunCli(
      {"--earth-method", "wedge", "--slope", "1.5", "--slope-height", "2", "--seismic", "--cases"});
  ASSERT_EQ(document.status, 0) << document.err;
  for (const char* line : {"　土圧の算定：試行くさび法（仮想背面：かかと版先端の鉛直面）\n",
                           "　すべり角　ω＝   56.95°\n",
                           "　主働土圧合力　ＰＡ＝  77.840kN（仮想背面の高さ　Ｈ＝   4.883m）\n",
                           "│土圧　　　　　　│     14.13│     4.250│",
                           "　のり面勾配がφより急です。斜面の安定は別途検討\n"}) {
    EXPECT_NE(document.out.find(line), std::string::npos) << line;
  }
}

TEST(BackfillCliTest, CoulombAndTheWedgeAgreeOnAPlaneSlope) {
  const std::vector<Args> conditions = {
      {"--slope", "3", "--seismic"},
      {"--slope", "2.5", "--wall-friction", "2/3phi", "--surcharge", "10"},
      {"--wall-friction", "15", "--seismic", "--surcharge", "5"},
      {"--slope", "4", "--wall-friction", "0", "--standard", "road", "--seismic"},
  };
  for (const Args& extra : conditions) {
    Args coulomb{"--earth-method", "coulomb", "--json"}, wedge{"--earth-method", "wedge", "--json"};
    coulomb.insert(coulomb.end(), extra.begin(), extra.end());
    wedge.insert(wedge.end(), extra.begin(), extra.end());
    const Json a = Json::parse(RunCli(coulomb).out), b = Json::parse(RunCli(wedge).out);
    ASSERT_EQ(a["cases"].size(), b["cases"].size());
    for (std::size_t i = 0; i < a["cases"].size(); ++i) {
      const Json &x = a["cases"][i], &y = b["cases"][i];
      SCOPED_TRACE(testing::Message() << extra[0] << " " << extra[1] << " " << x["id"]);
      if (x["earth"]["PA"].is_null()) {
        EXPECT_TRUE(y["earth"]["PA"].is_null());
        continue;
      }
      EXPECT_TRUE(x["earth"]["omega"].is_null());
      EXPECT_TRUE(y["earth"]["omega"].is_number());
      const double PA = x["earth"]["PA"];
      for (const char* key : {"PA", "PH", "PV"}) {
        EXPECT_LT(std::fabs(x["earth"][key].get<double>() - y["earth"][key].get<double>()),
                  1e-12 * PA)
            << key;
      }
      for (const char* key : {"sumV", "sumH", "Mr", "Mo"}) {
        EXPECT_LT(Relative(x[key], y[key]), 1e-12) << key;
      }
    }
  }
}

TEST(BackfillCliTest, TheKaMethodIsTheBoxAsWithoutIt) {
  for (const Args& format : {Args{"--json"}, Args{"--cases"}}) {
    Args with{"--earth-method", "ka", "--seismic", "--surcharge", "10"};
    Args without{"--seismic", "--surcharge", "10"};
    with.push_back(format[0]);
    without.push_back(format[0]);
    const RunResult a = RunCli(with), b = RunCli(without);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.out, b.out) << format[0];
  }
  // Given alone, it makes the cases, as the standard alone does.
  const RunResult alone = RunCli({"--earth-method", "ka", "--json"});
  EXPECT_EQ(alone.out, RunCli({"--standard", "residential", "--json"}).out);
  EXPECT_TRUE(Json::parse(alone.out).contains("cases"));
}

TEST(BackfillCliTest, TheBackfillOfTheInputFile) {
  TempFolder folder;
  const std::string file = (folder / "wall.json").string();
  WriteBytes(file, R"({"loads":{"earthMethod":"wedge","slope":"1.8","slopeHeight":"1.5",)"
                   R"("wallFriction":"phi/2","seismic":true}})");
  const Json fromFile = JsonOf({"--inputs", file, "--json"});
  const Json fromOptions = JsonOf({"--earth-method", "wedge", "--slope", "1.8", "--slope-height",
                                   "1.5", "--wall-friction", "phi/2", "--seismic", "--json"});
  EXPECT_EQ(fromFile["cases"], fromOptions["cases"]);
  EXPECT_EQ(fromFile["loads"], fromOptions["loads"]);
  EXPECT_EQ(fromFile["cases"][0]["earth"]["delta"]["rule"], "φ/2");
  EXPECT_EQ(fromFile["cases"][0]["earth"]["delta"]["degrees"], 15);
}

TEST(BackfillCliTest, BadBackfillInputs) {
  struct Case {
    Args args;
    int status;
    const char* error;
  } cases[] = {
      {{"--earth-method", "rankine"},
       64,
       "--earth-method: \"rankine\" は ka、coulomb、wedge のいずれでもありません。"},
      {{"--back-face", "front"},
       64,
       "--back-face: \"front\" は heel、stem、heelTop のいずれでもありません。"},
      {{"--wall-friction", "2/3"}, 64, "--wall-friction: \"2/3\" は角度でも"},
      {{"--slope", "1:1.5"}, 64, "--slope: \"1:1.5\" は数値ではありません。"},
      {{"--slope-height", "2m"}, 64, "--slope-height: \"2m\" は数値ではありません。"},
      {{"--earth-method", "wedge", "--slope", "0"}, 1, "のり面勾配1:Nに0より大きく100以下"},
      {{"--earth-method", "wedge", "--slope", "101"}, 1, "のり面勾配1:Nに0より大きく100以下"},
      {{"--earth-method", "wedge", "--slope-height", "2"}, 1, "のり面勾配と共に"},
      {{"--earth-method", "wedge", "--slope", "2", "--slope-height", "0"},
       1,
       "のり面の高さに0より大きく100以下"},
      {{"--earth-method", "coulomb", "--slope", "2", "--slope-height", "1"},
       1,
       "クーロン式は一様なのり面に限ります"},
      {{"--back-face", "stem"}, 1, "のり面・仮想背面・壁面摩擦角は土圧の算定方法 coulomb か wedge"},
      {{"--earth-method", "wedge", "--back-face", "stem", "--water-back", "1"},
       1,
       "水位があるときの土圧はKaの入力欄で求めます。土圧の算定方法に ka を入力してください。"},
      {{"--earth-method", "wedge", "--wall-friction", "30.5"}, 1, "壁面摩擦角δに0以上φ以下"},
      {{"--earth-method", "wedge", "--wall-friction", "-1"}, 1, "壁面摩擦角δに0以上φ以下"},
      {{"--slope", "1.5"}, 1, "coulomb か wedge と共に"},
      {{"--wall-friction", "beta"}, 1, "coulomb か wedge と共に"},
      {{"--earth-method", "wedge", "--water-back", "1"}, 1, "土圧の算定方法に ka を入力"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1] << ": " << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
  // A batch record names the key.
  RunOptions options;
  options.stdinText =
      "{\"id\":1,\"earthMethod\":\"rankine\"}\n{\"id\":2,\"wallFriction\":\"half\"}\n"
      "{\"id\":3,\"earthMethod\":\"wedge\",\"slope\":\"1.5\",\"slopeHeight\":\"2\"}\n";
  const RunResult batch = RunCli({"batch"}, options);
  EXPECT_EQ(batch.status, 65) << batch.err;
  EXPECT_NE(batch.out.find("キー \\\"earthMethod\\\" の値 \\\"rankine\\\" は ka、coulomb、wedge"),
            std::string::npos)
      << batch.out;
  EXPECT_NE(batch.out.find("キー \\\"wallFriction\\\" の値 \\\"half\\\" は角度でも"),
            std::string::npos)
      << batch.out;
  EXPECT_NE(batch.out.find("\"omega\":56.95"), std::string::npos);
}

// The faces and the distribution from the options and the earth object: each case's earth names
// them as given, and the case document prints the face used and how the height was found.
TEST(BackfillCliTest, TheBackFacesAndTheDistributionAsGiven) {
  TempFolder folder;
  const std::string file = (folder / "earth.json").string();
  WriteBytes(file, R"({"method":"coulomb","backFace":"stem","application":"distribution",)"
                   R"("slopeRatio":{"n":4}})");
  const Json stem = JsonOf({"--earth", file, "--surcharge", "10", "--seismic", "--json"});
  EXPECT_EQ(stem["loads"]["backFace"], "stem");
  EXPECT_EQ(stem["loads"]["application"], "distribution");
  for (const Json& c : stem["cases"]) {
    EXPECT_EQ(c["earth"]["backFace"], "stem");
    EXPECT_EQ(c["earth"]["application"], "distribution");
    EXPECT_EQ(c["earth"]["xP"], 2.25);
    EXPECT_NEAR(c["earth"]["H"].get<double>(), 3.3, 1e-15);
  }
  const Json heelTop = JsonOf({"--earth-method", "wedge", "--back-face", "heelTop", "--json"});
  const Json& e = heelTop["cases"][0]["earth"];
  EXPECT_EQ(e["backFace"], "heelTop");
  EXPECT_EQ(e["application"], "third");
  EXPECT_NEAR(e["alpha"].get<double>(), std::atan2(2.0, 3.55) * 180.0 / M_PI, 1e-13);
  const RunResult stemDocument = RunCli({"--earth", file, "--surcharge", "10", "--cases"});
  ASSERT_EQ(stemDocument.status, 0) << stemDocument.err;
  for (const char* line :
       {"　土圧の算定　　クーロン式（土圧作用面：壁版の背面）\n",
        "　土圧の算定：クーロン式（土圧作用面：壁版の背面）\n",
        "　壁面摩擦角　δ＝   20.00°（2φ/3（壁面はコンクリート、常時））\n",
        "　主働土圧合力　ＰＡ＝  45.708kN（壁版背面の高さ　Ｈ＝   3.300m）\n",
        "　作用高さ　ｙ＝ｔ３＋∫Ｐ(ｚ)ｄｚ／ＰＡ＝   1.495m（つま先から　ｘ＝   2.250m）\n",
        "　　その分布で作用させます。作用高さは深さｚまでの主働土圧Ｐ(ｚ)の積分から求め、\n"}) {
    EXPECT_NE(stemDocument.out.find(line), std::string::npos) << line;
  }
  const RunResult heelTopDocument =
      RunCli({"--earth-method", "wedge", "--back-face", "heelTop", "--cases"});
  ASSERT_EQ(heelTopDocument.status, 0) << heelTopDocument.err;
  for (const char* line :
       {"　土圧の算定：試行くさび法（仮想背面：かかと版先端と壁版背面の天端を結ぶ面）\n",
        "　背面の傾き　α＝atan(Ｌ１／Ｈ)＝   29.40°（鉛直から）\n",
        "　作用高さ　ｙ＝Ｈ／３＝   1.183m（つま先から　ｘ＝   3.583m）\n",
        "│背面土（三角形）│     52.15│     2.870│"}) {
    EXPECT_NE(heelTopDocument.out.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(heelTopDocument.out.find("│背面土　　　　　│"), std::string::npos);
}

TEST(BackfillCliTest, ACaseWithoutASolutionIsNgAndTheOthersGoOn) {
  // 1:3 is 18.43°: the large earthquake's θ = atan 0.25 = 14.04° leaves φ − θ below it.
  const RunResult run = RunCli({"--earth-method", "wedge", "--slope", "3", "--seismic", "--json"});
  EXPECT_EQ(run.status, 0) << run.err;
  const Json json = Json::parse(run.out);
  const Json& cases = json["cases"];
  ASSERT_EQ(cases.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(cases[i]["message"].is_null());
    EXPECT_TRUE(cases[i]["earth"]["PA"].is_number());
    EXPECT_TRUE(cases[i]["sumH"].is_number());
  }
  const Json& large = cases[2];
  EXPECT_EQ(large["id"], "large");
  EXPECT_EQ(large["verdict"], "NG");
  EXPECT_EQ(large["message"], "土圧が求まりません（のり面勾配が φ−θ 以上）");
  EXPECT_TRUE(large["earth"]["PA"].is_null());
  EXPECT_TRUE(large["sumV"].is_null());
  EXPECT_EQ(json["verdicts"]["cases"], "NG");
}

}  // namespace
}  // namespace korvanel
