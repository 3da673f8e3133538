// SectionRules: what a standard file fixes for the section check: allowables per grade and level.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/base/real.h"

namespace korvanel {

/// The members of a wall that carry a section check, in the order the outputs list them.
enum class SectionMember { Stem, Heel, Toe };
inline constexpr std::size_t kSectionMemberCount = 3;

/// How the shear stress is formed and judged.
enum class ShearRule {
  LeverArm,  ///< τ = Q / (b · 7/8 d) ≤ τa (the building rule)
  Depth,     ///< τm = Q / (b d) ≤ τa1 · cpt; above it up to τa2 shear bars are needed
};

/// The concrete's allowables at one level of a case, N/mm².
struct ConcreteAllowables {
  Real sigmaCa;               ///< compression in bending
  Real tauA;                  ///< shear (τa1 with ShearRule::Depth)
  std::optional<Real> tauA2;  ///< shear with shear reinforcement (ShearRule::Depth)
  Real bondA;                 ///< bond of deformed bars
  Real bondTopA;              ///< bond of top bars (a slab's top face)
};

/// The steel's tension allowables at one level, N/mm².
struct SteelAllowables {
  Real sigmaSa;
  std::optional<Real> sigmaSaLarge;      ///< for D29 and over, where it differs
  std::optional<Real> sigmaSaSubmerged;  ///< for a member in or under water, where it differs
};

/// The steel's allowable for bar `bar` (index into the bar list; D29 and over take the large
/// bars' value), in water where `submerged` and the level gives a value in water.
Real AllowableSteelStress(const SteelAllowables& steel, std::size_t bar, bool submerged);

/// A concrete grade with its allowables per level (the order of SectionRules::levels).
struct ConcreteGrade {
  Real Fc;
  std::vector<ConcreteAllowables> levels;
};

/// A steel grade with its allowables per level.
struct SteelGrade {
  std::string name;
  std::vector<SteelAllowables> levels;
};

/// The section check of a standard.
struct SectionRules {
  ShearRule shear = ShearRule::LeverArm;
  Real defaultConcrete;
  std::string defaultSteel;
  std::array<Real, kSectionMemberCount> minCover{};  ///< least clear cover per member, mm
  Real minSteelRatio;                                ///< least As / (b d)
  std::vector<std::string> levels;                   ///< the names the cases choose from
  std::vector<ConcreteGrade> concrete;
  std::vector<SteelGrade> steel;
  /// The factor cpt on τa1 by the tension steel ratio, as points (pt, cpt) in rising pt, linear
  /// between them and held beyond them (ShearRule::Depth).
  std::vector<std::array<Real, 2>> cpt;
};

/// The grade of a strength, or none.
const ConcreteGrade* ConcreteGradeOf(const SectionRules& rules, Real Fc);
/// The grade of a name, or none.
const SteelGrade* SteelGradeOf(const SectionRules& rules, const std::string& name);

/// cpt at a tension steel ratio pt.
Real ShearRatioFactor(const SectionRules& rules, Real pt);

}  // namespace korvanel
