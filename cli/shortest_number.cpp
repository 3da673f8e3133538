// The shortest text of an 80-bit value. The interval of texts that read back to the value is
// scaled to whole decimal numbers exactly (one wide product for the magnitudes a wall has, long
// arithmetic for the rest), and its shortest member is chosen and written by the rules of the
// standard library's shortest conversion, so that every output keeps the text it always had.
#include "cli/shortest_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace korvanel {

namespace {

using Wide = unsigned __int128;

constexpr int kMantissaBits = 64;
constexpr int kBias = 16383;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// 5^i up to the largest below 2^128.
constexpr int kWidePowers = 56;
constexpr std::array<Wide, kWidePowers> WidePowersOfFive() {
  std::array<Wide, kWidePowers> powers{};
  Wide power = 1;
  for (Wide& p : powers) {
    p = power;
    power *= 5;
  }
  return powers;
}
constexpr std::array<Wide, kWidePowers> kPowersOfFive = WidePowersOfFive();

// The digits of a wide number are written 19 at a time.
constexpr std::uint64_t kTenToThe19 = 10000000000000000000u;

// floor(e log10 2) and floor(e log10 5) for 0 <= e <= 2^15, in the fixed-point form whose
// decimal exponents the library's conversion starts from.
std::uint32_t Log10Pow2(std::int32_t e) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(e) * 169464822037455u) >> 49);
}
std::uint32_t Log10Pow5(std::int32_t e) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(e) * 196742565691928u) >> 48);
}

std::uint32_t Pow5Factor(Wide value) {
  std::uint32_t count = 0;
  while (value % 5 == 0) {
    value /= 5;
    ++count;
  }
  return count;
}

// x / 10 and x % 10 on 64-bit halves: 2^64 = 10 * 1844674407370955161 + 6.
Wide Div10(Wide x, std::uint32_t* remainder = nullptr) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  const auto low = static_cast<std::uint64_t>(x);
  const std::uint64_t carry = low % 10 + 6 * high;  // high < 2^60, so no overflow
  if (remainder) *remainder = static_cast<std::uint32_t>(carry % 10);
  return static_cast<Wide>(high) * 1844674407370955161u + low / 10 + carry / 10;
}

// A long unsigned number for the magnitudes beyond the wide products: up to 2^12288, more than
// the 2^11600 that the extreme exponents need.
class LongNumber {
 public:
  static constexpr int kLimbs = 192;

  explicit LongNumber(Wide value = 0) {
    limbs_[0] = static_cast<std::uint64_t>(value);
    limbs_[1] = static_cast<std::uint64_t>(value >> 64);
    size_ = limbs_[1] ? 2 : limbs_[0] ? 1 : 0;
  }

  static LongNumber PowerOfFive(std::uint32_t exponent) {
    LongNumber power(1);
    // 5^27 is the largest power of five below 2^64.
    for (; exponent >= 27; exponent -= 27) power.MultiplySmall(7450580596923828125u);
    power.MultiplySmall(static_cast<std::uint64_t>(kPowersOfFive[exponent]));
    return power;
  }

  void MultiplySmall(std::uint64_t factor) {
    Wide carry = 0;
    for (int i = 0; i < size_; ++i) {
      const Wide product = static_cast<Wide>(limbs_[i]) * factor + carry;
      limbs_[i] = static_cast<std::uint64_t>(product);
      carry = product >> 64;
    }
    if (carry != 0) limbs_[size_++] = static_cast<std::uint64_t>(carry);
  }

  void Multiply(Wide factor) {
    const auto f0 = static_cast<std::uint64_t>(factor);
    const auto f1 = static_cast<std::uint64_t>(factor >> 64);
    std::array<std::uint64_t, kLimbs> product{};
    for (int i = 0; i < size_; ++i) {
      Wide carry = 0;
      for (int j = 0; j < 2; ++j) {
        const Wide sum = static_cast<Wide>(limbs_[i]) * (j == 0 ? f0 : f1) + product[i + j] + carry;
        product[i + j] = static_cast<std::uint64_t>(sum);
        carry = sum >> 64;
      }
      for (int k = i + 2; carry != 0; ++k) {
        const Wide sum = static_cast<Wide>(product[k]) + carry;
        product[k] = static_cast<std::uint64_t>(sum);
        carry = sum >> 64;
      }
    }
    limbs_ = product;
    size_ += 2;
    Trim();
  }

  void ShiftLeft(int bits) {
    const int limbShift = bits / 64, bitShift = bits % 64;
    for (int i = size_ + limbShift; i >= 0; --i) {
      const int from = i - limbShift;
      const std::uint64_t high = from >= 0 && from < size_ ? limbs_[from] : 0;
      const std::uint64_t low = from >= 1 && from - 1 < size_ ? limbs_[from - 1] : 0;
      limbs_[i] = bitShift == 0 ? high : high << bitShift | low >> (64 - bitShift);
    }
    size_ += limbShift + 1;
    Trim();
  }

  void ShiftRightOne() {
    for (int i = 0; i < size_; ++i) {
      limbs_[i] = limbs_[i] >> 1 | (i + 1 < size_ ? limbs_[i + 1] << 63 : 0);
    }
    Trim();
  }

  /// The bits from `bits` up, which must fit in 128.
  Wide ShiftedRight(int bits) const {
    const int at = bits / 64, shift = bits % 64;
    const auto limb = [this](int i) { return i < size_ ? limbs_[i] : std::uint64_t{0}; };
    const Wide low = static_cast<Wide>(limb(at + 1)) << 64 | limb(at);
    if (shift == 0) return low;
    return low >> shift | static_cast<Wide>(limb(at + 2)) << (128 - shift);
  }

  int BitLength() const {
    return size_ == 0 ? 0 : (size_ - 1) * 64 + 64 - __builtin_clzll(limbs_[size_ - 1]);
  }

  friend bool operator>=(const LongNumber& a, const LongNumber& b) {
    if (a.size_ != b.size_) return a.size_ > b.size_;
    for (int i = a.size_ - 1; i >= 0; --i) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] > b.limbs_[i];
    }
    return true;
  }

  void Add(const LongNumber& b) {
    std::uint64_t carry = 0;
    const int size = std::max(size_, b.size_);
    for (int i = 0; i < size; ++i) {
      const Wide sum =
          static_cast<Wide>(i < size_ ? limbs_[i] : 0) + (i < b.size_ ? b.limbs_[i] : 0) + carry;
      limbs_[i] = static_cast<std::uint64_t>(sum);
      carry = static_cast<std::uint64_t>(sum >> 64);
    }
    size_ = size;
    if (carry != 0) limbs_[size_++] = carry;
  }

  void Subtract(const LongNumber& b) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t subtrahend = i < b.size_ ? b.limbs_[i] : 0;
      const std::uint64_t difference = limbs_[i] - subtrahend - borrow;
      borrow = limbs_[i] < subtrahend || (limbs_[i] == subtrahend && borrow) ? 1 : 0;
      limbs_[i] = difference;
    }
    Trim();
  }

  /// floor(this / divisor), which must fit in 128 bits; this becomes the remainder.
  Wide DivideBy(const LongNumber& divisor) {
    const int shift = BitLength() - divisor.BitLength();
    if (shift < 0) return 0;
    LongNumber shifted = divisor;
    shifted.ShiftLeft(shift);
    Wide quotient = 0;
    for (int b = shift; b >= 0; --b) {
      quotient <<= 1;
      if (*this >= shifted) {
        Subtract(shifted);
        quotient |= 1;
      }
      shifted.ShiftRightOne();
    }
    return quotient;
  }

 private:
  void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  std::array<std::uint64_t, kLimbs> limbs_{};
  int size_ = 0;
};

// floor(x 5^i / 2^q) for x < 2^66 and i within the wide powers: the product has at most 194 bits,
// and q is below 128.
Wide ScaledUp(Wide x, std::uint32_t i, std::uint32_t q) {
  const Wide p = kPowersOfFive[i];
  const auto x0 = static_cast<std::uint64_t>(x), x1 = static_cast<std::uint64_t>(x >> 64);
  const auto p0 = static_cast<std::uint64_t>(p), p1 = static_cast<std::uint64_t>(p >> 64);
  // The product in limbs r3:r2:r1:r0; no partial sum passes 2^128.
  const Wide t0 = static_cast<Wide>(x0) * p0;
  const Wide t1 = static_cast<Wide>(x0) * p1 + (t0 >> 64);
  const Wide t2 = static_cast<Wide>(x1) * p0 + static_cast<std::uint64_t>(t1);
  const Wide t3 = static_cast<Wide>(x1) * p1 + (t1 >> 64) + (t2 >> 64);
  const Wide low = t2 << 64 | static_cast<std::uint64_t>(t0);
  if (q == 0) return low;
  return low >> q | t3 << (128 - q);
}

// The three ends of the interval of texts that read back to the value, scaled to whole numbers at
// the decimal exponent e10, with what is known of the digits below them.
struct Scaled {
  Wide vr, vp, vm;
  std::int32_t e10;
  bool vrTrailingZeros = false, vmTrailingZeros = false;
};

Scaled Scale(std::uint64_t m2, std::int32_t e2, std::uint32_t mmShift) {
  const bool acceptBounds = (m2 & 1) == 0;
  const Wide mv = static_cast<Wide>(m2) << 2;
  const Wide mp = mv + 2, mm = mv - 1 - mmShift;
  Scaled s{};
  if (e2 >= 0) {
    // floor(x 2^(e2-q) / 5^q)
    const std::uint32_t q = Log10Pow2(e2) - (e2 > 3);
    s.e10 = static_cast<std::int32_t>(q);
    const LongNumber divisor = LongNumber::PowerOfFive(q);
    const int shift = e2 - static_cast<std::int32_t>(q);
    LongNumber remainder(mv);
    remainder.ShiftLeft(shift);
    s.vr = remainder.DivideBy(divisor);
    // The other ends lie a few 2^shift from mv 2^shift = vr 5^q + remainder: their quotients
    // follow from the remainder with a short division each.
    LongNumber step(1);
    step.ShiftLeft(shift);
    LongNumber above = remainder;
    above.Add(step);
    above.Add(step);
    s.vp = s.vr + above.DivideBy(divisor);
    LongNumber below = step;  // (1 + mmShift) 2^shift
    if (mmShift) below.Add(step);
    if (remainder >= below) {
      s.vm = s.vr;
    } else {
      // vr - ceil((below - remainder) / 5^q)
      below.Subtract(remainder);
      below.Subtract(LongNumber(1));
      s.vm = s.vr - 1 - below.DivideBy(divisor);
    }
    if (q <= 55) {
      // At most one of mp, mv and mm is a multiple of 5.
      if (mv % 5 == 0) {
        s.vrTrailingZeros = q >= 1 && Pow5Factor(mv) >= q - 1;
      } else if (acceptBounds) {
        s.vmTrailingZeros = Pow5Factor(mm) >= q;
      } else {
        s.vp -= Pow5Factor(mp) >= q;
      }
    }
  } else {
    // floor(x 5^i / 2^q)
    const std::uint32_t q = Log10Pow5(-e2) - (-e2 > 1);
    s.e10 = static_cast<std::int32_t>(q) + e2;
    const auto i = static_cast<std::uint32_t>(-e2 - static_cast<std::int32_t>(q));
    if (i < static_cast<std::uint32_t>(kWidePowers)) {
      s.vr = ScaledUp(mv, i, q);
      s.vp = ScaledUp(mp, i, q);
      s.vm = ScaledUp(mm, i, q);
    } else {
      const LongNumber power = LongNumber::PowerOfFive(i);
      Wide* ends[] = {&s.vr, &s.vp, &s.vm};
      const Wide xs[] = {mv, mp, mm};
      for (int k = 0; k < 3; ++k) {
        LongNumber n = power;
        n.Multiply(xs[k]);
        *ends[k] = n.ShiftedRight(static_cast<int>(q));
      }
    }
    if (q <= 1) {
      // mv = 4 m2 has two trailing zero bits; mm has one exactly when mmShift is 1.
      s.vrTrailingZeros = true;
      if (acceptBounds) {
        s.vmTrailingZeros = mmShift == 1;
      } else {
        --s.vp;
      }
    } else if (q < 127) {
      s.vrTrailingZeros = (mv & ((static_cast<Wide>(1) << (q - 1)) - 1)) == 0;
    }
  }
  return s;
}

// A decimal number: digits x 10^exponent.
struct Decimal {
  Wide digits;
  std::int32_t exponent;
};

// Drops `count` digits of r, keeping the last one dropped and whether all below it were zero.
template <std::uint64_t kChunk, std::uint64_t kBelow>
void DropDigits(std::uint64_t& r, std::uint64_t& p, std::uint64_t& m, std::uint32_t& last,
                bool& trailingZeros) {
  const std::uint64_t chunk = r % kChunk;
  trailingZeros = trailingZeros && last == 0 && chunk % kBelow == 0;
  last = static_cast<std::uint32_t>(chunk / kBelow);
  r /= kChunk;
  p /= kChunk;
  m /= kChunk;
}

// The shortest digits in the interval, and among them the nearest to the value.
Decimal Shortest(std::uint64_t m2, std::int32_t e2, std::uint32_t mmShift) {
  const bool acceptBounds = (m2 & 1) == 0;
  Scaled s = Scale(m2, e2, mmShift);
  std::int32_t removed = 0;
  std::uint32_t last = 0;
  bool vrZeros = s.vrTrailingZeros;
  const bool vmZeros = s.vmTrailingZeros;
  Wide vr = s.vr, vp = s.vp, vm = s.vm;
  if (vmZeros) {
    // The lower end is exact: digits go one by one, then its own trailing zeros too.
    bool vmStillZeros = true;
    for (;;) {
      std::uint32_t mDigit = 0, rDigit = 0;
      const Wide p10 = Div10(vp), m10 = Div10(vm, &mDigit);
      if (p10 <= m10) break;
      vmStillZeros = vmStillZeros && mDigit == 0;
      vrZeros = vrZeros && last == 0;
      vr = Div10(vr, &rDigit);
      last = rDigit;
      vp = p10;
      vm = m10;
      ++removed;
    }
    if (vmStillZeros) {
      for (;;) {
        std::uint32_t mDigit = 0, rDigit = 0;
        const Wide m10 = Div10(vm, &mDigit);
        if (mDigit != 0) break;
        vrZeros = vrZeros && last == 0;
        vr = Div10(vr, &rDigit);
        last = rDigit;
        vp = Div10(vp);
        vm = m10;
        ++removed;
      }
    }
    if (vrZeros && last == 5 && vr % 2 == 0) last = 4;  // halfway: to even
    const bool up = (vr == vm && (!acceptBounds || !vmStillZeros)) || last >= 5;
    return {vr + up, s.e10 + removed};
  }
  // While the ends need more than 64 bits, a digit at a time.
  while (vp >> 64) {
    std::uint32_t rDigit = 0;
    const Wide p10 = Div10(vp), m10 = Div10(vm);
    if (p10 <= m10) {
      if (vrZeros && last == 5 && vr % 2 == 0) last = 4;
      return {vr + (vr == vm || last >= 5), s.e10 + removed};
    }
    vrZeros = vrZeros && last == 0;
    vr = Div10(vr, &rDigit);
    last = rDigit;
    vp = p10;
    vm = m10;
    ++removed;
  }
  auto r = static_cast<std::uint64_t>(vr), p = static_cast<std::uint64_t>(vp),
       m = static_cast<std::uint64_t>(vm);
  // Digits go while the interval still holds a shorter number: eight, four, two and one at a
  // time, which drops as many as one at a time would.
  while (p / 100000000 > m / 100000000) {
    DropDigits<100000000, 10000000>(r, p, m, last, vrZeros);
    removed += 8;
  }
  if (p / 10000 > m / 10000) {
    DropDigits<10000, 1000>(r, p, m, last, vrZeros);
    removed += 4;
  }
  if (p / 100 > m / 100) {
    DropDigits<100, 10>(r, p, m, last, vrZeros);
    removed += 2;
  }
  if (p / 10 > m / 10) {
    DropDigits<10, 1>(r, p, m, last, vrZeros);
    removed += 1;
  }
  if (vrZeros && last == 5 && r % 2 == 0) last = 4;  // halfway: to even
  return {static_cast<Wide>(r) + (r == m || last >= 5), s.e10 + removed};
}

constexpr std::array<std::uint64_t, 20> PowersOfTen() {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}
constexpr std::array<std::uint64_t, 20> kPowersOfTen = PowersOfTen();

// "00" to "99", so that digits go two at a time.
constexpr std::array<char, 200> DigitPairs() {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}
constexpr std::array<char, 200> kDigitPairs = DigitPairs();

int DecimalLength(Wide x) {
  if ((x >> 64) != 0) {
    // Beyond 2^64: 20 digits and more (the whole numbers that the fixed form writes out have
    // up to 26).
    int length = 20;
    for (Wide power = static_cast<Wide>(kTenToThe19) * 10; x >= power; power *= 10) ++length;
    return length;
  }
  const auto small = static_cast<std::uint64_t>(x);
  const int estimate = (64 - __builtin_clzll(small | 1)) * 1233 >> 12;
  return estimate - (small < kPowersOfTen[static_cast<std::size_t>(estimate)]) + 1;
}

// Writes the last `count` digits of x, zeros before them where x is shorter, to end before `end`.
void WriteDigitsBefore(char* end, std::uint64_t x, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs.data() + 2 * (x % 100), 2);
    x /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + x % 10);
}

// Writes the `length` digits of x (DecimalLength) from `first`; returns their end.
char* WriteDigits(char* first, Wide x, int length) {
  char* end = first + length;
  if ((x >> 64) != 0) {
    // 10^19 = 2^19 5^19, and below 2^83 x / 2^19 fits in 64 bits.
    const Wide high = (x >> 83) == 0
                          ? static_cast<std::uint64_t>(x >> 19) / std::uint64_t{19073486328125u}
                          : x / kTenToThe19;
    const auto low = static_cast<std::uint64_t>(x - high * kTenToThe19);
    WriteDigitsBefore(end, low, 19);
    WriteDigits(first, high, length - 19);
  } else {
    WriteDigitsBefore(end, static_cast<std::uint64_t>(x), length);
  }
  return end;
}

}  // namespace

char* WriteShortest(char* first, long double x) {
  std::uint64_t mantissa = 0;
  std::uint16_t signExponent = 0;
  std::memcpy(&mantissa, &x, sizeof mantissa);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + sizeof mantissa,
              sizeof signExponent);
  const bool negative = (signExponent >> 15) != 0;
  const int exponent = signExponent & 0x7fff;
  // The encodings that the x87 unit refuses (an exponent without the integer bit) compare as
  // NaN, as the library classifies them.
  const bool integerBit = (mantissa & kIntegerBit) != 0;
  if (exponent == 0x7fff || (exponent != 0 && !integerBit)) {
    const bool infinite = exponent == 0x7fff && mantissa == kIntegerBit;
    const char* text = infinite ? "-inf" : "-nan";
    if (!negative) ++text;
    const std::size_t length = std::strlen(text);
    std::memcpy(first, text, length);
    return first + length;
  }
  if (negative) *first++ = '-';
  if (exponent == 0 && mantissa == 0) {
    *first++ = '0';
    return first;
  }
  // x = m2 2^(e2+2); the two extra bits leave room for the interval's halfway ends.
  const std::int32_t e2 = (exponent == 0 ? 1 : exponent) - kBias - kMantissaBits + 1 - 2;
  // The interval's lower half is narrower at a power of two, where the spacing below halves.
  const std::uint32_t mmShift = mantissa != kIntegerBit || exponent == 0;
  const Decimal d = Shortest(mantissa, e2, mmShift);
  const int length = DecimalLength(d.digits);

  // The fixed form where it is no longer than the exponent form.
  int lower = -(length + 3), upper = 5;
  if (length == 1) ++lower, --upper;
  if (d.exponent < lower || d.exponent > upper) {
    // The digits one place on, then the first before the point.
    char* end = WriteDigits(first + 1, d.digits, length);
    first[0] = first[1];
    if (length > 1) {
      first[1] = '.';
    } else {
      end = first + 1;
    }
    *end++ = 'e';
    int e = d.exponent + length - 1;
    *end++ = e < 0 ? '-' : '+';
    if (e < 0) e = -e;
    if (e < 10) *end++ = '0';
    return std::to_chars(end, end + 4, e).ptr;
  }
  if (d.exponent >= 0) {
    // A whole number: its exact digits, which the shortest digits and zeros may not be.
    const int shift = exponent - kBias - (kMantissaBits - 1);
    const Wide whole =
        shift >= 0 ? static_cast<Wide>(mantissa) << shift : static_cast<Wide>(mantissa >> -shift);
    return WriteDigits(first, whole, DecimalLength(whole));
  }
  const int fraction = -d.exponent;
  if (length <= fraction) {
    *first++ = '0';
    *first++ = '.';
    std::memset(first, '0', static_cast<std::size_t>(fraction - length));
    return WriteDigits(first + fraction - length, d.digits, length);
  }
  // The digits, then the fraction's moved one on for the point.
  char* end = WriteDigits(first, d.digits, length);
  std::memmove(end - fraction + 1, end - fraction, static_cast<std::size_t>(fraction));
  end[-fraction] = '.';
  return end + 1;
}

std::string ShortestRoundTrip(long double x) {
  char buffer[kShortestNumberChars];
  return std::string(buffer, WriteShortest(buffer, x));
}

std::string ShortestDoubleText(long double x) {
  // The library's shortest conversion of a double: the double's own digits.
  char buffer[32];
  return std::string(buffer,
                     std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(x)).ptr);
}

}  // namespace korvanel
