// The default arrangement: the candidates by steel area, the first that passes every case.
#include "calc/sections/member_design.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvanel {

namespace {

// The usual pitches of drawings; 175, 225 and 275 mm are rare.
constexpr std::array<long double, 6> kPitches{100.0L, 125.0L, 150.0L, 200.0L, 250.0L, 300.0L};

struct Candidate {
  std::size_t bar;
  long double pitch;
  long double area;  // per metre, mm²
};

constexpr std::size_t kCandidateCount = kDeformedBars.size() * kPitches.size();

// By the steel area per metre, then the larger pitch, then the smaller bar.
constexpr std::array<Candidate, kCandidateCount> SortedCandidates() {
  std::array<Candidate, kCandidateCount> all{};
  std::size_t n = 0;
  for (std::size_t b = 0; b < kDeformedBars.size(); ++b) {
    for (const long double pitch : kPitches) {
      all[n++] = {b, pitch, kDeformedBars[b].area * 1000.0L / pitch};
    }
  }
  std::sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
    if (a.area != b.area) return a.area < b.area;
    if (a.pitch != b.pitch) return a.pitch > b.pitch;
    return a.bar < b.bar;
  });
  return all;
}

constexpr std::array<Candidate, kCandidateCount> kCandidates = SortedCandidates();

bool Positive(Real M) { return !(M < 0.0L); }

}  // namespace

MemberDesign DesignMember(const SectionSetting& setting, const MemberBars& input,
                          std::span<const SectionLoad> loads, std::span<SectionCheck> checks) {
  const std::size_t member = static_cast<std::size_t>(setting.member);
  MemberDesign design;
  design.cover = input.cover ? *input.cover : DefaultCover(setting.member);
  design.minCover = setting.rules->minCover[member];
  design.otherFace = LayerOf(input.otherFace, design.cover)
                         .value_or(BarLayer{kOtherFaceBar, kOtherFacePitch, design.cover});
  // The sign of the largest moment decides the face the arrangement is for.
  bool positive = true;
  Real largest = -1.0L;
  for (const SectionLoad& load : loads) {
    if (Abs(load.M) > largest) {
      largest = Abs(load.M);
      positive = Positive(load.M);
    }
  }
  const TensionFace usual = FaceOf(setting.member, positive);
  const TensionFace reversed = FaceOf(setting.member, !positive);
  const auto reversedCase = [&](const SectionLoad& load) {
    return Positive(load.M) != positive && !(load.M == 0.0L);
  };
  // The usual face's cases with `bars`, the first failing case first: the one that failed the
  // last candidate most often fails the next. The geometry is the arrangement's, once.
  std::size_t first = 0;
  const auto passes = [&](const BarArrangement& bars) {
    const SectionGeometry geometry = GeometryOf(setting, bars);
    if (!geometry.minSteelOk || !geometry.pitchOk) return false;
    for (std::size_t k = 0; k < loads.size(); ++k) {
      const std::size_t i = (first + k) % loads.size();
      if (reversedCase(loads[i])) continue;
      if (!SectionPasses(setting, geometry, bars, usual, loads[i])) {
        first = i;
        return false;
      }
    }
    return true;
  };
  // Every case of the usual face with `bars`, into `checks`.
  const auto checkAll = [&](const BarArrangement& bars) {
    const SectionGeometry geometry = GeometryOf(setting, bars);
    bool ok = true;
    for (std::size_t i = 0; i < loads.size(); ++i) {
      if (reversedCase(loads[i])) continue;
      checks[i] = CheckSection(setting, geometry, bars, usual, loads[i]);
      ok = ok && checks[i].ok;
    }
    return ok;
  };
  bool usualOk = false;
  if (input.bar) {
    BarArrangement bars{{*input.bar, *input.pitch, design.cover},
                        LayerOf(input.second, design.cover),
                        LayerOf(input.compression, design.cover)};
    design.bars = bars;
    usualOk = checkAll(bars);
  } else {
    // The bars the cover admits, and the arrangement of the most steel among them: where even its
    // concrete is short, none with less steel passes (σc falls as the steel grows, τ does not
    // depend on it).
    std::array<bool, kDeformedBars.size()> admitted{};
    for (std::size_t b = 0; b < kDeformedBars.size(); ++b) {
      admitted[b] = ClearCover({b, kLeastBarPitch, design.cover}) >= design.minCover;
    }
    std::optional<BarArrangement> most;
    for (const Candidate& c : kCandidates) {
      if (admitted[c.bar]) most = BarArrangement{{c.bar, c.pitch, design.cover}, {}, {}};
    }
    bool concreteShort = false;
    // As and U below these cannot pass: σs = M/(As·j·d) with j < 1, and τ0 = Q/(U·7/8 d).
    long double leastArea = 0.0L, leastPerimeter = 0.0L;
    if (most) {
      const SectionGeometry geometry = GeometryOf(setting, *most);
      const long double d = (setting.thickness - design.cover).value();
      for (const SectionLoad& load : loads) {
        if (reversedCase(load)) continue;
        if (ConcreteShort(setting, geometry, load)) concreteShort = true;
        const SteelAllowables& steel = setting.steel->levels[load.level];
        const long double sigmaSa =
            load.submerged && steel.sigmaSaSubmerged
                ? steel.sigmaSaSubmerged->value()
                : std::max(steel.sigmaSa.value(),
                           steel.sigmaSaLarge.value_or(steel.sigmaSa).value());
        const ConcreteAllowables& concrete = setting.concrete->levels[load.level];
        const long double bondA =
            (usual == TensionFace::Top ? concrete.bondTopA : concrete.bondA).value();
        leastArea = std::max(leastArea, std::fabs(load.M.value()) * 1.0e6L / (sigmaSa * d));
        leastPerimeter = std::max(leastPerimeter,
                                  std::fabs(load.Q.value()) * 1.0e3L / (bondA * d * 7.0L / 8.0L));
      }
    }
    // A margin far above the rounding of either side, so that only a clear miss is skipped.
    constexpr long double kMargin = 1.0L - 1.0e-9L;
    for (const Candidate& c : kCandidates) {
      if (concreteShort) break;
      if (!admitted[c.bar] || c.area < leastArea * kMargin ||
          kDeformedBars[c.bar].perimeter * 1000.0L / c.pitch < leastPerimeter * kMargin) {
        continue;
      }
      const BarArrangement bars{{c.bar, c.pitch, design.cover}, std::nullopt, std::nullopt};
      if (passes(bars)) {
        design.bars = bars;
        design.chosen = true;
        usualOk = checkAll(bars);
        break;
      }
    }
    if (!design.bars && most) {
      // Every case with the most steel, so that each shows what stays short.
      checkAll(*most);
      bool thicker = false;
      for (std::size_t i = 0; i < loads.size(); ++i) {
        if (reversedCase(loads[i])) continue;
        const SectionCheck& c = checks[i];
        if (c.sigmaC > c.sigmaCa || c.tau > c.tauA) thicker = true;
      }
      design.message =
          std::string(kNoArrangement) + (thicker ? std::string("。") + kThickerMember : "");
    } else if (!design.bars) {
      design.message = kNoArrangement;
    }
  }
  bool ok = usualOk;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    if (!reversedCase(loads[i])) continue;
    checks[i] =
        CheckSection(setting, {design.otherFace, std::nullopt, std::nullopt}, reversed, loads[i]);
    ok = ok && checks[i].ok;
  }
  design.ok = ok && design.bars.has_value();
  for (std::size_t i = 0; i < loads.size(); ++i) {
    if (!design.governing || checks[i].ratio > checks[*design.governing].ratio)
      design.governing = i;
  }
  return design;
}

}  // namespace korvanel
