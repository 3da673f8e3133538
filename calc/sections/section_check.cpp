// The cracked section's stresses, resisting moment, shear, bond, minimum steel and pitch.
#include "calc/sections/section_check.h"

#include <algorithm>

#include "calc/sections/cracked_section.h"

namespace korvanel {

namespace {

constexpr long double kWidth = 1000.0L;  // per metre run, mm

Real Larger(Real a, Real b) { return b > a ? b : a; }

}  // namespace

SectionGeometry GeometryOf(const SectionSetting& setting, const BarArrangement& bars) {
  SectionGeometry g;
  std::array<SteelLayer, 3> layers{};
  std::size_t count = 0;
  g.dt = setting.thickness - bars.tension.cover;
  layers[count++] = {LayerArea(bars.tension), g.dt};
  g.perimeter = LayerPerimeter(bars.tension);
  if (bars.second) {
    layers[count++] = {LayerArea(*bars.second), g.dt - bars.second->cover};
    g.perimeter += LayerPerimeter(*bars.second);
  }
  g.As = layers[0].As;
  Real moment = layers[0].As * layers[0].depth;
  if (count == 2) {
    g.As += layers[1].As;
    moment += layers[1].As * layers[1].depth;
  }
  g.d = moment / g.As;
  if (bars.compression) layers[count++] = {LayerArea(*bars.compression), bars.compression->cover};
  const CrackedSection cracked = CrackedSectionOf(kWidth, layers.data(), count);
  g.x = cracked.x;
  g.Icr = cracked.Icr;
  g.k = g.x / g.d;
  g.j = 1.0L - g.k / 3.0L;
  g.minSteel = setting.rules->minSteelRatio * kWidth * g.d;
  g.minSteelOk = g.As >= g.minSteel;
  g.pitchOk = bars.tension.pitch <= kLargestBarPitch &&
              (!bars.second || bars.second->pitch <= kLargestBarPitch);
  return g;
}

namespace {

Real SigmaSaOf(const SteelAllowables& steel, const BarLayer& layer, bool submerged) {
  return AllowableSteelStress(steel, layer.bar, submerged);
}

}  // namespace

bool SectionPasses(const SectionSetting& setting, const SectionGeometry& g,
                   const BarArrangement& bars, TensionFace face, const SectionLoad& load) {
  if (!g.minSteelOk || !g.pitchOk) return false;
  const ConcreteAllowables& concrete = setting.concrete->levels[load.level];
  const SteelAllowables& steel = setting.steel->levels[load.level];
  const Real M = Abs(load.M) * 1.0e6L;
  if (!(M * g.x / g.Icr <= concrete.sigmaCa)) return false;
  Real sigmaSa = SigmaSaOf(steel, bars.tension, load.submerged);
  if (bars.second) sigmaSa = std::min(sigmaSa, SigmaSaOf(steel, *bars.second, load.submerged));
  if (!(kModularRatio * M * (g.dt - g.x) / g.Icr <= sigmaSa)) return false;
  if (bars.compression && !(kModularRatio * M * (g.x - bars.compression->cover) / g.Icr <=
                            SigmaSaOf(steel, *bars.compression, load.submerged))) {
    return false;
  }
  const Real Q = Abs(load.Q) * 1.0e3L;
  const Real lever = g.d * 7.0L / 8.0L;
  if (setting.rules->shear == ShearRule::Depth) {
    const Real cpt = ShearRatioFactor(*setting.rules, g.As / (kWidth * g.d));
    if (!(Q / (kWidth * g.d) <= concrete.tauA * cpt)) return false;
  } else if (!(Q / (kWidth * lever) <= concrete.tauA)) {
    return false;
  }
  const Real bondA = face == TensionFace::Top ? concrete.bondTopA : concrete.bondA;
  return Q / (g.perimeter * lever) <= bondA;
}

bool ConcreteShort(const SectionSetting& setting, const SectionGeometry& g,
                   const SectionLoad& load) {
  const ConcreteAllowables& concrete = setting.concrete->levels[load.level];
  const Real M = Abs(load.M) * 1.0e6L;
  if (M * g.x / g.Icr > concrete.sigmaCa) return true;
  if (setting.rules->shear == ShearRule::Depth) return false;
  const Real Q = Abs(load.Q) * 1.0e3L;
  return Q / (kWidth * (g.d * 7.0L / 8.0L)) > concrete.tauA;
}

SectionCheck CheckSection(const SectionSetting& setting, const BarArrangement& bars,
                          TensionFace face, const SectionLoad& load) {
  return CheckSection(setting, GeometryOf(setting, bars), bars, face, load);
}

SectionCheck CheckSection(const SectionSetting& setting, const SectionGeometry& g,
                          const BarArrangement& bars, TensionFace face, const SectionLoad& load) {
  const SectionRules& rules = *setting.rules;
  const ConcreteAllowables& concrete = setting.concrete->levels[load.level];
  const SteelAllowables& steel = setting.steel->levels[load.level];

  SectionCheck c;
  c.face = face;
  c.bars = bars;
  c.As = g.As;
  c.d = g.d;
  c.x = g.x;
  c.Icr = g.Icr;
  c.k = g.k;
  c.j = g.j;
  const Real M = Abs(load.M) * 1.0e6L;
  const Real Q = Abs(load.Q) * 1.0e3L;
  c.sigmaC = M * c.x / c.Icr;
  c.sigmaS = kModularRatio * M * (g.dt - c.x) / c.Icr;
  c.sigmaCa = concrete.sigmaCa;
  c.sigmaSa = SigmaSaOf(steel, bars.tension, load.submerged);
  if (bars.second) c.sigmaSa = std::min(c.sigmaSa, SigmaSaOf(steel, *bars.second, load.submerged));
  bool ok = c.sigmaC <= c.sigmaCa && c.sigmaS <= c.sigmaSa;
  if (bars.compression) {
    c.sigmaSComp = kModularRatio * M * (c.x - bars.compression->cover) / c.Icr;
    ok = ok && *c.sigmaSComp <= SigmaSaOf(steel, *bars.compression, load.submerged);
  }
  const Real Mrc = c.sigmaCa * c.Icr / c.x;
  const Real Mrs = c.sigmaSa * c.Icr / (kModularRatio * (g.dt - c.x));
  c.Mr = std::min(Mrc, Mrs) / 1.0e6L;
  const Real concreteRatio = c.sigmaC / c.sigmaCa;
  const Real steelRatio = c.sigmaS / c.sigmaSa;
  if (M > 0.0L) {
    c.governs = concreteRatio >= steelRatio ? SectionGoverns::Concrete : SectionGoverns::Steel;
  }
  const Real lever = c.d * 7.0L / 8.0L;
  if (rules.shear == ShearRule::Depth) {
    c.tau = Q / (kWidth * c.d);
    c.cpt = ShearRatioFactor(rules, c.As / (kWidth * c.d));
    c.tauA = concrete.tauA * *c.cpt;
    c.tauA2 = concrete.tauA2;
    if (c.tau > c.tauA) c.message = c.tauA2 && c.tau <= *c.tauA2 ? kShearBarsNeeded : kSectionShort;
  } else {
    c.tau = Q / (kWidth * lever);
    c.tauA = concrete.tauA;
  }
  c.bond = Q / (g.perimeter * lever);
  c.bondA = face == TensionFace::Top ? concrete.bondTopA : concrete.bondA;
  c.minSteel = g.minSteel;
  c.minSteelOk = g.minSteelOk;
  c.pitchOk = g.pitchOk;
  c.ratio = Larger(Larger(concreteRatio, steelRatio), c.tau / c.tauA);
  c.ok = ok && c.tau <= c.tauA && c.bond <= c.bondA && c.minSteelOk && c.pitchOk;
  return c;
}

}  // namespace korvanel
