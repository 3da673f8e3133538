// FigureView: the wall's figure in the verdict window, to scale with its pressure diagrams.
#pragma once

#include <QStringList>
#include <QWidget>

#include "calc/inputs.h"
#include "calc/result.h"
#include "drawing/figure.h"

namespace korvanel {

/// The figure area of 判定と断面図: the wall to scale with its lengths as the run read them on the
/// dimension lines, so that a length typed in the wrong unit ("3" for 3 m) shows at once as
/// "3"; while the checks refuse the values, the seven lengths as read.
class FigureView : public QWidget {
  Q_OBJECT

 public:
  explicit FigureView(QWidget* parent);

  /// Shows the run computed from `texts`.
  void ShowRun(const BoxTexts& texts, const CalcResult& result);

  /// The seven lengths as read, one text each ("Hd = 3000 mm"), in the order of the panel.
  QStringList LengthTexts() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BoxTexts texts_;
  Figure figure_;  ///< made once per edit, painted as often as needed
};

}  // namespace korvanel
