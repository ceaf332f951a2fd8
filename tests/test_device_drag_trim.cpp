// Flap drag, control tabs and trim: the closed forms of the methods, the stop
// codes of the trim and the degenerate inputs that leave results unavailable.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/controls.hpp"
#include "device_fixture.hpp"
#include "run/run.hpp"

namespace veldor {
namespace {

using device_fixture::build;
using device_fixture::Flap;
using device_fixture::run_pass;
using device_fixture::Wing;
namespace dev = iom::dev;

// The induced-drag increment is exactly affine in the angle (the clean and
// flapped quadratic terms cancel), and a full-span flap's vanishes where the
// angle is half the flap's effective angle, delta e / 2 (the flap ends moved
// 0.0001 inside the span).
GTEST_TEST(FlapDrag, InducedDragIncrementIsAffineInAngle) {
  Flap f;
  f.n = 1;
  f.delta[0] = 10.0f;
  build({}, f, 5);
  run_pass();
  const State& s = st();
  float d[5], a[5];
  for (int i = 0; i < 5; ++i) {
    d[i] = s.ibody.r(dev::DCDI + i);
    a[i] = s.wingd.r(surf::ALOCAL + i);
    ASSERT_NE(d[i], UNUSED);
  }
  const float slope = (d[4] - d[0]) / (a[4] - a[0]);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(d[i], d[0] + slope * (a[i] - a[0]), 2e-6f);
  const float zero = a[0] - d[0] / slope;
  const float e = s.supwh.r(supwh::fcm::EFF);
  EXPECT_NEAR(zero, 10.0f * e / 2.0f, 1e-3f);
  // The added deflection (0.01 degrees) has the table's second column.
  EXPECT_NE(s.ibody.r(dev::DCDI + 5), UNUSED);
}

// D(CD MIN) = K / (pi A) D(CL)^2 / sigma + dcd Kb sigma: D(CL) 0.05, K 1.41
// (A 4, flap span 0.3, published), sigma 0.8 and no profile term (flap-chord
// ratio 0) give 1.41 / (4 pi) 0.0025 / 0.8 = 3.506E-4.
GTEST_TEST(FlapDrag, MinimumDragIncrement) {
  build();
  State& s = st();
  s.wingd.set(surf::AREXP, 4.0f);
  s.wingd.set(surf::SEXP, 0.8f * s.option.r(option::SREF));
  s.flapin.set(flapin::SPANFI, 2.0f);
  s.flapin.set(flapin::SPANFO, 5.0f);
  s.flapin.set(flapin::NDELTA, 1.0f);
  for (int j = 0; j < 14; ++j) {
    s.supdw.set(supdw::tcd::LOADS + j, 0.1f);
    s.supdw.set(supdw::tcd::LOADI + j, 0.0f);
    s.supdw.set(supdw::tcd::LOADO + j, 0.05f);
  }
  for (int j = 0; j < 4; ++j) s.powr.set(powr::flp::DKB + j, 0.25f);
  s.powr.set(powr::flp::RMAC, 0.0f);
  s.iwing.set(dev::DCL, 0.05f);
  DRAGFP();
  EXPECT_NEAR(s.supdw.r(supdw::tcd::KDI), 1.41f, 1e-6f);
  EXPECT_NEAR(s.iwing.r(dev::DCDMIN), 3.506e-4f, 1e-7f);
  // FTYPE 6 has the induced-drag table only.
  s.iwing.set(dev::DCDMIN, UNUSED);
  s.flapin.set(flapin::FTYPE, 6.0f);
  DRAGFP();
  EXPECT_EQ(s.iwing.r(dev::DCDMIN), UNUSED);
}

// Control tabs: the tab term is (cfi + cfo)(bo - bi)(2/3)(cfi + cfo -
// cfi cfo / (cfi + cfo)) / (SREF CBARR): 0.25333 / (SREF CBARR) for tab chords
// 0.3 to 0.2 over 2 ft, read back from the gearing moment v BGR D3 alpha.
GTEST_TEST(ControlTabs, TabTermAndStickForce) {
  auto setup = [](float pinf) {
    build();
    State& s = st();
    s.flolog.seti(flolog::LCONTB, 1);
    s.flgtcd.set(flgtcd::PINF, pinf);
    Flapin& fl = s.flapin;
    fl.set(flapin::TTYPE, 3.0f);
    fl.set(flapin::CFITC, 0.3f);
    fl.set(flapin::CFOTC, 0.2f);
    fl.set(flapin::BITC, 3.0f);
    fl.set(flapin::BOTC, 5.0f);
    fl.set(flapin::B1, -0.005f);
    fl.set(flapin::B2, -0.009f);
    fl.set(flapin::B3, -0.003f);
    fl.set(flapin::B4, -0.005f);
    fl.set(flapin::D1, -0.0045f);
    fl.set(flapin::D2, -0.008f);
    fl.set(flapin::D3, -0.002f);
    fl.set(flapin::GCMAX, 1.5f);
    fl.set(flapin::RL, 1.0f);
    fl.set(flapin::BGR, 0.5f);
    run_pass();
  };
  setup(2116.22f);
  State& s = st();
  const float sc = s.option.r(option::SREF) * s.option.r(option::CBARR);
  const float v = 0.25333f / sc;
  // Angle 1 (-2 degrees), deflection 1 (10 degrees).
  const float chg = (0.5f * -0.009f + v * 0.5f * -0.0045f + v * 0.25f * -0.008f) * 10.0f +
                    v * 0.5f * -0.002f * -2.0f;
  EXPECT_NEAR(s.ibwh.r(dev::TAB), chg, 1e-7f);
  // The stick force is P q SREF CBARR (P per unit gearing): with no spring
  // term it doubles with the dynamic pressure.
  const float f1 = s.ibw.r(dev::TAB + 21);
  const float tab = s.ibwhv.r(dev::TAB + 21);
  setup(2.0f * 2116.22f);
  EXPECT_NEAR(s.ibw.r(dev::TAB + 21), 2.0f * f1, 1e-5f * std::fabs(f1));
  EXPECT_FLOAT_EQ(s.ibwhv.r(dev::TAB + 21), tab);
  // The trim tab of type 3 cancels the stick force: P + (E + F) B4 dt GCMAX = 0,
  // here with RL negative (E = 0, F = 1): dt = -(Chl + Chg) / B4.
  s.flapin.set(flapin::RL, -1.0f);
  build();
  setup(2116.22f);
  EXPECT_EQ(s.ibw.r(dev::TAB), s.ibw.r(dev::TAB));
  s.flapin.set(flapin::RL, -1.0f);
  s.overly.seti(overly::IPASS, 2);
  M51O63();
  s.ibw.fill(dev::TAB, UNUSED);
  s.ibwhv.fill(dev::TAB, UNUSED);
  MAIN05();
  const float chl = s.ibv.r(dev::TAB), chg2 = s.ibwh.r(dev::TAB);
  EXPECT_NEAR(s.ibwhv.r(dev::TAB), -(chl + chg2) / -0.005f, 1e-4f);
  // Without the pressure the table holds the coefficient P itself.
  setup(UNUSED);
  EXPECT_NEAR(s.ibw.r(dev::TAB + 21) * 0.7f * 0.04f * 2116.22f * sc, f1, 1e-5f * std::fabs(f1));
}

// Only the user's deflections are filled: nine given (ten in the pass) stay
// inside the tables (the tenth would run past word 380).
GTEST_TEST(ControlTabs, NineDeflectionsStayInTheTables) {
  Flap f;
  f.n = 9;
  for (int k = 0; k < 9; ++k) f.delta[k] = -20.0f + 5.0f * k;
  build({}, f);
  State& s = st();
  s.flolog.seti(flolog::LCONTB, 1);
  s.flapin.set(flapin::TTYPE, 2.0f);
  s.flapin.set(flapin::B1, -0.005f);
  s.flapin.set(flapin::B4, -0.005f);
  run_pass();
  EXPECT_NE(s.ibwhv.r(dev::TAB + (20 * 8 + 2)), UNUSED);
  EXPECT_FLOAT_EQ(s.ibwhv.r(dev::TAB + 20 * 8), -(-0.005f * 20.0f) / -0.005f);
}

// Zero divisors of the tab formulas leave their words unavailable.
GTEST_TEST(ControlTabs, ZeroDivisorsGiveNoResult) {
  build();
  State& s = st();
  s.flolog.seti(flolog::LCONTB, 1);
  s.flapin.set(flapin::TTYPE, 3.0f);
  s.flapin.set(flapin::B1, -0.005f);
  s.flapin.set(flapin::RL, 1.0f);
  run_pass();  // D2 and B4 not given: zero
  EXPECT_EQ(s.ibh.r(dev::TAB), UNUSED);
  EXPECT_EQ(s.ibw.r(dev::TAB), UNUSED);
  EXPECT_EQ(s.ibwhv.r(dev::TAB), UNUSED);
  EXPECT_FLOAT_EQ(s.ibv.r(dev::TAB), -0.005f * 10.0f);
}

// Trim with the flap device, wing alone: the untrimmed moment -CM is met by
// D(CM) at the trim deflection; the stop codes.
void trim_case(float cm0) {
  Flap f;
  f.n = 3;
  f.delta[0] = -10.0f;
  f.delta[1] = 0.0f;
  f.delta[2] = 10.0f;
  build({}, f, 4);
  State& s = st();
  s.flolog.seti(flolog::LTRIM, 1);
  s.flolog.seti(flolog::LTRIMA, 1);
  for (int i = 0; i < 4; ++i) {
    s.iwing.set(iom::CL + i, 0.1f * i);
    s.iwing.set(iom::CD + i, 0.01f);
    s.iwing.set(iom::CM + i, cm0 - 0.02f * i);
  }
}

GTEST_TEST(FlapTrim, TrimDeflectionAndStopCodes) {
  trim_case(0.01f);
  run_pass();
  State& s = st();
  ASSERT_EQ(s.powr.r(powr::trm::STOP), UNUSED);
  EXPECT_EQ(s.powr.r(powr::trm::NTRIM), 4.0f);
  // D(CM) is linear in the deflection here (odd, nose-down): the trim
  // deflection is -CM / (dD(CM)/d delta) and D(CL) at it the interpolated lift.
  const float slope = (s.iwing.r(dev::DCM + 2) - s.iwing.r(dev::DCM)) / 20.0f;
  for (int i = 0; i < 4; ++i) {
    const float cm = s.iwing.r(iom::CM + i);
    EXPECT_FLOAT_EQ(s.iht.r(dev::UCM + i), cm);
    EXPECT_NEAR(s.ivt.r(dev::DELTAT + i), -cm / slope, 0.05f);
  }
  EXPECT_EQ(s.ivt.r(dev::TCHA), s.iwing.r(dev::CHA));
  EXPECT_EQ(s.ivt.r(dev::TCHA + 1), NOTCMP);
  // D(CD MIN) and CH(D) at trim where they are computed (FTYPE 1).
  EXPECT_NE(s.ivt.r(dev::TDCDMN), UNUSED);
  EXPECT_NE(s.ivt.r(dev::TCHD), UNUSED);

  // Descending deflections trim alike.
  const float dt = s.ivt.r(dev::DELTAT + 1);
  trim_case(0.01f);
  s.flapin.set(flapin::DELTA, 10.0f);
  s.flapin.set(flapin::DELTA + 2, -10.0f);
  run_pass();
  EXPECT_NEAR(s.ivt.r(dev::DELTAT + 1), dt, 1e-5f);

  // A moment beyond the device's range at the third angle: two rows, code 1.
  const float big = s.iwing.r(dev::DCM);  // the largest increment, at -10 degrees
  trim_case(0.0f);
  for (int i = 0; i < 4; ++i) s.iwing.set(iom::CM + i, -big * (0.6f + 0.3f * static_cast<float>(i)));
  run_pass();
  EXPECT_EQ(s.powr.r(powr::trm::NTRIM), 2.0f);
  EXPECT_EQ(s.powr.r(powr::trm::STOP), 1.0f);
  // The next angle beyond the angle of maximum lift: code 2.
  trim_case(0.0f);
  s.wingd.set(surf::ALCLMX, 3.0f);
  run_pass();
  EXPECT_EQ(s.powr.r(powr::trm::NTRIM), 2.0f);
  EXPECT_EQ(s.powr.r(powr::trm::STOP), 2.0f);
  // Any marker moment stops with code 3; a wing and tail without a body (the
  // device on the tail): the wing-body-tail moment was never computed.
  trim_case(0.0f);
  s.iwing.set(iom::CM + 1, NOTAPL);
  run_pass();
  EXPECT_EQ(s.powr.r(powr::trm::NTRIM), 1.0f);
  EXPECT_EQ(s.powr.r(powr::trm::STOP), 3.0f);
  trim_case(0.0f);
  s.flolog.seti(flolog::LHT, 1);
  for (std::size_t k = 0; k < 94; ++k) s.hti.w[k] = s.wingi.w[k];
  s.htdata = s.wingd;
  s.iht.set(iom::CLA, s.iwing.r(iom::CLA));
  run_pass();
  ASSERT_NE(s.iwing.r(dev::DCM), UNUSED);
  EXPECT_EQ(s.powr.r(powr::trm::NTRIM), 0.0f);
  EXPECT_EQ(s.powr.r(powr::trm::STOP), 3.0f);
  // No deflection given: no trim, code 1, and NDELTA as read.
  trim_case(0.0f);
  s.flapin.set(flapin::NDELTA, UNUSED);
  run_pass();
  EXPECT_EQ(s.powr.r(powr::trm::NTRIM), 0.0f);
  EXPECT_EQ(s.powr.r(powr::trm::STOP), 1.0f);
  EXPECT_EQ(s.flapin.r(flapin::NDELTA), UNUSED);
}

// Trim with an all-movable stabilizer: the tail lift and drag balance the
// wing-body moment, so the tail's moment at trim is -CM of the wing-body; the
// trimmed lift is the tail lift turned by the downwash; stop codes and the
// angles without trim.
void stabilizer_case() {
  device_fixture::build({}, {}, 4);
  State& s = st();
  s.flolog.seti(flolog::LSYMFL, 0);
  s.flolog.seti(flolog::LHT, 1);
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.seti(flolog::LTRIM, 1);
  s.flolog.seti(flolog::LTRIMA, 1);
  s.wingi.set(surfi::DWASH, 1.0f);
  s.hti.set(surfi::SSPN, 4.0f);
  s.hti.set(surfi::SSPNE, 3.5f);
  Surfdata& h = s.htdata;
  h.set(surf::SEXP, 10.0f);
  h.set(surf::AREXP, 4.0f);
  h.set(surf::ALCLMX, 12.0f);
  h.set(surf::CD0SRF, 0.008f);
  h.set(surf::CM0SRF, 0.0f);
  s.whaero.sub(whaero::DHT).set(whaero::E, 0.9f);
  s.bdata.set(bdata::HTARM, -15.0f);
  s.bdata.set(bdata::VTARM, 1.0f);
  s.syntss.set(syntss::ALIH, 0.0f);
  for (auto w : {wbhcal::KHB, wbhcal::KBH, wbhcal::KIHB, wbhcal::KIBH}) s.wbhcal.set(w, 0.5f);
  s.wbhcal.set(wbhcal::CD0VT, 0.0f);
  s.iht.set(iom::CLA, 0.06f);
  for (int i = 0; i < 4; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i);
    h.set(surf::ALOCAL + i, a);
    s.idwash.set(idwash::QOQINF + i, 0.9f);
    s.idwash.set(idwash::EPSLON + i, 0.4f * a);
    s.wbhcal.set(wbhcal::GAMT + i, 0.0f);
    s.wbhcal.set(wbhcal::IVT + i, 0.0f);
    s.wbhcal.set(wbhcal::CLTV + i, 0.0f);
    s.iht.set(iom::CL + i, 0.06f * a);
    s.iht.set(iom::CD + i, 0.01f);
    s.ibw.set(iom::CL + i, 0.08f * a + 0.2f);
    s.ibw.set(iom::CD + i, 0.02f);
    s.ibw.set(iom::CM + i, 0.05f - 0.01f * a);
  }
}

GTEST_TEST(StabilizerTrim, BalanceAndStopCodes) {
  stabilizer_case();
  run_pass();
  State& s = st();
  EXPECT_EQ(s.powr.r(powr::trm::STOP), 1.0f);  // set before the loop, kept when all trim
  EXPECT_EQ(s.powr.r(powr::trm::NTRIM), 4.0f);
  for (int i = 0; i < 4; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i), eps = 0.4f * a;
    ASSERT_NE(s.iht.r(dev::ALIHT + i), UNUSED) << i;
    EXPECT_NEAR(s.iht.r(dev::SCM + i), -s.ibw.r(iom::CM + i), 1e-6f) << i;
    // Tail lift and drag coefficients from the forces turned back by the downwash.
    const float l = s.iht.r(dev::SCL + i), d = s.iht.r(dev::SCD + i);
    const float ce = std::cos(eps / RAD), se = std::sin(eps / RAD);
    const float clh = (l * ce + d * se) / 0.9f, cdh = (d * ce - l * se) / 0.9f;
    EXPECT_NEAR(cdh, 0.008f + clh * clh * (s.option.r(option::SREF) / 10.0f) / (PI * 4.0f * 0.9f), 1e-6f);
    EXPECT_NEAR(s.ivt.r(dev::WBTCL + i), s.ibw.r(iom::CL + i) + l, 1e-6f);
    EXPECT_NEAR(s.ivt.r(dev::WBTCD + i), s.ibw.r(iom::CD + i) + d, 1e-6f);
    // The incidence gives the tail lift with the interference factors:
    // (CLt(a) + 0.06 ALIHT) (0.5 + 0.5) = clh when the body-vortex terms vanish.
    EXPECT_NEAR((0.06f * (a - eps) + 0.06f * s.iht.r(dev::ALIHT + i)) * 1.0f, clh, 1e-5f);
  }
  // A tail angle beyond its stall range: -1000 and the next angles go on.
  stabilizer_case();
  s.syntss.set(syntss::ALIH, 10.0f);
  run_pass();
  EXPECT_EQ(s.iht.r(dev::ALIHT + 3), -1000.0f);
  EXPECT_EQ(s.powr.r(powr::trm::WORK + 3), -1000.0f);
  EXPECT_NE(s.iht.r(dev::ALIHT), -1000.0f);
  // A marker moment of the wing-body stops with code 3: NOTAPL or UNUSED alike.
  for (float marker : {NOTAPL, UNUSED}) {
    stabilizer_case();
    s.ibw.set(iom::CM + 1, marker);
    run_pass();
    EXPECT_EQ(s.powr.r(powr::trm::NTRIM), 1.0f);
    EXPECT_EQ(s.powr.r(powr::trm::STOP), 3.0f);
  }
  // No dynamic pressure at the tail: that angle unavailable, no NaN.
  stabilizer_case();
  s.idwash.set(idwash::QOQINF + 2, 0.0f);
  run_pass();
  EXPECT_EQ(s.iht.r(dev::ALIHT + 2), UNUSED);
  EXPECT_NE(s.iht.r(dev::ALIHT + 3), UNUSED);
  // Lever arms that give no moment (F1 = 0): unavailable, no NaN.
  stabilizer_case();
  s.bdata.set(bdata::HTARM, 0.0f);
  s.bdata.set(bdata::VTARM, 0.0f);
  run_pass();
  EXPECT_EQ(s.iht.r(dev::ALIHT), UNUSED);
  EXPECT_EQ(s.iht.r(dev::SCL), UNUSED);
  // A moment no real tail lift balances: -1000 at that angle.
  stabilizer_case();
  s.ibw.set(iom::CM + 1, 200.0f);
  run_pass();
  EXPECT_EQ(s.iht.r(dev::ALIHT + 1), -1000.0f);
  EXPECT_NE(s.iht.r(dev::ALIHT + 2), -1000.0f);
  // DWASH 3: nothing is computed and the copy of (CH)A is not written.
  stabilizer_case();
  s.wingi.set(surfi::DWASH, 3.0f);
  run_pass();
  EXPECT_EQ(s.powr.r(powr::trm::STOP), UNUSED);
  EXPECT_EQ(s.ivt.r(dev::TCHA + 1), UNUSED);
}

}  // namespace
}  // namespace veldor
