// The command line's documents: --pdf, --svg and --title, written after the run.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "calc/base/result.h"
#include "calc/document/design_document.h"
#include "calc/document/summary.h"
#include "calc/tables/design_tables.h"
#include "cli/load_cases_run.h"
#include "digest/file_digest.h"

namespace korvanel {

/// What the document options asked for.
struct DocumentOptions {
  std::string pdfFile;
  std::string svgFile;
  std::vector<std::string> titles;  ///< KEY=TEXT, in the order given
  TitleBlock inputTitle;            ///< the input file's title block, which --title overrides

  bool Wanted() const { return !pdfFile.empty() || !svgFile.empty(); }
};

/// Adds --pdf FILE, --svg FILE and the repeatable --title KEY=TEXT to `app`; an unknown key
/// is a usage error.
void AddDocumentOptions(CLI::App& app, DocumentOptions& options);

/// The title block the options give: the input file's, each --title over it.
TitleBlock TitleOf(const DocumentOptions& options);

/// The filed document of a wall judged with its cases, with the files it was computed from.
DesignDocument MakeDesignDocumentOf(const DocumentOptions& options, const Evaluation& evaluation,
                                    const std::vector<TableFileDigest>& tableFiles,
                                    const CaseInput& cases, const BarTable& bars);

/// Writes the documents asked for, without a display, each replacing its file atomically; the
/// PDF with the load cases of `cases` where the run has them. On failure prints the error's
/// text and returns false; a file not written keeps its old content.
bool WriteDocuments(const DocumentOptions& options, const Evaluation& evaluation,
                    const std::vector<TableFileDigest>& tableFiles,
                    const std::vector<std::string>& lines, const char* programName,
                    const CaseInput* cases, const BarTable& bars);

}  // namespace korvanel
