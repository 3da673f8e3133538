// Writing JSON as it is built: plain strings copied with their few escapes, numbers in the 80-bit
// shortest form, no tree in between (a batch writes hundreds of values a record).
#include "cli/json_writer.h"

#include <charconv>

#include "cli/shortest_number.h"
#include "records/input_record.h"

namespace korvanel {

JsonWriter& JsonWriter::Key(std::string_view key) {
  if (comma_) out_ += ',';
  out_ += '"';
  out_ += key;
  out_ += "\":";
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

namespace {

// The length of the well-formed UTF-8 sequence that starts at text[at] with a byte of 0x80 or
// more, or 0 where it is not one (an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8Sequence(std::string_view text, std::size_t at) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

void JsonWriter::String(std::string_view text) {
  Separate();
  comma_ = true;
  // Most texts need no escape and are copied whole; well-formed UTF-8 stands as it is.
  bool escapes = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      const std::size_t length = Utf8Sequence(text, i);
      if (length == 0) {
        // Bytes that are not UTF-8 are replaced as records quote a text.
        out_ += QuotedText(text);
        return;
      }
      i += length - 1;
    } else if (byte < 0x20) {
      // Control characters are escaped as records quote a text.
      out_ += QuotedText(text);
      return;
    } else if (byte == '"' || byte == '\\') {
      escapes = true;
    }
  }
  out_ += '"';
  if (!escapes) {
    out_ += text;
  } else {
    for (const char ch : text) {
      if (ch == '"' || ch == '\\') out_ += '\\';
      out_ += ch;
    }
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
