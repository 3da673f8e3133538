// Section texts: the concrete, steel and bars of records and input files, read into SectionInputs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/sections/section_inputs.h"
#include "records/load_texts.h"

namespace korvanel {

/// The keys of the section inputs as batch records and CSV columns name them, in their order: the
/// grades, then per member its bar, pitch and cover, then the layers beside them (an input file's
/// `second`, `compression` and `otherFace` objects inside the member's).
inline constexpr const char* kSectionKeys[] = {"concrete",
                                               "steel",
                                               "stemBar",
                                               "stemPitch",
                                               "stemCover",
                                               "stemSecondBar",
                                               "stemSecondPitch",
                                               "stemSecondSpacing",
                                               "stemCompressionBar",
                                               "stemCompressionPitch",
                                               "stemCompressionCover",
                                               "stemOtherFaceBar",
                                               "stemOtherFacePitch",
                                               "heelBar",
                                               "heelPitch",
                                               "heelCover",
                                               "heelSecondBar",
                                               "heelSecondPitch",
                                               "heelSecondSpacing",
                                               "heelCompressionBar",
                                               "heelCompressionPitch",
                                               "heelCompressionCover",
                                               "heelOtherFaceBar",
                                               "heelOtherFacePitch",
                                               "toeBar",
                                               "toePitch",
                                               "toeCover",
                                               "toeSecondBar",
                                               "toeSecondPitch",
                                               "toeSecondSpacing",
                                               "toeCompressionBar",
                                               "toeCompressionPitch",
                                               "toeCompressionCover",
                                               "toeOtherFaceBar",
                                               "toeOtherFacePitch"};

/// The objects of a member's layers inside its object of an input file's `sections`.
inline constexpr const char* kSectionLayers[] = {"second", "compression", "otherFace"};

/// Whether `key` names a section input.
bool IsSectionKey(std::string_view key);

/// Whether `key` names an input of the load cases: a load condition or a section input.
inline bool IsCaseKey(std::string_view key) { return IsLoadKey(key) || IsSectionKey(key); }

/// The key of a member's input in an input file's `sections` object: "stem" and "bar" give
/// "stemBar", and inside the layer `layer` ("second") "stemSecondBar"; empty for a name that is no
/// such input.
std::optional<std::string> MemberSectionKey(std::string_view member, std::string_view name,
                                            std::string_view layer = {});

/// Whether `name` names a layer's object inside a member's.
bool IsSectionLayer(std::string_view name);

/// Where a key stands in an input file's `sections` object: "stemSecondBar" is the field "bar" of
/// the layer "second" of the member "stem"; the grades have no member.
struct SectionPlace {
  std::string member;  ///< empty for the grades
  std::string layer;   ///< empty for the member's own bar, pitch and cover
  std::string field;
};
SectionPlace SectionPlaceOf(std::string_view key);

/// Why `text` is no value of the section input `key` (a bar that is none of D10 to D32, a number
/// that is none), or nothing when it is one. Ranges are left to FailedSectionChecks.
std::optional<std::string> SectionTextRefusal(std::string_view key, std::string_view text);

/// The section inputs among `texts` (the load texts of a record, which hold them beside the load
/// conditions). A text that is no value of its key raises RecordError naming the key.
SectionInputs ReadSectionTexts(const LoadTexts& texts);

}  // namespace korvanel
