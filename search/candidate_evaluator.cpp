// A candidate judged by the core to its first NG, and counted where it stopped.
#include "search/candidate_evaluator.h"

#include <cmath>
#include <limits>
#include <tuple>

#include "calc/evaluation/first_ng.h"

namespace korvanel {

namespace {

constexpr long double kWorst = std::numeric_limits<long double>::infinity();

long double Finite(long double x) { return std::isnan(x) ? kWorst : x; }

// How far a verdict is from passing, lower is better: the check's Margin turned round, and worse
// than any margin where there is none.
long double Badness(SearchCheck check, const Verdict& v) {
  const std::optional<CheckKind> kind = CheckOf(check);
  if (!kind) return kWorst;  // an error has no verdict
  const std::optional<long double> margin = Margin(v.value, v.limit, InfoOf(*kind).sense);
  return margin ? -*margin : kWorst;
}

bool Closer(SearchCheck check, const Verdict& a, const Verdict& b) {
  return std::make_tuple(Badness(check, a), Finite(a.value.value()), Finite(a.limit.value())) <
         std::make_tuple(Badness(check, b), Finite(b.value.value()), Finite(b.limit.value()));
}

void Track(SearchCheck check, CheckTally& tally, const Verdict& verdict) {
  if (!tally.reached || Closer(check, verdict, tally.best)) tally.best = verdict;
  tally.reached = true;
}

}  // namespace

CandidateEvaluator::CandidateEvaluator(const SearchPlan& plan, const DesignTables& tables,
                                       VerdictScope scope)
    : plan_(plan), tables_(tables), scope_(scope), state_(plan.base) {
  if (plan.loads) {
    cases_ = CaseRequest{plan.loads->conditions, &plan.loads->standard, {}, plan.loads->sections};
  }
}

CandidateOutcome CandidateEvaluator::Judge(SearchCheck check, const Verdict& verdict) {
  CheckTally& tally = tally_[static_cast<std::size_t>(check)];
  Track(check, tally, verdict);
  ++tally.failed;
  return {false, check, verdict, nullptr};
}

CandidateOutcome CandidateEvaluator::Fail(SearchCheck check) {
  ++tally_[static_cast<std::size_t>(check)].failed;
  return {false, check, {}, nullptr};
}

CandidateOutcome CandidateEvaluator::Evaluate(std::size_t i3, std::size_t i2, std::size_t i1,
                                              std::size_t i4) {
  plan_.SetInputs(i3, i2, i1, i4, state_);
  const FirstNg ng =
      JudgeToFirstNg(state_, tables_, scope_, cases_ ? &*cases_ : nullptr, caseResults_, &wedges_);
  if (ng.passes) return {true, SearchCheck::Error, {}, cases_ ? &caseResults_ : nullptr};
  if (ng.fault) return Fail(SearchCheck::Error);
  if (ng.check)
    return ng.verdict.ok ? Judge(AtCheck(*ng.check), ng.verdict) : Fail(AtCheck(*ng.check));
  CountCaseFailure(caseTally_, caseResults_.cases.back());
  CandidateOutcome outcome = Fail(SearchCheck::Cases);
  outcome.cases = &caseResults_;
  return outcome;
}

void MergeTally(std::array<CheckTally, kSearchCheckCount>& into,
                const std::array<CheckTally, kSearchCheckCount>& from) {
  for (std::size_t i = 0; i < kSearchCheckCount; ++i) {
    into[i].failed += from[i].failed;
    if (from[i].reached) Track(static_cast<SearchCheck>(i), into[i], from[i].best);
  }
}

}  // namespace korvanel
