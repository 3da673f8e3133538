// What the load cases show beside their pipeline: the back plane's pressure diagram of a case,
// whether a case takes the surface load, and the cases' ids and names.
#include "calc/cases/load_cases.h"

#include "calc/cases/back_pressure.h"
#include "calc/cases/case_models.h"
#include "calc/cases/case_wall.h"

namespace korvanel {

bool SurchargeActs(const StandardCase& entry, const LoadConditions& loads) {
  if (IsSeismic(entry) && loads.surchargeInSeismic) return *loads.surchargeInSeismic;
  return entry.surchargeActs;
}

std::vector<BackOrdinate> BackPressureDiagram(const CalcState& state, const Standard& standard,
                                              const LoadConditions& loads,
                                              const CaseResult& result) {
  const CaseWall w = CaseWallOf(state, standard, loads);
  const BackDiagram d = ModelOf(EarthPressureModelOf(state, standard, loads)).DiagramOf(w, result);
  const auto at = [&](Real z) {
    const Real sigma = EffectiveStress(w, d, z);
    const Real water = z > d.zw ? w.gammaW * (z - d.zw) : Real(0.0L);
    return BackOrdinate{z, (z <= d.zw ? d.K : d.KSub) * sigma, (z < d.zw ? d.K : d.KSub) * sigma,
                        water};
  };
  std::vector<BackOrdinate> corners{at(0.0L)};
  if (d.zw > 0.0L && d.zw < w.H0) corners.push_back(at(d.zw));
  corners.push_back(at(w.H0));
  return corners;
}

std::string CaseId(const Standard& standard, const CaseResult& result) {
  return standard.cases[result.standardCase].id + (result.unloaded ? "-unloaded" : "");
}

std::string CaseName(const Standard& standard, const CaseResult& result) {
  return standard.cases[result.standardCase].name +
         (result.unloaded ? "（踵版上の載荷重なし）" : "");
}

}  // namespace korvanel
