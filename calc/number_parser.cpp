// The number reader: the digits as one whole number, then one rounded division by 10^k.
#include "calc/number_parser.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace korvanel {

namespace {

bool IsBlank(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return code <= 32;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// 10^k for 0 <= k <= 27 is exact in the 64-bit significand.
constexpr int kExactPowers = 27;

long double PowerOfTen(int k) {
  long double p = 1.0L;
  for (int i = 0; i < k; ++i) p *= 10.0L;
  return p;
}

// The digits of a mantissa without its point and leading zeros.
std::string SignificantDigits(std::string_view mantissa) {
  std::string digits;
  for (char ch : mantissa) {
    if (IsDigit(ch) && (ch != '0' || !digits.empty())) digits += ch;
  }
  return digits;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<Real> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The significant digits (from the first that is not 0) as one whole number while 19 fit.
  const std::size_t mantissaStart = i;
  std::uint64_t whole = 0;
  std::size_t significantDigits = 0;
  auto collect = [&](char ch) {
    if (significantDigits == 0 && ch == '0') return;
    if (significantDigits < 19) whole = whole * 10u + static_cast<unsigned>(ch - '0');
    ++significantDigits;
  };
  bool mantissaSeen = false;
  while (i < text.size() && IsDigit(text[i])) {
    collect(text[i++]);
    mantissaSeen = true;
  }
  int fractionDigits = 0;
  if (i < text.size() && text[i] == '.') {
    mantissaSeen = true;
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      collect(text[i++]);
      ++fractionDigits;
    }
  }
  if (!mantissaSeen) return std::nullopt;
  const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    while (i < text.size() && IsDigit(text[i])) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  const long scale = static_cast<long>(fractionDigits) - exponent;  // value = N / 10^scale
  long double value = 0.0L;
  if (significantDigits == 0) {
    value = 0.0L;
  } else if (significantDigits <= 19 && scale >= -kExactPowers && scale <= kExactPowers) {
    const long double n = static_cast<long double>(whole);  // exact: below 2^64
    value = scale >= 0 ? n / PowerOfTen(static_cast<int>(scale))
                       : n * PowerOfTen(static_cast<int>(-scale));
  } else {
    // Longer texts than the boxes can hold: the same nearest value, by the library.
    const std::string significant = SignificantDigits(mantissa);
    const std::string normalized = significant + "e" + std::to_string(-scale);
    const auto result =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
      if (scale < 0) return std::nullopt;
      value = 0.0L;
    }
  }
  if (std::isinf(value)) return std::nullopt;
  return Real(negative ? -value : value);
}

}  // namespace korvanel
