// The compact JSON text of a tree: containers in order, strings, 80-bit numbers, deep nesting.
#include "cli/json_tree.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace korvanel {
namespace {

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

TEST(WriteJsonTest, CompactText) {
  Json inner = Json::object();
  inner["b"] = 1.5L;
  inner["a"] = Json::array();
  Json list = Json::array();
  list.push_back(nullptr);
  list.push_back(true);
  list.push_back(false);
  list.push_back(std::int64_t{-7});
  list.push_back(std::uint64_t{18446744073709551615u});
  list.push_back(1.0L / 3.0L);
  list.push_back(Json::object());
  Json tree = Json::object();
  tree["z"] = "say \"hi\" \\ there";
  tree["壁"] = "鉄筋\n";
  tree["inner"] = std::move(inner);
  tree["list"] = std::move(list);
  tree["bad"] = std::string("\xff");
  EXPECT_EQ(
      JsonText(tree),
      "{\"z\":\"say \\\"hi\\\" \\\\ there\",\"壁\":\"鉄筋\\n\",\"inner\":{\"b\":1.5,\"a\":[]},"
      "\"list\":[null,true,false,-7,18446744073709551615,0.33333333333333333334,{}],"
      "\"bad\":\"\xef\xbf\xbd\"}");
  EXPECT_EQ(JsonText(Json::array()), "[]");
  EXPECT_EQ(JsonText(Json(2.5L)), "2.5");
}

// A tree far deeper than the call stack would hold if each level took a call.
TEST(WriteJsonTest, DeepNesting) {
  constexpr std::size_t kDepth = 100000;
  for (const bool object : {false, true}) {
    Json tree = 0.5L;
    for (std::size_t i = 0; i < kDepth; ++i) {
      Json outer = object ? Json::object() : Json::array();
      if (object) {
        outer["k"] = std::move(tree);
      } else {
        outer.push_back(std::move(tree));
        outer.push_back(nullptr);
      }
      tree = std::move(outer);
    }
    std::string expected;
    for (std::size_t i = 0; i < kDepth; ++i) expected += object ? "{\"k\":" : "[";
    expected += "0.5";
    for (std::size_t i = 0; i < kDepth; ++i) expected += object ? "}" : ",null]";
    const std::string text = JsonText(tree);
    ASSERT_EQ(text.size(), expected.size()) << (object ? "objects" : "arrays");
    EXPECT_TRUE(text == expected) << (object ? "objects" : "arrays");
  }
}

}  // namespace
}  // namespace korvanel
