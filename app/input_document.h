// InputDocument: the input file that the window's boxes were last opened from or saved to.
#pragma once

#include <QString>
#include <optional>

#include "calc/inputs.h"
#include "records/input_record.h"

namespace korvanel {

/// The boxes' file: its path (empty while there is none), the title block it carried, which a save
/// writes back, and the box texts as they were when it was opened or saved.
struct InputDocument {
  QString path;
  std::optional<TitleBlock> title;
  BoxTexts savedTexts;
};

/// The title bar: "wall.json - Korvanel", with "*" after the name when the inputs changed, or the
/// program's title alone while there is no file.
QString DocumentWindowTitle(const InputDocument& document, const BoxTexts& boxes);

}  // namespace korvanel
