// BackfillEarthPressure: the earth pressure on the back face (the vertical through the heel end,
// the stem's back face, or the line from the heel end to the stem's top) from the backfill's
// geometry, by Coulomb's closed form or the trial wedge, with its wall friction and its point of
// application.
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
  /// cohesion, friction, back face, application); its wedges through `wedges` where one is given.
  BackfillEarthPressure(const CalcState& state, const LoadConditions& loads,
                        TrialWedgeMemo* wedges = nullptr);

  std::optional<BackDiagram> Diagram(const CaseWall& wall, const CaseSetting& setting,
                                     CaseResult& result) const override;
  HeelHolding HeldOverHeel() const override { return held_; }
  BackDiagram DiagramOf(const CaseWall& wall, const CaseResult& result) const override;

 private:
  EarthMethod method_;
  WallFriction friction_;
  BackFace face_;
  EarthApplication application_;
  Real phi_, c_, gamma_, surcharge_;
  bool crack_;
  Real footX_, footY_;  // the face's foot P0 from the toe edge and above the base bottom
  Real H_;              // the face's vertical height: for the heel end's, with the surface's rise
  Real alpha_;          // of the face from the vertical, degrees
  Real run_;            // from the face's foot back to the stem's top, horizontally
  std::vector<WedgePoint> surface_;   // after the top of the back face, in its frame
  std::vector<SurfaceStrip> strips_;  // the conditions' strips in that frame, beside the uniform q
  Real qeFrom_;                       // where the uniform q starts in that frame: at the face's top
  Real beyond_;                       // degrees
  Real topAngle_;                     // of the surface where it leaves the face's top, degrees
  Real steepest_;                     // the steepest rise of the surface, degrees
  HeelHolding held_;
  TrialWedgeMemo* wedges_;
};

}  // namespace korvanel
