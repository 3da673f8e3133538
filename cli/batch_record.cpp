// The output object of a batch record: status, verdicts, checks and the summary values.
#include "cli/batch_record.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "calc/evaluation/evaluation.h"
#include "calc/run/report_writer.h"
#include "calc/run/verdicts.h"
#include "calc/sections/section_inputs.h"
#include "calc/stability/earth_pressure.h"
#include "cli/cases_json.h"
#include "cli/json_report.h"
#include "cli/json_tree.h"
#include "records/section_texts.h"

namespace korvanel {

namespace {

Json SummaryValues(const CalcState& s) {
  const bool checked = s.progress >= RunStep::Shape;
  const bool slab = s.progress >= RunStep::Slab;
  Json values = Json::object();
  values["B"] = JsonNumberIf(s.progress >= RunStep::Inputs, s.B);
  values["Df"] = JsonNumberIf(checked, s.Df);
  values["shape"] = checked ? Json(ShapeName(s.shape)) : Json(nullptr);
  values["FSliding"] = JsonNumberIf(s.progress >= RunStep::Sliding, s.FSliding);
  values["FOverturning"] = JsonNumberIf(s.progress >= RunStep::Overturning, s.FOverturning);
  const bool bearing = s.progress >= RunStep::Bearing;
  values["sigmaHigh"] = JsonNumberIf(bearing, s.sigmaHigh);
  values["sigmaLow"] = JsonNumberIf(bearing, s.sigmaLow);
  values["qa"] = JsonNumberIf(bearing, s.qa);
  values["atStem"] = JsonNumberIf(s.progress >= RunStep::Stem, s.atStem);
  values["atHeel"] = JsonNumberIf(slab && s.heel.has_value(), s.heel ? s.heel->at : Real());
  values["atToe"] = JsonNumberIf(slab && s.toe.has_value(), s.toe ? s.toe->at : Real());
  values["e"] =
      JsonNumberIf(s.supplementary.has_value(), s.supplementary ? s.supplementary->e : Real());
  values["concreteArea"] = checked ? JsonNumber(ConcreteArea(s)) : Json(nullptr);
  return values;
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
void AppendCsvField(std::string_view field, std::string& out) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char ch : field) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
}

// A value of the output as a CSV field: a text as it is, a number in the shortest form of its
// double (a spreadsheet reads no more), null empty.
std::string CsvText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return ShortestDoubleText(value.get<long double>());
  if (value.is_number()) return JsonText(value);
  return value.is_null() ? std::string() : JsonText(value);
}

// The id's text in a CSV field: a JSON string's content, any other value's JSON text.
std::string CsvIdText(const std::optional<std::string>& id) {
  if (!id) return std::string();
  if (id->empty() || id->front() != '"') return *id;
  return Json::parse(*id).get<std::string>();
}

// The load cases' verdict and each shipped case's, empty where the record has no such case.
void AppendCaseColumns(const Json& object, std::string& out) {
  const Json* cases = object.contains("cases") ? &object["cases"] : nullptr;
  out += ',';
  if (cases) AppendCsvField(CsvText(object["verdicts"]["cases"]), out);
  for (const char* id : kCaseColumns) {
    out += ',';
    if (!cases) continue;
    for (const Json& item : *cases) {
      if (item["id"] == id) AppendCsvField(CsvText(item["verdict"]), out);
    }
  }
}

// Each member's adopted arrangement ("D19@100") and its largest stress ratio over the cases, empty
// where the record checks no section, the wall lacks the member or no arrangement passes.
void AppendSectionColumns(const Json& object, std::string& out) {
  const Json* sections = object.contains("sections") ? &object["sections"] : nullptr;
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const Json* member =
        sections ? &(*sections)[MemberKey(static_cast<SectionMember>(m))] : nullptr;
    const bool shown = member && member->is_object();
    out += ',';
    if (shown && (*member)["bar"].is_string()) {
      AppendCsvField(CsvText((*member)["bar"]) + "@" + CsvText((*member)["pitch"]), out);
    }
    out += ',';
    if (shown) AppendCsvField(CsvText((*member)["ratio"]), out);
  }
}

// The bearing method of the record's cases, then per shipped case its bearing value (qmax, or ΣV
// for the road's method) and limit (qa or Qa) and its greatest reaction with the ground's limit,
// each empty where the record has no such case or the case no such check.
void AppendBearingColumns(const Json& object, std::string& out) {
  const Json* cases = object.contains("cases") ? &object["cases"] : nullptr;
  out += ',';
  if (cases && !cases->empty()) {
    AppendCsvField(CsvText((*cases)[0]["checks"]["bearing"]["method"]), out);
  }
  for (const char* id : kCaseColumns) {
    const Json* found = nullptr;
    if (cases) {
      for (const Json& item : *cases) {
        if (item["id"] == id) found = &item;
      }
    }
    for (const char* check : {"bearing", "maxReaction"}) {
      const Json* values =
          found && (*found)["checks"].contains(check) && (*found)["checks"][check].is_object()
              ? &(*found)["checks"][check]
              : nullptr;
      for (const char* field : {"value", "limit"}) {
        out += ',';
        if (values) AppendCsvField(CsvText((*values)[field]), out);
      }
    }
  }
}

void AppendCsvRow(std::size_t line, const std::optional<std::string>& id, const Json& object,
                  std::string& out) {
  out += std::to_string(line);
  out += ',';
  AppendCsvField(CsvIdText(id), out);
  out += ',';
  AppendCsvField(object["status"].get<std::string>(), out);
  out += ',';
  std::string error;
  if (object.contains("error")) error = object["error"].get<std::string>();
  if (object.contains("messages")) {
    for (const Json& message : object["messages"]) {
      if (!error.empty()) error += '\n';
      error += message.get<std::string>();
    }
  }
  AppendCsvField(error, out);
  if (!object.contains("verdicts")) {
    // A record that could not be read has none of the columns after its error.
    const std::string header = BatchCsvHeader();
    out.append(static_cast<std::size_t>(std::count(header.begin(), header.end(), ',')) - 3, ',');
  } else {
    // The load cases' verdict is not among the report's verdict columns.
    for (const auto& [name, value] : object["verdicts"].items()) {
      if (name == "cases") continue;
      out += ',';
      AppendCsvField(CsvText(value), out);
    }
    for (const auto& [name, value] : object["values"].items()) {
      out += ',';
      AppendCsvField(CsvText(value), out);
    }
    AppendCaseColumns(object, out);
    AppendSectionColumns(object, out);
    AppendBearingColumns(object, out);
  }
  out += '\n';
}

// The object after its record and id, which are written first as they stand: the id keeps its
// literal text, which the tree's numbers could not.
void AppendJsonLine(std::size_t line, const std::optional<std::string>& id, const Json& object,
                    std::string& out) {
  out += "{\"record\":";
  out += std::to_string(line);
  out += ",\"id\":";
  out += id ? *id : "null";
  // The object's text goes on after the record and id, its opening brace turned into a comma.
  const std::size_t start = out.size();
  WriteJson(object, out);
  if (out.size() - start > 2) {
    out[start] = ',';
  } else {
    out.resize(start);
    out += '}';
  }
  out += '\n';
}

void AppendRecord(std::size_t line, const std::optional<std::string>& id, const Json& object,
                  BatchOutput output, std::string& out) {
  if (output == BatchOutput::Csv) {
    AppendCsvRow(line, id, object, out);
  } else {
    AppendJsonLine(line, id, object, out);
  }
}

// The record's cases: its conditions with their standard from `standards`, which a batch without
// any leaves unreadable.
CaseRequest RequestOf(const LoadConditions& loads, StandardCache* standards,
                      std::optional<StandardFile>& file) {
  CaseRequest request{loads, nullptr, {}, {}};
  try {
    if (!standards) throw StandardError("規準 " + QuotedText(loads.standard) + " を読めません。");
    file = standards->Get(loads.standard);
    request.standard = file->standard.get();
  } catch (const StandardError& e) {
    request.unreadable = e.what();
  }
  return request;
}

}  // namespace

std::string BatchCsvHeader() {
  std::string header = "record,id,status,error";
  for (const Json& part : {VerdictsJson(Verdicts{}), SummaryValues(CalcState{})}) {
    for (const auto& [name, value] : part.items()) header += "," + name;
  }
  header += ",cases";
  for (const char* id : kCaseColumns) header += std::string(",case:") + id;
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const std::string key = MemberKey(static_cast<SectionMember>(m));
    header += ",section:" + key + ",ratio:" + key;
  }
  header += ",bearingMethod";
  for (const char* id : kCaseColumns) {
    for (const char* name : {"bearing:", "bearingLimit:", "maxReaction:", "maxReactionLimit:"}) {
      header += std::string(",") + name + id;
    }
  }
  return header + "\n";
}

RecordSummary WriteBatchRecord(std::size_t line, std::string_view text, const CsvColumns* columns,
                               const DesignTables& tables, bool full, std::string& out,
                               BatchOutput output, StandardCache* standards,
                               const std::vector<TableFileDigest>& tableFiles) {
  Json object = Json::object();
  InputRecord record;
  LoadConditions loads;
  SectionInputs sections;
  try {
    if (text.size() > kMaxRecordBytes) {
      throw RecordError("記録が長すぎます（1 MiBまで）");
    }
    record = columns ? columns->Record(text) : ParseJsonRecord(text);
    CheckBoxTexts(record);
    try {
      loads = ReadLoadTexts(record.loads);
      sections = ReadSectionTexts(record.loads);
    } catch (const RecordError& error) {
      throw RecordError(error.what(), record.id);
    }
  } catch (const RecordError& error) {
    object["status"] = "invalid";
    object["error"] = error.what();
    AppendRecord(line, error.id(), object, output, out);
    return {RecordStatus::Invalid, false};
  }

  std::optional<StandardFile> standard;
  std::optional<CaseRequest> request;
  if (!record.loads.empty()) {
    request = RequestOf(loads, standards, standard);
    request->sections = std::move(sections);
  }
  const Evaluation evaluation = Evaluate(record.boxes, tables, request ? &*request : nullptr);
  const CalcResult& result = evaluation.run;
  const Verdicts verdicts = OutputVerdicts(evaluation);
  RecordSummary summary;
  switch (result.outcome) {
    case RunOutcome::Reported:
      object["status"] = "reported";
      summary.status = RecordStatus::Reported;
      break;
    case RunOutcome::Rejected:
      object["status"] = "rejected";
      object["messages"] = result.messages;
      summary.status = RecordStatus::Rejected;
      break;
    case RunOutcome::Failed:
      object["status"] = "error";
      object["error"] = result.error->text;
      summary.status = RecordStatus::Error;
      break;
  }
  summary.passes = evaluation.overall == true;
  object["verdicts"] = VerdictsJson(verdicts);
  object["checks"] = ChecksJson(verdicts);
  object["values"] = SummaryValues(result.state);
  // A standard that cannot be read ends a reported record in an error, conditions out of their
  // ranges reject it; a run that failed keeps its own error.
  if (result.outcome == RunOutcome::Reported &&
      evaluation.casesRefused == CasesRefused::Unreadable) {
    object["status"] = "error";
    object["error"] = evaluation.caseMessages.front();
    summary.status = RecordStatus::Error;
  } else if (result.outcome == RunOutcome::Reported &&
             evaluation.casesRefused == CasesRefused::Conditions) {
    object["status"] = "rejected";
    object["messages"] = evaluation.caseMessages;
    summary.status = RecordStatus::Rejected;
  }
  if (evaluation.cases) AddCasesJson(object, loads, *standard, evaluation, tables.bars);
  if (full && output == BatchOutput::JsonLines) {
    const std::vector<std::string> lines = ReportLines(result, tables.bars);
    const Json report = JsonReportObject(record.boxes, evaluation, lines, std::nullopt, tableFiles);
    for (const auto& [key, value] : report.items()) {
      if (!object.contains(key) && key != "record" && key != "id") object[key] = value;
    }
  }
  AppendRecord(line, record.id, object, output, out);
  return summary;
}

}  // namespace korvanel
