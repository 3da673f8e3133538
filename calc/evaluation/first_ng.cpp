// The run's steps one after the other, each step's checks judged as it completes, then the cases
// stopping at their first NG.
#include "calc/evaluation/first_ng.h"

#include "calc/pipeline/case_pipeline.h"
#include "calc/run/run_steps.h"

namespace korvanel {

FirstNg JudgeToFirstNg(CalcState& s, const DesignTables& tables, VerdictScope scope,
                       const CaseRequest* cases, CaseResults& results, TrialWedgeMemo* wedges) {
  FirstNg outcome;
  Verdicts verdicts;
  try {
    for (const RunStepDef& step : RunSteps()) {
      RunOneStep(step, s, tables, verdicts);
      for (const JudgedVerdict& judged : step.verdicts) {
        const VerdictField& field = FieldOf(judged.member);
        if (!InScope(field, scope)) continue;
        const Verdict& verdict = verdicts.*judged.member;
        if (verdict.ok == std::optional<bool>(true)) continue;
        if (!verdict.ok && PartLacking(s, judged.member)) continue;
        outcome.check = field.kind;
        if (verdict.ok) outcome.verdict = verdict;
        return outcome;
      }
    }
  } catch (const FloatError&) {
    outcome.fault = true;
    return outcome;
  }
  if (cases) {
    // Each case keeps its own faults.
    results = ComputeCases(s, tables, *cases->standard, cases->loads, CaseStop::AtFirstNg,
                           &cases->sections, wedges);
    if (!results.ok) {
      return outcome;
    }
  }
  outcome.passes = true;
  return outcome;
}

}  // namespace korvanel
