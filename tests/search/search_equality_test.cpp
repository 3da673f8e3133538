// Each candidate as the search judges it against its full run: the same pass or fail, and where
// the search drops a candidate, the full run's verdict of that check is the same NG.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/cases/load_cases.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "golden_cases.h"
#include "io/table_files.h"
#include "search/candidate_evaluator.h"
#include "search/search_plan.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

struct GridCase {
  const char* name;
  BoxTexts fixed;
  const char *l1, *l2, *t2, *t3;
  const char* tablesOf = nullptr;  // a golden case whose own tables the grid runs with
  VerdictScope scope = VerdictScope::Everything;
};

const Verdict& FullVerdict(const Verdicts& v, SearchCheck check) {
  if (FieldOfCheck(check) == nullptr) throw std::logic_error("no verdict");
  return v.*FieldOfCheck(check)->member;
}

// What the grids must hold between them for the comparison to mean something.
struct Coverage {
  std::map<std::string, int> seen;
  void Count(const std::string& what) { ++seen[what]; }
  void Note(const CalcResult& full, const Verdicts& v) {
    if (full.outcome == RunOutcome::Failed) Count("a floating-point error");
    if (v.all == true) Count("a pass");
    Count(ShapeName(full.state.shape));
    auto at = [&](const Verdict& verdict, long double value, const std::string& what) {
      if (verdict.ok && verdict.value == value) Count(what);
    };
    at(v.sliding, 1.5L, "sliding F exactly 1.5");
    at(v.overturning, 1.5L, "overturning F exactly 1.5");
    if (v.bearing.ok && v.bearing.value == v.bearing.limit) Count("sigma exactly qa");
    at(v.stem, 10.0L, "stem pitch exactly 10");
    at(v.heel, 10.0L, "heel pitch exactly 10");
    at(v.toe, 10.0L, "toe pitch exactly 10");
    at(v.heel, 15.0L, "heel pitch 15, the least above 10");
    at(v.toe, 25.0L, "toe pitch at the cap");
  }
};

void CompareGrid(const GridCase& grid, Coverage& coverage) {
  SCOPED_TRACE(grid.name);
  const DesignTables tables = LoadDesignTables(
      grid.tablesOf ? GoldenCaseTables(grid.tablesOf) : std::filesystem::path(KORVANEL_DATA_DIR));
  SearchRequest request;
  request.fixed = grid.fixed;
  ParseSearchRanges(request, {grid.l1, grid.l2, grid.t2, grid.t3});
  request.scope = grid.scope;
  const SearchPlan plan = BuildSearchPlan(request);
  CandidateEvaluator evaluator(plan, tables, request.scope);
  CalcResult full;
  for (std::size_t i3 = 0; i3 < plan.t3.size(); ++i3) {
    for (std::size_t i2 = 0; i2 < plan.t2.size(); ++i2) {
      for (std::size_t i1 = 0; i1 < plan.l1.size(); ++i1) {
        for (std::size_t i4 = 0; i4 < plan.l2.size(); ++i4) {
          const SearchCandidate c = plan.Candidate(i3, i2, i1, i4);
          const CandidateOutcome outcome = evaluator.Evaluate(i3, i2, i1, i4);
          const bool passed = outcome.passes;
          Compute(CandidateTexts(request, c), tables, full);
          const Verdicts v = JudgeVerdicts(full, request.scope);
          coverage.Note(full, v);
          const std::string wall = "L1 " + std::to_string(c.l1) + " L2 " + std::to_string(c.l2) +
                                   " t2 " + std::to_string(c.t2) + " t3 " + std::to_string(c.t3);
          ASSERT_EQ(passed, v.all == true) << wall;
          if (passed) continue;
          const SearchCheck check = outcome.stop;
          coverage.Count(std::string("dropped at ") + SearchCheckName(check));
          if (check == SearchCheck::Error) {
            ASSERT_EQ(full.outcome, RunOutcome::Failed) << wall;
            continue;
          }
          // A fault that the run meets after the check is not looked for.
          if (full.outcome == RunOutcome::Failed) continue;
          const Verdict& expected = FullVerdict(v, check);
          const Verdict& got = outcome.verdict;
          ASSERT_EQ(expected.ok, std::optional<bool>(false))
              << wall << " " << SearchCheckName(check);
          ASSERT_EQ(got.ok, expected.ok) << wall;
          ASSERT_EQ(got.value.value(), expected.value.value()) << wall;
          ASSERT_EQ(got.limit.value(), expected.limit.value()) << wall;
          // Every check before it is OK in the full run.
          for (std::size_t earlier = 0; earlier < static_cast<std::size_t>(check); ++earlier) {
            const Verdict& before = FullVerdict(v, static_cast<SearchCheck>(earlier));
            if (before.ok) {
              ASSERT_TRUE(*before.ok) << wall << " " << earlier;
            }
          }
        }
      }
    }
  }
}

TEST(SearchEqualityTest, EveryCandidateAsItsFullRunJudgesIt) {
  // The fixed values of two golden cases; the search sets the four dimensions itself.
  const BoxTexts slabZeroPressure = GoldenCaseBoxTexts("slab_zero_pressure");
  const BoxTexts zeroZ = GoldenCaseBoxTexts("zero_z_zero_moment");
  const GridCase grids[] = {
      // Heels of 0 to 12 mm: toe only and stem only up to 10 mm, both slabs from 11.
      {"short heels", {}, "0:12:1", "0:2000:97", "120:600:53", "200:700:71"},
      {"short toes", {}, "0:3000:131", "0:12:1", "120:600:53", "200:700:71"},
      {"cohesion, friction at the limit",
       {{"me_c", "10"}, {"me_myu", "0.38"}},
       "0:3000:211",
       "0:2000:143",
       "150:900:47",
       "200:900:53"},
      {"soft ground",
       {{"me_fai", "20"}, {"me_hd", "2500"}},
       "0:3000:173",
       "0:2000:151",
       "250:700:45",
       "200:800:61"},
      {"only the report's checks",
       {},
       "0:3000:257",
       "0:2000:199",
       "150:700:55",
       "200:700:101",
       nullptr,
       VerdictScope::ReportChecks},
      {"slab pressures that cancel", slabZeroPressure, "0:40:2", "800:860:3", "120:130:2",
       "300:310:2"},
      {"a base section of zero", zeroZ, "0:12:1", "0:12:1", "120:130:1", "370:380:2"},
      {"bar area of zero",
       {},
       "0:3000:997",
       "0:2000:499",
       "150:650:250",
       "200:700:250",
       "zero_bar_area"},
      {"bar perimeter of zero",
       {},
       "0:3000:997",
       "0:2000:499",
       "150:650:250",
       "200:700:250",
       "zero_bar_perimeter"},
      {"a bar area that overflows a pitch",
       {},
       "0:3000:997",
       "0:2000:499",
       "150:650:250",
       "200:700:250",
       "tiny_bar_area"},
      {"bearing capacity of zero",
       {},
       "0:3000:997",
       "0:2000:499",
       "150:650:250",
       "200:700:250",
       "zero_capacity"},
  };
  Coverage coverage;
  for (const GridCase& grid : grids) {
    CompareGrid(grid, coverage);
    if (HasFatalFailure()) return;
  }
  int candidates = 0;
  for (const char* shape : {"wsBothSlabs", "wsToeOnly", "wsHeelOnly", "wsStemOnly"}) {
    candidates += coverage.seen[shape];
  }
  EXPECT_GT(candidates, 50000);
  for (const char* what : {"wsBothSlabs",
                           "wsToeOnly",
                           "wsHeelOnly",
                           "wsStemOnly",
                           "a pass",
                           "a floating-point error",
                           "sliding F exactly 1.5",
                           "overturning F exactly 1.5",
                           "sigma exactly qa",
                           "stem pitch exactly 10",
                           "heel pitch exactly 10",
                           "toe pitch exactly 10",
                           "heel pitch 15, the least above 10",
                           "toe pitch at the cap",
                           "dropped at sliding",
                           "dropped at overturning",
                           "dropped at bearing",
                           "dropped at eccentricity",
                           "dropped at bearingUnclamped",
                           "dropped at stem",
                           "dropped at heel",
                           "dropped at toe",
                           "dropped at error"}) {
    EXPECT_GT(coverage.seen[what], 0) << what;
  }
}

struct LoadSetting {
  const char* name;
  const char* standard;
  LoadConditions loads;
  BoxTexts fixed;
};

LoadConditions Loads(Real q, bool seismic) {
  LoadConditions loads;
  loads.surcharge = q;
  loads.seismic = seismic;
  return loads;
}

// With load conditions, a candidate passes only if its full run and every one of its cases
// pass; one that the cases drop fails at a case that its full computation finds NG at the same
// check with the same value.
TEST(SearchEqualityTest, WithLoadConditionsEveryCandidateAsItsRunAndItsCasesJudgeIt) {
  LoadConditions water = Loads(10.0L, true);
  water.surchargeDeduction = 5.0L;
  water.zoneFactor = 0.85L;
  water.waterBack = 2.0L;
  water.waterFront = 0.3L;
  LoadConditions fence = Loads(0.0L, false);
  fence.fenceLoad = 30.0L;
  fence.fenceHeight = 2.0L;
  LoadConditions road = Loads(10.0L, true);
  road.groundType = 3;
  road.fenceLoad = 5.0L;
  road.waterBack = 1.0L;
  LoadConditions heavy = Loads(100.0L, false);
  heavy.fenceLoad = 50.0L;
  heavy.fenceHeight = 5.0L;
  LoadConditions fenceAndLoad = Loads(30.0L, false);
  fenceAndLoad.fenceLoad = 20.0L;
  fenceAndLoad.fenceHeight = 3.0L;
  LoadConditions weak = Loads(5.0L, true);
  weak.surchargeInSeismic = false;
  const LoadSetting settings[] = {
      {"the standard alone", "residential", {}, {}},
      {"earthquakes and a surface load", "residential", Loads(10.0L, true), {}},
      {"water on both sides", "residential", water, {{"me_myu", "0.6"}}},
      {"a high fence", "residential", fence, {{"me_myu", "0.6"}}},
      {"a fence and a surface load",
       "residential",
       fenceAndLoad,
       {{"me_myu", "0.9"}, {"me_c", "20"}}},
      {"earthquakes on firm ground",
       "residential",
       Loads(10.0L, true),
       {{"me_myu", "0.9"}, {"me_c", "40"}, {"me_fai", "40"}, {"me_ka", "0.25"}}},
      {"a heavy surcharge and fence", "residential", heavy, {{"me_myu", "0.9"}, {"me_c", "40"}}},
      {"road, ground type 3", "road", road, {{"me_myu", "0.55"}, {"me_c", "10"}}},
      {"no kh above tan phi", "residential", weak, {{"me_fai", "12"}, {"me_ka", "0.60"}}},
  };
  const DesignTables tables = LoadDesignTables(std::filesystem::path(KORVANEL_DATA_DIR));
  std::map<std::string, int> seen;
  for (const LoadSetting& setting : settings) {
    SCOPED_TRACE(setting.name);
    SearchRequest request;
    request.fixed = setting.fixed;
    ParseSearchRanges(request, {"0:6000:500", "0:4000:500", "250:850:150", "200:1000:200"});
    request.loads = SearchLoads{setting.loads, ShippedStandard(setting.standard), {}};
    const Standard& standard = request.loads->standard;
    const SearchPlan plan = BuildSearchPlan(request);
    CandidateEvaluator evaluator(plan, tables, request.scope);
    CalcResult full;
    for (std::size_t i3 = 0; i3 < plan.t3.size(); ++i3) {
      for (std::size_t i2 = 0; i2 < plan.t2.size(); ++i2) {
        for (std::size_t i1 = 0; i1 < plan.l1.size(); ++i1) {
          for (std::size_t i4 = 0; i4 < plan.l2.size(); ++i4) {
            const SearchCandidate c = plan.Candidate(i3, i2, i1, i4);
            const std::string wall = "L1 " + std::to_string(c.l1) + " L2 " + std::to_string(c.l2) +
                                     " t2 " + std::to_string(c.t2) + " t3 " + std::to_string(c.t3);
            const CandidateOutcome outcome = evaluator.Evaluate(i3, i2, i1, i4);
            const bool passed = outcome.passes;
            Compute(CandidateTexts(request, c), tables, full);
            const Verdicts v = JudgeVerdicts(full, request.scope);
            if (v.all != true) {
              ASSERT_FALSE(passed) << wall;
              ASSERT_NE(outcome.stop, SearchCheck::Cases) << wall;
              continue;
            }
            const CaseResults cases =
                ComputeCases(full.state, tables, standard, request.loads->conditions);
            ASSERT_EQ(passed, cases.ok) << wall;
            if (passed) {
              ++seen["a pass"];
              continue;
            }
            ASSERT_EQ(outcome.stop, SearchCheck::Cases) << wall;
            const CaseResult& got = outcome.cases->cases.back();
            const CaseResult* expected = nullptr;
            for (const CaseResult& r : cases.cases) {
              if (r.standardCase == got.standardCase && r.unloaded == got.unloaded) expected = &r;
            }
            ASSERT_NE(expected, nullptr) << wall;
            ASSERT_EQ(expected->ok, std::optional<bool>(false)) << wall;
            const CaseFault fault = FaultOfCase(got);
            ASSERT_EQ(fault, FaultOfCase(*expected)) << wall << " " << CaseId(standard, got);
            ASSERT_EQ(got.message, expected->message) << wall;
            ASSERT_EQ(got.sliding.value, expected->sliding.value) << wall;
            ASSERT_EQ(got.bearing.value, expected->bearing.value) << wall;
            if (fault == CheckKind::Stem) {
              ASSERT_EQ(got.stem->As, expected->stem->As) << wall;
            }
            ++seen[std::string("dropped at ") + CaseId(standard, got) + " by " +
                   CaseFaultName(fault)];
            ++seen[std::string("dropped by ") + CaseFaultName(fault)];
          }
        }
      }
    }
  }
  for (const char* what : {"a pass", "dropped by sliding", "dropped by overturning",
                           "dropped by eccentricity", "dropped by bearing", "dropped by stem",
                           "dropped by heel", "dropped by toe", "dropped by noValue"}) {
    EXPECT_GT(seen[what], 0) << what;
  }
}

}  // namespace
}  // namespace korvanel
