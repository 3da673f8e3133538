// CandidateEvaluator: one candidate's checks in the run's order with the plan's shared values,
// stopping at its first NG, and the tally of where candidates stopped.
#pragma once

#include <array>
#include <cstddef>

#include "calc/result.h"
#include "search/design_search.h"
#include "search/search_plan.h"

namespace korvanel {

/// Judges candidates of one plan; one evaluator per worker.
class CandidateEvaluator {
 public:
  CandidateEvaluator(const SearchPlan& plan, const DesignTables& tables, VerdictScope scope);

  /// Whether the candidate with these indices (t3, t2, L1, L2) passes every check, exactly as
  /// its full run would judge it. A candidate that fails is counted at its first NG.
  bool Evaluate(std::size_t i3, std::size_t i2, std::size_t i1, std::size_t i4);

  /// Where the candidates evaluated so far stopped, and each check's best value.
  const std::array<CheckTally, kSearchCheckCount>& Tally() const { return tally_; }

  /// The values of the last candidate, as far as its checks got.
  const CalcState& State() const { return result_.state; }

 private:
  // Records a verdict of `check`; whether it is OK.
  bool Judge(SearchCheck check, const Verdict& verdict);
  bool Fail(SearchCheck check);
  bool Rest(std::size_t i3, std::size_t i2, std::size_t i1, std::size_t i4);
  bool PartPitch(SearchCheck check, const SlabPart& part);
  bool FullSlab(const StemPlan& stem);

  const SearchPlan& plan_;
  const DesignTables& tables_;
  VerdictScope scope_;
  CalcResult result_;
  std::array<WeightRow, 4> rows_{};     // the weight table before rounding
  std::array<WeightRow, 4> rounded_{};  // and after
  std::array<CheckTally, kSearchCheckCount> tally_{};
};

/// Adds `from` into `into`; the best values are chosen so that the order of adding never matters.
void MergeTally(std::array<CheckTally, kSearchCheckCount>& into,
                const std::array<CheckTally, kSearchCheckCount>& from);

}  // namespace korvanel
