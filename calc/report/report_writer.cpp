// The report's sections in their order, each written from the values the run computed.
#include "calc/report/report_writer.h"

#include "calc/members/pitch_table.h"
#include "calc/members/slab.h"
#include "calc/members/stem.h"
#include "calc/report/header.h"
#include "calc/stability/bearing.h"
#include "calc/stability/earth_pressure.h"
#include "calc/stability/sliding.h"

namespace korvanel {

void WriteReport(const CalcResult& result, const BarTable& bars, ReportSink& sink) {
  const CalcState& s = result.state;
  if (s.progress < RunProgress::Loads) return;
  // A section is written once the step before its first line is complete.
  auto reached = [&result](RunStep step) { return !result.error || result.error->step > step; };
  sink.ClearReport();
  WriteHeader(sink, s);
  WriteLoads(sink, s);
  if (!reached(RunStep::Sliding)) return;
  WriteSliding(sink, s);
  if (!reached(RunStep::Overturning)) return;
  WriteOverturning(sink, s);
  if (!reached(RunStep::Bearing)) return;
  WriteBearing(sink, s, reached(RunStep::BearingVerdict));
  if (!reached(RunStep::Stem)) return;
  WriteStem(sink, s);
  if (!reached(RunStep::Slab)) return;
  WriteSlab(sink, s);
  WritePitchTable(sink, s, bars);
}

std::vector<std::string> ReportLines(const CalcResult& result, const BarTable& bars) {
  struct Lines : ReportSink {
    std::vector<std::string> lines;
    void ClearReport() override { lines.clear(); }
    void AddLine(std::string_view text) override { lines.emplace_back(text); }
  } sink;
  WriteReport(result, bars, sink);
  return std::move(sink.lines);
}

}  // namespace korvanel
