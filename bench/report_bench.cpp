// Time of one whole calculation run into a sink that keeps the lines, for each wall shape.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/inputs.h"
#include "calc/report/number_format.h"
#include "tables/design_tables.h"

namespace {

using korvanel::Real;

class SinkHost : public korvanel::Host {
 public:
  explicit SinkHost(std::map<std::string, std::string, std::less<>> texts)
      : texts_(std::move(texts)) {
    lines_.reserve(256);
  }
  std::string BoxText(std::string_view name) override {
    const auto found = texts_.find(name);
    if (found != texts_.end()) return found->second;
    for (const korvanel::InputBox& box : korvanel::InputBoxes()) {
      if (box.name == name) return std::string(box.startText);
    }
    return "";
  }
  void ShowMessage(const std::string&) override {}
  void ClearReport() override { lines_.clear(); }
  void AddLine(const std::string& text) override { lines_.push_back(text); }
  std::size_t size() const { return lines_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<std::string> lines_;
};

const korvanel::DesignTables& Tables() {
  static const korvanel::DesignTables tables = korvanel::LoadDesignTables(KORVANEL_DATA_DIR);
  return tables;
}

void WholeReport(benchmark::State& state, std::map<std::string, std::string, std::less<>> texts) {
  SinkHost host(std::move(texts));
  korvanel::CalcState calc;
  for (auto _ : state) {
    korvanel::Calculate(host, Tables(), calc);
    benchmark::DoNotOptimize(host.size());
  }
  state.counters["lines"] = static_cast<double>(host.size());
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
