// The memo's key: every input of a wedge problem by its bits, the lengths and flags between them
// so that no two problems share one.
#include "calc/earth/trial_wedge_memo.h"

#include <cstring>

namespace korvanel {

namespace {

// Enough for the grids a worker walks before its walls move on to another back face: the memo
// starts again beyond it, so that it never grows with the search.
constexpr std::size_t kMostEntries = 1 << 14;

// The 64-bit significand and the sign and exponent of the 80-bit format, not the padding.
constexpr std::size_t kRealBytes = 10;

void Append(std::string& key, Real x) {
  const long double v = x.value();
  char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  key.append(bytes, kRealBytes);
}

void Append(std::string& key, std::size_t n) {
  char bytes[sizeof n];
  std::memcpy(bytes, &n, sizeof n);
  key.append(bytes, sizeof n);
}

template <typename Map, typename Compute>
typename Map::mapped_type Recall(Map& map, const std::string& key, const Compute& compute) {
  if (const auto found = map.find(key); found != map.end()) return found->second;
  typename Map::mapped_type value = compute();
  if (map.size() >= kMostEntries) map.clear();
  map.emplace(key, value);
  return value;
}

}  // namespace

void TrialWedgeMemo::KeyOf(const WedgeProblem& p) {
  key_.clear();
  for (const Real x : {p.H, p.alpha, p.delta, p.phi, p.c, p.gamma, p.kh, p.beyond}) {
    Append(key_, x);
  }
  key_.push_back(p.crack ? '\1' : '\0');
  Append(key_, p.surface.size());
  for (const WedgePoint& point : p.surface) {
    Append(key_, point.x);
    Append(key_, point.y);
  }
  Append(key_, p.strips.size());
  for (const SurfaceStrip& strip : p.strips) {
    Append(key_, strip.x1);
    key_.push_back(strip.x2 ? '\1' : '\0');
    if (strip.x2) Append(key_, *strip.x2);
    Append(key_, strip.q);
  }
}

WedgeResult TrialWedgeMemo::Solve(const WedgeProblem& p) {
  KeyOf(p);
  return Recall(solved_, key_, [&p] { return SolveTrialWedge(p); });
}

std::optional<WedgeResult> TrialWedgeMemo::Thrust(const WedgeProblem& p, Real omega) {
  KeyOf(p);
  Append(key_, omega);
  return Recall(thrusts_, key_, [&p, omega] { return WedgeThrust(p, omega); });
}

WedgeResult SolveTrialWedge(const WedgeProblem& p, TrialWedgeMemo* memo) {
  return memo ? memo->Solve(p) : SolveTrialWedge(p);
}

std::optional<WedgeResult> WedgeThrust(const WedgeProblem& p, Real omega, TrialWedgeMemo* memo) {
  return memo ? memo->Thrust(p, omega) : WedgeThrust(p, omega);
}

}  // namespace korvanel
