// Writing JSON as it is built: plain strings copied with their few escapes, numbers in the 80-bit
// shortest form, no tree in between (a batch writes hundreds of values a record).
#include "cli/json_writer.h"

#include <charconv>

#include "cli/shortest_number.h"
#include "records/input_record.h"

namespace korvanel {

JsonWriter& JsonWriter::Key(std::string_view key) {
  String(key);
  out_ += ':';
  comma_ = false;
  return *this;
}

void JsonWriter::BeginObject() {
  Separate();
  out_ += '{';
  comma_ = false;
}

void JsonWriter::EndObject() {
  out_ += '}';
  comma_ = true;
}

void JsonWriter::BeginArray() {
  Separate();
  out_ += '[';
  comma_ = false;
}

void JsonWriter::EndArray() {
  out_ += ']';
  comma_ = true;
}

void JsonWriter::Null() {
  Separate();
  out_ += "null";
  comma_ = true;
}

void JsonWriter::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
  comma_ = true;
}

void JsonWriter::Number(long double value) {
  Separate();
  char buffer[kShortestNumberChars];
  out_.append(buffer, WriteShortest(buffer, value));
  comma_ = true;
}

void JsonWriter::Number(const std::optional<Real>& value) {
  if (value) {
    Number(*value);
  } else {
    Null();
  }
}

void JsonWriter::NumberIf(bool reached, Real value) {
  if (reached) {
    Number(value);
  } else {
    Null();
  }
}

void JsonWriter::Integer(std::int64_t value) {
  Separate();
  char buffer[24];
  out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  comma_ = true;
}

void JsonWriter::Unsigned(std::uint64_t value) {
  Separate();
  char buffer[24];
  out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  comma_ = true;
}

void JsonWriter::String(std::string_view text) {
  Separate();
  comma_ = true;
  // Most texts (every key, most values) need no escape and are copied whole.
  std::size_t plain = 0;
  for (; plain < text.size(); ++plain) {
    const auto byte = static_cast<unsigned char>(text[plain]);
    if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') break;
  }
  if (plain == text.size()) {
    out_ += '"';
    out_ += text;
    out_ += '"';
    return;
  }
  for (std::size_t i = plain; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte >= 0x80) {
      // Escapes of control characters and the replacement of bytes that are not UTF-8, as
      // records quote a text.
      out_ += QuotedText(text);
      return;
    }
  }
  out_ += '"';
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') out_ += '\\';
    out_ += ch;
  }
  out_ += '"';
}

void JsonWriter::Strings(const std::vector<std::string>& texts) {
  BeginArray();
  for (const std::string& text : texts) String(text);
  EndArray();
}

void JsonWriter::Verdict(const std::optional<bool>& ok) {
  if (ok) {
    String(*ok ? "OK" : "NG");
  } else {
    Null();
  }
}

void JsonWriter::Text(std::string_view json) {
  Separate();
  out_ += json;
  comma_ = true;
}

void WriteVerdicts(JsonWriter& w, const Evaluation& evaluation) {
  const Verdicts verdicts = OutputVerdicts(evaluation);
  w.BeginObject();
  for (const VerdictField& field : VerdictFields())
    w.Key(field.name).Verdict((verdicts.*field.member).ok);
  w.Key("all").Verdict(verdicts.all);
  if (evaluation.cases) w.Key("cases").Verdict(evaluation.cases->ok);
  w.EndObject();
}

void WriteChecks(JsonWriter& w, const Evaluation& evaluation) {
  const Verdicts verdicts = OutputVerdicts(evaluation);
  w.BeginObject();
  for (const VerdictField& field : VerdictFields()) {
    const Verdict& verdict = verdicts.*field.member;
    w.Key(field.name);
    if (!verdict.ok) {
      w.Null();
      continue;
    }
    w.BeginObject();
    w.Key("value").NumberIf(!verdict.valueless, verdict.value);
    w.Key("limit").Number(verdict.limit);
    w.EndObject();
  }
  w.Key("all").Null();
  w.EndObject();
}

}  // namespace korvanel
