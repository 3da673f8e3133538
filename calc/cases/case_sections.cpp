// Each member's forces gathered over the cases, designed once, its checks put back in each case.
#include "calc/cases/case_sections.h"

#include <vector>

namespace korvanel {

std::optional<CaseMember> CaseResult::*MemberOf(SectionMember member) {
  switch (member) {
    case SectionMember::Stem:
      return &CaseResult::stem;
    case SectionMember::Heel:
      return &CaseResult::heel;
    case SectionMember::Toe:
      return &CaseResult::toe;
  }
  return &CaseResult::stem;
}

std::array<std::optional<Real>, kSectionMemberCount> MemberThicknesses(const CalcState& s) {
  std::array<std::optional<Real>, kSectionMemberCount> t;
  t[0] = s.t2 * 1000.0L;
  if (HasHeel(s.shape)) t[1] = s.t3 * 1000.0L;
  if (HasToe(s.shape)) t[2] = s.t3 * 1000.0L;
  return t;
}

std::vector<std::string> SectionRefusals(
    const SectionInputs& inputs, const Standard& standard,
    const std::array<std::optional<Real>, kSectionMemberCount>& thickness) {
  if (standard.sections) return FailedSectionChecks(inputs, *standard.sections, thickness);
  if (!SectionsGiven(inputs)) return {};
  return {"規準「" + standard.title + "」には断面の検討（sections）がありません。"};
}

bool Submerged(SectionMember member, const CalcState& s, const LoadConditions& loads) {
  const Real back = loads.waterBack.value_or(0.0L), front = loads.waterFront.value_or(0.0L);
  switch (member) {
    case SectionMember::Stem:
      return back > s.t3 || front > s.t3;
    case SectionMember::Heel:
      return back > 0.0L;
    case SectionMember::Toe:
      return front > 0.0L;
  }
  return false;
}

void DesignSections(const CalcState& state, const Standard& standard, const SectionInputs& inputs,
                    const LoadConditions& conditions, CaseResults& results) {
  if (!standard.sections) return;
  const SectionRules& rules = *standard.sections;
  const ConcreteGrade* concrete =
      ConcreteGradeOf(rules, inputs.concrete ? *inputs.concrete : rules.defaultConcrete);
  const SteelGrade* steel = SteelGradeOf(rules, inputs.steel ? *inputs.steel : rules.defaultSteel);
  if (!concrete || !steel) return;
  results.concrete = concrete->Fc;
  results.steel = steel->name;
  const auto thickness = MemberThicknesses(state);
  std::vector<SectionLoad> loads;
  std::vector<std::size_t> caseOf;
  std::vector<SectionCheck> checks;
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    if (!thickness[m]) continue;
    const auto member = static_cast<SectionMember>(m);
    const auto field = MemberOf(member);
    loads.clear();
    caseOf.clear();
    const bool submerged = Submerged(member, state, conditions);
    for (std::size_t i = 0; i < results.cases.size(); ++i) {
      const std::optional<CaseMember>& cm = results.cases[i].*field;
      if (!cm) continue;
      const std::size_t level = standard.cases[results.cases[i].standardCase].sectionLevel;
      loads.push_back({cm->moment, cm->shear, level, submerged});
      caseOf.push_back(i);
    }
    if (loads.empty()) continue;
    checks.assign(loads.size(), SectionCheck{});
    const SectionSetting setting{member, *thickness[m], &rules, concrete, steel};
    MemberDesign design;
    try {
      design = DesignMember(setting, inputs.members[m], loads, checks);
    } catch (const FloatError& fault) {
      // A section that cannot be formed (its cover at or beyond its thickness) judges the member
      // NG in every case, with the fault's text; the others go on.
      design = MemberDesign{};
      design.message = fault.what();
      for (std::size_t k = 0; k < loads.size(); ++k) {
        CaseResult& r = results.cases[caseOf[k]];
        r.ok = false;
      }
      results.sections[m] = std::move(design);
      continue;
    }
    if (design.governing) design.governing = caseOf[*design.governing];
    for (std::size_t k = 0; k < loads.size(); ++k) {
      CaseResult& r = results.cases[caseOf[k]];
      (r.*field)->section = checks[k];
      if (!checks[k].ok) r.ok = false;
    }
    results.sections[m] = std::move(design);
  }
  results.ok = true;
  for (const CaseResult& r : results.cases) {
    if (!r.ok || !*r.ok) results.ok = false;
  }
}

}  // namespace korvanel
