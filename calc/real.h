// Real: an 80-bit extended value whose arithmetic raises FloatError at the faulting operation.
#pragma once

#include <cfloat>
#include <cmath>

#include "calc/errors.h"

static_assert(LDBL_MANT_DIG == 64, "the report's digits need the 80-bit extended format");

namespace korvanel {

/// An extended value; +, -, *, / and the helpers below check each result, so a
/// division by zero, an invalid operation or an overflow stops the run right there
/// instead of being found later in the processor's sticky flags.
class Real {
 public:
  constexpr Real() = default;
  constexpr Real(long double value) : v_(value) {}  // NOLINT: literals read as Reals
  /// Other arithmetic types are refused, so that a literal without the L suffix
  /// (a double, rounded twice) cannot slip into a run.
  template <typename T>
  Real(T) = delete;
  constexpr long double value() const { return v_; }

  friend Real operator+(Real a, Real b) { return Checked(a.v_ + b.v_, a, b); }
  friend Real operator-(Real a, Real b) { return Checked(a.v_ - b.v_, a, b); }
  friend Real operator*(Real a, Real b) { return Checked(a.v_ * b.v_, a, b); }
  friend Real operator/(Real a, Real b) {
    if (b.v_ == 0.0L && !std::isnan(a.v_)) {
      throw FloatError(a.v_ == 0.0L ? FloatFault::Invalid : FloatFault::DivideByZero);
    }
    return Checked(a.v_ / b.v_, a, b);
  }
  friend Real operator-(Real a) { return Real(-a.v_); }
  Real& operator+=(Real b) { return *this = *this + b; }

  friend bool operator==(Real a, Real b) { return a.v_ == b.v_; }
  friend bool operator<(Real a, Real b) { return a.v_ < b.v_; }
  friend bool operator>(Real a, Real b) { return a.v_ > b.v_; }
  friend bool operator<=(Real a, Real b) { return a.v_ <= b.v_; }
  friend bool operator>=(Real a, Real b) { return a.v_ >= b.v_; }

 private:
  static Real Checked(long double result, Real a, Real b) {
    if (std::isnan(result) && !std::isnan(a.v_) && !std::isnan(b.v_)) {
      throw FloatError(FloatFault::Invalid);
    }
    if (std::isinf(result) && std::isfinite(a.v_) && std::isfinite(b.v_)) {
      throw FloatError(FloatFault::Overflow);
    }
    return Real(result);
  }

  long double v_ = 0.0L;
};

/// |x|.
inline Real Abs(Real x) { return Real(std::fabs(x.value())); }

/// x raised to a whole power by repeated squaring and multiplying.
Real IntPower(Real x, int n);

/// The tangent of an angle in radians.
Real Tan(Real x);

/// The largest whole number not above x.
inline Real Floor(Real x) {
  const long double v = x.value();
  // Below 2^62 the sum with 1.5 × 2^63 keeps no fraction bit: it holds v rounded to a whole
  // number, one too many when that went up. The same as std::floor without switching the
  // processor's rounding mode twice.
  if (!(std::fabs(v) < 0x1p62L) || v == 0.0L) return Real(std::floor(v));
  long double whole = (v + 0x1.8p63L) - 0x1.8p63L;
  if (whole > v) whole -= 1.0L;
  return Real(whole);
}

}  // namespace korvanel
