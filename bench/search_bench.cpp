// Candidates per second of the design search: on one worker (per core) and on all cores.
#include <benchmark/benchmark.h>

#include <thread>

#include "search/design_search.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace {

// A search's candidates per second, overall and per worker.
void Measure(benchmark::State& state, const korvanel::SearchRequest& request) {
  korvanel::SearchControl control;
  control.jobs = static_cast<unsigned>(state.range(0));
  std::uint64_t candidates = 0;
  std::uint64_t passing = 0;
  for (auto _ : state) {
    const korvanel::SearchResult result =
        korvanel::RunSearch(request, korvanel::ShippedTables(), control);
    candidates += result.candidates;
    passing = result.passing;
  }
  const double workers = static_cast<double>(control.jobs);
  state.counters["candidates/s"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
  state.counters["candidates/s/core"] =
      benchmark::Counter(static_cast<double>(candidates) / workers, benchmark::Counter::kIsRate);
  state.counters["passing"] = static_cast<double>(passing);
}

// The default grid over the start-up boxes: about 7 × 10⁶ candidates.
void DefaultGrid(benchmark::State& state) { Measure(state, korvanel::DefaultSearchRequest({})); }

// The same grid where every wall must also pass the residential standard's cases with its
// earthquakes and a surface load of 10 kN/m², each member with its default arrangement (or, for
// the figures before the sections, without the section check).
void Seismic(benchmark::State& state, bool sections) {
  korvanel::SearchRequest request = korvanel::DefaultSearchRequest({});
  korvanel::SearchLoads loads;
  loads.conditions.seismic = true;
  loads.conditions.surcharge = 10.0L;
  loads.standard = korvanel::ShippedStandard("residential");
  if (!sections) loads.standard.sections.reset();
  request.loads = loads;
  Measure(state, request);
}
void DefaultGridSeismic(benchmark::State& state) { Seismic(state, true); }
void DefaultGridSeismicWithoutSections(benchmark::State& state) { Seismic(state, false); }

// The default grid under the residential standard's seismic cases with the earth pressure by the
// trial wedge on a 1:1.5 slope up to a berm 2 m above the wall top, as
// `search --earth-method wedge --slope 1.5 --slope-height 2 --seismic` runs it.
void DefaultGridWedgeSeismic(benchmark::State& state) {
  korvanel::SearchRequest request = korvanel::DefaultSearchRequest({});
  korvanel::SearchLoads loads;
  loads.conditions.seismic = true;
  loads.conditions.earthMethod = korvanel::EarthMethod::Wedge;
  loads.conditions.slope = 1.5L;
  loads.conditions.slopeHeight = 2.0L;
  loads.standard = korvanel::ShippedStandard("residential");
  request.loads = loads;
  Measure(state, request);
}

const int kAllCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

BENCHMARK(DefaultGrid)
    ->Arg(1)
    ->Arg(kAllCores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(DefaultGridSeismic)
    ->Arg(1)
    ->Arg(std::min(8, kAllCores))
    ->Arg(kAllCores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(DefaultGridSeismicWithoutSections)
    ->Arg(std::min(8, kAllCores))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(DefaultGridWedgeSeismic)
    ->Arg(std::min(8, kAllCores))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
