// A member in water takes the steel's allowable in water where the standard gives one: the road's
// 常時 160 N/mm² for a member in or under water, 180 in air; its seismic level has no such value.
#include <gtest/gtest.h>

#include "calc/cases/case_sections.h"
#include "calc/evaluation/evaluation.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

TEST(SubmergedSectionsTest, WhichMemberStandsInWater) {
  CalcState s;
  s.t3 = 0.25L;
  struct Row {
    std::optional<Real> back, front;
    bool stem, heel, toe;
  };
  const Row rows[] = {
      {std::nullopt, std::nullopt, false, false, false},
      {0.25L, std::nullopt, false, true, false},  // up to the slab's top: the stem stays dry
      {0.26L, std::nullopt, true, true, false},
      {std::nullopt, 0.1L, false, false, true},
      {0.0L, 0.3L, true, false, true},
  };
  for (const Row& row : rows) {
    LoadConditions loads;
    loads.waterBack = row.back;
    loads.waterFront = row.front;
    EXPECT_EQ(Submerged(SectionMember::Stem, s, loads), row.stem);
    EXPECT_EQ(Submerged(SectionMember::Heel, s, loads), row.heel);
    EXPECT_EQ(Submerged(SectionMember::Toe, s, loads), row.toe);
  }
}

TEST(SubmergedSectionsTest, TheRoadsSteelInWater) {
  const Standard& road = KeptShippedStandard("road");
  struct Row {
    const char* what;
    std::optional<Real> back, front;
    Real stem, heel, toe;  // σsa of 常時, N/mm²
  };
  const Row rows[] = {
      {"dry", std::nullopt, std::nullopt, 180.0L, 180.0L, 180.0L},
      {"water behind above the slab", 1.5L, std::nullopt, 160.0L, 160.0L, 180.0L},
      {"water within the slab on both sides", 0.2L, 0.2L, 180.0L, 160.0L, 160.0L},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CaseRequest request{{}, &road, {}, {}};
    request.loads.standard = "road";
    request.loads.seismic = true;
    request.loads.waterBack = row.back;
    request.loads.waterFront = row.front;
    const Evaluation e = Evaluate({}, ShippedTables(), &request);
    ASSERT_TRUE(e.cases);
    for (const CaseResult& r : e.cases->cases) {
      const bool normal = road.cases[r.standardCase].id == "normal";
      const auto expect = [&](const std::optional<CaseMember>& m, Real inWater) {
        ASSERT_TRUE(m && m->section);
        // The seismic level gives no value in water: its own holds wet or dry.
        EXPECT_EQ(m->section->sigmaSa, normal ? inWater : Real(300.0L))
            << road.cases[r.standardCase].id;
      };
      expect(r.stem, row.stem);
      expect(r.heel, row.heel);
      expect(r.toe, row.toe);
    }
  }
}

TEST(SubmergedSectionsTest, TheStandardFileRefusesAValueOutOfRange) {
  std::string text = nlohmann::ordered_json(RoadChartStandard({5.0, 1.0, 0.0})).dump();
  const std::string key = "\"sigmaSaSubmerged\":160";
  const std::size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, key.size(), "\"sigmaSaSubmerged\":-1");
  EXPECT_THROW(ParseStandard(text, "road-test.json"), StandardError);
}

}  // namespace
}  // namespace korvanel
