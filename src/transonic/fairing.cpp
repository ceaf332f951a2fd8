// The fairing curve of the transonic methods: a piecewise cubic through a
// table of a coefficient against Mach number, with its end slopes given and
// the slope at each interior point that of the mean chord angle.
//
// The cubic of an interval [x1, x2] is evaluated in the local variable
// t = (x - x1) / h, h = x2 - x1, as the Hermite form through (x1, y1, p1) and
// (x2, y2, p2). The same cubic in powers of x cancels in float: its
// coefficients grow as 1/h^3 while the values are a few hundredths, so a
// table interval of 0.01 to 0.03 in Mach number near 1 lost two to three
// significant digits of the result.
#include <cmath>

#include "transonic/transonic.hpp"

namespace veldor {
namespace {

// Slope of the chord from (xa, ya) to (xb, yb); a zero spacing counts as flat.
float chord(float xa, float ya, float xb, float yb) {
  const float dx = xa - xb;
  return dx == 0.0f ? 0.0f : (ya - yb) / dx;
}

struct FairForm {
  bool tranac = false;  // the aerodynamic-centre variant
  float delta = 0.0f;   // its step at the fifth point of an 8-point table
};

// The tangent at table point g (from 0) of an n-point table.
float point_slope(Reals x, Reals y, int n, int g, float s1, float sn, const FairForm& f) {
  if (g == 0) return s1;
  if (g == n - 1) return sn;
  const std::size_t k = static_cast<std::size_t>(g);
  const float l = chord(x[k - 1], y[k - 1], x[k], y[k]);
  const float r = chord(x[k], y[k], x[k + 1], y[k + 1]);
  float s = std::tan((std::atan(l) + std::atan(r)) / 2.0f);
  if (!f.tranac) {
    // A table value at or below zero, and in a long table a flat chord on
    // either side, keep the curve from dipping below a run of zeros.
    if (y[k] <= 0.0f) s = 0.0f;
    if (n > 10 && (std::fabs(l) <= UNUSED || std::fabs(r) <= UNUSED)) s = 0.0f;
  } else if (n == 8 && g == 4 && f.delta < -UNUSED) {
    s = 0.0f;
  }
  // A local peak or trough gets a horizontal tangent.
  if (r != 0.0f && l != 0.0f && ((l < 0.0f) != (r < 0.0f))) s = 0.0f;
  return s;
}

float fair(Reals x, Reals y, float s1, float sn, float x0, const FairForm& f) {
  const int n = static_cast<int>(x.size() < y.size() ? x.size() : y.size());
  if (n <= 0) return 0.0f;
  if (n == 1) return y[0];

  // The interval: the first point beyond x0 among the interior ones, so
  // that x0 outside the table takes the cubic of the end interval.
  int c = n - 1;
  if (n > 2) {
    for (int i = 1; i <= n - 2; ++i) {
      if (x[static_cast<std::size_t>(i)] > x0) {
        c = i;
        break;
      }
    }
  }
  const int a = c - 1;
  const float p1 = point_slope(x, y, n, a, s1, sn, f);
  const float p2 = point_slope(x, y, n, c, s1, sn, f);

  const float x1 = x[static_cast<std::size_t>(a)];
  const float x2 = x[static_cast<std::size_t>(c)];
  float y1 = y[static_cast<std::size_t>(a)];
  float y2 = y[static_cast<std::size_t>(c)];
  // The step of the aerodynamic-centre table raises its fifth point for the
  // cubics on either side of it; the chord slopes above use the table value.
  if (f.tranac && n == 8) {
    if (a == 4) y1 += f.delta;
    if (c == 4) y2 += f.delta;
  }

  const float h = x2 - x1;
  if (h == 0.0f) return y1;
  const float t = (x0 - x1) / h;
  const float d = y2 - y1;
  // Hermite cubic: y1 + t h p1 + t^2 (3 d - h (2 p1 + p2)) + t^3 (h (p1 + p2) - 2 d).
  const float c1 = h * p1;
  const float c2 = 3.0f * d - h * (2.0f * p1 + p2);
  const float c3 = h * (p1 + p2) - 2.0f * d;
  return y1 + t * (c1 + t * (c2 + t * c3));
}

}  // namespace

float TRANF(Reals x, Reals y, float s1, float sn, float x0) {
  const float v = fair(x, y, s1, sn, x0, FairForm{});
  return v < 0.0f ? 0.0f : v;
}

float TRANAC(Reals x, Reals y, float s1, float sn, float delta, float x0) {
  return fair(x, y, s1, sn, x0, FairForm{true, delta});
}

}  // namespace veldor
