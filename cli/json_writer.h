// JsonWriter: every JSON output of the command line, written out as it is built, with 80-bit
// numbers that read back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/base/real.h"
#include "calc/evaluation/evaluation.h"
#include "calc/run/verdicts.h"

namespace korvanel {

/// Appends compact JSON to a text: each value where the last left off, a comma before each
/// member or element but the first. A member is its key, then one value.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  /// The key of the next member of the open object; its value follows. Keys are the program's
  /// own names, which need no escape, and are written as they are.
  JsonWriter& Key(std::string_view key);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();

  void Null();
  void Bool(bool value);
  /// The shortest form that reads back to the same 80-bit value.
  void Number(long double value);
  void Number(Real value) { Number(value.value()); }
  /// The value, or null where there is none.
  void Number(const std::optional<Real>& value);
  /// The value, or null when the run did not reach it.
  void NumberIf(bool reached, Real value);
  void Integer(std::int64_t value);
  void Unsigned(std::uint64_t value);
  /// A string as records quote a text (QuotedText): its bytes that are not UTF-8 replaced by
  /// U+FFFD.
  void String(std::string_view text);
  /// A list of strings.
  void Strings(const std::vector<std::string>& texts);
  /// "OK", "NG" or null.
  void Verdict(const std::optional<bool>& ok);
  /// A value's JSON text as it stands (an id, kept as it was read).
  void Text(std::string_view json);

 private:
  void Separate() {
    if (comma_) out_ += ',';
  }

  std::string& out_;
  bool comma_ = false;  // a value was written in the open container
};

/// `value` written by `write` as one JSON text.
template <typename Write>
std::string JsonText(Write write) {
  std::string out;
  JsonWriter w(out);
  write(w);
  return out;
}

/// The verdicts of a wall's outputs by name ("sliding" … "bearingUnclamped", then "all"): "OK",
/// "NG" or null; with its load cases, "cases" last, their verdict.
void WriteVerdicts(JsonWriter& w, const Evaluation& evaluation);

/// The same verdicts with their value and limit each, or null where the verdict is; the value is
/// null where none exists (the resultant outside the base).
void WriteChecks(JsonWriter& w, const Evaluation& evaluation);

}  // namespace korvanel
