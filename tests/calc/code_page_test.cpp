// Report lines to CP932: the conversion of each distinct character against the one by line, and
// the errors that name a line and a character.
#include "calc/code_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "encoding_outcome.h"
#include "golden_cases.h"

namespace korvanel {
namespace {

// Every kanji of the CP932 rows 17 to 46, 2820 distinct characters, as UTF-8 lines of 47.
std::vector<std::string> ManyKanji(std::string& cp932) {
  std::vector<std::string> lines;
  std::string row;
  for (int lead = 0x89; lead <= 0x97; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      row += static_cast<char>(lead);
      row += static_cast<char>(trail);
      if (row.size() == 94) {
        lines.push_back(AnsiToUtf8(row));
        cp932 += row + "\r\n";
        row.clear();
      }
    }
  }
  return lines;
}

// Each character of two bytes in `characters` (UTF-8) before every byte that may follow it within
// a line, as lines of `perLine` pairs, and at the end of a line.
std::vector<std::string> BeforeEveryByte(std::string_view characters, std::size_t perLine) {
  std::vector<std::string> followers;
  for (int ch = 0x01; ch < 0x80; ++ch) {
    if (ch != '\r' && ch != '\n') followers.emplace_back(1, static_cast<char>(ch));
  }
  for (const char* other : {"φ", "¥", "あ", "ｱ", "㎡"}) followers.emplace_back(other);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + 1 < characters.size(); at += 2) {
    const std::string character(characters.substr(at, 2));
    for (std::size_t first = 0; first < followers.size(); first += perLine) {
      std::string line;
      for (std::size_t i = first; i < std::min(first + perLine, followers.size()); ++i) {
        line += character + followers[i];
      }
      lines.push_back(line + character);
    }
  }
  return lines;
}

// By character, not left to the conversion by line, which would give the same file more slowly.
TEST(LinesToAnsiTest, EveryGoldenReportByCharacterAsByLine) {
  for (const std::string& name : GoldenCaseNames()) {
    const std::vector<std::string> lines = GoldenCaseLines(name, "report.txt");
    ASSERT_FALSE(lines.empty()) << name;
    std::string file;
    ASSERT_TRUE(LinesToAnsiByCharacter(lines, file)) << name;
    EXPECT_EQ(file, LinesToAnsiByLine(lines)) << name;
  }
}

TEST(LinesToAnsiTest, MixedTextAsByLine) {
  std::string ascii;
  for (int ch = 0; ch < 0x80; ++ch) {
    if (ch != '\r' && ch != '\n') ascii += static_cast<char>(ch);
  }
  const std::vector<std::vector<std::string>> texts = {
      {},
      {""},
      {"", "", ""},
      {ascii, ascii.substr(3), ascii.substr(0, 7)},
      // One character across the end of a word, at every offset.
      {"あ", "aあ", "aaあ", "aaaあ", "aaaaあ", "aaaaaあ", "aaaaaaあ", "aaaaaaaあ", "aaaaaaaaあ"},
      // Characters of two and three bytes across the end of the first chunk of 64.
      {std::string(60, 'a') + "あ", std::string(59, 'a') + "φ", std::string(60, 'a') + "ｱ¥"},
      {std::string(61, 'a') + "φあ", std::string(62, 'a') + "φ", std::string(63, 'a') + "あ"},
      // Half-width katakana and the signs CP932 keeps in one byte, among two-byte ones.
      {"ｺﾝｸﾘｰﾄ単位重量", "¥100 ‾ kN･m", "ｱ¥‾ｱ"},
      // The Windows mappings: full-width minus and tilde, the double bar, the square metre.
      {"－−〜～‖", "㎡ ㎝ №"},
      // Two-byte UTF-8 and a run of one character.
      {"αβγ ΑΒΓ абв §¨°±´¶×÷", "────────────────┬──"},
      {std::string("a\0b", 3), std::string(300, 'x') + "末"},
      // Characters of two bytes, one of them one byte in CP932, before every kind of byte.
      BeforeEveryByte("×σ¥", 40),
  };
  for (const std::vector<std::string>& lines : texts) {
    std::string file;
    EXPECT_TRUE(LinesToAnsiByCharacter(lines, file)) << ::testing::PrintToString(lines);
    EXPECT_EQ(file, LinesToAnsiByLine(lines)) << ::testing::PrintToString(lines);
  }
  EXPECT_EQ(LinesToAnsi({"ＡＢ", "ｱ¥‾"}), "\x82\x60\x82\x61\r\n\xB1\x5C\x7E\r\n");
}

// Random lines of characters of every kind, of every length across the chunks that the text is
// read by: the same file, or the same error, as by line; and by character wherever there is a file.
TEST(LinesToAnsiTest, RandomTextAsByLine) {
  const std::vector<std::string> pieces = {
      "a", "0", " ", "kN/m", "あ", "擁壁", "━", "┃", "Ｄｆ", "φ", "γ", "×", "±", "²", "･", "ｱ", "¥",
      "‾", "－", "㎡", "\t", std::string(17, ' '), std::string(40, '-'),
      // Rarely: what CP932 lacks, and what is not UTF-8 or breaks a line.
      "☃", "😀", "\x80", "\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\r", "\n"};
  std::mt19937 random(932);
  std::vector<double> weights(pieces.size(), 1.0);
  for (std::size_t i = pieces.size() - 8; i < pieces.size(); ++i) weights[i] = 0.002;
  std::discrete_distribution<std::size_t> piece(weights.begin(), weights.end());
  std::uniform_int_distribution<int> lineCount(0, 12);
  std::uniform_int_distribution<int> pieceCount(0, 30);
  int errors = 0;
  for (int text = 0; text < 3000; ++text) {
    std::vector<std::string> lines(static_cast<std::size_t>(lineCount(random)));
    for (std::string& line : lines) {
      for (int n = pieceCount(random); n > 0; --n) line += pieces[piece(random)];
    }
    const std::string expected = EncodingOutcome(&LinesToAnsiByLine, lines);
    errors += expected.starts_with("error");
    ASSERT_EQ(EncodingOutcome(&LinesToAnsi, lines), expected) << ::testing::PrintToString(lines);
    std::string file;
    ASSERT_EQ(LinesToAnsiByCharacter(lines, file), !expected.starts_with("error"))
        << ::testing::PrintToString(lines);
  }
  EXPECT_GT(errors, 100);  // both kinds of outcome are met
  EXPECT_LT(errors, 2900);
}

TEST(LinesToAnsiTest, MoreDistinctCharactersThanAReportHas) {
  std::string cp932;
  const std::vector<std::string> lines = ManyKanji(cp932);
  std::string file;
  EXPECT_TRUE(LinesToAnsiByCharacter(lines, file));
  EXPECT_EQ(file, cp932);
  // Every Greek and Cyrillic letter before every byte: some 14,800 keys of a letter and a byte.
  const std::vector<std::string> letters = BeforeEveryByte(
      "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω"
      "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя",
      200);
  EXPECT_TRUE(LinesToAnsiByCharacter(letters, file));
  EXPECT_EQ(file, LinesToAnsiByLine(letters));
}

TEST(LinesToAnsiTest, ErrorsNameTheLineAndTheFirstCharacterCp932Lacks) {
  const auto message = [](int line, const std::string& character) {
    return std::to_string(line) + " 行目の文字「" + character +
           "」はシフトJIS (CP932) で表せないため保存できません";
  };
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      {{"ok", "a😀b"}, message(2, "😀")},
      {{"擁壁☃", "😀"}, message(1, "☃")},
      {{"a😀", "☃", "😀"}, message(1, "😀")},
      {{"ok", "x\r"}, message(2, "\r")},
      {{"ab\ncd"}, message(1, "\n")},
      {{"a\nb😀"}, message(1, "\n")},  // a line break is found before the rest
      {{"a\x80"
        "b"},
       message(1, "\x80")},                           // a continuation byte alone
      {{"x", "あ\xE3\x81"}, message(2, "\xE3\x81")},  // cut short at the end of the line
      {{"\xE3\x81"
        "a"},
       message(1, "\xE3\x81")},  // cut short before ASCII
      // Overlong forms of "/", "§" and "あ"; CP932 has the last two.
      {{"\xC0\xAF"}, message(1, "\xC0\xAF")},
      {{"a\xE0\x82\xA7"}, message(1, "\xE0\x82\xA7")},
      {{"\xF0\x83\x81\x82"}, message(1, "\xF0\x83\x81\x82")},
      {{"\xE3\x81"
        "a\x80"},
       message(1, "\xE3\x81")},                        // as many bytes above ASCII as it needs
      {{"\xE3\xE3\x81\x82"}, message(1, "\xE3")},      // a lead byte within a sequence
      {{"\xED\xA0\x80"}, message(1, "\xED\xA0\x80")},  // a surrogate
      {{"a\xF8\x88\x80\x80\x80"}, message(1, "\xF8\x88\x80\x80\x80")},
  };
  for (const Case& c : cases) {
    std::string file;
    EXPECT_FALSE(LinesToAnsiByCharacter(c.lines, file)) << ::testing::PrintToString(c.lines);
    for (auto* encode : {&LinesToAnsi, &LinesToAnsiByLine}) {
      EXPECT_EQ(EncodingOutcome(encode, c.lines), "error " + c.message)
          << ::testing::PrintToString(c.lines);
    }
  }
}

}  // namespace
}  // namespace korvanel
