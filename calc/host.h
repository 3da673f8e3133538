// Host: the four operations through which a run talks to its surroundings.
#pragma once

#include <string>
#include <string_view>

namespace korvanel {

/// What a calculation run needs of the window (or of the command line, or a test).
class Host {
 public:
  virtual ~Host() = default;
  /// The text of an input box, by box name, exactly as the box reports it.
  virtual std::string BoxText(std::string_view boxName) = 0;
  /// Shows a message in a modal box with an OK button and waits until it is closed.
  virtual void ShowMessage(const std::string& text) = 0;
  /// Removes all lines of the report.
  virtual void ClearReport() = 0;
  /// Appends one line (UTF-8, no line break) to the report.
  virtual void AddLine(const std::string& text) = 0;
};

}  // namespace korvanel
