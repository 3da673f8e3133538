// The run's list of steps: in the order of the run, every verdict judged by exactly one step, each
// step taking the report's methods of its own; and a stage range of the pipeline as it runs.
#include "calc/run/run_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "calc/pipeline/pipeline.h"

namespace korvanel {
namespace {

TEST(RunStepsTest, EveryStepAfterTheInputsInTheOrderOfTheRun) {
  const std::span<const RunStepDef> steps = RunSteps();
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().step, RunStep::Shape);
  EXPECT_EQ(steps.back().step, RunStep::PitchTable);  // what RunComplete asks for
  for (std::size_t i = 1; i < steps.size(); ++i) {
    EXPECT_EQ(static_cast<int>(steps[i].step), static_cast<int>(steps[i - 1].step) + 1) << i;
  }
}

TEST(RunStepsTest, EachVerdictIsJudgedByOneStep) {
  std::size_t judged = 0;
  for (const RunStepDef& step : RunSteps()) {
    for (const JudgedVerdict& verdict : step.verdicts) {
      EXPECT_NE(verdict.judge, nullptr);
      ++judged;
    }
  }
  EXPECT_EQ(judged, kVerdictCount);
  for (const VerdictField& field : VerdictFields()) {
    int steps = 0;
    for (const RunStepDef& step : RunSteps()) {
      for (const JudgedVerdict& verdict : step.verdicts) steps += verdict.member == field.member;
    }
    EXPECT_EQ(steps, 1) << field.name;
  }
}

TEST(RunStepsTest, EachStepTakesTheReportsMethodsOfItsOwn) {
  std::size_t next = 0;
  for (const RunStepDef& step : RunSteps()) {
    for (const ReportStep& method : step.methods) {
      EXPECT_EQ(&method, &kReportMethods[next]) << static_cast<int>(step.step);
      EXPECT_EQ(method.runStep, step.step);
      ++next;
    }
  }
  EXPECT_EQ(next, kReportMethods.size());
  // The run's step that only judges takes none.
  EXPECT_TRUE(ReportMethodsOf(RunStep::Bearing).empty());
  EXPECT_EQ(ReportMethodsOf(RunStep::Loads).size(), 3u);
}

// A use's steps that record the stages they ran, the analysis stopping after a given stage.
struct Trace {
  std::vector<Stage> ran;
  std::optional<Stage> stopAfter;
};
void Record(Trace& trace, const Stage& stage) { trace.ran.push_back(stage); }
constexpr std::array<PipelineStep<Trace, Stage>, 4> kTraceSteps = {{
    {Stage::Actions, [](Trace& t, const Stage&) { Record(t, Stage::Actions); }},
    {Stage::Stability, [](Trace& t, const Stage&) { Record(t, Stage::Stability); }},
    {Stage::Contact, [](Trace& t, const Stage&) { Record(t, Stage::Contact); }},
    {Stage::Members, [](Trace& t, const Stage&) { Record(t, Stage::Members); }},
}};

TEST(PipelineTest, RunsTheStagesInRangeWhileTheAnalysisGoesOn) {
  const auto goOn = [](const Trace& t) {
    return !t.stopAfter || t.ran.empty() || t.ran.back() != *t.stopAfter;
  };
  Trace all;
  RunStages(kTraceSteps, all, Stage::Wall, Stage::Wall, Stage::Checks, goOn);
  EXPECT_EQ(all.ran,
            (std::vector<Stage>{Stage::Actions, Stage::Stability, Stage::Contact, Stage::Members}));
  Trace front;
  RunStages(kTraceSteps, front, Stage::Wall, Stage::Resultants, Stage::Contact, goOn);
  EXPECT_EQ(front.ran, (std::vector<Stage>{Stage::Stability, Stage::Contact}));
  Trace stopped{{}, Stage::Stability};
  RunStages(kTraceSteps, stopped, Stage::Wall, Stage::Actions, Stage::Checks, goOn);
  EXPECT_EQ(stopped.ran, (std::vector<Stage>{Stage::Actions, Stage::Stability}));
  EXPECT_TRUE(InStageOrder(kTraceSteps));
  EXPECT_FALSE(
      InStageOrder(std::array<PipelineStep<Trace, Stage>, 2>{{kTraceSteps[1], kTraceSteps[0]}}));
}

}  // namespace
}  // namespace korvanel
