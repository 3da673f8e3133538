// Reading a record through the JSON library's event interface, which hands over each number's
// literal text; writing input files with the library.
#include "records/input_record.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace korvanel {

namespace {

using Json = nlohmann::ordered_json;
// The parser's own type reads each number as an extended value, so that every literal a box
// could read (up to about 1e4932, far beyond a double) hands over its text.
using ReadJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, long double>;

// Builds the record from the parser's events. Values inside "id" and "title" are collected as a
// tree; every other value must be a string or a number directly under the top object.
class RecordBuilder : public nlohmann::json_sax<ReadJson> {
 public:
  RecordBuilder(InputRecord& record, RecordKeys keys) : record_(record), keys_(keys) {}

  bool null() override { return Scalar(nullptr, nullptr); }
  bool boolean(bool value) override { return Scalar(value, nullptr); }
  bool number_integer(number_integer_t value) override {
    const std::string text = std::to_string(value);
    return Scalar(value, &text);
  }
  bool number_unsigned(number_unsigned_t value) override {
    const std::string text = std::to_string(value);
    return Scalar(value, &text);
  }
  bool number_float(number_float_t value, const string_t& text) override {
    // An id is echoed as a double, which would turn one beyond its range into null.
    const auto echoed = static_cast<double>(value);
    if (!std::isfinite(echoed) && key_ == "id" && keys_.id) {
      return Fail("キー \"id\" の数値 " + text + " は大きすぎます");
    }
    return Scalar(echoed, &text);
  }
  bool string(string_t& value) override { return Scalar(value, &value); }
  bool binary(binary_t&) override { return Fail("JSONの値として読めません"); }

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (!stack_.empty()) {
      pendingKey_ = name;
      return true;
    }
    if (!seen_.insert(name).second) return Fail("キー " + QuotedText(name) + " が重複しています");
    key_ = name;
    if ((name == "id" && keys_.id) || (name == "title" && keys_.title)) return true;
    if (BoxOfOption(name) == nullptr) return Fail("不明なキー " + QuotedText(name));
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& error) override {
    constexpr int kNumberOverflow = 406;
    if (error.id == kNumberOverflow) {
      return Fail("数値 " + token + " は大きすぎて読めません（" + std::to_string(position) +
                  "文字目）");
    }
    return Fail("JSONとして読めません（" + std::to_string(position) + "文字目）");
  }

  const std::string& error() const { return error_; }

 private:
  // A value at the top level is the record itself; one level down, a key's value.
  bool Scalar(Json value, const std::string* literal) {
    if (!stack_.empty()) {
      Insert(std::move(value));
      return true;
    }
    if (depth_ == 0) return Fail("JSONのオブジェクトではありません");
    if (key_ == "id" && keys_.id) {
      record_.id = value.dump();
      return true;
    }
    if (key_ == "title" && keys_.title)
      return Fail("キー \"title\" の値がオブジェクトではありません");
    if (literal == nullptr) {
      return Fail("キー " + QuotedText(key_) + " の値が文字列でも数値でもありません");
    }
    SetBox(*literal);
    return true;
  }

  void SetBox(const std::string& text) {
    record_.boxes[std::string(BoxOfOption(key_)->name)] = text;
  }

  bool Open(Json container) {
    if (depth_ == 0 && stack_.empty()) {
      if (!container.is_object()) return Fail("JSONのオブジェクトではありません");
      depth_ = 1;
      return true;
    }
    if (stack_.empty() && !(key_ == "id" && keys_.id) && !(key_ == "title" && keys_.title)) {
      return Fail("キー " + QuotedText(key_) + " の値が文字列でも数値でもありません");
    }
    stack_.push_back(std::move(container));
    keyStack_.push_back(pendingKey_);
    return true;
  }

  bool Close() {
    if (stack_.empty()) {
      depth_ = 2;  // the record's object is complete
      return true;
    }
    Json done = std::move(stack_.back());
    stack_.pop_back();
    pendingKey_ = keyStack_.back();
    keyStack_.pop_back();
    if (!stack_.empty()) {
      Insert(std::move(done));
      return true;
    }
    return Finish(std::move(done));
  }

  void Insert(Json value) {
    Json& parent = stack_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
    } else {
      parent[pendingKey_] = std::move(value);
    }
  }

  bool Finish(Json value) {
    if (key_ == "id") {
      record_.id = value.dump();
      return true;
    }
    if (!value.is_object()) return Fail("キー \"title\" の値がオブジェクトではありません");
    TitleBlock title;
    for (const auto& [name, item] : value.items()) {
      if (!IsTitleKey(name)) return Fail("不明なキー " + QuotedText("title." + name));
      if (!item.is_string()) {
        return Fail("キー " + QuotedText("title." + name) + " の値が文字列ではありません");
      }
      SetTitleField(title, name, item.get<std::string>());
    }
    record_.title = std::move(title);
    return true;
  }

  bool Fail(std::string text) {
    if (error_.empty()) error_ = std::move(text);
    return false;
  }

  InputRecord& record_;
  RecordKeys keys_;
  std::vector<Json> stack_;
  std::vector<std::string> keyStack_;
  std::string key_;
  std::string pendingKey_;
  std::set<std::string> seen_;
  int depth_ = 0;  // 0 before the record's object, 1 inside it, 2 after it
  std::string error_;
};

}  // namespace

InputRecord ParseJsonRecord(std::string_view text, RecordKeys keys) {
  InputRecord record;
  RecordBuilder builder(record, keys);
  const bool ok = ReadJson::sax_parse(text.begin(), text.end(), &builder,
                                      ReadJson::input_format_t::json, true, false);
  if (!ok) {
    throw RecordError(builder.error().empty() ? "JSONとして読めません" : builder.error());
  }
  return record;
}

std::string QuotedText(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string InputFileText(const BoxTexts& boxes, const std::optional<TitleBlock>& title) {
  Json object = Json::object();
  for (const char* option : kOptionOrder) {
    object[option] = std::string(TextOrStart(boxes, *BoxOfOption(option)));
  }
  if (title) {
    Json block = Json::object();
    for (const TitleField& field : TitleFields(*title)) block[field.key] = *field.text;
    object["title"] = block;
  }
  return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace korvanel
