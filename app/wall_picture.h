// The drawings of the program: the wall's cross-section beside the dimension boxes, and the icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace korvanel {

/// The picture of the input panel (325 × 260): a cantilever wall with its ground and
/// the dimension lines that the panel's labels and boxes stand next to.
QPixmap WallPicture();

/// The 32 × 32 icon of the program: the wall in a few strokes.
QIcon ProgramIcon();

}  // namespace korvanel
