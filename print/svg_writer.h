// The figure alone as an SVG file, for use in other documents.
#pragma once

#include <QByteArray>
#include <filesystem>

#include "drawing/figure.h"

namespace korvanel {

/// The figure as an SVG document, to scale, about 170 mm on its longer side.
QByteArray SvgBytes(const Figure& figure);

/// Replaces `path` with the figure's SVG through a temporary file and a rename; raises
/// FileError with the system's text when it cannot, leaving any old file as it was.
void WriteSvg(const std::filesystem::path& path, const Figure& figure);

}  // namespace korvanel
