// Jet and blown flaps: the full-span jet flap against Spence's and Maskell's
// finite-span lift, the section terms of the concepts, the lift-curve slope
// and maximum lift, the pitching moment against the lift at its centre of
// pressure (through taper 1), the externally blown flap's exhaust geometry
// and blowing check, and the inputs that leave nothing to compute.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/controls.hpp"
#include "case_fixture.hpp"
#include "device_fixture.hpp"

namespace veldor {
namespace {

using device_fixture::Flap;
using device_fixture::Wing;
namespace dev = iom::dev;

constexpr double kPi = 3.14159265358979323846;

// A full-span jet flap on the device fixture's rectangular wing, chord 2.5,
// semi-span 10 (A 8, SREF 50): CMU 1 gives CJ 1 on the whole wing.
void jet_flap(int jt, float cmu = 1.0f, int ftype = 1) {
  Wing w;
  w.chord = 2.5f;
  Flap f;
  f.ftype = ftype;
  f.chord_in = f.chord_out = 0.5f;
  f.n = 2;
  f.delta[0] = 10.0f;
  f.delta[1] = 20.0f;
  device_fixture::build(w, f);
  State& s = st();
  s.wingd.set(surf::TAPTHE, 1.0f);
  s.flapin.set(flapin::JETFLP, static_cast<float>(jt));
  s.flapin.set(flapin::CMU, cmu);
  s.flapin.set(flapin::DELJET, 10.0f);
  s.flapin.set(flapin::DELJET + 1, 20.0f);
  s.option.set(option::CBARR, 3.0f);
  s.syntss.set(syntss::XW, 1.0f);
  s.syntss.set(syntss::XCG, 2.0f);
  s.syntss.set(syntss::ZW, 0.0f);
  s.syntss.set(syntss::ZCG, 0.0f);
}

void run_pass() {
  State& s = st();
  s.overly.seti(overly::IPASS, 2);
  M51O63();
  MAIN05();
}

// The full-span jet flap of A 8 at CJ 1 without thickness: the section slope
// 4.0 of the chart (Spence's [4 pi CJ (1 + 0.151 sqrt CJ + 0.139 CJ)]^0.5 =
// 4.026) times the finite-span factor (A + 2 CJ / pi) / (A + 2 + 0.604 sqrt CJ
// + 0.876 CJ) = 0.75232: D(CL) / delta_J = 0.05252 per degree (Spence 0.05287).
// The lift-curve slope rises by the chart's factor 1.3 over the whole span and
// loses the turned jet's (1 - cos delta_J) cJ.
GTEST_TEST(JetFlap, FullSpanJetFlapAgainstSpence) {
  jet_flap(1);
  run_pass();
  const State& s = st();
  const double f = (8.0 + 2.0 / kPi) / (8.0 + 2.0 + 0.604 + 0.876);
  EXPECT_NEAR(f, 0.75232, 1e-5);
  for (int k = 0; k < 2; ++k) {
    const double dj = 10.0 * (k + 1);
    EXPECT_NEAR(s.iwing.r(dev::DCL + k), 4.0 * f / 57.29578 * dj, 2e-6 * dj) << k;
    EXPECT_NEAR(s.iwing.r(dev::CLAD + k), 0.08 * 1.3 + (std::cos(dj / 57.29578) - 1.0) / 57.29578, 1e-6);
  }
  EXPECT_NEAR(s.iwing.r(dev::DCL) / 10.0, 0.05252, 1e-5);
  EXPECT_NEAR(std::sqrt(4 * kPi * (1 + 0.151 + 0.139)) * f / 57.29578, 0.05287, 2e-5);
  EXPECT_EQ(s.iwing.r(dev::DCLMAX), UNUSED);
  // No hinge moments, drag or added deflection on the jet-flap route.
  EXPECT_EQ(s.iwing.r(dev::CHA), UNUSED);
  EXPECT_EQ(s.ibody.r(dev::DCDI), UNUSED);
  EXPECT_EQ(s.iwing.r(dev::DCL + 2), UNUSED);
}

// The moment of the untwisted full-span jet flap is its lift at the section's
// centre of pressure G (chart 6.1.2.1-37 at CJ 1, ratio 0: 0.575) times the
// finite-span factor H (6.1.5.1-68 at 1/A = 0.125, ratio 0: 1.1185) aft of
// the leading edge, about XCG on CBARR: the reference point of the arms
// (here the root chord's (XW - XCG) / CHRDR) drops out, and a reference chord
// unlike the root chord changes only the division.
GTEST_TEST(JetFlap, MomentIsTheLiftAtItsCentreOfPressure) {
  for (float cbarr : {2.5f, 3.0f}) {
    jet_flap(1);
    st().option.set(option::CBARR, cbarr);
    st().flapin.set(flapin::DELTA, 0.0f);
    st().flapin.set(flapin::DELTA + 1, 0.0f);
    run_pass();
    const State& s = st();
    const double xcp = 1.0 + 1.1185 * 0.575 * 2.5;
    for (int k = 0; k < 2; ++k)
      EXPECT_NEAR(s.iwing.r(dev::DCM + k), -s.iwing.r(dev::DCL + k) * (xcp - 2.0) / cbarr, 2e-6)
          << cbarr << " " << k;
  }
}

// The reference point where the edges meet runs away as the taper goes to 1
// on a swept wing; the moment does not: a twisted, tapered, swept blown flap
// of part span at taper 0.999 and at 1.
GTEST_TEST(JetFlap, MomentContinuousThroughTaperOne) {
  float dcm[2], dcl[2];
  const float tapers[2] = {0.999f, 1.0f};
  for (int t = 0; t < 2; ++t) {
    jet_flap(2, 0.3f);
    State& s = st();
    s.flapin.set(flapin::SPANFI, 2.0f);
    s.flapin.set(flapin::SPANFO, 7.0f);
    s.wingi.set(surfi::TWISTA, -3.0f);
    s.wingi.set(surfi::CHRDTP, 2.5f * tapers[t]);
    s.wingd.set(surf::TAPTHE, tapers[t]);
    s.wingd.angle(surf::SWLE).set_tan(0.4f);
    run_pass();
    dcm[t] = s.iwing.r(dev::DCM);
    dcl[t] = s.iwing.r(dev::DCL);
    ASSERT_NE(dcm[t], UNUSED);
  }
  EXPECT_NEAR(dcl[0], dcl[1], 1e-3 * std::fabs(dcl[1]));
  EXPECT_NEAR(dcm[0], dcm[1], 2e-3 * std::fabs(dcm[1]));
}

// The blown flap (JT 2) and the jet flap (JT 1) differ in the section term
// only: the flap deflection at the flap-chord ratio against the jet
// deflection at ratio 0 (0.2: E = 6.465 of the chart at CJ 1, 4.0 at 0).
// JT 4 has no lift form and stores nothing; nothing without CMU.
GTEST_TEST(JetFlap, ConceptsBySectionTerm) {
  jet_flap(1);
  run_pass();
  const float jt1 = st().iwing.r(dev::DCL);
  jet_flap(2);
  run_pass();
  const float jt2 = st().iwing.r(dev::DCL);
  EXPECT_NEAR(jt2 / jt1, 6.465 / 4.0, 1e-5);
  EXPECT_EQ(st().iwing.r(dev::CLAD), [] {
    jet_flap(1);
    run_pass();
    return st().iwing.r(dev::CLAD);
  }());
  jet_flap(4);
  run_pass();
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(st().iwing.r(dev::DCL + k), UNUSED);
    EXPECT_EQ(st().iwing.r(dev::DCM + k), UNUSED);
    EXPECT_EQ(st().iwing.r(dev::CLAD + k), UNUSED);
  }
  jet_flap(1, UNUSED);
  run_pass();
  EXPECT_EQ(st().iwing.r(dev::DCL), UNUSED);
  // JETFLP 0.6 rounds to the jet flap.
  jet_flap(1);
  st().flapin.set(flapin::JETFLP, 0.6f);
  run_pass();
  EXPECT_FLOAT_EQ(st().iwing.r(dev::DCL), jt1);
  // Leading-edge devices: lift and slope, no moment.
  jet_flap(1, 1.0f, 6);
  run_pass();
  EXPECT_FLOAT_EQ(st().iwing.r(dev::DCL), jt1);
  EXPECT_EQ(st().iwing.r(dev::DCM), UNUSED);
}

// The externally blown flap: an exhaust of radius 1 at 5 ft without spread
// (JEANGL 0) blows 4 to 6 ft, Sf = 10 ft^2, so CMU 0.2 gives CJ 1 there;
// D(CL) = (2 CJ + pi A')(H delta_E Sf / (57.3 SREF)) / (2.01 CJ + E(CJ, 1) +
// pi A') with H = 2.8 (ratio 0.1) and E = 8.5. A double-slotted flap adds
// the maximum-lift increment of the turned thrust, sin(30) (1 - 30/150) cJ
// = 0.08: 0.32.
GTEST_TEST(JetFlap, ExternallyBlownFlap) {
  auto setup = [](float jevloc) {
    jet_flap(3, 0.2f, 4);
    State& s = st();
    s.flapin.set(flapin::CHRDFI, 0.25f);
    s.flapin.set(flapin::CHRDFO, 0.25f);
    for (int k = 0; k < 2; ++k) {
      s.flapin.set(flapin::CPRMEI + k, 2.5f);
      s.flapin.set(flapin::CPRMEO + k, 2.5f);
      s.flapin.set(flapin::EFFJET + k, 30.0f);
    }
    s.power.set(power::JEANGL, 0.0f);
    s.power.set(power::JELLOC, 5.0f);
    s.power.set(power::JERAD, 1.0f);
    s.power.set(power::JEALOC, 0.0f);
    s.power.set(power::JEVLOC, jevloc);
    s.power.set(power::AIETLJ, 0.0f);
  };
  setup(0.5f);
  run_pass();
  const State& s = st();
  const double Ap = 8.0, CJ = 1.0;
  const double want = (2 * CJ + kPi * Ap) * (2.8 * 30.0 * 10.0 / (57.29578 * 50.0)) /
                      (2.01 * CJ + 8.5 + kPi * Ap);
  EXPECT_NEAR(s.iwing.r(dev::DCL), want, 1e-5 * want);
  EXPECT_NEAR(s.iwing.r(dev::DCLMAX), 0.32, 1e-5);
  EXPECT_NE(s.iwing.r(dev::DCM), UNUSED);
  EXPECT_NE(s.iwing.r(dev::DCM + 1), UNUSED);
  EXPECT_EQ(fixture::count_of(fixture::listing(), "NOT EXTERNALLY BLOWN"), 0);
  // The exhaust passes below the flap: the message, this deflection keeps its
  // lift, slope and maximum lift but no moment, the later ones nothing.
  setup(2.0f);
  run_pass();
  EXPECT_NE(s.iwing.r(dev::DCL), UNUSED);
  EXPECT_NE(s.iwing.r(dev::CLAD), UNUSED);
  EXPECT_NE(s.iwing.r(dev::DCLMAX), UNUSED);
  EXPECT_EQ(s.iwing.r(dev::DCM), UNUSED);
  EXPECT_EQ(s.iwing.r(dev::DCL + 1), UNUSED);
  const std::string out = fixture::listing();
  EXPECT_NE(out.find("0*** FLAP IS NOT EXTERNALLY BLOWN, ANALYSIS TERMINATED."), std::string::npos) << out;
  // Without the exhaust geometry (no JETPWR) nothing is computed.
  setup(0.5f);
  st().power.set(power::JELLOC, UNUSED);
  run_pass();
  EXPECT_EQ(s.iwing.r(dev::DCL), UNUSED);
  // An exhaust that misses the flap span: no blown span, nothing.
  setup(0.5f);
  st().power.set(power::JELLOC, 14.0f);
  run_pass();
  EXPECT_EQ(s.iwing.r(dev::DCL), UNUSED);
  EXPECT_FALSE(std::isnan(s.iwing.r(dev::DCM)));
}

// The exhaust spread angle defaults to 12 degrees for this method only: the
// jet-power input keeps its not-given value for later conditions.
GTEST_TEST(JetFlap, SpreadAngleDefaultIsNotStored) {
  jet_flap(1);
  ASSERT_EQ(st().power.r(power::JEANGL), UNUSED);
  run_pass();
  EXPECT_NE(st().iwing.r(dev::DCL), UNUSED);
  EXPECT_EQ(st().power.r(power::JEANGL), UNUSED);
}

// Degenerate flaps store nothing and no non-number.
GTEST_TEST(JetFlap, DegenerateInputStoresNothing) {
  jet_flap(2);
  st().flapin.set(flapin::SPANFI, 10.0f);
  run_pass();
  EXPECT_EQ(st().iwing.r(dev::DCL), UNUSED);
  jet_flap(2, 0.0f);  // no blowing: the plain flap's thin-airfoil lift
  run_pass();
  EXPECT_GT(st().iwing.r(dev::DCL), 0.0f);
  jet_flap(2, 1.0f, 3);  // extended chords not given
  run_pass();
  EXPECT_EQ(st().iwing.r(dev::DCL), UNUSED);
  for (int k = 0; k < 10; ++k) {
    EXPECT_FALSE(std::isnan(st().iwing.r(dev::DCM + k)));
    EXPECT_FALSE(std::isnan(st().iwing.r(dev::CLAD + k)));
  }
}

}  // namespace
}  // namespace veldor
