// PaintFigure: a figure of the core drawn to scale into a rectangle of any paint device.
#pragma once

#include <QPainter>
#include <QRectF>

#include "drawing/figure.h"

namespace korvanel {

/// Draws `figure` into `target` (device coordinates) at one scale for both directions,
/// centred; each text is fitted into its box, so texts that the figure keeps apart stay apart.
void PaintFigure(QPainter& painter, const Figure& figure, const QRectF& target);

/// The height that `figure` takes when drawn `width` wide, keeping its proportions.
qreal FigureHeightFor(const Figure& figure, qreal width);

}  // namespace korvanel
