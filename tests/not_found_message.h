// The message for a table file missing from every folder looked in, as the front ends give it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace korvanel {

/// "NAME file not found. (looked for FOLDER/NAME, …)", without a line break.
inline std::string NotFound(const std::string& name,
                            const std::vector<std::filesystem::path>& folders) {
  std::string text = name + " file not found. (looked for ";
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) text += ", ";
    text += (folders[i] / name).string();
  }
  return text + ")";
}

}  // namespace korvanel
