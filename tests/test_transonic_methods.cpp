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

// A body of length 30 and largest diameter 3 with its subsonic and
// supersonic anchors, of base diameter d_base.
BodyInput test_body(float d_base) {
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
  b.d_base = d_base;
  b.d_max = 3;
  b.cd0_sup = 0.05f;
  return b;
}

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
  BodyInput b = test_body(0.5f);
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

GTEST_TEST_F(TransonicSlope, DeltaWingWithSupersonicLeadingEdge) {
  // A delta of A = 6 (tan LE = 2/3, A tan = 4), sharp edge: at Mach 1.3 to
  // 1.5 beta / tan is above 1, the leading edge supersonic, and linear
  // theory gives the two-dimensional CLA = 4 / beta. beta^2 CLA = 4 beta is
  // of the fitted form, so dCLA/dM at 1.4 is the analytic -4 M / beta^3.
  SupersonicInput in;
  in.aspect = 6;
  in.taper = 0;
  in.taper_inboard = 0;
  in.tan_le = 2.0f / 3.0f;
  in.sweep_deg = static_cast<float>(std::atan(2.0 / 3.0) * kDegD);
  in.cos_le = static_cast<float>(3 / std::sqrt(13.0));
  in.deltay = 0;
  in.sexp_sref = 0.8f;
  const SupersonicSlope r = supersonic_slope(in);
  const double mach[3] = {1.3, 1.4, 1.5};
  for (int k = 0; k < 3; ++k) {
    const double b = std::sqrt(mach[k] * mach[k] - 1);
    ASSERT_GT(b * 1.5, 1.0);
    EXPECT_NEAR(r.cla[k], 4 / b * 0.8 / kDegD, 1e-6) << mach[k];
  }
  const double b = std::sqrt(0.96);
  EXPECT_NEAR(r.dcladm, -4 * 1.4 / (b * b * b) * 0.8 / kDegD, 5e-6);
}

GTEST_TEST_F(TransonicSlope, MaximumLiftOfALowAspectRatioSurface) {
  // A delta of A = 2 swept 60 degrees, ARCL 3: C1 = C2 = 0 at taper 0
  // (published 4.1.3.4-24B), so the aspect-ratio limit is ARCL / cos LE = 6
  // and the surface is of low aspect ratio. By hand:
  //   parameter (C1 + 1) A cos LE / 0.8 = 1.25, P = (C2 + 1) A tan LE = 2 sqrt 3;
  //   base angle, published 4.1.3.4-25A between 32 (1.2) and 28 (1.6): 31.5;
  //   angle increment (P below 4.5, curve A cos LE (1 + 4 taper^2) = 1): the
  //     chart's construction, the value at P = 0 (10 at curve 0 to -8.5 at
  //     30) falling linearly to 0 at P = 4.5: (10 - 18.5 / 30)(1 - P / 4.5);
  //   factor of 4.1.3.4-26B: 1 up to P = 4 (published);
  //   Mach increments at 1.2 (charts' construction): -8 sqrt(X / 5) degrees
  //     and -0.3 sqrt(X / 3) at X = (C1 + 1) A cos LE = 1, both 0 at 0.6;
  //   base maximum lift: the Mach-0.6 curve of 4.1.3.4-17A at P, between
  //     -0.0275 (3) and 0 (4), and the DELTAY-0 curve of 4.1.3.4-16A at 1.25,
  //     between 1.6312 (1.2) and 1.6079 (1.4), on SEXP / SREF = 0.8.
  MaxLiftInput in;
  in.aspect = 2;
  in.taper = 0;
  in.cos_le = 0.5f;
  in.tan_le = std::sqrt(3.0f);
  in.arcl = 3;
  in.ml = 0.75f;
  in.mach = 1.2f;
  in.xovc = 0.3f;
  in.deltay = 0;
  in.sexp_sref = 0.8f;
  const MaxLift r = max_lift(in);
  const double p = 2 * std::sqrt(3.0);
  EXPECT_EQ(r.c1, 0.0f);
  EXPECT_FLOAT_EQ(r.limit, 6.0f);
  ASSERT_TRUE(r.low);
  EXPECT_FLOAT_EQ(r.param, 1.25f);
  EXPECT_NEAR(r.p, p, 1e-6);
  EXPECT_NEAR(r.alpha_base, 31.5, 1e-5);
  EXPECT_NEAR(r.dalpha, (10 - 18.5 / 30) * (1 - p / 4.5), 2e-3);
  EXPECT_FLOAT_EQ(r.alpha_sum, r.alpha_base + r.dalpha);
  EXPECT_EQ(r.factor, 1.0f);
  EXPECT_NEAR(r.dalpha_mach, -8 * std::sqrt(0.2), 1e-3);
  EXPECT_NEAR(r.dclmax_mach, -0.3 * std::sqrt(1 / 3.0), 1e-4);
  const double t17 = -0.0275 * (4 - p), t16 = 1.6312 + (1.6079 - 1.6312) * 0.25;
  EXPECT_NEAR(r.clmax_base, (t17 + t16) * 0.8, 1e-5);
  EXPECT_NEAR(r.alpha_max, r.alpha_sum + r.dalpha_mach, 1e-5);
  EXPECT_NEAR(r.clmax, r.clmax_base + r.dclmax_mach * 0.8, 1e-6);
  // Maximum thickness aft of 35 % reads 4.1.3.4-16B: 1.426 (1.2) to 1.4086 (1.4).
  in.xovc = 0.4f;
  EXPECT_NEAR(max_lift(in).clmax_base, (t17 + 1.426 + (1.4086 - 1.426) * 0.25) * 0.8, 1e-5);
  // At the charts' base Mach 0.6 the Mach increments vanish: the maximum
  // lift and its angle are the Mach-0.6 base values.
  in.xovc = 0.3f;
  in.mach = 0.6f;
  const MaxLift b = max_lift(in);
  EXPECT_EQ(b.dalpha_mach, 0.0f);
  EXPECT_EQ(b.dclmax_mach, 0.0f);
  EXPECT_FLOAT_EQ(b.alpha_max, r.alpha_sum);
  EXPECT_FLOAT_EQ(b.clmax, r.clmax_base);

  // Swept 70 degrees P is above 4.5 and the increment is read on the Mach
  // curves of 4.1.3.4-25B1 at the table's first Mach number: beyond its last
  // curve (0.6) the increment is held, below it the curves differ.
  in.cos_le = static_cast<float>(std::cos(70 / kDegD));
  in.tan_le = static_cast<float>(std::tan(70 / kDegD));
  const float held = max_lift(in).dalpha;
  ASSERT_GT(max_lift(in).p, 4.5f);
  in.ml = 0.6f;
  EXPECT_EQ(max_lift(in).dalpha, held);
  in.ml = 0.4f;
  EXPECT_GT(max_lift(in).dalpha, held);
  // At the limit itself the surface is not of low aspect ratio.
  in.arcl = 2 * in.cos_le;
  const MaxLift at = max_lift(in);
  EXPECT_NEAR(at.limit, 2.0f, 1e-6f);
  EXPECT_EQ(at.low, at.limit > 2.0f);
  in.arcl = 1.9f * in.cos_le;
  EXPECT_FALSE(max_lift(in).low);
}

GTEST_TEST_F(TransonicSlope, SkinFrictionWithItsRoughnessCutoff) {
  // Exposed MAC 5 ft, roughness 0.01 in: the cutoff Reynolds number is
  // 10^I (12 x 5 / 0.01)^1.0482 with I at Mach 0.6 of the published
  // 4.1.5.1-27 intercepts (1.5778 at 0, 1.67221 at 1).
  FrictionInput in;
  in.mac = 5;
  in.rougfc = 0.01f;
  in.rn = 2.5e6f;
  in.xovc = 0.25f;
  in.tovc = 0.06f;
  in.sexp_sref = 0.8f;
  const Friction f = friction_drag(in);
  const double cut = std::pow(10.0, 1.5778 + 0.6 * (1.67221 - 1.5778)) * std::pow(6000.0, 1.0482);
  EXPECT_NEAR(f.re_cut, cut, 1e-5 * cut);
  ASSERT_LT(f.re_cut, 5 * 2.5e6f);
  EXPECT_EQ(f.re, f.re_cut);
  // Turbulent flat plate, 0.455 / (log10 Re)^2.58, within the
  // compressibility of Mach 0.6.
  const double cf = 0.455 / std::pow(std::log10(cut), 2.58);
  EXPECT_NEAR(f.cf, cf, 0.05 * cf);
  // Both sides, thickness factor 2.0 with the maximum thickness ahead of 30 %.
  EXPECT_EQ(f.tfac, 2.0f);
  EXPECT_NEAR(f.cd, (1 + 2.0 * 0.06) * f.cf * 2 * 0.8, 1e-9);
  // From 30 % on the factor is 1.2; a smooth surface is not cut off.
  in.xovc = 0.3f;
  in.rougfc = 1.0e-6f;
  const Friction g = friction_drag(in);
  EXPECT_EQ(g.tfac, 1.2f);
  EXPECT_FLOAT_EQ(g.re, 5 * 2.5e6f);
  EXPECT_NEAR(g.cd, (1 + 1.2 * 0.06) * g.cf * 2 * 0.8, 1e-9);
  EXPECT_LT(g.cf, f.cf);
}

GTEST_TEST_F(TransonicSlope, BodyDragMeetsTheSubsonicAndSupersonicBodies) {
  BodyInput b = test_body(1.2f);
  // Up to Mach 0.75 the base drag is the subsonic body's, so that the
  // zero-lift drag (friction + pressure + base) is the subsonic body's too.
  for (float m : {0.6f, 0.7f, 0.75f}) {
    b.mach = m;
    const Body s = body_values(b);
    EXPECT_NEAR(s.base, 0.004, 2e-6) << m;
    EXPECT_NEAR(s.cd0, 0.020, 2e-6) << m;
  }
  // The base pressure rises through Mach 1 to 0.38 / 0.12 of its subsonic
  // value by Mach 1.2, whatever the base: the base drag scales with the
  // subsonic one.
  b.mach = 1.2f;
  const Body hi = body_values(b);
  EXPECT_NEAR(hi.base, 0.004 * 0.38 / 0.12, 1e-4);
  // From Mach 1.05 the wave drag is the minimum of a slender body of its
  // length and largest diameter (Sears-Haack), (9 pi^2 / 8)(d / l)^2 on the
  // frontal area, up to the chart's four figures; the pressure drag is gone.
  const double frontal = kPiD * 9 / 4;
  const double sears_haack = 9 * kPiD * kPiD / 8 / 100 * frontal / 100;
  EXPECT_NEAR(hi.wave, sears_haack, 5e-4 * sears_haack);
  EXPECT_EQ(hi.pressure, 0.0f);
  EXPECT_NEAR(hi.cd0, hi.friction + hi.pressure + hi.base + hi.wave, 1e-7);
  // Between 1.2 and 1.4 the wave drag stays the slender-body value and the
  // drag blends linearly into the supersonic body's.
  for (float m : {1.25f, 1.3f, 1.39f}) {
    b.mach = m;
    const Body r = body_values(b);
    EXPECT_NEAR(r.wave, hi.wave, 1e-4 * hi.wave) << m;
    const double w = (m - 1.2) / 0.2;
    EXPECT_NEAR(r.cd0, (1 - w) * (r.friction + r.base + r.wave) + w * 0.05, 1e-6) << m;
  }
}

GTEST_TEST_F(TransonicSlope, WaveDragFollowsTransonicSimilarityAndSimpleSweep) {
  // At the sonic point of the table (c = 1, X = 0) two surfaces of the same
  // A (t/c)^(1/3) differ only by (t/c)^(5/3): transonic similarity.
  WaveInput thin, thick;
  thin.tovc = 0.04f;
  thin.aspect = 4;
  thick.tovc = 0.08f;
  thick.aspect = 4 * std::pow(0.5f, 0.3333f);
  const WaveDrag a = wave_drag(thin, 1.0f), b = wave_drag(thick, 1.0f);
  ASSERT_GT(a.cd[10], 0.0f);
  EXPECT_NEAR(b.cd[10] / a.cd[10], std::pow(2.0, 1.666), 1e-5);
  // Simple sweep: the swept surface has the unswept surface's wave drag at
  // the Mach number normal to its quarter-chord line, c / sqrt(cos), times
  // cos^2.5; the faired curve passes through every table point.
  WaveInput swept = thin;
  swept.cos_c4 = 0.81f;
  const WaveDrag w = wave_drag(swept, 1.0f);
  for (std::size_t k = 0; k < 15; ++k) {
    EXPECT_NEAR(w.cd[k], std::pow(0.81, 2.5) * a.cd[k], 1e-6 * a.cd[k] + 1e-12) << k;
    EXPECT_NEAR(wave_drag(swept, w.mach[k]).faired, w.cd[k], 1e-6 * w.cd[k] + 1e-9) << k;
  }
}

}  // namespace
}  // namespace veldor
