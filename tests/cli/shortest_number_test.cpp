// The shortest text of an 80-bit value against the standard library's, over millions of values:
// every exponent, every encoding, the magnitudes of a wall, ties, subnormals and whole numbers.
#include "cli/shortest_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace korvanel {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

long double FromBits(std::uint64_t significand, std::uint16_t signExponent) {
  long double x = 0.0L;
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&x) + sizeof significand, &signExponent, sizeof signExponent);
  return x;
}

std::string Bits(long double x) {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + sizeof significand,
              sizeof signExponent);
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", signExponent,
                static_cast<unsigned long long>(significand));
  return text;
}

// Whether WriteShortest writes what std::to_chars writes for x; the first difference is reported.
::testing::AssertionResult SameText(long double x) {
  char ours[kShortestNumberChars];
  char theirs[64];
  const std::string a(ours, WriteShortest(ours, x));
  const std::string b(theirs, std::to_chars(theirs, theirs + sizeof theirs, x).ptr);
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Bits(x) << ": " << a << " where the library writes " << b;
}

// Every biased exponent with both signs: the integer bit alone (a power of two, where the
// interval is lopsided), just above it, all ones, a tie-friendly 1.5, random ones, and the
// encodings without the integer bit that the x87 unit refuses.
TEST(ShortestNumberTest, EveryExponentAndEncoding) {
  std::mt19937_64 random(1);
  for (std::uint32_t exponent = 0; exponent <= 0x7fff; ++exponent) {
    const std::uint64_t significands[] = {kIntegerBit,
                                          kIntegerBit + 1,
                                          ~std::uint64_t{0},
                                          kIntegerBit | kIntegerBit >> 1,
                                          random() | kIntegerBit,
                                          random() | kIntegerBit,
                                          random() & ~kIntegerBit,
                                          0};
    for (const std::uint64_t significand : significands) {
      for (const std::uint32_t sign : {0u, 0x8000u}) {
        const long double x = FromBits(significand, static_cast<std::uint16_t>(sign | exponent));
        ASSERT_TRUE(SameText(x));
      }
    }
  }
}

TEST(ShortestNumberTest, RandomBitPatterns) {
  std::mt19937_64 random(2);
  for (int i = 0; i < 300000; ++i) {
    ASSERT_TRUE(SameText(FromBits(random(), static_cast<std::uint16_t>(random()))));
  }
}

// The magnitudes a wall's values have (2^-120 to 2^70), with random significands and, for ties,
// significands ending in runs of zero bits.
TEST(ShortestNumberTest, MagnitudesOfAWall) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 3000000; ++i) {
    std::uint64_t significand = random() | kIntegerBit;
    const int zeros = static_cast<int>(random() % 64);
    if (random() % 2) significand = (significand >> zeros << zeros) | kIntegerBit;
    const auto exponent = static_cast<std::uint16_t>(16383 - 120 + random() % 191);
    ASSERT_TRUE(SameText(FromBits(significand, exponent)));
  }
}

// Short decimals as strtold reads them, and the values beside them: the texts engineers type,
// where the nearest shortest candidate and a tie are decided.
TEST(ShortestNumberTest, ShortDecimalsAndTheirNeighbours) {
  std::mt19937_64 random(4);
  for (int i = 0; i < 700000; ++i) {
    char text[40];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(random() % 1000000),
                  static_cast<int>(random() % 80) - 50);
    const long double x = std::strtold(text, nullptr);
    ASSERT_TRUE(SameText(x)) << text;
    ASSERT_TRUE(SameText(std::nextafter(x, 0.0L))) << text;
    ASSERT_TRUE(SameText(std::nextafter(x, HUGE_VALL))) << text;
  }
  // Every power of ten, and its neighbours.
  for (int e = -4951; e <= 4932; ++e) {
    const long double x = std::strtold(("1e" + std::to_string(e)).c_str(), nullptr);
    ASSERT_TRUE(SameText(x)) << e;
    ASSERT_TRUE(SameText(std::nextafter(x, 0.0L))) << e;
    ASSERT_TRUE(SameText(std::nextafter(x, HUGE_VALL))) << e;
  }
}

// Whole numbers to 2^80, where the fixed form writes every digit and not only the shortest.
TEST(ShortestNumberTest, WholeNumbers) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 300000; ++i) {
    const int zeros = static_cast<int>(random() % 64);
    const std::uint64_t significand = (random() >> zeros << zeros) | kIntegerBit;
    const auto exponent = static_cast<std::uint16_t>(16383 + 40 + random() % 40);
    ASSERT_TRUE(SameText(FromBits(significand, exponent)));
  }
}

// Subnormals of every length, and the pseudo-denormals the x87 unit reads as normal.
TEST(ShortestNumberTest, Subnormals) {
  std::mt19937_64 random(6);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t significand = random() >> (random() % 64);
    ASSERT_TRUE(SameText(FromBits(significand, 0)));
    ASSERT_TRUE(SameText(FromBits(significand, 0x8000)));
  }
}

}  // namespace
}  // namespace korvanel
