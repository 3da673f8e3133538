// Builds the --json object with the JSON library; numbers keep all 64 bits of their significand.
#include "cli/json_report.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "calc/inputs.h"

namespace korvanel {

namespace {

// The library keeps long doubles exactly but prints them through a double format,
// so the tree is written out here and only its strings go through the library.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, long double>;

void Write(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        if (!first) out += ',';
        first = false;
        out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ':';
        Write(item, out);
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
        Write(item, out);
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

Json Number(Real x) { return Json(x.value()); }

Json Verdict(bool reached, bool ok) { return reached ? Json(ok ? "OK" : "NG") : Json(nullptr); }

Json Part(const std::optional<SlabPart>& part, bool reached, const char* suffix) {
  Json values = Json::object();
  const std::string s = suffix;
  auto put = [&](const std::string& name, Real SlabPart::*member) {
    values[name] = reached && part ? Number((*part).*member) : Json(nullptr);
  };
  put("R" + s, &SlabPart::R);
  put("W" + s, &SlabPart::W);
  put("Q" + s, &SlabPart::Q);
  put("armR" + s, &SlabPart::armR);
  put("armW" + s, &SlabPart::armW);
  put("M" + s, &SlabPart::M);
  put("d" + s, &SlabPart::d);
  put("j" + s, &SlabPart::j);
  put("at" + s, &SlabPart::at);
  put("psi" + s, &SlabPart::psi);
  return values;
}

}  // namespace

std::string ShortestRoundTrip(long double x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

std::string JsonReport(const std::map<std::string, std::string, std::less<>>& boxTexts,
                       const CalcState& s, const std::vector<std::string>& lines,
                       const std::vector<std::string>& messages,
                       const std::optional<std::string>& error) {
  auto reached = [&s](RunProgress stage) { return s.progress >= stage; };
  Json root = Json::object();

  Json boxes = Json::object();
  for (const InputBox& box : InputBoxes()) {
    const auto found = boxTexts.find(box.name);
    boxes[std::string(box.name)] =
        found != boxTexts.end() ? found->second : std::string(box.startText);
  }
  root["boxes"] = boxes;

  const bool read = reached(RunProgress::Inputs);
  auto value = [&](Real x, bool available) { return available ? Number(x) : Json(nullptr); };
  Json inputs = Json::object();
  inputs["phi"] = value(s.phi, read);
  inputs["phiRad"] = value(s.phiRad, read);
  inputs["Ka"] = value(s.Ka, read);
  inputs["mu"] = value(s.mu, read);
  inputs["c"] = value(s.c, read);
  inputs["gamma"] = value(s.gamma, read);
  inputs["gammaC"] = value(s.gammaC, read);
  inputs["Hd"] = value(s.Hd, read);
  inputs["L1"] = value(s.L1, read);
  inputs["L2"] = value(s.L2, read);
  inputs["L3"] = value(s.L3, read);
  inputs["t1"] = value(s.t1, read);
  inputs["t2"] = value(s.t2, read);
  inputs["t3"] = value(s.t3, read);
  root["inputs"] = inputs;
  root["B"] = value(s.B, read);
  const bool checked = reached(RunProgress::Checked);
  root["Df"] = value(s.Df, checked);
  root["shape"] = checked ? Json(ShapeName(s.shape)) : Json(nullptr);

  Json state = Json::object();
  const bool loads = reached(RunProgress::Loads);
  state["decimals"] = s.decimals;
  state["h"] = value(s.h, loads);
  state["pa"] = value(s.pa, loads);
  state["Pa"] = value(s.Pa, loads);
  state["Mo"] = value(s.Mo, loads);
  Json weights = Json::array();
  for (const WeightRow& row : s.weights) {
    Json cells = Json::object();
    cells["W"] = value(row.W, loads);
    cells["f"] = value(row.f, loads);
    cells["fW"] = value(row.fW, loads);
    cells["e"] = value(row.e, loads);
    cells["eW"] = value(row.eW, loads);
    weights.push_back(cells);
  }
  state["weights"] = weights;
  state["sumW"] = value(s.sumW, loads);
  state["Ma"] = value(s.Ma, loads);
  state["Me"] = value(s.Me, loads);
  state["FSliding"] = value(s.FSliding, reached(RunProgress::Sliding));
  state["FOverturning"] = value(s.FOverturning, reached(RunProgress::Overturning));
  const bool bearing = reached(RunProgress::Bearing);
  for (const auto& [name, x] :
       std::initializer_list<std::pair<const char*, Real>>{{"A", s.A},
                                                           {"Z", s.Z},
                                                           {"sumWOverA", s.sumWOverA},
                                                           {"M", s.M},
                                                           {"MOverZ", s.MOverZ},
                                                           {"sigmaHigh", s.sigmaHigh},
                                                           {"sigmaLow", s.sigmaLow},
                                                           {"alpha", s.alpha},
                                                           {"beta", s.beta},
                                                           {"Nc", s.Nc},
                                                           {"Nr", s.Nr},
                                                           {"Nq", s.Nq},
                                                           {"qa", s.qa}}) {
    state[name] = value(x, bearing);
  }
  const bool stem = reached(RunProgress::Stem);
  for (const auto& [name, x] :
       std::initializer_list<std::pair<const char*, Real>>{{"ft", s.ft},
                                                           {"hStem", s.hStem},
                                                           {"MStem", s.MStem},
                                                           {"dStem", s.dStem},
                                                           {"jStem", s.jStem},
                                                           {"atStem", s.atStem}}) {
    state[name] = value(x, stem);
  }
  const bool slab = reached(RunProgress::Slab);
  for (const auto& [name, x] :
       std::initializer_list<std::pair<const char*, Real>>{{"pA", s.pA},
                                                           {"pB", s.pB},
                                                           {"pD", s.pD},
                                                           {"pDPrime", s.pDPrime},
                                                           {"wSoilHeel", s.wSoilHeel},
                                                           {"wSoilToe", s.wSoilToe},
                                                           {"wSlab", s.wSlab},
                                                           {"Fc", s.Fc},
                                                           {"fb", s.fb}}) {
    state[name] = value(x, slab);
  }
  state.update(Part(s.heel, slab, "Heel"));
  state.update(Part(s.toe, slab, "Toe"));
  root["state"] = state;

  Json verdicts = Json::object();
  verdicts["sliding"] = Verdict(reached(RunProgress::Sliding), s.slidingOk);
  verdicts["overturning"] = Verdict(reached(RunProgress::Overturning), s.overturningOk);
  verdicts["bearing"] = Verdict(bearing, s.bearingOk);
  root["verdicts"] = verdicts;
  root["lines"] = lines;
  root["messages"] = messages;
  root["error"] = error ? Json(*error) : Json(nullptr);

  std::string out;
  Write(root, out);
  return out;
}

}  // namespace korvanel
