// The default grid, the checks of a search before it runs, and the order of its walls.
#include "search/search_spec.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "calc/masked_box.h"

namespace korvanel {

namespace {

bool Searched(const InputBox& box) {
  return std::find(kSearchedOptions.begin(), kSearchedOptions.end(), box.option) !=
         kSearchedOptions.end();
}

const SearchRange& RangeOf(const SearchSpec& spec, std::string_view option) {
  if (option == "l1") return spec.l1;
  if (option == "l2") return spec.l2;
  if (option == "t2") return spec.t2;
  return spec.t3;
}

std::string FixedText(const BoxTexts& fixed, const InputBox& box) {
  const auto found = fixed.find(box.name);
  return found != fixed.end() ? found->second : std::string(box.startText);
}

// The thirteen texts with each searched dimension at the given values.
BoxTexts TextsWith(const SearchSpec& spec, const std::array<int, 4>& values) {
  BoxTexts texts;
  for (const InputBox& box : InputBoxes()) {
    if (!Searched(box)) texts[std::string(box.name)] = FixedText(spec.fixed, box);
  }
  for (std::size_t i = 0; i < kSearchedOptions.size(); ++i) {
    texts[std::string(BoxOfOption(kSearchedOptions[i])->name)] = std::to_string(values[i]);
  }
  return texts;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

SearchSpec DefaultSearchSpec(const BoxTexts& fixed) {
  SearchSpec spec;
  spec.fixed = fixed;
  const InputBox& t1Box = *BoxOfOption("t1");
  const long double t1 = ReadValue(FixedText(fixed, t1Box), t1Box.defaultValue).value();
  // From the stem's top thickness up; a wall thicker at the top than 1500 keeps that thickness.
  const int from = std::isfinite(t1) && t1 > 0.0L && t1 < 9999.0L
                       ? static_cast<int>(std::ceil(t1))
                       : static_cast<int>(t1Box.defaultValue);
  spec.l1 = {0, 6000, 50};
  spec.l2 = {0, 4000, 50};
  spec.t2 = {from, std::max(from, 1500), 50};
  spec.t3 = {200, 1500, 50};
  return spec;
}

bool Better(const SearchCandidate& a, const SearchCandidate& b, SearchObjective objective) {
  if (objective == SearchObjective::Width) {
    return std::tie(a.b, a.twiceArea, a.l2, a.l1, a.t2, a.t3) <
           std::tie(b.b, b.twiceArea, b.l2, b.l1, b.t2, b.t3);
  }
  return std::tie(a.twiceArea, a.b, a.l2, a.l1, a.t2, a.t3) <
         std::tie(b.twiceArea, b.b, b.l2, b.l1, b.t2, b.t3);
}

void CheckSearchSpec(const SearchSpec& spec) {
  for (const InputBox& box : InputBoxes()) {
    if (Searched(box)) continue;
    const std::string text = FixedText(spec.fixed, box);
    // The winner is a set of box texts: it is saved as an input file and put into the boxes.
    if (!MaskCanHold(box.editMask, text)) {
      throw SearchError("--" + std::string(box.option) + " " + Quoted(text) +
                        ": not a text that the box can hold");
    }
  }
  const std::array<int, 4> least = {spec.l1.min, spec.l2.min, spec.t2.min, spec.t3.min};
  for (const std::string_view option : kSearchedOptions) {
    const SearchRange& range = RangeOf(spec, option);
    if (range.Count() == 0) {
      throw SearchError("--" + std::string(option) + " " + range.Text() + ": an empty range");
    }
  }
  CalcState state;
  ReadInputs(TextsWith(spec, least), state);
  for (const FailedCheck& check : FailedRangeChecks(state)) {
    const InputBox* box = nullptr;
    for (const InputBox& each : InputBoxes()) {
      if (each.name == check.box) box = &each;
    }
    if (box == nullptr || Searched(*box)) continue;
    throw SearchError("--" + std::string(box->option) + " " + Quoted(FixedText(spec.fixed, *box)) +
                      ": " + check.message);
  }
  // Each range check reads one value, so each value of a range is checked on its own.
  for (std::size_t i = 0; i < kSearchedOptions.size(); ++i) {
    const SearchRange& range = RangeOf(spec, kSearchedOptions[i]);
    const std::string_view boxName = BoxOfOption(kSearchedOptions[i])->name;
    for (const int value : range.Values()) {
      std::array<int, 4> values = least;
      values[i] = value;
      ReadInputs(TextsWith(spec, values), state);
      for (const FailedCheck& check : FailedRangeChecks(state)) {
        if (check.box != boxName) continue;
        throw SearchError("--" + std::string(kSearchedOptions[i]) + " " + range.Text() + ": " +
                          std::to_string(value) + " fails the check of the box (" + check.message +
                          ")");
      }
    }
  }
}

BoxTexts CandidateTexts(const SearchSpec& spec, const SearchCandidate& candidate) {
  return TextsWith(spec, {candidate.l1, candidate.l2, candidate.t2, candidate.t3});
}

}  // namespace korvanel
