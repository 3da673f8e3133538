// The table of the run's steps, from the shape of the wall to the bar pitch table, each with the
// report's methods it takes.
#include "calc/run/run_steps.h"

#include <array>

#include "calc/members/pitch_table.h"
#include "calc/members/slab.h"
#include "calc/members/stem.h"
#include "calc/report/header.h"
#include "calc/stability/bearing.h"
#include "calc/stability/earth_pressure.h"
#include "calc/stability/sliding.h"

namespace korvanel {

namespace {

constexpr std::array<JudgedVerdict, 1> kSliding = {{{&Verdicts::sliding, SlidingVerdict}}};
constexpr std::array<JudgedVerdict, 1> kOverturning = {
    {{&Verdicts::overturning, OverturningVerdict}}};
constexpr std::array<JudgedVerdict, 1> kBearing = {{{&Verdicts::bearing, BearingVerdict}}};
constexpr std::array<JudgedVerdict, 2> kSupplementary = {
    {{&Verdicts::eccentricity, EccentricityVerdict},
     {&Verdicts::bearingUnclamped, UnclampedBearingVerdict}}};
constexpr std::array<JudgedVerdict, 3> kReinforcement = {
    {{&Verdicts::stem, StemVerdict}, {&Verdicts::heel, HeelVerdict}, {&Verdicts::toe, ToeVerdict}}};

constexpr std::array<RunStepDef, 10> kSteps = {{
    {.step = RunStep::Shape,
     .methods = ReportMethodsOf(RunStep::Shape),
     .write = [](ReportSink& sink, const CalcState& s, const BarTable&) { WriteHeader(sink, s); },
     .writesPartly = false,
     .verdicts = {}},
    {.step = RunStep::Loads,
     .methods = ReportMethodsOf(RunStep::Loads),
     .write = [](ReportSink& sink, const CalcState& s, const BarTable&) { WriteLoads(sink, s); },
     .writesPartly = false,
     .verdicts = {}},
    {.step = RunStep::Sliding,
     .methods = ReportMethodsOf(RunStep::Sliding),
     .write = [](ReportSink& sink, const CalcState& s, const BarTable&) { WriteSliding(sink, s); },
     .writesPartly = false,
     .verdicts = kSliding},
    {.step = RunStep::Overturning,
     .methods = ReportMethodsOf(RunStep::Overturning),
     .write = [](ReportSink& sink, const CalcState& s,
                 const BarTable&) { WriteOverturning(sink, s); },
     .writesPartly = false,
     .verdicts = kOverturning},
    {.step = RunStep::BearingCapacity,
     .methods = ReportMethodsOf(RunStep::BearingCapacity),
     .write = [](ReportSink& sink, const CalcState& s, const BarTable&) { WriteBearing(sink, s); },
     .writesPartly = false,
     .verdicts = {}},
    {.step = RunStep::Bearing,
     .methods = {},
     .write = [](ReportSink& sink, const CalcState& s,
                 const BarTable&) { WriteBearingVerdict(sink, s); },
     .writesPartly = false,
     .verdicts = kBearing},
    {.step = RunStep::Supplementary,
     .methods = ReportMethodsOf(RunStep::Supplementary),
     .write = nullptr,
     .writesPartly = false,
     .verdicts = kSupplementary},
    {.step = RunStep::Stem,
     .methods = ReportMethodsOf(RunStep::Stem),
     .write = [](ReportSink& sink, const CalcState& s, const BarTable&) { WriteStem(sink, s); },
     .writesPartly = false,
     .verdicts = {}},
    {.step = RunStep::Slab,
     .methods = ReportMethodsOf(RunStep::Slab),
     .write = [](ReportSink& sink, const CalcState& s, const BarTable&) { WriteSlab(sink, s); },
     .writesPartly = false,
     .verdicts = {}},
    {.step = RunStep::PitchTable,
     .methods = ReportMethodsOf(RunStep::PitchTable),
     .write = WritePitchTable,
     .writesPartly = true,
     .verdicts = kReinforcement},
}};

// Every method of the report's pipeline is taken by one step (each step's are contiguous).
constexpr bool EveryMethodTaken() {
  std::size_t taken = 0;
  for (const RunStepDef& step : kSteps) taken += step.methods.size();
  return taken == kReportMethods.size();
}
static_assert(EveryMethodTaken());

}  // namespace

std::span<const RunStepDef> RunSteps() { return kSteps; }

void JudgeStep(const RunStepDef& step, const CalcState& s, Verdicts& verdicts) {
  for (const JudgedVerdict& judged : step.verdicts) verdicts.*judged.member = judged.judge(s);
}

void RunOneStep(const RunStepDef& step, CalcState& s, const DesignTables& tables,
                Verdicts& verdicts) {
  for (const ReportStep& method : step.methods) method.method(s, tables);
  JudgeStep(step, s, verdicts);
  s.progress = step.step;
}

}  // namespace korvanel
