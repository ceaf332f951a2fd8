// Supersonic symmetric flaps: the plain flap's lift and moment against
// Ackeret theory and the Mach cone of the tip, its hinge moments against the
// two-dimensional flat plate and the second-order thickness correction, the
// chord-extending devices' lift-curve slope, and the edges behind their Mach
// lines.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/controls.hpp"
#include "controls/supersonic_controls.hpp"
#include "device_fixture.hpp"
#include "flap_oracles.hpp"

namespace veldor {
namespace {

using device_fixture::Flap;
using device_fixture::Wing;
namespace dev = iom::dev;
namespace spr = powr::spr;

// The device fixture's rectangular wing (semi-span 10, chord 2, no body) at a
// supersonic Mach number, with the moment reference and the wing apex.
void supersonic(float mach, const Wing& w = {}, const Flap& f = {}) {
  device_fixture::build(w, f);
  State& s = st();
  s.flolog.seti(flolog::LSUBS, 0);
  s.flolog.seti(flolog::LSUPER, 1);
  s.flgtcd.set(flgtcd::MACH, mach);
  s.wingd.set(surf::MACTHE, w.chord);
  s.syntss.set(syntss::XW, 1.0f);
  s.syntss.set(syntss::XCG, 1.5f);
  s.flapin.set(flapin::PHETE, 0.0f);
}

void run_pass() {
  State& s = st();
  s.overly.seti(overly::IPASS, 2);
  M51O63();
  MAIN07();
}

double B_of(double m) { return std::sqrt(m * m - 1.0); }

// An inboard flap well clear of the tip's Mach cone, on an unswept wing, with
// a wedge-less section: Ackeret's two-dimensional flap, D(CL) = 4 delta / B
// S_flap / SREF, D(CM) = -D(CL)(x_hinge + cf / 2 - XCG) / c, and the flat
// plate's hinge moment due to angle of attack -2 / B per radian on twice the
// area moment about the hinge. The flap's side edges lie on the wing: its
// hinge moment due to deflection loses at each end 2 / (3 pi c), c = B span /
// chord.
GTEST_TEST(SupersonicFlap, AckeretFlapBetweenTwoEnds) {
  Flap f;
  f.span_in = 2.0f;
  f.span_out = 6.0f;
  f.chord_in = f.chord_out = 0.5f;
  f.n = 2;
  for (float mach : {1.6f, 2.0f, 3.0f}) {
    supersonic(mach, {}, f);
    run_pass();
    const State& s = st();
    const double B = B_of(mach), sref = 40.0, area = 2 * 0.5 * 4.0;
    for (int k = 0; k < 2; ++k) {
      const double d = f.delta[k];
      const double dcl = 4.0 * d / (57.29578 * B) * area / sref;
      EXPECT_NEAR(s.iwing.r(dev::DCL + k), dcl, 1e-5 * dcl) << mach;
      // Hinge at 1 + 2 - 0.5 aft of the nose; XCG 1.5, reference chord 2.
      EXPECT_NEAR(s.iwing.r(dev::DCM + k), -dcl * (2.5 + 0.25 - 1.5) / 2.0, 1e-5 * dcl) << mach;
    }
    EXPECT_NEAR(s.iwing.r(dev::CHA), -2.0 / (57.29578 * B), 1e-6) << mach;
    const double c = B * 4.0 / 0.5;
    EXPECT_NEAR(s.iwing.r(dev::CHD), -4.0 / (57.29578 * B) * (0.5 - 2.0 / (3.0 * oracle::kPi * c)),
                1e-6)
        << mach;
    EXPECT_EQ(s.iwing.r(dev::CHD + 1), UNUSED);
    EXPECT_EQ(s.iwing.r(dev::CHA + 1), NOTCMP);
    EXPECT_EQ(s.iwing.r(dev::DCLMAX), UNUSED);
  }
}

// A constant-chord flap whose outboard end is the tip: the tip's Mach cone
// takes cf / (4 B span) of its lift. The constant-chord form takes B span /
// chord (the tapered form of a taper near 1 meets it there); twice that
// would keep only half the tip loss.
GTEST_TEST(SupersonicFlap, TipFlapLosesTheTipConeLift) {
  Flap f;
  f.span_in = 7.0f;
  f.span_out = 10.0f;
  f.chord_in = f.chord_out = 0.8f;
  f.n = 1;
  f.delta[0] = 10.0f;
  const float mach = 1.5f;
  supersonic(mach, {}, f);
  run_pass();
  const double B = B_of(mach), area = 2 * 0.8 * 3.0;
  const double loss = 0.8 / (4.0 * B * 3.0);
  const double want = 4.0 * 10.0 / (57.29578 * B) * (1.0 - loss) * area / 40.0;
  EXPECT_NEAR(st().iwing.r(dev::DCL), want, 1e-5 * want);
  // The tapered form, with a taper just off 1 (its hinge line a little
  // swept), gives the same lift.
  const std::optional<ControlCoefficients> t =
      control_coefficients((1.0f - 0.995f) * 0.8f / 3.0f / static_cast<float>(B), 0.0f, 0.995f,
                           static_cast<float>(B), false, true);
  ASSERT_TRUE(t);
  EXPECT_NEAR(t->lift, st().powr.r(spr::DFL1), 2e-3 * t->lift);
}

// The tapered and constant-chord forms meet at taper 1 for every variant:
// lift, the three moments, with and without the tip.
GTEST_TEST(SupersonicFlap, TaperedFormMeetsTheConstantChordForm) {
  const float B = 1.5f, span = 3.0f, chord = 1.0f;
  for (bool between : {false, true}) {
    const std::optional<ControlCoefficients> k =
        control_coefficients(0, 0, B * span / chord, B, between, false);
    ASSERT_TRUE(k);
    for (float lam : {0.99f, 1.01f}) {
      const std::optional<ControlCoefficients> t =
          control_coefficients((1.0f - lam) * chord / span / B, 0.0f, lam, B, between, true);
      ASSERT_TRUE(t) << lam;
      EXPECT_NEAR(t->lift, k->lift, 2e-3 * k->lift) << lam << between;
      EXPECT_NEAR(t->span_moment, k->span_moment, 5e-3 * k->lift) << lam << between;
      EXPECT_NEAR(t->chord_moment, k->chord_moment, 5e-3 * k->lift) << lam << between;
      EXPECT_NEAR(t->hinge, k->hinge, 5e-3 * k->lift) << lam << between;
    }
  }
}

// The second-order thickness correction of the hinge moment due to
// deflection, 1 - (4/3)(C2 / C1) xt (2f + 1), takes the thickness ratio
// normal to the hinge line: with TOVC 0 there is none whatever the position
// of maximum thickness; with TOVC 0.05 it is the formula's.
GTEST_TEST(SupersonicFlap, HingeMomentThicknessTermReadsTheThicknessRatio) {
  Flap f;
  f.span_in = 2.0f;
  f.span_out = 6.0f;
  f.n = 1;
  const float mach = 2.0f;
  Wing w;
  w.tovc = 0.0f;
  supersonic(mach, w, f);
  st().wingi.set(surfi::XOVC, 0.5f);
  run_pass();
  EXPECT_FLOAT_EQ(st().iwing.r(dev::CHD), st().powr.r(spr::DFL4));
  w.tovc = 0.05f;
  supersonic(mach, w, f);
  st().wingi.set(surfi::XOVC, 0.5f);
  run_pass();
  const State& s = st();
  const double C1 = s.powr.r(spr::C1), C2 = s.powr.r(spr::C2);
  const double cf = 0.5, cm = 2.0, f_ = (cm - cf) / cm, xt = 0.05;
  EXPECT_NEAR(s.iwing.r(dev::CHD),
              s.powr.r(spr::DFL4) * (1.0 - 4.0 / 3.0 * (C2 / C1) * xt * (2 * f_ + 1)), 1e-6);
  // At Mach 2 the correction keeps the sign of the linear term.
  EXPECT_LT(s.iwing.r(dev::CHD), 0.0f);
  EXPECT_NEAR(C2, (2.4 * 16 - 4 * 3) / (2 * 9.0), 1e-5);
}

// A leading edge, hinge line or trailing edge behind its Mach lines, swept
// either way: no hinge moment, lift or moment (and no NaN); the hinge-line
// parameter exactly 1 too.
GTEST_TEST(SupersonicFlap, EdgesBehindTheirMachLinesComputeNothing) {
  Flap f;
  f.span_in = 2.0f;
  f.span_out = 6.0f;
  f.n = 1;
  const float mach = 1.5f;
  const float B = std::sqrt(mach * mach - 1.0f);
  for (float tan_le : {1.2f * B, -1.2f * B, -B}) {
    supersonic(mach, {}, f);
    State& s = st();
    s.wingd.angle(surf::SWLEI).set_tan(tan_le);
    run_pass();
    EXPECT_EQ(s.iwing.r(dev::CHA), UNUSED) << tan_le;
    EXPECT_EQ(s.iwing.r(dev::DCL), UNUSED) << tan_le;
    EXPECT_EQ(s.iwing.r(dev::CHD), UNUSED) << tan_le;
  }
  // The hinge line through the flap's leading edges swept to the Mach line.
  f.chord_out = 0.5f - 4.0f * B;
  f.chord_in = 0.5f;
  supersonic(mach, {}, f);
  run_pass();
  EXPECT_EQ(st().iwing.r(dev::CHA), UNUSED);
}

// Degenerate flaps store nothing and no non-number: ends together, no chord.
GTEST_TEST(SupersonicFlap, DegenerateFlapsStoreNothing) {
  Flap f;
  f.span_in = f.span_out = 4.0f;
  supersonic(2.0f, {}, f);
  run_pass();
  EXPECT_EQ(st().iwing.r(dev::DCL), UNUSED);
  EXPECT_EQ(st().iwing.r(dev::CHA), UNUSED);
  Flap g;
  g.chord_in = 0.0f;
  g.chord_out = 0.0f;
  supersonic(2.0f, {}, g);
  run_pass();
  EXPECT_EQ(st().iwing.r(dev::DCL), UNUSED);
  for (int k = 0; k < 2; ++k) {
    EXPECT_FALSE(std::isnan(st().iwing.r(dev::DCM + k)));
    EXPECT_FALSE(std::isnan(st().iwing.r(dev::CLAD + k)));
  }
}

// Chord-extending devices: (CLA)D = CLA (1 + sum of strip area times the
// increase of the extended-chord ratio over SREF), the strips covering the
// device's span only. Extended chords equal to the local chords leave CLA.
GTEST_TEST(SupersonicFlap, ChordExtensionOverTheDeviceSpan) {
  Flap f;
  f.ftype = 3;
  f.span_in = 2.0f;
  f.span_out = 6.0f;
  f.n = 2;
  supersonic(2.0f, {}, f);
  State& s = st();
  s.iwing.set(iom::CLA, 0.05f);
  s.flapin.set(flapin::CPRMEI, 2.0f);
  s.flapin.set(flapin::CPRMEO, 2.0f);
  s.flapin.set(flapin::CPRMEI + 1, 2.5f);
  s.flapin.set(flapin::CPRMEO + 1, 2.5f);
  run_pass();
  EXPECT_FLOAT_EQ(s.iwing.r(dev::CLAD), 0.05f);
  // Area 2 x 4 x 2 = 16 ft^2 extended by a quarter: 1 + 16 x 0.25 / 40.
  EXPECT_NEAR(s.iwing.r(dev::CLAD + 1), 0.05 * (1.0 + 16.0 * 0.25 / 40.0), 1e-7);
  EXPECT_EQ(s.iwing.r(dev::DCL), UNUSED);
  EXPECT_EQ(s.iwing.r(dev::CHA), UNUSED);
}

}  // namespace
}  // namespace veldor
