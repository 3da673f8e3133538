// CheckedJson: a JSON text read into the library's tree, its numbers in extended precision, a key
// repeated in one object at any depth refused by its key path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "calc/base/errors.h"

namespace korvanel {

/// The tree of a checked text; numbers are read with strtold, so that 0.20 in the text is the
/// extended value nearest 0.20.
using CheckedJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                         std::uint64_t, long double>;

/// A key repeated in one object, which the tree would keep only once (the last).
class RepeatedKeyError : public Error {
 public:
  explicit RepeatedKeyError(std::string path)
      : Error("キー \"" + path + "\" が重複しています"), path_(std::move(path)) {}
  /// The key by its path, "cases[0].limits.sliding".
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// A text that is no JSON: where the reader stopped, counted as the library counts characters,
/// and whether at a number too large for the extended type.
class JsonTextError : public Error {
 public:
  JsonTextError(std::size_t position, bool overflow)
      : Error("JSONとして読めません（" + std::to_string(position) + "文字目）"),
        position_(position),
        overflow_(overflow) {}
  std::size_t position() const { return position_; }
  bool overflow() const { return overflow_; }

 private:
  std::size_t position_;
  bool overflow_;
};

/// The tree of `text`. Raises RepeatedKeyError, or JsonTextError for a text that is no JSON.
CheckedJson ParseCheckedJson(std::string_view text);

}  // namespace korvanel
