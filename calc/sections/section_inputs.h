// SectionInputs: the concrete, the steel and the bars of each member as the engineer gives them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/base/real.h"
#include "calc/sections/deformed_bars.h"
#include "calc/sections/section_rules.h"

namespace korvanel {

/// A layer of bars beside a member's tension face, as given: its bar needs its pitch, and a cover
/// left out takes the member's (a second layer needs its spacing).
struct LayerBars {
  std::optional<std::size_t> bar;  ///< index into kDeformedBars
  std::optional<Real> pitch;       ///< mm
  std::optional<Real> cover;       ///< to the bar centre, mm (a second layer: the spacing above the
                                   ///< first, centre to centre)

  bool Given() const { return bar || pitch || cover; }
};

/// The bars of one member; what is left out takes the default (the default arrangement's bar and
/// pitch, the member's cover).
struct MemberBars {
  std::optional<std::size_t> bar;  ///< index into kDeformedBars
  std::optional<Real> pitch;       ///< mm
  std::optional<Real> cover;       ///< to the bar centre, mm
  LayerBars second;                ///< a second tension layer
  LayerBars compression;           ///< bars at the compression face
  LayerBars otherFace;             ///< the face a reversed moment puts in tension
};

/// The layer `given` describes, with `cover` where it gives none; none while its bar or pitch is
/// left out (FailedSectionChecks refuses a layer given in part).
std::optional<BarLayer> LayerOf(const LayerBars& given, Real cover);

struct SectionInputs {
  std::optional<Real> concrete;      ///< Fc, N/mm²
  std::optional<std::string> steel;  ///< "SD295A", "SD345"
  std::array<MemberBars, kSectionMemberCount> members;
};

/// Whether anything of the sections is given.
bool SectionsGiven(const SectionInputs& inputs);

/// The member's name as the inputs and the outputs key it: "stem", "heel", "toe".
const char* MemberKey(SectionMember member);
/// The member's Japanese name: 壁版, 踵版, つま先版.
const char* MemberName(SectionMember member);

/// The cover of a member's bars to their centre by default, mm: the report's 50 and 70.
inline Real DefaultCover(SectionMember member) {
  return member == SectionMember::Stem ? Real(50.0L) : Real(70.0L);
}

/// The default bars of a face a reversed moment puts in tension.
inline constexpr std::size_t kOtherFaceBar = 1;  // D13
inline constexpr long double kOtherFacePitch = 250.0L;

/// The messages of the section inputs that the standard or the wall does not admit, in the
/// order of the inputs; `thickness` is each member's thickness (mm), empty for a member the wall
/// lacks.
std::vector<std::string> FailedSectionChecks(
    const SectionInputs& inputs, const SectionRules& rules,
    const std::array<std::optional<Real>, kSectionMemberCount>& thickness);

}  // namespace korvanel
