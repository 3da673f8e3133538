// The filed 設計計算書: the cover with its 総括表, the contents, the design conditions, each load
// case, the members, and the simplified report as its appendix, set on pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/cases/load_conditions.h"
#include "calc/cases/standard.h"
#include "calc/document/document_pages.h"
#include "calc/document/summary.h"
#include "calc/evaluation/evaluation.h"
#include "calc/tables/design_tables.h"

namespace korvanel {

/// A file the document was computed from, by its name without a folder and its SHA-256.
struct DocumentFile {
  std::string name;
  std::string sha256;
};

/// Everything the document is written from: a wall judged with its load cases.
struct DesignDocumentInput {
  const Evaluation& evaluation;  ///< with `cases`
  const LoadConditions& loads;
  const Standard& standard;
  const std::vector<DocumentFile>& files;  ///< the tables, then the standard
  const BarTable& bars;
  const TitleBlock& title;
};

/// The document set on its pages.
struct DesignDocument {
  std::vector<DocumentPage> pages;
  /// The case whose figure the first page draws: the one that decides the overall verdict.
  std::optional<std::size_t> figureCase;
  std::string figureCaption;
};

/// The document's title, on its first page and in every page's header.
inline constexpr const char* kDesignDocumentTitle = "擁壁の設計計算書";

/// The document of a wall judged with its cases.
DesignDocument MakeDesignDocument(const DesignDocumentInput& input);

/// The document as text: each line whole (a wide line on one line again), each page closed by
/// its footer.
std::vector<std::string> DesignDocumentText(const DesignDocument& document);

}  // namespace korvanel
