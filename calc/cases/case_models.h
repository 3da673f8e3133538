// CaseModels: the models of the stages of the load cases that a standard and the conditions
// choose: the earth pressure on the back plane and the bearing capacity.
#pragma once

#include <variant>

#include "calc/cases/backfill_earth_pressure.h"
#include "calc/cases/bearing_rule.h"
#include "calc/cases/coefficient_earth_pressure.h"
#include "calc/cases/earth_pressure_model.h"
#include "calc/cases/kokuji1113_bearing.h"
#include "calc/cases/load_conditions.h"
#include "calc/cases/road_iv_bearing.h"
#include "calc/cases/standard.h"
#include "calc/tables/design_tables.h"

namespace korvanel {

/// Every earth-pressure model, and every bearing rule: each wall holds the one chosen in place,
/// so that a wall of a search costs no allocation.
using EarthPressureModels = std::variant<CoefficientEarthPressure, BackfillEarthPressure>;
using BearingRules = std::variant<Kokuji1113Bearing, RoadIvBearing>;

/// The model held, as its interface.
inline const EarthPressureModel& ModelOf(const EarthPressureModels& models) {
  return std::visit([](const auto& model) -> const EarthPressureModel& { return model; }, models);
}
inline const BearingRule& RuleOf(const BearingRules& rules) {
  return std::visit([](const auto& rule) -> const BearingRule& { return rule; }, rules);
}

struct CaseModels {
  EarthPressureModels earthPressure;
  BearingRules bearing;
  const ReactionLimits* reactionLimits;  ///< of the ground under the base; null: none checked
};

/// The bearing rule of `standard`'s method for the wall of `state` under `loads`.
BearingRules BearingRuleOf(const CalcState& state, const Standard& standard,
                           const LoadConditions& loads);

/// The earth-pressure model for the wall of `state` under `standard` and `loads`, its trial wedges
/// through `wedges` where one is given.
EarthPressureModels EarthPressureModelOf(const CalcState& state, const Standard& standard,
                                         const LoadConditions& loads,
                                         TrialWedgeMemo* wedges = nullptr);

/// The models for the wall of `state` under `standard` and `loads`.
CaseModels CaseModelsOf(const CalcState& state, const DesignTables& tables,
                        const Standard& standard, const LoadConditions& loads,
                        TrialWedgeMemo* wedges = nullptr);

}  // namespace korvanel
