// The case document 「荷重ケース別の検討」: the load cases written in the report's style.
#pragma once

#include <string>
#include <vector>

#include "calc/base/calc_state.h"
#include "calc/base/host.h"
#include "calc/cases/case_result.h"
#include "calc/cases/load_conditions.h"
#include "calc/cases/standard.h"
#include "calc/tables/design_tables.h"
#include "calc/text/line_writer.h"

namespace korvanel {

/// Where the standard of a document was read, as the document names it.
struct StandardSource {
  std::string file;
  std::string sha256;
};

/// Everything a case document is written from.
struct CaseDocumentInput {
  const CalcState& wall;
  const LoadConditions& loads;
  const Standard& standard;
  const StandardSource& source;
  const CaseResults& results;
  const BarTable& bars;
};

/// Writes the case document into `sink`: the conditions and the standard, each case with its
/// forces and checks, the members' governing cases with their pitch table, and the notes.
void WriteCaseDocument(ReportSink& sink, const CaseDocumentInput& input);

/// The tension bars of an arrangement as the documents write them: "Ｄ１９＠２００", a second
/// layer after "＋".
std::string ArrangementText(const BarArrangement& bars);

/// The pieces of the case document that the filed document takes as they are: the earth
/// pressure by the backfill, the contact pressure with the bearing, a member's cracked section.
void WriteCaseEarth(LineWriter& out, const CaseDocumentInput& in, const CaseEarth& earth);
void WriteCaseBearing(LineWriter& out, const CaseDocumentInput& in, const CaseResult& r);
void WriteSectionCheck(LineWriter& out, const SectionCheck& check);

/// The face in tension as the documents name it: 背面, 前面, 上面, 下面.
const char* TensionFaceName(TensionFace face);

/// The ground of the reaction's limits as the documents name it: 砂礫地盤, 砂地盤, 粘性土地盤.
std::string GroundName(std::string_view ground);

/// Digits and the point in full width, as the documents write a pitch or a fraction.
std::string Wide(std::string_view text);

/// One layer of bars: "Ｄ１９＠２００".
std::string BarLayerText(const BarLayer& layer);

/// The lines of the case document.
std::vector<std::string> CaseDocumentLines(const CaseDocumentInput& input);

}  // namespace korvanel
