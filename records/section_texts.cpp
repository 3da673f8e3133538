// Each section input's text read as its value: a bar by name, numbers as the boxes read them.
#include "records/section_texts.h"

#include <algorithm>

#include "calc/base/number_parser.h"
#include "records/input_record.h"

namespace korvanel {

namespace {

// "SecondBar" as the field of a layer's object: "second" and "bar".
std::string Lowered(std::string_view name) {
  std::string text(name);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

std::string Raised(std::string_view name) {
  std::string text(name);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

bool IsSectionKey(std::string_view key) {
  return std::find(std::begin(kSectionKeys), std::end(kSectionKeys), key) != std::end(kSectionKeys);
}

bool IsSectionLayer(std::string_view name) {
  return std::find(std::begin(kSectionLayers), std::end(kSectionLayers), name) !=
         std::end(kSectionLayers);
}

std::optional<std::string> MemberSectionKey(std::string_view member, std::string_view name,
                                            std::string_view layer) {
  if (name.empty() || (name[0] < 'a' || name[0] > 'z')) return std::nullopt;
  const std::string key = std::string(member) + Raised(layer) + Raised(name);
  const SectionPlace place = SectionPlaceOf(key);
  if (!IsSectionKey(key) || place.member != member || place.layer != layer) return std::nullopt;
  return key;
}

SectionPlace SectionPlaceOf(std::string_view key) {
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const std::string_view member = MemberKey(static_cast<SectionMember>(m));
    if (key.size() <= member.size() || key.substr(0, member.size()) != member) continue;
    std::string_view rest = key.substr(member.size());
    for (const char* layer : kSectionLayers) {
      const std::string raised = Raised(layer);
      if (rest.size() > raised.size() && rest.substr(0, raised.size()) == raised) {
        return {std::string(member), layer, Lowered(rest.substr(raised.size()))};
      }
    }
    return {std::string(member), std::string(), Lowered(rest)};
  }
  return {std::string(), std::string(), std::string(key)};
}

std::optional<std::string> SectionTextRefusal(std::string_view key, std::string_view text) {
  const SectionPlace place = SectionPlaceOf(key);
  if (place.field == "steel") {
    if (text.empty()) return "鉄筋の種類ではありません";
    return std::nullopt;
  }
  if (place.field == "bar") {
    if (!BarIndex(text)) return "鉄筋の径（D10、D13、D16、D19、D22、D25、D29、D32）ではありません";
    return std::nullopt;
  }
  if (!ParseNumber(std::string(text))) return "数値ではありません";
  return std::nullopt;
}

SectionInputs ReadSectionTexts(const LoadTexts& texts) {
  SectionInputs in;
  for (const char* key : kSectionKeys) {
    const auto found = texts.find(key);
    if (found == texts.end()) continue;
    const std::string& text = found->second;
    if (const std::optional<std::string> why = SectionTextRefusal(key, text)) {
      throw RecordError("キー " + QuotedText(key) + " の値 " + QuotedExcerpt(text) + " は" + *why);
    }
    const SectionPlace place = SectionPlaceOf(key);
    if (place.member.empty()) {
      if (place.field == "steel") {
        in.steel = text;
      } else {
        in.concrete = ParseNumber(text);
      }
      continue;
    }
    std::size_t index = 0;
    while (place.member != MemberKey(static_cast<SectionMember>(index))) ++index;
    MemberBars& m = in.members[index];
    LayerBars* layer = place.layer == "second"        ? &m.second
                       : place.layer == "compression" ? &m.compression
                       : place.layer == "otherFace"   ? &m.otherFace
                                                      : nullptr;
    std::optional<std::size_t>& bar = layer ? layer->bar : m.bar;
    std::optional<Real>& pitch = layer ? layer->pitch : m.pitch;
    std::optional<Real>& cover = layer ? layer->cover : m.cover;
    if (place.field == "bar") {
      bar = BarIndex(text);
    } else if (place.field == "pitch") {
      pitch = ParseNumber(text);
    } else {
      cover = ParseNumber(text);  // a second layer's spacing
    }
  }
  return in;
}

}  // namespace korvanel
