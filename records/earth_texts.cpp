// The earth object read by the key-checking reader, each value named by its key path.
#include "records/earth_texts.h"

#include <algorithm>
#include <iterator>

#include "calc/base/number_parser.h"
#include "calc/cases/checked_json.h"
#include "records/input_record.h"

namespace korvanel {

namespace {

using Json = CheckedJson;

std::string Join(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

std::string Index(const std::string& path, std::size_t i) {
  return path + "[" + std::to_string(i) + "]";
}

// The values of one earth object, refused by their key paths under the object's own.
class EarthReader {
 public:
  explicit EarthReader(std::string_view prefix) : prefix_(prefix) {}

  std::string Key(const std::string& path) const { return QuotedExcerpt(prefix_ + path); }

  // The object itself as a message opens: "キー "earth" の値が" in a record, nothing in a file.
  std::string Whole() const {
    if (prefix_.empty()) return "";
    return "キー " + QuotedExcerpt(prefix_.substr(0, prefix_.size() - 1)) + " の値が";
  }

  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    throw RecordError("キー " + Key(path) + " " + what);
  }

  [[noreturn]] void Refuse(const std::string& path, const Json& value, const char* why) const {
    const std::string text = value.is_string() ? QuotedExcerpt(value.get_ref<const std::string&>())
                             : value.is_object() ? std::string("（オブジェクト）")
                             : value.is_array()  ? std::string("（配列）")
                                                 : value.dump();
    throw RecordError("キー " + Key(path) + " の値 " + text + " は" + why);
  }

  const Json& Object(const Json& value, const std::string& path) const {
    if (!value.is_object()) Fail(path, "の値がオブジェクトではありません");
    return value;
  }

  template <std::size_t N>
  void OnlyKeys(const Json& object, const std::string& path, const char* const (&keys)[N]) const {
    for (const auto& item : object.items()) {
      if (std::find_if(std::begin(keys), std::end(keys),
                       [&item](const char* key) { return item.key() == key; }) == std::end(keys)) {
        throw RecordError("不明なキー " + Key(Join(path, item.key())));
      }
    }
  }

  // The member `key` of `object`; null where it is missing or null.
  static const Json* Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
  }

  const Json& Required(const Json& object, const std::string& path, const char* key) const {
    const Json* value = Member(object, key);
    if (!value) Fail(Join(path, key), "がありません");
    return *value;
  }

  // A number, or a text the boxes read as one.
  Real Number(const Json& value, const std::string& path) const {
    if (value.is_number()) return Real(value.get<long double>());
    if (value.is_string()) {
      if (const std::optional<Real> v = ParseTypedNumber(value.get_ref<const std::string&>())) {
        return *v;
      }
    }
    Refuse(path, value, "数値ではありません");
  }

  // A name among those `named` knows.
  template <class Named>
  auto Name(const Json& value, const std::string& path, Named named, const char* why) const {
    if (value.is_string()) {
      if (const auto found = named(value.get_ref<const std::string&>())) return *found;
    }
    Refuse(path, value, why);
  }

  std::vector<SurfacePoint> Points(const Json& value, const std::string& path) const {
    if (!value.is_array()) Fail(path, "の値が [[dx, dy], …] の配列ではありません");
    std::vector<SurfacePoint> points;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const Json& point = value[i];
      const std::string at = Index(path, i);
      if (!point.is_array() || point.size() != 2) Fail(at, "の値が [dx, dy] ではありません");
      points.push_back({Number(point[0], Index(at, 0)), Number(point[1], Index(at, 1))});
    }
    return points;
  }

  std::vector<StripLoad> Strips(const Json& value, const std::string& path) const {
    if (!value.is_array()) Fail(path, "の値が配列ではありません");
    std::vector<StripLoad> strips;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::string at = Index(path, i);
      const Json& strip = Object(value[i], at);
      constexpr const char* kKeys[] = {"x1", "x2", "q"};
      OnlyKeys(strip, at, kKeys);
      StripLoad load;
      load.x1 = Number(Required(strip, at, "x1"), Join(at, "x1"));
      const Json& x2 = Required(strip, at, "x2");
      if (!(x2.is_string() && x2.get_ref<const std::string&>() == "inf")) {
        if (!x2.is_number() && !(x2.is_string() && ParseTypedNumber(x2.get<std::string>()))) {
          Refuse(Join(at, "x2"), x2, "数値でも inf でもありません");
        }
        load.x2 = Number(x2, Join(at, "x2"));
      }
      load.q = Number(Required(strip, at, "q"), Join(at, "q"));
      strips.push_back(load);
    }
    return strips;
  }

 private:
  std::string prefix_;
};

}  // namespace

bool IsBackfillKey(std::string_view key) {
  if (key == kEarthKey) return true;
  for (const EarthTwin& twin : kEarthTwins) {
    if (key == twin.loadKey) return true;
  }
  return false;
}

std::vector<std::string> ReadEarthText(std::string_view text, std::string_view prefix,
                                       LoadConditions& loads) {
  const EarthReader r(prefix);
  Json root;
  try {
    root = ParseCheckedJson(text);
  } catch (const RepeatedKeyError& error) {
    throw RecordError("キー " + r.Key(error.path()) + " が重複しています");
  } catch (const JsonTextError& error) {
    const std::string place = std::to_string(error.position()) + "文字目";
    throw RecordError(
        r.Whole() +
        (error.overflow() ? "大きすぎる数値があり読めません（" : "JSONとして読めません（") + place +
        "）");
  }
  if (!root.is_object()) {
    throw RecordError(prefix.empty() ? std::string("JSONのオブジェクトではありません")
                                     : r.Whole() + "オブジェクトではありません");
  }
  r.OnlyKeys(root, "", kEarthObjectKeys);
  std::vector<std::string> given;
  for (const char* key : kEarthObjectKeys) {
    if (EarthReader::Member(root, key)) given.push_back(key);
  }
  const auto has = [&given](const char* key) {
    return std::find(given.begin(), given.end(), key) != given.end();
  };
  for (const char* key : {"surface", "beyond"}) {
    if (has(key) && has("slopeRatio")) {
      throw RecordError("キー " + r.Key(key) + " と " + r.Key("slopeRatio") +
                        " は同じ条件です（一方だけを入力してください）");
    }
  }
  if (const Json* v = EarthReader::Member(root, "method")) {
    loads.earthMethod =
        r.Name(*v, "method", EarthMethodNamed, " ka、coulomb、wedge のいずれでもありません");
  }
  if (has("surface") || has("beyond")) {
    SurfacePolyline surface;
    surface.points = {{0.0L, 0.0L}};
    if (const Json* v = EarthReader::Member(root, "surface")) {
      surface.points = r.Points(*v, "surface");
    }
    if (const Json* v = EarthReader::Member(root, "beyond")) {
      surface.beyond = r.Number(*v, "beyond");
    }
    loads.surface = std::move(surface);
    loads.slope.reset();
    loads.slopeHeight.reset();
  }
  if (const Json* v = EarthReader::Member(root, "slopeRatio")) {
    const Json& ratio = r.Object(*v, "slopeRatio");
    constexpr const char* kKeys[] = {"n", "height"};
    r.OnlyKeys(ratio, "slopeRatio", kKeys);
    loads.slope = r.Number(r.Required(ratio, "slopeRatio", "n"), "slopeRatio.n");
    loads.slopeHeight.reset();
    if (const Json* height = EarthReader::Member(ratio, "height")) {
      loads.slopeHeight = r.Number(*height, "slopeRatio.height");
    }
    loads.surface.reset();
  }
  if (const Json* v = EarthReader::Member(root, "backFace")) {
    loads.backFace =
        r.Name(*v, "backFace", BackFaceNamed, " heel、stem、heelTop のいずれでもありません");
  }
  if (const Json* v = EarthReader::Member(root, "wallFriction")) {
    const char* why = "角度でも 2/3phi、phi/2、beta、phi、0 のいずれでもありません";
    if (v->is_number()) {
      loads.wallFriction = WallFriction{"", r.Number(*v, "wallFriction")};
    } else {
      loads.wallFriction = r.Name(*v, "wallFriction", WallFrictionOf, why);
    }
  }
  if (const Json* v = EarthReader::Member(root, "cohesion")) {
    loads.cohesion =
        r.Name(*v, "cohesion", EarthCohesionNamed, " none、crack のいずれでもありません");
  }
  if (const Json* v = EarthReader::Member(root, "strips")) {
    loads.strips = r.Strips(*v, "strips");
  }
  if (const Json* v = EarthReader::Member(root, "application")) {
    loads.application = r.Name(*v, "application", EarthApplicationNamed,
                               " third、distribution のいずれでもありません");
  }
  return given;
}

std::string IndentedEarthText(std::string_view text, int indent) {
  std::string out;
  int depth = 0;
  bool inString = false, escaped = false;
  const auto newline = [&out, indent, &depth] {
    out += '\n';
    out.append(static_cast<std::size_t>(indent + 2 * depth), ' ');
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (inString) {
      out += ch;
      if (escaped) {
        escaped = false;
      } else if (ch == '\\') {
        escaped = true;
      } else if (ch == '"') {
        inString = false;
      }
      continue;
    }
    switch (ch) {
      case '"':
        inString = true;
        out += ch;
        break;
      case '{':
      case '[':
        out += ch;
        if (i + 1 < text.size() && (text[i + 1] == '}' || text[i + 1] == ']')) {
          out += text[++i];
          break;
        }
        ++depth;
        newline();
        break;
      case '}':
      case ']':
        --depth;
        newline();
        out += ch;
        break;
      case ',':
        out += ch;
        newline();
        break;
      case ':':
        out += ": ";
        break;
      case ' ':
      case '\t':
      case '\n':
      case '\r':
        break;
      default:
        out += ch;
    }
  }
  return out;
}

}  // namespace korvanel
