// The load cases in the JSON output: the conditions as read, every case, and their verdict.
#pragma once

#include <optional>

#include "calc/cases/case_result.h"
#include "calc/cases/load_conditions.h"
#include "calc/evaluation/evaluation.h"
#include "calc/sections/section_inputs.h"
#include "calc/tables/design_tables.h"
#include "cli/json_writer.h"
#include "io/standard_file.h"

namespace korvanel {

/// The conditions as read, with the standard's name, edition, file and SHA-256.
void WriteLoads(JsonWriter& w, const LoadConditions& loads, const StandardFile& standard);

/// One object per case in the standard's order, each twin after its case, under `loads`.
void WriteCases(JsonWriter& w, const CaseResults& results, const Standard& standard,
                const LoadConditions& loads, const BarTable& bars);

/// The section check's grades and each member's arrangement over the cases, with its governing
/// case and largest ratio; null for a member the wall lacks.
void WriteSections(JsonWriter& w, const CaseResults& results, const Standard& standard);

/// The members "loads" (with `withLoads`), "cases" and, where the standard checks sections,
/// "sections" of the object of a wall judged with its cases (whose verdicts hold "cases").
void WriteCasesMembers(JsonWriter& w, const LoadConditions& loads, const StandardFile& standard,
                       const Evaluation& evaluation, const BarTable& bars, bool withLoads = true);

/// The bearing method's name in the output: "kokuji1113" or "road-iv".
const char* BearingMethodName(const Standard& standard);

/// The largest stress ratio of a member's adopted arrangement over the cases (that of its
/// governing case); none for a member without one.
std::optional<Real> SectionRatio(const CaseResults& results, SectionMember member);

}  // namespace korvanel
