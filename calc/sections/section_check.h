// SectionCheck: the stresses of a member's cracked section under one case's moment and shear.
#pragma once

#include <optional>

#include "calc/base/real.h"
#include "calc/sections/deformed_bars.h"
#include "calc/sections/section_rules.h"

namespace korvanel {

/// The face of a member in tension.
enum class TensionFace { Back, Front, Top, Bottom };

/// What decides the resisting moment: the concrete (also at equal ratios) or the steel.
enum class SectionGoverns { Concrete, Steel };

/// The texts of a shear check that fails under ShearRule::Depth.
inline constexpr const char* kShearBarsNeeded = "せん断補強鉄筋が必要";
inline constexpr const char* kSectionShort = "断面不足";

/// What a member's section is checked with: its kind, thickness and the grades of the case.
struct SectionSetting {
  SectionMember member = SectionMember::Stem;
  Real thickness;  ///< mm
  const SectionRules* rules = nullptr;
  const ConcreteGrade* concrete = nullptr;
  const SteelGrade* steel = nullptr;
};

/// One case's actions on the member and the level of its allowables.
struct SectionLoad {
  Real M;  ///< kN·m per metre, signed as the report signs it
  Real Q;  ///< kN per metre
  std::size_t level = 0;
  bool submerged = false;  ///< the member stands in water in this case
};

/// The section of one member in one case (N, mm).
struct SectionCheck {
  TensionFace face = TensionFace::Back;
  BarArrangement bars;
  Real As;       ///< the tension steel, mm²
  Real d;        ///< the centroid of the tension steel from the compression face, mm
  Real x, k, j;  ///< the neutral axis (mm), x/d and 1 − k/3
  Real Icr;      ///< mm⁴
  Real sigmaC, sigmaCa, sigmaS, sigmaSa;
  std::optional<Real> sigmaSComp;  ///< with compression bars
  Real tau, tauA;                  ///< tauA is τa1·cpt under ShearRule::Depth
  std::optional<Real> cpt, tauA2;  ///< ShearRule::Depth
  Real bond, bondA;
  Real Mr;                                ///< kN·m
  std::optional<SectionGoverns> governs;  ///< empty at M = 0
  Real minSteel;                          ///< the least As, mm²
  bool minSteelOk = false, pitchOk = false;
  Real ratio;  ///< max(σc/σca, σs/σsa, τ/τa)
  bool ok = false;
  const char* message = nullptr;  ///< the shear's text under ShearRule::Depth, else none
};

/// The face a moment of that sign puts in tension.
inline TensionFace FaceOf(SectionMember member, bool positive) {
  if (member == SectionMember::Stem) return positive ? TensionFace::Back : TensionFace::Front;
  return positive ? TensionFace::Bottom : TensionFace::Top;
}

/// What an arrangement's section is whatever the case: its steel, the cracked section, the least
/// steel and the pitch limit (N, mm).
struct SectionGeometry {
  Real As, d;  ///< the tension steel and its centroid
  Real dt;     ///< the outermost tension layer
  Real x, k, j, Icr;
  Real perimeter;  ///< of the tension bars per metre
  Real minSteel;
  bool minSteelOk = false, pitchOk = false;
};

/// The geometry of `bars` in the member of `setting`.
SectionGeometry GeometryOf(const SectionSetting& setting, const BarArrangement& bars);

/// Checks `bars` (tension face at `face`) under `load`.
SectionCheck CheckSection(const SectionSetting& setting, const BarArrangement& bars,
                          TensionFace face, const SectionLoad& load);

/// Whether CheckSection would find the section OK, computing only what its verdict reads, in the
/// same order of operations (a search tries many arrangements).
bool SectionPasses(const SectionSetting& setting, const SectionGeometry& geometry,
                   const BarArrangement& bars, TensionFace face, const SectionLoad& load);

/// Whether σc exceeds σca, or τ exceeds τa under ShearRule::LeverArm: what more steel in the
/// same place cannot mend.
bool ConcreteShort(const SectionSetting& setting, const SectionGeometry& geometry,
                   const SectionLoad& load);

/// The same from the arrangement's geometry, computed once for all its cases.
SectionCheck CheckSection(const SectionSetting& setting, const SectionGeometry& geometry,
                          const BarArrangement& bars, TensionFace face, const SectionLoad& load);

}  // namespace korvanel
