// The compact JSON text as it is written: containers in order, commas, strings, 80-bit numbers,
// deep nesting.
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "records/input_record.h"

namespace korvanel {
namespace {

TEST(JsonWriterTest, CompactText) {
  const std::string text = JsonText([](JsonWriter& w) {
    w.BeginObject();
    w.Key("z").String("say \"hi\" \\ there");
    w.Key("壁").String("鉄筋\n");
    w.Key("inner").BeginObject();
    w.Key("b").Number(1.5L);
    w.Key("a").BeginArray();
    w.EndArray();
    w.EndObject();
    w.Key("list").BeginArray();
    w.Null();
    w.Bool(true);
    w.Bool(false);
    w.Integer(-7);
    w.Unsigned(18446744073709551615u);
    w.Number(1.0L / 3.0L);
    w.BeginObject();
    w.EndObject();
    w.Number(std::optional<Real>());
    w.NumberIf(false, Real(2.0L));
    w.Verdict(true);
    w.Verdict(std::nullopt);
    w.Text("1e-400");
    w.EndArray();
    w.Key("bad").String(std::string("\xff"));
    w.Key("lines").Strings({"a", "b"});
    w.EndObject();
  });
  EXPECT_EQ(
      text,
      "{\"z\":\"say \\\"hi\\\" \\\\ there\",\"壁\":\"鉄筋\\n\",\"inner\":{\"b\":1.5,\"a\":[]},"
      "\"list\":[null,true,false,-7,18446744073709551615,0.33333333333333333334,{},null,null,"
      "\"OK\",null,1e-400],\"bad\":\"\xef\xbf\xbd\",\"lines\":[\"a\",\"b\"]}");
  EXPECT_EQ(JsonText([](JsonWriter& w) {
              w.BeginArray();
              w.EndArray();
            }),
            "[]");
  EXPECT_EQ(JsonText([](JsonWriter& w) { w.Number(2.5L); }), "2.5");
}

// A string value is the text that records quote: well-formed UTF-8 as it stands, quotes and
// backslashes escaped, control characters escaped, and every malformed sequence (overlong forms,
// surrogates, beyond U+10FFFF, cut short, stray continuation bytes) replaced.
TEST(JsonWriterTest, StringsAsRecordsQuoteThem) {
  const std::string_view pieces[] = {"a",
                                     "\"",
                                     "\\",
                                     "\n",
                                     "\x01",
                                     "\x1f",
                                     "\x7f",
                                     "常時",
                                     "é",
                                     "😀",
                                     "\xc2\x80",
                                     "\xdf\xbf",
                                     "\xe0\xa0\x80",
                                     "\xed\x9f\xbf",
                                     "\xee\x80\x80",
                                     "\xf0\x90\x80\x80",
                                     "\xf4\x8f\xbf\xbf",
                                     "\xc0\x80",
                                     "\xc1\xbf",
                                     "\xe0\x80\x80",
                                     "\xed\xa0\x80",
                                     "\xf0\x80\x80\x80",
                                     "\xf4\x90\x80\x80",
                                     "\xf5\x80\x80\x80",
                                     "\xff",
                                     "\x80",
                                     "\xbf",
                                     "\xe3\x81",
                                     "\xf0\x9f\x98"};
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const int count = static_cast<int>(random() % 6);
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];
    if (random() % 4 == 0) text += static_cast<char>(random());
    const std::string written = JsonText([&text](JsonWriter& w) { w.String(text); });
    ASSERT_EQ(written, QuotedText(text)) << text;
  }
}

// Containers nested far deeper than the call stack would hold if each level took a call.
TEST(JsonWriterTest, DeepNesting) {
  constexpr std::size_t kDepth = 100000;
  for (const bool object : {false, true}) {
    const std::string text = JsonText([object](JsonWriter& w) {
      for (std::size_t i = 0; i < kDepth; ++i) {
        if (object) {
          w.BeginObject();
          w.Key("k");
        } else {
          w.BeginArray();
        }
      }
      w.Number(0.5L);
      for (std::size_t i = 0; i < kDepth; ++i) {
        if (object) {
          w.EndObject();
        } else {
          w.Null();
          w.EndArray();
        }
      }
    });
    std::string expected;
    for (std::size_t i = 0; i < kDepth; ++i) expected += object ? "{\"k\":" : "[";
    expected += "0.5";
    for (std::size_t i = 0; i < kDepth; ++i) expected += object ? "}" : ",null]";
    ASSERT_EQ(text.size(), expected.size()) << (object ? "objects" : "arrays");
    EXPECT_TRUE(text == expected) << (object ? "objects" : "arrays");
  }
}

}  // namespace
}  // namespace korvanel
