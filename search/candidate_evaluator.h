// CandidateEvaluator: the candidates of a plan judged by the core to their first NG, and the tally
// of where they stopped.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "calc/base/calc_state.h"
#include "calc/earth/trial_wedge_memo.h"
#include "calc/evaluation/evaluation.h"
#include "search/design_search.h"
#include "search/search_plan.h"

namespace korvanel {

/// How one candidate turned out.
struct CandidateOutcome {
  bool passes = false;
  SearchCheck stop = SearchCheck::Error;  ///< where a candidate that fails was dropped
  Verdict verdict;                        ///< its verdict there; empty for Error and Cases
  /// Its cases up to the first NG one, where it reached them; valid until the next candidate.
  const CaseResults* cases = nullptr;
};

/// Judges candidates of one plan; one evaluator per worker.
class CandidateEvaluator {
 public:
  CandidateEvaluator(const SearchPlan& plan, const DesignTables& tables, VerdictScope scope);

  /// Whether the candidate with these indices (t3, t2, L1, L2) passes every check in the scope,
  /// exactly as its full run judges it. A candidate that fails is counted at its first NG.
  CandidateOutcome Evaluate(std::size_t i3, std::size_t i2, std::size_t i1, std::size_t i4);

  /// Where the candidates evaluated so far stopped, and each check's best value among them.
  const std::array<CheckTally, kSearchCheckCount>& Tally() const { return tally_; }

  /// The candidates dropped at Cases, by case.
  const std::vector<CaseTally>& CaseTallies() const { return caseTally_; }

 private:
  // Records an NG verdict of `check`.
  CandidateOutcome Judge(SearchCheck check, const Verdict& verdict);
  // Records a candidate dropped at `check` without a verdict.
  CandidateOutcome Fail(SearchCheck check);

  const SearchPlan& plan_;
  const DesignTables& tables_;
  VerdictScope scope_;
  std::optional<CaseRequest> cases_;  // with the plan's load conditions
  CalcState state_;
  std::array<CheckTally, kSearchCheckCount> tally_{};
  std::vector<CaseTally> caseTally_;
  CaseResults caseResults_;  // the cases of the candidate last evaluated that reached them
  TrialWedgeMemo wedges_;    // the candidates' trial wedges, shared by those of one back face
};

/// Adds `from` into `into`; the best values are chosen so that the order of adding never matters.
void MergeTally(std::array<CheckTally, kSearchCheckCount>& into,
                const std::array<CheckTally, kSearchCheckCount>& from);

}  // namespace korvanel
