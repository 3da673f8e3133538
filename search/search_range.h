// SearchRange: the values a searched dimension takes, MIN:MAX:STEP in millimetres or one number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/errors.h"

namespace korvanel {

/// A search that cannot run as given; the text names the option and says what is wrong.
class SearchError : public Error {
 public:
  using Error::Error;
};

/// The values MIN, MIN + STEP, … up to MAX, in whole millimetres.
struct SearchRange {
  int min = 0;
  int max = 0;
  int step = 1;

  /// How many values the range holds.
  std::size_t Count() const;
  /// The values, smallest first.
  std::vector<int> Values() const;
  /// "MIN:MAX:STEP", or the one number of a fixed range.
  std::string Text() const;
};

/// Reads "MIN:MAX:STEP" or one number; each value up to four digits as a dimension box holds it.
/// Raises SearchError naming `option` for any other text, MIN above MAX or STEP of 0.
SearchRange ParseSearchRange(std::string_view text, std::string_view option);

}  // namespace korvanel
