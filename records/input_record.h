// Input records: the thirteen box texts by option name as one JSON object, as the batch command
// reads them and input files hold them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/inputs.h"
#include "calc/report/summary.h"

namespace korvanel {

/// One record: the box texts it gives (a box left out keeps its start-up text), the `id` echoed
/// in the batch output (compact JSON text) and the title block of an input file.
struct InputRecord {
  BoxTexts boxes;
  std::optional<std::string> id;
  std::optional<TitleBlock> title;
};

/// A record that cannot be read; the text says why.
class RecordError : public Error {
 public:
  using Error::Error;
};

/// Which keys beside the thirteen option names a record may have.
struct RecordKeys {
  bool id = true;      ///< "id": any JSON value
  bool title = false;  ///< "title": an object of project, wall, engineer and date texts
};

/// Reads one JSON object; each value of an option name is a string (the box's text) or a number
/// (its literal text). Raises RecordError: not JSON, not an object, an unknown or repeated key, a
/// value that is neither string nor number.
InputRecord ParseJsonRecord(std::string_view text, RecordKeys keys = {});

/// The record as an input file: one JSON object with the thirteen texts by option name in the
/// order of kOptionOrder and the title block when there is one, UTF-8, two-space indentation, a
/// final newline.
std::string InputFileText(const BoxTexts& boxes, const std::optional<TitleBlock>& title);

/// `text` as a JSON string, for messages and ids; bytes that are not UTF-8 become U+FFFD.
std::string QuotedText(std::string_view text);

}  // namespace korvanel
