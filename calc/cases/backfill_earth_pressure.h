// BackfillEarthPressure: the earth pressure on the vertical through the heel end from the
// backfill's geometry, by Coulomb's closed form or the trial wedge, with its wall friction.
#pragma once

#include <vector>

#include "calc/cases/earth_pressure_model.h"
#include "calc/cases/load_conditions.h"
#include "calc/earth/trial_wedge.h"
#include "calc/earth/trial_wedge_memo.h"

namespace korvanel {

class BackfillEarthPressure : public EarthPressureModel {
 public:
  /// The model of the wall of `state` (φ, c, γ, its heel) under `loads` (method, surface, strips,
  /// cohesion, friction); its wedges through `wedges` where one is given.
  BackfillEarthPressure(const CalcState& state, const LoadConditions& loads,
                        TrialWedgeMemo* wedges = nullptr);

  std::optional<BackDiagram> Diagram(const CaseWall& wall, const CaseSetting& setting,
                                     CaseResult& result) const override;
  std::optional<CaseWeight> SoilAboveStem() const override { return soil_; }
  BackDiagram DiagramOf(const CaseWall& wall, const CaseResult& result) const override;

 private:
  EarthMethod method_;
  WallFriction friction_;
  Real phi_, c_, gamma_, surcharge_;
  bool crack_;
  Real B_, L1_;
  Real H_;  // the height of the back face: H0 and the rise of the surface over the heel
  std::vector<WedgePoint> surface_;   // after the top of the back face, in its frame
  std::vector<SurfaceStrip> strips_;  // the conditions' strips in that frame, beside the uniform q
  Real beyond_;                       // degrees
  Real heelEndAngle_;                 // of the surface where it leaves the heel end, degrees
  Real steepest_;                     // the steepest rise of the surface, degrees
  std::optional<CaseWeight> soil_;
  TrialWedgeMemo* wedges_;
};

}  // namespace korvanel
