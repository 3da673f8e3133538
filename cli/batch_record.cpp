// The output object of a batch record: status, verdicts, checks and the summary values.
#include "cli/batch_record.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "calc/evaluation/evaluation.h"
#include "calc/run/report_writer.h"
#include "calc/run/verdicts.h"
#include "calc/sections/section_inputs.h"
#include "calc/stability/earth_pressure.h"
#include "cli/cases_json.h"
#include "cli/json_report.h"
#include "cli/json_writer.h"
#include "cli/shortest_number.h"
#include "records/section_texts.h"

namespace korvanel {

namespace {

// A value of the summary: a number, or a text (the shape), or null where the run did not reach it.
struct SummaryValue {
  const char* name;
  bool reached;
  Real number;
  const char* text = nullptr;
};

std::array<SummaryValue, 13> SummaryValues(const CalcState& s) {
  const bool checked = s.progress >= RunStep::Shape;
  const bool slab = s.progress >= RunStep::Slab;
  const bool bearing = s.progress >= RunStep::Bearing;
  return {{{"B", s.progress >= RunStep::Inputs, s.B},
           {"Df", checked, s.Df},
           {"shape", checked, Real(), checked ? ShapeName(s.shape) : nullptr},
           {"FSliding", s.progress >= RunStep::Sliding, s.FSliding},
           {"FOverturning", s.progress >= RunStep::Overturning, s.FOverturning},
           {"sigmaHigh", bearing, s.sigmaHigh},
           {"sigmaLow", bearing, s.sigmaLow},
           {"qa", bearing, s.qa},
           {"atStem", s.progress >= RunStep::Stem, s.atStem},
           {"atHeel", slab && s.heel.has_value(), s.heel ? s.heel->at : Real()},
           {"atToe", slab && s.toe.has_value(), s.toe ? s.toe->at : Real()},
           {"e", s.supplementary.has_value(), s.supplementary ? s.supplementary->e : Real()},
           {"concreteArea", checked, checked ? ConcreteArea(s) : Real()}}};
}

// How a record turned out: its status, and what it says why it was not judged, before its
// verdicts (the run's own) or after its values (its cases').
struct Outcome {
  RecordSummary summary;
  const char* status = "reported";
  const std::string* error = nullptr;
  const std::vector<std::string>* messages = nullptr;
  bool late = false;  // the error or messages stand after the values
};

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

// A number as a CSV field: the shortest form of its double (a spreadsheet reads no more), empty
// where there is none.
void AppendCsvNumber(const std::optional<Real>& x, std::string& out) {
  if (x) out += ShortestDoubleText(x->value());
}

void AppendCsvVerdict(const std::optional<bool>& ok, std::string& out) {
  if (ok) out += *ok ? "OK" : "NG";
}

// The id's text in a CSV field: a JSON string's content, any other value's JSON text.
std::string CsvIdText(const std::optional<std::string>& id) {
  if (!id) return std::string();
  if (id->empty() || id->front() != '"') return *id;
  return nlohmann::json::parse(*id).get<std::string>();
}

// The load cases' verdict and each shipped case's, empty where the record has no such case.
void AppendCaseColumns(const CaseResults* results, const std::vector<std::string>& ids,
                       std::string& out) {
  out += ',';
  if (results) AppendCsvVerdict(results->ok, out);
  for (const char* id : kCaseColumns) {
    out += ',';
    if (!results) continue;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == id) AppendCsvVerdict(results->cases[i].ok, out);
    }
  }
}

// Each member's adopted arrangement ("D19@100") and its largest stress ratio over the cases, empty
// where the record checks no section, the wall lacks the member or no arrangement passes.
void AppendSectionColumns(const CaseResults* results, std::string& out) {
  const bool sections = results && results->concrete;
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const std::optional<MemberDesign>* design = sections ? &results->sections[m] : nullptr;
    const bool shown = design && design->has_value();
    out += ',';
    if (shown && (*design)->bars) {
      const BarLayer& tension = (*design)->bars->tension;
      AppendCsvField(std::string(kDeformedBars[tension.bar].name) + "@" +
                         ShortestDoubleText(tension.pitch.value()),
                     out);
    }
    out += ',';
    if (shown) AppendCsvNumber(SectionRatio(*results, static_cast<SectionMember>(m)), out);
  }
}

// The bearing method of the record's cases, then per shipped case its bearing value (qmax, or ΣV
// for the road's method) and limit (qa or Qa) and its greatest reaction with the ground's limit,
// each empty where the record has no such case or the case no such check.
void AppendBearingColumns(const CaseResults* results, const std::vector<std::string>& ids,
                          const Standard* standard, std::string& out) {
  out += ',';
  if (results && !results->cases.empty()) out += BearingMethodName(*standard);
  for (const char* id : kCaseColumns) {
    const CaseResult* r = nullptr;
    for (std::size_t i = 0; results && i < ids.size(); ++i) {
      if (ids[i] == id) r = &results->cases[i];
    }
    const bool reaction = r && !standard->bearing.reactionLimits.empty();
    out += ',';
    if (r) AppendCsvNumber(r->bearing.value, out);
    out += ',';
    if (r) AppendCsvNumber(r->bearing.limit, out);
    out += ',';
    if (reaction) AppendCsvNumber(r->maxReaction.value, out);
    out += ',';
    if (reaction) AppendCsvNumber(r->maxReaction.limit, out);
  }
}

void AppendCsvStart(std::size_t line, const std::optional<std::string>& id, const char* status,
                    const std::string* error, const std::vector<std::string>* messages,
                    std::string& out) {
  out += std::to_string(line);
  out += ',';
  AppendCsvField(CsvIdText(id), out);
  out += ',';
  out += status;
  out += ',';
  std::string text = error ? *error : std::string();
  if (messages) {
    for (const std::string& message : *messages) {
      if (!text.empty()) text += '\n';
      text += message;
    }
  }
  AppendCsvField(text, out);
}

void AppendCsvRow(std::size_t line, const std::optional<std::string>& id, const Outcome& outcome,
                  const Evaluation& evaluation, const Standard* standard, std::string& out) {
  AppendCsvStart(line, id, outcome.status, outcome.error, outcome.messages, out);
  const Verdicts verdicts = OutputVerdicts(evaluation);
  for (const VerdictField& field : VerdictFields()) {
    out += ',';
    AppendCsvVerdict((verdicts.*field.member).ok, out);
  }
  out += ',';
  AppendCsvVerdict(verdicts.all, out);
  for (const SummaryValue& value : SummaryValues(evaluation.run.state)) {
    out += ',';
    if (!value.reached) continue;
    if (value.text) {
      AppendCsvField(value.text, out);
    } else {
      AppendCsvNumber(value.number, out);
    }
  }
  const CaseResults* results = evaluation.cases ? &*evaluation.cases : nullptr;
  std::vector<std::string> ids;
  if (results) {
    for (const CaseResult& r : results->cases) ids.push_back(CaseId(*standard, r));
  }
  AppendCaseColumns(results, ids, out);
  AppendSectionColumns(results, out);
  AppendBearingColumns(results, ids, standard, out);
  out += '\n';
}

// The record and its id come first as they stand: the id keeps its literal text.
void BeginJsonLine(JsonWriter& w, std::size_t line, const std::optional<std::string>& id) {
  w.BeginObject();
  w.Key("record").Unsigned(line);
  w.Key("id").Text(id ? *id : "null");
}

void WriteWhyNotJudged(JsonWriter& w, const Outcome& outcome) {
  if (outcome.error) w.Key("error").String(*outcome.error);
  if (outcome.messages) w.Key("messages").Strings(*outcome.messages);
}

void AppendJsonLine(std::size_t line, const std::optional<std::string>& id, const Outcome& outcome,
                    const Evaluation& evaluation, const BoxTexts& boxes,
                    const LoadConditions& loads, const StandardFile* standard,
                    const DesignTables& tables, bool full,
                    const std::vector<TableFileDigest>& tableFiles, std::string& out) {
  JsonWriter w(out);
  BeginJsonLine(w, line, id);
  w.Key("status").String(outcome.status);
  if (!outcome.late) WriteWhyNotJudged(w, outcome);
  WriteVerdicts(w.Key("verdicts"), evaluation);
  WriteChecks(w.Key("checks"), evaluation);
  w.Key("values").BeginObject();
  for (const SummaryValue& value : SummaryValues(evaluation.run.state)) {
    w.Key(value.name);
    if (!value.reached) {
      w.Null();
    } else if (value.text) {
      w.String(value.text);
    } else {
      w.Number(value.number);
    }
  }
  w.EndObject();
  if (outcome.late) WriteWhyNotJudged(w, outcome);
  if (evaluation.cases) WriteCasesMembers(w, loads, *standard, evaluation, tables.bars);
  if (full) {
    const std::vector<std::string> lines = ReportLines(evaluation.run, tables.bars);
    WriteReportMembers(w, boxes, evaluation, lines, std::nullopt, tableFiles,
                       {false, outcome.messages == nullptr, outcome.error == nullptr});
  }
  w.EndObject();
  out += '\n';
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
  for (const VerdictField& field : VerdictFields()) header += std::string(",") + field.name;
  header += ",all";
  for (const SummaryValue& value : SummaryValues(CalcState{}))
    header += std::string(",") + value.name;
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
    const std::string why = error.what();
    if (output == BatchOutput::Csv) {
      AppendCsvStart(line, error.id(), "invalid", &why, nullptr, out);
      // A record that could not be read has none of the columns after its error.
      const std::string header = BatchCsvHeader();
      out.append(static_cast<std::size_t>(std::count(header.begin(), header.end(), ',')) - 3, ',');
      out += '\n';
    } else {
      JsonWriter w(out);
      BeginJsonLine(w, line, error.id());
      w.Key("status").String("invalid");
      w.Key("error").String(why);
      w.EndObject();
      out += '\n';
    }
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
  Outcome outcome;
  switch (result.outcome) {
    case RunOutcome::Reported:
      outcome.summary.status = RecordStatus::Reported;
      break;
    case RunOutcome::Rejected:
      outcome.status = "rejected";
      outcome.messages = &result.messages;
      outcome.summary.status = RecordStatus::Rejected;
      break;
    case RunOutcome::Failed:
      outcome.status = "error";
      outcome.error = &result.error->text;
      outcome.summary.status = RecordStatus::Error;
      break;
  }
  outcome.summary.passes = evaluation.overall == true;
  // A standard that cannot be read ends a reported record in an error, conditions out of their
  // ranges reject it; a run that failed keeps its own error.
  if (result.outcome == RunOutcome::Reported &&
      evaluation.casesRefused == CasesRefused::Unreadable) {
    outcome.status = "error";
    outcome.error = &evaluation.caseMessages.front();
    outcome.late = true;
    outcome.summary.status = RecordStatus::Error;
  } else if (result.outcome == RunOutcome::Reported &&
             evaluation.casesRefused == CasesRefused::Conditions) {
    outcome.status = "rejected";
    outcome.messages = &evaluation.caseMessages;
    outcome.late = true;
    outcome.summary.status = RecordStatus::Rejected;
  }
  const StandardFile* file = evaluation.cases ? &*standard : nullptr;
  if (output == BatchOutput::Csv) {
    AppendCsvRow(line, record.id, outcome, evaluation, file ? file->standard.get() : nullptr, out);
  } else {
    AppendJsonLine(line, record.id, outcome, evaluation, record.boxes, loads, file, tables, full,
                   tableFiles, out);
  }
  return outcome.summary;
}

}  // namespace korvanel
