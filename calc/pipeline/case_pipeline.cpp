// The case list of a standard for one wall, each case through the pipeline's stages by the
// standard's methods: the front of every case (its base's checks), its members, the sections.
#include "calc/pipeline/case_pipeline.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "calc/cases/case_sections.h"
#include "calc/cases/load_cases.h"
#include "calc/pipeline/standard_methods.h"
#include "calc/sections/rc_section.h"

namespace korvanel {

namespace {

// The seismic coefficient of a case under the load conditions.
Real CaseKh(const StandardCase& entry, const LoadConditions& loads) {
  switch (entry.khRule) {
    case KhRule::Fixed:
      return entry.kh;
    case KhRule::Zone:
      return entry.kh * loads.zoneFactor;
    case KhRule::GroundType:
      return loads.zoneFactor * entry.khByGround[static_cast<std::size_t>(loads.groundType - 1)];
  }
  return entry.kh;
}

}  // namespace

CaseResults ComputeCases(const CalcState& state, const DesignTables& tables,
                         const Standard& standard, const LoadConditions& loads, CaseStop stop,
                         const SectionInputs* sections, TrialWedgeMemo* wedges) {
  const SectionInputs none;
  const SectionInputs& inputs = sections ? *sections : none;
  CaseResults results;
  results.cases.reserve(2 * standard.cases.size());
  std::vector<CaseSetting> settings;
  settings.reserve(results.cases.capacity());
  const bool heelStrips = HeelStripLoad(loads, state.L1).force > 0.0L;
  for (std::size_t i = 0; i < standard.cases.size(); ++i) {
    const StandardCase& entry = standard.cases[i];
    if (IsSeismic(entry) && !loads.seismic) continue;
    const bool surcharge = SurchargeActs(entry, loads);
    const bool twin = surcharge && (loads.surcharge > 0.0L || heelStrips) && HasHeel(state.shape);
    for (int placement = 0; placement < (twin ? 2 : 1); ++placement) {
      CaseResult& r = results.cases.emplace_back();
      r.standardCase = i;
      r.unloaded = placement == 1;
      settings.push_back({&entry, CaseKh(entry, loads), surcharge, surcharge && placement == 0});
    }
  }
  // The wall's basis is formed within the first case's fault handling, so that a fault there is
  // each case's NG.
  std::optional<CaseBasis> basis;
  std::vector<CaseAnalysis> analyses(results.cases.size());
  // A case's actions to its bearing, kept for its members: whether the checks of its base are
  // OK, or empty when the case has no value (then NG).
  const auto front = [&](std::size_t i, CaseResult& r) -> std::optional<bool> {
    if (!basis) basis.emplace(state, tables, standard, loads, stop == CaseStop::AtFirstNg, wedges);
    CaseAnalysis& a = analyses[i];
    a = CaseAnalysis{&settings[i], &r};
    RunCaseStages(a, *basis, Stage::Actions, Stage::Bearing);
    if (a.valueless) return std::nullopt;
    return CaseChecksOk(r);
  };
  // The members of a case whose front is computed, and its verdict.
  const auto members = [&](std::size_t i) {
    RunCaseStages(analyses[i], *basis, Stage::Members, Stage::Checks);
  };
  // The verdict of a case left at its front.
  const auto judgeFront = [&](std::size_t i, CaseResult& r) {
    r.computed = false;
    RunCaseStages(analyses[i], *basis, Stage::Checks, Stage::Checks);
  };
  // A fault is the case's NG; the others go on unless the list stops at it.
  const auto guarded = [&results](std::size_t i, const auto& compute) {
    CaseResult& r = results.cases[i];
    try {
      compute(r);
    } catch (const FloatError& fault) {
      r.computed = false;
      r.ok = false;
      r.message = fault.what();
    }
  };
  const std::size_t count = results.cases.size();
  if (stop == CaseStop::Never) {
    for (std::size_t i = 0; i < count; ++i) {
      guarded(i, [&](CaseResult& r) {
        if (front(i, r).has_value()) members(i);
      });
    }
  } else {
    // The base's checks of every case before any member, the strongest earthquake first, then
    // the members in the standard's order: the verdict is the same, and most walls that fail
    // fail at the first of these.
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&settings](std::size_t a, std::size_t b) {
      return settings[a].kh > settings[b].kh;
    });
    std::optional<std::size_t> failed;
    for (std::size_t k = 0; k < count && !failed; ++k) {
      const std::size_t i = order[k];
      guarded(i, [&](CaseResult& r) {
        const std::optional<bool> base = front(i, r);
        if (base && !*base) judgeFront(i, r);
      });
      if (results.cases[i].ok && !*results.cases[i].ok) failed = i;
    }
    for (std::size_t i = 0; i < count && !failed; ++i) {
      guarded(i, [&](CaseResult&) { members(i); });
      if (!*results.cases[i].ok) failed = i;
    }
    // The sections last: each member's arrangement takes every case.
    if (!failed) {
      DesignSections(state, standard, inputs, loads, results);
      for (std::size_t i = 0; i < count && !failed; ++i) {
        if (!*results.cases[i].ok) failed = i;
      }
    }
    if (failed) {
      CaseResult shown = std::move(results.cases[*failed]);
      results.cases.assign(1, std::move(shown));
      for (std::optional<MemberDesign>& design : results.sections) {
        if (design) design->governing = 0;
      }
    }
  }
  if (stop == CaseStop::Never) DesignSections(state, standard, inputs, loads, results);
  // The weights that every case shares, once they are computed.
  if (basis) {
    results.weights = basis->fixed.weights;
    results.weightCount = basis->fixed.weightCount;
    results.sumW = basis->fixed.sumW;
  }
  results.ok = true;
  for (const CaseResult& r : results.cases) {
    if (!r.ok || !*r.ok) results.ok = false;
  }
  const auto govern = [&results](std::optional<CaseMember> CaseResult::*member, bool present) {
    std::optional<GoverningMember> g;
    if (!present) return g;
    g.emplace();
    for (std::size_t i = 0; i < results.cases.size(); ++i) {
      const std::optional<CaseMember>& m = results.cases[i].*member;
      if (!m) continue;
      if (!g->caseIndex) {
        g->pitches = m->pitches;
      } else {
        for (std::size_t b = 0; b < g->pitches.size(); ++b) {
          if (m->pitches[b].cm < g->pitches[b].cm) g->pitches[b] = m->pitches[b];
        }
      }
      if (!g->caseIndex || m->As > (results.cases[*g->caseIndex].*member)->As) g->caseIndex = i;
    }
    g->ok = g->caseIndex.has_value() && MemberOk(g->pitches);
    return g;
  };
  results.stem = govern(&CaseResult::stem, true);
  results.heel = govern(&CaseResult::heel, HasHeel(state.shape));
  results.toe = govern(&CaseResult::toe, HasToe(state.shape));
  return results;
}

}  // namespace korvanel
