// A standard file read from its JSON text, every key checked, numbers in extended precision.
#include "calc/cases/standard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "calc/cases/checked_json.h"

namespace korvanel {

namespace {

using Json = CheckedJson;

// What a value may be, as an engineer would still accept it in a standard; a value outside it is
// a slip of the file (1.5 typed as 0.15, kN/cm² as N/mm²), not a stricter or looser standard.
struct Range {
  long double low;
  long double high;
  bool lowOpen;      // the low end itself is refused
  const char* text;  // the reason of a refusal
};

constexpr Range kUnitWeightOfWater{9.0L, 11.0L, false, "kN/m³で9以上11以下の数値ではありません"};
constexpr Range kSubmergedDeduction{0.0L, 11.0L, false, "kN/m³で0以上11以下の数値ではありません"};
constexpr Range kFixedKh{0.0L, 1.0L, false, "0以上1以下の数値ではありません"};
constexpr Range kKh0{0.0L, 1.0L, true, "0を超え1以下の数値ではありません"};
constexpr Range kSafetyFactor{1.0L, 3.0L, false, "1以上3以下の数値ではありません"};
constexpr Range kEccentricity{0.01L, 0.5L, false, "1/100以上1/2以下の数値ではありません"};
constexpr Range kBearingFactor{0.2L, 1.0L, false, "1/5以上1以下の数値ではありません"};
constexpr Range kSteelStress{1.0L, 100.0L, false, "kN/cm²で1以上100以下の数値ではありません"};
constexpr Range kBondFactor{0.5L, 2.0L, false, "0.5以上2以下の数値ではありません"};
constexpr Range kConcreteStrength{12.0L, 60.0L, false, "N/mm²で12以上60以下の数値ではありません"};
constexpr Range kConcreteStress{1.0L, 40.0L, false, "N/mm²で1以上40以下の数値ではありません"};
constexpr Range kShearStress{0.05L, 5.0L, false, "N/mm²で0.05以上5以下の数値ではありません"};
constexpr Range kBondStress{0.1L, 10.0L, false, "N/mm²で0.1以上10以下の数値ではありません"};
constexpr Range kSectionSteelStress{50.0L, 600.0L, false,
                                    "N/mm²で50以上600以下の数値ではありません"};
constexpr Range kMinCover{10.0L, 150.0L, false, "mmで10以上150以下の数値ではありません"};
constexpr Range kSteelRatio{0.0L, 0.02L, false, "0以上0.02以下の数値ではありません"};
constexpr Range kShearSteelRatio{0.0L, 0.05L, false, "0以上0.05以下の数値ではありません"};
constexpr Range kShearFactor{0.5L, 3.0L, false, "0.5以上3以下の数値ではありません"};
// α of 1 to 1.3 and β of 0.3 to 0.5 in the notice; the road's 1.0: a tenth of them is a slip.
constexpr Range kShapeFactor{0.1L, 2.0L, false, "0.1以上2以下の数値ではありません"};
constexpr Range kFrictionAngle{0.0L, 90.0L, false, "度で0以上90以下の数値ではありません"};
// Nc 5.1 to 75.3, Nγ up to 93.7 at 40° in the notice; the charts stay below a few hundred.
constexpr Range kBearingCoefficient{0.0L, 1000.0L, false, "0以上1000以下の数値ではありません"};
constexpr Range kTanTheta{0.0L, 1.0L, false, "0以上1以下の数値ではありません"};
constexpr Range kReferenceStress{1.0L, 100.0L, false, "kN/m²で1以上100以下の数値ではありません"};
constexpr Range kReferenceWidth{0.1L, 10.0L, false, "mで0.1以上10以下の数値ではありません"};
constexpr Range kScaleExponent{0.0L, 1.0L, false, "0以上1以下の数値ではありません"};
constexpr Range kKappaCoefficient{0.0L, 1.0L, false, "0以上1以下の数値ではありません"};
// From soft clay to gravel and rock, 常時 and seismic.
constexpr Range kReactionLimit{10.0L, 10000.0L, false,
                               "kN/m²で10以上10000以下の数値ではありません"};

bool Within(long double v, const Range& range) {
  return std::isfinite(v) && (range.lowOpen ? v > range.low : v >= range.low) && v <= range.high;
}

// A character that would reach a terminal or a document as a control rather than as text: C0,
// DEL, C1, and the marks and embeddings that reorder the text around them.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Calls `visit` with each character of a text the JSON parser has checked to be UTF-8 and the
// bytes that write it; stops where `visit` returns false.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    if (!visit(c, text.substr(i, length))) return;
    i += length;
  }
}

std::optional<char32_t> FirstControl(std::string_view text) {
  std::optional<char32_t> found;
  ForEachCharacter(text, [&](char32_t c, std::string_view) {
    if (IsControl(c)) found = c;
    return !found;
  });
  return found;
}

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// A key of the file as a message quotes it: an unknown key may hold what a terminal would obey,
// which is written as its JSON escape instead.
std::string Printable(std::string_view key) {
  std::string text;
  ForEachCharacter(key, [&](char32_t c, std::string_view bytes) {
    if (IsControl(c)) {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      text += escape;
    } else {
      text += bytes;
    }
    return true;
  });
  return text;
}

// The file and the key path of the value being read, for the errors.
class Reader {
 public:
  explicit Reader(std::string_view fileName) : file_(fileName) {}

  [[noreturn]] void Fail(const std::string& key, const std::string& reason) const {
    throw StandardError("規準ファイル \"" + file_ + "\" の \"" + Printable(key) +
                        "\" が正しくありません（" + reason + "）。");
  }
  [[noreturn]] void FailFile(const std::string& reason) const {
    throw StandardError("規準ファイル \"" + file_ + "\" を読めません（" + reason + "）。");
  }

  const Json& Member(const Json& object, const std::string& path, const char* key) const {
    const auto found = object.find(key);
    if (found == object.end()) Fail(Join(path, key), "ありません");
    return *found;
  }

  void OnlyKeys(const Json& object, const std::string& path,
                std::initializer_list<const char*> keys) const {
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const auto& item : object.items()) {
      if (!known.count(item.key())) Fail(Join(path, item.key()), "知らないキーです");
    }
  }

  const Json& Object(const Json& value, const std::string& path) const {
    if (!value.is_object()) Fail(path, "オブジェクトではありません");
    return value;
  }

  std::string Text(const Json& object, const std::string& path, const char* key) const {
    const Json& value = Member(object, path, key);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
      Fail(Join(path, key), "空でない文字列ではありません");
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (const std::optional<char32_t> control = FirstControl(text)) {
      Fail(Join(path, key), "制御文字 " + CodePoint(*control) + " があります");
    }
    return text;
  }

  bool Flag(const Json& object, const std::string& path, const char* key) const {
    const Json& value = Member(object, path, key);
    if (!value.is_boolean()) Fail(Join(path, key), "true か false ではありません");
    return value.get<bool>();
  }

  // A number within its range.
  Real Number(const Json& value, const std::string& path, const Range& range) const {
    if (!value.is_number()) Fail(path, "数値ではありません");
    const long double v = value.get<long double>();
    if (!Within(v, range)) Fail(path, range.text);
    return Real(v);
  }

  Real Number(const Json& object, const std::string& path, const char* key,
              const Range& range) const {
    return Number(Member(object, path, key), Join(path, key), range);
  }

  // A factor within its range as a number or as a fraction "a/b" of two positive numbers; null
  // gives none.
  std::optional<Real> Factor(const Json& object, const std::string& path, const char* key,
                             const Range& range) const {
    const std::string at = Join(path, key);
    const Json& value = Member(object, path, key);
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      const std::size_t slash = text.find('/');
      if (slash != std::string::npos) {
        const std::optional<long double> a = Decimal(text.substr(0, slash));
        const std::optional<long double> b = Decimal(text.substr(slash + 1));
        if (a && b && *a > 0.0L && *b > 0.0L) {
          const Real factor = Real(*a) / Real(*b);
          if (!Within(factor.value(), range)) Fail(at, range.text);
          return factor;
        }
      }
      Fail(at, "数値、\"a/b\" の分数、null のいずれでもありません");
    }
    return Number(value, at, range);
  }

  static std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }

 private:
  static std::optional<long double> Decimal(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
      return std::nullopt;
    }
    char* end = nullptr;
    const long double v = std::strtold(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  }

  std::string file_;
};

void ReadKh(const Reader& r, const Json& value, const std::string& path, StandardCase& entry) {
  if (value.is_number()) {
    entry.khRule = KhRule::Fixed;
    entry.kh = r.Number(value, path, kFixedKh);
    return;
  }
  r.Object(value, path);
  r.OnlyKeys(value, path, {"rule", "kh0"});
  const std::string rule = r.Text(value, path, "rule");
  const Json& kh0 = r.Member(value, path, "kh0");
  const std::string kh0Path = Reader::Join(path, "kh0");
  if (rule == "zone") {
    entry.khRule = KhRule::Zone;
    entry.kh = r.Number(kh0, kh0Path, kKh0);
  } else if (rule == "groundType") {
    entry.khRule = KhRule::GroundType;
    if (!kh0.is_array() || kh0.size() != 3) r.Fail(kh0Path, "3つの数値の配列ではありません");
    for (std::size_t i = 0; i < 3; ++i) {
      entry.khByGround[i] = r.Number(kh0[i], kh0Path + "[" + std::to_string(i) + "]", kKh0);
    }
  } else {
    r.Fail(Reader::Join(path, "rule"), "\"zone\" か \"groundType\" ではありません");
  }
}

StandardCase ReadCase(const Reader& r, const Json& value, const std::string& path) {
  r.Object(value, path);
  r.OnlyKeys(value, path,
             {"id", "name", "kh", "surchargeActs", "limits", "bearingFactor", "steelStress",
              "bondFactor", "sectionLevel"});
  StandardCase entry;
  entry.id = r.Text(value, path, "id");
  if (entry.id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos) {
    r.Fail(Reader::Join(path, "id"), "英小文字と数字だけの名前ではありません");
  }
  entry.name = r.Text(value, path, "name");
  ReadKh(r, r.Member(value, path, "kh"), Reader::Join(path, "kh"), entry);
  entry.surchargeActs = r.Flag(value, path, "surchargeActs");
  const std::string limitsPath = Reader::Join(path, "limits");
  const Json& limits = r.Object(r.Member(value, path, "limits"), limitsPath);
  r.OnlyKeys(limits, limitsPath, {"sliding", "overturning", "eccentricity"});
  entry.sliding = r.Factor(limits, limitsPath, "sliding", kSafetyFactor);
  entry.overturning = r.Factor(limits, limitsPath, "overturning", kSafetyFactor);
  entry.eccentricity = r.Factor(limits, limitsPath, "eccentricity", kEccentricity);
  entry.bearingFactor = r.Factor(value, path, "bearingFactor", kBearingFactor);
  entry.steelStress = r.Number(value, path, "steelStress", kSteelStress);
  entry.bondFactor = r.Number(value, path, "bondFactor", kBondFactor);
  return entry;
}

// The section check: its rules, the grades and their allowables per level.
ConcreteAllowables ReadConcreteLevel(const Reader& r, const Json& value, const std::string& path,
                                     ShearRule shear) {
  r.Object(value, path);
  if (shear == ShearRule::Depth) {
    r.OnlyKeys(value, path, {"sigmaCa", "tauA", "tauA2", "bondA", "bondTopA"});
  } else {
    r.OnlyKeys(value, path, {"sigmaCa", "tauA", "bondA", "bondTopA"});
  }
  ConcreteAllowables a;
  a.sigmaCa = r.Number(value, path, "sigmaCa", kConcreteStress);
  a.tauA = r.Number(value, path, "tauA", kShearStress);
  if (shear == ShearRule::Depth) a.tauA2 = r.Number(value, path, "tauA2", kShearStress);
  a.bondA = r.Number(value, path, "bondA", kBondStress);
  a.bondTopA = r.Number(value, path, "bondTopA", kBondStress);
  return a;
}

SteelAllowables ReadSteelLevel(const Reader& r, const Json& value, const std::string& path) {
  r.Object(value, path);
  r.OnlyKeys(value, path, {"sigmaSa", "sigmaSaLarge", "sigmaSaSubmerged"});
  SteelAllowables a;
  a.sigmaSa = r.Number(value, path, "sigmaSa", kSectionSteelStress);
  if (value.contains("sigmaSaLarge")) {
    a.sigmaSaLarge = r.Number(value, path, "sigmaSaLarge", kSectionSteelStress);
  }
  if (value.contains("sigmaSaSubmerged")) {
    a.sigmaSaSubmerged = r.Number(value, path, "sigmaSaSubmerged", kSectionSteelStress);
  }
  return a;
}

// The keys of a grade's entry: its own key and the levels.
std::set<std::string> GradeKeys(const char* key, const std::vector<std::string>& levels) {
  std::set<std::string> keys(levels.begin(), levels.end());
  keys.insert(key);
  return keys;
}

void OnlyKeys(const Reader& r, const Json& object, const std::string& path,
              const std::set<std::string>& known) {
  for (const auto& item : object.items()) {
    if (!known.count(item.key())) r.Fail(Reader::Join(path, item.key()), "知らないキーです");
  }
}

// A non-empty array at `key`.
const Json& List(const Reader& r, const Json& object, const std::string& path, const char* key) {
  const Json& value = r.Member(object, path, key);
  if (!value.is_array() || value.empty()) {
    r.Fail(Reader::Join(path, key), "空でない配列ではありません");
  }
  return value;
}

// A factor that must be given: a number or a fraction "a/b".
Real RequiredFactor(const Reader& r, const Json& object, const std::string& path, const char* key,
                    const Range& range) {
  const std::optional<Real> factor = r.Factor(object, path, key, range);
  if (!factor) r.Fail(Reader::Join(path, key), "null ではなく数値か \"a/b\" の分数です");
  return *factor;
}

const Json& Array(const Reader& r, const Json& value, const std::string& path, std::size_t least) {
  if (!value.is_array() || value.size() < least) {
    r.Fail(path, std::to_string(least) + "個以上の要素の配列ではありません");
  }
  return value;
}

// Each entry of a list of grades, an object of its own key and one object per level, with its
// path.
template <class ReadEntry>
void ForEachGrade(const Reader& r, const Json& list, const std::string& path, const char* key,
                  const std::vector<std::string>& levels, ReadEntry read) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = path + "[" + std::to_string(i) + "]";
    r.Object(list[i], at);
    OnlyKeys(r, list[i], at, GradeKeys(key, levels));
    read(list[i], at);
  }
}

SectionRules ReadSections(const Reader& r, const Json& value) {
  const std::string path = "sections";
  r.Object(value, path);
  r.OnlyKeys(value, path,
             {"shear", "defaultConcrete", "defaultSteel", "minCover", "minSteelRatio", "levels",
              "concrete", "steel", "cpt"});
  SectionRules rules;
  const std::string shear = r.Text(value, path, "shear");
  if (shear == "leverArm") {
    rules.shear = ShearRule::LeverArm;
  } else if (shear == "depth") {
    rules.shear = ShearRule::Depth;
  } else {
    r.Fail(path + ".shear", "\"leverArm\" か \"depth\" ではありません");
  }
  const std::string coverPath = path + ".minCover";
  const Json& cover = r.Object(r.Member(value, path, "minCover"), coverPath);
  r.OnlyKeys(cover, coverPath, {"stem", "heel", "toe"});
  for (std::size_t i = 0; i < kSectionMemberCount; ++i) {
    const char* member = i == 0 ? "stem" : i == 1 ? "heel" : "toe";
    rules.minCover[i] = r.Number(cover, coverPath, member, kMinCover);
  }
  rules.minSteelRatio = r.Number(value, path, "minSteelRatio", kSteelRatio);
  const Json& levels = List(r, value, path, "levels");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string at = path + ".levels[" + std::to_string(i) + "]";
    if (!levels[i].is_string() || levels[i].get_ref<const std::string&>().empty() ||
        levels[i].get_ref<const std::string&>().find_first_not_of(
            "abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos) {
      r.Fail(at, "英小文字と数字だけの名前ではありません");
    }
    const std::string& name = levels[i].get_ref<const std::string&>();
    if (name == "Fc" || name == "grade" ||
        std::find(rules.levels.begin(), rules.levels.end(), name) != rules.levels.end()) {
      r.Fail(at, "同じ名前が2度あるか、使えない名前です");
    }
    rules.levels.push_back(name);
  }
  ForEachGrade(r, List(r, value, path, "concrete"), path + ".concrete", "Fc", rules.levels,
               [&](const Json& entry, const std::string& at) {
                 ConcreteGrade grade;
                 grade.Fc = r.Number(entry, at, "Fc", kConcreteStrength);
                 if (ConcreteGradeOf(rules, grade.Fc)) r.Fail(at + ".Fc", "同じ Fc が2度あります");
                 for (const std::string& level : rules.levels) {
                   grade.levels.push_back(ReadConcreteLevel(r, r.Member(entry, at, level.c_str()),
                                                            Reader::Join(at, level), rules.shear));
                 }
                 rules.concrete.push_back(std::move(grade));
               });
  ForEachGrade(r, List(r, value, path, "steel"), path + ".steel", "grade", rules.levels,
               [&](const Json& entry, const std::string& at) {
                 SteelGrade grade;
                 grade.name = r.Text(entry, at, "grade");
                 if (grade.name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") !=
                     std::string::npos) {
                   r.Fail(at + ".grade", "英大文字と数字だけの名前ではありません");
                 }
                 if (SteelGradeOf(rules, grade.name)) {
                   r.Fail(at + ".grade", "同じ鉄筋の種類が2度あります");
                 }
                 for (const std::string& level : rules.levels) {
                   grade.levels.push_back(ReadSteelLevel(r, r.Member(entry, at, level.c_str()),
                                                         Reader::Join(at, level)));
                 }
                 rules.steel.push_back(std::move(grade));
               });
  rules.defaultConcrete = r.Number(value, path, "defaultConcrete", kConcreteStrength);
  if (!ConcreteGradeOf(rules, rules.defaultConcrete)) {
    r.Fail(path + ".defaultConcrete", "concrete にない Fc です");
  }
  rules.defaultSteel = r.Text(value, path, "defaultSteel");
  if (!SteelGradeOf(rules, rules.defaultSteel)) {
    r.Fail(path + ".defaultSteel", "steel にない鉄筋の種類です");
  }
  if (value.contains("cpt")) {
    const Json& cpt = List(r, value, path, "cpt");
    for (std::size_t i = 0; i < cpt.size(); ++i) {
      const std::string at = path + ".cpt[" + std::to_string(i) + "]";
      if (!cpt[i].is_array() || cpt[i].size() != 2) r.Fail(at, "2つの数値の配列ではありません");
      const Real pt = r.Number(cpt[i][0], at + "[0]", kShearSteelRatio);
      const Real factor = r.Number(cpt[i][1], at + "[1]", kShearFactor);
      if (!rules.cpt.empty() && !(pt > rules.cpt.back()[0])) {
        r.Fail(at + "[0]", "前の点より大きい鉄筋比ではありません");
      }
      rules.cpt.push_back({pt, factor});
    }
  }
  return rules;
}

std::string Index(const std::string& path, std::size_t i) {
  return path + "[" + std::to_string(i) + "]";
}

// Numbers in their range, increasing, the first of them `first` where that is given.
std::vector<Real> Axis(const Reader& r, const Json& object, const std::string& path,
                       const char* key, const Range& range, std::optional<long double> first) {
  const std::string at = Reader::Join(path, key);
  const Json& values = Array(r, r.Member(object, path, key), at, 2);
  std::vector<Real> axis;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Real v = r.Number(values[i], Index(at, i), range);
    if (i == 0 && first && v != Real(*first)) r.Fail(Index(at, i), "0 で始まっていません");
    if (i > 0 && !(v > axis.back())) r.Fail(Index(at, i), "前の値より大きくありません");
    axis.push_back(v);
  }
  return axis;
}

void ReadTable(const Reader& r, const Json& bearing, const std::string& path,
               StandardBearing& out) {
  const std::string at = Reader::Join(path, "table");
  const Json& rows = Array(r, r.Member(bearing, path, "table"), at, 2);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string rowPath = Index(at, i);
    const Json& row = rows[i];
    if (!row.is_array() || row.size() != 4) r.Fail(rowPath, "[φ, Nc, Nγ, Nq] の配列ではありません");
    BearingFactorRow entry{r.Number(row[0], Index(rowPath, 0), kFrictionAngle),
                           r.Number(row[1], Index(rowPath, 1), kBearingCoefficient),
                           r.Number(row[2], Index(rowPath, 2), kBearingCoefficient),
                           r.Number(row[3], Index(rowPath, 3), kBearingCoefficient)};
    if (i == 0 && entry.phi != 0.0L) r.Fail(Index(rowPath, 0), "0 で始まっていません");
    if (i > 0 && !(entry.phi > out.table.back().phi)) {
      r.Fail(Index(rowPath, 0), "前の行のφより大きくありません");
    }
    out.table.push_back(entry);
  }
}

// One factor of the chart: a row per φ, a value per tanθ.
std::vector<Real> ChartValues(const Reader& r, const Json& chart, const std::string& path,
                              const char* key, std::size_t rows, std::size_t columns) {
  const std::string at = Reader::Join(path, key);
  const Json& grid = r.Member(chart, path, key);
  if (!grid.is_array() || grid.size() != rows) {
    r.Fail(at, "φの数（" + std::to_string(rows) + "）の行の配列ではありません");
  }
  std::vector<Real> values;
  values.reserve(rows * columns);
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string rowPath = Index(at, i);
    if (!grid[i].is_array() || grid[i].size() != columns) {
      r.Fail(rowPath, "tanθの数（" + std::to_string(columns) + "）の数値の配列ではありません");
    }
    for (std::size_t k = 0; k < columns; ++k) {
      values.push_back(r.Number(grid[i][k], Index(rowPath, k), kBearingCoefficient));
    }
  }
  return values;
}

void ReadChart(const Reader& r, const Json& bearing, const std::string& path,
               StandardBearing& out) {
  const std::string at = Reader::Join(path, "chart");
  const Json& chart = r.Object(r.Member(bearing, path, "chart"), at);
  r.OnlyKeys(chart, at, {"phi", "tanTheta", "Nc", "Nq", "Ngamma"});
  BearingChart& c = out.chart;
  c.phi = Axis(r, chart, at, "phi", kFrictionAngle, std::nullopt);
  c.tanTheta = Axis(r, chart, at, "tanTheta", kTanTheta, 0.0L);
  c.Nc = ChartValues(r, chart, at, "Nc", c.phi.size(), c.tanTheta.size());
  c.Nq = ChartValues(r, chart, at, "Nq", c.phi.size(), c.tanTheta.size());
  c.Ngamma = ChartValues(r, chart, at, "Ngamma", c.phi.size(), c.tanTheta.size());
}

void ReadReactionLimits(const Reader& r, const Json& bearing, const std::string& path,
                        const std::vector<StandardCase>& cases, StandardBearing& out) {
  const std::string at = Reader::Join(path, "reactionLimits");
  const Json& grounds = r.Object(r.Member(bearing, path, "reactionLimits"), at);
  if (grounds.empty()) r.Fail(at, "空のオブジェクトです");
  for (const auto& item : grounds.items()) {
    const std::string groundPath = Reader::Join(at, item.key());
    if (item.key().empty() ||
        item.key().find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
      r.Fail(groundPath, "英小文字だけの地盤の名前ではありません");
    }
    const Json& limits = r.Object(item.value(), groundPath);
    ReactionLimits entry{item.key(), {}};
    for (const auto& limit : limits.items()) {
      const bool known = std::any_of(cases.begin(), cases.end(),
                                     [&](const StandardCase& c) { return c.id == limit.key(); });
      if (!known) r.Fail(Reader::Join(groundPath, limit.key()), "ケースの id ではありません");
    }
    for (const StandardCase& c : cases) {
      entry.byCase.push_back(r.Factor(limits, groundPath, c.id.c_str(), kReactionLimit));
    }
    out.reactionLimits.push_back(std::move(entry));
  }
}

StandardBearing ReadBearing(const Reader& r, const Json& root,
                            const std::vector<StandardCase>& cases) {
  const std::string path = "bearing";
  const Json& bearing = r.Object(r.Member(root, "", "bearing"), path);
  StandardBearing out;
  const std::string method = r.Text(bearing, path, "method");
  if (method == "kokuji1113") {
    out.method = BearingMethod::Kokuji1113;
    r.OnlyKeys(bearing, path, {"method", "alpha", "beta", "table", "reactionLimits", "source"});
    ReadTable(r, bearing, path, out);
  } else if (method == "road-iv") {
    out.method = BearingMethod::RoadIv;
    r.OnlyKeys(bearing, path,
               {"method", "alpha", "beta", "chart", "c0", "q0", "B0", "scaleExponent",
                "kappaCoefficient", "reactionLimits", "source"});
    ReadChart(r, bearing, path, out);
    out.c0 = r.Number(bearing, path, "c0", kReferenceStress);
    out.q0 = r.Number(bearing, path, "q0", kReferenceStress);
    out.width0 = r.Number(bearing, path, "B0", kReferenceWidth);
    out.scaleExponent = RequiredFactor(r, bearing, path, "scaleExponent", kScaleExponent);
    out.kappaCoefficient = r.Number(bearing, path, "kappaCoefficient", kKappaCoefficient);
  } else {
    r.Fail(Reader::Join(path, "method"), "\"kokuji1113\" か \"road-iv\" ではありません");
  }
  out.alpha = RequiredFactor(r, bearing, path, "alpha", kShapeFactor);
  out.beta = RequiredFactor(r, bearing, path, "beta", kShapeFactor);
  if (bearing.contains("reactionLimits")) ReadReactionLimits(r, bearing, path, cases, out);
  if (bearing.contains("source")) out.source = r.Text(bearing, path, "source");
  return out;
}

}  // namespace

const ReactionLimits* ReactionLimitsOf(const StandardBearing& bearing, std::string_view ground) {
  for (const ReactionLimits& limits : bearing.reactionLimits) {
    if (limits.ground == ground) return &limits;
  }
  return nullptr;
}

Standard ParseStandard(std::string_view text, std::string_view fileName) {
  const Reader r(fileName);
  Json root;
  try {
    root = ParseCheckedJson(text);
  } catch (const RepeatedKeyError& error) {
    r.Fail(error.path(), "重複しているキーです");
  } catch (const JsonTextError&) {
    r.FailFile("JSONとして読めません");
  } catch (const Json::exception&) {
    r.FailFile("JSONとして読めません");
  }
  if (!root.is_object()) r.FailFile("JSONのオブジェクトではありません");
  r.OnlyKeys(root, "", {"name", "title", "edition", "constants", "cases", "sections", "bearing"});
  Standard standard;
  standard.name = r.Text(root, "", "name");
  standard.title = r.Text(root, "", "title");
  standard.edition = r.Text(root, "", "edition");
  const Json& constants = r.Object(r.Member(root, "", "constants"), "constants");
  r.OnlyKeys(constants, "constants", {"gammaW", "submergedDeduction"});
  standard.gammaW = r.Number(constants, "constants", "gammaW", kUnitWeightOfWater);
  standard.submergedDeduction =
      r.Number(constants, "constants", "submergedDeduction", kSubmergedDeduction);
  const Json& cases = r.Member(root, "", "cases");
  if (!cases.is_array() || cases.empty()) r.Fail("cases", "空でない配列ではありません");
  if (root.contains("sections")) standard.sections = ReadSections(r, *root.find("sections"));
  std::set<std::string> ids;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string path = "cases[" + std::to_string(i) + "]";
    StandardCase entry = ReadCase(r, cases[i], path);
    // The level of the section check: required where the standard checks sections.
    if (standard.sections) {
      const std::string level = r.Text(cases[i], path, "sectionLevel");
      const auto& levels = standard.sections->levels;
      const auto found = std::find(levels.begin(), levels.end(), level);
      if (found == levels.end()) r.Fail(path + ".sectionLevel", "sections.levels にない名前です");
      entry.sectionLevel = static_cast<std::size_t>(found - levels.begin());
    } else if (cases[i].contains("sectionLevel")) {
      r.Fail(path + ".sectionLevel", "sections のない規準にはありません");
    }
    if (!ids.insert(entry.id).second) r.Fail(path + ".id", "同じ id が2度あります");
    standard.cases.push_back(std::move(entry));
  }
  standard.bearing = ReadBearing(r, root, standard.cases);
  return standard;
}

}  // namespace korvanel
