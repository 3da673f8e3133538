// Time of the load cases of one wall: its boxes read and checked, then the residential standard's
// seismic cases in place of the report's run; the whole wall judged with them; and its filed
// document.
#include <benchmark/benchmark.h>

#include "calc/cases/load_cases.h"
#include "calc/document/design_document.h"
#include "calc/evaluation/evaluation.h"
#include "calc/run/calculate.h"
#include "calc/run/run_steps.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace {

// The seismic cases of the start-up wall after only the boxes' checks and the footing's shape
// that they read; with `sections`, each member's default arrangement over the cases as well.
void RunCases(benchmark::State& state, bool sections, korvanel::LoadConditions loads) {
  const korvanel::BoxTexts texts = korvanel::CompleteBoxTexts({});
  const korvanel::DesignTables& tables = korvanel::ShippedTables();
  korvanel::Standard standard = korvanel::ShippedStandard("residential");
  if (!sections) standard.sections.reset();
  korvanel::CalcResult result;
  korvanel::Verdicts shapeVerdicts;
  for (auto _ : state) {
    korvanel::ReadCheckedInputs(texts, result);
    korvanel::RunOneStep(korvanel::RunSteps().front(), result.state, tables, shapeVerdicts);
    benchmark::DoNotOptimize(korvanel::FailedLoadChecks(loads, result.state, standard));
    const korvanel::CaseResults cases =
        korvanel::ComputeCases(result.state, tables, standard, loads);
    benchmark::DoNotOptimize(cases.ok);
  }
}

korvanel::LoadConditions Seismic() {
  korvanel::LoadConditions loads;
  loads.seismic = true;
  return loads;
}

void Cases(benchmark::State& state) { RunCases(state, false, Seismic()); }

// The same seismic cases with the earth pressure by the trial wedge on a 1:1.5 slope up to a
// berm 2 m above the wall top.
void WedgeCases(benchmark::State& state) {
  korvanel::LoadConditions loads = Seismic();
  loads.earthMethod = korvanel::EarthMethod::Wedge;
  loads.slope = 1.5L;
  loads.slopeHeight = 2.0L;
  RunCases(state, false, loads);
}

void CasesSections(benchmark::State& state) { RunCases(state, true, Seismic()); }

// The start-up wall judged with its seismic cases, as the JSON output of a wall judges it.
void RunAndCases(benchmark::State& state) {
  const korvanel::BoxTexts texts = korvanel::CompleteBoxTexts({});
  const korvanel::DesignTables& tables = korvanel::ShippedTables();
  const korvanel::Standard standard = korvanel::ShippedStandard("residential");
  korvanel::CaseRequest request{{}, &standard, {}, {}};
  request.loads.seismic = true;
  korvanel::Evaluation evaluation;
  for (auto _ : state) {
    korvanel::Evaluate(texts, tables, &request, korvanel::VerdictScope::Everything, evaluation);
    benchmark::DoNotOptimize(evaluation.overall);
  }
}

// The start-up wall with q = 10 and its seismic cases judged and written as the filed document,
// as `--document` prints it.
void Document(benchmark::State& state) {
  const korvanel::BoxTexts texts = korvanel::CompleteBoxTexts({});
  const korvanel::DesignTables& tables = korvanel::ShippedTables();
  const korvanel::Standard standard = korvanel::ShippedStandard("residential");
  korvanel::CaseRequest request{{}, &standard, {}, {}};
  request.loads.seismic = true;
  request.loads.surcharge = 10.0L;
  const std::vector<korvanel::DocumentFile> files{{"residential.json", std::string(64, '0')}};
  const korvanel::TitleBlock title;
  std::size_t pages = 0;
  for (auto _ : state) {
    const korvanel::Evaluation evaluation = korvanel::Evaluate(texts, tables, &request);
    const korvanel::DesignDocument document = korvanel::MakeDesignDocument(
        {evaluation, request.loads, standard, files, tables.bars, title});
    const std::vector<std::string> text = korvanel::DesignDocumentText(document);
    benchmark::DoNotOptimize(text.data());
    pages = document.pages.size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}

}  // namespace

BENCHMARK(Document)->Name("Document/StartUpSurchargeSeismic");
BENCHMARK(Cases)->Name("Cases/StartUp");
BENCHMARK(WedgeCases)->Name("Cases/WedgeSlopeToBerm");
BENCHMARK(CasesSections)->Name("CasesSections/StartUp");
BENCHMARK(RunAndCases)->Name("RunAndCases/StartUp");
