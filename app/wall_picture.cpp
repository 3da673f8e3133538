// Vector drawings of the wall, made when the window is created.
#include "app/wall_picture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace korvanel {

namespace {

// The picture lies at (-12, 25) on the panel; drawing in panel coordinates keeps each
// dimension line next to the label and box that name it.
constexpr QPointF kPanelToPicture(12.0, -25.0);

// Panel coordinates of the wall.
constexpr double kTop = 40.0;  // top of the stem and ground behind it
constexpr double kFrontGround = 165.0;
constexpr double kSlabTop = 205.0;
constexpr double kSlabBottom = 240.0;
constexpr double kToeEnd = 72.0;      // point A, clear of 「根入深さDf」 beside it
constexpr double kFrontBase = 120.0;  // point D
constexpr double kBackFace = 175.0;   // point D'
constexpr double kHeelEnd = 240.0;    // point B
constexpr double kFrontTop = 150.0;
constexpr double kRightDimension = 286.0;
constexpr double kLeftDimension = 6.0;
constexpr double kBottomDimension = 250.0;
constexpr double kTopDimension = 36.0;

const QColor kConcrete(0xd8, 0xd8, 0xd8);
const QColor kSoil(0x8a, 0x6a, 0x3c);
const QColor kDimension(0x1f, 0x3f, 0x9f);

// Front face x at height y: the face slopes from the top thickness to the base thickness.
double FrontFaceAt(double y) {
  return kFrontTop + (kFrontBase - kFrontTop) * (y - kTop) / (kSlabTop - kTop);
}

void DrawGround(QPainter& painter, double left, double right, double y) {
  painter.setPen(QPen(kSoil, 1.4));
  painter.drawLine(QPointF(left, y), QPointF(right, y));
  painter.setPen(QPen(kSoil, 1.0));
  for (double x = left + 6.0; x <= right; x += 7.0) {
    painter.drawLine(QPointF(x, y), QPointF(x - 5.0, y + 5.0));
  }
}

void DrawArrowHead(QPainter& painter, QPointF tip, QPointF direction) {
  const QPointF back = tip - direction * 5.0;
  const QPointF side(-direction.y() * 2.0, direction.x() * 2.0);
  painter.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

// A dimension line between two points with arrow heads at both ends.
void DrawDimension(QPainter& painter, QPointF from, QPointF to) {
  painter.drawLine(from, to);
  const QPointF delta = to - from;
  const double length = std::hypot(delta.x(), delta.y());
  const QPointF unit = delta / length;
  DrawArrowHead(painter, to, unit);
  DrawArrowHead(painter, from, -unit);
}

// A chain of dimensions along a line through the given stations.
void DrawVerticalChain(QPainter& painter, double x, std::initializer_list<double> ys) {
  double previous = *ys.begin();
  for (const double y : ys) {
    painter.drawLine(QPointF(x - 4.0, y), QPointF(x + 4.0, y));
    if (y != previous) DrawDimension(painter, QPointF(x, previous), QPointF(x, y));
    previous = y;
  }
}

void DrawHorizontalChain(QPainter& painter, double y, std::initializer_list<double> xs) {
  double previous = *xs.begin();
  for (const double x : xs) {
    painter.drawLine(QPointF(x, y - 6.0), QPointF(x, y + 4.0));
    if (x != previous) DrawDimension(painter, QPointF(previous, y), QPointF(x, y));
    previous = x;
  }
}

// Stem and footing slab: the back face vertical, the front face sloping to the slab.
QPolygonF WallOutline() {
  return QPolygonF({{kFrontTop, kTop},
                    {kBackFace, kTop},
                    {kBackFace, kSlabTop},
                    {kHeelEnd, kSlabTop},
                    {kHeelEnd, kSlabBottom},
                    {kToeEnd, kSlabBottom},
                    {kToeEnd, kSlabTop},
                    {kFrontBase, kSlabTop}});
}

void DrawWall(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 1.4));
  painter.setBrush(kConcrete);
  painter.drawPolygon(WallOutline());
}

void DrawDimensions(QPainter& painter) {
  painter.setPen(QPen(kDimension, 1.0));
  painter.setBrush(kDimension);
  DrawHorizontalChain(painter, kTopDimension, {kFrontTop, kBackFace});
  DrawHorizontalChain(painter, kBottomDimension, {kToeEnd, kFrontBase, kBackFace, kHeelEnd});
  DrawVerticalChain(painter, kRightDimension, {kTop, kFrontGround, kSlabTop, kSlabBottom});
  DrawVerticalChain(painter, kLeftDimension, {kFrontGround, kSlabBottom});

  // Extension lines carry the levels out to the dimension lines.
  painter.setPen(QPen(kDimension, 0.8, Qt::DashLine));
  painter.drawLine(QPointF(kBackFace, kFrontGround), QPointF(kRightDimension, kFrontGround));
  painter.drawLine(QPointF(kHeelEnd, kSlabTop), QPointF(kRightDimension, kSlabTop));
  painter.drawLine(QPointF(kHeelEnd, kSlabBottom), QPointF(kRightDimension, kSlabBottom));
  painter.drawLine(QPointF(kLeftDimension, kSlabBottom), QPointF(kToeEnd, kSlabBottom));
  painter.drawLine(QPointF(kFrontTop, kTop), QPointF(kFrontTop, kTopDimension));
}

QImage Draw(QSize size, double scale, const std::function<void(QPainter&)>& draw) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  draw(painter);
  return image;
}

}  // namespace

QPixmap WallPicture() {
  return QPixmap::fromImage(Draw(QSize(325, 260), 1.0, [](QPainter& painter) {
    painter.translate(kPanelToPicture);
    DrawGround(painter, kBackFace, 320.0, kTop);
    DrawGround(painter, -12.0, FrontFaceAt(kFrontGround), kFrontGround);
    DrawWall(painter);
    DrawDimensions(painter);
  }));
}

QIcon ProgramIcon() {
  // The wall alone, scaled down from the picture's coordinates into the icon.
  return QIcon(QPixmap::fromImage(Draw(QSize(32, 32), 28.0 / 200.0, [](QPainter& painter) {
    painter.translate(-kToeEnd + 12.0, -kTop + 4.0);
    painter.setPen(QPen(Qt::black, 8.0));
    painter.setBrush(QColor(0x9a, 0x9a, 0x9a));
    painter.drawPolygon(WallOutline());
    painter.setPen(QPen(kSoil, 10.0));
    painter.drawLine(QPointF(kBackFace, kTop), QPointF(kHeelEnd + 10.0, kTop));
  })));
}

}  // namespace korvanel
