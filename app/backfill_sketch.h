// BackfillSketch: the small drawing of 背面土…, the wall's section with the backfill's surface,
// its strip loads and the heel end's back face as the dialog holds them.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "calc/base/calc_state.h"
#include "calc/cases/backfill_surface.h"
#include "calc/cases/load_conditions.h"

namespace korvanel {

/// Draws the surface of the conditions to scale (one scale for both directions, so that a slope
/// looks as steep as it is) behind the wall of the boxes, or says why there is nothing to draw.
class BackfillSketch : public QWidget {
  Q_OBJECT

 public:
  explicit BackfillSketch(QWidget* parent);

  /// The surface of `loads` behind the wall of `wall` (none: the boxes fail their checks, the
  /// surface alone is drawn).
  void Show(const std::optional<CalcState>& wall, const LoadConditions& loads);

  /// Nothing to draw, with the reason in its place.
  void ShowNothing(const QString& why);

  /// The texts of the drawing's labels, in the order painted.
  const QStringList& LabelTexts() const { return labels_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The wall's lengths the drawing needs, m.
  struct Wall {
    Real H0, t1, t2, t3, L1, L2;
  };

  std::optional<Wall> wall_;
  std::vector<SurfacePiece> pieces_;
  std::vector<StripLoad> strips_;
  QString why_;
  QStringList labels_;
};

}  // namespace korvanel
