// Each load condition's text read as its value: numbers as the boxes read them, yes or no.
#include "records/load_texts.h"

#include <algorithm>

#include "calc/base/number_parser.h"
#include "records/earth_texts.h"
#include "records/input_record.h"

namespace korvanel {

namespace {

[[noreturn]] void Refuse(const std::string& key, const std::string& text, const char* why) {
  throw RecordError("キー " + QuotedText(key) + " の値 " + QuotedExcerpt(text) + " は" + why);
}

Real Number(const LoadTexts& texts, const char* key, Real fallback) {
  const auto found = texts.find(key);
  if (found == texts.end()) return fallback;
  const std::optional<Real> value = ParseTypedNumber(found->second);
  if (!value) Refuse(key, found->second, "数値ではありません");
  return *value;
}

std::optional<bool> YesNo(const LoadTexts& texts, const char* key) {
  const auto found = texts.find(key);
  if (found == texts.end()) return std::nullopt;
  const std::string& t = found->second;
  if (t == "true" || t == "yes") return true;
  if (t == "false" || t == "no") return false;
  Refuse(key, t, " true か false ではありません");
}

}  // namespace

bool IsLoadKey(std::string_view key) {
  return std::find(std::begin(kLoadKeys), std::end(kLoadKeys), key) != std::end(kLoadKeys);
}

LoadConditions ReadLoadTexts(const LoadTexts& texts) {
  LoadConditions loads;
  if (const auto found = texts.find("standard"); found != texts.end()) {
    if (found->second.empty())
      Refuse("standard", found->second, "規準の名前でもファイルでもありません");
    loads.standard = found->second;
  }
  loads.surcharge = Number(texts, "surcharge", loads.surcharge);
  loads.surchargeDeduction = Number(texts, "surchargeDeduction", loads.surchargeDeduction);
  loads.fenceLoad = Number(texts, "fenceLoad", loads.fenceLoad);
  loads.fenceHeight = Number(texts, "fenceHeight", loads.fenceHeight);
  loads.seismic = YesNo(texts, "seismic").value_or(false);
  loads.zoneFactor = Number(texts, "zoneFactor", loads.zoneFactor);
  if (const auto found = texts.find("groundType"); found != texts.end()) {
    const std::optional<int> groundType = ParseWholeNumber(found->second);
    if (!groundType) Refuse("groundType", found->second, "整数ではありません");
    loads.groundType = *groundType;
  }
  loads.surchargeInSeismic = YesNo(texts, "surchargeInSeismic");
  if (texts.contains("waterBack")) loads.waterBack = Number(texts, "waterBack", 0.0L);
  if (texts.contains("waterFront")) loads.waterFront = Number(texts, "waterFront", 0.0L);
  if (texts.contains("foundationPhi")) loads.foundationPhi = Number(texts, "foundationPhi", 0.0L);
  if (texts.contains("foundationC")) loads.foundationC = Number(texts, "foundationC", 0.0L);
  if (texts.contains("foundationGamma")) {
    loads.foundationGamma = Number(texts, "foundationGamma", 0.0L);
  }
  if (const auto found = texts.find("foundationGround"); found != texts.end()) {
    loads.foundationGround = found->second;
  }
  loads.bearingEmbedment = Number(texts, "bearingEmbedment", loads.bearingEmbedment);
  if (const auto found = texts.find("earthMethod"); found != texts.end()) {
    const std::optional<EarthMethod> method = EarthMethodNamed(found->second);
    if (!method) Refuse("earthMethod", found->second, " ka、coulomb、wedge のいずれでもありません");
    loads.earthMethod = *method;
  }
  if (texts.contains("slope")) loads.slope = Number(texts, "slope", 0.0L);
  if (texts.contains("slopeHeight")) loads.slopeHeight = Number(texts, "slopeHeight", 0.0L);
  if (const auto found = texts.find("backFace"); found != texts.end()) {
    const std::optional<BackFace> face = BackFaceNamed(found->second);
    if (!face) Refuse("backFace", found->second, " heel、stem、heelTop のいずれでもありません");
    loads.backFace = *face;
  }
  if (const auto found = texts.find("wallFriction"); found != texts.end()) {
    const std::optional<WallFriction> friction = WallFrictionOf(found->second);
    if (!friction) {
      Refuse("wallFriction", found->second,
             "角度でも 2/3phi、phi/2、beta、phi、0 のいずれでもありません");
    }
    loads.wallFriction = *friction;
  }
  if (const auto found = texts.find(kEarthKey); found != texts.end()) {
    const std::vector<std::string> given = ReadEarthText(found->second, "earth.", loads);
    for (const EarthTwin& twin : kEarthTwins) {
      if (!texts.contains(twin.loadKey)) continue;
      if (std::find(given.begin(), given.end(), twin.earthKey) == given.end()) continue;
      throw RecordError("キー " + QuotedText(std::string("earth.") + twin.earthKey) + " と " +
                        QuotedText(twin.loadKey) + " は同じ条件です（一方だけを入力してください）");
    }
  }
  return loads;
}

}  // namespace korvanel
