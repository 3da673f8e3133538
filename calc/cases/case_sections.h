// The section check of the load cases: each member's arrangement over every case and its stresses.
#pragma once

#include <string>
#include <vector>

#include "calc/base/calc_state.h"
#include "calc/cases/case_result.h"
#include "calc/cases/standard.h"
#include "calc/sections/section_inputs.h"

namespace korvanel {

/// The member of a case that a section member is.
std::optional<CaseMember> CaseResult::*MemberOf(SectionMember member);

/// The thickness of each member of the wall of `state`, mm; empty for a member it lacks.
std::array<std::optional<Real>, kSectionMemberCount> MemberThicknesses(const CalcState& state);

/// Why the section inputs cannot be checked under `standard` for members of `thickness` (mm; empty
/// for a member the wall lacks, or all empty where the thicknesses are not known yet): the inputs'
/// failed checks, or a standard without section rules given section inputs.
std::vector<std::string> SectionRefusals(
    const SectionInputs& inputs, const Standard& standard,
    const std::array<std::optional<Real>, kSectionMemberCount>& thickness);

/// Designs each member of `results` (its cases' members computed) under the standard's section
/// rules with `inputs`, which passed FailedSectionChecks, and takes the checks into each case's
/// verdict and the verdict of all. A standard without section rules checks nothing. A member in
/// water by `loads` (Submerged) takes the steel's allowable in water where the standard gives one.
void DesignSections(const CalcState& state, const Standard& standard, const SectionInputs& inputs,
                    const LoadConditions& loads, CaseResults& results);

/// Whether a member stands in water: a water level above the bottom of its root section (the
/// stem's at the slab's top, a slab's at the base, the heel by the water behind, the toe by the
/// water in front).
bool Submerged(SectionMember member, const CalcState& state, const LoadConditions& loads);

}  // namespace korvanel
