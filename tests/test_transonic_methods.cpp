// The transonic surface and body methods on plain values against closed
// forms: the subsonic end of the lift-curve-slope table, the supersonic slope
// of a rectangular and a delta wing and its Mach derivative, the force-break
// Mach numbers, the wave drag of a surface without thickness, and the body's
// drag due to lift and blends.
#include <gtest/gtest.h>

#include <cmath>

#include "lookup_fixture.hpp"
#include "supersonic/methods.hpp"
#include "transonic/surface_methods.hpp"

namespace veldor {
namespace {

using namespace trans;
using testing_lookup::LookupTest;

constexpr double kPiD = 3.14159265358979;
constexpr double kDegD = 57.29578;

// The subsonic lift-curve slope 2 pi A / (2 + sqrt((A beta / kappa)^2 + 4))
// of an unswept surface, per degree, and its derivative in Mach number.
double subsonic_cla(double a, double kappa, double m) {
  const double b = std::sqrt(1 - m * m);
  return 2 * kPiD * a / (2 + std::sqrt(a * a * b * b / (kappa * kappa) + 4)) / kDegD;
}
double subsonic_dcla(double a, double kappa, double m) {
  const double h = 1e-5;
  return (subsonic_cla(a, kappa, m + h) - subsonic_cla(a, kappa, m - h)) / (2 * h);
}

using TransonicSlope = LookupTest;

GTEST_TEST_F(TransonicSlope, SubsonicEndIsTheLiftingLineSlope) {
  // A = 3 exposed, kappa 1, unswept, exposed area the reference area.
  SlopeInput in;
  in.aspect = 3;
  in.kappa = 1;
  in.tovc = 0.06f;
  in.tan_c2 = 0;
  in.sexp_sref = 1;
  // Force break at 0.95: the table starts at Mach 0.75.
  const SlopeTable t = slope_table(in, 0.95f, 0.05f, -0.06f, 0.9f);
  EXPECT_FLOAT_EQ(t.mach[0], 0.75f);
  EXPECT_NEAR(t.cla[0], 0.0682920, 2e-7);
  EXPECT_NEAR(t.cla[0], subsonic_cla(3, 1, 0.75), 2e-7);
  EXPECT_NEAR(t.s1, 0.0339643, 2e-7);
  EXPECT_NEAR(t.s1, subsonic_dcla(3, 1, 0.75), 1e-6);
  EXPECT_NEAR(t.cla06, 0.0642038, 2e-7);
  EXPECT_NEAR(t.cla06, subsonic_cla(3, 1, 0.6), 2e-7);
  // The table ascends from 0.75 through MFB, MFB + 0.07, + 0.14 to 1.4.
  EXPECT_FLOAT_EQ(t.mach[1], 0.95f);
  EXPECT_FLOAT_EQ(t.mach[4], 1.4f);
  EXPECT_FLOAT_EQ(t.cla[4], 0.05f);

  // Below the first point the table starts at the current Mach number, where
  // the faired slope is the subsonic slope itself.
  for (float m : {0.62f, 0.7f, 0.74f}) {
    const SlopeTable u = slope_table(in, 0.95f, 0.05f, -0.06f, m);
    EXPECT_FLOAT_EQ(u.mach[0], m);
    EXPECT_NEAR(u.faired, subsonic_cla(3, 1, m), 2e-7) << m;
  }
  // A force break below 0.85 lowers the first point to MFB - 0.1.
  EXPECT_FLOAT_EQ(slope_table(in, 0.82f, 0.05f, -0.06f, 0.9f).mach[0], 0.72f);
  // Above 0.98 the force break takes beta 0: the sonic slope pi A / 2, here
  // 2 pi A / 4.
  const SlopeTable s = slope_table(in, 0.99f, 0.05f, -0.06f, 0.9f);
  EXPECT_EQ(s.beta_fb, 0.0f);
  EXPECT_NEAR(s.cla_sub, 2 * kPiD * 3 / 4 / kDegD, 2e-7);
}

GTEST_TEST_F(TransonicSlope, RectangularWingAboveMachOne) {
  // Unswept rectangle of A = 3: linear theory (4 / beta)(1 - 1 / (2 beta A))
  // at 1.3, 1.4, 1.5, exactly of the fitted form, so that the derivative at
  // 1.4 is the analytic one.
  SupersonicInput in;
  in.aspect = 3;
  in.taper = 1;
  in.taper_inboard = 1;
  in.sweep_deg = 0;
  in.tan_le = 1.0e-5f;
  in.cos_le = 1;
  in.deltay = 0;
  in.sexp_sref = 1;
  const SupersonicSlope r = supersonic_slope(in);
  const double want[3] = {0.0671821, 0.0591324, 0.0531344};
  const double mach[3] = {1.3, 1.4, 1.5};
  for (int k = 0; k < 3; ++k) {
    const double b = std::sqrt(mach[k] * mach[k] - 1);
    EXPECT_NEAR(r.cla[k], want[k], 2e-7) << mach[k];
    EXPECT_NEAR(r.cla[k], 4 / b * (1 - 1 / (2 * b * 3)) / kDegD, 2e-7) << mach[k];
  }
  EXPECT_FLOAT_EQ(r.cla14, r.cla[1]);
  const double b = std::sqrt(0.96);
  const double analytic = (-4 / (b * b) + 4 / (b * b * b * 3)) * (1.4 / b) / kDegD;
  EXPECT_NEAR(r.dcladm, -0.0685593, 2e-6);
  EXPECT_NEAR(r.dcladm, analytic, 2e-6);
  // The same rectangle at beta A below 1 reads the rectangle chart: A = 1 at
  // Mach 1.3 has beta A 0.83, CLA / A = 1.96 per radian there.
  in.aspect = 1;
  EXPECT_NEAR(supersonic_cla(in, 1.3f), (1.94 + (2.0 - 1.94) * (0.8307 - 0.8) / 0.1) / kDegD,
              2e-5);
}

GTEST_TEST_F(TransonicSlope, DeltaWingWithSubsonicLeadingEdge) {
  // A delta of A = 2 and tan LE = 2 (A tan = 4, taper 0, sharp edge): linear
  // theory tan CNA = 2 pi / E(sqrt(1 - r^2)), r = beta / tan, within the
  // reading of the chart.
  SupersonicInput in;
  in.aspect = 2;
  in.taper = 0;
  in.taper_inboard = 0;
  in.sweep_deg = static_cast<float>(std::atan(2.0) * kDegD);
  in.tan_le = 2;
  in.cos_le = static_cast<float>(1 / std::sqrt(5.0));
  in.deltay = 0;
  in.sexp_sref = 1;
  for (double m : {1.3, 1.4, 1.5}) {
    const double r = std::sqrt(m * m - 1) / 2;
    const double k = std::sqrt(1 - r * r);
    // E(k) by the arithmetic-geometric mean.
    double a = 1, g = std::sqrt(1 - k * k), c = k, sum = c * c / 2, w = 0.5;
    for (int n = 0; n < 20; ++n) {
      const double an = (a + g) / 2;
      c = (a - g) / 2;
      g = std::sqrt(a * g);
      a = an;
      w *= 2;
      sum += w * c * c;
    }
    const double e = (1 - sum) * kPiD / (2 * a);
    const double cla = 2 * kPiD / e / 2 / kDegD;
    EXPECT_NEAR(supersonic_cla(in, static_cast<float>(m)), cla, 0.01 * cla) << m;
  }
}

GTEST_TEST_F(TransonicSlope, LiftSlopeChartIsLinearTheory) {
  // Chart 4.1.3.2-56A is linear lifting-surface theory: a constant-chord
  // panel of A tan = 0.25 at beta / tan = 14.286 is, in the Prandtl-Glauert
  // plane, a rectangle of beta A = 3.57 swept by 4 degrees, whose beta CNA
  // is within 1 % of the rectangle's 4 (1 - 1 / (2 beta A)).
  const double ba = 0.25 * 14.286;
  EXPECT_NEAR(supersonic::lift_slope_chart(14.286f, 0.25f, 1.0f, "4.1.3.2-56A", "T"),
              4 * (1 - 1 / (2 * ba)), 0.01 * 4 * (1 - 1 / (2 * ba)));
  // Where the tip leading edge lies ahead of the root trailing edge the
  // curves start at the slender-wing pi A tan / 2 for every taper.
  for (float l : {0.0f, 0.2f, 0.5f, 1.0f})
    EXPECT_NEAR(supersonic::lift_slope_chart(0.0f, 1.0f, l, "4.1.3.2-56A", "T"), kPiD / 2, 5e-4)
        << l;
}

GTEST_TEST_F(TransonicSlope, ForceBreakMachNumbers) {
  // Zero thickness breaks at Mach 1 whatever the aspect ratio and sweep; the
  // force break rises with sweep and falls with thickness and aspect ratio.
  EXPECT_FLOAT_EQ(force_break(0, 4, 0).mfb, 1.0f);
  EXPECT_FLOAT_EQ(force_break(0, 8, 0.5f).mfb, 1.0f);
  EXPECT_NEAR(force_break(0.14f, 8, 0).mfb0, 0.787f, 1e-6f);
  EXPECT_LT(force_break(0.12f, 6, 0).mfb0, force_break(0.06f, 6, 0).mfb0);
  EXPECT_LT(force_break(0.06f, 6, 0).mfb0, force_break(0.06f, 2, 0).mfb0);
  EXPECT_LT(force_break(0.1f, 4, 0).mfb, force_break(0.1f, 4, 0.5236f).mfb);
  EXPECT_NEAR(force_break(0.1f, 4, 1.5708f).mfb, 1.0f, 1e-4f);
}

GTEST_TEST_F(TransonicSlope, WaveDragOfThinAndZeroThickness) {
  WaveInput in;
  in.aspect = 3;
  in.cos_c4 = 1;
  in.sexp_sref = 0.8f;
  // No thickness, no wave drag: every table value and the faired value 0.
  in.tovc = 0;
  const WaveDrag z = wave_drag(in, 1.0f);
  for (float v : z.cd) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(z.faired, 0.0f);
  EXPECT_FLOAT_EQ(z.mach[10], 1.0f);
  // A thin surface: finite everywhere, largest near Mach 1, never negative
  // beyond the table; with sweep the table Mach numbers rise as c / sqrt(cos).
  in.tovc = 0.05f;
  const WaveDrag w = wave_drag(in, 1.0f);
  for (float v : w.cd) EXPECT_TRUE(std::isfinite(v) && v >= 0.0f);
  EXPECT_GT(w.cd[10], w.cd[5]);
  EXPECT_GT(w.faired, 0.0f);
  EXPECT_GE(wave_drag(in, 1.8f).faired, 0.0f);
  in.cos_c4 = 0.81f;
  EXPECT_FLOAT_EQ(wave_drag(in, 1.0f).mach[0], 0.6f / 0.9f);
}

GTEST_TEST_F(TransonicSlope, BodyDragDueToLiftAndBlends) {
  // Slender body: the drag due to lift is CN alpha with CN = 2 alpha Sb / Sref.
  for (float a : {0.0f, 4.0f, -8.0f, 20.0f}) {
    const double r = a / kDegD;
    EXPECT_NEAR(body_drag(0.02f, a, 3.0f, 100.0f), 0.02 + r * r * 3 / 100, 1e-8) << a;
  }
  BodyInput b;
  b.sref = 100;
  b.cla_sub = 0.010f;
  b.cma_sub = 0.030f;
  b.cla_sup = 0.014f;
  b.cma_sup = 0.040f;
  b.cf = 0.003f;
  b.swet = 300;
  b.cd0_sub = 0.020f;
  b.cd_base_sub = 0.004f;
  b.base_area = 2;
  b.length = 30;
  b.d_base = 0.5f;
  b.d_max = 3;
  b.cd0_sup = 0.05f;
  // The slopes run linearly from the subsonic value at 0.6 to the
  // supersonic one at 1.4; the drag reaches the supersonic value at 1.4.
  b.mach = 0.6f;
  Body r = body_values(b);
  EXPECT_FLOAT_EQ(r.cla, 0.010f);
  EXPECT_FLOAT_EQ(r.cma, 0.030f);
  EXPECT_EQ(r.wave, 0.0f);
  EXPECT_FLOAT_EQ(r.d_base, 0.9f);  // raised to 0.3 of the largest diameter
  EXPECT_NEAR(r.pressure, 0.020 - 0.004 - 0.003 * 300 / 100.0, 1e-8);
  b.mach = 1.0f;
  r = body_values(b);
  EXPECT_NEAR(r.cla, 0.012, 1e-8);
  b.mach = 1.1f;
  EXPECT_NEAR(body_values(b).pressure, 0.5 * (0.020 - 0.004 - 0.009), 1e-8);
  b.mach = 1.4f;
  r = body_values(b);
  EXPECT_FLOAT_EQ(r.cla, 0.014f);
  EXPECT_EQ(r.pressure, 0.0f);
  EXPECT_NEAR(r.cd0, 0.05, 1e-7);
}

}  // namespace
}  // namespace veldor
