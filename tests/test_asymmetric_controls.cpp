// Asymmetric controls in the three regimes: the aileron strip method against
// the telescoping of its roll parameter, the control ending inboard as the
// difference of two tip controls, the spoiler yaw charts, the differential
// stabilizer's load centre and its supersonic and transonic rolls, the
// supersonic aileron against Ackeret and the tip Mach cone, and the inputs
// that leave nothing to compute.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/controls.hpp"
#include "controls/flap_charts.hpp"
#include "controls/lateral_control_charts.hpp"
#include "controls/supersonic_controls.hpp"
#include "device_fixture.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

using device_fixture::Wing;
namespace dev = iom::dev;
namespace fla = powr::fla;

enum class Regime { Sub, Trans, Super };

// The device fixture's rectangular wing (semi-span 10, chord 2, SREF 40) with
// an asymmetric control of type stype, BLREF 20, and a horizontal tail of
// semi-span 4 and chord 1.5 without a body.
void asym(int stype, Regime r = Regime::Sub, float mach = 0.2f, const Wing& w = {}) {
  device_fixture::build(w);
  State& s = st();
  s.flolog.seti(flolog::LSYMFL, 0);
  s.flolog.seti(flolog::LASYM, 1);
  s.flolog.seti(flolog::LSUBS, r == Regime::Sub);
  s.flolog.seti(flolog::LTRANS, r == Regime::Trans);
  s.flolog.seti(flolog::LSUPER, r == Regime::Super);
  s.flgtcd.set(flgtcd::MACH, mach);
  s.option.set(option::BLREF, 20.0f);
  s.wingd.set(surf::TAPTHE, 1.0f);
  s.wingd.set(surf::TAPIEX, 1.0f);
  Flapin& fl = s.flapin;
  fl.set(flapin::FTYPE, UNUSED);
  fl.set(flapin::STYPE, static_cast<float>(stype));
  fl.set(flapin::NDELTA, 2.0f);
  fl.set(flapin::DELTAL, 10.0f);
  fl.set(flapin::DELTAR, -10.0f);
  fl.set(flapin::DELTAL + 1, 5.0f);
  fl.set(flapin::DELTAR + 1, 0.0f);
  fl.set(flapin::SPANFI, 6.0f);
  fl.set(flapin::SPANFO, 10.0f);
  fl.set(flapin::CHRDFI, 0.5f);
  fl.set(flapin::CHRDFO, 0.5f);
  // The tail.
  s.flolog.seti(flolog::LHT, 1);
  for (std::size_t k = 0; k < 94; ++k) s.hti.w[k] = s.wingi.w[k];
  s.htdata = s.wingd;
  s.hti.set(surfi::SSPN, 4.0f);
  s.hti.set(surfi::SSPNE, 4.0f);
  s.hti.set(surfi::CHRDR, 1.5f);
  s.htdata.set(surf::SEXP, 12.0f);
  s.htdata.set(surf::CHRDRE, 1.5f);
  s.iht.set(iom::CLA, 0.02f);
  for (int i = 0; i < 3; ++i) s.idwash.set(idwash::DEODA + i, 0.3f);
  s.wingd.set(surf::AREXP, 10.0f);
}

void run_pass(Regime r) {
  State& s = st();
  s.overly.seti(overly::IPASS, 2);
  M51O63();
  if (r == Regime::Sub) MAIN05();
  if (r == Regime::Trans) MAIN06();
  if (r == Regime::Super) MAIN07();
}

// C' of the aileron chart at the wing of the fixture (section slope 0.1 per
// degree at Mach 0.2).
struct Params {
  double beta, kappa, bak, F;
};
Params params(float mach = 0.2f, float cla = 0.1f) {
  Params p;
  p.beta = std::sqrt(1.0 - mach * mach);
  p.kappa = 57.29578 * cla * p.beta / (2 * 3.14159265358979);
  p.bak = 10.0 * p.beta / p.kappa;
  p.F = 2.0 * 40.0 * 10.0 / (40.0 * 20.0);
  return p;
}
double cprime(const Params& p, double eta) {
  return TLIN4X(lateral_control_charts::fig_6_2_1_1_23, 0.0f, static_cast<float>(eta),
                static_cast<float>(p.bak), 1.0f, "TEST");
}
// The plain flap's section effectiveness at cf/c 0.25, TOVC 0, Reynolds
// number 2 x 10^6 on the exposed MAC (RNNUB 10^6 per unit length, MAC 2) and
// PHETE 0, small deflection.
double effectiveness(float cla) {
  const float rr = TLINEX(flapchart::fig_4_1_1_2_8A, std::log10(2.0e6f), 0.0f, "TEST");
  const float a = TLINEX(flapchart::fig_6_1_1_1_39A, 0.0f, 0.25f, "TEST") *
                  TLINEX(flapchart::fig_6_1_1_1_39B, rr, 0.25f, "TEST");
  return a / cla / 57.29578;
}

// A plain-flap aileron of constant chord ratio to the tip: the strips' roll
// parameters telescope, roll = (1/2)(dL - dR) alpha_delta (C'(1) - C'(eta_i))
// kappa / beta / 57.3 F; its yaw table is roll KN CL with KN of the inboard
// end (CLA alpha where the wing CL is missing).
GTEST_TEST(Aileron, TipAileronTelescopesTheRollParameter) {
  asym(4);
  State& s = st();
  s.iwing.set(iom::CL, 0.1f);
  s.iwing.set(iom::CL + 1, UNUSED);
  s.iwing.set(iom::CL + 2, 0.5f);
  run_pass(Regime::Sub);
  const Params p = params();
  const double ad = effectiveness(0.1f);
  const double dcp = cprime(p, 1.0) - cprime(p, 0.6);
  const double roll0 = 0.5 * 20.0 * ad * dcp * p.kappa / p.beta / 57.29578 * p.F;
  const double roll1 = 0.5 * 5.0 * ad * dcp * p.kappa / p.beta / 57.29578 * p.F;
  EXPECT_NEAR(s.iht.r(dev::CLROLL), roll0, 1e-4 * roll0);
  EXPECT_NEAR(s.iht.r(dev::CLROLL + 1), roll1, 1e-4 * roll1);
  EXPECT_FLOAT_EQ(s.iht.r(dev::DLR), 20.0f);
  const float kn = TLIN3X(lateral_control_charts::fig_6_2_2_1_9, 10.0f, 0.6f, 1.0f, "TEST");
  EXPECT_FLOAT_EQ(s.powr.r(fla::KN), kn);
  const float cl[3] = {0.1f, 0.08f * 2.0f, 0.5f};  // angle 2: CLA 0.08 times 2 degrees
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k)
      EXPECT_NEAR(s.ibody.r(dev::CNTAB + (2 * i + k)), s.iht.r(dev::CLROLL + k) * kn * cl[i], 1e-8)
          << i << " " << k;
  EXPECT_EQ(s.iht.r(dev::CNYAW), UNUSED);
}

// An aileron ending inboard of the tip (0.97) is the difference of two
// controls reaching the tip; with a constant chord ratio that difference is
// the control's own span, C'(0.97) - C'(0.6).
GTEST_TEST(Aileron, InboardAileronIsTheDifferenceOfTwoTipControls) {
  asym(4);
  st().flapin.set(flapin::SPANFO, 9.7f);
  run_pass(Regime::Sub);
  const State& s = st();
  const Params p = params();
  const double ad = effectiveness(0.1f);
  const double roll = 0.5 * 20.0 * ad * (cprime(p, 0.97) - cprime(p, 0.6)) * p.kappa / p.beta / 57.29578 * p.F;
  EXPECT_NEAR(s.iht.r(dev::CLROLL), roll, 2e-4 * roll);
  // Word 103 holds the factor of the second control, from 0.97.
  EXPECT_FLOAT_EQ(s.powr.r(fla::KN),
                  TLIN3X(lateral_control_charts::fig_6_2_2_1_9, 10.0f, 0.97f, 1.0f, "TEST"));
}

// Spoiler yaw on a planform whose edges are parallel (10A-10D chain, all
// published): eta_o 1, span 0.4: z1 = 2.14 ... CN = DELTAS z4 F (F = 2 S
// SSPN / (SREF BLREF) = 1). A swept planform reads the 11A-11E chain, every
// value inside its chart.
GTEST_TEST(Spoiler, YawChartsByPlanform) {
  asym(1);
  State& s = st();
  s.flapin.set(flapin::DELTAS, 0.05f);
  s.flapin.set(flapin::DELTAS + 1, 0.1f);
  s.flapin.set(flapin::XSOC, 0.6f);
  s.flapin.set(flapin::XSOC + 1, 0.6f);
  s.flapin.set(flapin::HSOC, 0.08f);
  s.flapin.set(flapin::HSOC + 1, 0.08f);
  s.flapin.set(flapin::XSPRME, 0.7f);
  run_pass(Regime::Sub);
  // 10A at (1, 0.4): between 0.3 (1.68) and 0.5 (2.6): 2.14; 10B at A 10:
  // between 2 (1.95) and 3 (2.95): 2.14; 10C at taper 1: 8.4 / 5 x 2.14;
  // 10D at XSOC 0.6: 0.268 / 5 times that.
  const double z1 = 1.68 + 0.5 * (2.6 - 1.68);
  const double z2 = 1.95 + (z1 - 2.0) * (2.95 - 1.95);
  const double z3 = 8.4 / 5.0 * z2;
  const double z4 = 0.268 / 5.0 * z3;
  for (int k = 0; k < 2; ++k)
    EXPECT_NEAR(s.iht.r(dev::CNYAW + k), 0.05 * (k + 1) * z4 * params().F, 1e-6) << k;
  EXPECT_NE(s.iht.r(dev::CLROLL), UNUSED);
  // The swept planform (leading edge and quarter chord 30 degrees, trailing
  // edge 20): the swept chain's CN of a flap spoiler from spanfi to the tip.
  auto swept = [](float spanfi) {
    asym(1);
    State& t = st();
    t.flapin.set(flapin::SPANFI, spanfi);
    t.flapin.set(flapin::DELTAS, 0.05f);
    t.flapin.set(flapin::XSOC, 0.6f);
    t.flapin.set(flapin::HSOC, 0.08f);
    t.wingd.angle(surf::SWLEI).set_deg(30.0f);
    t.wingd.angle(surf::SWC4I).set_deg(30.0f);
    t.wingd.angle(surf::SWTEI).set_deg(20.0f);
    run_pass(Regime::Sub);
    return static_cast<double>(t.iht.r(dev::CNYAW));
  };
  // Spoiler from 0.9: 11A0 at (1, 0.1) = 1.6, 11B at A 10 (held at 6):
  // 3.75 / 7 x 1.6; 11C at taper 1: 16.5 / 5 x; 11D at 30 degrees: between
  // 20 (0.153) and 45 (0.172) per 8; 11E: 1.5 times (flap spoiler).
  const double y2 = 3.75 / 7.0 * 1.6, y3 = 16.5 / 5.0 * y2;
  const double y4 = (0.153 + 0.4 * (0.172 - 0.153)) / 8.0 * y3;
  ASSERT_LT(y4, 0.1);
  EXPECT_NEAR(swept(9.0f), 1.5 * y4 * 0.05 * params().F, 1e-6);
  // A spoiler span of exactly 0.4 reads the lowest band (11A0 at (1, 0.4) =
  // 5.3), and the chain's products held at the ends of 11C and 11D (16.5,
  // then 0.1606 at 30 degrees): 1.5 x 0.1606 x 0.05 F.
  EXPECT_NEAR(swept(6.0f), 1.5 * (0.153 + 0.4 * (0.172 - 0.153)) * 0.05 * params().F, 1e-6);
  // The slot-deflector without a deflector deflection: nothing for that index.
  asym(3);
  State& u = st();
  u.flapin.set(flapin::DELTAS, 0.05f);
  u.flapin.set(flapin::XSOC, 0.6f);
  u.flapin.set(flapin::HSOC, 0.08f);
  u.flapin.set(flapin::DELTAD, 0.0f);
  run_pass(Regime::Sub);
  EXPECT_EQ(u.iht.r(dev::CLROLL), UNUSED);
}

// The tail span loads are stored root first at 0, 0.383, 0.707, 0.924 of the
// span; their load centre takes each with its own station's weights: an
// elliptic load centres at 0.4246 of the span (4 / (3 pi) = 0.4244), not at
// 0.572 as with the weights in tip-first order.
GTEST_TEST(Stabilizer, LoadCentreOfTheSpanLoads) {
  asym(5, Regime::Trans, 0.9f);
  State& s = st();
  run_pass(Regime::Trans);
  const double eta[4] = {0, 0.383, 0.707, 0.924};
  float g[4];
  for (int l = 0; l < 4; ++l) g[l] = static_cast<float>(std::sqrt(1 - eta[l] * eta[l]));
  for (int l = 0; l < 4; ++l) s.supdw.set(supdw::tcd::LOADH + l, g[l]);
  TRNYRL();
  EXPECT_NEAR(s.powr.r(powr::trn::YBAR), 0.4246, 2e-4);
  // Below Mach 1 the transonic roll is CLAh ycp K (1 - (pi Aexp / 57.3)
  // DEODA(1)) / 2 / BLREF per degree, ycp = SSPNE ybar (no body). K of
  // 6.2.1.2-22 at r / SSPN = 0 continues the line through its first two
  // points: 0.83 + 0.165 x 0.012 / 0.035.
  const double K = 0.83 + 0.165 * 0.012 / 0.035, ycp = 4.0 * s.powr.r(powr::trn::YBAR);
  EXPECT_NEAR(s.powr.r(powr::trn::K22), K, 1e-6);
  const double P = 0.02 * ycp * K * (1 - 3.14159265 * 10 / 57.29578 * 0.3) * 0.5 / 20.0;
  EXPECT_NEAR(s.iht.r(dev::CLROLL), P * 20.0, 1e-6);
  EXPECT_NEAR(s.iht.r(dev::CLROLL + 1), P * 5.0, 1e-6);
}

// At a subsonic condition the stabilizer's table: (dL - dR)(1/2) K ycp CLAh
// / BLREF ((1 - (pi A / 57.3) DEODA) + vortex), no roll per deflection. The
// tail panel starts at r = 0.8 of a semi-span 4 (K = 0.818 at 0.2), ycp =
// SSPNE ybar + r; no body, no vortex.
GTEST_TEST(Stabilizer, SubsonicRollTable) {
  asym(5);
  st().hti.set(surfi::SSPNE, 3.2f);
  run_pass(Regime::Sub);
  const State& s = st();
  float g[4];
  for (int l = 0; l < 4; ++l) g[l] = s.supdw.r(supdw::tcd::LOADH + l);
  ASSERT_NE(g[0], UNUSED);
  const double yb = (0.041 * g[0] + 0.344 * g[1] + 0.503 * g[2] + 0.352 * g[3]) /
                    (0.5 * g[0] + 0.924 * g[1] + 0.707 * g[2] + 0.383 * g[3]);
  EXPECT_GT(yb, 0.40);
  EXPECT_LT(yb, 0.47);
  const double t = 0.5 * 0.818 * (3.2 * yb + 0.8) * 0.02 / 20.0 * (1 - 3.14159265 * 10 / 57.29578 * 0.3);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k)
      EXPECT_NEAR(s.iwing.r(dev::CLTAB + (10 * i + k)), t * (k == 0 ? 20.0 : 5.0), 1e-7) << i << k;
  EXPECT_EQ(s.iht.r(dev::CLROLL), UNUSED);
}

// The supersonic stabilizer roll and its transonic form at Mach 1 and above
// are one relation, (K1 + K2) 0.35 CLAh ycp / BLREF with ycp = 0.4 SSPNE
// (no body): at TSMACH they agree.
GTEST_TEST(Stabilizer, SupersonicRollEqualsTransonicFormAtTsmach) {
  asym(5, Regime::Trans, 1.2f);
  run_pass(Regime::Trans);
  const float trans = st().iht.r(dev::CLROLL);
  ASSERT_NE(trans, UNUSED);
  asym(5, Regime::Super, 1.4f);
  run_pass(Regime::Super);
  const State& s = st();
  EXPECT_NEAR(trans, 0.35 * 0.02 * 1.6 * (1.0 + 0.0) / 20.0 * 20.0, 1e-7);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(s.iwing.r(dev::CLTAB + 10 * i), trans) << i;
  EXPECT_EQ(s.iht.r(dev::CLROLL), UNUSED);
  // With a body and no body-vortex terms for the condition, no table.
  asym(5, Regime::Super, 1.4f);
  st().flolog.seti(flolog::LBODY, 1);
  run_pass(Regime::Super);
  EXPECT_EQ(st().iwing.r(dev::CLTAB), UNUSED);
}

// The supersonic aileron between two ends on the wing, unswept, without a
// wedge: Ackeret's lift 4 delta / B per side over its area, at its half span:
// (CL)ROLL = (dL - dR) (4 / (57.3 B)) cf dy (SPANFI + dy / 2) / (SREF BLREF).
// Reaching the tip, the tip Mach cone takes 1 / (4c) of the lift and moves
// the centre inboard.
GTEST_TEST(Aileron, SupersonicAileronAgainstAckeret) {
  const float mach = 2.0f;
  const double B = std::sqrt(3.0);
  asym(4, Regime::Super, mach);
  st().flapin.set(flapin::SPANFO, 8.0f);
  run_pass(Regime::Super);
  const State& s = st();
  const double K = 4.0 / (57.29578 * B);
  const double want = 20.0 * K * 0.5 * 2.0 * (6.0 + 1.0) / (40.0 * 20.0);
  EXPECT_NEAR(s.iht.r(dev::CLROLL), want, 1e-5 * want);
  EXPECT_NE(s.ibody.r(dev::CNTAB), UNUSED);
  // To the tip: c = B span / chord = 4 B / 0.5.
  asym(4, Regime::Super, mach);
  run_pass(Regime::Super);
  const double c = B * 4.0 / 0.5;
  const double n11 = 1 - 1 / (4 * c), n12 = 0.5 - 1 / (4 * c) - 1 / (48 * c * c);
  const double tip = 20.0 * K * n11 * 0.5 * 4.0 * (6.0 + 4.0 * n12 / n11) / (40.0 * 20.0);
  EXPECT_NEAR(st().iht.r(dev::CLROLL), tip, 1e-5 * tip);
  // A trailing edge behind its Mach lines: nothing.
  asym(4, Regime::Super, mach);
  st().wingd.angle(surf::SWTEI).set_tan(-1.8f);
  run_pass(Regime::Super);
  EXPECT_EQ(st().iht.r(dev::CLROLL), UNUSED);
  EXPECT_FLOAT_EQ(st().iht.r(dev::DLR), 20.0f);
}

// Supersonic spoilers at Mach 2 (a breakpoint of both Mach charts): the
// position chart at taper 1 is 5.5; L = 27.5 s2 DELTAS s1, x = (0.2 x 2 +
// 0.2) L, roll 0.02 x / 1.9 Fe on the unswept hinge line; yaw 0.005 x' Fe.
GTEST_TEST(Spoiler, SupersonicSpoilerCharts) {
  asym(2, Regime::Super, 2.0f);
  State& s = st();
  s.flapin.set(flapin::DELTAS, 0.05f);
  s.flapin.set(flapin::XSPRME, 0.25f);
  run_pass(Regime::Super);
  const double s1 = 0.4, s2 = 1.6, fe = 2.0 * 40.0 * 10.0 / (40.0 * 20.0);
  const double L = 0.5 * 5.5 * 10 * s2 * 0.05 * s1, x = (0.2 * 2.0 + 0.2) * L;
  EXPECT_NEAR(s.iht.r(dev::CLROLL), 0.02 * x / 1.9 * fe, 1e-6);
  const double v = 0.05 * s1 / 1.2, w = (s2 + 0.1) * v * 12 - 0.1, z = (0.5 * w + 0.05) * 5.5;
  EXPECT_NEAR(s.iht.r(dev::CNYAW), 0.005 * 0.2 * z * (2.25 + 1) * fe, 1e-6);
  // The slot-deflector has no supersonic method.
  asym(3, Regime::Super, 2.0f);
  st().flapin.set(flapin::DELTAS, 0.05f);
  run_pass(Regime::Super);
  EXPECT_EQ(st().iht.r(dev::CLROLL), UNUSED);
  EXPECT_FLOAT_EQ(st().iht.r(dev::DLR), 20.0f);
}

// Degenerate controls store nothing and no non-number, in every regime.
GTEST_TEST(AsymmetricControls, DegenerateInputStoresNothing) {
  for (Regime r : {Regime::Sub, Regime::Super}) {
    for (int stype : {1, 2, 4}) {
      asym(stype, r, r == Regime::Sub ? 0.2f : 2.0f);
      st().flapin.set(flapin::SPANFI, 10.0f);
      st().flapin.set(flapin::DELTAS, 0.05f);
      run_pass(r);
      EXPECT_EQ(st().iht.r(dev::CLROLL), UNUSED) << stype;
    }
    asym(4, r, r == Regime::Sub ? 0.2f : 2.0f);
    st().flapin.set(flapin::CHRDFI, 0.0f);
    st().flapin.set(flapin::CHRDFO, 0.0f);
    run_pass(r);
    for (int k = 0; k < 200; ++k) EXPECT_FALSE(std::isnan(st().ibody.r(dev::CNTAB + k)));
    asym(5, r, r == Regime::Sub ? 0.2f : 2.0f);
    st().hti.set(surfi::SSPNE, 0.0f);
    run_pass(r);
    EXPECT_EQ(st().iwing.r(dev::CLTAB), UNUSED);
  }
  // NDELTA 0: no deflection row.
  asym(4);
  st().flapin.set(flapin::NDELTA, 0.0f);
  run_pass(Regime::Sub);
  EXPECT_EQ(st().iht.r(dev::DLR), UNUSED);
  EXPECT_EQ(st().iht.r(dev::CLROLL), UNUSED);
}

// The transonic scaling: the Mach-0.6 results times the condition's slope
// over the Mach-0.6 slope, for rolls and the yaw table; the spoiler CN stays.
GTEST_TEST(AsymmetricControls, TransonicScalingOfMachPointSixResults) {
  asym(4, Regime::Trans, 0.9f);
  State& s = st();
  s.wingi.set(surfi::CLAMO, 0.08f);  // CLAMO / 0.8 = 0.1 as at the subsonic point
  s.sbeta.sub(sbeta::TRA).set(sbeta::tra::CLA06, 0.064f);
  run_pass(Regime::Trans);
  const float roll = s.iht.r(dev::CLROLL), cn = s.ibody.r(dev::CNTAB);
  asym(4, Regime::Sub, 0.6f);
  run_pass(Regime::Sub);
  const float roll06 = st().iht.r(dev::CLROLL), cn06 = st().ibody.r(dev::CNTAB);
  EXPECT_NEAR(roll, roll06 * 0.08 / 0.064, 1e-6 * std::fabs(roll));
  EXPECT_NEAR(cn, cn06 * 0.08 / 0.064, 1e-6 * std::fabs(cn) + 1e-12);
}

}  // namespace
}  // namespace veldor
