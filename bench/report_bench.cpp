// Time of one whole calculation run into a host that keeps the lines, for each wall shape.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/report/number_format.h"
#include "recording_host.h"

namespace {

using korvanel::Real;

void WholeReport(benchmark::State& state, korvanel::BoxTexts texts) {
  korvanel::RecordingHost host(std::move(texts));
  korvanel::CalcResult calc;
  for (auto _ : state) {
    korvanel::Calculate(host, korvanel::ShippedTables(), calc);
    benchmark::DoNotOptimize(host.lines.size());
  }
  state.counters["lines"] = static_cast<double>(host.lines.size());
}

BENCHMARK_CAPTURE(WholeReport, StartUp, {});
BENCHMARK_CAPTURE(WholeReport, ToeOnly, {{"me_l1", "0"}});
BENCHMARK_CAPTURE(WholeReport, HeelOnly, {{"me_l2", "0"}});
BENCHMARK_CAPTURE(WholeReport, StemOnly, {{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", "400"}});

// The 18-digit conversion that every printed number goes through.
void DigitConversion(benchmark::State& state) {
  Real x = 471.11L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(korvanel::ToDecimalDigits(x));
  }
}
BENCHMARK(DigitConversion);

void FixedFormat(benchmark::State& state) {
  Real x = -114.74L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(korvanel::FormatFixed(x, 8, 3));
  }
}
BENCHMARK(FixedFormat);

}  // namespace

BENCHMARK_MAIN();
