// The shortest text of an 80-bit value against the standard library's, over millions of values:
// every exponent, every encoding, the magnitudes of a wall, ties, subnormals and whole numbers.
#include "cli/shortest_number.h"

#include <gtest/gtest.h>

#include <cfloat>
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

TEST(ShortestRoundTripTest, ShortestTexts) {
  struct Case {
    long double value;
    const char* expected;
  } cases[] = {
      {0.4L, "0.4"},
      {129.58L, "129.58"},
      {-18.99L, "-18.99"},
      {1.0L / 3.0L, "0.33333333333333333334"},  // beyond a double's digits
      {1234567.0L, "1234567"},
      {0.0L, "0"},
      {-0.0L, "-0"},
      {100000.0L, "1e+05"},  // the exponent form where it is shorter
      {0.0001L, "1e-04"},
      {1.0e-30L, "1e-30"},
      {LDBL_MAX, "1.189731495357231765e+4932"},
      {LDBL_TRUE_MIN, "4e-4951"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortestRoundTrip(c.value), c.expected) << static_cast<double>(c.value);
  }
}

// CSV numbers: the shortest text of the nearest double, which is all a spreadsheet reads.
TEST(ShortestDoubleTextTest, ShortestTextsOfTheDouble) {
  struct Case {
    long double value;
    const char* expected;
  } cases[] = {
      {0.4L + 0.3L, "0.7"},  // 0.70000000000000000004 in 80 bits
      {1.0L / 3.0L, "0.3333333333333333"},
      {4.25L / 6.0L, "0.7083333333333334"},
      {129.58L, "129.58"},
      {-18.99L, "-18.99"},
      {1887500.0L, "1887500"},
      {0.0001L, "1e-04"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortestDoubleText(c.value), c.expected) << c.expected;
}

TEST(ShortestRoundTripTest, ReadsBackToTheSameValue) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 20000; ++i) {
    // Any finite extended value: a random significand with its integer bit, a random exponent.
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    const int exponent = static_cast<int>(random() % 32000) - 16000;
    const long double x = std::ldexp(static_cast<long double>(significand), exponent - 63) *
                          (random() % 2 ? 1.0L : -1.0L);
    const std::string text = ShortestRoundTrip(x);
    ASSERT_EQ(std::strtold(text.c_str(), nullptr), x) << text;
  }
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

// Every biased exponent: the integer bit alone (a power of two, where the interval is
// lopsided), just above it, all ones, a tie-friendly 1.5, a random one and its negative, and the
// encodings without the integer bit that the x87 unit refuses.
TEST(ShortestNumberTest, EveryExponentAndEncoding) {
  std::mt19937_64 random(1);
  for (std::uint32_t exponent = 0; exponent <= 0x7fff; ++exponent) {
    const auto e = static_cast<std::uint16_t>(exponent);
    const std::uint64_t any = random() | kIntegerBit;
    const long double values[] = {FromBits(kIntegerBit, e),
                                  FromBits(kIntegerBit + 1, e),
                                  FromBits(~std::uint64_t{0}, e),
                                  FromBits(kIntegerBit | kIntegerBit >> 1, e),
                                  FromBits(any, e),
                                  FromBits(any, static_cast<std::uint16_t>(e | 0x8000)),
                                  FromBits(random() & ~kIntegerBit, e),
                                  FromBits(0, e)};
    for (const long double x : values) ASSERT_TRUE(SameText(x));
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
