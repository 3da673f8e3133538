// Each load option's text read as its value: numbers as the boxes read them, yes or no.
#include "cli/load_options.h"

#include <algorithm>

#include "calc/base/number_parser.h"
#include "io/earth_file.h"
#include "records/earth_texts.h"
#include "records/input_record.h"

namespace korvanel {

namespace {

[[noreturn]] void Refuse(const char* option, const std::string& text, const char* why) {
  throw LoadOptionError(std::string("--") + option + ": " + QuotedExcerpt(text) + " は" + why +
                        "。");
}

Real Number(const std::optional<std::string>& text, const char* option, Real fallback) {
  if (!text) return fallback;
  const std::optional<Real> value = ParseTypedNumber(*text);
  if (!value) Refuse(option, *text, "数値ではありません");
  return *value;
}

}  // namespace

bool LoadOptions::Given() const {
  return standard || surcharge || surchargeDeduction || fenceLoad || fenceHeight || zoneFactor ||
         groundType || surchargeInSeismic || waterBack || waterFront || seismic || foundationPhi ||
         foundationC || foundationGamma || foundationGround || bearingEmbedment || earthMethod ||
         slope || slopeHeight || backFace || wallFriction || earth;
}

void AddLoadOptions(CLI::App& app, LoadOptions& o) {
  app.add_option("--standard", o.standard,
                 "荷重ケースの規準: residential（宅地）、road（道路）または規準ファイル")
      ->type_name("NAME");
  app.add_option("--surcharge", o.surcharge, "背面の表面積載荷重 q（kN/m2）")->type_name("Q");
  app.add_option("--surcharge-deduction", o.surchargeDeduction,
                 "q のうち Ka の値がすでに含む分 q0（kN/m2）")
      ->type_name("Q0");
  app.add_option("--fence-load", o.fenceLoad, "柵の水平荷重 Pf（kN/m）")->type_name("P");
  app.add_option("--fence-height", o.fenceHeight, "柵の荷重の擁壁天端からの高さ hf（m）")
      ->type_name("H");
  app.add_flag("--seismic", o.seismic, "規準の地震時のケースも検討する");
  app.add_option("--zone-factor", o.zoneFactor, "地域係数 Z（道路は cz）")->type_name("Z");
  app.add_option("--ground-type", o.groundType, "地盤種別 1、2、3（道路）")->type_name("N");
  app.add_option("--surcharge-in-seismic", o.surchargeInSeismic,
                 "yes か no: 地震時の表面積載荷重（既定: 規準による）")
      ->type_name("yes|no");
  app.add_option("--water-back", o.waterBack, "背面の水位、底面からの高さ（m）")->type_name("H");
  app.add_option("--water-front", o.waterFront, "前面の水位、底面からの高さ（m）")->type_name("H");
  app.add_option("--foundation-phi", o.foundationPhi,
                 "基礎地盤の内部摩擦角 φF（度、既定: 入力欄のφ）")
      ->type_name("PHI");
  app.add_option("--foundation-c", o.foundationC, "基礎地盤の粘着力 cF（kN/m2、既定: 入力欄のc）")
      ->type_name("C");
  app.add_option("--foundation-gamma", o.foundationGamma,
                 "基礎地盤の単位体積重量 γF（kN/m3、既定: 入力欄のγ）")
      ->type_name("G");
  app.add_option("--foundation-ground", o.foundationGround,
                 "最大地盤反力度の地盤: gravel（砂礫）、sand（砂）、clay（粘性土、既定）")
      ->type_name("KIND");
  app.add_option("--bearing-embedment", o.bearingEmbedment,
                 "支持層への根入れ深さ Df'（m、既定 0、道路の支持力）")
      ->type_name("D");
  app.add_option(
         "--earth-method", o.earthMethod,
         "荷重ケースの土圧: ka（入力欄のKa、既定）、coulomb（クーロン式）、wedge（試行くさび法）")
      ->type_name("ka|coulomb|wedge");
  app.add_option("--slope", o.slope, "背面ののり面勾配 1:N の N（擁壁天端の背面から）")
      ->type_name("N");
  app.add_option("--slope-height", o.slopeHeight,
                 "のり面の高さ（m、その先は水平。既定: 無限に続く）")
      ->type_name("H");
  app.add_option("--back-face", o.backFace, "土圧の作用面: heel（かかと版先端の鉛直面、既定）")
      ->type_name("heel|stem|heelTop");
  app.add_option("--wall-friction", o.wallFriction,
                 "壁面摩擦角 δ: 度、または 2/3phi、phi/2、beta、phi、0（既定: 作用面による）")
      ->type_name("DEG|RULE");
  app.add_option("--earth", o.earth,
                 "背面土の条件（地表面の折れ線、帯状荷重、粘着力など）の JSON ファイル")
      ->type_name("FILE");
}

LoadConditions ReadLoadOptions(const LoadOptions& o, LoadConditions base) {
  LoadConditions loads = std::move(base);
  if (o.standard) loads.standard = *o.standard;
  loads.surcharge = Number(o.surcharge, "surcharge", loads.surcharge);
  loads.surchargeDeduction =
      Number(o.surchargeDeduction, "surcharge-deduction", loads.surchargeDeduction);
  loads.fenceLoad = Number(o.fenceLoad, "fence-load", loads.fenceLoad);
  loads.fenceHeight = Number(o.fenceHeight, "fence-height", loads.fenceHeight);
  if (o.seismic) loads.seismic = true;
  loads.zoneFactor = Number(o.zoneFactor, "zone-factor", loads.zoneFactor);
  if (o.groundType) {
    const std::optional<int> groundType = ParseWholeNumber(*o.groundType);
    if (!groundType) Refuse("ground-type", *o.groundType, "整数ではありません");
    loads.groundType = *groundType;
  }
  if (o.surchargeInSeismic) {
    const std::string& t = *o.surchargeInSeismic;
    if (t != "yes" && t != "no") Refuse("surcharge-in-seismic", t, " yes か no ではありません");
    loads.surchargeInSeismic = t == "yes";
  }
  if (o.waterBack) loads.waterBack = Number(o.waterBack, "water-back", 0.0L);
  if (o.waterFront) loads.waterFront = Number(o.waterFront, "water-front", 0.0L);
  if (o.foundationPhi) loads.foundationPhi = Number(o.foundationPhi, "foundation-phi", 0.0L);
  if (o.foundationC) loads.foundationC = Number(o.foundationC, "foundation-c", 0.0L);
  if (o.foundationGamma) {
    loads.foundationGamma = Number(o.foundationGamma, "foundation-gamma", 0.0L);
  }
  if (o.foundationGround) loads.foundationGround = *o.foundationGround;
  loads.bearingEmbedment = Number(o.bearingEmbedment, "bearing-embedment", loads.bearingEmbedment);
  // The --earth file's conditions over the base's; an option for one of them is refused beside it.
  std::vector<std::string> earthGiven;
  if (o.earth) {
    const std::string text = ReadEarthFile(*o.earth);
    try {
      earthGiven = ReadEarthText(text, "", loads);
    } catch (const RecordError& e) {
      throw LoadOptionError("--earth " + QuotedText(*o.earth) + ": " + e.what() + "。");
    }
  }
  const auto twinOf = [&](const std::optional<std::string>& text, const char* loadKey,
                          const char* option) {
    if (!text) return;
    for (const EarthTwin& twin : kEarthTwins) {
      if (std::string_view(twin.loadKey) != loadKey) continue;
      if (std::find(earthGiven.begin(), earthGiven.end(), twin.earthKey) == earthGiven.end()) {
        continue;
      }
      throw LoadOptionError("--earth " + QuotedText(*o.earth) + " の " + QuotedText(twin.earthKey) +
                            " と --" + option + " は同じ条件です（一方だけを指定してください）。");
    }
  };
  twinOf(o.earthMethod, "earthMethod", "earth-method");
  twinOf(o.slope, "slope", "slope");
  twinOf(o.slopeHeight, "slopeHeight", "slope-height");
  twinOf(o.backFace, "backFace", "back-face");
  twinOf(o.wallFriction, "wallFriction", "wall-friction");
  // A slope given replaces the base's surface, as the surface replaces its slope.
  if (o.slope || o.slopeHeight) loads.surface.reset();
  if (o.earthMethod) {
    const std::optional<EarthMethod> method = EarthMethodNamed(*o.earthMethod);
    if (!method)
      Refuse("earth-method", *o.earthMethod, " ka、coulomb、wedge のいずれでもありません");
    loads.earthMethod = *method;
  }
  if (o.slope) loads.slope = Number(o.slope, "slope", 0.0L);
  if (o.slopeHeight) loads.slopeHeight = Number(o.slopeHeight, "slope-height", 0.0L);
  if (o.backFace) {
    const std::optional<BackFace> face = BackFaceNamed(*o.backFace);
    if (!face) Refuse("back-face", *o.backFace, " heel、stem、heelTop のいずれでもありません");
    loads.backFace = *face;
  }
  if (o.wallFriction) {
    const std::optional<WallFriction> friction = WallFrictionOf(*o.wallFriction);
    if (!friction) {
      Refuse("wall-friction", *o.wallFriction,
             "角度でも 2/3phi、phi/2、beta、phi、0 のいずれでもありません");
    }
    loads.wallFriction = *friction;
  }
  return loads;
}

LoadTexts LoadOptionTexts(const LoadOptions& o) {
  const std::pair<const char*, const std::optional<std::string> LoadOptions::*> fields[] = {
      {"standard", &LoadOptions::standard},
      {"surcharge", &LoadOptions::surcharge},
      {"surchargeDeduction", &LoadOptions::surchargeDeduction},
      {"fenceLoad", &LoadOptions::fenceLoad},
      {"fenceHeight", &LoadOptions::fenceHeight},
      {"zoneFactor", &LoadOptions::zoneFactor},
      {"groundType", &LoadOptions::groundType},
      {"waterBack", &LoadOptions::waterBack},
      {"waterFront", &LoadOptions::waterFront},
      {"foundationPhi", &LoadOptions::foundationPhi},
      {"foundationC", &LoadOptions::foundationC},
      {"foundationGamma", &LoadOptions::foundationGamma},
      {"foundationGround", &LoadOptions::foundationGround},
      {"bearingEmbedment", &LoadOptions::bearingEmbedment},
      {"earthMethod", &LoadOptions::earthMethod},
      {"slope", &LoadOptions::slope},
      {"slopeHeight", &LoadOptions::slopeHeight},
      {"backFace", &LoadOptions::backFace},
      {"wallFriction", &LoadOptions::wallFriction}};
  LoadTexts texts;
  for (const auto& [key, field] : fields) {
    if (o.*field) texts[key] = *(o.*field);
  }
  if (o.seismic) texts["seismic"] = "true";
  if (o.surchargeInSeismic) {
    texts["surchargeInSeismic"] = *o.surchargeInSeismic == "yes" ? "true" : "false";
  }
  return texts;
}

}  // namespace korvanel
