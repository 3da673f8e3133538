// Figure: the wall's section drawn to scale as a few primitives in metres, for any painter.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvanel {

/// A point of a figure in metres: x from the toe edge A towards the back, y up from the base.
struct Point {
  long double x = 0.0L;
  long double y = 0.0L;
  bool operator==(const Point&) const = default;
};

/// An axis-parallel rectangle in metres; `left` ≤ `right`, `bottom` ≤ `top`.
struct Box {
  long double left = 0.0L, bottom = 0.0L, right = 0.0L, top = 0.0L;

  /// The box of the points [first, last), which must not be empty.
  template <class Iterator>
  static Box Bounding(Iterator first, Iterator last) {
    Box box{first->x, first->y, first->x, first->y};
    for (; first != last; ++first) box.Extend(*first);
    return box;
  }
  /// Grows the box to hold `p`.
  void Extend(const Point& p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  /// Grows the box to hold `other`.
  void Extend(const Box& other) {
    Extend(Point{other.left, other.bottom});
    Extend(Point{other.right, other.top});
  }

  long double Width() const { return right - left; }
  long double Height() const { return top - bottom; }
  /// Whether the two boxes share interior area (touching edges do not count).
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
  /// Whether `other` lies wholly inside this box.
  bool Contains(const Box& other) const {
    return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
  }
};

/// How a line is stroked.
enum class LineStyle { Solid, Dashed, Thin };

/// How an area is filled.
enum class FillStyle {
  None,         ///< outline only
  Concrete,     ///< the stem and the footing slab
  SoilHatch,    ///< the band under a ground line, hatched at the figure's hatch spacing
  EarthLoad,    ///< the earth pressure on the back
  ContactLoad,  ///< the contact pressure under the slab
  WaterLoad,    ///< the water pressure on the back plane
};

/// What a primitive shows; the painter picks colours by it and tests find parts by it.
enum class FigurePart {
  Stem,
  Slab,
  GroundBehind,    ///< the ground behind the wall: level at the top of the stem, or the backfill's
                   ///< surface
  GroundFront,     ///< the ground in front, L3 above the slab
  Dimension,       ///< a dimension line and its extension lines
  EarthPressure,   ///< the triangle of height h with pa at its foot
  EarthResultant,  ///< the arrow of Pa at h/3
  ContactReport,   ///< the contact pressure as the report takes it
  ContactOther,    ///< the distribution of the supplementary checks, where it differs
  Resultant,       ///< the arrow of ΣW at its eccentricity
  MiddleThird,     ///< the middle third of the base
  Leader,          ///< a line from a label moved away to what it names
  Break,           ///< a zigzag line where a long stretch of the base is drawn shorter
  Note,            ///< a text that names no single point (unit, legend)
  Surcharge,       ///< the surface load's arrows on the backfill
  Fence,           ///< the fence on the wall top and its load
  WaterLevel,      ///< a water level: its line and its mark
  WaterPressure,   ///< the water pressure on the back plane
  Inertia,         ///< an inertia force at a part's centroid
  Bars,            ///< a member's adopted tension bars at their cover, and their arrangement
  SlipPlane,       ///< the governing slip plane of the trial wedge, and its angle
};

/// A closed polygon, stroked and filled.
struct Polygon {
  FigurePart part = FigurePart::Stem;
  std::vector<Point> points;
  LineStyle line = LineStyle::Solid;
  FillStyle fill = FillStyle::None;
};

/// An open line; `arrow` puts an arrow head at its last point.
struct Polyline {
  FigurePart part = FigurePart::Stem;
  std::vector<Point> points;
  LineStyle line = LineStyle::Solid;
  bool arrow = false;
};

/// A text in its box. The box is the text's extent at the figure's text height, as the painter's
/// font measures it (or as estimated); the painter fits the text into it, so boxes that do not
/// overlap give texts that do not.
struct Label {
  FigurePart part = FigurePart::Note;
  std::string text;
  Box box;
  /// A legend entry: a short stroke of this style stands at the box's left, before the text.
  std::optional<LineStyle> sample;
  std::optional<FigurePart> samplePart;  ///< whose colour the sample stroke takes
  std::optional<std::size_t> leader;     ///< the index in `lines` of its leader, if moved away
};

/// What a dimension measures.
enum class DimensionName { Hd, L1, L2, L3, t1, t2, t3, B, Df, e, contact };

/// A dimension line between `from` and `to`, with extension lines from the measured points
/// `fromObject` and `toObject`; its text is `labels[label]`.
struct Dimension {
  DimensionName name = DimensionName::Hd;
  Point from, to;
  Point fromObject, toObject;
  std::size_t label = 0;
};

/// The section of the wall with its loads, dimensions and texts.
struct Figure {
  std::vector<Polygon> polygons;
  std::vector<Polyline> lines;
  std::vector<Dimension> dimensions;
  std::vector<Label> labels;
  long double textHeight = 0.0L;    ///< the height of every text, metres
  long double hatchSpacing = 0.0L;  ///< the distance between hatch strokes, metres
  /// Metres per kN/m² of the earth pressure and of the contact pressure ordinates.
  long double earthScale = 0.0L, contactScale = 0.0L;
  Box bounds;  ///< everything drawn, texts included, with a margin

  bool Empty() const { return polygons.empty() && lines.empty() && labels.empty(); }
};

}  // namespace korvanel
