// CandidateEvaluator: one candidate's checks in the run's order with the plan's shared values,
// stopping at its first NG, and the tally of where candidates stopped.
#pragma once

#include <array>
#include <cstddef>

#include "calc/result.h"
#include "calc/stability/supplementary.h"
#include "search/design_search.h"
#include "search/search_plan.h"

namespace korvanel {

/// Judges candidates of one plan; one evaluator per worker. The candidates that share L1, t2 and
/// L2 (and so B) are judged after one Prepare, one slab thickness t3 after the other.
class CandidateEvaluator {
 public:
  CandidateEvaluator(const SearchPlan& plan, const DesignTables& tables, VerdictScope scope);

  /// Computes what the walls with these indices of t2, L1 and L2 share: B, the arms of the
  /// weight table and the base section.
  void Prepare(std::size_t i2, std::size_t i1, std::size_t i4);

  /// Whether the prepared wall with the slab thickness of index i3 passes every check, exactly as
  /// its full run would judge it. A candidate that fails is counted at its first NG.
  bool Evaluate(std::size_t i3);

  /// Prepare, then Evaluate: the candidate with these indices (t3, t2, L1, L2).
  bool Evaluate(std::size_t i3, std::size_t i2, std::size_t i1, std::size_t i4) {
    Prepare(i2, i1, i4);
    return Evaluate(i3);
  }

  /// Where the candidates evaluated so far stopped, and each check's best value among them.
  const std::array<CheckTally, kSearchCheckCount>& Tally() const { return tally_; }

  /// The check at which the last candidate that failed stopped.
  SearchCheck LastFailure() const { return lastFailure_; }
  /// Its verdict there (empty for an error).
  const Verdict& LastVerdict() const { return lastVerdict_; }

 private:
  // Records a verdict of `check`; whether it is OK.
  bool Judge(SearchCheck check, const Verdict& verdict);
  bool Fail(SearchCheck check);
  bool Members(std::size_t i3);
  bool PartPitch(SearchCheck check, const SlabThicknessPlan& slab, SlabPart& part);
  bool FullSlab(const StemPlan& stem);

  const SearchPlan& plan_;
  const DesignTables& tables_;
  VerdictScope scope_;
  CalcResult result_;
  std::size_t i2_ = 0, i1_ = 0, i4_ = 0;
  bool armsFault_ = false;              // the prepared wall's arms raised a floating-point error
  bool sectionFault_ = false;           // its base section did
  BaseProportions proportions_;         // and the proportions of its base
  Real widthTerm_;                      // β·γ1·B·Nr of its bearing capacity
  std::array<WeightRow, 4> rows_{};     // the weight table before rounding: arms prepared
  std::array<WeightRow, 4> rounded_{};  // and the columns that are summed, after
  SlabPart heel_, toe_;                 // the slab parts, every value set anew for each wall
  std::array<CheckTally, kSearchCheckCount> tally_{};
  SearchCheck lastFailure_ = SearchCheck::Error;
  Verdict lastVerdict_;
};

/// Adds `from` into `into`; the best values are chosen so that the order of adding never matters.
void MergeTally(std::array<CheckTally, kSearchCheckCount>& into,
                const std::array<CheckTally, kSearchCheckCount>& from);

}  // namespace korvanel
