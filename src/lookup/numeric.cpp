// Numeric utilities shared by the methods: the angle record, guarded inverse
// sine and cosine, trapezoid integration, the maximum of a table and the
// crossing of two tabulated curves.
#include <algorithm>
#include <cmath>

#include "blocks/constants.hpp"
#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"

namespace veldor {

namespace {

// One tolerance serves radians, sines and cosines alike; as an angle it is about 0.00087 degrees.
constexpr float kEps = 1.5258789e-5f;  // 2**-16
constexpr float kBig = 1048576.0f;     // 2**20, the tangent of a right angle
constexpr float kTwoPi = 2.0f * PI;
constexpr float kHalfPi = 0.5f * PI;
// Arguments of the inverse sine and cosine this close beyond plus or minus 1
// are rounding of a value at the end of the domain.
constexpr float kDomainSlack = 1.0e-6f;

// Members 1 to 6 of an angle record held in record words or in plain reals.
struct WordAngle {
  WordSpan a;
  float get(int i) const { return a.r(static_cast<std::size_t>(i - 1)); }
  void put(int i, float v) const { a.set(static_cast<std::size_t>(i - 1), v); }
};
struct ViewAngle {
  AngleView a;
  float get(int i) const { return a.word(i - 1).real(); }
  void put(int i, float v) const { a.word(i - 1).set_real(v); }
};
struct FloatAngle {
  std::span<float, 6> a;
  float get(int i) const { return a[static_cast<std::size_t>(i - 1)]; }
  void put(int i, float v) const { a[static_cast<std::size_t>(i - 1)] = v; }
};

// Member 4 is the cosine, so it alone becomes 1.
template <class A>
void zero_angle(const A& a) {
  for (int i = 1; i <= 6; ++i) a.put(i, i == 4 ? 1.0f : 0.0f);
}

// Normalises r into (-pi, pi] and completes the record from it; `full` also
// stores the sine, cosine and tangent.
template <class A>
void complete(const A& a, float r, bool full) {
  // Adding a full turn first brings a small negative angle into the positive range; 270 degrees
  // passes through here unchanged and the next line turns it into -90.
  r = std::fmod(kTwoPi + r, kTwoPi);
  if (r > PI) r -= kTwoPi;
  // Member 6 holds the radians of the last completion. A match leaves the whole record as it
  // stands, which relies on the other members still belonging to that angle.
  if (std::fabs(r - a.get(6)) <= kEps) return;
  if (std::fabs(r) <= kEps) {
    zero_angle(a);
    return;
  }
  a.put(1, r / DEGRAD);
  a.put(2, r);
  if (full) {
    float s = std::sin(r);
    if (std::fabs(s) <= kEps) s = 0.0f;
    const float c = std::cos(r);
    a.put(3, s);
    a.put(4, c);
    if (std::fabs(c) > kEps) {
      a.put(5, s / c);
    } else {
      // The quotient would blow up here, so the cosine becomes exactly 0 and the tangent a finite
      // kBig with the sign of the angle.
      a.put(4, 0.0f);
      a.put(5, std::copysign(kBig, r));
    }
  }
  a.put(6, r);
}

// Sine, cosine and tangent go in before complete, which with full false supplies only degrees and
// radians and may return early.
template <class A>
void right_angle(const A& a, float s) {
  a.put(3, std::copysign(1.0f, s));
  a.put(4, 0.0f);
  a.put(5, std::copysign(kBig, s));
  complete(a, std::copysign(kHalfPi, s), false);
}

template <class A>
void from_sine_cosine(const A& a, float s, float c) {
  if (std::fabs(c) <= kEps) {
    right_angle(a, s);
    return;
  }
  // A tiny negative sine becomes positive zero, so that atan2 gives pi and not -pi when the cosine
  // is negative.
  if (std::fabs(s) <= kEps) s = 0.0f;
  const float r = std::atan2(s, c);
  a.put(3, s);
  a.put(4, c);
  a.put(5, s / c);
  complete(a, r, false);
}

template <class A>
void from_sine(const A& a, float s) {
  if (std::fabs(s) <= kEps) {
    zero_angle(a);
    return;
  }
  if (std::fabs(s) >= 1.0f - kEps) {
    right_angle(a, s);
    return;
  }
  // The positive root places the angle between -90 and 90 degrees: sine 0.5 gives cosine 0.866 and
  // 30 degrees.
  const float c = std::sqrt(1.0f - s * s);
  // The sign test matters for mode 5, where s comes from the tangent and the stored sine may have
  // the opposite sign.
  if (std::fabs(a.get(4) - c) <= kEps && a.get(3) * s >= 0.0f) return;
  from_sine_cosine(a, s, c);
}

template <class A>
void angles(int mode, const A& a) {
  // A negative mode acts as its absolute value.
  switch (mode < 0 ? -mode : mode) {
    case 1:
      complete(a, a.get(1) * DEGRAD, true);
      return;
    case 2:
      complete(a, a.get(2), true);
      return;
    case 3:
      from_sine(a, a.get(3));
      return;
    case 4: {
      float c = a.get(4);
      if (std::fabs(c) >= 1.0f - kEps) c = std::copysign(1.0f, c);
      // The root is not negative, so a cosine yields an angle from 0 to 180 degrees.
      const float s = std::sqrt(std::max(0.0f, 1.0f - c * c));
      if (std::fabs(c) <= kEps) {
        right_angle(a, 1.0f);
        return;
      }
      if (std::fabs(a.get(3) - s) <= kEps) return;
      from_sine_cosine(a, s, c);
      return;
    }
    case 5: {
      // The clamp keeps t * t finite. The sine of a tangent beyond about 181 in size lies within
      // kEps of 1, so from_sine makes it a right angle.
      const float t = std::clamp(a.get(5), -kBig, kBig);
      from_sine(a, t / std::sqrt(1.0f + t * t));
      return;
    }
    case 6: {
      const float h = std::sqrt(a.get(3) * a.get(3) + a.get(4) * a.get(4));
      if (h == 0.0f) {
        zero_angle(a);
        return;
      }
      from_sine_cosine(a, a.get(3) / h, a.get(4) / h);
      return;
    }
    default:
      zero_angle(a);
  }
}

}  // namespace

void ANGLES(int mode, WordSpan a) {
  // A span of run-time length may be too short for a record; it is then left untouched.
  if (a.size() < 6) return;
  angles(mode, WordAngle{a});
}
void ANGLES(int mode, std::span<float, 6> a) { angles(mode, FloatAngle{a}); }
void ANGLES(int mode, AngleView a) { angles(mode, ViewAngle{a}); }
void ZERANG(WordSpan a) {
  if (a.size() < 6) return;
  zero_angle(WordAngle{a});
}
void ZERANG(std::span<float, 6> a) { zero_angle(FloatAngle{a}); }
void ZERANG(AngleView a) { zero_angle(ViewAngle{a}); }

int angle_count() { return clamp_rows(st().overly.ival(overly::NALPHI)); }

int case_angle_count() { return clamp_rows(round_count(st().flgtcd.r(flgtcd::NALPHA))); }

float ARCSIN(float x) {
  const float ax = std::fabs(x);
  if (ax > 1.0f && ax <= 1.0f + kDomainSlack) return std::copysign(kHalfPi, x);
  if (ax == 1.0f) return std::copysign(kHalfPi, x);
  // The ends were handled above, so the root is not 0. An x that is not a number fails all these
  // tests and reaches the error line.
  if (ax < 1.0f) return std::atan(x / std::sqrt(1.0f - x * x));
  put(kListing, "(17H0ERROR-ARCSIN OF ,E12.5)", {fmt::R(x)});
  return 1000.0f;
}

float ARCCOS(float x) {
  // Zero is taken out first because the arctangent below divides by x.
  if (x == 0.0f) return kHalfPi;
  const float ax = std::fabs(x);
  if (ax > 1.0f && ax <= 1.0f + kDomainSlack) return x > 0.0f ? 0.0f : PI;
  if (ax <= 1.0f) {
    float r = std::atan(std::sqrt(1.0f - x * x) / x);
    // For negative x the arctangent lies in the fourth quadrant; adding pi moves it to the second,
    // so -0.5 gives -1.0472 + pi = 2.0944.
    return x < 0.0f ? r + PI : r;
  }
  return std::log(std::fabs(x + std::sqrt(x * x - 1.0f)));
}

float TRAPZ(Reals y, Reals x, MutReals r, int mode) {
  const std::size_t n = std::min(y.size(), x.size());
  if (r.size() > 0) r.set(0, 0.0f);
  float total = 0.0f;
  if (n < 2) return total;
  const bool running = !(mode < 0 || mode == 1);
  for (std::size_t i = 1; i < n; ++i) {
    const float dx = x[i] - x[i - 1];
    // Below 0, each step is the volume of a cone frustum: radii 0 and 1 over a length of 3 give
    // pi.
    const float step = mode < 0 ? (PI / 3.0f) * dx * (y[i] * y[i] + y[i - 1] * y[i - 1] + y[i] * y[i - 1])
                                : dx * 0.5f * (y[i] + y[i - 1]);
    total += step;
    // A result span shorter than the table is filled as far as it reaches.
    if (running && i < r.size()) r.set(i, r[i - 1] + step);
  }
  if (!running && r.size() > 0) r.set(0, total);
  return total;
}

MaxPoint GETMAX(Reals x, Reals y) {
  const std::size_t n = std::min(x.size(), y.size());
  MaxPoint m;
  for (std::size_t i = 0; i < n; ++i) {
    // The first point seeds the maximum, so a table of negative values works; the strict
    // comparison keeps the earliest of equal peaks.
    if (i == 0 || y[i] > m.ymax) {
      m.xmax = x[i];
      m.ymax = y[i];
      m.imax = static_cast<int>(i) + 1;
    }
  }
  return m;
}

Crossing SIMUL2(Reals x, Reals y1, Reals y2) {
  const std::size_t n = std::min({x.size(), y1.size(), y2.size()});
  Reals xs = x.first(n), a = y1.first(n), b = y2.first(n);
  bool prev_neg = false;
  for (std::size_t i = 0; i < n; ++i) {
    const float d = b[i] - a[i];
    if (d == 0.0f) return {x[i], a[i]};
    const bool neg = d < 0.0f;
    if (i > 0 && neg != prev_neg) {
      // Bisection from the left end: h halves each time and xl advances only while the difference
      // keeps its left-hand sign. For a crossing at 5 between 0 and 8, xt runs 4, 6, 5.
      float xl = x[i - 1], h = x[i] - x[i - 1], xt = xl, y1t = 0.0f;
      for (int eval = 1; eval <= 102; ++eval) {
        h *= 0.5f;
        xt = xl + h;
        y1t = TBFUNX(xt, xs, a, 0, 0, "SIML", "SIMUL2").y;
        const float y2t = TBFUNX(xt, xs, b, 0, 0, "SIML", "SIMUL2").y;
        const float dt = y2t - y1t;
        if (eval == 102 || dt == 0.0f) break;
        // If y1t is 0, y2t cannot be, since dt is not 0 here; the relative test therefore has a
        // nonzero divisor.
        const float ref = y1t != 0.0f ? y1t : y2t;
        if (std::fabs(dt / ref) < 0.001f) break;
        if ((dt < 0.0f) == prev_neg) xl = xt;
      }
      return {xt, y1t};
    }
    prev_neg = neg;
  }
  return {};
}

}  // namespace veldor
