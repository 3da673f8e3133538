// Marked bytes eight at a time: listed by tables, removed by a byte shuffle (or one at a time).
#include "calc/marked_bytes.h"

#include <tmmintrin.h>

#include <array>

namespace korvanel {

namespace {

// For each mark of eight bytes, the places of the marked ones, a byte each, from the lowest; for
// the mark turned over, the shuffle that gathers the unmarked ones at the front.
constexpr std::array<std::uint64_t, 256> kMarkedPlaces = [] {
  std::array<std::uint64_t, 256> table{};
  for (unsigned marks = 0; marks < 256; ++marks) {
    int marked = 0;
    for (unsigned byte = 0; byte < 8; ++byte) {
      if ((marks >> byte & 1u) != 0) table[marks] |= std::uint64_t{byte} << (8 * marked++);
    }
  }
  return table;
}();

// For each mark of eight bytes, the number of bytes marked: a table, since not every x86-64
// processor has a population count instruction.
constexpr std::array<unsigned char, 256> kMarked = [] {
  std::array<unsigned char, 256> table{};
  for (unsigned marks = 0; marks < 256; ++marks) {
    for (unsigned byte = 0; byte < 8; ++byte) table[marks] += marks >> byte & 1u;
  }
  return table;
}();

// The marks of the sixteen bytes from `at`, a multiple of sixteen.
unsigned MarksOfSixteen(const std::uint64_t* marks, std::size_t at) {
  return static_cast<unsigned>(marks[at / 64] >> (at % 64)) & 0xFFFFu;
}

__attribute__((target("ssse3"))) std::size_t RemoveByShuffle(unsigned char* bytes, std::size_t size,
                                                             const std::uint64_t* marks) {
  // Sixteen bytes at a time, as two groups of eight shuffled at once; the write never passes the
  // read: each sixteen are loaded before anything lands on them.
  unsigned char* out = bytes;
  const __m128i eight = _mm_set_epi64x(0x0808080808080808, 0);
  for (std::size_t at = 0; at < size; at += 16) {
    const unsigned mark = MarksOfSixteen(marks, at);
    const unsigned low = mark & 0xFFu;
    const unsigned high = mark >> 8;
    const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
    const __m128i shuffle =
        _mm_add_epi8(_mm_set_epi64x(static_cast<long long>(kMarkedPlaces[high ^ 0xFFu]),
                                    static_cast<long long>(kMarkedPlaces[low ^ 0xFFu])),
                     eight);
    const __m128i kept = _mm_shuffle_epi8(group, shuffle);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), kept);
    out += 8 - kMarked[low];
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_unpackhi_epi64(kept, kept));
    out += 8 - kMarked[high];
  }
  // The last group took the bytes up to a multiple of sixteen, none of them marked.
  return static_cast<std::size_t>(out - bytes) - (size + 15) / 16 * 16 + size;
}

}  // namespace

std::size_t ListMarkedBytes(std::size_t size, const std::uint64_t* marks, std::uint32_t* places) {
  // Eight places at a time, of which as many are kept as there are marks: SSE2, which every
  // x86-64 processor has, widens the bytes of the table to places.
  std::uint32_t* out = places;
  const __m128i zero = _mm_setzero_si128();
  __m128i first = _mm_setzero_si128();  // the place of the first of the eight, four times
  for (std::size_t word = 0; word < (size + 63) / 64; ++word) {
    const std::uint64_t marksOfWord = marks[word];
    for (int group = 0; group < 8; ++group) {
      const unsigned mark = static_cast<unsigned>(marksOfWord >> (8 * group)) & 0xFFu;
      const __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(kMarkedPlaces[mark]));
      const __m128i words = _mm_unpacklo_epi8(bytes, zero);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                       _mm_add_epi32(_mm_unpacklo_epi16(words, zero), first));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4),
                       _mm_add_epi32(_mm_unpackhi_epi16(words, zero), first));
      out += kMarked[mark];
      first = _mm_add_epi32(first, _mm_set1_epi32(8));
    }
  }
  return static_cast<std::size_t>(out - places);
}

std::size_t RemoveMarkedBytes(unsigned char* bytes, std::size_t size, const std::uint64_t* marks) {
  if (__builtin_cpu_supports("ssse3")) return RemoveByShuffle(bytes, size, marks);
  return RemoveMarkedBytesByByte(bytes, size, marks);
}

std::size_t RemoveMarkedBytesByByte(unsigned char* bytes, std::size_t size,
                                    const std::uint64_t* marks) {
  std::size_t kept = 0;
  for (std::size_t at = 0; at < size; ++at) {
    bytes[kept] = bytes[at];
    kept += (marks[at / 64] >> (at % 64) & 1u) ^ 1u;
  }
  return kept;
}

}  // namespace korvanel
