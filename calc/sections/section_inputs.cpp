// The section inputs checked against the standard's grades and covers and the member's thickness.
#include "calc/sections/section_inputs.h"

#include "calc/text/number_format.h"

namespace korvanel {

bool SectionsGiven(const SectionInputs& in) {
  if (in.concrete || in.steel) return true;
  for (const MemberBars& m : in.members) {
    if (m.bar || m.pitch || m.cover || m.second.Given() || m.compression.Given() ||
        m.otherFace.Given()) {
      return true;
    }
  }
  return false;
}

const char* MemberKey(SectionMember member) {
  switch (member) {
    case SectionMember::Stem:
      return "stem";
    case SectionMember::Heel:
      return "heel";
    case SectionMember::Toe:
      return "toe";
  }
  return "";
}

const char* MemberName(SectionMember member) {
  switch (member) {
    case SectionMember::Stem:
      return "壁版";
    case SectionMember::Heel:
      return "踵版";
    case SectionMember::Toe:
      return "つま先版";
  }
  return "";
}

std::optional<BarLayer> LayerOf(const LayerBars& given, Real cover) {
  if (!given.bar || !given.pitch) return std::nullopt;
  return BarLayer{*given.bar, *given.pitch, given.cover.value_or(cover)};
}

namespace {

bool PitchAdmitted(Real pitch) { return pitch >= kLeastBarPitch && pitch <= kLargestBarPitch; }

// "D22はかぶり50mm（鉄筋中心まで）では最小かぶり40mmを満たしません。" where the bar's clear cover
// at `cover` is below the member's least, else empty.
std::string CoverShort(const SectionRules& rules, std::size_t member, std::size_t bar, Real cover) {
  const Real least = rules.minCover[member];
  if (!(ClearCover({bar, kLeastBarPitch, cover}) < least)) return std::string();
  return std::string(kDeformedBars[bar].name) + "はかぶり" + Shortest(cover) +
         "mm（鉄筋中心まで）では最小かぶり" + Shortest(least) + "mmを満たしません。";
}

}  // namespace

std::vector<std::string> FailedSectionChecks(
    const SectionInputs& in, const SectionRules& rules,
    const std::array<std::optional<Real>, kSectionMemberCount>& thickness) {
  std::vector<std::string> failed;
  if (in.concrete && !ConcreteGradeOf(rules, *in.concrete)) {
    std::string admitted;
    for (const ConcreteGrade& g : rules.concrete) {
      admitted += (admitted.empty() ? "" : "、") + Shortest(g.Fc);
    }
    failed.push_back("コンクリートの設計基準強度Fcに" + admitted +
                     "のいずれかを入力してください（N/mm2）。");
  }
  if (in.steel && !SteelGradeOf(rules, *in.steel)) {
    std::string admitted;
    for (const SteelGrade& g : rules.steel) admitted += (admitted.empty() ? "" : "、") + g.name;
    failed.push_back("鉄筋の種類に" + admitted + "のいずれかを入力してください。");
  }
  for (std::size_t i = 0; i < kSectionMemberCount; ++i) {
    const MemberBars& m = in.members[i];
    const auto member = static_cast<SectionMember>(i);
    const std::string name = MemberName(member);
    if (m.bar.has_value() != m.pitch.has_value()) {
      failed.push_back(name + "の鉄筋は径とピッチを共に入力してください。");
    }
    if (m.pitch && !PitchAdmitted(*m.pitch)) {
      failed.push_back(name + "の鉄筋のピッチに100以上300以下を入力してください（mm）。");
    }
    const Real cover = m.cover ? *m.cover : DefaultCover(member);
    const bool coverOk =
        !m.cover || (*m.cover > 0.0L && (!thickness[i] || *m.cover < *thickness[i] / 2.0L));
    if (!coverOk) {
      failed.push_back(
          name + "のかぶり（鉄筋中心まで）に0を超え部材厚の1/2未満を入力してください（mm）。");
    }
    if (coverOk && m.bar) {
      const std::string why = CoverShort(rules, i, *m.bar, cover);
      if (!why.empty()) failed.push_back(name + "の" + why);
    }
    // The layers beside the tension face: each whole, and the first layer given with them, since
    // the default search arranges the tension face alone.
    const bool firstGiven = m.bar || m.pitch;
    const std::string second = name + "の2段目の鉄筋";
    if (m.second.Given()) {
      if (!(m.second.bar && m.second.pitch && m.second.cover)) {
        failed.push_back(second + "は径、ピッチと1段目からの間隔を共に入力してください。");
      }
      if (!firstGiven) failed.push_back(second + "には1段目の鉄筋の径とピッチも入力してください。");
    }
    if (m.second.pitch && !PitchAdmitted(*m.second.pitch)) {
      failed.push_back(second + "のピッチに100以上300以下を入力してください（mm）。");
    }
    if (m.second.cover) {
      // Centre to centre: more than half of each bar, so that the layers do not touch, and within
      // the half of the member on the tension side.
      Real apart = 0.0L;
      if (m.bar && m.second.bar) {
        apart =
            (Real(kDeformedBars[*m.bar].diameter) + kDeformedBars[*m.second.bar].diameter) / 2.0L;
      }
      const Real spacing = *m.second.cover;
      if (!(spacing > apart && (!thickness[i] || cover + spacing < *thickness[i] / 2.0L))) {
        failed.push_back(second +
                         "の間隔（1段目から鉄筋中心間）に、2段の鉄筋が重ならず、かぶりとの和が"
                         "部材厚の1/2未満となる値を入力してください（mm）。");
      }
    }
    const std::string compression = name + "の圧縮鉄筋";
    if (m.compression.Given()) {
      if (!(m.compression.bar && m.compression.pitch)) {
        failed.push_back(compression + "は径とピッチを共に入力してください。");
      }
      if (!firstGiven) {
        failed.push_back(compression + "には引張側の鉄筋の径とピッチも入力してください。");
      }
    }
    if (m.compression.pitch && !PitchAdmitted(*m.compression.pitch)) {
      failed.push_back(compression + "のピッチに100以上300以下を入力してください（mm）。");
    }
    const std::optional<Real>& given = m.compression.cover;
    const bool compressionCoverOk =
        !given || (*given > 0.0L && (!thickness[i] || *given < *thickness[i] / 2.0L));
    if (!compressionCoverOk) {
      failed.push_back(
          compression +
          "のかぶり（鉄筋中心まで）に0を超え部材厚の1/2未満を入力してください（mm）。");
    }
    if (m.compression.bar && (given ? compressionCoverOk : coverOk)) {
      const std::string why = CoverShort(rules, i, *m.compression.bar, given.value_or(cover));
      if (!why.empty()) failed.push_back(compression + "の" + why);
    }
    const std::string otherFace = name + "の反対面の鉄筋";
    if (m.otherFace.Given() && !(m.otherFace.bar && m.otherFace.pitch)) {
      failed.push_back(otherFace + "は径とピッチを共に入力してください。");
    }
    if (m.otherFace.pitch && !PitchAdmitted(*m.otherFace.pitch)) {
      failed.push_back(otherFace + "のピッチに100以上300以下を入力してください（mm）。");
    }
    if (m.otherFace.bar && coverOk) {
      const std::string why = CoverShort(rules, i, *m.otherFace.bar, cover);
      if (!why.empty()) failed.push_back(otherFace + "の" + why);
    }
  }
  return failed;
}

}  // namespace korvanel
