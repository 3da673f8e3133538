// The number reader: the digits as one whole number, then one rounded division by 10^k.
#include "calc/number_parser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace korvanel {

namespace {

bool IsBlank(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return code <= 32;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// An exponent is read up to this magnitude and held there: any text the reader can be given
// is far shorter than this, so a held exponent still decides overflow or underflow rightly.
constexpr long long kExponentLimit = 100'000'000'000'000'000LL;

// Decimal exponents of the largest finite extended value (about 1.19e4932) and of the
// smallest subnormal one (about 3.65e-4951).
constexpr long long kLargestExponent = 4932;
constexpr long long kSmallestExponent = -4951;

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
  std::size_t fractionDigits = 0;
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
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    while (i < text.size() && IsDigit(text[i])) {
      exponent = exponent * 10 + (text[i] - '0');
      if (exponent > kExponentLimit) exponent = kExponentLimit;
      ++i;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  // value = N * 10^power, N the whole number of the significant digits
  const long long power = exponent - static_cast<long long>(fractionDigits);
  long double value = 0.0L;
  if (significantDigits == 0) {
    value = 0.0L;
  } else if (significantDigits <= 19 && power >= -kLargestExactPowerOfTen &&
             power <= kLargestExactPowerOfTen) {
    const long double n = static_cast<long double>(whole);  // exact: below 2^64
    value = power <= 0 ? n / kExactPowersOfTen[-power] : n * kExactPowersOfTen[power];
  } else {
    // The decimal exponent of the first significant digit tells overflow and underflow
    // apart however long the text; only the border cases go to the library.
    const long long magnitude = static_cast<long long>(significantDigits) - 1 + power;
    if (magnitude > kLargestExponent) return std::nullopt;
    if (magnitude >= kSmallestExponent - 1) {
      // Longer texts than the boxes can hold: the same nearest value, by the library. The
      // text has no decimal separator, so the locale cannot change how it reads.
      const std::string normalized = SignificantDigits(mantissa) + "e" + std::to_string(power);
      value = std::strtold(normalized.c_str(), nullptr);
    }
  }
  if (std::isinf(value)) return std::nullopt;
  return Real(negative ? -value : value);
}

}  // namespace korvanel
