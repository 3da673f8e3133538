// EarthPressureModel: how a load case finds the earth pressure on the back plane; each model is a
// file of its own behind this interface, chosen by CaseModelsOf.
#pragma once

#include <optional>

#include "calc/cases/back_pressure.h"
#include "calc/cases/case_result.h"
#include "calc/cases/case_wall.h"

namespace korvanel {

/// What over the heel stands on the wall with the back face of a model: the column of soil under
/// the stem's top (the weight table's 背面土), the surface load and strips on the heel, and more
/// soil (x from the toe edge, y above the base bottom).
struct HeelHolding {
  bool column = true;     ///< false where the back face cuts through the column
  bool surcharge = true;  ///< false where the surface over the heel lies outside the back face
  std::optional<CaseWeight> soil;  ///< above the stem's top, or the part of the column inside
};

class EarthPressureModel {
 public:
  virtual ~EarthPressureModel() = default;

  /// The case's coefficients and surcharge, set in `result` (K, KSubmerged, KEA, qe), and its
  /// diagram on the back plane; empty, with the case's message set, where the model has no
  /// solution for the case.
  virtual std::optional<BackDiagram> Diagram(const CaseWall& wall, const CaseSetting& setting,
                                             CaseResult& result) const = 0;

  /// What over the heel the wall carries: by default the column and the surcharge, no more.
  virtual HeelHolding HeldOverHeel() const { return {}; }

  /// The diagram of a case this model computed before, from the values it set in `result`.
  virtual BackDiagram DiagramOf(const CaseWall& wall, const CaseResult& result) const = 0;
};

}  // namespace korvanel
