// Reading a record through the JSON library's event interface, which hands over each number's
// literal text; writing input files with the library.
#include "records/input_record.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "calc/base/masked_box.h"
#include "records/earth_texts.h"
#include "records/section_texts.h"

namespace korvanel {

namespace {

using Json = nlohmann::ordered_json;
// The parser's own type reads each number as an extended value, so that every literal a box
// could read (up to about 1e4932, far beyond a double) hands over its text.
using ReadJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, long double>;

constexpr std::size_t kExcerptCharacters = 40;

// Builds the record from the parser's events. The id is written as compact JSON as it comes, each
// number with its literal text; the title's fields are taken one by one. Every other value must
// be a string or a number directly under the top object.
class RecordBuilder : public nlohmann::json_sax<ReadJson> {
 public:
  RecordBuilder(InputRecord& record, RecordKeys keys) : record_(record), keys_(keys) {}

  bool null() override {
    if (MemberPending()) return SectionsFail();
    if (LayerPending()) return LayerFail();
    // A null earth object is a condition not given, as a load key's null is.
    if (ids_.empty() && IsEarth()) return true;
    return IsLoadValue() || Scalar("null", false);
  }
  bool boolean(bool value) override {
    if (IsLoadValue()) return LoadText(value ? "true" : "false");
    return Scalar(value ? "true" : "false", false);
  }
  bool number_integer(number_integer_t value) override {
    if (IsLoadValue()) return LoadText(std::to_string(value));
    return Scalar(std::to_string(value), true);
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (IsLoadValue()) return LoadText(std::to_string(value));
    return Scalar(std::to_string(value), true);
  }
  bool number_float(number_float_t, const string_t& text) override {
    if (IsLoadValue()) return LoadText(text);
    return Scalar(text, true);
  }
  bool string(string_t& value) override {
    if (IsLoadValue()) return LoadText(value);
    if (!ids_.empty() || (!inTitle_ && IsId())) return Scalar(QuotedText(value), false);
    if (inTitle_) return TitleText(value);
    return Scalar(value, true);
  }
  bool binary(binary_t&) override { return Fail("JSONの値として読めません"); }

  bool start_object(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (!ids_.empty()) {
      // The earth object's keys are checked where it is read, each by its path.
      Container& object = ids_.back();
      if (!earth_ && !object.keys.insert(name).second) {
        return Fail("キー \"id\" の中でキー " + QuotedExcerpt(name) + " が重複しています");
      }
      if (!object.first) idText_ += ',';
      object.first = false;
      idText_ += QuotedText(name);
      idText_ += ':';
      return true;
    }
    if (inSections_) return SectionKeyOf(name);
    if (inLoads_) {
      const std::string path = "loads." + name;
      if (!IsLoadKey(name)) return Fail("不明なキー " + QuotedExcerpt(path));
      if (!loadKeys_.insert(name).second) {
        return Fail("キー " + QuotedExcerpt(path) + " が重複しています");
      }
      loadKey_ = name;
      return true;
    }
    if (inTitle_) {
      const std::string path = "title." + name;
      if (!IsTitleKey(name)) return Fail("不明なキー " + QuotedExcerpt(path));
      if (!titleKeys_.insert(name).second) {
        return Fail("キー " + QuotedExcerpt(path) + " が重複しています");
      }
      titleKey_ = name;
      return true;
    }
    if (!seen_.insert(name).second) {
      return Fail("キー " + QuotedExcerpt(name) + " が重複しています");
    }
    key_ = name;
    if (IsId() || IsTitle() || IsLoads() || IsSections() || IsEarth() ||
        (keys_.loadKeys && IsCaseKey(name))) {
      return true;
    }
    if (BoxOfOption(name) == nullptr) return Fail("不明なキー " + QuotedExcerpt(name));
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& error) override {
    constexpr int kNumberOverflow = 406;
    if (error.id == kNumberOverflow) {
      return Fail("数値 " + Excerpt(token) + " は大きすぎて読めません（" +
                  std::to_string(position) + "文字目）");
    }
    return Fail("JSONとして読めません（" + std::to_string(position) + "文字目）");
  }

  const std::string& error() const { return error_; }

 private:
  // An object or array inside the id, with the keys it has had.
  struct Container {
    bool array;
    bool first = true;
    std::unordered_set<std::string> keys;
  };

  bool IsId() const { return key_ == "id" && keys_.id; }
  bool IsTitle() const { return key_ == "title" && keys_.title; }
  bool IsLoads() const { return key_ == "loads" && keys_.loadsObject; }
  bool IsSections() const { return key_ == "sections" && keys_.loadsObject; }
  bool IsEarth() const { return key_ == kEarthKey && (keys_.loadKeys || keys_.loadsObject); }

  // Whether the value at hand is a load condition's or a section input's, inside `loads` or
  // `sections` or beside the option names.
  bool IsLoadValue() const {
    if (!ids_.empty() || inTitle_) return false;
    if (inSections_) return !MemberPending() && !LayerPending();
    return inLoads_ || (depth_ == 1 && keys_.loadKeys && IsCaseKey(key_));
  }

  bool LoadText(const std::string& text) {
    record_.loads[inLoads_ || inSections_ ? loadKey_ : key_] = text;
    return true;
  }

  // Inside `sections`: the grades, or a member's object of its bar, pitch and cover and its
  // layers' objects.
  bool MemberPending() const { return inSections_ && !sectionMember_.empty() && !inMember_; }
  bool LayerPending() const { return inMember_ && !sectionLayer_.empty() && !inLayer_; }

  bool SectionsFail() {
    return Fail("キー " + QuotedExcerpt("sections." + sectionMember_) +
                " の値がオブジェクトではありません");
  }
  bool LayerFail() {
    return Fail("キー " + QuotedExcerpt("sections." + sectionMember_ + "." + sectionLayer_) +
                " の値がオブジェクトではありません");
  }

  bool SectionKeyOf(const std::string& name) {
    const std::string path =
        "sections." + (inLayer_    ? sectionMember_ + "." + sectionLayer_ + "." + name
                       : inMember_ ? sectionMember_ + "." + name
                                   : name);
    std::optional<std::string> key;
    if (inLayer_) {
      key = MemberSectionKey(sectionMember_, name, sectionLayer_);
    } else if (inMember_ && IsSectionLayer(name)) {
      if (!loadKeys_.insert(sectionMember_ + "." + name).second) {
        return Fail("キー " + QuotedExcerpt(path) + " が重複しています");
      }
      sectionLayer_ = name;
      return true;
    } else if (inMember_) {
      key = MemberSectionKey(sectionMember_, name);
    } else if (name == "concrete" || name == "steel") {
      key = name;
    } else if (name == "stem" || name == "heel" || name == "toe") {
      if (!loadKeys_.insert(name).second)
        return Fail("キー " + QuotedExcerpt(path) + " が重複しています");
      sectionMember_ = name;
      return true;
    }
    if (!key) return Fail("不明なキー " + QuotedExcerpt(path));
    if (!loadKeys_.insert(*key).second) {
      return Fail("キー " + QuotedExcerpt(path) + " が重複しています");
    }
    if (!inMember_) sectionMember_.clear();
    loadKey_ = *key;
    return true;
  }

  // Inside the id, the separator before a value of an array.
  void IdValue() {
    Container& parent = ids_.back();
    if (parent.array && !parent.first) idText_ += ',';
    parent.first = false;
  }

  // `text` is the value's JSON text inside the id, else a box's text when `boxText` holds.
  bool Scalar(const std::string& text, bool boxText) {
    if (!ids_.empty()) {
      IdValue();
      idText_ += text;
      return true;
    }
    if (inTitle_)
      return Fail("キー " + QuotedExcerpt("title." + titleKey_) + " の値が文字列ではありません");
    if (depth_ == 0) return Fail("JSONのオブジェクトではありません");
    if (IsId()) {
      record_.id = text;
      return true;
    }
    if (IsEarth()) return Fail("キー \"earth\" の値がオブジェクトではありません");
    if (IsTitle()) return Fail("キー \"title\" の値がオブジェクトではありません");
    if (IsLoads()) return Fail("キー \"loads\" の値がオブジェクトではありません");
    if (MemberPending()) return SectionsFail();
    if (LayerPending()) return LayerFail();
    if (IsSections()) return Fail("キー \"sections\" の値がオブジェクトではありません");
    if (!boxText) {
      return Fail("キー " + QuotedExcerpt(key_) + " の値が文字列でも数値でもありません");
    }
    record_.boxes[std::string(BoxOfOption(key_)->name)] = text;
    return true;
  }

  bool TitleText(const std::string& text) {
    if (text.size() > kMaxTitleFieldBytes) {
      return Fail("キー " + QuotedExcerpt("title." + titleKey_) + " の値が長すぎます（" +
                  std::to_string(kMaxTitleFieldBytes) + "バイトまで）");
    }
    SetTitleField(*record_.title, titleKey_, text);
    return true;
  }

  bool Open(bool array) {
    if (depth_ == 0) {
      if (array) return Fail("JSONのオブジェクトではありません");
      depth_ = 1;
      nesting_ = 1;
      return true;
    }
    if (++nesting_ > kMaxRecordNesting) {
      return Fail("入れ子が深すぎます（" + std::to_string(kMaxRecordNesting) + "段まで）");
    }
    if (!ids_.empty()) {
      IdValue();
    } else if (MemberPending()) {
      if (array) return SectionsFail();
      inMember_ = true;
      return true;
    } else if (LayerPending()) {
      if (array) return LayerFail();
      inLayer_ = true;
      return true;
    } else if (IsLoadValue()) {
      const std::string path = inLoads_      ? "loads." + loadKey_
                               : inSections_ ? "sections." + SectionPath()
                                             : key_;
      return Fail("キー " + QuotedExcerpt(path) +
                  " の値が文字列、数値、真偽値のいずれでもありません");
    } else if (IsLoads()) {
      if (array) return Fail("キー \"loads\" の値がオブジェクトではありません");
      inLoads_ = true;
      return true;
    } else if (IsSections()) {
      if (array) return Fail("キー \"sections\" の値がオブジェクトではありません");
      inSections_ = true;
      return true;
    } else if (inTitle_) {
      return Fail("キー " + QuotedExcerpt("title." + titleKey_) + " の値が文字列ではありません");
    } else if (IsId()) {
      idText_.clear();
      earth_ = false;
    } else if (IsEarth()) {
      if (array) return Fail("キー \"earth\" の値がオブジェクトではありません");
      // Kept as its compact text, each number's literal as it stands, for the reader of its keys.
      idText_.clear();
      earth_ = true;
    } else if (IsTitle()) {
      if (array) return Fail("キー \"title\" の値がオブジェクトではありません");
      inTitle_ = true;
      record_.title.emplace();
      return true;
    } else {
      return Fail("キー " + QuotedExcerpt(key_) + " の値が文字列でも数値でもありません");
    }
    idText_ += array ? '[' : '{';
    ids_.push_back(Container{array, true, {}});
    return true;
  }

  bool Close() {
    --nesting_;
    if (!ids_.empty()) {
      idText_ += ids_.back().array ? ']' : '}';
      ids_.pop_back();
      if (ids_.empty()) {
        if (earth_) {
          record_.loads[kEarthKey] = std::move(idText_);
        } else {
          record_.id = std::move(idText_);
        }
      }
      return true;
    }
    if (inLayer_) {
      inLayer_ = false;
      sectionLayer_.clear();
      return true;
    }
    if (inMember_) {
      inMember_ = false;
      sectionMember_.clear();
      return true;
    }
    if (inTitle_ || inLoads_ || inSections_) {
      inTitle_ = inLoads_ = inSections_ = false;
      return true;
    }
    depth_ = 2;  // the record's object is complete
    return true;
  }

  // The key path of a value inside `sections`, for a message.
  std::string SectionPath() const {
    const SectionPlace place = SectionPlaceOf(loadKey_);
    if (place.member.empty()) return loadKey_;
    return place.member + "." + (place.layer.empty() ? "" : place.layer + ".") + place.field;
  }

  // At most the first characters of a literal that is not a JSON string.
  static std::string Excerpt(const std::string& literal) {
    const std::string quoted = QuotedExcerpt(literal);
    return quoted.substr(1, quoted.size() - 2);
  }

  bool Fail(std::string text) {
    if (error_.empty()) error_ = std::move(text);
    return false;
  }

  InputRecord& record_;
  RecordKeys keys_;
  std::vector<Container> ids_;  // the id's containers, or the earth object's
  std::string idText_;
  bool earth_ = false;  // the containers are the earth object's
  bool inTitle_ = false;
  std::string titleKey_;
  std::unordered_set<std::string> titleKeys_;
  bool inLoads_ = false;
  bool inSections_ = false;
  bool inMember_ = false;
  std::string sectionMember_;  // the member whose object is open or comes next
  bool inLayer_ = false;
  std::string sectionLayer_;  // the layer whose object inside the member's is open or comes next
  std::string loadKey_;
  std::unordered_set<std::string> loadKeys_;
  std::string key_;
  std::unordered_set<std::string> seen_;
  int depth_ = 0;    // 0 before the record's object, 1 inside it, 2 after it
  int nesting_ = 0;  // the objects and arrays open
  std::string error_;
};

// What a box holds, in the words of the status line.
std::string WhatTheBoxHolds(const InputBox& box) {
  if (box.editMask.substr(0, 4) == "9999") return "4桁までの整数（mm）";
  if (box.editMask.substr(0, 2) == "99") return "2桁までの整数";
  return "「0.」と2桁までの数字";
}

}  // namespace

void RefuseNul(std::string_view text) {
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    throw RecordError("NUL文字があります（" + std::to_string(nul + 1) + "文字目）");
  }
}

InputRecord ParseJsonRecord(std::string_view text, RecordKeys keys) {
  // The parser would take a NUL byte for the end of the text.
  RefuseNul(text);
  InputRecord record;
  RecordBuilder builder(record, keys);
  const bool ok = ReadJson::sax_parse(text.begin(), text.end(), &builder,
                                      ReadJson::input_format_t::json, true, false);
  if (!ok) {
    throw RecordError(builder.error().empty() ? "JSONとして読めません" : builder.error(),
                      record.id);
  }
  return record;
}

std::optional<std::string> BoxRefusal(const InputBox& box, std::string_view text) {
  if (MaskCanHold(box.editMask, text)) return std::nullopt;
  return "値 " + QuotedExcerpt(text) + " は入力欄 " + std::string(box.symbol) + " に入りません（" +
         WhatTheBoxHolds(box) + "）";
}

void CheckBoxTexts(const InputRecord& record) {
  for (const char* option : kOptionOrder) {
    const InputBox& box = *BoxOfOption(option);
    const auto found = record.boxes.find(box.name);
    if (found == record.boxes.end()) continue;
    if (const std::optional<std::string> refusal = BoxRefusal(box, found->second)) {
      throw RecordError("キー " + QuotedText(option) + " の" + *refusal, record.id);
    }
  }
}

std::string QuotedText(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string QuotedExcerpt(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A byte that does not continue a UTF-8 sequence starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) continue;
    if (characters++ == kExcerptCharacters) {
      std::string quoted = QuotedText(text.substr(0, i));
      quoted.insert(quoted.size() - 1, "…");
      return quoted;
    }
  }
  return QuotedText(text);
}

std::string InputFileText(const BoxTexts& boxes, const std::optional<TitleBlock>& title,
                          const LoadTexts& loads) {
  Json object = Json::object();
  for (const char* option : kOptionOrder) {
    object[option] = std::string(TextOrStart(boxes, *BoxOfOption(option)));
  }
  if (title) {
    Json block = Json::object();
    for (const TitleField& field : TitleFields(*title)) block[field.key] = *field.text;
    object["title"] = block;
  }
  const bool anyLoad = std::any_of(loads.begin(), loads.end(),
                                   [](const auto& item) { return IsLoadKey(item.first); });
  if (anyLoad) {
    Json block = Json::object();
    for (const char* key : kLoadKeys) {
      const auto found = loads.find(key);
      if (found == loads.end()) continue;
      const std::string& text = found->second;
      block[key] = text == "true" || text == "false" ? Json(text == "true") : Json(text);
    }
    object["loads"] = block;
  }
  // The section inputs as the `sections` object holds them: the grades, then each member's, its
  // layers in objects of their own.
  Json sections = Json::object();
  for (const char* key : kSectionKeys) {
    const auto found = loads.find(key);
    if (found == loads.end()) continue;
    const SectionPlace place = SectionPlaceOf(key);
    if (place.member.empty()) {
      sections[place.field] = found->second;
    } else if (place.layer.empty()) {
      sections[place.member][place.field] = found->second;
    } else {
      sections[place.member][place.layer][place.field] = found->second;
    }
  }
  if (!sections.empty()) object["sections"] = sections;
  std::string text = object.dump(2, ' ', false, Json::error_handler_t::replace);
  // The earth object last, as it was read: its numbers keep their literal texts.
  if (const auto found = loads.find(kEarthKey); found != loads.end()) {
    text.resize(text.size() - 2);  // the closing "\n}"
    text += ",\n  \"earth\": " + IndentedEarthText(found->second, 2) + "\n}";
  }
  return text + "\n";
}

}  // namespace korvanel
