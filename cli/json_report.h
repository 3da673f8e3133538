// The --json output: inputs, every value of the run, verdicts, lines, messages and error.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/inputs.h"
#include "calc/result.h"
#include "cli/json_tree.h"
#include "tables/design_tables.h"

namespace korvanel {

/// A table file that a run used: its name ("at.txt"), where it was read and its SHA-256.
struct TableFileDigest {
  std::string name;
  std::string path;
  std::string sha256;
};

/// The digests of the two table files of `tables`, read from the files named there.
std::vector<TableFileDigest> TableDigests(const DesignTables& tables);

/// Each table file as one line of text: its name, where it was read and its SHA-256.
std::vector<std::string> TableFileTexts(const std::vector<TableFileDigest>& digests);

/// The --json object of a run: its boxes, values, verdicts, report lines, messages and error (the
/// run's fault, or a table's text when nothing could be computed).
std::string JsonReport(const BoxTexts& boxTexts, const CalcResult& result,
                       const std::vector<std::string>& lines,
                       const std::optional<std::string>& error,
                       const std::vector<TableFileDigest>& tableFiles = {});

/// The same object as a tree, for outputs that embed it.
Json JsonReportObject(const BoxTexts& boxTexts, const CalcResult& result,
                      const std::vector<std::string>& lines,
                      const std::optional<std::string>& error,
                      const std::vector<TableFileDigest>& tableFiles = {});

}  // namespace korvanel
