// Number formats built on the exact 18-digit conversion, independent of the C locale.
#include "calc/report/number_format.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace korvanel {

namespace {

// Rounds `digits` (count significant digits) half away from zero so that `keep`
// digits remain, carrying into a new leading digit when needed. Returns the kept
// digits and adjusts the exponent on a carry out of the first digit.
std::string RoundDigits(const DecimalDigits& d, int keep, int& exponent) {
  exponent = d.exponent;
  if (keep >= 18) {
    std::string all(d.digits, 18);
    all.append(static_cast<std::size_t>(keep - 18), '0');
    return all;
  }
  if (keep < 0) return std::string();
  std::string kept(d.digits, static_cast<std::size_t>(keep));
  if (d.digits[keep] >= '5') {
    int i = keep - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
      kept[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
      ++exponent;
    }
  }
  return kept;
}

}  // namespace

DecimalDigits ToDecimalDigits(Real x) {
  DecimalDigits result{};
  const long double v = x.value();
  result.negative = std::signbit(v);
  result.zero = v == 0.0L;
  if (!std::isfinite(v)) throw std::invalid_argument("a report value is not a finite number");
  char buffer[64];
  const auto conversion = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(v),
                                        std::chars_format::scientific, 17);
  if (conversion.ec != std::errc()) throw std::invalid_argument("a report value has no digits");
  *conversion.ptr = '\0';
  // buffer: d.ddddddddddddddddde±XX
  result.digits[0] = buffer[0];
  for (int i = 0; i < 17; ++i) result.digits[i + 1] = buffer[i + 2];
  result.exponent = std::atoi(buffer + 20);
  return result;
}

std::string FormatFixed(Real x, int width, int decimals) {
  const DecimalDigits d = ToDecimalDigits(x);
  std::string body;
  bool allZero = true;
  if (d.zero) {
    body = "0";
    if (decimals > 0) body += "." + std::string(static_cast<std::size_t>(decimals), '0');
  } else {
    const int integerDigits = d.exponent + 1;
    int exponent = 0;
    std::string kept;
    const int keep = integerDigits + decimals;
    if (keep == 0 && d.digits[0] >= '5') {
      // All digits lie below the last kept place; the first of them rounds up to one unit.
      kept = "1";
      exponent = d.exponent + 1;
    } else {
      kept = RoundDigits(d, keep, exponent);
    }
    allZero = kept.find_first_not_of('0') == std::string::npos;
    // kept holds the digits from 10^exponent down to 10^-decimals.
    const int intCount = exponent + 1;
    std::string intPart;
    std::string fracPart;
    if (intCount > 0) {
      intPart = kept.substr(0, static_cast<std::size_t>(intCount));
      fracPart = kept.substr(static_cast<std::size_t>(intCount));
    } else {
      intPart = "0";
      fracPart = std::string(static_cast<std::size_t>(-intCount), '0') + kept;
    }
    fracPart.resize(static_cast<std::size_t>(decimals), '0');
    body = intPart;
    if (decimals > 0) body += "." + fracPart;
  }
  if (d.negative && !d.zero && !allZero) body.insert(body.begin(), '-');
  if (static_cast<int>(body.size()) < width) {
    body.insert(0, static_cast<std::size_t>(width) - body.size(), ' ');
  }
  return body;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (unsigned char ch : text) {
    if ((ch & 0xC0u) != 0x80u) ++units;  // a lead byte starts a code point
    if (ch >= 0xF0u) ++units;            // beyond the basic plane: a surrogate pair
  }
  return units;
}

std::string FormatText(std::string_view text, int width) {
  const int length = Utf16Length(text);
  std::string result;
  if (length < width) result.assign(static_cast<std::size_t>(width - length), ' ');
  result += text;
  return result;
}

std::string Shortest(Real x) {
  const DecimalDigits d = ToDecimalDigits(x);
  if (d.zero) return "0";
  int exponent = 0;
  std::string kept = RoundDigits(d, 15, exponent);
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  std::string body;
  if (exponent >= -4 && exponent < 15) {
    const int intCount = exponent + 1;
    if (intCount > 0) {
      if (static_cast<int>(kept.size()) <= intCount) {
        body = kept + std::string(static_cast<std::size_t>(intCount) - kept.size(), '0');
      } else {
        body = kept.substr(0, static_cast<std::size_t>(intCount)) + "." +
               kept.substr(static_cast<std::size_t>(intCount));
      }
    } else {
      body = "0." + std::string(static_cast<std::size_t>(-intCount), '0') + kept;
    }
  } else {
    body = kept.substr(0, 1);
    if (kept.size() > 1) body += "." + kept.substr(1);
    body += exponent < 0 ? "E-" : "E+";
    body += std::to_string(std::abs(exponent));
  }
  if (d.negative) body.insert(body.begin(), '-');
  return body;
}

std::string Format(std::string_view pattern, std::initializer_list<Real> values) {
  std::string out;
  out.reserve(pattern.size() + 16 * values.size());
  auto next = values.begin();
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '%') {
      std::size_t j = i + 1;
      int width = 0;
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
        width = width * 10 + (pattern[j++] - '0');
      }
      int decimals = 6;
      if (j < pattern.size() && pattern[j] == '.') {
        ++j;
        decimals = 0;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
          decimals = decimals * 10 + (pattern[j++] - '0');
        }
      }
      if (j < pattern.size() && pattern[j] == 'f') {
        if (next == values.end()) throw std::logic_error("too few values for a report line");
        out += FormatFixed(*next++, width, decimals);
        i = j + 1;
        continue;
      }
    }
    out += pattern[i++];
  }
  if (next != values.end()) throw std::logic_error("too many values for a report line");
  return out;
}

}  // namespace korvanel
