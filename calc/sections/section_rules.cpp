// The grades by their names and the factor on τa1.
#include "calc/sections/section_rules.h"

#include "calc/sections/deformed_bars.h"

namespace korvanel {

const ConcreteGrade* ConcreteGradeOf(const SectionRules& rules, Real Fc) {
  for (const ConcreteGrade& grade : rules.concrete) {
    if (grade.Fc == Fc) return &grade;
  }
  return nullptr;
}

const SteelGrade* SteelGradeOf(const SectionRules& rules, const std::string& name) {
  for (const SteelGrade& grade : rules.steel) {
    if (grade.name == name) return &grade;
  }
  return nullptr;
}

Real AllowableSteelStress(const SteelAllowables& steel, std::size_t bar, bool submerged) {
  if (submerged && steel.sigmaSaSubmerged) return *steel.sigmaSaSubmerged;
  return bar >= kFirstLargeBar && steel.sigmaSaLarge ? *steel.sigmaSaLarge : steel.sigmaSa;
}

Real ShearRatioFactor(const SectionRules& rules, Real pt) {
  const auto& points = rules.cpt;
  if (points.empty()) return 1.0L;
  if (pt <= points.front()[0]) return points.front()[1];
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (pt <= points[i][0]) {
      const auto& a = points[i - 1];
      const auto& b = points[i];
      return a[1] + (b[1] - a[1]) * (pt - a[0]) / (b[0] - a[0]);
    }
  }
  return points.back()[1];
}

}  // namespace korvanel
