// The shortest 80-bit text of a number, its fast path for rounded values against the library.
#include "cli/json_tree.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>

namespace korvanel {
namespace {

// std::to_chars without a format or precision picks the shortest text that reads back to the same
// value. It writes no terminating zero, so the returned end pointer sets the string's length.
std::string Library(long double x) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
}

TEST(ShortestRoundTripTest, SameAsTheLibrary) {
  std::mt19937_64 random(42);
  std::vector<long double> values = {0.0L,        -0.0L,        1.57L,  0.001L,  0.0009L, 99999.99L,
                                     100000.0L,   10000.0L,     0.4L,   -18.99L, 129.58L, 25.0L,
                                     1.0L / 3.0L, 4.25L / 6.0L, 1e-30L, 1e300L,  0.70833L};
  for (int i = 0; i < 200000; ++i) {
    // n is 0 to 5 and k a whole number from -10000000 to 9999999, so k = -1899 with n = 2 gives
    // -18.99.
    const int n = static_cast<int>(random() % 6);
    const long double k = static_cast<long double>(random() % 20000000) - 10000000.0L;
    long double scale = 1.0L;
    for (int j = 0; j < n; ++j) scale *= 10.0L;
    values.push_back(k / scale);
    // Setting the lowest bit keeps the divisor from being zero.
    values.push_back(static_cast<long double>(random()) / static_cast<long double>(random() | 1u));
  }
  for (long double x : values) {
    ASSERT_EQ(ShortestRoundTrip(x), Library(x)) << static_cast<double>(x);
  }
}

}  // namespace
}  // namespace korvanel
