// Number formats built on the exact 18-digit conversion, independent of the C locale.
#include "calc/report/number_format.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace korvanel {

namespace {

// The 18 digits of a conversion rounded half away from zero to `keep` significant digits. At most
// 19 are written (a carry out of the first digit adds one); the digits beyond them are zeros.
struct KeptDigits {
  char digits[19];
  int written = 0;   // 0 exactly when the value rounds to zero
  int exponent = 0;  // the decimal exponent of the first kept digit

  char At(int index) const { return index < written ? digits[index] : '0'; }
};

KeptDigits RoundDigits(const DecimalDigits& d, int keep) {
  KeptDigits kept;
  kept.exponent = d.exponent;
  if (keep < 0) return kept;
  if (keep >= 18) {
    std::memcpy(kept.digits, d.digits, 18);
    kept.written = 18;
    return kept;
  }
  std::memcpy(kept.digits, d.digits, static_cast<std::size_t>(keep));
  kept.written = keep;
  if (d.digits[keep] >= '5') {
    int i = keep - 1;
    while (i >= 0 && kept.digits[i] == '9') kept.digits[i--] = '0';
    if (i >= 0) {
      ++kept.digits[i];
    } else {
      std::memmove(kept.digits + 1, kept.digits, static_cast<std::size_t>(keep));
      kept.digits[0] = '1';
      ++kept.written;
      ++kept.exponent;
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

// The magnitude m × 2^(e − 63) of a finite, normal, nonzero extended value.
struct Binary {
  std::uint64_t m;
  int e;
};

bool Decompose(long double magnitude, Binary& b) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &magnitude, sizeof bytes);
  std::memcpy(&b.m, bytes, sizeof b.m);
  const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
  b.e = biased - 16383;
  return biased != 0 && (b.m >> 63) != 0;
}

// The fast path for 1e-30 < |x| < 1e17; false elsewhere.
bool FastDigits(long double magnitude, DecimalDigits& result) {
  Binary b;
  if (!(magnitude > 1.0e-30L && magnitude < 1.0e17L) || !Decompose(magnitude, b)) return false;
  const int e = b.e - 63;
  int e10 = static_cast<int>(std::floor(b.e * 0.30102999566398119521L));
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::uint64_t d = 0;
    if (!ScaledRounded(b.m, e, 17 - e10, d)) return false;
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

// m × 2^(e − 63) × 10^k rounded half away from zero, when the exact value lies farther than
// 2^-tieShift of a unit from a tie: the 18-digit conversion moves a value by less than that, so it
// cannot turn the rounding, and the digits are those of the conversion's. False wherever it could.
bool RoundedClearOfTie(const Binary& b, int k, int tieShift, std::uint64_t& rounded) {
  using Wide128 = unsigned __int128;
  const int shift = 63 - b.e;
  if (k < 0 || k > 19 || shift <= tieShift || shift > 127) return false;
  const Wide128 n = static_cast<Wide128>(b.m) * kPow10[k];
  const Wide128 whole = n >> shift;
  if ((whole >> 63) != 0) return false;
  const Wide128 half = Wide128{1} << (shift - 1);
  const Wide128 rest = n & ((half << 1) - 1);
  const Wide128 distance = rest > half ? rest - half : half - rest;
  if (distance <= (half >> (tieShift - 1))) return false;
  rounded = static_cast<std::uint64_t>(whole) + (rest > half ? 1u : 0u);
  return true;
}

// "%W.Df" by integer arithmetic for |x| < 10^8 and D ≤ 4, where 18 digits reach far below the
// last decimal and the tie margin of RoundedClearOfTie exceeds what the conversion can move.
bool FastFixed(std::string& out, long double v, int width, int decimals) {
  if (decimals < 0 || decimals > 4) return false;
  const long double magnitude = std::fabs(v);
  std::uint64_t units = 0;
  if (magnitude != 0.0L) {
    Binary b;
    if (!(magnitude < 1.0e8L) || !Decompose(magnitude, b)) return false;
    if (!RoundedClearOfTie(b, decimals, 20, units)) return false;
  }
  // A value that rounds to zero has no sign, like the exact routine's all-zero digits.
  const bool minus = std::signbit(v) && units != 0;
  char body[32];
  char* const end = body + sizeof body;
  char* p = end;
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (minus) *--p = '-';
  const auto length = static_cast<int>(end - p);
  if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
  out.append(p, static_cast<std::size_t>(length));
  return true;
}

// The shortest form by integer arithmetic for 10^-4 <= |x| < 10^14, where it is written without
// an exponent and 15 of the 18 digits leave a margin of three.
bool FastShortest(std::string& out, long double v) {
  if (v == 0.0L) {
    out += '0';
    return true;
  }
  const long double magnitude = std::fabs(v);
  Binary b;
  if (!(magnitude >= 1.0e-4L && magnitude < 1.0e14L) || !Decompose(magnitude, b)) return false;
  // floor(e · log10 2), the decimal exponent or one below it.
  int exponent = (b.e * 1233) >> 12;
  std::uint64_t rounded = 0;
  for (int attempt = 0;; ++attempt) {
    if (attempt == 3 || !RoundedClearOfTie(b, 14 - exponent, 10, rounded)) return false;
    if (rounded < kPow10[14]) {
      --exponent;
    } else if (rounded > kPow10[15]) {
      ++exponent;
    } else {
      break;
    }
  }
  if (rounded == kPow10[15]) {  // rounded up to the next power of ten
    rounded = kPow10[14];
    ++exponent;
  }
  char digits[15];
  for (int i = 14; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  }
  std::size_t count = 15;
  while (count > 1 && digits[count - 1] == '0') --count;
  if (std::signbit(v)) out += '-';
  if (exponent >= 0) {
    const auto intCount = static_cast<std::size_t>(exponent + 1);
    if (count <= intCount) {
      out.append(digits, count);
      out.append(intCount - count, '0');
    } else {
      out.append(digits, intCount);
      out += '.';
      out.append(digits + intCount, count - intCount);
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits, count);
  }
  return true;
}

void AppendFixedExactly(std::string& out, Real x, int width, int decimals) {
  const DecimalDigits d = ToDecimalDigits(x);
  const KeptDigits kept = d.zero ? KeptDigits{} : RoundDigits(d, d.exponent + 1 + decimals);
  // kept holds the digits from 10^exponent down to 10^-decimals.
  const int intCount = d.zero ? 0 : kept.exponent + 1;
  const bool minus = d.negative && kept.written > 0;
  const int length =
      (minus ? 1 : 0) + (intCount > 0 ? intCount : 1) + (decimals > 0 ? decimals + 1 : 0);
  if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
  if (minus) out += '-';
  if (intCount > 0) {
    for (int i = 0; i < intCount; ++i) out += kept.At(i);
  } else {
    out += '0';
  }
  if (decimals > 0) out += '.';
  for (int i = intCount; i < intCount + decimals; ++i) {
    out += i >= 0 ? kept.At(i) : '0';
  }
}

void AppendShortestExactly(std::string& out, Real x) {
  const DecimalDigits d = ToDecimalDigits(x);
  if (d.zero) {
    out += '0';
    return;
  }
  const KeptDigits kept = RoundDigits(d, 15);
  const int exponent = kept.exponent;
  int count = kept.written;
  while (count > 1 && kept.digits[count - 1] == '0') --count;
  const auto digits = [&kept](int from, int to) {
    return std::string_view(kept.digits + from, static_cast<std::size_t>(to - from));
  };
  if (d.negative) out += '-';
  if (exponent >= -4 && exponent < 15) {
    const int intCount = exponent + 1;
    if (intCount <= 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-intCount), '0');
      out += digits(0, count);
    } else if (count <= intCount) {
      out += digits(0, count);
      out.append(static_cast<std::size_t>(intCount - count), '0');
    } else {
      out += digits(0, intCount);
      out += '.';
      out += digits(intCount, count);
    }
  } else {
    out += digits(0, 1);
    if (count > 1) {
      out += '.';
      out += digits(1, count);
    }
    out += exponent < 0 ? "E-" : "E+";
    char buffer[8];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(exponent));
    out.append(buffer, written.ptr);
  }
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

void AppendFixed(std::string& out, Real x, int width, int decimals) {
  if (!FastFixed(out, x.value(), width, decimals)) AppendFixedExactly(out, x, width, decimals);
}

std::string FormatFixed(Real x, int width, int decimals) {
  std::string out;
  AppendFixed(out, x, width, decimals);
  return out;
}

std::string FormatFixedExact(Real x, int width, int decimals) {
  std::string out;
  AppendFixedExactly(out, x, width, decimals);
  return out;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (unsigned char ch : text) {
    if ((ch & 0xC0u) != 0x80u) ++units;  // a lead byte starts a code point
    if (ch >= 0xF0u) ++units;            // beyond the basic plane: a surrogate pair
  }
  return units;
}

void AppendText(std::string& out, std::string_view text, int width) {
  const int length = Utf16Length(text);
  if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
  out += text;
}

std::string FormatText(std::string_view text, int width) {
  std::string out;
  AppendText(out, text, width);
  return out;
}

void AppendShortest(std::string& out, Real x) {
  if (!FastShortest(out, x.value())) AppendShortestExactly(out, x);
}

std::string Shortest(Real x) {
  std::string out;
  AppendShortest(out, x);
  return out;
}

std::string ShortestExact(Real x) {
  std::string out;
  AppendShortestExactly(out, x);
  return out;
}

void AppendFormat(std::string& out, std::string_view pattern, std::initializer_list<Real> values) {
  auto next = values.begin();
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t percent = pattern.find('%', i);
    out += pattern.substr(i, percent - i);
    if (percent == std::string_view::npos) break;
    std::size_t j = percent + 1;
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
      AppendFixed(out, *next++, width, decimals);
      i = j + 1;
    } else {
      out += '%';  // not a specifier: the text after it stays as it is
      i = percent + 1;
    }
  }
  if (next != values.end()) throw std::logic_error("too many values for a report line");
}

std::string Format(std::string_view pattern, std::initializer_list<Real> values) {
  std::string out;
  out.reserve(pattern.size() + 16 * values.size());
  AppendFormat(out, pattern, values);
  return out;
}

}  // namespace korvanel
