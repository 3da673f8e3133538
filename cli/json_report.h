// The --json output: inputs, every value of the run, verdicts, lines, messages and error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/base/inputs.h"
#include "calc/evaluation/evaluation.h"
#include "cli/json_writer.h"
#include "digest/file_digest.h"

namespace korvanel {

/// Which members of the --json object are written: all of them for --json itself; an output that
/// embeds them leaves out those it has of its own.
struct ReportMembers {
  bool verdicts = true;  ///< "verdicts" and "checks"
  bool messages = true;
  bool error = true;
};

/// The members of the --json object of a run, in its order, into the open object: its boxes,
/// values, verdicts ("all" the overall one), report lines, messages and error (the run's fault,
/// else `tableError`, a table's text when nothing could be computed), and the table files.
void WriteReportMembers(JsonWriter& w, const BoxTexts& boxTexts, const Evaluation& evaluation,
                        const std::vector<std::string>& lines,
                        const std::optional<std::string>& tableError = std::nullopt,
                        const std::vector<TableFileDigest>& tableFiles = {},
                        ReportMembers members = {});

/// The --json object of a run without cases, as one text.
std::string JsonReport(const BoxTexts& boxTexts, const Evaluation& evaluation,
                       const std::vector<std::string>& lines,
                       const std::optional<std::string>& tableError = std::nullopt,
                       const std::vector<TableFileDigest>& tableFiles = {});

}  // namespace korvanel
