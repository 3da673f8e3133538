// Writing the JSON tree: the library's strings, and numbers in the 80-bit shortest form.
#include "cli/json_tree.h"

#include <charconv>
#include <vector>

#include "cli/shortest_number.h"
#include "records/input_record.h"

namespace korvanel {

namespace {

// A string as JSON: plain ASCII is copied with its few escapes; anything else is quoted as
// records quote it, which also replaces bytes that are not UTF-8.
void WriteString(const std::string& text, std::string& out) {
  for (unsigned char ch : text) {
    if (ch < 0x20 || ch >= 0x80) {
      out += QuotedText(text);
      return;
    }
  }
  out += '"';
  // Runs without a quote or a backslash are copied whole.
  std::size_t start = 0;
  for (std::size_t at = text.find_first_of("\"\\"); at != std::string::npos;
       at = text.find_first_of("\"\\", at + 1)) {
    out.append(text, start, at - start);
    out += '\\';
    start = at;
  }
  out.append(text, start, std::string::npos);
  out += '"';
}

// A number's text appended without a string of its own: a batch writes hundreds a record.
template <typename Number>
void AppendNumber(Number x, std::string& out) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  out.append(buffer, result.ptr);
}

void AppendNumber(long double x, std::string& out) {
  char buffer[kShortestNumberChars];
  out.append(buffer, WriteShortest(buffer, x));
}

}  // namespace

std::string ShortestRoundTrip(long double x) {
  std::string text;
  AppendNumber(x, text);
  return text;
}

std::string ShortestDoubleText(long double x) {
  std::string text;
  AppendNumber(static_cast<double>(x), text);
  return text;
}

void WriteJson(const Json& value, std::string& out) {
  // The library keeps long doubles exactly but prints them through a double format,
  // so the tree is written out here and only its strings go through the library. The
  // containers still open are held on a stack of our own: a record's id may nest deeper
  // than the call stack would hold.
  struct Open {
    const Json* container;
    Json::const_iterator next;
  };
  std::vector<Open> open;
  const Json* item = &value;
  for (;;) {
    if (item != nullptr) {
      switch (item->type()) {
        case Json::value_t::object:
          out += '{';
          open.push_back({item, item->cbegin()});
          break;
        case Json::value_t::array:
          out += '[';
          open.push_back({item, item->cbegin()});
          break;
        case Json::value_t::string:
          WriteString(item->get_ref<const std::string&>(), out);
          break;
        case Json::value_t::number_float:
          AppendNumber(item->get<long double>(), out);
          break;
        // The library's own writer would be set up anew for each of these.
        case Json::value_t::null:
          out += "null";
          break;
        case Json::value_t::boolean:
          out += item->get<bool>() ? "true" : "false";
          break;
        case Json::value_t::number_integer:
          AppendNumber(item->get<Json::number_integer_t>(), out);
          break;
        case Json::value_t::number_unsigned:
          AppendNumber(item->get<Json::number_unsigned_t>(), out);
          break;
        default:
          out += item->dump(-1, ' ', false, Json::error_handler_t::replace);
          break;
      }
      item = nullptr;
    }
    if (open.empty()) return;
    Open& top = open.back();
    const bool object = top.container->is_object();
    if (top.next == top.container->cend()) {
      out += object ? '}' : ']';
      open.pop_back();
      continue;
    }
    if (top.next != top.container->cbegin()) out += ',';
    if (object) {
      WriteString(top.next.key(), out);
      out += ':';
    }
    item = &*top.next;
    ++top.next;
  }
}

std::string JsonText(const Json& value) {
  std::string out;
  WriteJson(value, out);
  return out;
}

Json VerdictJson(const std::optional<bool>& ok) {
  return ok ? Json(*ok ? "OK" : "NG") : Json(nullptr);
}

Json VerdictsJson(const Verdicts& verdicts) {
  Json object = Json::object();
  for (const VerdictField& field : VerdictFields()) {
    object[field.name] = VerdictJson((verdicts.*field.member).ok);
  }
  object["all"] = VerdictJson(verdicts.all);
  return object;
}

Json ChecksJson(const Verdicts& verdicts) {
  Json object = Json::object();
  for (const VerdictField& field : VerdictFields()) {
    const Verdict& verdict = verdicts.*field.member;
    if (!verdict.ok) {
      object[field.name] = nullptr;
      continue;
    }
    Json check = Json::object();
    check["value"] = verdict.valueless ? Json(nullptr) : JsonNumber(verdict.value);
    check["limit"] = JsonNumber(verdict.limit);
    object[field.name] = check;
  }
  object["all"] = nullptr;
  return object;
}

}  // namespace korvanel
