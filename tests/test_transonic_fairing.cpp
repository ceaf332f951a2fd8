// The transonic fairing curve: through every table point with its slopes,
// the interior tangent rules, the floor of TRANF, the step of TRANAC, and the
// float accuracy of short intervals near Mach 1.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>

#include "transonic/transonic.hpp"

namespace veldor {
namespace {

// Central-difference slope of the faired curve at x (one-sided at an end).
template <class F>
double slope_at(F f, float x, float h, int side = 0) {
  const float hi = side < 0 ? x : x + h;
  const float lo = side > 0 ? x : x - h;
  return (static_cast<double>(f(hi)) - f(lo)) / (static_cast<double>(hi) - lo);
}

// A lift-curve-slope table of the kind the wing builds (Mach, CLA per degree).
constexpr float kMach[5] = {0.75f, 0.85f, 0.92f, 0.99f, 1.4f};
constexpr float kCla[5] = {0.0620f, 0.0700f, 0.0660f, 0.0590f, 0.0480f};

GTEST_TEST(FairingCurve, MeetsEveryPointWithItsEndSlopes) {
  const float s1 = 0.05f, sn = -0.02f;
  auto f = [&](float x) { return TRANF(kMach, kCla, s1, sn, x); };
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(f(kMach[k]), kCla[k], 2e-7f) << "point " << k;
  EXPECT_NEAR(slope_at(f, kMach[0], 1e-3f, 1), s1, 2e-3);
  EXPECT_NEAR(slope_at(f, kMach[4], 1e-3f, -1), sn, 2e-3);
  // Continuous through the interior points: values from either side agree.
  for (int k = 1; k < 4; ++k) {
    EXPECT_NEAR(f(kMach[k] - 1e-4f), f(kMach[k] + 1e-4f), 2e-5f) << "point " << k;
  }
}

GTEST_TEST(FairingCurve, InteriorTangents) {
  // At point 2 (0.85) the chords rise 0.08/0.1 and fall 0.04/0.07: a peak,
  // so the tangent is horizontal there; point 3 lies on a falling run, whose
  // tangent is the slope of the mean chord angle, tan((atan L + atan R) / 2).
  auto f = [&](float x) { return TRANF(kMach, kCla, 0.0f, 0.0f, x); };
  EXPECT_NEAR(slope_at(f, 0.85f, 1e-4f), 0.0, 2e-4);
  const double l = (0.0660 - 0.0700) / 0.07, r = (0.0590 - 0.0660) / 0.07;
  EXPECT_NEAR(slope_at(f, 0.92f, 1e-4f), std::tan((std::atan(l) + std::atan(r)) / 2), 2e-4);

  // A zero or negative table value gets a horizontal tangent in TRANF only.
  constexpr float x3[4] = {0, 1, 2, 3};
  constexpr float y3[4] = {0.3f, 0.0f, -0.3f, -0.6f};
  auto g = [&](float x) { return TRANF(x3, y3, -0.3f, -0.3f, x); };
  auto gac = [&](float x) { return TRANAC(x3, y3, -0.3f, -0.3f, 0.0f, x); };
  EXPECT_NEAR(slope_at(g, 1.0f, 1e-3f, -1), 0.0, 1e-3);
  EXPECT_NEAR(slope_at(gac, 1.0f, 1e-3f), -0.3, 1e-3);
}

GTEST_TEST(FairingCurve, NeverBelowZeroAndFlatRunsOfZeros) {
  // A fall steep enough that the cubic undershoots between the points, and
  // an end slope that would take it below zero beyond the table.
  constexpr float x[3] = {0.6f, 0.7f, 0.8f};
  constexpr float y[3] = {0.05f, 0.001f, 0.0f};
  for (float m = 0.55f; m <= 1.2f; m += 0.005f)
    EXPECT_GE(TRANF(x, y, -2.0f, -1.0f, m), 0.0f) << "Mach " << m;
  EXPECT_LT(TRANAC(x, y, -2.0f, -1.0f, 0.0f, 1.0f), 0.0f);  // TRANAC has no floor

  // A 15-point wave-drag table, zero up to its seventh point: the faired
  // drag stays exactly 0 along the run of zeros.
  std::array<float, 15> xs{}, ys{};
  for (int k = 0; k < 15; ++k) {
    xs[k] = 0.6f + 0.05f * k;
    ys[k] = k < 7 ? 0.0f : 0.002f * static_cast<float>((k - 6) * (k - 6));
  }
  for (float m = 0.6f; m <= 0.9f; m += 0.01f) EXPECT_EQ(TRANF(xs, ys, 0, 0, m), 0.0f) << m;
  EXPECT_GT(TRANF(xs, ys, 0, 0, 0.93f), 0.0f);
}

GTEST_TEST(FairingCurve, TwoPointsAreTheCubicOfTheEndSlopes) {
  // y = 1 + x - x^3 on [0, 1]: y(0) = 1, y(1) = 1, y'(0) = 1, y'(1) = -2.
  constexpr float x[2] = {0, 1};
  constexpr float y[2] = {1, 1};
  for (float t : {-0.5f, 0.0f, 0.25f, 0.5f, 0.9f, 1.0f, 1.3f})
    EXPECT_NEAR(TRANAC(x, y, 1, -2, 0, t), 1 + t - t * t * t, 1e-6f) << t;
}

GTEST_TEST(FairingCurve, StepAtTheFifthPointOfAnEightPointTable) {
  // The aerodynamic-centre table of a thick wing: eight Mach numbers.
  constexpr float x[8] = {0.6f, 0.75f, 0.9f, 0.93f, 0.97f, 1.04f, 1.2f, 1.4f};
  constexpr float y[8] = {0.25f, 0.26f, 0.28f, 0.30f, 0.33f, 0.38f, 0.45f, 0.48f};
  const float delta = -0.05f;
  auto f = [&](float m) { return TRANAC(x, y, 0.05f, 0.1f, delta, m); };
  EXPECT_NEAR(f(0.97f), 0.33f + delta, 1e-6f);
  EXPECT_NEAR(slope_at(f, 0.97f, 1e-4f), 0.0, 2e-3);  // negative step: flat there
  for (int k : {0, 1, 2, 3, 5, 6, 7}) EXPECT_NEAR(f(x[k]), y[k], 1e-6f) << k;
  EXPECT_EQ(y[4], 0.33f);  // the caller's table is unchanged

  // A positive step keeps the mean-chord tangent of the unraised table.
  auto g = [&](float m) { return TRANAC(x, y, 0.05f, 0.1f, 0.02f, m); };
  const double l = (0.33 - 0.30) / 0.04, r = (0.38 - 0.33) / 0.07;
  EXPECT_NEAR(g(0.97f), 0.35f, 1e-6f);
  EXPECT_NEAR(slope_at(g, 0.97f, 1e-4f), std::tan((std::atan(l) + std::atan(r)) / 2), 5e-3);
  // The step belongs to 8-point tables only.
  EXPECT_NEAR(TRANAC(std::span<const float>(x, 7), std::span<const float>(y, 7), 0.05f, 0.1f,
                     0.02f, 0.97f),
              0.33f, 1e-6f);
}

GTEST_TEST(FairingCurve, ShortIntervalsKeepFloatAccuracy) {
  // An exact cubic through two wave-drag points near Mach 1, each interval
  // read by TRANF in float and compared with the cubic in double. In powers
  // of x the same cubic loses 2E-3 over 0.03 and 8E-2 over 0.01.
  auto cubic = [](double x, double x1) {
    const double u = x - x1;
    return 0.01 + 1.2 * u + 30.0 * u * u - 250.0 * u * u * u;
  };
  auto dcubic = [](double x, double x1) {
    const double u = x - x1;
    return 1.2 + 60.0 * u - 750.0 * u * u;
  };
  for (double h : {0.03, 0.01, 0.025 / 0.93}) {
    const double x1 = 0.975 / 0.93, x2 = x1 + h;
    const float xs[2] = {static_cast<float>(x1), static_cast<float>(x2)};
    const float ys[2] = {static_cast<float>(cubic(x1, x1)), static_cast<float>(cubic(x2, x1))};
    ASSERT_GT(ys[1], 0.01f);
    ASSERT_LT(ys[1], 0.07f);
    for (int k = 0; k <= 10; ++k) {
      const double x = x1 + h * k / 10.0;
      const float v = TRANF(xs, ys, static_cast<float>(dcubic(x1, x1)),
                            static_cast<float>(dcubic(x2, x1)), static_cast<float>(x));
      EXPECT_NEAR(v, cubic(static_cast<double>(static_cast<float>(x)), x1), 1e-6) << h << " " << k;
    }
  }
}

GTEST_TEST(FairingCurve, OutsideTheTableAndDegenerateTables) {
  // Below the first point and beyond the last the end cubics continue.
  constexpr float x[3] = {0, 1, 2};
  constexpr float y[3] = {1, 2, 3};  // a straight line with matching end slopes
  EXPECT_NEAR(TRANF(x, y, 1, 1, -0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(TRANF(x, y, 1, 1, 2.5f), 3.5f, 1e-6f);
  // One point, or two at one abscissa, give a table value and no NaN.
  EXPECT_EQ(TRANF(std::span<const float>(x, 1), std::span<const float>(y, 1), 0, 0, 5), 1.0f);
  constexpr float xd[2] = {1, 1};
  EXPECT_EQ(TRANF(xd, y, 0, 0, 1.5f), 1.0f);
  constexpr float xe[3] = {1, 1, 2};
  EXPECT_TRUE(std::isfinite(TRANF(xe, y, 0, 0, 1.5f)));
}

}  // namespace
}  // namespace veldor
