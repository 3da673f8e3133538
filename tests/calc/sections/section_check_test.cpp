// The cracked-section check: the hand section, layers, faces, the allowables of each case and the
// default arrangement of the start-up wall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/evaluation/evaluation.h"
#include "calc/sections/cracked_section.h"
#include "calc/sections/member_design.h"
#include "io/input_file.h"
#include "records/section_texts.h"
#include "shipped_standard.h"
#include "shipped_tables.h"

namespace korvanel {
namespace {

// A member of `thickness` mm under a shipped standard's grades; the standard is kept, as the
// setting points into it.
SectionSetting SettingOf(const char* standard, SectionMember member, long double thickness,
                         long double Fc, const char* steel) {
  const SectionRules& rules = *KeptShippedStandard(standard).sections;
  return {member, thickness, &rules, ConcreteGradeOf(rules, Fc), SteelGradeOf(rules, steel)};
}

// b 1000, d 225, As 2000 mm², n 15: np = 2/15, k = 2/5, j = 13/15; M 39 kN·m gives σs 100 and
// σc 40/9 N/mm², each exact in extended arithmetic.
TEST(SectionCheckTest, TheHandSectionExactly) {
  const SteelLayer layer{2000.0L, 225.0L};
  const CrackedSection c = CrackedSectionOf(1000.0L, &layer, 1);
  EXPECT_EQ(c.x.value(), 90.0L);
  EXPECT_EQ(c.Icr.value(), 789750000.0L);
  const Real M = 39.0e6L;
  EXPECT_EQ((kModularRatio * M * (225.0L - c.x) / c.Icr).value(), 100.0L);
  EXPECT_EQ((M * c.x / c.Icr).value(), (Real(40.0L) / 9.0L).value());

  // The same through a member's check: D16 at the pitch that gives 2000 mm² per metre.
  const SectionSetting setting =
      SettingOf("residential", SectionMember::Stem, 275.0L, 24.0L, "SD295A");
  const BarArrangement bars{{2, Real(198.6L) * 1000.0L / 2000.0L, 50.0L}, {}, {}};
  const SectionCheck s = CheckSection(setting, bars, TensionFace::Back, {39.0L, 0.0L, 0});
  EXPECT_NEAR(s.k.value(), 0.4L, 1e-15L);
  EXPECT_NEAR(s.j.value(), 13.0L / 15.0L, 1e-15L);
  EXPECT_NEAR(s.sigmaS.value(), 100.0L, 1e-12L);
  EXPECT_NEAR(s.sigmaC.value(), 40.0L / 9.0L, 1e-13L);
  // σc/σca = 0.556 against σs/σsa = 0.513: the concrete decides, Mr = σca·Icr/x = 70.2 kN·m.
  EXPECT_EQ(s.governs, SectionGoverns::Concrete);
  EXPECT_NEAR(s.Mr.value(), 70.2L, 1e-12L);
  EXPECT_TRUE(s.ok);
  EXPECT_EQ(s.tau.value(), 0.0L);
  EXPECT_EQ(s.bond.value(), 0.0L);
}

// A second tension layer and compression bars enter the same equation of first moments; σs is
// the outermost layer's, d the centroid's; compression bars lower σc.
TEST(SectionCheckTest, LayersKeepTheFirstMomentsEqual) {
  const SectionSetting setting =
      SettingOf("residential", SectionMember::Heel, 400.0L, 21.0L, "SD295A");
  const BarLayer first{4, 150.0L, 70.0L};  // D22@150, d 330
  const BarArrangement single{first, {}, {}};
  const BarArrangement doubled{first, BarLayer{4, 150.0L, 60.0L}, {}};  // the second at d 270
  const BarArrangement compressed{first, {}, BarLayer{4, 150.0L, 70.0L}};
  const SectionLoad load{-120.0L, 80.0L, 0};
  const SectionCheck one = CheckSection(setting, single, TensionFace::Top, load);
  const SectionCheck two = CheckSection(setting, doubled, TensionFace::Top, load);
  const SectionCheck three = CheckSection(setting, compressed, TensionFace::Top, load);
  const Real a = LayerArea(first);
  EXPECT_NEAR((two.As).value(), (2.0L * a).value(), 1e-12L);
  EXPECT_NEAR(two.d.value(), 300.0L, 1e-12L);
  const Real balance =
      1000.0L * two.x * two.x / 2.0L - kModularRatio * a * ((330.0L - two.x) + (270.0L - two.x));
  EXPECT_NEAR(balance.value(), 0.0L, 1e-6L);
  const Real M = 120.0e6L;
  EXPECT_NEAR(two.sigmaS.value(), (kModularRatio * M * (330.0L - two.x) / two.Icr).value(), 1e-12L);
  EXPECT_LT(two.sigmaS, one.sigmaS);
  EXPECT_LT(three.sigmaC, one.sigmaC);
  ASSERT_TRUE(three.sigmaSComp);
  EXPECT_NEAR(three.sigmaSComp->value(),
              (kModularRatio * M * (three.x - 70.0L) / three.Icr).value(), 1e-12L);
  // The heel's top face takes the bond of top bars.
  EXPECT_EQ(one.bondA.value(), 1.40L);
}

// A slab whose moment changes sign: the arrangement is for the face of the largest moment, the
// reversed case is checked with the other face's bars, each face named. (At 300 mm the other
// face's D13@250 still holds the least steel, 0.2 % of d 230.)
TEST(SectionCheckTest, AReversedMomentIsCheckedAtItsOwnFace) {
  const SectionSetting setting =
      SettingOf("residential", SectionMember::Toe, 300.0L, 21.0L, "SD295A");
  const std::vector<SectionLoad> loads{{60.0L, 40.0L, 0}, {-8.0L, 5.0L, 0}, {0.0L, 0.0L, 1}};
  std::vector<SectionCheck> checks(loads.size());
  const MemberDesign design = DesignMember(setting, {}, loads, checks);
  ASSERT_TRUE(design.bars);
  EXPECT_TRUE(design.chosen);
  EXPECT_EQ(checks[0].face, TensionFace::Bottom);
  EXPECT_EQ(checks[1].face, TensionFace::Top);
  EXPECT_EQ(checks[1].bars.tension.bar, kOtherFaceBar);
  EXPECT_EQ(checks[1].bars.tension.pitch.value(), kOtherFacePitch);
  // M = 0: no stress and nothing governs, the section's own values still given.
  EXPECT_EQ(checks[2].sigmaC.value(), 0.0L);
  EXPECT_FALSE(checks[2].governs);
  EXPECT_GT(checks[2].Mr, 0.0L);
  EXPECT_TRUE(design.ok);
  EXPECT_EQ(design.governing, 0u);
}

// Each case takes the allowables of its level: the residential long, short and material values,
// the road's normal and seismic ones with τa1·cpt.
TEST(SectionCheckTest, EachCaseTakesTheAllowablesOfItsLevel) {
  const struct {
    const char* standard;
    const char* caseId;
    long double sigmaCa, sigmaSa, tauA1;  // τa1 before cpt for the road
  } expected[] = {
      {"residential", "normal", 7.0L, 195.0L, 0.70L},
      {"residential", "medium", 14.0L, 295.0L, 1.40L},
      {"residential", "large", 21.0L, 295.0L, 2.10L},
      {"road", "normal", 8.0L, 180.0L, 0.23L},
      {"road", "level1", 12.0L, 300.0L, 0.345L},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(std::string(e.standard) + " " + e.caseId);
    const Standard standard = ShippedStandard(e.standard);
    LoadConditions loads;
    loads.seismic = true;
    CaseRequest request{loads, &standard, {}, {}};
    const Evaluation ev = Evaluate({}, ShippedTables(), &request);
    ASSERT_TRUE(ev.cases);
    bool found = false;
    for (const CaseResult& r : ev.cases->cases) {
      if (CaseId(standard, r) != e.caseId) continue;
      found = true;
      for (const std::optional<CaseMember>* m : {&r.stem, &r.heel, &r.toe}) {
        ASSERT_TRUE(*m && (*m)->section);
        const SectionCheck& c = *(*m)->section;
        EXPECT_EQ(c.sigmaCa.value(), e.sigmaCa);
        EXPECT_EQ(c.sigmaSa.value(), e.sigmaSa);
        if (c.cpt) {
          EXPECT_NEAR(c.tauA.value(), e.tauA1 * c.cpt->value(), 1e-15L);
        } else {
          EXPECT_EQ(c.tauA.value(), e.tauA1);
        }
      }
    }
    EXPECT_TRUE(found);
  }
}

// The start-up wall with q = 10 and the seismic cases: its stem passes no arrangement at Fc 18
// or at Fc 21 (σc decides: a thicker stem is asked for) and takes D19@100 at Fc 24; the slabs
// take D16@125 and D19@150 at Fc 21.
TEST(SectionCheckTest, TheStartUpWallsDefaultArrangement) {
  const Standard residential = ShippedStandard("residential");
  LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  const auto evaluate = [&](std::optional<Real> concrete) {
    CaseRequest request{loads, &residential, {}, {}};
    request.sections.concrete = concrete;
    return Evaluate({}, ShippedTables(), &request);
  };
  const std::string none = std::string(kNoArrangement) + "。" + kThickerMember;
  for (const long double fc : {18.0L, 21.0L}) {
    SCOPED_TRACE(static_cast<double>(fc));
    const Evaluation e = evaluate(Real(fc));
    ASSERT_TRUE(e.cases);
    const MemberDesign& stem = *e.cases->sections[0];
    EXPECT_FALSE(stem.bars);
    EXPECT_FALSE(stem.ok);
    EXPECT_EQ(stem.message, none);
    EXPECT_FALSE(e.cases->ok);
  }
  const Evaluation fc21 = evaluate(std::nullopt);
  EXPECT_EQ(*fc21.cases->concrete, 21.0L);
  const auto arranged = [](const Evaluation& e, std::size_t member) {
    const BarArrangement& bars = *e.cases->sections[member]->bars;
    return std::string(kDeformedBars[bars.tension.bar].name) + "@" +
           std::to_string(static_cast<int>(bars.tension.pitch.value()));
  };
  EXPECT_EQ(arranged(fc21, 1), "D16@125");
  EXPECT_EQ(arranged(fc21, 2), "D19@150");
  const Evaluation fc24 = evaluate(Real(24.0L));
  EXPECT_EQ(arranged(fc24, 0), "D19@100");
  EXPECT_TRUE(fc24.cases->sections[0]->chosen);

  // 常時 with D22@150 at Fc 18 (the cover minimum aside): x 9.16 cm, σs 142.9 ≤ 195, but σc 8.05
  // > 6.0; the required-steel rule alone passes it.
  const CaseMember& normal = *fc21.cases->cases[0].stem;
  EXPECT_TRUE(normal.ok);
  const SectionSetting setting =
      SettingOf("residential", SectionMember::Stem, 250.0L, 18.0L, "SD295A");
  const SectionCheck c = CheckSection(setting, {{4, 150.0L, 50.0L}, {}, {}}, TensionFace::Back,
                                      {normal.moment, normal.shear, 0});
  EXPECT_NEAR(c.x.value(), 91.6L, 0.05L);
  EXPECT_NEAR(c.sigmaS.value(), 142.9L, 0.05L);
  EXPECT_NEAR(c.sigmaC.value(), 8.05L, 0.005L);
  EXPECT_FALSE(c.ok);
  EXPECT_EQ(c.governs, SectionGoverns::Concrete);
  // Even D32@100 leaves σc above 6.0.
  const SectionCheck d32 = CheckSection(setting, {{7, 100.0L, 50.0L}, {}, {}}, TensionFace::Back,
                                        {normal.moment, normal.shear, 0});
  EXPECT_NEAR(d32.sigmaC.value(), 6.15L, 0.005L);
}

// A stem given a second layer and compression bars in an input file: every case has the stresses
// of the core's check of that arrangement, the second layer at its spacing above the first, the
// compression bars at their own cover; a heel's other face given is the one a reversed case takes.
TEST(SectionCheckTest, AnInputFilesLayersReachTheCheck) {
  const InputRecord record = ParseInputFile(
      R"({"loads":{"surcharge":"10","seismic":true},"sections":{"concrete":"24","stem":)"
      R"({"bar":"D19","pitch":"100","second":{"bar":"D16","pitch":"200","spacing":"60"},)"
      R"("compression":{"bar":"D13","pitch":"200","cover":"60"}},)"
      R"("heel":{"otherFace":{"bar":"D16","pitch":"250"}}}})",
      "w.json");
  const Standard& residential = KeptShippedStandard("residential");
  CaseRequest request{ReadLoadTexts(record.loads), &residential, {}, {}};
  request.sections = ReadSectionTexts(record.loads);
  const Evaluation e = Evaluate(record.boxes, ShippedTables(), &request);
  ASSERT_TRUE(e.cases);
  const SectionSetting setting =
      SettingOf("residential", SectionMember::Stem, 250.0L, 24.0L, "SD295A");
  const BarArrangement bars{
      {3, 100.0L, 50.0L}, BarLayer{2, 200.0L, 60.0L}, BarLayer{1, 200.0L, 60.0L}};
  for (const CaseResult& r : e.cases->cases) {
    SCOPED_TRACE(CaseId(residential, r));
    const CaseMember& stem = *r.stem;
    ASSERT_TRUE(stem.section);
    const SectionCheck expected =
        CheckSection(setting, bars, TensionFace::Back,
                     {stem.moment, stem.shear, residential.cases[r.standardCase].sectionLevel});
    EXPECT_EQ(stem.section->sigmaC.value(), expected.sigmaC.value());
    EXPECT_EQ(stem.section->sigmaS.value(), expected.sigmaS.value());
    ASSERT_TRUE(stem.section->sigmaSComp);
    EXPECT_EQ(stem.section->sigmaSComp->value(), expected.sigmaSComp->value());
    EXPECT_EQ(stem.section->d.value(), expected.d.value());
  }
  // The layers lower σc and carry part of the steel: the single layer's σc is higher.
  const SectionCheck single =
      CheckSection(setting, {bars.tension, {}, {}}, TensionFace::Back,
                   {e.cases->cases[0].stem->moment, e.cases->cases[0].stem->shear, 0});
  EXPECT_GT(single.sigmaC, e.cases->cases[0].stem->section->sigmaC);
  const MemberDesign& heel = *e.cases->sections[1];
  EXPECT_EQ(heel.otherFace.bar, 2u);
  EXPECT_EQ(heel.otherFace.pitch.value(), 250.0L);
  EXPECT_EQ(heel.otherFace.cover.value(), 70.0L);  // the member's
  EXPECT_FALSE(e.cases->sections[0]->chosen);
}

// Road shear: above τa1·cpt but within τa2 asks for shear bars, above τa2 the section is short.
TEST(SectionCheckTest, RoadShearBeyondTheConcrete) {
  const SectionSetting setting = SettingOf("road", SectionMember::Stem, 300.0L, 24.0L, "SD345");
  const BarArrangement bars{{3, 200.0L, 50.0L}, {}, {}};
  const struct {
    long double Q;
    const char* message;
  } cases[] = {{40.0L, nullptr}, {100.0L, kShearBarsNeeded}, {500.0L, kSectionShort}};
  for (const auto& c : cases) {
    const SectionCheck s = CheckSection(setting, bars, TensionFace::Back, {10.0L, c.Q, 0});
    EXPECT_EQ(s.message == nullptr, c.message == nullptr) << c.Q;
    if (c.message) {
      EXPECT_STREQ(s.message, c.message);
    }
    EXPECT_EQ(s.ok, c.message == nullptr);
  }
}

}  // namespace
}  // namespace korvanel
