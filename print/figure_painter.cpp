// The figure's primitives in Qt: metres to device units, pens by line style, fills by part.
#include "print/figure_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "print/fonts.h"

namespace korvanel {

namespace {

// Line widths and arrow heads as fractions of the text height, so the figure looks the same
// at any size.
constexpr qreal kLineWidth = 0.07;
constexpr qreal kThinWidth = 0.035;
constexpr qreal kArrowLength = 0.55;

QColor ColourOf(FigurePart part) {
  switch (part) {
    case FigurePart::EarthPressure:
    case FigurePart::EarthResultant:
    case FigurePart::SlipPlane:
      return QColor(0xB3, 0x4A, 0x00);
    case FigurePart::ContactReport:
      return QColor(0x1F, 0x4E, 0x9A);
    case FigurePart::ContactOther:
      return QColor(0xC0, 0x10, 0x20);
    case FigurePart::Resultant:
      return QColor(0x20, 0x70, 0x30);
    case FigurePart::WaterLevel:
    case FigurePart::WaterPressure:
      return QColor(0x00, 0x6E, 0xB8);
    case FigurePart::Surcharge:
    case FigurePart::Fence:
      return QColor(0x6A, 0x1B, 0x9A);
    case FigurePart::Inertia:
      return QColor(0xA0, 0x00, 0x60);
    case FigurePart::Bars:
      return QColor(0xC6, 0x28, 0x28);
    case FigurePart::Dimension:
    case FigurePart::Leader:
      return QColor(0x40, 0x40, 0x40);
    default:
      return Qt::black;
  }
}

QBrush FillOf(FillStyle fill) {
  switch (fill) {
    case FillStyle::Concrete:
      return QColor(0xD8, 0xD8, 0xD8);
    case FillStyle::EarthLoad:
      return QColor(0xFC, 0xE1, 0xC8);
    case FillStyle::ContactLoad:
      return QColor(0xD3, 0xE4, 0xF6);
    case FillStyle::WaterLoad:
      return QColor(0xC8, 0xEC, 0xFA);
    default:
      return Qt::NoBrush;
  }
}

class FigurePainter {
 public:
  FigurePainter(QPainter& painter, const Figure& figure, const QRectF& target)
      : p_(painter), f_(figure) {
    const Box& b = figure.bounds;
    scale_ = FigureScale(figure, target);
    const qreal width = static_cast<qreal>(b.Width()) * scale_;
    const qreal height = static_cast<qreal>(b.Height()) * scale_;
    origin_ = {target.left() + (target.width() - width) / 2.0,
               target.top() + (target.height() - height) / 2.0};
    text_ = static_cast<qreal>(figure.textHeight) * scale_;
  }

  void Paint() {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    for (const Polygon& polygon : f_.polygons) {
      if (polygon.fill == FillStyle::SoilHatch) Hatch(polygon);
    }
    for (const Polygon& polygon : f_.polygons) {
      if (polygon.fill != FillStyle::SoilHatch) Area(polygon);
    }
    for (const Dimension& dimension : f_.dimensions) DimensionLine(dimension);
    for (const Polyline& line : f_.lines) Line(line);
    for (const Label& label : f_.labels) Text(label);
    p_.restore();
  }

 private:
  QPointF Map(const Point& point) const {
    return {origin_.x() + static_cast<qreal>(point.x - f_.bounds.left) * scale_,
            origin_.y() + static_cast<qreal>(f_.bounds.top - point.y) * scale_};
  }
  QRectF Map(const Box& box) const {
    return QRectF(Map(Point{box.left, box.top}), Map(Point{box.right, box.bottom}));
  }
  QPolygonF Map(const std::vector<Point>& points) const {
    QPolygonF polygon;
    for (const Point& point : points) polygon << Map(point);
    return polygon;
  }

  QPen PenOf(LineStyle style, FigurePart part) const {
    QPen pen(ColourOf(part));
    pen.setWidthF(text_ * (style == LineStyle::Thin ? kThinWidth : kLineWidth));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (style == LineStyle::Dashed) pen.setDashPattern({6.0, 4.0});
    return pen;
  }

  void Hatch(const Polygon& polygon) {
    const QPolygonF area = Map(polygon.points);
    QPainterPath clip;
    clip.addPolygon(area);
    p_.save();
    p_.setClipPath(clip);
    p_.setPen(PenOf(LineStyle::Thin, polygon.part));
    const QRectF box = area.boundingRect();
    const qreal spacing = std::max(static_cast<qreal>(f_.hatchSpacing) * scale_, 1.0);
    // Strokes at 45°, falling to the left, as ground is hatched.
    for (qreal x = box.left() - box.height(); x < box.right(); x += spacing) {
      p_.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    }
    p_.restore();
  }

  void Area(const Polygon& polygon) {
    p_.setPen(PenOf(polygon.line, polygon.part));
    p_.setBrush(FillOf(polygon.fill));
    p_.drawPolygon(Map(polygon.points));
    p_.setBrush(Qt::NoBrush);
  }

  void ArrowHead(QPointF tip, QPointF from, const QColor& colour) {
    const QLineF shaft(tip, from);
    if (shaft.length() <= 0.0) return;
    const qreal length = std::min(text_ * kArrowLength, shaft.length() * 0.45);
    const qreal angle = qDegreesToRadians(shaft.angle());
    const qreal spread = qDegreesToRadians(16.0);
    auto corner = [&](qreal turn) {
      return tip + QPointF(std::cos(angle + turn) * length, -std::sin(angle + turn) * length);
    };
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawPolygon(QPolygonF{tip, corner(spread), corner(-spread)});
    p_.restore();
  }

  void Line(const Polyline& line) {
    const QPolygonF points = Map(line.points);
    p_.setPen(PenOf(line.line, line.part));
    p_.drawPolyline(points);
    if (line.arrow && points.size() >= 2) {
      ArrowHead(points.back(), points[points.size() - 2], ColourOf(line.part));
    }
  }

  void DimensionLine(const Dimension& d) {
    const QPointF from = Map(d.from), to = Map(d.to);
    const QPen pen = PenOf(LineStyle::Thin, FigurePart::Dimension);
    p_.setPen(pen);
    // Extension lines from what is measured to a little beyond the dimension line.
    const qreal beyond = text_ * 0.3;
    for (const auto& [object, end] :
         {std::pair{Map(d.fromObject), from}, std::pair{Map(d.toObject), to}}) {
      QLineF extension(object, end);
      if (extension.length() > 0.0) {
        extension.setLength(extension.length() + beyond);
        p_.drawLine(extension);
      }
    }
    p_.drawLine(from, to);
    ArrowHead(from, to, pen.color());
    ArrowHead(to, from, pen.color());
  }

  void Text(const Label& label) {
    const QRectF box = Map(label.box);
    QRectF textBox = box;
    if (label.sample) {
      const qreal sample = text_ * 2.0;
      const qreal y = box.center().y();
      const QPen pen = PenOf(*label.sample, label.samplePart.value_or(label.part));
      p_.setPen(pen);
      p_.drawLine(QPointF(box.left() + text_ * 0.2, y),
                  QPointF(box.left() + sample - text_ * 0.3, y));
      textBox.setLeft(box.left() + sample);
    }
    QFont font = ProportionalFont();
    const qreal dpi = p_.device() ? p_.device()->logicalDpiY() : 96.0;
    // The font's em is the figure's text height; a text wider than its box is set smaller.
    qreal points = text_ * 72.0 / dpi;
    // Unhinted, the width measured is the width drawn even at the few pixels of a screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    const QString text = QString::fromStdString(label.text);
    for (int attempt = 0; attempt < 4; ++attempt) {
      const qreal width = QFontMetricsF(font, p_.device()).horizontalAdvance(text);
      if (width <= textBox.width()) break;
      points *= textBox.width() / width * 0.98;
      font.setPointSizeF(points);
    }
    p_.setFont(font);
    p_.setPen(ColourOf(label.part));
    p_.drawText(textBox, (label.sample ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                text);
  }

  QPainter& p_;
  const Figure& f_;
  qreal scale_ = 1.0;
  QPointF origin_;
  qreal text_ = 1.0;  // the text height in device units
};

}  // namespace

void PaintFigure(QPainter& painter, const Figure& figure, const QRectF& target) {
  if (figure.Empty() || !(figure.bounds.Width() > 0.0L) || !(figure.bounds.Height() > 0.0L)) return;
  FigurePainter(painter, figure, target).Paint();
}

FigureOptions PaintedFigureOptions() {
  // A large em measures the advance of each glyph to well under a per cent.
  constexpr int kEm = 200;
  QFont font = ProportionalFont();
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPixelSize(kEm);
  const QFontMetricsF metrics(font);
  FigureOptions options;
  options.textWidth = [metrics](std::string_view text) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // A little air, so that the text fits its box at any device's rounding.
    return static_cast<long double>(metrics.horizontalAdvance(string)) / kEm * 1.03L;
  };
  return options;
}

qreal FigureScale(const Figure& figure, const QRectF& target) {
  return std::min(target.width() / static_cast<qreal>(figure.bounds.Width()),
                  target.height() / static_cast<qreal>(figure.bounds.Height()));
}

qreal FigureHeightFor(const Figure& figure, qreal width) {
  if (!(figure.bounds.Width() > 0.0L)) return 0.0;
  return width * static_cast<qreal>(figure.bounds.Height() / figure.bounds.Width());
}

}  // namespace korvanel
