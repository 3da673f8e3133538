// The golden cases under tests/cases/NAME/: the box texts of inputs.txt and the expected files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calc/base/inputs.h"
#include "temp_folder.h"

namespace korvanel {

/// A file of a case: inputs.txt, report.txt (UTF-8, LF) or error.txt.
inline std::filesystem::path GoldenCaseFile(const std::string& name, const std::string& file) {
  return std::filesystem::path(KORVANEL_CASES_DIR) / name / file;
}

/// The folder of the tables a case runs with: its own at.txt and huku.txt where it has them
/// (a case of a table value that ends the run), else the shipped ones.
inline std::filesystem::path GoldenCaseTables(const std::string& name) {
  const std::filesystem::path own = std::filesystem::path(KORVANEL_CASES_DIR) / name;
  return std::filesystem::exists(own / "at.txt") ? own : std::filesystem::path(KORVANEL_DATA_DIR);
}

/// The names of all cases, sorted.
inline std::vector<std::string> GoldenCaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(KORVANEL_CASES_DIR)) {
    if (std::filesystem::exists(entry.path() / "inputs.txt")) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

/// The box texts of a case, one "box=text" line each, in file order.
inline std::vector<std::pair<std::string, std::string>> GoldenCaseInputs(const std::string& name) {
  std::vector<std::pair<std::string, std::string>> inputs;
  for (const std::string& line : SplitLines(ReadBytes(GoldenCaseFile(name, "inputs.txt")))) {
    const auto equals = line.find('=');
    if (equals != std::string::npos)
      inputs.emplace_back(line.substr(0, equals), line.substr(equals + 1));
  }
  return inputs;
}

/// A golden case's box texts as the command line's options ("--hd", "3000", …).
inline std::vector<std::string> CaseOptions(const std::string& name) {
  std::vector<std::string> args;
  for (const auto& [box, text] : GoldenCaseInputs(name)) {
    const InputBox* input = BoxNamed(box);
    if (input == nullptr) throw std::runtime_error("no box " + box + " in case " + name);
    args.push_back("--" + std::string(input->option));
    args.push_back(text);
  }
  return args;
}

/// The lines of a case's file (report.txt or error.txt); none when it has no such file.
inline std::vector<std::string> GoldenCaseLines(const std::string& name, const std::string& file) {
  return SplitLines(ReadBytes(GoldenCaseFile(name, file)));
}

/// `actual` against the case's golden `file`: empty when they agree (an old FILE.actual is
/// removed); else FILE.actual is written beside it and the message names the first line that
/// differs.
inline std::string GoldenDifference(const std::string& name, const std::string& file,
                                    const std::vector<std::string>& actual) {
  const std::filesystem::path written = GoldenCaseFile(name, file + ".actual");
  const std::vector<std::string> expected = GoldenCaseLines(name, file);
  if (actual == expected) {
    std::filesystem::remove(written);
    return "";
  }
  std::string text;
  for (const std::string& line : actual) text += line + "\n";
  WriteBytes(written, text);
  std::size_t i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  return name + ": first difference at line " + std::to_string(i + 1) +
         "\n  expected: " + (i < expected.size() ? expected[i] : "(end of " + file + ")") +
         "\n  actual:   " + (i < actual.size() ? actual[i] : "(end of " + file + ")") +
         "\n  the whole actual text is in " + written.string();
}

/// A case's box texts, as a run takes them.
inline BoxTexts GoldenCaseBoxTexts(const std::string& name) {
  BoxTexts texts;
  for (const auto& [box, text] : GoldenCaseInputs(name)) texts[box] = text;
  return texts;
}

}  // namespace korvanel
