// Candidates per second of the design search: on one worker (per core) and on all cores.
#include <benchmark/benchmark.h>

#include <thread>

#include "search/design_search.h"
#include "shipped_tables.h"

namespace {

// The default grid over the start-up boxes: about 7 × 10⁶ candidates.
void DefaultGrid(benchmark::State& state) {
  const korvanel::SearchRequest request = korvanel::DefaultSearchRequest({});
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
BENCHMARK(DefaultGrid)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
