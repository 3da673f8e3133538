// The exception an action raises, caught so that a test compares it, or none.
#pragma once

#include <optional>

namespace korvanel {

/// The exception of type E that `action` raises; none when it returns.
template <class E, class Action>
std::optional<E> Raised(Action&& action) {
  try {
    action();
  } catch (const E& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace korvanel
