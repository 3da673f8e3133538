// Writes the --json object; numbers keep all 64 bits of their significand.
#include "cli/json_report.h"

#include <initializer_list>
#include <utility>

namespace korvanel {

namespace {

using NamedValues = std::initializer_list<std::pair<const char*, Real>>;

// Writes each value under its name, or null for all of them when the run did not get there.
void Put(JsonWriter& w, bool available, NamedValues values) {
  for (const auto& [name, x] : values) w.Key(name).NumberIf(available, x);
}

// The values of a slab part under their names with the part's suffix ("Heel", "Toe").
void PutPart(JsonWriter& w, const std::optional<SlabPart>& part, bool reached,
             const std::string& suffix) {
  const SlabPart p = part.value_or(SlabPart{});
  const bool available = reached && part.has_value();
  const std::pair<const char*, Real> values[] = {
      {"R", p.R}, {"W", p.W}, {"Q", p.Q}, {"armR", p.armR}, {"armW", p.armW},
      {"M", p.M}, {"d", p.d}, {"j", p.j}, {"at", p.at},     {"psi", p.psi}};
  for (const auto& [name, x] : values) w.Key(name + suffix).NumberIf(available, x);
}

}  // namespace

void WriteReportMembers(JsonWriter& w, const BoxTexts& boxTexts, const Evaluation& evaluation,
                        const std::vector<std::string>& lines,
                        const std::optional<std::string>& tableError,
                        const std::vector<TableFileDigest>& tableFiles, ReportMembers members) {
  const CalcResult& result = evaluation.run;
  const CalcState& s = result.state;
  auto reached = [&s](RunStep stage) { return s.progress >= stage; };

  w.Key("boxes").BeginObject();
  for (const InputBox& box : InputBoxes()) w.Key(box.name).String(TextOrStart(boxTexts, box));
  w.EndObject();

  w.Key("inputs").BeginObject();
  Put(w, reached(RunStep::Inputs),
      {{"phi", s.phi},
       {"phiRad", s.phiRad},
       {"Ka", s.Ka},
       {"mu", s.mu},
       {"c", s.c},
       {"gamma", s.gamma},
       {"gammaC", s.gammaC},
       {"Hd", s.Hd},
       {"L1", s.L1},
       {"L2", s.L2},
       {"L3", s.L3},
       {"t1", s.t1},
       {"t2", s.t2},
       {"t3", s.t3}});
  w.EndObject();
  Put(w, reached(RunStep::Inputs), {{"B", s.B}});
  const bool checked = reached(RunStep::Shape);
  Put(w, checked, {{"Df", s.Df}});
  w.Key("shape");
  if (checked) {
    w.String(ShapeName(s.shape));
  } else {
    w.Null();
  }

  w.Key("state").BeginObject();
  const bool loads = reached(RunStep::Loads);
  w.Key("decimals").Integer(s.decimals);
  Put(w, loads, {{"h", s.h}, {"pa", s.pa}, {"Pa", s.Pa}, {"Mo", s.Mo}});
  w.Key("weights").BeginArray();
  for (const WeightRow& row : s.weights) {
    w.BeginObject();
    Put(w, loads, {{"W", row.W}, {"f", row.f}, {"fW", row.fW}, {"e", row.e}, {"eW", row.eW}});
    w.EndObject();
  }
  w.EndArray();
  Put(w, loads, {{"sumW", s.sumW}, {"Ma", s.Ma}, {"Me", s.Me}});
  Put(w, reached(RunStep::Sliding), {{"FSliding", s.FSliding}});
  Put(w, reached(RunStep::Overturning), {{"FOverturning", s.FOverturning}});
  const bool bearing = reached(RunStep::Bearing);
  Put(w, bearing,
      {{"A", s.A},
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
       {"qa", s.qa}});
  Put(w, reached(RunStep::Stem),
      {{"ft", s.ft},
       {"hStem", s.hStem},
       {"MStem", s.MStem},
       {"dStem", s.dStem},
       {"jStem", s.jStem},
       {"atStem", s.atStem}});
  const bool slab = reached(RunStep::Slab);
  Put(w, slab,
      {{"pA", s.pA},
       {"pB", s.pB},
       {"pD", s.pD},
       {"pDPrime", s.pDPrime},
       {"wSoilHeel", s.wSoilHeel},
       {"wSoilToe", s.wSoilToe},
       {"wSlab", s.wSlab},
       {"Fc", s.Fc},
       {"fb", s.fb}});
  PutPart(w, s.heel, slab, "Heel");
  PutPart(w, s.toe, slab, "Toe");
  w.EndObject();

  if (members.verdicts) {
    WriteVerdicts(w.Key("verdicts"), evaluation);
    WriteChecks(w.Key("checks"), evaluation);
  }
  w.Key("lines").Strings(lines);
  if (members.messages) {
    w.Key("messages")
        .Strings(evaluation.casesRefused == CasesRefused::None ? result.messages
                                                               : evaluation.caseMessages);
  }
  // Absent when there is none, so that a wall without a warning keeps its object as it was.
  if (!evaluation.warnings.empty()) {
    w.Key("warnings").BeginArray();
    for (const Warning& warning : evaluation.warnings) {
      w.BeginObject();
      w.Key("code").String(warning.code);
      w.Key("message").String(warning.message);
      w.EndObject();
    }
    w.EndArray();
  }
  if (members.error) {
    w.Key("error");
    if (result.error) {
      w.String(result.error->text);
    } else if (tableError) {
      w.String(*tableError);
    } else {
      w.Null();
    }
  }
  w.Key("tables");
  if (tableFiles.empty()) {
    w.Null();
  } else {
    w.BeginObject();
    for (const TableFileDigest& file : tableFiles) {
      w.Key(file.name).BeginObject();
      w.Key("path").String(file.path);
      w.Key("sha256").String(file.sha256);
      w.EndObject();
    }
    w.EndObject();
  }
}

std::string JsonReport(const BoxTexts& boxTexts, const Evaluation& evaluation,
                       const std::vector<std::string>& lines,
                       const std::optional<std::string>& tableError,
                       const std::vector<TableFileDigest>& tableFiles) {
  return JsonText([&](JsonWriter& w) {
    w.BeginObject();
    WriteReportMembers(w, boxTexts, evaluation, lines, tableError, tableFiles);
    w.EndObject();
  });
}

}  // namespace korvanel
