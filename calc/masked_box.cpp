// The reporting rule of a masked box.
#include "calc/masked_box.h"

#include <vector>

namespace korvanel {

namespace {

struct MaskPosition {
  bool fixed;
  char literal;
};

}  // namespace

std::string MaskedBoxText(std::string_view mask, std::string_view shown) {
  const std::size_t firstSemicolon = mask.find(';');
  const std::string_view pattern = mask.substr(0, firstSemicolon);
  bool keepLiterals = false;
  char blank = '_';
  if (firstSemicolon != std::string_view::npos) {
    const std::string_view rest = mask.substr(firstSemicolon + 1);
    const std::size_t second = rest.find(';');
    const std::string_view saveField = rest.substr(0, second);
    keepLiterals = !saveField.empty() && saveField[0] != '0';
    if (second != std::string_view::npos && second + 1 < rest.size()) blank = rest[second + 1];
  }

  std::vector<MaskPosition> positions;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\\' && i + 1 < pattern.size()) {
      positions.push_back({true, pattern[++i]});
    } else {
      positions.push_back({false, pattern[i]});
    }
  }

  std::string text;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const char ch = i < shown.size() ? shown[i] : blank;
    if (positions[i].fixed) {
      if (keepLiterals) text += positions[i].literal;
    } else {
      text += ch == blank ? ' ' : ch;
    }
  }
  if (!keepLiterals) {
    // Only the empty positions at the end are dropped; a space typed there is kept.
    std::size_t end = text.size();
    std::size_t position = positions.size();
    while (end > 0 && position > 0) {
      --position;
      if (positions[position].fixed) continue;
      const char ch = position < shown.size() ? shown[position] : blank;
      if (ch != blank) break;
      --end;
    }
    text.resize(end);
  }
  return text;
}

}  // namespace korvanel
