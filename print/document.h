// The calculation document: a summary page with the figure and the verdicts, then every line
// of the report; as PDF, or on a printer.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/base/result.h"
#include "calc/cases/case_result.h"
#include "calc/cases/load_conditions.h"
#include "calc/cases/standard.h"
#include "calc/document/summary.h"
#include "calc/evaluation/evaluation.h"
#include "calc/tables/design_tables.h"
#include "digest/file_digest.h"
#include "io/standard_file.h"

class QPagedPaintDevice;
class QPrinter;

namespace korvanel {

/// A file the run read, named in the document by its file name and its SHA-256.
struct NamedFile {
  std::string name;    ///< the file's name without its folder ("at.txt")
  std::string sha256;  ///< 64 lowercase hexadecimal digits
};

/// The load cases of a run: with them the document is the filed 設計計算書, the report its
/// appendix.
struct CaseSection {
  LoadConditions loads;
  Standard standard;
  NamedFile standardFile;  ///< named with the other files on the first page
  BarTable bars;           ///< the bar table the report's appendix was written with
};

/// What a document shows: a run, the report lines it wrote, and the title block.
struct ReportDocument {
  Evaluation evaluation;           ///< the wall judged, with its cases where the document has them
  std::vector<std::string> lines;  ///< the report as the run wrote it, UTF-8
  TitleBlock title;
  std::vector<NamedFile> files;  ///< the files the run read, in the order the document names them
  std::optional<CaseSection> cases;  ///< with load conditions
};

/// The load cases of a wall judged with them (`evaluation.cases`) for its document.
CaseSection CaseSectionOf(LoadConditions loads, Standard standard, NamedFile standardFile,
                          const BarTable& bars);

/// The table files of a run as the document names them: no folder, only name and digest.
std::vector<NamedFile> NamedFiles(const std::vector<TableFileDigest>& digests);

/// A standard file as the document names it: no folder, only name and digest.
NamedFile NamedFileOf(const StandardFile& standard);

/// The document of a run with its report lines written afresh by the core, as the window
/// keeps its last run (the memo may have been edited since).
ReportDocument DocumentOf(Evaluation evaluation, const BarTable& bars, TitleBlock title = {});

/// Paints the document page by page on `device`, whose pages must be A4 portrait with the
/// painter's origin at the sheet's top left corner.
void PaintDocument(QPagedPaintDevice& device, const ReportDocument& document);

/// The report's rows as the document sets them, page by page (the summary page not counted).
std::vector<std::vector<std::string>> ReportPages(const ReportDocument& document);

/// The document as a PDF file's bytes: A4 portrait, fonts embedded, its text extractable.
QByteArray PdfBytes(const ReportDocument& document);

/// Replaces `path` with the document's PDF through a temporary file and a rename; raises
/// FileError with the system's text when it cannot, leaving any old file as it was.
void WritePdf(const std::filesystem::path& path, const ReportDocument& document);

/// Sets `printer` to A4 portrait on the whole sheet, as the document is laid out, so that
/// PaintDocument prints on it (a print preview hands its printer over for every page it shows).
void SetUpPrinter(QPrinter& printer);

}  // namespace korvanel
