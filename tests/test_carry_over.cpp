// The composite quadrature and the carry-over integral of a surface's lift
// onto the afterbody, against exact integrals of polynomials and an
// independent double-precision integration of the linear-theory loading.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "lookup_fixture.hpp"
#include "supersonic/combinations.hpp"

namespace veldor {
namespace {

using supersonic::INTKBW;
using supersonic::QUADIN;

// Boole's rule is exact to degree 5; each rule for the points left over is
// exact to its own degree (trapezoid 1, Simpson and three-eighths 3).
GTEST_TEST(CompositeQuadrature, ExactForTheDegreeOfEachRule) {
  struct Row {
    int n;       // points
    int degree;  // of x^degree on [0, (n - 1) h]
  };
  const Row rows[] = {{5, 4}, {5, 5}, {9, 5}, {2, 1}, {3, 3}, {4, 3}, {6, 1}, {7, 3}, {8, 3}, {50, 1}};
  for (const Row& r : rows) {
    const float h = 1.0f / static_cast<float>(r.n - 1);
    float y[50];
    for (int k = 0; k < r.n; ++k) y[k] = std::pow(static_cast<float>(k) * h, static_cast<float>(r.degree));
    EXPECT_NEAR(QUADIN(Reals(y, static_cast<std::size_t>(r.n)), r.n, h), 1.0f / (r.degree + 1), 2e-6f)
        << r.n << " points, degree " << r.degree;
  }
  // x^4 on 5 points over [0, 1]: 0.2.
  const float x4[5] = {0.0f, 0.00390625f, 0.0625f, 0.31640625f, 1.0f};
  EXPECT_FLOAT_EQ(QUADIN(Reals(x4), 5, 0.25f), 0.2f);
  // A single point, no spacing or a negative spacing: nothing.
  EXPECT_EQ(QUADIN(Reals(x4), 1, 0.25f), 0.0f);
  EXPECT_EQ(QUADIN(Reals(x4), 5, 0.0f), 0.0f);
  EXPECT_EQ(QUADIN(Reals(x4), 5, -0.25f), 0.0f);
}

// The carry-over integral R, formed independently: the region behind the
// exposed-root leading edge between its Mach line and the body end, the
// linear-theory loading of a subsonic (sqrt) or supersonic (arccos) edge,
// integrated by the midpoint rule on a fine grid in double precision.
double reference(double mach, double ledeg, double cr, double d, double xa) {
  const double b = std::sqrt(mach * mach - 1.0), pi = 3.14159265358979;
  const double tl = std::tan(ledeg * pi / 180.0);
  const double t = tl == 0.0 ? 0.0 : std::fabs(1.0 / tl), bt = b * t;
  const double ymax = xa < d * b - cr ? (xa + cr) / b : d;
  const int n = 1200;
  double sum = 0.0;
  for (int j = 0; j < n; ++j) {
    const double y = (j + 0.5) * ymax / n, x0 = b * y, xe = std::fmin(cr + x0, xa + cr);
    const double g = (xe - x0) / n;
    for (int k = 0; k < n; ++k) {
      const double x = x0 + (k + 0.5) * g;
      double f;
      if (tl == 0.0) f = std::acos(std::fmin(b * y / x, 1.0));
      else if (bt <= 1.0) f = std::sqrt(std::fmax((x / b - y) / (t * x + y), 0.0));
      else f = std::acos(std::fmin((bt * y + x / b) / (t * x + y), 1.0));
      sum += f * g * ymax / n;
    }
  }
  const double area = pi * cr * d / 2.0;
  if (tl == 0.0) return sum * 8.0 / area;
  if (bt <= 1.0) return sum * 16.0 * std::pow(bt, 1.5) / ((1.0 + bt) * area);
  return sum * 8.0 * bt / (std::sqrt(bt * bt - 1.0) * area);
}

GTEST_TEST(CarryOverIntegral, AgainstAnIndependentIntegration) {
  struct Row {
    float mach, ledeg, cr, d, xa;
  };
  const Row rows[] = {
      {2.0f, 20.0f, 4.0f, 2.0f, 20.0f},   // supersonic edge, long afterbody
      {2.0f, 45.0f, 4.0f, 2.0f, 1.0f},    // supersonic edge, short afterbody
      {1.5f, 60.0f, 6.0f, 1.5f, 10.0f},   // subsonic edge (beta cot L = 0.645)
      {1.5f, 70.0f, 6.0f, 1.5f, -2.0f},   // subsonic edge, body ending on the root chord
      {3.0f, 0.0f, 3.0f, 2.5f, 6.0f},     // unswept edge: the limit of the swept forms
  };
  for (const Row& r : rows) {
    float got = -1.0f;
    INTKBW(r.mach, r.ledeg, r.cr, r.d, r.xa, got);
    const double want = reference(r.mach, r.ledeg, r.cr, r.d, r.xa);
    EXPECT_GT(want, 0.0);
    EXPECT_NEAR(got, want, 0.004 * want) << r.mach << " " << r.ledeg;
  }
  // The unswept edge continues the swept ones, and the two edge forms meet
  // where the edge lies on the Mach line.
  float r0 = 0, r1 = 0, below = 0, above = 0;
  INTKBW(2.0f, 0.0f, 4.0f, 2.0f, 20.0f, r0);
  INTKBW(2.0f, 0.01f, 4.0f, 2.0f, 20.0f, r1);
  EXPECT_NEAR(r0, r1, 1e-3f * r0);
  INTKBW(1.41421356f, 44.5f, 4.0f, 2.0f, 20.0f, below);
  INTKBW(1.41421356f, 45.5f, 4.0f, 2.0f, 20.0f, above);
  EXPECT_NEAR(below, above, 0.03f * below);
}

GTEST_TEST(CarryOverIntegral, NoMethodAndNoBody) {
  // At Mach 1 and below the integral is left as it was.
  float r = 0.77f;
  INTKBW(1.0f, 30.0f, 4.0f, 2.0f, 5.0f, r);
  EXPECT_EQ(r, 0.77f);
  // A body of no width carries nothing (0 / 0 otherwise).
  INTKBW(2.0f, 30.0f, 4.0f, 0.0f, 5.0f, r);
  EXPECT_EQ(r, 0.0f);
}

}  // namespace
}  // namespace veldor
