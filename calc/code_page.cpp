// CP932 conversion through iconv: Windows-31J, which has ㎡ and the Windows mapping of －.
#include "calc/code_page.h"

#include <emmintrin.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "calc/errors.h"
#include "calc/marked_bytes.h"

namespace korvanel {

namespace {

struct IconvCloser {
  void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle Open(const char* to, const char* from) {
  iconv_t handle = iconv_open(to, from);
  if (handle == reinterpret_cast<iconv_t>(-1)) {
    throw Error(std::string("文字コード ") + from + " から " + to + " への変換を使えません");
  }
  return IconvHandle(handle);
}

// The UTF-8 character that starts at `text[at]`.
std::string CharacterAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) ++end;
  return std::string(text.substr(at, end - at));
}

// Converts all of `input`; on a character that cannot be converted returns false
// and leaves its offset in `failedAt`.
bool Convert(iconv_t handle, std::string_view input, std::string& output, std::size_t& failedAt) {
  output.clear();
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(handle, &in, &inLeft, &out, &outLeft);
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      failedAt = input.size() - inLeft;
      return false;
    }
  }
  return true;
}

[[noreturn]] void ThrowUnencodable(std::string_view utf8, std::size_t failedAt, int lineNumber) {
  const std::string character = CharacterAt(utf8, failedAt);
  throw EncodingError(std::to_string(lineNumber) + " 行目の文字「" + character +
                      "」はシフトJIS (CP932) で表せないため保存できません");
}

// A character's UTF-8 bytes as one number, the first byte lowest: the bytes of a character of
// three, and of one of two with the first byte after it. A character's key is then three bytes
// whatever its length, and none has to be told from its first byte: a character of two bytes takes
// a number for each byte that follows it.
constexpr std::uint32_t kKeyBytes = 0xFFFFFFu;

// A character's code point from its key (two bytes, or three where the first has 0x20: 1110xxxx).
constexpr char32_t CodePointOf(std::uint32_t key) {
  return (key & 0x20u) != 0 ? (key & 0x0Fu) << 12 | (key >> 2 & 0xFC0u) | (key >> 16 & 0x3Fu)
                            : (key & 0x1Fu) << 6 | (key >> 8 & 0x3Fu);
}

// Whether a character's UTF-8 bytes are the shortest form of its code point, and not a surrogate.
constexpr bool IsWellFormed(std::uint32_t key, char32_t code) {
  return (code >= ((key & 0x20u) != 0 ? 0x800u : 0x80u)) & ((code & 0xF800u) != 0xD800u);
}

// A key looked for in an open-addressing table from `place` on, each place holding the number of
// a key or 0 where it is free: its number, or 0 and the free place where the search ended.
template <std::size_t Places>
constexpr std::pair<std::uint32_t, std::size_t> Probe(std::span<const std::uint16_t, Places> places,
                                                      std::span<const std::uint32_t> keys,
                                                      std::size_t place, std::uint32_t key) {
  for (;; place = (place + 1) % Places) {
    const std::uint32_t there = places[place];
    if (there == 0) return {0, place};
    if (keys[there] == key) return {there, place};
  }
}

// Distinct characters numbered from 1 in the order they are found: an open-addressing table of
// 2^PlaceBits places keyed by the characters' keys, over storage of its caller's. Each place holds
// a number; the keys lie in the order of the numbers, so that a free place (0) leads to no key (0).
template <int PlaceBits>
class DistinctCharacters {
 public:
  static constexpr std::size_t kPlaces = std::size_t{1} << PlaceBits;

  /// The place where a key is looked for first: the top bits of its product by the golden ratio,
  /// so that keys that differ only in their last bytes, as neighbouring characters do, spread.
  static constexpr std::size_t PlaceOf(std::uint32_t key) {
    return (key * 0x9E3779B1u) >> (32 - PlaceBits);
  }

  /// The table of `places`, all free, and `keys`, whose first is 0: room for one fewer characters
  /// than there are keys, fewer than 2^16, and at most a quarter of the places. A character that
  /// finds its own place taken costs a mispredicted branch each time it appears.
  constexpr DistinctCharacters(std::span<std::uint16_t, kPlaces> places,
                               std::span<std::uint32_t> keys)
      : places_(places), keys_(keys) {}

  /// A character's number from its key, or 0 once there is no room for one more.
  constexpr std::uint32_t Find(std::uint32_t key) {
    const std::size_t place = PlaceOf(key);
    const std::uint32_t there = places_[place];
    if (keys_[there] == key) return there;
    return FindFrom(place, key);
  }

  /// Whether a character found no room.
  constexpr bool overflowed() const { return overflowed_; }
  /// The keys in the order of the characters' numbers.
  constexpr std::span<const std::uint32_t> keys() const { return keys_.subspan(1, count_); }

 private:
  // A character seen for the first time, or one whose place another took first.
  [[gnu::noinline]] constexpr std::uint32_t FindFrom(std::size_t place, std::uint32_t key) {
    const auto [number, free] = Probe<kPlaces>(places_, keys_, place, key);
    if (number != 0) return number;
    if (count_ + 1 == keys_.size()) {
      overflowed_ = true;
      return 0;
    }
    keys_[++count_] = key;
    places_[free] = static_cast<std::uint16_t>(count_);
    return static_cast<std::uint32_t>(count_);
  }

  std::span<std::uint16_t, kPlaces> places_;
  std::span<std::uint32_t> keys_;
  std::size_t count_ = 0;
  bool overflowed_ = false;
};

// The characters of three bytes that the report's texts are made of, the most frequent first; and
// those of two bytes, each with the characters that follow it in the report, one for each first
// byte. Every text is looked up in
// a table of them fixed when the program is built: most characters of a report then find their
// place at the first look, rather than at the cost of a mispredicted branch where each first
// appears; and those that find their place taken by another are the rare ones.
constexpr std::string_view kReportCharacters =
    "─│＝　┃／・）の━（ＮＤＭ┬部てし┴．り┼にａ力･す１ｆをる計まｃ土圧面と位地＋基礎よ持ｊはＷＢｄ単"
    "算ｔ２トンー┤い。－Ａさ重Ｆｈ壁た係数３└┘支考でメモ┌┐●…上、かＫ検討ｅ５積６├表着めＬ度７安書無"
    "入根深量Ｑ定故形状せ接版ｑｒあスブラ以慮筋鉄設┛┗チッピぶ厚応８がｂＯ０▼ん倒全分参対布当擁条水"
    "率荷転れ幅粘ｏ㎡公式Ｚ┏断求用┓：働背┨丸＞付容許┠＜くこやクコリ下主仮件例偏前動合域巾年心時構準"
    "滑規載造震高４ＨＰっら体底次盤続連，ｋ｛｝使梁片９Ｓ一覧┥レ┝も余意注点記Ｇな値側受抗抵負";
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kReportCharactersOfTwo = {{
    {"×", " (Hγ1t"},
    {"÷", "（ "},
    {"γ", "＝・=12×"},
    {"Σ", "Ｗ("},
    {"φ", "(＝/"},
    {"±", " ・51"},
    {"Φ", "＝"},
    {"μ", "＝・"},
    {"α", "＝・"},
    {"β", "＝・"},
    {"σ", "＝"},
    {"°", "よ+"},
}};

// The CP932 bytes of a character as they lie in memory, two of them (the second of a one-byte
// character is any), and kOfOneByte for a character of one byte.
using EncodedCharacter = std::uint32_t;
constexpr EncodedCharacter kOfOneByte = 1u << 16;

// Whether a byte starts a two-byte character of CP932.
constexpr bool IsCp932Lead(unsigned char byte) {
  return (byte - 0x81u <= 0x9Fu - 0x81u) | (byte - 0xE0u <= 0xFCu - 0xE0u);
}

// Whether CP932 writes a code point in one byte: the half-width katakana, and ¥ and ‾, which it
// puts at 0x5C and 0x7E. The conversion has the last word: a character that takes other bytes than
// these lengths make it look for is refused.
constexpr bool IsOfOneByte(char32_t code) {
  return (code - 0xFF61u <= 0xFF9Fu - 0xFF61u) | (code == 0xA5u) | (code == 0x203Eu);
}

// Calls `visit` with the key of each of the report's characters in the order they are listed: of
// each one of three bytes, and of each one of two with each character listed after it.
constexpr void ForEachReportKey(auto visit) {
  const auto byte = [](std::string_view text, std::size_t at) {
    return std::uint32_t{static_cast<unsigned char>(text[at])};
  };
  for (std::size_t at = 0; at < kReportCharacters.size(); at += 3) {
    if ((byte(kReportCharacters, at) & 0xF0u) != 0xE0u) throw "three bytes each";
    visit(byte(kReportCharacters, at) | byte(kReportCharacters, at + 1) << 8 |
          byte(kReportCharacters, at + 2) << 16);
  }
  for (const auto& [character, following] : kReportCharactersOfTwo) {
    if (character.size() != 2 || (byte(character, 0) & 0xE0u) != 0xC0u) throw "two bytes each";
    for (std::size_t at = 0; at < following.size(); ++at) {
      if ((byte(following, at) & 0xC0u) == 0x80u) continue;
      visit(byte(character, 0) | byte(character, 1) << 8 | byte(following, at) << 16);
    }
  }
}

constexpr std::size_t ReportKeyCount() {
  std::size_t count = 0;
  ForEachReportKey([&count](std::uint32_t) { ++count; });
  return count;
}

// The keys of the report's characters, in the order they are listed.
constexpr std::array<std::uint32_t, ReportKeyCount()> kReportKeys = [] {
  std::array<std::uint32_t, ReportKeyCount()> keys{};
  std::size_t count = 0;
  ForEachReportKey([&](std::uint32_t key) { keys[count++] = key; });
  return keys;
}();

// The report's characters in a table of 2^12 places, numbered from 1: first those that CP932
// writes in two bytes, and then those it writes in one, so that each one's bytes lie where its
// number tells once they are converted in that order; and their code points in that order.
struct ReportTable {
  using Characters = DistinctCharacters<12>;
  static constexpr std::size_t kCount = kReportKeys.size();
  static constexpr std::size_t kOfTwoBytes =
      std::count_if(kReportKeys.begin(), kReportKeys.end(),
                    [](std::uint32_t key) { return !IsOfOneByte(CodePointOf(key)); });
  std::array<std::uint16_t, Characters::kPlaces> places{};
  std::array<std::uint32_t, kCount + 1> keys{};
  std::array<wchar_t, kCount> codes{};
};

constexpr ReportTable kReportTable = [] {
  ReportTable table;
  ReportTable::Characters characters(table.places, table.keys);
  for (const bool ofOneByte : {false, true}) {
    for (const std::uint32_t key : kReportKeys) {
      const char32_t code = CodePointOf(key);
      if (IsOfOneByte(code) != ofOneByte) continue;
      if (!IsWellFormed(key, code) || characters.Find(key) != characters.keys().size()) {
        throw "the report's characters are UTF-8, each of them listed once with its length";
      }
      table.codes[characters.keys().size() - 1] = static_cast<wchar_t>(code);
    }
  }
  return table;
}();

// The characters of a text: the report's, numbered from 1 in kReportTable, and the others, numbered
// on from there in a table of the text's own of 2^PlaceBits places.
template <int PlaceBits>
class TextCharacters {
 public:
  using Characters = ReportTable::Characters;

  /// The report's characters and no other yet, the others' table being over `places` and `keys`
  /// as DistinctCharacters.
  TextCharacters(std::span<std::uint16_t, DistinctCharacters<PlaceBits>::kPlaces> places,
                 std::span<std::uint32_t> keys)
      : others_(places, keys) {}

  /// A character's number from its key, or 0 once there is no room for one more.
  std::uint32_t Find(std::uint32_t key) {
    const std::size_t place = Characters::PlaceOf(key);
    const std::uint32_t there = kReportTable.places[place];
    if (kReportTable.keys[there] == key) return there;
    return FindFrom(place, key);
  }

  /// The others' table.
  const DistinctCharacters<PlaceBits>& others() const { return others_; }

 private:
  // A character of the report's whose place another took first, or one of the others.
  [[gnu::noinline]] std::uint32_t FindFrom(std::size_t place, std::uint32_t key) {
    const std::uint32_t number =
        Probe<Characters::kPlaces>(kReportTable.places, kReportTable.keys, place, key).first;
    if (number != 0) return number;
    const std::uint32_t other = others_.Find(key);
    return other == 0 ? 0 : static_cast<std::uint32_t>(ReportTable::kCount) + other;
  }

  DistinctCharacters<PlaceBits> others_;
};

// Converts characters through iconv in one call from their code points into `converted`, which
// has room for two bytes a character and two more: how many bytes they take, with one zero after
// them; nothing when CP932 lacks one.
std::optional<std::size_t> ConvertCodePoints(iconv_t handle, std::span<const wchar_t> codes,
                                             char* converted) {
  static_assert(sizeof(wchar_t) == 4 && __STDC_ISO_10646__, "wchar_t holds code points");
  char* in = const_cast<char*>(reinterpret_cast<const char*>(codes.data()));
  std::size_t inLeft = codes.size_bytes();
  char* out = converted;
  std::size_t outLeft = 2 * codes.size() + 2;
  if (iconv(handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
    return std::nullopt;
  }
  *out = '\0';
  return static_cast<std::size_t>(out - converted);
}

// Converts characters from their code points into `encoded`, as ConvertCodePoints; false also
// when one does not take the bytes expected of it. The lengths are told from the code points
// rather than from the bytes converted, so that no character waits for the one before it; and
// without a branch, the characters being of either kind in no order.
bool Encode(iconv_t handle, std::span<const wchar_t> codes, char* converted,
            EncodedCharacter* encoded) {
  const std::optional<std::size_t> convertedSize = ConvertCodePoints(handle, codes, converted);
  if (!convertedSize) return false;
  bool expected = true;
  std::size_t next = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const bool ofOneByte = IsOfOneByte(static_cast<char32_t>(codes[i]));
    std::uint16_t bytes;
    std::memcpy(&bytes, converted + next, 2);
    expected &= IsCp932Lead(static_cast<unsigned char>(bytes & 0xFFu)) != ofOneByte;
    encoded[i] = bytes | static_cast<EncodedCharacter>(ofOneByte) << 16;
    next += 2 - static_cast<std::size_t>(ofOneByte);
  }
  return expected && next == *convertedSize;
}

// Converts the report's characters into `encoded`, as Encode: those of two bytes, and then those
// of one, each where its place in kReportTable tells.
bool EncodeReport(iconv_t handle, char* converted, EncodedCharacter* encoded) {
  constexpr std::size_t kOfTwo = ReportTable::kOfTwoBytes;
  constexpr std::size_t kOfOne = ReportTable::kCount - kOfTwo;
  if (ConvertCodePoints(handle, kReportTable.codes, converted) != 2 * kOfTwo + kOfOne) {
    return false;
  }
  bool expected = true;
  for (std::size_t i = 0; i < kOfTwo; ++i) {
    std::uint16_t bytes;
    std::memcpy(&bytes, converted + 2 * i, 2);
    expected &= IsCp932Lead(static_cast<unsigned char>(bytes & 0xFFu));
    encoded[i] = bytes;
  }
  for (std::size_t i = kOfTwo; i < ReportTable::kCount; ++i) {
    const auto byte = static_cast<unsigned char>(converted[kOfTwo + i]);
    expected &= !IsCp932Lead(byte);
    encoded[i] = byte | kOfOneByte;
  }
  return expected;
}

// Reads the text (`size` bytes and zeros to the end of its last chunk of 64) by SSE2, which every
// x86-64 processor has, a bit a byte: the lead bytes of the characters other than ASCII, and the
// third bytes of those of three, which CP932 writes in two. False for text that is not UTF-8 of at
// most three bytes a character, or that holds a line break within a line (more than `lineBreaks`).
bool ReadText(const unsigned char* text, std::size_t size, std::uint64_t lineBreaks,
              std::uint64_t* leads, std::uint64_t* thirdBytes) {
  __m128i breaks = _mm_setzero_si128();   // CR and LF bytes, in two halves
  __m128i highest = _mm_setzero_si128();  // the highest byte at each of sixteen places
  std::uint64_t continuesFromBefore = 0;  // continuation bytes that the chunk before calls for
  std::uint64_t thirdFromBefore = 0;
  for (std::size_t at = 0; at < size; at += 64) {
    // A bit for each byte: 0x80 and above, 0xC0 and above (a lead byte), 0xE0 and above. The top
    // bits of a byte as sign bits, each shifted up in turn.
    std::uint64_t above = 0;
    std::uint64_t lead = 0;
    std::uint64_t leadOf3 = 0;
    __m128i chunkBreaks = _mm_setzero_si128();
    for (int part = 0; part < 4; ++part) {
      const __m128i bytes =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + 16 * part));
      const __m128i top2 = _mm_and_si128(bytes, _mm_slli_epi16(bytes, 1));
      const __m128i top3 = _mm_and_si128(top2, _mm_slli_epi16(bytes, 2));
      const auto bits = [part](__m128i flags) {
        return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(flags))} << (16 * part);
      };
      above |= bits(bytes);
      lead |= bits(top2);
      leadOf3 |= bits(top3);
      highest = _mm_max_epu8(highest, bytes);
      chunkBreaks =
          _mm_sub_epi8(chunkBreaks, _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                                 _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
    }
    breaks = _mm_add_epi64(breaks, _mm_sad_epu8(chunkBreaks, _mm_setzero_si128()));
    // Every continuation byte where a lead byte calls for one, and nowhere else.
    const std::uint64_t continuation = above & ~lead;
    if ((continuation ^ (lead << 1 | leadOf3 << 2 | continuesFromBefore)) != 0) return false;
    continuesFromBefore = lead >> 63 | leadOf3 >> 62;
    *leads++ = lead;
    *thirdBytes++ = leadOf3 << 2 | thirdFromBefore;
    thirdFromBefore = leadOf3 >> 62;
  }
  // 0xF0 and above start four bytes, which CP932 has none of, or no UTF-8 at all.
  const __m128i limit = _mm_set1_epi8(static_cast<char>(0xEF));
  const bool threeBytesAtMost =
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(highest, limit), limit)) == 0xFFFF;
  const auto breakCount =
      static_cast<std::uint64_t>(_mm_cvtsi128_si64(breaks)) +
      static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(breaks, breaks)));
  return continuesFromBefore == 0 && threeBytesAtMost && breakCount == lineBreaks;
}

// The number of each character that starts at one of `places`, looked up by its key.
template <typename Characters>
[[gnu::noinline]] void NumberCharacters(const unsigned char* text,
                                        std::span<const std::uint32_t> places,
                                        Characters& characters, std::uint32_t* numbers) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    std::uint32_t key;
    std::memcpy(&key, text + places[i], sizeof key);
    numbers[i] = characters.Find(key & kKeyBytes);
  }
}

// Writes the CP932 bytes of each character that starts at one of `places`, `encoded` by its
// number, over its first bytes, marking in `marks` a second byte that CP932 does without.
[[gnu::noinline]] void WriteCharacters(unsigned char* text, std::span<const std::uint32_t> places,
                                       const std::uint32_t* numbers,
                                       const EncodedCharacter* encoded, std::uint64_t* marks) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    const EncodedCharacter character = encoded[numbers[i]];
    std::memcpy(text + places[i], &character, 2);
    // The half-width katakana and the signs that CP932 writes in one byte leave one more out.
    if ((character & kOfOneByte) != 0) {
      const std::uint32_t next = places[i] + 1;
      marks[next / 64] |= std::uint64_t{1} << (next % 64);
    }
  }
}

enum class Conversion { kDone, kLeftToLines, kOutOfRoom };

// Numbers the characters of `text` that start at `starts`, converts each distinct one, and writes
// its CP932 bytes over the first bytes of each occurrence, marking in `marks` a second byte that
// CP932 does without. Characters other than the report's go into a table of 2^PlaceBits places
// with room for `room`: kOutOfRoom when there are more; kLeftToLines for what
// LinesToAnsiByCharacter leaves to the conversion by line.
template <int PlaceBits>
Conversion ConvertCharacters(unsigned char* text, std::span<const std::uint32_t> starts,
                             std::uint32_t* numbers, std::uint64_t* marks, std::size_t room) {
  // One allocation, in words of 32 bits: for the table of the others' keys and places, for the
  // CP932 bytes of every distinct character by number, and for the others' code points and the
  // bytes converted.
  constexpr std::size_t kPlaces = DistinctCharacters<PlaceBits>::kPlaces;
  const std::size_t distinct = ReportTable::kCount + room;
  const std::size_t convertedWords = (2 * distinct + 2 + 3) / 4;
  const auto storage = std::make_unique_for_overwrite<std::uint32_t[]>(
      (room + 1) + kPlaces / 2 + (distinct + 1) + room + convertedWords);
  std::uint32_t* unclaimed = storage.get();
  const auto take = [&unclaimed](std::size_t words) {
    return std::exchange(unclaimed, unclaimed + words);
  };
  const std::span<std::uint32_t> keys(take(room + 1), room + 1);
  const std::span<std::uint16_t, kPlaces> places(
      reinterpret_cast<std::uint16_t*>(take(kPlaces / 2)), kPlaces);
  EncodedCharacter* const encoded = take(distinct + 1);
  auto* const codes = reinterpret_cast<wchar_t*>(take(room));
  auto* const converted = reinterpret_cast<char*>(take(convertedWords));
  std::fill(places.begin(), places.end(), std::uint16_t{0});
  keys[0] = 0;

  // The report's characters are converted before the text is looked up, so that the look-up and
  // the writing follow each other with the text and its places still in the nearest cache.
  const IconvHandle handle = Open("CP932", "WCHAR_T");
  const auto cp932 = static_cast<iconv_t>(handle.get());
  if (!EncodeReport(cp932, converted, encoded + 1)) return Conversion::kLeftToLines;
  TextCharacters<PlaceBits> characters(places, keys);
  NumberCharacters(text, starts, characters, numbers);
  const DistinctCharacters<PlaceBits>& others = characters.others();
  if (others.overflowed()) return Conversion::kOutOfRoom;
  bool wellFormed = true;
  for (std::size_t i = 0; i < others.keys().size(); ++i) {
    const std::uint32_t key = others.keys()[i];
    const char32_t code = CodePointOf(key);
    wellFormed &= IsWellFormed(key, code);
    codes[i] = static_cast<wchar_t>(code);
  }
  if (!wellFormed ||
      (!others.keys().empty() && !Encode(cp932, {codes, others.keys().size()}, converted,
                                         encoded + 1 + ReportTable::kCount))) {
    return Conversion::kLeftToLines;
  }
  WriteCharacters(text, starts, numbers, encoded, marks);
  return Conversion::kDone;
}

// The first and the last sizeof(Word) bytes of `size` copied, which may overlap.
template <typename Word>
void CopyEnds(unsigned char* to, const unsigned char* from, std::size_t size) {
  Word first;
  Word last;
  std::memcpy(&first, from, sizeof first);
  std::memcpy(&last, from + size - sizeof last, sizeof last);
  std::memcpy(to, &first, sizeof first);
  std::memcpy(to + size - sizeof last, &last, sizeof last);
}

// A line's bytes copied without a call, as wholes of 16, 8 or 4 that may overlap: most lines are
// short, and a call for each costs as much as their copy.
void CopyLine(unsigned char* to, const unsigned char* from, std::size_t size) {
  if (size >= 16) {
    for (std::size_t at = 0; at + 16 < size; at += 16) std::memcpy(to + at, from + at, 16);
    std::memcpy(to + size - 16, from + size - 16, 16);
  } else if (size >= 8) {
    CopyEnds<std::uint64_t>(to, from, size);
  } else if (size >= 4) {
    CopyEnds<std::uint32_t>(to, from, size);
  } else {
    for (std::size_t at = 0; at < size; ++at) to[at] = from[at];
  }
}

}  // namespace

// The file is put together in UTF-8 first, each line with its CR LF, and read: ASCII stays as it
// is (CP932 keeps it), each distinct character is checked and converted once and written over its
// first bytes, and the bytes that CP932 does without are removed. On false nothing in `file` is to
// be relied on.
bool LinesToAnsiByCharacter(const std::vector<std::string>& lines, std::string& file) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  if (size >= (std::size_t{1} << 32)) return false;
  // Whole chunks are read past the end; zeros there count as nothing.
  const std::size_t chunks = (size + 63) / 64;
  file.assign(64 * chunks + 64, '\0');
  auto* const text = reinterpret_cast<unsigned char*>(file.data());
  unsigned char* joined = text;
  for (const std::string& line : lines) {
    CopyLine(joined, reinterpret_cast<const unsigned char*>(line.data()), line.size());
    joined += line.size();
    *joined++ = '\r';
    *joined++ = '\n';
  }

  // One allocation for the words of the lead bytes and of the marks, and for the places and
  // numbers of the characters: text that reads as UTF-8 has at most one in two bytes.
  const std::size_t maxCharacters = size / 2 + 8;
  const auto scratch = std::make_unique_for_overwrite<std::uint64_t[]>(2 * chunks + maxCharacters);
  std::uint64_t* const leads = scratch.get();
  std::uint64_t* const marks = leads + chunks;
  auto* const places = reinterpret_cast<std::uint32_t*>(marks + chunks);
  std::uint32_t* const numbers = places + maxCharacters;
  if (!ReadText(text, size, 2 * lines.size(), leads, marks)) return false;
  const std::span<const std::uint32_t> starts(places, ListMarkedBytes(size, leads, places));
  if (starts.empty()) {
    file.resize(size);
    return true;
  }
  // Room for a few characters beyond the report's at first, and then for more keys than text that
  // CP932 can write has (fewer than 31,000: about 9,200 characters of three bytes, and 126 of two
  // with each byte that may follow them); a text with still more has a character that CP932 lacks.
  Conversion conversion = ConvertCharacters<10>(text, starts, numbers, marks, 255);
  if (conversion == Conversion::kOutOfRoom) {
    conversion = ConvertCharacters<17>(text, starts, numbers, marks, 32767);
  }
  if (conversion != Conversion::kDone) return false;
  file.resize(RemoveMarkedBytes(text, size, marks));
  return true;
}

std::string LinesToAnsi(const std::vector<std::string>& lines) {
  std::string file;
  if (LinesToAnsiByCharacter(lines, file)) return file;
  return LinesToAnsiByLine(lines);
}

std::string LinesToAnsiByLine(const std::vector<std::string>& lines) {
  const IconvHandle handle = Open("CP932", "UTF-8");
  std::string file;
  std::string converted;
  int lineNumber = 0;
  for (const std::string& line : lines) {
    ++lineNumber;
    std::size_t failedAt = 0;
    // A line break inside a line would change the file's line count: refuse it too.
    const std::size_t lineBreak = line.find_first_of("\r\n");
    if (lineBreak != std::string::npos) ThrowUnencodable(line, lineBreak, lineNumber);
    if (!Convert(static_cast<iconv_t>(handle.get()), line, converted, failedAt)) {
      ThrowUnencodable(line, failedAt, lineNumber);
    }
    file += converted;
    file += "\r\n";
  }
  return file;
}

std::string AnsiToUtf8(std::string_view ansi) {
  bool ascii = true;
  for (unsigned char ch : ansi) ascii = ascii && ch < 0x80u;
  if (ascii) return std::string(ansi);
  const IconvHandle handle = Open("UTF-8", "CP932");
  std::string output;
  std::size_t failedAt = 0;
  if (!Convert(static_cast<iconv_t>(handle.get()), ansi, output, failedAt)) {
    throw Error("シフトJIS として読めない文字があります");
  }
  return output;
}

}  // namespace korvanel
