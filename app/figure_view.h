// FigureView: the wall's figure in the verdict window; for now the lengths as the run reads them.
#pragma once

#include <QStringList>
#include <QWidget>

#include "calc/inputs.h"
#include "calc/result.h"

namespace korvanel {

/// The figure area of 判定と断面図. It paints what the boxes give as the run reads them, so that a
/// length typed in the wrong unit ("3" for 3 m) shows at once as "3 mm".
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
  CalcResult result_;  ///< for the figure to scale
};

}  // namespace korvanel
