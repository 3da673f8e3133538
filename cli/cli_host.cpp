// Box texts for the command line: the given text, or the box's start-up text.
#include "cli/cli_host.h"

#include "calc/inputs.h"

namespace korvanel {

std::string CliHost::BoxText(std::string_view boxName) {
  const auto found = boxTexts_.find(boxName);
  if (found != boxTexts_.end()) return found->second;
  return std::string(StartText(boxName));
}

}  // namespace korvanel
