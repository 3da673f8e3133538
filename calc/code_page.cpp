// CP932 conversion through iconv: Windows-31J, which has ㎡ and the Windows mapping of －.
#include "calc/code_page.h"

#include <emmintrin.h>
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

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

// The distinct characters other than ASCII of a text, numbered from 1 in the order they first
// appear: an open-addressing table keyed by the characters' UTF-8 bytes. Each place holds a number;
// the keys lie in the order of the numbers, so that a free place (0) leads to no key (0).
class DistinctCharacters {
 public:
  /// Room for `capacity` characters (fewer than 2^16) in 2^placeBits places, at least four
  /// times as many: a character that finds its own place taken costs a mispredicted branch each
  /// time it appears.
  DistinctCharacters(int placeBits, std::size_t capacity)
      : places_(std::size_t{1} << placeBits), shift_(32 - placeBits), keys_(capacity + 1) {}

  /// A character from its UTF-8 bytes as one number, the first byte lowest: its number, or 0 once
  /// there is no room for one more.
  std::uint32_t Find(std::uint32_t key) {
    // The top bits of a product by the golden ratio: keys that differ only in their last byte,
    // as neighbouring characters do, spread over the table.
    const std::size_t place = (key * 0x9E3779B1u) >> shift_;
    const std::uint32_t there = places_[place];
    if (keys_[there] == key) return there;
    return FindFrom(place, key);
  }

  /// Whether a character found no room.
  bool overflowed() const { return overflowed_; }
  /// The keys in the order of the characters' numbers.
  std::span<const std::uint32_t> keys() const { return {keys_.data() + 1, count_}; }

 private:
  // A character seen for the first time, or one whose place another took first.
  [[gnu::noinline]] std::uint32_t FindFrom(std::size_t place, std::uint32_t key) {
    for (;; place = (place + 1) & (places_.size() - 1)) {
      const std::uint32_t there = places_[place];
      if (there == 0) break;
      if (keys_[there] == key) return there;
    }
    if (count_ + 1 == keys_.size()) {
      overflowed_ = true;
      return 0;
    }
    keys_[++count_] = key;
    places_[place] = static_cast<std::uint16_t>(count_);
    return static_cast<std::uint32_t>(count_);
  }

  std::vector<std::uint16_t> places_;
  int shift_;
  std::vector<std::uint32_t> keys_;
  std::size_t count_ = 0;
  bool overflowed_ = false;
};

// The CP932 bytes of a character as they lie in memory, two of them (the second of a one-byte
// character is any), and kOfOneByte for a character of one byte.
using EncodedCharacter = std::uint32_t;
constexpr EncodedCharacter kOfOneByte = 1u << 16;

// Whether a byte starts a two-byte character of CP932.
bool IsCp932Lead(unsigned char byte) {
  return (byte - 0x81u <= 0x9Fu - 0x81u) | (byte - 0xE0u <= 0xFCu - 0xE0u);
}

// Whether CP932 writes a code point in one byte: the half-width katakana, and ¥ and ‾, which it
// puts at 0x5C and 0x7E. The conversion has the last word: a character that takes other bytes than
// these lengths make it look for is refused.
bool IsOfOneByte(char32_t code) {
  return (code - 0xFF61u <= 0xFF9Fu - 0xFF61u) | (code == 0xA5u) | (code == 0x203Eu);
}

// Converts every distinct character once through iconv, in one call; false when one is not
// well-formed UTF-8 (an overlong form, a surrogate), when CP932 lacks one, and when one does not
// take the bytes expected of it. The lengths are told from the code points rather than from the
// bytes converted, so that no character waits for the one before it; and without a branch, the
// characters being of either kind in no order.
bool EncodeDistinct(std::span<const std::uint32_t> keys, std::vector<EncodedCharacter>& encoded) {
  static_assert(sizeof(wchar_t) == 4 && __STDC_ISO_10646__, "wchar_t holds code points");
  const auto codes = std::make_unique_for_overwrite<wchar_t[]>(keys.size());
  bool wellFormed = true;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::uint32_t key = keys[i];
    const bool ofThree = (key & 0xE0u) == 0xE0u;
    const char32_t code = ofThree ? (key & 0x0Fu) << 12 | (key >> 2 & 0xFC0u) | (key >> 16 & 0x3Fu)
                                  : (key & 0x1Fu) << 6 | (key >> 8 & 0x3Fu);
    wellFormed &= (code >= (ofThree ? 0x800u : 0x80u)) & ((code & 0xF800u) != 0xD800u);
    codes[i] = static_cast<wchar_t>(code);
  }
  if (!wellFormed) return false;
  const IconvHandle handle = Open("CP932", "WCHAR_T");
  // Two bytes of slack: each character is read as two.
  std::string converted(2 * keys.size() + 2, '\0');
  char* in = reinterpret_cast<char*>(codes.get());
  std::size_t inLeft = keys.size() * sizeof(wchar_t);
  char* out = converted.data();
  std::size_t outLeft = converted.size();
  if (iconv(static_cast<iconv_t>(handle.get()), &in, &inLeft, &out, &outLeft) ==
          static_cast<std::size_t>(-1) ||
      inLeft != 0) {
    return false;
  }
  const auto convertedSize = static_cast<std::size_t>(out - converted.data());
  encoded.resize(keys.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const bool ofOneByte = IsOfOneByte(static_cast<char32_t>(codes[i]));
    std::uint16_t bytes;
    std::memcpy(&bytes, converted.data() + next, 2);
    wellFormed &= IsCp932Lead(static_cast<unsigned char>(bytes & 0xFFu)) != ofOneByte;
    encoded[i] = bytes | static_cast<EncodedCharacter>(ofOneByte) << 16;
    next += 2 - static_cast<std::size_t>(ofOneByte);
  }
  return wellFormed && next == convertedSize;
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

// The number of each character that starts at one of `places`, looked up by its UTF-8 bytes (two,
// or three where the lead byte has 0x20: 1110xxxx) as one number, the first byte lowest.
void NumberCharacters(const unsigned char* text, std::span<const std::uint32_t> places,
                      DistinctCharacters& characters, std::uint32_t* numbers) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    std::uint32_t key;
    std::memcpy(&key, text + places[i], sizeof key);
    key &= 0xFFFFu |
           (static_cast<std::uint32_t>(static_cast<std::int32_t>(key << 26) >> 31) & 0xFF0000u);
    numbers[i] = characters.Find(key);
  }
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
  const auto scratch =
      std::make_unique_for_overwrite<unsigned char[]>(8 * (2 * chunks + maxCharacters));
  auto* const leads = reinterpret_cast<std::uint64_t*>(scratch.get());
  std::uint64_t* const marks = leads + chunks;
  auto* const places = reinterpret_cast<std::uint32_t*>(marks + chunks);
  std::uint32_t* const numbers = places + maxCharacters;
  if (!ReadText(text, size, 2 * lines.size(), leads, marks)) return false;
  const std::span<const std::uint32_t> starts(places, ListMarkedBytes(size, leads, places));
  if (starts.empty()) {
    file.resize(size);
    return true;
  }
  // Room for the distinct characters of a report at first, and for more than CP932 has (fewer
  // than 8000) when that is not enough; a text with still more has one that CP932 lacks.
  std::optional<DistinctCharacters> characters(std::in_place, 12, 512);
  NumberCharacters(text, starts, *characters, numbers);
  if (characters->overflowed()) {
    characters.emplace(16, 16383);
    NumberCharacters(text, starts, *characters, numbers);
    if (characters->overflowed()) return false;
  }
  std::vector<EncodedCharacter> encoded;
  if (!EncodeDistinct(characters->keys(), encoded)) return false;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const EncodedCharacter character = encoded[numbers[i] - 1];
    std::memcpy(text + starts[i], &character, 2);
    // The half-width katakana and the signs that CP932 writes in one byte leave one more out.
    if ((character & kOfOneByte) != 0) {
      const std::uint32_t next = starts[i] + 1;
      marks[next / 64] |= std::uint64_t{1} << (next % 64);
    }
  }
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
