// CP932 conversion through iconv: Windows-31J, which has ㎡ and the Windows mapping of －.
#include "calc/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "calc/errors.h"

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

// Eight bytes as one word; flags of its bytes are the top bits of the bytes.
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

std::uint64_t Load8(const unsigned char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Flags of the bytes equal to `byte`.
std::uint64_t Equal(std::uint64_t word, unsigned char byte) {
  const std::uint64_t v = word ^ (kOnes * byte);
  return ~(((v & ~kHighBits) + ~kHighBits) | v) & kHighBits;
}

// Flags of the bytes below 0x0E, among them CR and LF.
std::uint64_t Controls(std::uint64_t word) {
  return ~((word & ~kHighBits) + kOnes * (0x80u - 0x0Eu)) & ~word & kHighBits;
}

// The number of flags.
std::uint64_t CountFlags(std::uint64_t flags) { return ((flags >> 7) * kOnes) >> 56; }

// The code point of a sequence given as its key, when it is well-formed UTF-8 (no overlong
// form, no surrogate, nothing beyond U+10FFFF): what the iconv UTF-8 reader accepts.
bool CodePoint(std::uint32_t key, char32_t& code) {
  const unsigned b0 = key & 0xFFu;
  const unsigned b1 = (key >> 8) & 0xFFu;
  const unsigned b2 = (key >> 16) & 0xFFu;
  const unsigned b3 = key >> 24;
  const auto continues = [](unsigned b) { return (b & 0xC0u) == 0x80u; };
  if (b0 >= 0xC2u && b0 <= 0xDFu) {
    code = (b0 & 0x1Fu) << 6 | (b1 & 0x3Fu);
    return continues(b1);
  }
  if (b0 >= 0xE0u && b0 <= 0xEFu) {
    code = (b0 & 0x0Fu) << 12 | (b1 & 0x3Fu) << 6 | (b2 & 0x3Fu);
    return continues(b1) && continues(b2) && !(b0 == 0xE0u && b1 < 0xA0u) &&
           !(b0 == 0xEDu && b1 > 0x9Fu);
  }
  if (b0 >= 0xF0u && b0 <= 0xF4u) {
    code = (b0 & 0x07u) << 18 | (b1 & 0x3Fu) << 12 | (b2 & 0x3Fu) << 6 | (b3 & 0x3Fu);
    return continues(b1) && continues(b2) && continues(b3) && !(b0 == 0xF0u && b1 < 0x90u) &&
           !(b0 == 0xF4u && b1 > 0x8Fu);
  }
  return false;
}

// The number of bytes a character other than ASCII takes in CP932, as far as it can be told
// from its UTF-8 bytes alone (the conversion has the last word): one for the half-width katakana
// U+FF61 to U+FF9F and for ¥ and ‾, which CP932 puts at 0x5C and 0x7E; two for every other.
std::uint32_t ExpectedLength(std::uint32_t key) {
  const unsigned b2 = (key >> 16) & 0xFFu;
  const bool katakana = ((key & 0xFFFFu) == 0xBDEFu && b2 >= 0xA1u && b2 <= 0xBFu) ||
                        ((key & 0xFFFFu) == 0xBEEFu && b2 >= 0x80u && b2 <= 0x9Fu);
  return katakana || key == 0xA5C2u || key == 0xBE80E2u ? 1 : 2;
}

// The distinct characters other than ASCII of a text, numbered in the order they first appear:
// an open-addressing table keyed by the characters' UTF-8 bytes, of a fixed capacity so that its
// search needs no call (a text with more distinct characters is read again with a larger one).
class DistinctCharacters {
 public:
  explicit DistinctCharacters(std::size_t capacity)
      : slots_(2 * capacity),
        mask_(2 * capacity - 1),
        keys_(std::make_unique_for_overwrite<std::uint32_t[]>(capacity)),
        capacity_(capacity) {}

  // A character from its UTF-8 bytes as one number, the first byte lowest: its number, in the order
  // the characters first appear, and above it (shifted by kLengthShift) the bytes it is expected to
  // take in CP932. When the table is full, a new character gets the number `capacity`.
  std::uint32_t Find(std::uint32_t key) {
    for (std::size_t i = (key * 0x9E3779B1u) >> 16;; ++i) {
      Slot& slot = slots_[i & mask_];
      if (slot.key == key) return slot.character;
      if (slot.key == 0) {
        if (count_ == capacity_) return static_cast<std::uint32_t>(capacity_);
        keys_[count_] = key;
        slot = {key, static_cast<std::uint32_t>(count_) | ExpectedLength(key) << kLengthShift};
        ++count_;
        return slot.character;
      }
    }
  }

  static constexpr int kLengthShift = 24;

  bool full() const { return count_ == capacity_; }
  /// The keys in the order of the characters' numbers.
  std::span<const std::uint32_t> keys() const { return {keys_.get(), count_}; }

 private:
  struct Slot {
    std::uint32_t key = 0;  // 0 for an empty slot: no sequence starts with a zero byte
    std::uint32_t character = 0;
  };

  std::vector<Slot> slots_;
  std::size_t mask_;
  std::unique_ptr<std::uint32_t[]> keys_;
  std::size_t capacity_;
  std::size_t count_ = 0;
};

// The CP932 bytes of one character, padded to four.
struct Encoded {
  char bytes[4];
  std::uint32_t length;
};

// Whether a byte starts a two-byte character of CP932.
bool IsCp932Lead(unsigned char byte) {
  return (byte >= 0x81u && byte <= 0x9Fu) || (byte >= 0xE0u && byte <= 0xFCu);
}

// Converts every distinct character once through iconv, in one call; false when one is not
// well-formed, when CP932 lacks one, and when one does not take the bytes expected of it. Each
// code point becomes one character of CP932, whose first byte tells its length, so the bytes
// divide at the expected lengths only where every character took just those.
bool EncodeDistinct(std::span<const std::uint32_t> keys, std::vector<Encoded>& encoded) {
  if (keys.empty()) return true;
  static_assert(sizeof(wchar_t) == 4 && __STDC_ISO_10646__, "wchar_t holds code points");
  std::vector<wchar_t> codes(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    char32_t code = 0;
    if (!CodePoint(keys[i], code)) return false;
    codes[i] = static_cast<wchar_t>(code);
  }
  const IconvHandle handle = Open("CP932", "WCHAR_T");
  std::string converted(2 * keys.size(), '\0');
  char* in = reinterpret_cast<char*>(codes.data());
  std::size_t inLeft = codes.size() * sizeof(wchar_t);
  char* out = converted.data();
  std::size_t outLeft = converted.size();
  if (iconv(static_cast<iconv_t>(handle.get()), &in, &inLeft, &out, &outLeft) ==
          static_cast<std::size_t>(-1) ||
      inLeft != 0) {
    return false;
  }
  const char* next = converted.data();
  const char* const end = out;
  encoded.resize(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::uint32_t length = ExpectedLength(keys[i]);
    if (end - next < length || IsCp932Lead(static_cast<unsigned char>(*next)) != (length == 2)) {
      return false;
    }
    std::memcpy(encoded[i].bytes, next, length);
    encoded[i].length = length;
    next += length;
  }
  return next == end;
}

// A place in the file kept for a character other than ASCII, and the character as Find gives it.
struct Hole {
  std::uint32_t at;
  std::uint32_t character;
};

// The CR and LF bytes among the flagged bytes of a word.
std::uint64_t LineBreaks(std::uint64_t word, std::uint64_t flags) {
  if ((Controls(word) & flags) == 0) return 0;
  return CountFlags((Equal(word, '\r') | Equal(word, '\n')) & flags);
}

// Reads `size` bytes of text (and whole words past them) and writes the file: stretches of ASCII
// as they stand, found a word at a time, and for each character of the runs between them a hole
// of the length it is expected to take. False for a byte above ASCII that starts no sequence.
bool Scan(const unsigned char* text, std::size_t size, unsigned char*& end, Hole*& holesEnd,
          DistinctCharacters& characters, std::uint64_t& breaks) {
  // Locals, which no store through the file can change, stay in registers.
  unsigned char* const file = end;
  unsigned char* out = end;
  Hole* hole = holesEnd;
  std::uint64_t lineBreaks = 0;
  std::size_t from = 0;  // the first byte of the text not yet written
  std::size_t at = 0;
  for (;;) {
    // A stretch of ASCII.
    std::uint64_t high = 0;
    for (; at < size; at += 8) {
      const std::uint64_t word = Load8(text + at);
      high = word & kHighBits;
      if (high != 0) {
        lineBreaks += LineBreaks(word, (high & (0 - high)) - 1);  // the bytes before the first high
        break;
      }
      lineBreaks += LineBreaks(word, kHighBits);
    }
    if (at >= size) break;
    at += static_cast<std::size_t>(__builtin_ctzll(high)) / 8;
    // Most stretches of ASCII between two runs are shorter than a word.
    std::memcpy(out, text + from, 8);
    for (std::size_t j = from + 8; j < at; j += 8) std::memcpy(out + (j - from), text + j, 8);
    out += at - from;
    // A run of characters; past the text there are zeros, which end it. The length of each is
    // found by branches rather than by a table: predicted, they let the next character be read
    // before this one's lead byte has arrived.
    do {
      const unsigned lead = text[at];
      std::uint32_t key;
      std::memcpy(&key, text + at, sizeof key);
      std::size_t length = 4;  // 11110xxx, and what CodePoint refuses
      if (lead < 0xE0u) {
        if (lead < 0xC0u) return false;  // a continuation byte where a character starts
        length = 2;
        key &= 0xFFFFu;
      } else if (lead < 0xF0u) {
        length = 3;
        key &= 0xFFFFFFu;
      }
      const std::uint32_t character = characters.Find(key);
      *hole++ = {static_cast<std::uint32_t>(out - file), character};
      out += character >> DistinctCharacters::kLengthShift;
      at += length;
    } while (text[at] >= 0x80u);
    from = at;
  }
  // A sequence cut short by the end of the text (refused later) may have taken `from` past it.
  std::memcpy(out, text + from, 8);
  for (std::size_t j = from + 8; j < size; j += 8) std::memcpy(out + (j - from), text + j, 8);
  out += size - std::min(from, size);
  end = out;
  holesEnd = hole;
  breaks = lineBreaks;
  return true;
}

// LinesToAnsi without a conversion of every character. The file is put together in UTF-8 first,
// each line with its CR LF, and read: ASCII stays as it is (CP932 keeps it), and each distinct
// sequence that a lead byte starts is checked and converted once, then filled in. False, with
// nothing to rely on in `file`, for text that is not UTF-8 or holds a line break within a line,
// and for a character CP932 lacks: the conversion by line then reports it.
bool EncodeByCharacter(const std::vector<std::string>& lines, std::string& file) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  if (size >= (std::size_t{1} << 32)) return false;
  // Whole words may be read past the end; zeros there count as nothing.
  std::string utf8(size + 16, '\0');
  char* joined = utf8.data();
  for (const std::string& line : lines) {
    std::memcpy(joined, line.data(), line.size());
    joined += line.size();
    *joined++ = '\r';
    *joined++ = '\n';
  }
  const auto* const text = reinterpret_cast<const unsigned char*>(utf8.data());

  // No character takes more bytes in CP932 than in UTF-8, each of them two or more; the slack
  // takes the whole words stored at the end.
  file.resize(size + 16);
  auto* const start = reinterpret_cast<unsigned char*>(file.data());
  const auto holes = std::make_unique_for_overwrite<Hole[]>(size / 2 + 1);
  // Room for the distinct characters of a report at first, and for as many as CP932 has (fewer
  // than 2^16) when that is not enough; a text with still more has one that CP932 lacks.
  std::optional<DistinctCharacters> characters(std::in_place, 512);
  const auto scan = [&](unsigned char*& end, Hole*& holesEnd, std::uint64_t& breaks) {
    end = start;
    holesEnd = holes.get();
    breaks = 0;
    return Scan(text, size, end, holesEnd, *characters, breaks);
  };
  unsigned char* end = nullptr;
  Hole* holesEnd = nullptr;
  std::uint64_t breaks = 0;
  if (!scan(end, holesEnd, breaks)) return false;
  if (characters->full()) {
    characters.emplace(std::size_t{1} << 16);
    if (!scan(end, holesEnd, breaks) || characters->full()) return false;
  }
  // Each run's sequences are checked to be characters; a line break anywhere else than at the
  // end of a line would be one too many.
  if (breaks != 2 * lines.size()) return false;
  std::vector<Encoded> encoded;
  if (!EncodeDistinct(characters->keys(), encoded)) return false;
  for (const Hole* hole = holes.get(); hole != holesEnd; ++hole) {
    const Encoded& character =
        encoded[hole->character & ((1u << DistinctCharacters::kLengthShift) - 1)];
    if (character.length == 2) {
      std::memcpy(start + hole->at, character.bytes, 2);
    } else {
      start[hole->at] = static_cast<unsigned char>(character.bytes[0]);
    }
  }
  file.resize(static_cast<std::size_t>(end - start));
  return true;
}

}  // namespace

std::string LinesToAnsi(const std::vector<std::string>& lines) {
  std::string file;
  if (EncodeByCharacter(lines, file)) return file;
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
