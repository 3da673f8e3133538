// Writing the JSON tree: the library's strings, and numbers through the 80-bit shortest form.
#include "cli/json_tree.h"

#include <charconv>

namespace korvanel {

void WriteJson(const Json& value, std::string& out) {
  // The library keeps long doubles exactly but prints them through a double format,
  // so the tree is written out here and only its strings go through the library.
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        if (!first) out += ',';
        first = false;
        out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ':';
        WriteJson(item, out);
      }
      out += '}';
      break;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& item : value) {
        if (!first) out += ',';
        first = false;
        WriteJson(item, out);
      }
      out += ']';
      break;
    }
    case Json::value_t::number_float:
      out += ShortestRoundTrip(value.get<long double>());
      break;
    default:
      out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
      break;
  }
}

std::string JsonText(const Json& value) {
  std::string out;
  WriteJson(value, out);
  return out;
}

std::string ShortestRoundTrip(long double x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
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
    check["value"] = JsonNumber(verdict.value);
    check["limit"] = JsonNumber(verdict.limit);
    object[field.name] = check;
  }
  object["all"] = nullptr;
  return object;
}

}  // namespace korvanel
