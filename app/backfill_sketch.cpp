// The backfill's sketch: the wall's section, the soil under the surface's pieces, the strips'
// arrows, each rising piece's 1:n and the heel end's back face, fitted to the widget.
#include "app/backfill_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "calc/text/number_format.h"

namespace korvanel {

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 210;
constexpr int kMargin = 10;
// The strips' arrows stand this far above the surface, and this far apart.
constexpr double kArrowPixels = 16.0;
constexpr double kArrowStep = 11.0;

const QColor kSoil(0xe8, 0xdc, 0xc0);
const QColor kSurface(0x6b, 0x4a, 0x1e);
const QColor kConcrete(0xc8, 0xc8, 0xc8);
const QColor kLoad(0x1f, 0x4e, 0xa8);

double D(Real x) { return static_cast<double>(x.value()); }

QString SlopeText(const SurfacePiece& piece) {
  return QString::fromStdString("1:" + FormatFixed(*piece.run, 0, 2));
}

bool Rises(const SurfacePiece& piece) { return piece.run && *piece.run > 0.0L; }

QString StripText(const StripLoad& strip) {
  return QString::fromStdString("q=" + Shortest(strip.q)) + QStringLiteral("kN/㎡");
}

const QString kBackFaceText = QStringLiteral("仮想背面");

}  // namespace

BackfillSketch::BackfillSketch(QWidget* parent) : QWidget(parent) {
  setObjectName("BackfillSketch");
  setFixedSize(kWidth, kHeight);
}

void BackfillSketch::Show(const std::optional<CalcState>& wall, const LoadConditions& loads) {
  wall_.reset();
  if (wall)
    wall_ = Wall{
        StemHeightAboveSlab(*wall) + wall->t3, wall->t1, wall->t2, wall->t3, wall->L1, wall->L2};
  pieces_ = SurfacePiecesOf(loads);
  strips_ = loads.strips;
  why_.clear();
  labels_.clear();
  for (const SurfacePiece& piece : pieces_) {
    if (Rises(piece)) labels_ << SlopeText(piece);
  }
  for (const StripLoad& strip : strips_) labels_ << StripText(strip);
  if (wall_ && wall_->L1 > 0.0L) labels_ << kBackFaceText;
  update();
}

void BackfillSketch::ShowNothing(const QString& why) {
  wall_.reset();
  pieces_.clear();
  strips_.clear();
  labels_.clear();
  why_ = why;
  update();
}

void BackfillSketch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QColor(0x99, 0x99, 0x99));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (pieces_.empty()) {
    painter.setPen(QColor(0x66, 0x66, 0x66));
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     Qt::AlignCenter | Qt::TextWordWrap, why_);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);

  // The extent: the wall, every vertex and strip edge, and room beyond them for the ray.
  const double bottom = wall_ ? -D(wall_->H0) : -1.5;
  const double left = wall_ ? -D(wall_->L2 + wall_->t2) - 0.2 : -0.6;
  double far = wall_ ? D(wall_->L1) : 0.0;
  double top = 0.0;
  for (const SurfacePiece& p : pieces_) {
    far = std::max(far, D(p.x0));
    top = std::max(top, D(p.y0));
    if (p.x1) far = std::max(far, D(*p.x1));
  }
  for (const StripLoad& s : strips_) {
    far = std::max(far, D(s.x1));
    if (s.x2) far = std::max(far, D(*s.x2));
  }
  const double right = far + std::max(1.5, 0.35 * (far - left));
  const auto heightAt = [this](double x) {
    const Real dx(static_cast<long double>(x));
    return D(SurfaceHeightOn(SurfacePieceAt(pieces_, dx), dx));
  };
  top = std::max(top, heightAt(right));
  const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const QFontMetricsF metrics(font());
  // Room above the surface for the strips' arrows and the labels.
  const double headroom = kArrowPixels + 2.0 * metrics.height();
  const double scale = std::min(area.width() / (right - left),
                                (area.height() - headroom) / std::max(top - bottom, 0.5));
  const double x0 = area.left() + (area.width() - (right - left) * scale) / 2.0;
  const double y0 = area.bottom();
  const auto at = [&](double x, double y) {
    return QPointF(x0 + (x - left) * scale, y0 - (y - bottom) * scale);
  };

  // The soil behind the wall up to the surface.
  QPolygonF surface;
  surface << at(0.0, 0.0);
  for (const SurfacePiece& p : pieces_) {
    if (p.x1) surface << at(D(*p.x1), D(p.y1));
  }
  surface << at(right, heightAt(right));
  QPolygonF soil = surface;
  soil << at(right, bottom) << at(0.0, bottom);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSoil);
  painter.drawPolygon(soil);

  if (wall_) {
    const Wall& w = *wall_;
    const double slabTop = D(w.t3 - w.H0);
    QPolygonF section;
    section << at(-D(w.L2 + w.t2), bottom) << at(D(w.L1), bottom) << at(D(w.L1), slabTop)
            << at(0.0, slabTop) << at(0.0, 0.0) << at(-D(w.t1), 0.0) << at(-D(w.t2), slabTop)
            << at(-D(w.L2 + w.t2), slabTop);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(kConcrete);
    painter.drawPolygon(section);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kSurface, 2.0));
  painter.drawPolyline(surface);

  // Each rising piece's 1:n above the middle of it, or in the soil under it where a strip's
  // arrows stand there.
  painter.setPen(Qt::black);
  for (const SurfacePiece& p : pieces_) {
    if (!Rises(p)) continue;
    // A ray's text stands well along it, clear of the piece before it.
    const double middle = p.x1 ? (D(p.x0) + D(*p.x1)) / 2.0 : D(p.x0) + 0.6 * (right - D(p.x0));
    const bool loaded = std::any_of(strips_.begin(), strips_.end(), [middle](const StripLoad& s) {
      return D(s.x1) <= middle && (!s.x2 || middle <= D(*s.x2));
    });
    const QPointF point = at(middle, heightAt(middle));
    const QString text = SlopeText(p);
    const double width = metrics.horizontalAdvance(text);
    QPointF place = loaded ? QPointF(point.x() + 4.0, point.y() + metrics.ascent() + 2.0)
                           : QPointF(point.x() - width - 4.0, point.y() - 4.0);
    place.setX(std::min(place.x(), area.right() - width));
    painter.drawText(place, text);
  }

  for (const StripLoad& strip : strips_) {
    const double from = D(strip.x1), to = strip.x2 ? std::min(D(*strip.x2), right) : right;
    if (!(to > from)) continue;
    painter.setPen(QPen(kLoad, 1.0));
    // The band of the arrows' tails follows the surface over the strip.
    const QPointF up(0.0, kArrowPixels);
    QPolygonF band;
    band << at(from, heightAt(from)) - up;
    for (const SurfacePiece& p : pieces_) {
      if (p.x1 && D(*p.x1) > from && D(*p.x1) < to) band << at(D(*p.x1), D(p.y1)) - up;
    }
    band << at(to, heightAt(to)) - up;
    painter.drawPolyline(band);
    const double span = band.back().x() - band.front().x();
    const int arrows = std::max(2, static_cast<int>(span / kArrowStep) + 1);
    for (int i = 0; i < arrows; ++i) {
      const double x = from + (to - from) * i / (arrows - 1);
      const QPointF foot = at(x, heightAt(x));
      painter.drawLine(foot - up, foot);
      painter.drawLine(foot, foot + QPointF(-2.5, -4.0));
      painter.drawLine(foot, foot + QPointF(2.5, -4.0));
    }
    double highest = band.front().y();
    for (const QPointF& point : band) highest = std::min(highest, point.y());
    painter.drawText(QPointF(band.front().x(), highest - 3.0), StripText(strip));
  }

  if (wall_ && wall_->L1 > 0.0L) {
    const double x = D(wall_->L1);
    painter.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
    const QPointF foot = at(x, bottom), head = at(x, heightAt(x));
    painter.drawLine(foot, head);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(foot.x() + 4.0, foot.y() - 4.0), kBackFaceText);
  }
}

}  // namespace korvanel
