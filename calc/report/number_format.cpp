// Number formats built on the exact 18-digit conversion, independent of the C locale.
#include "calc/report/number_format.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// The exact conversion for the magnitudes a report holds, without the C library:
// |x| = m × 2^e is multiplied by 10^s in 256-bit integer arithmetic, and the
// quotient by 2^-e is rounded to nearest, ties to even, as the library rounds.
struct Wide {
  std::uint64_t limb[4] = {0, 0, 0, 0};  // little-endian

  void MultiplyBy(std::uint64_t factor) {
    unsigned __int128 carry = 0;
    for (std::uint64_t& l : limb) {
      const unsigned __int128 product = static_cast<unsigned __int128>(l) * factor + carry;
      l = static_cast<std::uint64_t>(product);
      carry = product >> 64;
    }
  }
  bool Bit(int index) const { return (limb[index / 64] >> (index % 64)) & 1u; }
  bool AnyBelow(int index) const {  // any bit set below bit `index`
    for (int i = 0; i < index / 64; ++i) {
      if (limb[i] != 0) return true;
    }
    const int rest = index % 64;
    return rest != 0 && (limb[index / 64] & ((std::uint64_t{1} << rest) - 1)) != 0;
  }
  // The bits from `shift` up, when they fit in 64 bits.
  bool Shifted(int shift, std::uint64_t& out) const {
    const int word = shift / 64;
    const int bit = shift % 64;
    for (int i = word + 2; i < 4; ++i) {
      if (limb[i] != 0) return false;
    }
    const std::uint64_t low = limb[word];
    const std::uint64_t high = word + 1 < 4 ? limb[word + 1] : 0;
    if (bit == 0) {
      if (high != 0) return false;
      out = low;
      return true;
    }
    if ((high >> bit) != 0) return false;
    out = (low >> bit) | (high << (64 - bit));
    return true;
  }
};

constexpr std::uint64_t kPow10[20] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull,
                                      1000000000000000000ull,
                                      10000000000000000000ull};

// round(m × 2^e × 10^s), or false when it does not fit 64 bits.
bool ScaledRounded(std::uint64_t m, int e, int s, std::uint64_t& out) {
  Wide n;
  n.limb[0] = m;
  while (s > 0) {
    const int step = s > 19 ? 19 : s;
    n.MultiplyBy(kPow10[step]);
    s -= step;
  }
  const int shift = -e;  // 1 .. 200 in the fast range
  std::uint64_t q = 0;
  if (!n.Shifted(shift, q)) return false;
  const bool half = n.Bit(shift - 1);
  const bool rest = n.AnyBelow(shift - 1);
  if (half && (rest || (q & 1u))) ++q;
  out = q;
  return true;
}

// The fast path for 1e-30 < |x| < 1e17; false elsewhere.
bool FastDigits(long double magnitude, DecimalDigits& result) {
  if (!(magnitude > 1.0e-30L && magnitude < 1.0e17L)) return false;
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &magnitude, sizeof bytes);
  std::uint64_t m = 0;
  std::memcpy(&m, bytes, sizeof m);
  const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
  const int e = biased - 16383 - 63;
  const int binaryExponent = biased - 16383;
  int e10 = static_cast<int>(std::floor(binaryExponent * 0.30102999566398119521L));
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::uint64_t d = 0;
    if (!ScaledRounded(m, e, 17 - e10, d)) return false;
    if (d >= kPow10[18]) {
      if (d == kPow10[18]) {  // rounded up to the next power of ten
        d = kPow10[17];
        ++e10;
      } else {
        ++e10;
        continue;
      }
    } else if (d < kPow10[17]) {
      --e10;
      continue;
    }
    for (int i = 17; i >= 0; --i) {
      result.digits[i] = static_cast<char>('0' + d % 10);
      d /= 10;
    }
    result.exponent = e10;
    return true;
  }
  return false;
}

}  // namespace

DecimalDigits ToDecimalDigits(Real x) {
  const long double v = x.value();
  if (!std::isfinite(v)) throw std::invalid_argument("a report value is not a finite number");
  DecimalDigits result{};
  result.negative = std::signbit(v);
  result.zero = v == 0.0L;
  if (result.zero) {
    std::memset(result.digits, '0', sizeof result.digits);
    return result;
  }
  if (FastDigits(std::fabs(v), result)) return result;
  return LibraryDecimalDigits(x);
}

DecimalDigits LibraryDecimalDigits(Real x) {
  DecimalDigits result{};
  const long double v = x.value();
  result.negative = std::signbit(v);
  result.zero = v == 0.0L;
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
    body += '0';
    if (decimals > 0) {
      body += '.';
      body.append(static_cast<std::size_t>(decimals), '0');
    }
  } else {
    const int integerDigits = d.exponent + 1;
    int exponent = 0;
    const std::string kept = RoundDigits(d, integerDigits + decimals, exponent);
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
    if (decimals > 0) {
      body += '.';
      body += fracPart;
    }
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
        body = kept;
        body.append(static_cast<std::size_t>(intCount) - kept.size(), '0');
      } else {
        body.assign(kept, 0, static_cast<std::size_t>(intCount));
        body += '.';
        body.append(kept, static_cast<std::size_t>(intCount));
      }
    } else {
      body += "0.";
      body.append(static_cast<std::size_t>(-intCount), '0');
      body += kept;
    }
  } else {
    body = kept.substr(0, 1);
    if (kept.size() > 1) {
      body += '.';
      body.append(kept, 1);
    }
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
