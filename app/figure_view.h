// FigureView: the wall's figure in the verdict window, to scale with its pressure diagrams.
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <optional>

#include "calc/base/inputs.h"
#include "calc/base/result.h"
#include "calc/cases/case_result.h"
#include "calc/cases/load_conditions.h"
#include "calc/cases/standard.h"
#include "drawing/figure.h"

namespace korvanel {

/// The figure area of 判定と断面図: the wall to scale with its lengths as the run read them on the
/// dimension lines, so that a length typed in the wrong unit ("3" for 3 m) shows at once as
/// "3"; while the checks refuse the values, the seven lengths as read. Its texts are never
/// smaller than kMinTextPoints: in a small view the layout makes room for them.
class FigureView : public QWidget {
  Q_OBJECT

 public:
  /// The smallest text size of the figure on screen, in points.
  static constexpr qreal kMinTextPoints = 9.0;

  explicit FigureView(QWidget* parent);

  /// Shows the run computed from `texts`, as its section.
  void ShowRun(const BoxTexts& texts, const CalcResult& result);

  /// One load case of the run under its loads, drawn in place of the section.
  struct ShownCase {
    Standard standard;
    LoadConditions loads;
    CaseResults results;
    std::size_t index = 0;  ///< the case in `results.cases`
  };

  /// Shows the run's wall under `shown` instead of the section, or the section again when empty.
  void ShowCase(std::optional<ShownCase> shown);

  /// The seven lengths as read, one text each ("Hd = 3000 mm"), in the order of the panel.
  QStringList LengthTexts() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRectF FigureArea() const;
  void Lay();

  BoxTexts texts_;
  CalcResult result_;
  std::optional<ShownCase> case_;
  Figure figure_;  ///< laid out once per edit and per size, painted as often as needed
};

}  // namespace korvanel
