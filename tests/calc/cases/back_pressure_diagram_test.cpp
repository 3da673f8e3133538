// The corners of a case's pressure diagram on the back plane: their areas are the case's earth
// and water resultants, and the diagram jumps at the water table where K' differs from K.
#include <gtest/gtest.h>

#include <string>

#include "calc/cases/load_cases.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

TEST(BackPressureDiagramTest, AreasAreTheResultants) {
  struct Loads {
    const char* name;
    Real q;
    bool seismic;
    std::optional<Real> waterBack, waterFront;
    std::size_t corners;
  };
  const Loads table[] = {
      {"dry, q = 10, seismic", 10.0L, true, std::nullopt, std::nullopt, 2},
      {"water behind at 2 m, seismic", 10.0L, true, 2.0L, 0.3L, 3},
      {"water behind at the top", 0.0L, true, 3.55L, 0.3L, 2},
      {"water behind at the base", 0.0L, false, 0.0L, 0.0L, 2},
  };
  const Standard standard = ShippedStandard("residential");
  const CalcResult result = Compute({}, ShippedTables());
  for (const Loads& row : table) {
    SCOPED_TRACE(row.name);
    LoadConditions loads;
    loads.surcharge = row.q;
    loads.seismic = row.seismic;
    loads.waterBack = row.waterBack;
    loads.waterFront = row.waterFront;
    ASSERT_TRUE(FailedLoadChecks(loads, result.state, standard).empty());
    const CaseResults cases = ComputeCases(result.state, ShippedTables(), standard, loads);
    for (const CaseResult& c : cases.cases) {
      SCOPED_TRACE(CaseId(standard, c));
      const std::vector<BackOrdinate> corners =
          BackPressureDiagram(result.state, standard, loads, c);
      ASSERT_EQ(corners.size(), row.corners);
      EXPECT_EQ(corners.front().z, 0.0L);
      EXPECT_EQ(corners.back().z, result.state.Hd + result.state.Df);
      long double earth = 0.0L, water = 0.0L;
      for (std::size_t i = 1; i < corners.size(); ++i) {
        const long double h = (corners[i].z - corners[i - 1].z).value();
        earth += h * (corners[i - 1].earthBelow + corners[i].earthAbove).value() / 2.0L;
        water += h * (corners[i - 1].water + corners[i].water).value() / 2.0L;
      }
      EXPECT_NEAR(static_cast<double>(earth), static_cast<double>(c.forces.earth.value()), 1e-9);
      EXPECT_NEAR(static_cast<double>(water), static_cast<double>(c.forces.waterBack.value()),
                  1e-9);
      if (row.corners == 3 && c.KSubmerged) {
        EXPECT_LT(corners[1].earthAbove, corners[1].earthBelow);
      }
    }
  }
}

}  // namespace
}  // namespace korvanel
