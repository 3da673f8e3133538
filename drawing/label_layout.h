// LabelLayout: text boxes estimated in figure units, each placed where it overlaps no other.
#pragma once

#include <string_view>
#include <vector>

#include "drawing/figure.h"

namespace korvanel {

/// The width of `text` (UTF-8) set `height` high, as the figure reserves it: a full-width
/// character one height wide, an ASCII or half-width one 0.6. The painter fits each text into
/// this width, so the estimate only has to be close.
long double EstimateTextWidth(std::string_view text, long double height);

/// The height of a text's box for a text `height` high: its ascent, descent and some air.
long double TextBoxHeight(long double height);

/// Where a text wants to stand against the point it names.
enum class Side { Above, Below, Left, Right, Centre };

/// Places text boxes one after the other: each at the free spot nearest to the place it
/// wants, so that no two placed boxes overlap and none overlaps an obstacle.
class LabelLayout {
 public:
  explicit LabelLayout(long double textHeight) : height_(textHeight) {}

  /// Something a text should not cover: a part of the drawing, a dimension line.
  void AddObstacle(const Box& box) { obstacles_.push_back(box); }

  /// The `wanted` box of a text standing on `side` of what it names, moved as little as it
  /// takes to be free; it counts as placed from then on.
  Box Place(const Box& wanted, Side side);

  /// The box a text would have at its wanted place, before any move.
  Box Wanted(Point at, Side side, long double width, long double boxHeight) const;

 private:
  bool Free(const Box& box) const;

  long double height_;
  std::vector<Box> placed_;
  std::vector<Box> obstacles_;
};

}  // namespace korvanel
