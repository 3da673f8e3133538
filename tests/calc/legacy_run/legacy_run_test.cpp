// The report's run through the pipeline against the old run it replaced, bit for bit: every value
// of the state, the report's lines and the verdicts, over the fuzz seeds, the golden cases and a
// sample of the search's default grid. The old run (legacy_run.cpp) lives only for this test; both
// go together once the old steps need no proving any more.
#include "legacy_run/legacy_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/run/calculate.h"
#include "calc/run/report_writer.h"
#include "calc/run/verdicts.h"
#include "golden_cases.h"
#include "io/table_files.h"
#include "recording_host.h"
#include "search/search_request.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

namespace fs = std::filesystem;

// The ten bytes of an extended value: a NaN equals a NaN of the same bits, and −0 is not 0.
bool SameBits(Real a, Real b) {
  const long double x = a.value(), y = b.value();
  return std::memcmp(&x, &y, 10) == 0;
}

// Collects every difference of two states, each named by its field.
class StateDiff {
 public:
  void Real_(const char* name, Real a, Real b) {
    if (!SameBits(a, b)) Add(name);
  }
  void Flag(const char* name, bool same) {
    if (!same) Add(name);
  }
  void Add(const std::string& name) { fields_ += name + " "; }
  const std::string& Fields() const { return fields_; }

 private:
  std::string fields_;
};

#define KORVANEL_SAME(field) diff.Real_(#field, a.field, b.field)

void CompareRow(StateDiff& diff, const std::string& name, const WeightRow& a, const WeightRow& b) {
  for (const auto& [column, field] :
       {std::pair{"W", &WeightRow::W}, std::pair{"f", &WeightRow::f},
        std::pair{"fW", &WeightRow::fW}, std::pair{"e", &WeightRow::e},
        std::pair{"eW", &WeightRow::eW}}) {
    diff.Real_((name + "." + column).c_str(), a.*field, b.*field);
  }
}

void ComparePart(StateDiff& diff, const std::string& name, const WallPart& a, const WallPart& b) {
  for (const auto& [column, field] :
       {std::pair{"width", &WallPart::width}, std::pair{"low", &WallPart::low},
        std::pair{"high", &WallPart::high}, std::pair{"arm", &WallPart::arm},
        std::pair{"height", &WallPart::height}}) {
    diff.Real_((name + "." + column).c_str(), a.*field, b.*field);
  }
}

void CompareSlab(StateDiff& diff, const char* name, const std::optional<SlabPart>& a,
                 const std::optional<SlabPart>& b) {
  diff.Flag(name, a.has_value() == b.has_value());
  if (!a || !b) return;
  for (const auto& [column, field] :
       {std::pair{"R", &SlabPart::R}, std::pair{"W", &SlabPart::W}, std::pair{"Q", &SlabPart::Q},
        std::pair{"armR", &SlabPart::armR}, std::pair{"armW", &SlabPart::armW},
        std::pair{"M", &SlabPart::M}, std::pair{"d", &SlabPart::d}, std::pair{"j", &SlabPart::j},
        std::pair{"at", &SlabPart::at}, std::pair{"psi", &SlabPart::psi}}) {
    diff.Real_((std::string(name) + "." + column).c_str(), (*a).*field, (*b).*field);
  }
}

bool SameEntry(const PitchEntry& a, const PitchEntry& b) {
  return a.mark == b.mark && SameBits(a.cm, b.cm);
}

bool SameEntry(const std::optional<PitchEntry>& a, const std::optional<PitchEntry>& b) {
  return a.has_value() == b.has_value() && (!a || SameEntry(*a, *b));
}

// Every field of two states that differs, by name; empty when they are the same bit for bit.
std::string StateDifferences(const CalcState& a, const CalcState& b) {
  StateDiff diff;
  diff.Flag("progress", a.progress == b.progress);
  KORVANEL_SAME(phi), KORVANEL_SAME(phiRad), KORVANEL_SAME(Ka), KORVANEL_SAME(mu);
  KORVANEL_SAME(c), KORVANEL_SAME(gamma), KORVANEL_SAME(gammaC);
  KORVANEL_SAME(Hd), KORVANEL_SAME(L1), KORVANEL_SAME(L2), KORVANEL_SAME(L3);
  KORVANEL_SAME(t1), KORVANEL_SAME(t2), KORVANEL_SAME(t3), KORVANEL_SAME(B), KORVANEL_SAME(Df);
  diff.Flag("shape", a.shape == b.shape);
  KORVANEL_SAME(parts.H0), KORVANEL_SAME(parts.Hs);
  ComparePart(diff, "parts.backfill", a.parts.backfill, b.parts.backfill);
  ComparePart(diff, "parts.stem", a.parts.stem, b.parts.stem);
  ComparePart(diff, "parts.stemRectangle", a.parts.stemRectangle, b.parts.stemRectangle);
  ComparePart(diff, "parts.stemTriangle", a.parts.stemTriangle, b.parts.stemTriangle);
  ComparePart(diff, "parts.frontSoil", a.parts.frontSoil, b.parts.frontSoil);
  ComparePart(diff, "parts.slab", a.parts.slab, b.parts.slab);
  diff.Flag("decimals", a.decimals == b.decimals);
  KORVANEL_SAME(h), KORVANEL_SAME(pa), KORVANEL_SAME(Pa), KORVANEL_SAME(Mo);
  for (std::size_t i = 0; i < a.weights.size(); ++i) {
    CompareRow(diff, "weights[" + std::to_string(i) + "]", a.weights[i], b.weights[i]);
  }
  KORVANEL_SAME(sumW), KORVANEL_SAME(Ma), KORVANEL_SAME(Me);
  KORVANEL_SAME(FSliding), KORVANEL_SAME(FOverturning);
  KORVANEL_SAME(A), KORVANEL_SAME(Z), KORVANEL_SAME(sumWOverA), KORVANEL_SAME(M);
  KORVANEL_SAME(MOverZ), KORVANEL_SAME(sigmaHigh), KORVANEL_SAME(sigmaLow);
  KORVANEL_SAME(alpha), KORVANEL_SAME(beta), KORVANEL_SAME(Nc), KORVANEL_SAME(Nr);
  KORVANEL_SAME(Nq), KORVANEL_SAME(qa);
  KORVANEL_SAME(ft), KORVANEL_SAME(hStem), KORVANEL_SAME(MStem), KORVANEL_SAME(dStem);
  KORVANEL_SAME(jStem), KORVANEL_SAME(atStem);
  KORVANEL_SAME(pA), KORVANEL_SAME(pB), KORVANEL_SAME(pD), KORVANEL_SAME(pDPrime);
  KORVANEL_SAME(wSoilHeel), KORVANEL_SAME(wSoilToe), KORVANEL_SAME(wSlab);
  CompareSlab(diff, "heel", a.heel, b.heel);
  CompareSlab(diff, "toe", a.toe, b.toe);
  KORVANEL_SAME(Fc), KORVANEL_SAME(fb);
  diff.Flag("pitchRows", a.pitchRows == b.pitchRows);
  for (std::size_t i = 0; i < a.pitches.size(); ++i) {
    const PitchRow &x = a.pitches[i], &y = b.pitches[i];
    diff.Flag(("pitches[" + std::to_string(i) + "]").c_str(),
              SameEntry(x.stem, y.stem) && SameEntry(x.heel, y.heel) && SameEntry(x.toe, y.toe));
  }
  diff.Flag("supplementary", a.supplementary.has_value() == b.supplementary.has_value());
  if (a.supplementary && b.supplementary) {
    const SupplementaryChecks &x = *a.supplementary, &y = *b.supplementary;
    diff.Flag("supplementary.flags",
              x.outsideBase == y.outsideBase && x.toeSide == y.toeSide && x.triangle == y.triangle);
    for (const auto& [column, field] :
         {std::pair{"e", &ContactPressure::e},
          std::pair{"middleThird", &ContactPressure::middleThird},
          std::pair{"qToe", &ContactPressure::qToe}, std::pair{"qHeel", &ContactPressure::qHeel},
          std::pair{"qMax", &ContactPressure::qMax}, std::pair{"qMin", &ContactPressure::qMin},
          std::pair{"contactLength", &ContactPressure::contactLength}}) {
      diff.Real_((std::string("supplementary.") + column).c_str(), x.*field, y.*field);
    }
    diff.Real_("supplementary.moment", x.moment, y.moment);
  }
  return diff.Fields();
}

#undef KORVANEL_SAME

bool SameVerdict(const Verdict& a, const Verdict& b) {
  return a.ok == b.ok && SameBits(a.value, b.value) && SameBits(a.limit, b.limit) &&
         a.valueless == b.valueless;
}

class LinesHost : public Host {
 public:
  std::string BoxText(std::string_view) override { return {}; }
  void ShowMessage(const std::string&) override {}
  void ClearReport() override { lines.clear(); }
  void AddLine(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

std::vector<std::string> ReportLines(const CalcResult& result, const DesignTables& tables) {
  LinesHost host;
  WriteReport(result, tables.bars, host);
  return host.lines;
}

// The old run and the pipeline's run of the same texts; the first difference, or empty. The lines
// are written from the values alone, so `lines` may leave them out where the values are the same.
std::string RunDifference(const BoxTexts& texts, const DesignTables& tables, bool lines = true,
                          std::optional<bool>* overall = nullptr) {
  CalcResult before;
  legacy::Compute(texts, tables, before);
  const CalcResult after = Compute(texts, tables);
  if (before.outcome != after.outcome) return "outcome";
  if (before.messages != after.messages) return "messages";
  if (before.error.has_value() != after.error.has_value()) return "error";
  if (before.error) {
    const RunError &x = *before.error, &y = *after.error;
    if (x.fault != y.fault || x.text != y.text || x.step != y.step || x.pitchRow != y.pitchRow) {
      return "error";
    }
  }
  const std::string fields = StateDifferences(before.state, after.state);
  if (!fields.empty()) return "state: " + fields;
  for (const VerdictScope scope : {VerdictScope::Everything, VerdictScope::ReportChecks}) {
    const Verdicts x = JudgeVerdicts(before, scope), y = JudgeVerdicts(after, scope);
    for (const VerdictField& field : VerdictFields()) {
      if (!SameVerdict(x.*field.member, y.*field.member))
        return std::string("verdict ") + field.name;
    }
    if (x.all != y.all) return "verdict all";
    if (overall && scope == VerdictScope::Everything) *overall = y.all;
  }
  if (lines && ReportLines(before, tables) != ReportLines(after, tables)) return "report lines";
  return {};
}

std::string Describe(const BoxTexts& texts) {
  std::string text;
  for (const auto& [box, value] : texts) text += box + "=" + value + " ";
  return text;
}

TEST(LegacyRunTest, FuzzSeedsAndGoldenCasesRunAsBefore) {
  std::size_t runs = 0;
  const fs::path seeds =
      fs::path(KORVANEL_CASES_DIR).parent_path() / "fuzz" / "corpus" / "fuzz_run";
  for (const auto& entry : fs::directory_iterator(seeds)) {
    // As the fuzz target reads its input: one box text a line, in the boxes' order.
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string input = bytes.str();
    BoxTexts texts;
    for (const InputBox& box : InputBoxes()) {
      const std::size_t end = std::min(input.find('\n'), input.size());
      texts[std::string(box.name)] = input.substr(0, end);
      input.erase(0, std::min(end + 1, input.size()));
    }
    EXPECT_EQ(RunDifference(texts, ShippedTables()), "") << entry.path();
    ++runs;
  }
  for (const std::string& name : GoldenCaseNames()) {
    const DesignTables tables = LoadDesignTables(GoldenCaseTables(name));
    EXPECT_EQ(RunDifference(GoldenCaseBoxTexts(name), tables), "") << name;
    ++runs;
  }
  EXPECT_GT(runs, 40u);
}

// Every 97th wall of the default grid for the start-up boxes, and every 485th for a cohesive soil
// of low friction (the tension crack, shallow walls, NG verdicts at every step); the report's lines
// of every eighth of them, which is most of the time the test takes.
TEST(LegacyRunTest, SampleOfTheSearchGridRunsAsBefore) {
  struct Sample {
    BoxTexts fixed;
    std::size_t stride;
  };
  const std::vector<Sample> samples = {
      {{}, 97}, {{{"me_c", "20"}, {"me_fai", "15"}, {"me_myu", "0.30"}, {"me_hd", "1500"}}, 485}};
  std::map<std::optional<bool>, std::size_t> overall;
  for (const Sample& sample : samples) {
    const SearchRequest request = DefaultSearchRequest(sample.fixed);
    const std::vector<int> l1 = request.l1.Values(), l2 = request.l2.Values(),
                           t2 = request.t2.Values(), t3 = request.t3.Values();
    const std::size_t count = l1.size() * l2.size() * t2.size() * t3.size();
    std::size_t failures = 0, walls = 0;
    for (std::size_t k = 0; k < count && failures < 5; k += sample.stride, ++walls) {
      std::size_t rest = k;
      SearchCandidate c;
      c.t3 = t3[rest % t3.size()], rest /= t3.size();
      c.t2 = t2[rest % t2.size()], rest /= t2.size();
      c.l2 = l2[rest % l2.size()], rest /= l2.size();
      c.l1 = l1[rest];
      const BoxTexts texts = CandidateTexts(request, c);
      std::optional<bool> all;
      const std::string difference = RunDifference(texts, ShippedTables(), walls % 8 == 0, &all);
      if (!difference.empty()) {
        ++failures;
        ADD_FAILURE() << difference << " for " << Describe(texts);
      }
      ++overall[all];
    }
  }
  // The sample holds walls that pass and walls that fail.
  EXPECT_GT(overall[true], 1000u);
  EXPECT_GT(overall[false], 1000u);
}

}  // namespace
}  // namespace korvanel
