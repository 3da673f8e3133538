// The search against a brute force of full runs, its order of walls, its ranges and its
// cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "calc/base/number_parser.h"
#include "calc/cases/load_cases.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "calc/run/run_steps.h"
#include "raised.h"
#include "search/design_search.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

SearchRequest Request(BoxTexts fixed, const char* l1, const char* l2, const char* t2,
                      const char* t3) {
  SearchRequest request;
  request.fixed = std::move(fixed);
  ParseSearchRanges(request, {l1, l2, t2, t3});
  return request;
}

// Every grid point through the full run, ranked by the rules written out again here.
struct BruteForce {
  std::uint64_t candidates = 0;
  std::uint64_t passing = 0;
  std::vector<SearchCandidate> ranked;
  long double bestSliding = 0.0L;  ///< the highest factor against sliding of any run
};

BruteForce RunBruteForce(const SearchRequest& request) {
  const BoxTexts texts = CompleteBoxTexts(request.fixed);
  const std::int64_t t1 = std::stoi(texts.at("me_t1"));
  const std::int64_t height = std::stoi(texts.at("me_hd")) + std::stoi(texts.at("me_l3"));
  BruteForce brute;
  CalcResult run;
  for (const int l1 : request.l1.Values()) {
    for (const int l2 : request.l2.Values()) {
      for (const int t2 : request.t2.Values()) {
        for (const int t3 : request.t3.Values()) {
          Compute(CandidateTexts(request, {l1, l2, t2, t3, 0, 0}), ShippedTables(), run);
          ++brute.candidates;
          brute.bestSliding = std::max(brute.bestSliding, run.state.FSliding.value());
          if (JudgeVerdicts(run, request.scope).all != true) continue;
          if (request.loads && !ComputeCases(run.state, ShippedTables(), request.loads->standard,
                                             request.loads->conditions)
                                    .ok) {
            continue;
          }
          ++brute.passing;
          const int b = l1 + t2 + l2;
          brute.ranked.push_back(
              {l1, l2, t2, t3, b, (t1 + t2) * height + 2 * std::int64_t{b} * t3});
        }
      }
    }
  }
  const bool width = request.objective == SearchObjective::Width;
  std::sort(brute.ranked.begin(), brute.ranked.end(), [&](const auto& a, const auto& b) {
    const auto first = [&](const SearchCandidate& c) {
      return width ? std::make_tuple(std::int64_t{c.b}, c.twiceArea)
                   : std::make_tuple(c.twiceArea, std::int64_t{c.b});
    };
    return std::tuple_cat(first(a), std::tie(a.l2, a.l1, a.t2, a.t3)) <
           std::tuple_cat(first(b), std::tie(b.l2, b.l1, b.t2, b.t3));
  });
  return brute;
}

struct BruteCase {
  const char* name;
  SearchRequest request;
};

TEST(SearchTest, SameWinnerCountsAndBestListAsABruteForceForAnyNumberOfWorkers) {
  SearchRequest width = Request({}, "0:3000:250", "0:2000:250", "250:450:100", "200:600:200");
  width.objective = SearchObjective::Width;
  SearchRequest report =
      Request({{"me_hd", "4000"}}, "0:4000:400", "0:2000:400", "300:600:150", "300:700:200");
  report.scope = VerdictScope::ReportChecks;
  SearchRequest many =
      Request({{"me_c", "10"}}, "0:3000:300", "0:2000:250", "250:450:100", "200:600:100");
  many.top = 40;
  LoadConditions earthquakes;
  earthquakes.seismic = true;
  earthquakes.surcharge = 10.0L;
  SearchRequest seismic =
      Request({{"me_myu", "0.6"}}, "0:4000:250", "0:3000:250", "250:650:200", "200:800:200");
  seismic.loads = SearchLoads{earthquakes, ShippedStandard("residential"), {}};
  seismic.top = 8;
  const BruteCase cases[] = {
      {"start-up boxes", Request({}, "0:3000:250", "0:2000:250", "250:450:100", "200:600:200")},
      {"soft ground and a taller wall",
       Request({{"me_fai", "25"}, {"me_hd", "3500"}, {"me_gm", "18"}}, "0:4000:400", "0:3000:300",
               "250:650:200", "250:850:150")},
      {"least width", width},
      {"only the report's checks", report},
      {"a long best list", many},
      {"every case of the residential standard", seismic},
      {"one-number ranges: no toe, one stem, one slab",
       Request({}, "0:4000:100", "0", "300", "400")},
  };
  for (const BruteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BruteForce brute = RunBruteForce(c.request);
    ASSERT_GT(brute.passing, 0u);
    ASSERT_LT(brute.passing, brute.candidates);
    for (const unsigned jobs : {1u, 3u, 8u}) {
      SCOPED_TRACE(jobs);
      SearchControl control;
      control.jobs = jobs;
      const SearchResult result = RunSearch(c.request, ShippedTables(), control);
      EXPECT_EQ(result.candidates, brute.candidates);
      EXPECT_EQ(result.tried, brute.candidates);
      EXPECT_FALSE(result.cancelled);
      EXPECT_EQ(result.passing, brute.passing);
      const std::size_t shown = std::min<std::size_t>(c.request.top, brute.ranked.size());
      ASSERT_EQ(result.top.size(), shown);
      for (std::size_t i = 0; i < shown; ++i) {
        EXPECT_EQ(result.top[i].candidate, brute.ranked[i]) << i;
        EXPECT_EQ(result.top[i].texts, CandidateTexts(c.request, brute.ranked[i]));
        EXPECT_EQ(result.top[i].evaluation.verdicts.all, std::optional<bool>(true));
        EXPECT_EQ(result.top[i].evaluation.cases.has_value(), c.request.loads.has_value());
        if (result.top[i].evaluation.cases) {
          EXPECT_TRUE(result.top[i].evaluation.cases->ok);
          EXPECT_EQ(result.top[i].evaluation.cases->cases.size(),
                    6u);  // three cases and their twins
        }
      }
      std::uint64_t dropped = 0;
      for (const CheckTally& tally : result.tally) dropped += tally.failed;
      EXPECT_EQ(dropped + result.passing, result.candidates);
      std::uint64_t droppedByCases = 0;
      for (const CaseTally& tally : result.caseTally) droppedByCases += tally.failed;
      EXPECT_EQ(droppedByCases, result.TallyOf(SearchCheck::Cases).failed);
      if (c.request.loads) {
        EXPECT_GT(droppedByCases, 0u);
      }
    }
  }
}

TEST(SearchTest, EqualAreasGoToTheNarrowerWallThenTheShorterToeHeelAndThinnerStemAndSlab) {
  // Walls as the order sees them: L1, L2, t2, t3, B and twice the area.
  using C = SearchCandidate;
  struct Order {
    const char* why;
    SearchObjective objective;
    SearchCandidate better, worse;
  } orders[] = {
      {"less area", SearchObjective::Area, C{3000, 1000, 300, 300, 4300, 100},
       C{1000, 1000, 300, 300, 2300, 101}},
      {"same area, smaller B", SearchObjective::Area, C{1000, 1000, 300, 300, 2300, 100},
       C{1000, 1000, 350, 250, 2350, 100}},
      {"same area and B, shorter toe", SearchObjective::Area, C{1500, 500, 300, 300, 2300, 100},
       C{1000, 1000, 300, 300, 2300, 100}},
      {"then the shorter heel", SearchObjective::Area, C{1000, 1000, 300, 300, 2300, 100},
       C{1050, 1000, 250, 300, 2300, 100}},
      {"then the thinner stem", SearchObjective::Area, C{1000, 1000, 300, 300, 2300, 100},
       C{1000, 1000, 350, 300, 2300, 100}},
      {"then the thinner slab", SearchObjective::Area, C{1000, 1000, 300, 300, 2300, 100},
       C{1000, 1000, 300, 350, 2300, 100}},
      {"least width before area", SearchObjective::Width, C{1000, 1000, 300, 300, 2300, 900},
       C{1000, 1000, 350, 300, 2350, 100}},
      {"same width, less area", SearchObjective::Width, C{1000, 1000, 300, 350, 2300, 100},
       C{1000, 1000, 300, 300, 2300, 101}},
      {"same width and area, shorter toe", SearchObjective::Width,
       C{1500, 500, 300, 300, 2300, 100}, C{1000, 1000, 300, 300, 2300, 100}},
  };
  for (const Order& order : orders) {
    EXPECT_TRUE(Better(order.better, order.worse, order.objective)) << order.why;
    EXPECT_FALSE(Better(order.worse, order.better, order.objective)) << order.why;
    EXPECT_FALSE(Better(order.better, order.better, order.objective)) << order.why;
  }
}

TEST(SearchTest, TiesOnTheGridGoToTheShorterToe) {
  // With t2 and t3 fixed, walls of one width have one area: the toe decides among them.
  const SearchRequest request = Request({}, "0:4000:250", "0:3000:250", "400", "500");
  const BruteForce brute = RunBruteForce(request);
  const SearchResult result = RunSearch(request, ShippedTables());
  ASSERT_GE(result.top.size(), 2u);
  EXPECT_EQ(result.top[0].candidate, brute.ranked[0]);
  EXPECT_EQ(result.top[0].candidate.twiceArea, result.top[1].candidate.twiceArea);
  EXPECT_LT(result.top[0].candidate.l2, result.top[1].candidate.l2);
  EXPECT_EQ(result.top[0].candidate.b, result.top[1].candidate.b);
}

TEST(SearchTest, NoPassingWallNamesTheCheckThatFailedMostWithItsBestValue) {
  const SearchRequest request =
      Request({{"me_myu", "0.10"}}, "0:2000:500", "0:2000:500", "250:450:100", "200:600:200");
  const SearchResult result = RunSearch(request, ShippedTables());
  EXPECT_EQ(result.passing, 0u);
  EXPECT_TRUE(result.top.empty());
  EXPECT_EQ(result.MostFailed(), AtCheck(CheckKind::Sliding));
  const CheckTally& sliding = result.TallyOf(AtCheck(CheckKind::Sliding));
  EXPECT_EQ(sliding.failed, result.candidates);
  // The best factor of all: the full runs agree.
  EXPECT_EQ(sliding.best.value.value(), RunBruteForce(request).bestSliding);
  EXPECT_EQ(sliding.best.limit.value(), 1.5L);
  EXPECT_EQ(sliding.best.ok, std::optional<bool>(false));
}

TEST(SearchTest, RangesAreMinMaxStepOrOneNumber) {
  struct Good {
    const char* text;
    std::vector<int> values;
  } goods[] = {
      {"0:200:50", {0, 50, 100, 150, 200}},
      {"0:100:30", {0, 30, 60, 90}},
      {"250", {250}},
      {"0", {0}},
      {"9999:9999:1", {9999}},
      {"0050:0100:0050", {50, 100}},
  };
  for (const Good& good : goods) {
    EXPECT_EQ(ParseSearchRange(good.text, "l1").Values(), good.values) << good.text;
  }
  struct Bad {
    const char* text;
    const char* why;
  } bads[] = {
      {"", "最小:最大:刻み でも"},           {"abc", "最小:最大:刻み でも"},
      {"0:100", "最小:最大:刻み でも"},      {"0:100:10:5", "刻みは0より大きい整数"},
      {"100:0:10", "最小が最大を超えて"},    {"0:100:0", "刻みに0は使えません"},
      {"0:100:-5", "刻みは0より大きい整数"}, {"10000", "最小:最大:刻み でも"},
      {"0:10000:50", "最小と最大は"},        {"-5", "最小:最大:刻み でも"},
      {"0.5", "最小:最大:刻み でも"},        {" 50", "最小:最大:刻み でも"},
  };
  for (const Bad& bad : bads) {
    const std::optional<SearchError> error =
        Raised<SearchError>([&] { ParseSearchRange(bad.text, "l2"); });
    EXPECT_TRUE(error) << bad.text << " was read";
    if (!error) continue;
    EXPECT_EQ(std::string(error->what()).rfind("--l2 ", 0), 0u) << error->what();
    EXPECT_NE(std::string(error->what()).find(bad.why), std::string::npos) << error->what();
  }
}

TEST(SearchTest, ASearchThatNoBoxCouldRunNamesTheOption) {
  struct Bad {
    const char* name;
    SearchRequest request;
    const char* option;
  } bads[] = {
      {"slab thinner than 200 mm", Request({}, "0", "0", "300", "100:500:50"), "--t3 "},
      {"stem base thinner than 120 mm", Request({}, "0", "0", "100", "300"), "--t2 "},
      {"slab thicker than 5000 mm at the end", Request({}, "0", "0", "300", "200:6000:200"),
       "--t3 "},
      {"wall lower than 500 mm", Request({{"me_hd", "400"}}, "0", "0", "300", "300"), "--hd "},
      {"friction angle above 45", Request({{"me_fai", "50"}}, "0", "0", "300", "300"), "--phi "},
      {"a text the Ka box cannot hold", Request({{"me_ka", ".4"}}, "0", "0", "300", "300"),
       "--ka "},
      {"a length the box cannot hold", Request({{"me_l3", "300.5"}}, "0", "0", "300", "300"),
       "--l3 "},
  };
  for (const Bad& bad : bads) {
    const std::optional<SearchError> error =
        Raised<SearchError>([&] { RunSearch(bad.request, ShippedTables()); });
    EXPECT_TRUE(error) << bad.name << " ran";
    if (!error) continue;
    EXPECT_EQ(std::string(error->what()).rfind(bad.option, 0), 0u)
        << bad.name << ": " << error->what();
  }
}

// The load conditions' ranges are checked against every slab of the grid; a condition that fails
// whatever the slab says so without one.
TEST(SearchTest, LoadConditionsOutOfRangeAreRefusedBeforeTheSearch) {
  struct Bad {
    const char* name;
    LoadConditions loads;
    const char* t3;
    const char* text;  // the whole message
    int value;         // the slab thickness it names, 0 for none
  };
  LoadConditions q;
  q.surcharge = 200.0L;
  LoadConditions back;
  back.waterBack = 3.6L;  // above H0 = 3.5 m of the 200 mm slab only
  LoadConditions front;
  front.waterBack = 2.0L;
  front.waterFront = 0.6L;  // above Df = 0.5 m of the 200 mm slab only
  LoadConditions high;
  high.waterBack = 10.0L;  // above every slab: the thickest slab's H0 is told
  const Bad bads[] = {
      {"water above every wall", high, "200:600:200",
       "背面水位hwbに0以上H0（3.900m）以下を入力してください。", 0},
      {"a surcharge above 100", q, "200:600:200", "載荷重qに0以上100以下を入力してください。", 0},
      {"water above the lowest wall", back, "200:600:200",
       "t3 200 の壁で、背面水位hwbに0以上H0（3.500m）以下を入力してください。", 200},
      {"front water above the thinnest slab's Df", front, "200:600:200",
       "t3 200 の壁で、前面水位hwfに0以上Df（0.500m）以下で背面水位hwb以下を入力してください。",
       200},
      {"one slab", back, "200", "背面水位hwbに0以上H0（3.500m）以下を入力してください。", 0},
  };
  for (const Bad& bad : bads) {
    SearchRequest request = Request({}, "0", "0", "300", bad.t3);
    request.loads = SearchLoads{bad.loads, ShippedStandard("residential"), {}};
    const std::optional<SearchError> error =
        Raised<SearchError>([&] { RunSearch(request, ShippedTables()); });
    ASSERT_TRUE(error) << bad.name;
    EXPECT_EQ(std::string(error->what()), bad.text) << bad.name;
    EXPECT_EQ(error->fault().kind, SearchFaultKind::LoadFailsCheck) << bad.name;
    EXPECT_EQ(error->fault().value, bad.value) << bad.name;
  }
  // A slab thick enough for the water is searched.
  SearchRequest request = Request({}, "0:2000:500", "0:1000:500", "300", "400:600:200");
  request.loads = SearchLoads{back, ShippedStandard("residential"), {}};
  EXPECT_EQ(RunSearch(request, ShippedTables()).candidates, 30u);
}

// A level typed as a slab's limit is searched: the search checks the conditions as a run does.
TEST(SearchTest, LevelsAtTheirLimitsAsTypedAreSearched) {
  struct Case {
    const char *hd, *l3, *t3, *back, *front;
  } cases[] = {{"3069", "231", "580", "3.880", nullptr}, {"5673", "378", "692", "1.070", "1.070"}};
  for (const Case& c : cases) {
    SearchRequest request = Request({{"me_hd", c.hd}, {"me_l3", c.l3}}, "1000", "500", "300", c.t3);
    LoadConditions loads;
    loads.waterBack = ParseTypedNumber(c.back).value();
    if (c.front != nullptr) loads.waterFront = ParseTypedNumber(c.front).value();
    request.loads = SearchLoads{loads, ShippedStandard("residential"), {}};
    EXPECT_EQ(RunSearch(request, ShippedTables()).candidates, 1u) << c.hd;
  }
}

// The tally and the check that failed most (ties to the earlier) follow the order of the checks.
TEST(SearchTest, TheChecksInTheOrderThatTheRunJudgesThem) {
  std::size_t next = 0;
  for (const RunStepDef& step : RunSteps()) {
    for (const JudgedVerdict& judged : step.verdicts) {
      EXPECT_EQ(static_cast<std::size_t>(AtCheck(FieldOf(judged.member).kind)), next++);
    }
  }
  EXPECT_EQ(static_cast<std::size_t>(SearchCheck::Cases), next);
  EXPECT_EQ(static_cast<std::size_t>(SearchCheck::Error), next + 1);
}

TEST(SearchTest, AGridOfMoreThanTheMostCandidatesIsRefusedWithItsCount) {
  struct Grid {
    const char* t2;
    bool refused;
  } grids[] = {{"250:269:1", false}, {"250:270:1", true}};  // 2,000,000,000 and 2,100,000,000
  for (const Grid& grid : grids) {
    const SearchRequest request = Request({}, "0:9999:1", "0:9999:1", grid.t2, "300");
    const std::optional<SearchError> error =
        Raised<SearchError>([&] { CheckSearchRequest(request); });
    EXPECT_EQ(error.has_value(), grid.refused) << grid.t2;
    if (error) {
      EXPECT_NE(std::string(error->what()).find("2100000000 通り"), std::string::npos);
    }
  }
}

TEST(SearchTest, TheDefaultRangesStartTheStemAtItsTopThickness) {
  const SearchRequest request = DefaultSearchRequest({{"me_t1", "300"}});
  EXPECT_EQ(request.l1.Text(), "0:6000:50");
  EXPECT_EQ(request.l2.Text(), "0:4000:50");
  EXPECT_EQ(request.t2.Text(), "300:1500:50");
  EXPECT_EQ(request.t3.Text(), "200:1500:50");
  EXPECT_EQ(DefaultSearchRequest({}).t2.Text(), "250:1500:50");
  EXPECT_EQ(DefaultSearchRequest({{"me_t1", "1600"}}).t2.Text(), "1600");
}

TEST(SearchTest, ACancelledSearchKeepsWhatItFound) {
  const SearchRequest request = DefaultSearchRequest({});
  std::atomic<bool> cancel{true};
  SearchControl control;
  control.cancel = &cancel;
  const SearchResult none = RunSearch(request, ShippedTables(), control);
  EXPECT_TRUE(none.cancelled);
  EXPECT_EQ(none.tried, 0u);
  EXPECT_TRUE(none.top.empty());

  cancel = false;
  std::vector<SearchProgress> seen;
  control.interval = std::chrono::milliseconds(1);
  control.progress = [&](const SearchProgress& progress) {
    seen.push_back(progress);
    if (progress.passing > 0) cancel = true;
  };
  const SearchResult some = RunSearch(request, ShippedTables(), control);
  EXPECT_TRUE(some.cancelled);
  EXPECT_GT(some.tried, 0u);
  EXPECT_LT(some.tried, some.candidates);
  EXPECT_GT(some.passing, 0u);
  ASSERT_FALSE(some.top.empty());
  EXPECT_EQ(some.top[0].evaluation.verdicts.all, std::optional<bool>(true));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().done, some.tried);
  EXPECT_EQ(seen.back().total, some.candidates);
  EXPECT_EQ(seen.back().best, std::optional(some.top[0].candidate));
}

TEST(SearchTest, ProgressEndsWithEveryCandidate) {
  const SearchRequest request = Request({}, "0:3000:100", "0:2000:100", "250:450:50", "200:600:50");
  std::vector<SearchProgress> seen;
  SearchControl control;
  control.progress = [&](const SearchProgress& progress) { seen.push_back(progress); };
  const SearchResult result = RunSearch(request, ShippedTables(), control);
  ASSERT_FALSE(seen.empty());
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1].done, seen[i].done);
  EXPECT_EQ(seen.back().done, result.candidates);
  EXPECT_EQ(seen.back().passing, result.passing);
  EXPECT_EQ(seen.back().best, std::optional(result.top.at(0).candidate));
}

}  // namespace
}  // namespace korvanel
