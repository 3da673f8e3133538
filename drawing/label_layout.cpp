// Text width estimates and the nearest-free-spot placement of the figure's texts.
#include "drawing/label_layout.h"

#include <algorithm>
#include <cmath>

namespace korvanel {

namespace {

// The code points of a UTF-8 text; a malformed byte counts as one character.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t code = lead;
    if (lead >= 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else if (lead >= 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xC0) {
      length = 2;
      code = lead & 0x1F;
    }
    // A sequence that the end of the text cuts off is read byte by byte instead, which keeps
    // text[i + k] below within the text.
    if (i + length > text.size()) length = 1;
    for (std::size_t k = 1; k < length; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // After that fallback `code` holds only the masked bits of the lead byte, so the raw byte is
    // passed on. A lone 0xE3 at the end thus arrives as 0xE3, a full-width character, and not as
    // 0x03, a half-width one.
    visit(length == 1 ? static_cast<char32_t>(lead) : code);
    i += length;
  }
}

bool HalfWidth(char32_t code) { return code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F); }

// The search grid: half a text height in either direction.
constexpr long double kStep = 0.5L;

}  // namespace

long double EstimateTextWidth(std::string_view text, long double height) {
  long double ems = 0.0L;
  // A text of one full-width and one ASCII character at height 0.5 gives (1.0 + 0.6) * 0.5 = 0.8.
  ForEachCodePoint(text, [&](char32_t code) { ems += HalfWidth(code) ? 0.6L : 1.0L; });
  return ems * height;
}

long double TextBoxHeight(long double height) { return height * 1.3L; }

// The y axis points up, so a box above the point has its bottom edge at the gap. With height_ 1.0,
// the point (0, 0), width 2.0 and boxHeight 1.3, Above gives left -1.0, right 1.0, bottom 0.3 and
// top 1.6.
Box LabelLayout::Wanted(Point at, Side side, long double width, long double boxHeight) const {
  const long double gap = height_ * 0.3L;
  Box box;
  switch (side) {
    case Side::Above:
      box.left = at.x - width / 2.0L;
      box.bottom = at.y + gap;
      break;
    case Side::Below:
      box.left = at.x - width / 2.0L;
      box.bottom = at.y - gap - boxHeight;
      break;
    case Side::Left:
      box.left = at.x - gap - width;
      box.bottom = at.y - boxHeight / 2.0L;
      break;
    case Side::Right:
      box.left = at.x + gap;
      box.bottom = at.y - boxHeight / 2.0L;
      break;
    case Side::Centre:
      box.left = at.x - width / 2.0L;
      box.bottom = at.y - boxHeight / 2.0L;
      break;
  }
  box.right = box.left + width;
  box.top = box.bottom + boxHeight;
  return box;
}

bool LabelLayout::Free(const Box& box) const {
  const auto hits = [&](const Box& other) { return box.Overlaps(other); };
  return std::none_of(placed_.begin(), placed_.end(), hits) &&
         std::none_of(obstacles_.begin(), obstacles_.end(), hits);
}

Box LabelLayout::Place(const Box& wanted, Side side) {
  // The wanted place costs nothing and every move costs more, so it is tried first on its own.
  if (Free(wanted)) {
    // Later calls test against this box, so the result depends on the order of the calls: earlier
    // texts keep their places and later ones give way. An obstacle added afterwards moves nothing
    // already placed.
    placed_.push_back(wanted);
    return wanted;
  }
  // Moving away from what the text names costs less than moving across or towards it.
  long double outX = 0.0L, outY = 0.0L;
  switch (side) {
    case Side::Above:
      outY = 1.0L;
      break;
    case Side::Below:
      outY = -1.0L;
      break;
    case Side::Left:
      outX = -1.0L;
      break;
    case Side::Right:
      outX = 1.0L;
      break;
    case Side::Centre:
      break;
  }
  // The search below ends only at a free candidate, so the step must not be zero: height_ has to
  // be positive.
  const long double step = height_ * kStep;
  struct Candidate {
    long double cost;
    int i, j;
  };
  std::vector<Candidate> candidates;
  // The first pass tries 17 x 17 offsets, up to four text heights each way; when none is free the
  // reach doubles and the list is built again.
  for (int reach = 8;; reach *= 2) {
    candidates.clear();
    for (int i = -reach; i <= reach; ++i) {
      for (int j = -reach; j <= reach; ++j) {
        const long double dx = static_cast<long double>(i);
        const long double dy = static_cast<long double>(j);
        const long double along = dx * outX + dy * outY;
        // For Above, one step up costs 1 - 0.4 = 0.6, one step sideways 1.0 and one step down 1 +
        // 0.4 + 1 = 2.4. For Centre `along` is zero and the plain distance decides.
        const long double cost = std::hypot(dx, dy) - 0.4L * along + (along < 0.0L ? 1.0L : 0.0L);
        candidates.push_back({cost, i, j});
      }
    }
    // Equal costs keep the order in which they were generated, so the same input gives the same
    // drawing. For Above, a step to the left is tried before the equally dear step to the right.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    for (const Candidate& c : candidates) {
      Box box = wanted;
      const long double dx = static_cast<long double>(c.i) * step;
      const long double dy = static_cast<long double>(c.j) * step;
      box.left += dx;
      box.right += dx;
      box.bottom += dy;
      box.top += dy;
      if (Free(box)) {
        placed_.push_back(box);
        return box;
      }
    }
  }
}

}  // namespace korvanel
