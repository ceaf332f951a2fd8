// Symmetric flap lift, hinge moments and flap pitching moment against
// thin-airfoil theory, the identities of the strip method, and the
// per-deflection choice of the user's section lift increment.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/controls.hpp"
#include "device_fixture.hpp"
#include "flap_oracles.hpp"
#include "run/run.hpp"

namespace veldor {
namespace {

using device_fixture::build;
using device_fixture::Flap;
using device_fixture::run_pass;
using device_fixture::Wing;
namespace dev = iom::dev;

float dcl(int k) { return st().iwing.r(dev::DCL + k); }

// A whole-chord, full-span "flap" with the user's section increment
// SCLD = clalpha delta is an incidence change: D(CL) = CLA delta exactly (the
// -1 curve of 6.1.4.1-14 is 1 at every aspect ratio). With SCLD = 0.1
// clalpha delta the published -0.1 curve applies: at A = 4, R = 1.46.
GTEST_TEST(FlapLift, UserSectionIncrementOnFullSpanFlap) {
  struct Case {
    float fraction, semispan, ratio;
  };
  for (Case c : {Case{1.0f, 10.0f, 1.0f}, Case{0.1f, 4.0f, 1.46f}}) {
    Wing w;
    w.semispan = c.semispan;
    Flap f;
    f.span_out = c.semispan;
    build(w, f);
    State& s = st();
    for (int k = 0; k < 2; ++k)
      s.flapin.set(flapin::SCLD + k, c.fraction * w.cla_section * f.delta[k]);
    run_pass();
    for (int k = 0; k < 2; ++k)
      EXPECT_NEAR(dcl(k), c.ratio * c.fraction * w.cla_wing * f.delta[k], 1e-5f)
          << "fraction " << c.fraction << " deflection " << k;
    // Translating devices only have a slope with the device deflected.
    EXPECT_EQ(s.iwing.r(dev::CLAD), UNUSED);
  }
}

// Plain flap by the charts, zero thickness, section slope 2 pi per radian:
// at a trailing-edge angle parameter of 0.2 and R = 1E6 the slope ratio is
// 0.685 (published), so 6.1.1.1-39B holds its published 0.7 curve (0.452 at
// cf/c 0.25); 39A gives 3.82 per radian and K' is 1 at 10 degrees. Then
// D(CL) = R K' e1 (39A / 57.3) delta CLA / clalpha, with R the 6.1.4.1-14
// ratio of the strips; the stations carry -tau of thin-airfoil theory.
GTEST_TEST(FlapLift, PlainFlapFollowsThinAirfoilCharts) {
  struct Case {
    float cf, tau;
  };
  for (Case c : {Case{0.2f, 0.3958f}, Case{0.5f, 0.6090f}, Case{1.0f, 0.8183f}}) {
    Wing w;
    w.cla_section = 2.0f * 3.1415927f / RAD;
    Flap f;
    f.chord_in = f.chord_out = c.cf;
    f.n = 1;
    f.delta[0] = 10.0f;
    build(w, f);
    st().flapin.set(flapin::PHETE, 0.2f);
    st().flgtcd.set(flgtcd::RNNUB, 5.0e5f);  // R = 1E6 on the 2 ft chord
    run_pass();
    const State& s = st();
    EXPECT_NEAR(oracle::tau(c.cf / w.chord), c.tau, 1e-4);
    // 6.1.4.1-13A at the stations is -tau of thin-airfoil theory, as digitised.
    EXPECT_NEAR(s.powr.r(powr::flp::EFF13), -c.tau, 0.012f);
    EXPECT_NEAR(s.powr.r(powr::flp::P88A), 0.685f, 1e-6f);
    const float r = s.powr.r(powr::flp::K14);
    const float e1 = s.powr.r(powr::flp::K39B), e2 = s.powr.r(powr::flp::CL39A);
    if (c.cf == 0.5f) {
      EXPECT_FLOAT_EQ(e1, 0.452f);
      EXPECT_FLOAT_EQ(e2, 3.82f);
    }
    EXPECT_NEAR(e2, 2.0f * 3.1415927f * c.tau, 0.01f * e2);
    // The correction is below 1; the three-dimensional ratio lies between the
    // whole-chord 1 and the published -0.1 curve (1.325 at A 6, 1.245 at 8; A = 10).
    EXPECT_LT(e1, 1.0f);
    EXPECT_GT(r, 1.0f);
    EXPECT_LT(r, 1.245f);
    EXPECT_NEAR(dcl(0), r * e1 * (e2 / RAD) * 10.0f * w.cla_wing / w.cla_section, 1e-5f);
    // Full span: the strip span-factor steps sum to 1.
    float kb = 0.0f;
    for (int j = 0; j < 4; ++j) kb += s.powr.r(powr::flp::DKB + j);
    EXPECT_FLOAT_EQ(kb, 1.0f);
  }
}

// The user's increment decides per deflection: SCLD given for the second of
// three deflections only leaves the third on the charts, as if no SCLD had
// been given (a sticky choice gave D(CL) near 0 there); hinge moments and
// the flap moment of the third deflection are those of the charts too.
GTEST_TEST(FlapLift, UserIncrementDecidesPerDeflection) {
  Flap f;
  f.n = 3;
  f.delta[0] = 10.0f;
  f.delta[1] = 15.0f;
  f.delta[2] = 20.0f;
  build({}, f);
  run_pass();
  State& s = st();
  const float plain[3] = {dcl(0), dcl(1), dcl(2)};
  const float chd = s.iwing.r(dev::CHD + 2), dcm = s.iwing.r(dev::DCM + 2);
  ASSERT_GT(plain[2], 0.05f);
  build({}, f);
  st().flapin.set(flapin::SCLD + 1, 0.5f);
  run_pass();
  EXPECT_FLOAT_EQ(dcl(0), plain[0]);
  EXPECT_NE(dcl(1), plain[1]);
  EXPECT_FLOAT_EQ(dcl(2), plain[2]);
  EXPECT_FLOAT_EQ(st().iwing.r(dev::CHD + 2), chd);
  EXPECT_FLOAT_EQ(st().iwing.r(dev::DCM + 2), dcm);
}

// The added deflection: NDELTA 3 runs four deflections, the last at 0.01
// degrees; NDELTA is as read afterwards. Zero deflections become 0.01.
GTEST_TEST(FlapLift, AddedZeroDeflection) {
  Flap f;
  f.n = 3;
  f.delta[0] = 10.0f;
  f.delta[1] = 0.0f;
  f.delta[2] = 30.0f;
  build({}, f);
  run_pass();
  const State& s = st();
  EXPECT_EQ(s.flapin.r(flapin::NDELTA), 3.0f);
  EXPECT_EQ(s.flapin.r(flapin::DELTA + 1), 0.01f);
  EXPECT_EQ(s.flapin.r(flapin::DELTA + 3), 0.01f);
  EXPECT_NE(dcl(3), UNUSED);
  EXPECT_NEAR(dcl(3), dcl(1), 1e-7f);
  EXPECT_EQ(dcl(4), UNUSED);
  // A count not given stays not given.
  build({}, f);
  st().flapin.set(flapin::NDELTA, UNUSED);
  run_pass();
  EXPECT_EQ(st().flapin.r(flapin::NDELTA), UNUSED);
}

// Maximum lift of a plain flap: KL kt kr kc kd Sf / SREF with the published
// factors: zero thickness kt = 1 (12AD), kr = 1, kc at 100 rm = 25 from
// 12B1 (0.99 + (1.04 - 0.99) / 4), kd at 20 degrees 0.57 (13A4); unswept
// KL = 0.92; the full-span flap covers SREF.
GTEST_TEST(FlapLift, MaximumLiftIncrementOfPlainFlap) {
  Flap f;
  f.n = 1;
  f.delta[0] = 20.0f;
  build({}, f);
  run_pass();
  const float kc = 0.99f + (1.04f - 0.99f) * 0.25f;
  EXPECT_NEAR(st().powr.r(powr::flp::RMAC), 0.25f, 1e-6f);
  EXPECT_NEAR(st().iwing.r(dev::DCLMAX), 0.92f * kc * 0.57f, 1e-5f);
}

// A translating device with extended chords equal to the local chord has the
// clean slope; an extension c'/c adds CLA (c'/c - 1) Sf / SREF.
GTEST_TEST(FlapLift, ExtendedChordSlope) {
  for (float ext : {2.0f, 2.5f}) {
    Flap f;
    f.ftype = 2;
    f.n = 1;
    f.delta[0] = 20.0f;
    build({}, f);
    st().flapin.set(flapin::CPRMEI, ext);
    st().flapin.set(flapin::CPRMEO, ext);
    run_pass();
    EXPECT_NEAR(st().iwing.r(dev::CLAD), 0.08f * (1.0f + (ext / 2.0f - 1.0f)), 1e-6f);
  }
}

// Glauert's section hinge-moment derivatives (thin airfoil, per radian, on
// the square of the flap chord) against the zero-thickness curves of the
// hinge charts: Cha -0.3449, -0.5653, -0.7448 and Chd -0.8842, -0.9436,
// -1.0127 at cf/c 0.1, 0.25, 0.4.
GTEST_TEST(HingeMoments, SectionDerivativesAreGlauertsAtZeroThickness) {
  struct Case {
    float cf, cha, chd;
  };
  for (Case c : {Case{0.1f, -0.3449f, -0.8842f}, Case{0.25f, -0.5653f, -0.9436f},
                 Case{0.4f, -0.7448f, -1.0127f}}) {
    EXPECT_NEAR(oracle::glauert_cha(c.cf), c.cha, 1e-4);
    EXPECT_NEAR(oracle::glauert_chd(c.cf), c.chd, 1e-4);
    Flap f;
    f.chord_in = f.chord_out = 2.0f * c.cf;
    f.n = 1;
    build({}, f);
    run_pass();
    const State& s = st();
    EXPECT_NEAR(s.powr.r(powr::flp::RMAC), c.cf, 1e-6f);
    EXPECT_NEAR(s.supdw.r(supdw::fhg::CHAT), c.cha, 0.01f * std::fabs(c.cha));
    EXPECT_NEAR(s.supdw.r(supdw::fhg::F12BD), c.chd, 0.01f * std::fabs(c.chd));
    // Unswept: the hinge line is unswept and normal chord ratio is cf/c.
    EXPECT_FLOAT_EQ(s.supdw.r(supdw::fhg::COSHL), 1.0f);
    EXPECT_NEAR(s.supdw.r(supdw::fhg::CFN), c.cf, 1e-6f);
    EXPECT_NE(s.iwing.r(dev::CHA), UNUSED);
    EXPECT_NE(s.iwing.r(dev::CHD), UNUSED);
    // Only one (CH)A; its row is blank beyond it.
    EXPECT_EQ(s.iwing.r(dev::CHA + 1), NOTCMP);
  }
}

// Without a nose balance the balance words stay UNUSED and
// (CH)A = word 21 + (word 4 / beta) A cos / (A + 2 cos); a balance too thin for
// its hinge thickness changes only the balance-and-sweep parameter (and the
// three-dimensional terms through it).
GTEST_TEST(HingeMoments, NoseBalance) {
  build();
  run_pass();
  State& s = st();
  const float beta = std::sqrt(1.0f - 0.04f), a = 10.0f;
  EXPECT_EQ(s.supdw.r(supdw::fhg::BAL), UNUSED);
  EXPECT_EQ(s.supdw.r(supdw::fhg::F13D), UNUSED);
  const float cha = s.supdw.r(supdw::fhg::CHA3D) + s.supdw.r(supdw::fhg::CHA4) / beta * a / (a + 2.0f);
  EXPECT_NEAR(s.iwing.r(dev::CHA), cha, 1e-7f);
  const float chd = s.iwing.r(dev::CHD);
  const float cha5 = s.supdw.r(supdw::fhg::CHA5), chd13 = s.supdw.r(supdw::fhg::CHD13);
  build();
  s.flapin.set(flapin::CB, 0.1f);
  s.flapin.set(flapin::TC, 0.5f);
  run_pass();
  EXPECT_EQ(s.supdw.r(supdw::fhg::BAL), UNUSED);
  EXPECT_FLOAT_EQ(s.supdw.r(supdw::fhg::CHA5), cha5);
  EXPECT_FLOAT_EQ(s.supdw.r(supdw::fhg::CHD13), chd13);
  build();
  s.flapin.set(flapin::CB, 0.2f);
  run_pass();
  EXPECT_NEAR(s.supdw.r(supdw::fhg::BAL), 0.4f, 1e-6f);
  EXPECT_NE(s.iwing.r(dev::CHD), chd);
}

// Flap pitching moment: for a full-span flap on an unswept wing the merged
// stations are the fixed ones with both ends moved 0.0001 inside; about the
// quarter chord the moment of a trailing-edge flap is nose-down and odd in
// the deflection.
GTEST_TEST(FlapMoment, MergedStationsAndSign) {
  Flap f;
  f.n = 2;
  f.delta[0] = -10.0f;
  f.delta[1] = 10.0f;
  build({}, f);
  run_pass();
  const State& s = st();
  EXPECT_FLOAT_EQ(s.supwh.r(supwh::fcm::ETA), 0.0f);
  EXPECT_FLOAT_EQ(s.supwh.r(supwh::fcm::ETA + 1), 0.0001f);
  EXPECT_FLOAT_EQ(s.supwh.r(supwh::fcm::ETA + 12), 0.9999f);
  EXPECT_FLOAT_EQ(s.supwh.r(supwh::fcm::ETA + 13), 1.0f);
  EXPECT_LT(s.iwing.r(dev::DCM + 1), 0.0f);
  EXPECT_NEAR(s.iwing.r(dev::DCM), -s.iwing.r(dev::DCM + 1), 1e-6f);
  // A flap from 0.3 to 0.6 of the span merges both ends in order.
  f.span_in = 3.0f;
  f.span_out = 6.0f;
  build({}, f);
  run_pass();
  const float want[14] = {0, 0.1423f, 0.2817f, 0.3f, 0.4153f, 0.5407f, 0.6f,
                          0.6549f, 0.7557f, 0.8412f, 0.9097f, 0.9595f, 0.9898f, 1};
  for (int m = 0; m < 14; ++m) EXPECT_FLOAT_EQ(st().supwh.r(supwh::fcm::ETA + m), want[m]);
}

// Degenerate flaps give no result and no NaN: coincident ends, a surface of
// no exposed span, a zero flap chord ratio on a zero chord.
GTEST_TEST(FlapLift, DegenerateFlapsGiveNoResult) {
  auto all_unused = [] {
    const State& s = st();
    for (int k = 0; k < 10; ++k)
      for (auto a : {dev::DCL, dev::DCM, dev::DCLMAX, dev::DCDMIN, dev::CHD})
        if (s.iwing.r(a + k) != UNUSED) return false;
    return s.iwing.r(dev::CHA) == UNUSED;
  };
  Flap f;
  f.span_in = f.span_out = 5.0f;
  build({}, f);
  run_pass();
  EXPECT_TRUE(all_unused());
  Wing w;
  w.chord = 0.0f;
  build(w);
  run_pass();
  EXPECT_TRUE(all_unused());
}

}  // namespace
}  // namespace veldor
