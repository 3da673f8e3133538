// TrialWedgeMemo: the wedges already solved, by the exact bits of their problems, so that the
// walls of a search that share a back face, a surface and a case solve their wedge once.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "calc/earth/trial_wedge.h"

namespace korvanel {

/// One worker's wedges. A value comes back only for a problem equal bit for bit in every input
/// the solve reads, so that it is the one the solve itself gives.
class TrialWedgeMemo {
 public:
  /// SolveTrialWedge(problem).
  WedgeResult Solve(const WedgeProblem& problem);
  /// WedgeThrust(problem, omega).
  std::optional<WedgeResult> Thrust(const WedgeProblem& problem, Real omega);

 private:
  // The problem's inputs as bytes into key_, each value by the bits of its extended format.
  void KeyOf(const WedgeProblem& problem);

  std::string key_;  // reused, so that a lookup allocates nothing
  std::unordered_map<std::string, WedgeResult> solved_;
  std::unordered_map<std::string, std::optional<WedgeResult>> thrusts_;
};

/// SolveTrialWedge(problem) through `memo`, or solved here without one.
WedgeResult SolveTrialWedge(const WedgeProblem& problem, TrialWedgeMemo* memo);
/// WedgeThrust(problem, omega) through `memo`, or computed here without one.
std::optional<WedgeResult> WedgeThrust(const WedgeProblem& problem, Real omega,
                                       TrialWedgeMemo* memo);

}  // namespace korvanel
