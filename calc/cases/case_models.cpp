// The one place where a stage of the load cases takes its model.
#include "calc/cases/case_models.h"

namespace korvanel {

EarthPressureModels EarthPressureModelOf(const CalcState& state, const Standard&,
                                         const LoadConditions& loads, TrialWedgeMemo* wedges) {
  if (loads.earthMethod != EarthMethod::Ka) return BackfillEarthPressure(state, loads, wedges);
  return CoefficientEarthPressure(state, loads);
}

BearingRules BearingRuleOf(const CalcState& state, const Standard& standard,
                           const LoadConditions& loads) {
  if (standard.bearing.method == BearingMethod::RoadIv) {
    return RoadIvBearing(state, standard, loads);
  }
  return Kokuji1113Bearing(state, standard, loads);
}

CaseModels CaseModelsOf(const CalcState& state, const DesignTables&, const Standard& standard,
                        const LoadConditions& loads, TrialWedgeMemo* wedges) {
  return {EarthPressureModelOf(state, standard, loads, wedges),
          BearingRuleOf(state, standard, loads),
          ReactionLimitsOf(standard.bearing, loads.foundationGround)};
}

}  // namespace korvanel
