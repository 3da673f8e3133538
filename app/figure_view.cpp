// The figure area: the wall to scale, or the lengths as read while the checks refuse them.
#include "app/figure_view.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "calc/text/number_format.h"
#include "drawing/build_figure.h"
#include "print/figure_painter.h"

namespace korvanel {

namespace {

// The wall's lengths lead the options, in the order of its picture.
constexpr std::size_t kLengthCount = 7;

}  // namespace

FigureView::FigureView(QWidget* parent) : QWidget(parent) {
  setObjectName("FigureView");
  // Room for the texts of any wall at their least size.
  setMinimumSize(490, 300);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FigureView::ShowRun(const BoxTexts& texts, const CalcResult& result) {
  texts_ = texts;
  result_ = result;
  case_.reset();  // the cases of another run: ShowCase draws this run's own
  Lay();
}

void FigureView::ShowCase(std::optional<ShownCase> shown) {
  case_ = std::move(shown);
  Lay();
}

QRectF FigureView::FigureArea() const { return QRectF(rect()).adjusted(8.0, 8.0, -8.0, -8.0); }

void FigureView::Lay() {
  const QRectF area = FigureArea();
  const qreal minText = kMinTextPoints * logicalDpiY() / 72.0;
  figure_ =
      case_ ? BuildCaseFigureFor(result_,
                                 {case_->standard, case_->loads, case_->results, case_->index},
                                 PaintedFigureOptions(), area.width(), area.height(), minText)
            : BuildFigureFor(result_, PaintedFigureOptions(), area.width(), area.height(), minText);
  update();
}

void FigureView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Lay();
}

QStringList FigureView::LengthTexts() const {
  QStringList texts;
  for (const char* option : std::span(kOptionOrder).first<kLengthCount>()) {
    const InputBox& box = *BoxOfOption(option);
    // The lengths go through the same steps of default text and ReadValue, so the list shows
    // numbers as read and not as typed.
    const std::string_view text = TextOrStart(texts_, box);
    texts << QStringLiteral("%1 = %2 mm")
                 .arg(QString::fromUtf8(box.symbol),
                      QString::fromStdString(Shortest(ReadValue(text, box.defaultValue))));
  }
  return texts;
}

void FigureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QColor(0x33, 0x33, 0x33));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (!figure_.Empty()) {
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFigure(painter, figure_, FigureArea());
    return;
  }
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font());
  const int lineHeight = metrics.height() + 4;
  int y = 12 + metrics.ascent();
  for (const QString& text : LengthTexts()) {
    painter.drawText(16, y, text);
    y += lineHeight;
  }
}

}  // namespace korvanel
