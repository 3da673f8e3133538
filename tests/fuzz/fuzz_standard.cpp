// Fuzz target: arbitrary bytes as a standard file: a standard whose values lie within their ranges
// and whose texts hold no control character, with cases every wall can be checked with, each case
// computed or failed with its message, or a standard error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/cases/load_cases.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "fuzz_check.h"
#include "io/table_files.h"
#include "utf8_text.h"

namespace {

// No C0, DEL, C1 or bidi control, in a text already known to be UTF-8 (its bytes as UTF-8).
bool HasNoControl(std::string_view text) {
  for (const char* control : {"\x7f", "\xd8\x9c", "\xe2\x80\x8e", "\xe2\x80\x8f", "\xe2\x80\xaa",
                              "\xe2\x80\xae", "\xe2\x81\xa6", "\xe2\x81\xa9"}) {
    if (text.find(control) != std::string_view::npos) return false;
  }
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // C1: U+0080 to U+009F, written C2 80 to C2 9F.
    if (text[i] == '\xc2' && (static_cast<unsigned char>(text[i + 1]) & 0xE0u) == 0x80u) {
      return false;
    }
  }
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  return korvanel::IsUtf8(text);
}

bool Within(const korvanel::Real& value, long double low, long double high) {
  return value >= low && value <= high;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using korvanel::FuzzCheck;
  static const korvanel::DesignTables tables = korvanel::LoadDesignTables(KORVANEL_DATA_DIR);
  static const korvanel::CalcResult wall = korvanel::Compute({}, tables);
  korvanel::Standard standard;
  try {
    standard = korvanel::ParseStandard(std::string_view(reinterpret_cast<const char*>(data), size),
                                       "fuzz.json");
  } catch (const korvanel::StandardError& e) {
    FuzzCheck(korvanel::IsUtf8(e.what()), "the error's text is not UTF-8");
    FuzzCheck(HasNoControl(e.what()), "the error's text holds a control character of the file");
    return 0;
  }
  FuzzCheck(!standard.cases.empty(), "a standard without cases");
  for (const std::string* text : {&standard.name, &standard.title, &standard.edition}) {
    FuzzCheck(HasNoControl(*text), "a control character in a text of the standard");
  }
  FuzzCheck(Within(standard.gammaW, 9.0L, 11.0L), "γw out of its range");
  for (const korvanel::StandardCase& entry : standard.cases) {
    FuzzCheck(HasNoControl(entry.name), "a control character in a case's name");
    FuzzCheck(std::isfinite(entry.steelStress.value()) && Within(entry.steelStress, 1.0L, 100.0L),
              "an allowable steel stress out of its range");
    FuzzCheck(Within(entry.kh, 0.0L, 1.0L), "kh out of its range");
    for (const korvanel::Real& kh0 : entry.khByGround) {
      FuzzCheck(Within(kh0, 0.0L, 1.0L), "a ground type's kh0 out of its range");
    }
    for (const auto* factor : {&entry.sliding, &entry.overturning}) {
      FuzzCheck(!*factor || Within(**factor, 1.0L, 3.0L), "a safety factor out of its range");
    }
  }
  if (standard.sections) {
    const korvanel::SectionRules& rules = *standard.sections;
    for (const korvanel::ConcreteGrade& grade : rules.concrete) {
      FuzzCheck(Within(grade.Fc, 12.0L, 60.0L), "a concrete strength out of its range");
      FuzzCheck(grade.levels.size() == rules.levels.size(), "a concrete grade without every level");
      for (const korvanel::ConcreteAllowables& a : grade.levels) {
        FuzzCheck(Within(a.sigmaCa, 1.0L, 40.0L) && Within(a.tauA, 0.05L, 5.0L) &&
                      Within(a.bondA, 0.1L, 10.0L) && Within(a.bondTopA, 0.1L, 10.0L),
                  "a concrete allowable out of its range");
      }
    }
    for (const korvanel::SteelGrade& grade : rules.steel) {
      FuzzCheck(HasNoControl(grade.name), "a control character in a steel grade");
      FuzzCheck(grade.levels.size() == rules.levels.size(), "a steel grade without every level");
      for (const korvanel::SteelAllowables& a : grade.levels) {
        FuzzCheck(Within(a.sigmaSa, 50.0L, 600.0L), "a steel allowable out of its range");
      }
    }
    for (const korvanel::StandardCase& entry : standard.cases) {
      FuzzCheck(entry.sectionLevel < rules.levels.size(), "a case's level out of the levels");
    }
  }
  const korvanel::StandardBearing& bearing = standard.bearing;
  FuzzCheck(HasNoControl(bearing.source), "a control character in the bearing's source");
  FuzzCheck(Within(bearing.alpha, 0.1L, 2.0L) && Within(bearing.beta, 0.1L, 2.0L),
            "a shape factor out of its range");
  if (bearing.method == korvanel::BearingMethod::Kokuji1113) {
    FuzzCheck(bearing.table.size() >= 2 && bearing.table.front().phi == 0.0L,
              "a factor table without two rows from 0°");
  } else {
    const korvanel::BearingChart& chart = bearing.chart;
    const std::size_t cells = chart.phi.size() * chart.tanTheta.size();
    FuzzCheck(chart.phi.size() >= 2 && chart.tanTheta.size() >= 2 &&
                  chart.tanTheta.front() == 0.0L && chart.Nc.size() == cells &&
                  chart.Nq.size() == cells && chart.Ngamma.size() == cells,
              "a chart whose grid does not hold its cells");
  }
  for (const korvanel::ReactionLimits& limits : bearing.reactionLimits) {
    FuzzCheck(limits.byCase.size() == standard.cases.size(), "reaction limits not by case");
    for (const auto& limit : limits.byCase) {
      FuzzCheck(!limit || Within(*limit, 10.0L, 10000.0L), "a reaction limit out of its range");
    }
  }
  korvanel::LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  loads.waterBack = 1.0L;
  if (!korvanel::FailedLoadChecks(loads, wall.state, standard).empty()) return 0;
  // Every fault stays in its case: nothing escapes, and every case has a verdict.
  const korvanel::CaseResults results = korvanel::ComputeCases(wall.state, tables, standard, loads);
  for (const korvanel::CaseResult& r : results.cases) {
    FuzzCheck(r.ok.has_value(), "a case without a verdict");
    FuzzCheck(r.computed || r.message.has_value(), "a case neither computed nor explained");
  }
  return 0;
}
