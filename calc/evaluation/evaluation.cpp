// One wall judged: the run, then its cases, then the one overall verdict.
#include "calc/evaluation/evaluation.h"

#include "calc/cases/case_sections.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"

namespace korvanel {

namespace {

void JudgeCases(const DesignTables& tables, const CaseRequest& request, Evaluation& e) {
  e.casesAsked = true;
  // Boxes out of their ranges show their own messages in place of every verdict.
  if (!(e.run.state.progress >= RunStep::Shape)) return;
  if (request.standard == nullptr) {
    e.casesRefused = CasesRefused::Unreadable;
    e.caseMessages = {request.unreadable};
    return;
  }
  e.caseMessages = FailedLoadChecks(request.loads, e.run.state, *request.standard);
  for (std::string& message :
       SectionRefusals(request.sections, *request.standard, MemberThicknesses(e.run.state))) {
    e.caseMessages.push_back(std::move(message));
  }
  if (!e.caseMessages.empty()) {
    e.casesRefused = CasesRefused::Conditions;
    return;
  }
  e.cases = ComputeCases(e.run.state, tables, *request.standard, request.loads, CaseStop::Never,
                         &request.sections);
  for (const CaseResult& r : e.cases->cases) e.governingChecks.push_back(GoverningChecks(r));
}

std::optional<bool> OverallOf(const Evaluation& e) {
  if (e.cases) return OverallWithCases(e.verdicts.all, *e.cases);
  if (e.casesRefused != CasesRefused::None) return OverallWithoutCases(e.verdicts.all);
  return e.verdicts.all;
}

// Everything after the run, into `e` whose run is computed.
void Judge(const DesignTables& tables, const CaseRequest* cases, VerdictScope scope,
           Evaluation& e) {
  e.verdicts = JudgeVerdicts(e.run, scope);
  e.reportVerdict = OverallVerdict(e.run, e.verdicts, VerdictScope::ReportChecks);
  e.warnings = RunWarnings(e.run);
  e.casesAsked = false;
  e.cases.reset();
  e.governingChecks.clear();
  e.casesRefused = CasesRefused::None;
  e.caseMessages.clear();
  if (cases) JudgeCases(tables, *cases, e);
  e.overall = OverallOf(e);
}

}  // namespace

Verdicts OutputVerdicts(const Evaluation& e) {
  if (e.casesRefused != CasesRefused::None) return {};
  Verdicts v = e.verdicts;
  v.all = e.overall;
  return v;
}

void Evaluate(const BoxTexts& texts, const DesignTables& tables, const CaseRequest* cases,
              VerdictScope scope, Evaluation& e) {
  Compute(texts, tables, e.run);
  Judge(tables, cases, scope, e);
}

Evaluation Evaluate(const BoxTexts& texts, const DesignTables& tables, const CaseRequest* cases,
                    VerdictScope scope) {
  Evaluation e;
  Evaluate(texts, tables, cases, scope, e);
  return e;
}

Evaluation EvaluateRun(CalcResult run, const DesignTables& tables, const CaseRequest* cases,
                       VerdictScope scope) {
  Evaluation e;
  e.run = std::move(run);
  Judge(tables, cases, scope, e);
  return e;
}

}  // namespace korvanel
