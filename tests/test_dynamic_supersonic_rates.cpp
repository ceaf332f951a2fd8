// Supersonic pitch-rate and angle-of-attack-rate derivatives read from the
// lifting-surface charts: the strip (two-dimensional) limit of a wide
// rectangular wing, the continuity of the triangular wing's pitch damping
// across the sonic leading edge between the published triangular-wing
// functions and the computed chart, the identity of the pitch-rate lift about
// the aerodynamic centre with the Mach term of the angle-of-attack-rate lift,
// the given chart values held, and the taper-0.25 blend of a tapered wing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "blocks/constants.hpp"
#include "dynamic/methods.hpp"
#include "dynamic/supersonic_rate_charts.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

namespace rc = supersonic_rate_charts;

// A surface on its own area and mean chord (K = 1), moment reference at the
// given station aft of the root leading edge.
SupersonicSurface surface(float mach, float aspect, float taper, float tan_le, float cr,
                          float xacs, float xref) {
  SupersonicSurface s;
  s.mach = mach;
  s.beta = std::sqrt(mach * mach - 1.0f);
  s.aspect = aspect;
  s.taper = taper;
  s.tan_le = tan_le;
  s.le_deg = std::atan(tan_le) * RAD;
  s.cr = cr;
  const float span = aspect * cr * (1.0f + taper) / 2.0f;  // full span
  s.se = span * cr * (1.0f + taper) / 2.0f;
  s.ce = (2.0f / 3.0f) * cr * (1.0f + taper + taper * taper) / (1.0f + taper);
  s.xext = std::max(cr, tan_le * span / 2.0f + taper * cr);
  s.xcge = xref;
  s.sref = s.se;
  s.cref = s.ce;
  s.xacs = xacs;
  s.arms = (xref - xacs * cr) / s.cref;
  s.cla_rad = 4.0f / s.beta;
  return s;
}

// Thin-airfoil theory of a supersonic strip, lengths in chords, per radian:
// the lifting pressure of the angle alpha(x) is 4 alpha(x) / beta, so that
// pitching about the mid-chord (the aerodynamic centre) gives no lift and
// -beta CMQ = 2/3; to first order in frequency the angle-of-attack rate
// adds (2 / beta^2)(M^2 (x - x) - L_a(x)) with L_a = 4 x / beta, so that
// beta^3 CLAD = -4 and CMAD about the leading edge is 16/3 M^2 / beta^3 -
// 8/3 (1 + M^2 / beta^2) / beta. An unswept rectangle of beta A = 20 departs
// from the strip by its tip regions, a share of about 1 / (beta A).
GTEST_TEST(DynamicSupersonicRates, WideRectangleMeetsTheStripTheory) {
  const float mach = 1.8f, beta = std::sqrt(mach * mach - 1.0f);
  const float aspect = 20.0f / beta;
  const float tip = 1.0f / 20.0f;
  // Moment reference at the aerodynamic centre.
  const SupersonicSurface s = surface(mach, aspect, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f);
  SupersonicWork w;
  const float clq = supersonic_clq(s, false, w, "SUPPAW");
  EXPECT_LT(std::fabs(clq * RAD * beta), 4.0f * tip);  // against 4 about the leading edge
  SupersonicCmqIn in;
  in.clq = clq;
  const float cmq = supersonic_cmq(s, in, w, "SUPCMQ");
  EXPECT_NEAR(-cmq * RAD * beta, 2.0f / 3.0f, 2.0f / 3.0f * 2.0f * tip);
  const float clad = supersonic_clad(s, w, "SUPCLD");
  EXPECT_NEAR(clad * RAD * beta * beta * beta, -4.0f, 4.0f * 2.0f * tip);
  // CMAD about the leading edge, y1 M^2 / beta^3 + y2 (1 + M^2 / beta^2) /
  // beta, cancels to a tenth of its terms at this Mach number: its two
  // ordinates against the strip's 16/3 and -8/3.
  const float theta = 0.0f;  // unswept
  EXPECT_NEAR(TLIN3X(rc::fig_7_1_4_2_13a, 20.0f, theta, 1.0f, "TEST"), 16.0f / 3.0f,
              16.0f / 3.0f * 2.0f * tip);
  EXPECT_NEAR(TLIN3X(rc::fig_7_1_4_2_13b, 20.0f, theta, 1.0f, "TEST"), -8.0f / 3.0f,
              8.0f / 3.0f * 2.0f * tip);
  SupersonicSurface le = s;
  le.xcge = 0.0f;
  const float cmad = supersonic_cmad(le, clad, w, "SUPCMD");
  const float m2 = mach * mach, b2 = beta * beta;
  const float y1 = TLIN3X(rc::fig_7_1_4_2_13a, 20.0f, theta, 1.0f, "TEST");
  const float y2 = TLIN3X(rc::fig_7_1_4_2_13b, 20.0f, theta, 1.0f, "TEST");
  EXPECT_NEAR(cmad * RAD, y1 * m2 / (b2 * beta) + y2 * (1.0f + m2 / b2) / beta, 1e-4f);
}

// A triangular wing (taper 0, A tan = 4, unswept trailing edge) just inside
// and just outside the sonic leading edge at beta 1: the published
// triangular-wing functions (chart 7.1.1.1-8 and the trailing-edge functions
// of 7.1.1.2-8) and the computed supersonic-edge chart 7.1.1.2-10 give one
// pitch damping about the aerodynamic centre (two thirds of the root chord
// on both sides), -beta CMQ = 1.0 (the triangular form at X9 = 0 gives
// 0.01028 RAD A E2 beta, E2 the second curve of 7.1.1.1-8: 0.429 at m = 0.98,
// so 0.991).
GTEST_TEST(DynamicSupersonicRates, TriangleDampingIsContinuousAcrossTheSonicEdge) {
  const float mach = std::sqrt(2.0f);
  float damping[2];
  const float m_side[2] = {0.98f, 1.02f};
  for (int k = 0; k < 2; ++k) {
    const float tan_le = 1.0f / m_side[k];
    SupersonicSurface s = surface(mach, 4.0f / tan_le, 0.0f, tan_le, 1.0f, 2.0f / 3.0f, 2.0f / 3.0f);
    SupersonicWork w;
    const float clq = supersonic_clq(s, false, w, "SUPPAW");
    SupersonicCmqIn in;
    in.clq = clq;
    const float cmq = supersonic_cmq(s, in, w, "SUPCMQ");
    ASSERT_NE(cmq, UNUSED) << k;
    damping[k] = -cmq * RAD;  // beta 1
  }
  EXPECT_NEAR(damping[0], 0.01028f * RAD * 3.92f * 0.4293f, 0.005f);
  // The two readings meet within 4 % (3 % apart at m 0.98 and 1.02).
  EXPECT_NEAR(damping[1], damping[0], 0.04f * damping[0]);
}

// Linear theory gives the pitch-rate lift about the aerodynamic centre and
// the Mach term of the angle-of-attack-rate lift from one integral,
// 2 rho beta (J0 - I1): charts 7.1.1.1-11 and 7.1.4.1-11 (y1) agree where
// both are computed (the given values of 7.1.4.1-11 lie at beta A 3, taper 0).
GTEST_TEST(DynamicSupersonicRates, PitchLiftAboutTheCentreIsTheMachTermOfTheRateLift) {
  for (float ba : {4.0f, 6.0f, 12.0f})
    for (float theta : {20.0f, 24.0f, 32.0f, 40.0f})
      for (float taper : {0.0f, 0.5f, 1.0f})
        EXPECT_NEAR(TLIN3X(rc::fig_7_1_1_1_11, ba, theta, taper, "TEST"),
                    TLIN3X(rc::fig_7_1_4_1_11a, ba, theta, taper, "TEST"), 1e-3f)
            << ba << " " << theta << " " << taper;
}

// The given chart values are held: 7.1.4.1-11 and 7.1.4.2-13 at beta A 3,
// taper 0, and the ends of the first curve of 7.1.1.2-10.
GTEST_TEST(DynamicSupersonicRates, GivenChartValuesAreHeld) {
  struct Case {
    const Chart3<7, 15, 5>* chart;
    float theta, value;
  };
  const Case cases[] = {{&rc::fig_7_1_4_1_11a, 0, 0},     {&rc::fig_7_1_4_1_11a, 8, 0.22f},
                        {&rc::fig_7_1_4_1_11a, 12, 0.3f}, {&rc::fig_7_1_4_1_11a, 16, 0.36f},
                        {&rc::fig_7_1_4_1_11a, 45, 0.39f}, {&rc::fig_7_1_4_1_11b, 0, 4},
                        {&rc::fig_7_1_4_1_11b, 8, 3.85f}, {&rc::fig_7_1_4_1_11b, 12, 3.78f},
                        {&rc::fig_7_1_4_1_11b, 45, 3.72f}, {&rc::fig_7_1_4_2_13a, 0, 6},
                        {&rc::fig_7_1_4_2_13a, 8, 5.5f},  {&rc::fig_7_1_4_2_13a, 12, 5.4f},
                        {&rc::fig_7_1_4_2_13a, 16, 5.43f}, {&rc::fig_7_1_4_2_13a, 45, 7},
                        {&rc::fig_7_1_4_2_13b, 0, -3},    {&rc::fig_7_1_4_2_13b, 8, -3},
                        {&rc::fig_7_1_4_2_13b, 12, -3.05f}, {&rc::fig_7_1_4_2_13b, 45, -3.75f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(TLIN3X(*c.chart, 3.0f, c.theta, 0.0f, "TEST"), c.value) << c.theta;
  EXPECT_FLOAT_EQ(TLIN3X(rc::fig_7_1_1_2_10, 1.0f, 0.0f, 0.0f, "TEST"), 1.0f);
  EXPECT_FLOAT_EQ(TLIN3X(rc::fig_7_1_1_2_10, 1.0f, 45.0f, 0.0f, "TEST"), 0.88f);
}

// A subsonic leading edge with taper 0.1: CLQ and CMQ are the straight-line
// blends at 0.1 of the triangular values and those of the tapered charts at
// taper 0.25 (the same planform read at taper 0 and 0.25; moment reference
// at the aerodynamic centre, so that CMQ is the value before the transfer,
// and the centre at two thirds of the planform's extent, 3.2 of its 4.8, so
// that the triangular CMQ takes no share of the CLQ the blend leaves).
GTEST_TEST(DynamicSupersonicRates, SmallTaperBlendsTheTriangleAndTaperQuarter) {
  const SupersonicSurface base = surface(1.5f, 2.0f, 0.1f, 2.0f, 4.0f, 0.8f, 3.2f);
  ASSERT_NEAR(base.xext, 4.8f, 1e-5f);
  auto pitch = [&](float taper, float& clq, float& cmq) {
    SupersonicSurface s = base;
    s.taper = taper;
    SupersonicWork w;
    clq = supersonic_clq(s, false, w, "SUPPAW");
    SupersonicCmqIn in;
    in.clq = clq;
    cmq = supersonic_cmq(s, in, w, "SUPCMQ");
  };
  float clq0, cmq0, clq25, cmq25, clq1, cmq1;
  pitch(0.0f, clq0, cmq0);
  pitch(0.25f, clq25, cmq25);
  pitch(0.1f, clq1, cmq1);
  for (float v : {clq0, cmq0, clq25, cmq25, clq1, cmq1}) {
    ASSERT_NE(v, UNUSED);
    EXPECT_TRUE(std::isfinite(v));
  }
  EXPECT_NEAR(clq1, clq0 + (clq25 - clq0) * 0.1f / 0.25f, 1e-5f);
  EXPECT_NEAR(cmq1, cmq0 + (cmq25 - cmq0) * 0.4f, 1e-5f);
  // Taper above 0.75 has no supersonic CMQ with a subsonic leading edge.
  float clq8, cmq8;
  pitch(0.8f, clq8, cmq8);
  EXPECT_EQ(cmq8, UNUSED);
}

}  // namespace
}  // namespace veldor
