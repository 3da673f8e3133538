// Records as JSON objects and CSV rows, and input files with their refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "io/input_file.h"
#include "raised.h"
#include "records/csv_record.h"
#include "temp_folder.h"

namespace korvanel {
namespace {

TEST(JsonRecordTest, ValuesAndErrors) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    BoxTexts boxes;
    const char* id;     // compact JSON, or null for none
    const char* error;  // or null
  } cases[] = {
      {R"({})", {}, nullptr, nullptr},
      {R"({"hd":"3000","gamma-c":"24"})", {{"me_hd", "3000"}, {"me_cg", "24"}}, nullptr, nullptr},
      // A number keeps its literal text: 0.40 is not shortened to 0.4.
      {R"({"ka":0.40,"l1":0,"t3":1e3})",
       {{"me_ka", "0.40"}, {"me_l1", "0"}, {"me_t3", "1e3"}},
       nullptr,
       nullptr},
      {R"({"mu":" 0.5 "})", {{"me_myu", " 0.5 "}}, nullptr, nullptr},
      {R"({"id":{"a":[1,"x",null]},"hd":"1"})", {{"me_hd", "1"}}, R"({"a":[1,"x",null]})", nullptr},
      {R"({"id":7})", {}, "7", nullptr},
      // An id read before the fault is kept with the error.
      {R"({"id":"w1","height":1})", {}, R"("w1")", "不明なキー \"height\""},
      {R"({"id":{"a":1},"hd":true})",
       {},
       R"({"a":1})",
       "キー \"hd\" の値が文字列でも数値でもありません"},
      {R"({"hd":)", {}, nullptr, "JSONとして読めません（7文字目）"},
      {R"([1,2])", {}, nullptr, "JSONのオブジェクトではありません"},
      {R"("hd")", {}, nullptr, "JSONのオブジェクトではありません"},
      {R"({"height":"3000"})", {}, nullptr, "不明なキー \"height\""},
      {R"({"hd":true})", {}, nullptr, "キー \"hd\" の値が文字列でも数値でもありません"},
      {R"({"hd":null})", {}, nullptr, "キー \"hd\" の値が文字列でも数値でもありません"},
      {R"({"hd":["1"]})", {}, nullptr, "キー \"hd\" の値が文字列でも数値でもありません"},
      {R"({"hd":"1","hd":"2"})", {}, nullptr, "キー \"hd\" が重複しています"},
      {R"({"title":{"wall":"W1"}})", {}, nullptr, "不明なキー \"title\""},
      {R"({} {})", {}, nullptr, "JSONとして読めません（4文字目）"},
      // Literals beyond a double are read as far as the extended type reaches.
      {R"({"hd":1e400,"l1":-2e-5000})",
       {{"me_hd", "1e400"}, {"me_l1", "-2e-5000"}},
       nullptr,
       nullptr},
      {R"({"hd":1e5000})", {}, nullptr, "数値 1e5000 は大きすぎて読めません（12文字目）"},
      // The id keeps each number's literal text, beyond a double's range too.
      {R"({"id":[1e308]})", {}, "[1e308]", nullptr},
      {R"({"id":1e400})", {}, "1e400", nullptr},
      {R"({"id":1e-400})", {}, "1e-400", nullptr},
      {R"({"id":1e23})", {}, "1e23", nullptr},
      {R"({"id":{"a":[-1e309, 0.10]}})", {}, R"({"a":[-1e309,0.10]})", nullptr},
      {R"({"id" : { "b" : "x" , "a" : { } , "c" : [ ] }})",
       {},
       R"({"b":"x","a":{},"c":[]})",
       nullptr},
      {R"({"id":"\u0041\n"})", {}, R"("A\n")", nullptr},
      // Repeated keys inside the id are refused as at the top.
      {R"({"id":{"a":1,"a":2}})", {}, nullptr, "キー \"id\" の中でキー \"a\" が重複しています"},
      {R"({"id":[{"a":1},{"a":2}]})", {}, R"([{"a":1},{"a":2}])", nullptr},
      {R"({"id":{"x":{"a":1,"b":{},"a":2}}})",
       {},
       nullptr,
       "キー \"id\" の中でキー \"a\" が重複しています"},
      // The parser would end the text at a NUL byte.
      {"{\"hd\":3000}\0garbage"s, {}, nullptr, "NUL文字があります（12文字目）"},
      {"{\"hd\":\"30\0\"}"s, {}, nullptr, "NUL文字があります（10文字目）"},
      // A long literal is quoted by its first 40 characters.
      {R"({"abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ":1})",
       {},
       nullptr,
       "不明なキー \"abcdefghijklmnopqrstuvwxyz0123456789ABCD…\""},
      {R"({"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろ":1})",
       {},
       nullptr,
       "不明なキー "
       "\"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらり…\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string& text = c.text;
    if (c.error) {
      const std::optional<RecordError> error = Raised<RecordError>([&] { ParseJsonRecord(text); });
      ASSERT_TRUE(error) << "read";
      EXPECT_EQ(error->id(), c.id ? std::optional<std::string>(c.id) : std::nullopt);
      EXPECT_STREQ(error->what(), c.error);
      continue;
    }
    const InputRecord record = ParseJsonRecord(text);
    EXPECT_EQ(record.boxes, c.boxes);
    EXPECT_EQ(record.id, c.id ? std::optional<std::string>(c.id) : std::nullopt);
  }
}

// Nesting, title fields and keys within bounds, and each limit's message.
TEST(JsonRecordTest, Limits) {
  auto nested = [](int levels) {
    return "{\"id\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
  };
  EXPECT_EQ(ParseJsonRecord(nested(kMaxRecordNesting - 1)).id,
            std::string(kMaxRecordNesting - 1, '[') + std::string(kMaxRecordNesting - 1, ']'));
  for (const int levels : {kMaxRecordNesting, 10000}) {
    const std::optional<RecordError> error =
        Raised<RecordError>([&] { ParseJsonRecord(nested(levels)); });
    ASSERT_TRUE(error) << levels;
    EXPECT_STREQ(error->what(), "入れ子が深すぎます（64段まで）");
  }
  const RecordKeys file{false, true};
  const std::string longest(kMaxTitleFieldBytes, 'x');
  EXPECT_EQ(ParseJsonRecord("{\"title\":{\"wall\":\"" + longest + "\"}}", file).title->wall,
            longest);
  const std::optional<RecordError> tooLong = Raised<RecordError>(
      [&] { ParseJsonRecord("{\"title\":{\"wall\":\"" + longest + "x\"}}", file); });
  ASSERT_TRUE(tooLong);
  EXPECT_STREQ(tooLong->what(), "キー \"title.wall\" の値が長すぎます（4096バイトまで）");
  const std::optional<RecordError> twice =
      Raised<RecordError>([&] { ParseJsonRecord(R"({"title":{"wall":"a","wall":"b"}})", file); });
  ASSERT_TRUE(twice);
  EXPECT_STREQ(twice->what(), "キー \"title.wall\" が重複しています");

  // An id of 100,000 keys is read in linear time, however its keys are checked.
  std::string keys = "{\"id\":{";
  for (int i = 0; i < 100000; ++i) keys += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
  keys += "}}";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ParseJsonRecord(keys).id->size(), keys.size() - 7);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST(CsvRecordTest, Fields) {
  struct Case {
    const char* text;
    std::vector<std::string> fields;
  } cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"a,,c\r\n", {"a", "", "c"}},
      {"", {""}},
      {R"("a,b","say ""hi""",c)", {"a,b", "say \"hi\"", "c"}},
      {"\"two\nlines\",x", {"two\nlines", "x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCsvRecord(c.text), c.fields) << c.text;
  EXPECT_TRUE(CsvRecordIsOpen("\"open,"));
  EXPECT_FALSE(CsvRecordIsOpen("\"closed\","));
  EXPECT_THROW(SplitCsvRecord("\"open"), RecordError);
  EXPECT_THROW(SplitCsvRecord("\"a\"b"), RecordError);
}

TEST(CsvRecordTest, HeaderAndRows) {
  const CsvColumns columns("\xEF\xBB\xBFid, hd ,ka");
  const InputRecord record = columns.Record("w1,3500,0.35");
  EXPECT_EQ(record.boxes, (BoxTexts{{"me_hd", "3500"}, {"me_ka", "0.35"}}));
  EXPECT_EQ(record.id, "\"w1\"");
  EXPECT_THROW(CsvColumns("hd,hd").Record("1,2"), RecordError);
  struct Case {
    const char* header;
    const char* row;
    const char* message;
  } cases[] = {
      {"\xEF\xBB\xBFid, hd ,ka", "w1,3500", "フィールドの数が見出しと違います（見出し3、この行2）"},
      {"hd,height", "1,2", "見出しに不明な名前 \"height\" があります"},
      // Bytes that are not UTF-8 are named all the same, as U+FFFD.
      {"hd,tr\x8e", "1,2", "見出しに不明な名前 \"tr\xEF\xBF\xBD\" があります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const std::optional<RecordError> error =
        Raised<RecordError>([&] { CsvColumns(c.header).Record(c.row); });
    ASSERT_TRUE(error) << c.row;
    EXPECT_STREQ(error->what(), c.message);
  }
  EXPECT_EQ(CsvColumns("id").Record("\xff").id, "\"\xEF\xBF\xBD\"");
  // The id of a row with another number of fields is kept where its column is there.
  const std::optional<RecordError> short_ =
      Raised<RecordError>([&] { CsvColumns("hd,id,ka").Record("3000,w7"); });
  ASSERT_TRUE(short_);
  EXPECT_EQ(short_->id(), "\"w7\"");
  EXPECT_EQ(Raised<RecordError>([&] { CsvColumns("hd,id").Record("3000"); })->id(), std::nullopt);
}

TEST(InputFileTest, SaveThenLoadKeepsEveryText) {
  TempFolder folder;
  InputRecord record;
  record.boxes = {{"me_hd", "3500"}, {"me_ka", "0.35"}, {"me_l1", "0"}};
  record.title = TitleBlock{"県道1号", "W-1", "山田", "2026-12-22"};
  SaveInputFile(folder / "wall.json", record);
  const InputRecord loaded = LoadInputFile(folder / "wall.json");
  EXPECT_EQ(loaded.boxes, CompleteBoxTexts(record.boxes));
  ASSERT_TRUE(loaded.title);
  EXPECT_EQ(loaded.title->wall, "W-1");
  const std::vector<std::string> lines = SplitLines(ReadBytes(folder / "wall.json"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "{");
  EXPECT_EQ(lines[1], "  \"hd\": \"3500\",");
  EXPECT_TRUE(loaded.loads.empty());
  EXPECT_EQ(ReadBytes(folder / "wall.json").find("loads"), std::string::npos);
}

// The load conditions come back as they were written, yes/no as JSON's true and false.
TEST(InputFileTest, LoadConditionsRoundTrip) {
  TempFolder folder;
  InputRecord record;
  record.loads = {{"surcharge", "10"},
                  {"seismic", "true"},
                  {"waterBack", "1.5"},
                  {"standard", "road"},
                  {"surchargeInSeismic", "false"}};
  SaveInputFile(folder / "wall.json", record);
  const std::string text = ReadBytes(folder / "wall.json");
  EXPECT_NE(text.find("  \"loads\": {\n    \"standard\": \"road\",\n    \"surcharge\": \"10\",\n"
                      "    \"seismic\": true,\n    \"surchargeInSeismic\": false,\n"
                      "    \"waterBack\": \"1.5\"\n  }\n}\n"),
            std::string::npos)
      << text;
  const InputRecord loaded = LoadInputFile(folder / "wall.json");
  EXPECT_EQ(loaded.loads, record.loads);
  const LoadConditions loads = ReadLoadTexts(loaded.loads);
  EXPECT_EQ(loads.standard, "road");
  EXPECT_EQ(loads.surcharge, 10.0L);
  EXPECT_TRUE(loads.seismic);
  EXPECT_EQ(loads.surchargeInSeismic, false);
  EXPECT_EQ(loads.waterBack, 1.5L);
  EXPECT_FALSE(loads.waterFront);
  // Numbers and null in the file as well as texts; null leaves a condition out.
  const InputRecord numbers =
      ParseInputFile(R"({"loads":{"surcharge":7.5,"groundType":3,"waterFront":null}})", "w.json");
  EXPECT_EQ(numbers.loads, (LoadTexts{{"surcharge", "7.5"}, {"groundType", "3"}}));
}

// The backfill's earth object comes back as it was read, last, each number's literal text kept.
TEST(InputFileTest, EarthObjectRoundTrip) {
  TempFolder folder;
  const std::string given =
      R"({"hd":"3000","loads":{"seismic":true},"earth":{"method":"wedge",)"
      R"("surface":[[0,0],[3.000,2],[6,2.50]],"strips":[{"x1":4,"x2":"inf","q":10.50}],)"
      R"("cohesion":"crack","slopeRatio":null}})";
  const InputRecord record = ParseInputFile(given, "w.json");
  ASSERT_TRUE(record.loads.contains("earth"));
  SaveInputFile(folder / "wall.json", record);
  const std::string text = ReadBytes(folder / "wall.json");
  EXPECT_NE(text.find("  \"earth\": {\n    \"method\": \"wedge\",\n    \"surface\": [\n      [\n"
                      "        0,\n        0\n      ],\n      [\n        3.000,\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"q\": 10.50\n      }\n    ]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"slopeRatio\": null\n  }\n}\n"), std::string::npos) << text;
  const InputRecord loaded = LoadInputFile(folder / "wall.json");
  EXPECT_EQ(loaded.loads, record.loads);
  const LoadConditions loads = ReadLoadTexts(loaded.loads);
  EXPECT_EQ(loads.earthMethod, EarthMethod::Wedge);
  ASSERT_TRUE(loads.surface);
  ASSERT_EQ(loads.surface->points.size(), 3u);
  EXPECT_EQ(loads.surface->points[2].dy, 2.5L);
  ASSERT_EQ(loads.strips.size(), 1u);
  EXPECT_FALSE(loads.strips[0].x2);
  EXPECT_EQ(loads.strips[0].q, 10.5L);
  EXPECT_EQ(loads.cohesion, EarthCohesion::Crack);
  // Inside loads it is no load key; beside the loads key for the same condition it is refused.
  const auto refusal = [](const char* text) {
    const std::optional<InputFileError> e =
        Raised<InputFileError>([text] { ParseInputFile(text, "w.json"); });
    return e ? std::string(e->what()) : std::string();
  };
  EXPECT_EQ(refusal(R"({"loads":{"earth":{}}})"),
            "入力ファイル \"w.json\" を開けません。不明なキー \"loads.earth\"。");
  EXPECT_EQ(refusal(R"({"loads":{"wallFriction":"0"},"earth":{"wallFriction":5}})"),
            "入力ファイル \"w.json\" を開けません。キー \"earth.wallFriction\" と "
            "\"wallFriction\" は同じ条件です（一方だけを入力してください）。");
}

// The section inputs come back as they were written, in the sections object by member.
TEST(InputFileTest, SectionsRoundTrip) {
  TempFolder folder;
  InputRecord record;
  record.loads = {{"concrete", "24"},
                  {"steel", "SD345"},
                  {"stemBar", "D19"},
                  {"stemPitch", "100"},
                  {"toeCover", "75"}};
  SaveInputFile(folder / "wall.json", record);
  const std::string text = ReadBytes(folder / "wall.json");
  EXPECT_EQ(text.find("\"loads\""), std::string::npos) << text;
  EXPECT_NE(text.find("  \"sections\": {\n    \"concrete\": \"24\",\n    \"steel\": \"SD345\",\n"
                      "    \"stem\": {\n      \"bar\": \"D19\",\n      \"pitch\": \"100\"\n    },\n"
                      "    \"toe\": {\n      \"cover\": \"75\"\n    }\n  }\n}\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(LoadInputFile(folder / "wall.json").loads, record.loads);

  // A member's layers in objects of their own inside its object, after its bar, pitch and cover.
  record.loads = {{"heelOtherFaceBar", "D16"},   {"heelOtherFacePitch", "250"},
                  {"stemCompressionBar", "D13"}, {"stemCompressionPitch", "200"},
                  {"stemSecondSpacing", "60"},   {"stemSecondBar", "D16"},
                  {"stemSecondPitch", "200"},    {"stemBar", "D19"},
                  {"stemPitch", "100"},          {"stemCompressionCover", "60"}};
  SaveInputFile(folder / "wall.json", record);
  const std::string layers = ReadBytes(folder / "wall.json");
  EXPECT_NE(
      layers.find("  \"sections\": {\n    \"stem\": {\n      \"bar\": \"D19\",\n"
                  "      \"pitch\": \"100\",\n      \"second\": {\n        \"bar\": \"D16\",\n"
                  "        \"pitch\": \"200\",\n        \"spacing\": \"60\"\n      },\n"
                  "      \"compression\": {\n        \"bar\": \"D13\",\n"
                  "        \"pitch\": \"200\",\n        \"cover\": \"60\"\n      }\n    },\n"
                  "    \"heel\": {\n      \"otherFace\": {\n        \"bar\": \"D16\",\n"
                  "        \"pitch\": \"250\"\n      }\n    }\n  }\n}\n"),
      std::string::npos)
      << layers;
  EXPECT_EQ(LoadInputFile(folder / "wall.json").loads, record.loads);
}

TEST(InputFileTest, Refusals) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"[]", "入力ファイル \"w.json\" を開けません。JSONのオブジェクトではありません。"},
      {R"({"id":1})", "入力ファイル \"w.json\" を開けません。不明なキー \"id\"。"},
      {R"({"hd":"12345"})",
       "入力ファイル \"w.json\" を開けません。キー \"hd\" の値 \"12345\" は入力欄 Hd に入りません"
       "（4桁までの整数（mm））。"},
      {R"({"l3":"0.3"})",
       "入力ファイル \"w.json\" を開けません。キー \"l3\" の値 \"0.3\" は入力欄 L3 に入りません"
       "（4桁までの整数（mm））。"},
      {R"({"ka":"0.375"})",
       "入力ファイル \"w.json\" を開けません。キー \"ka\" の値 \"0.375\" は入力欄 Ka に入りません"
       "（「0.」と2桁までの数字）。"},
      {R"({"title":{"wall":1}})",
       "入力ファイル \"w.json\" を開けません。キー \"title.wall\" の値が文字列ではありません。"},
      {R"({"title":{"client":"x"}})",
       "入力ファイル \"w.json\" を開けません。不明なキー \"title.client\"。"},
      {R"({"title":{"client":1}})",
       "入力ファイル \"w.json\" を開けません。不明なキー \"title.client\"。"},
      {R"({"surcharge":"10"})", "入力ファイル \"w.json\" を開けません。不明なキー \"surcharge\"。"},
      {R"({"loads":[]})",
       "入力ファイル \"w.json\" を開けません。キー \"loads\" の値がオブジェクトではありません。"},
      {R"({"loads":"road"})",
       "入力ファイル \"w.json\" を開けません。キー \"loads\" の値がオブジェクトではありません。"},
      {R"({"loads":{"height":1}})",
       "入力ファイル \"w.json\" を開けません。不明なキー \"loads.height\"。"},
      {R"({"loads":{"fenceLoad":1,"fenceLoad":2}})",
       "入力ファイル \"w.json\" を開けません。キー \"loads.fenceLoad\" が重複しています。"},
      {R"({"loads":{"waterBack":{}}})",
       "入力ファイル \"w.json\" を開けません。キー \"loads.waterBack\" の値が文字列、数値、"
       "真偽値のいずれでもありません。"},
      {R"({"loads":{"zoneFactor":"0,8"}})",
       "入力ファイル \"w.json\" を開けません。キー \"zoneFactor\" の値 \"0,8\" "
       "は数値ではありません。"},
      {R"({"loads":{"surchargeInSeismic":1}})",
       "入力ファイル \"w.json\" を開けません。キー \"surchargeInSeismic\" の値 \"1\" は true か "
       "false ではありません。"},
      {R"({"loads":{"standard":""}})",
       "入力ファイル \"w.json\" を開けません。キー \"standard\" の値 \"\" は規準の名前でも"
       "ファイルでもありません。"},
      {R"({"sections":[]})",
       "入力ファイル \"w.json\" を開けません。キー \"sections\" "
       "の値がオブジェクトではありません。"},
      {R"({"sections":{"stem":"D13"}})",
       "入力ファイル \"w.json\" を開けません。キー \"sections.stem\" "
       "の値がオブジェクトではありません。"},
      {R"({"sections":{"stemBar":"D13"}})",
       "入力ファイル \"w.json\" を開けません。不明なキー \"sections.stemBar\"。"},
      {R"({"sections":{"heel":{"pitch":100,"pitch":125}}})",
       "入力ファイル \"w.json\" を開けません。キー \"sections.heel.pitch\" が重複しています。"},
      {R"({"sections":{"toe":{"cover":[]}}})",
       "入力ファイル \"w.json\" を開けません。キー \"sections.toe.cover\" の値が文字列、数値、"
       "真偽値のいずれでもありません。"},
      {R"({"sections":{"toe":{"pitch":"1O0"}}})",
       "入力ファイル \"w.json\" を開けません。キー \"toePitch\" の値 \"1O0\" "
       "は数値ではありません。"},
      {R"({"stemBar":"D13"})", "入力ファイル \"w.json\" を開けません。不明なキー \"stemBar\"。"},
      // A member's layers: objects of their own names and fields, their texts named by key.
      {R"({"sections":{"stem":{"second":"D13"}}})",
       "入力ファイル \"w.json\" を開けません。キー \"sections.stem.second\" "
       "の値がオブジェクトではありません。"},
      {R"({"sections":{"heel":{"otherFace":[]}}})",
       "入力ファイル \"w.json\" を開けません。キー \"sections.heel.otherFace\" "
       "の値がオブジェクトではありません。"},
      {R"({"sections":{"toe":{"compression":null}}})",
       "入力ファイル \"w.json\" を開けません。キー \"sections.toe.compression\" "
       "の値がオブジェクトではありません。"},
      {R"({"sections":{"stem":{"secondBar":"D13"}}})",
       "入力ファイル \"w.json\" を開けません。不明なキー \"sections.stem.secondBar\"。"},
      {R"({"sections":{"second":{"bar":"D13"}}})",
       "入力ファイル \"w.json\" を開けません。不明なキー \"sections.second\"。"},
      {R"({"sections":{"stem":{"second":{"cover":50}}}})",
       "入力ファイル \"w.json\" を開けません。不明なキー \"sections.stem.second.cover\"。"},
      {R"({"sections":{"heel":{"otherFace":{"cover":70}}}})",
       "入力ファイル \"w.json\" を開けません。不明なキー \"sections.heel.otherFace.cover\"。"},
      {R"({"sections":{"stem":{"second":{"second":{}}}}})",
       "入力ファイル \"w.json\" を開けません。不明なキー \"sections.stem.second.second\"。"},
      {R"({"sections":{"stem":{"compression":{},"compression":{}}}})",
       "入力ファイル \"w.json\" を開けません。キー \"sections.stem.compression\" "
       "が重複しています。"},
      {R"({"sections":{"toe":{"second":{"pitch":100,"pitch":125}}}})",
       "入力ファイル \"w.json\" を開けません。キー \"sections.toe.second.pitch\" "
       "が重複しています。"},
      {R"({"sections":{"toe":{"second":{"spacing":{}}}}})",
       "入力ファイル \"w.json\" を開けません。キー \"sections.toe.second.spacing\" "
       "の値が文字列、数値、真偽値のいずれでもありません。"},
      {R"({"sections":{"stem":{"second":{"bar":"D14"}}}})",
       "入力ファイル \"w.json\" を開けません。キー \"stemSecondBar\" の値 \"D14\" は鉄筋の径"
       "（D10、D13、D16、D19、D22、D25、D29、D32）ではありません。"},
      {R"({"sections":{"heel":{"compression":{"cover":"6O"}}}})",
       "入力ファイル \"w.json\" を開けません。キー \"heelCompressionCover\" の値 \"6O\" "
       "は数値ではありません。"},
      {R"({"sections":{"toe":{"otherFace":{"pitch":true}}}})",
       "入力ファイル \"w.json\" を開けません。キー \"toeOtherFacePitch\" の値 \"true\" "
       "は数値ではありません。"},
  };
  for (const Case& c : cases) {
    const std::optional<InputFileError> error =
        Raised<InputFileError>([&] { ParseInputFile(c.text, "w.json"); });
    ASSERT_TRUE(error) << c.text;
    EXPECT_STREQ(error->what(), c.message);
  }
  EXPECT_THROW(LoadInputFile("/nonexistent/w.json"), InputFileError);
}

// A folder, a missing file or one beyond the limit is refused with a message, never an exception
// of the stream library.
TEST(InputFileTest, FilesThatCannotBeRead) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "dir.json");
  std::string big = "{\"hd\": \"3000\"}";
  big.resize(kMaxRecordBytes + 1, ' ');
  folder.Write("big.json", big);
  std::string largest = big;
  largest.resize(kMaxRecordBytes);
  folder.Write("largest.json", largest);
  EXPECT_EQ(LoadInputFile(folder / "largest.json").boxes.at("me_hd"), "3000");
  const struct {
    const char* name;
    const char* why;
  } cases[] = {
      {"dir.json", "ファイルではありません"},
      {"none.json", "ファイルが読めません（そのようなファイルやフォルダはありません）"},
      {"big.json", "ファイルが大きすぎます（1 MiBまで）"},
  };
  for (const auto& c : cases) {
    const std::string path = (folder / c.name).string();
    const std::optional<InputFileError> error =
        Raised<InputFileError>([&] { LoadInputFile(path); });
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->what(), "入力ファイル " + QuotedText(path) + " を開けません。" + c.why + "。");
  }
}

}  // namespace
}  // namespace korvanel
