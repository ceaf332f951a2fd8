// Dynamic derivatives of the body and the combinations: the nose-cylinder
// body against its closed form and its reference scaling, the wing-body and
// wing-body-tail build-ups, the vertical panels' geometry, the wing's CLR
// referred to the reference dimensions, the sums that skip absent terms and
// the reset of the pass's carried words.
#include <gtest/gtest.h>

#include <cmath>

#include "dynamic/dynamic.hpp"
#include "dynamic/records.hpp"
#include "dynamic_fixture.hpp"
#include "run/run.hpp"

namespace veldor {
namespace {

using testing_dynamic::fresh_condition;
using testing_dynamic::Planform;

// A cylinder of radius 1 and length 10 with a conical nose of length 2:
// stations 0, 2, 10, areas 0, pi, pi.
void body(float xcg, float sref, float cbarr) {
  State& s = st();
  s.flolog.seti(flolog::LBODY, 1);
  s.option.set(option::SREF, sref);
  s.option.set(option::CBARR, cbarr);
  s.syntss.set(syntss::XCG, xcg);
  s.bodyi.set(bodyi::NX, 3.0f);
  const float x[3] = {0.0f, 2.0f, 10.0f}, a[3] = {0.0f, 3.1415927f, 3.1415927f};
  for (std::size_t k = 0; k < 3; ++k) {
    s.bodyi.set(bodyi::X + k, x[k]);
    s.bodyi.set(bodyi::S + k, a[k]);
  }
  s.bodyi.set(bodyi::BLN, 2.0f);
  s.bodyi.set(bodyi::BLA, 8.0f);
  s.bdata.set(bdata::SMAXB, 3.1415927f);
  s.ibody.set(iom::CLA, 0.03f * 100.0f / sref);
  s.ibody.set(iom::CMA, 0.02f * 500.0f / (sref * cbarr));
}

// Volume pi (1 + 8) = 9 pi, v = 0.9; x_c = (pi (4/2... by the trapezoid sums:
// Q = (0 + 2 pi) 2/2 + (2 pi + 10 pi) 8/2 = 50 pi, x_c = 50/9. With h = 0.4:
// CLQ / CLAD = (1 - h) / v; each of the four halves with SREF doubled; CLQ and
// CLAD halve and CMQ and CMAD quarter with CBARR doubled.
GTEST_TEST(DynamicBody, NoseCylinderClosedFormAndItsReferenceScaling) {
  fresh_condition(0.3f);
  body(4.0f, 100.0f, 5.0f);
  DYNBOD();
  State& s = st();
  const float clq = s.ibody.r(iom::CLQ), clad = s.ibody.r(iom::CLAD);
  const float cmq = s.ibody.r(iom::CMQ), cmad = s.ibody.r(iom::CMAD);
  EXPECT_NEAR(s.powr.sub(powr::DYN).r(dyn::VOLB), 9.0f * 3.1415927f, 1e-4f);
  EXPECT_NEAR(clq / clad, 0.6f / 0.9f, 1e-5f);
  EXPECT_NEAR(clq, 2.0f * 0.03f * 0.6f * 2.0f, 1e-6f);
  const float xc = 50.0f / 9.0f / 10.0f, h = 0.4f, v = 0.9f;
  EXPECT_NEAR(cmq, 2.0f * 0.02f * ((1 - h) * (1 - h) - (xc - h) * v) / ((1 - h) - v) * 2.0f, 1e-5f);
  EXPECT_NEAR(cmad, 2.0f * 0.02f * (xc - h) * v / ((1 - h) - v) * 2.0f, 1e-5f);

  // SREF doubled: all four halve; CBARR doubled: CLQ, CLAD halve, CMQ, CMAD quarter.
  struct Scaled {
    float sref, cbarr, lift, moment;
  };
  for (const Scaled& c : {Scaled{200.0f, 5.0f, 0.5f, 0.5f}, Scaled{100.0f, 10.0f, 0.5f, 0.25f}}) {
    fresh_condition(0.3f);
    body(4.0f, c.sref, c.cbarr);
    DYNBOD();
    EXPECT_NEAR(s.ibody.r(iom::CLQ), clq * c.lift, 1e-6f) << c.sref << ' ' << c.cbarr;
    EXPECT_NEAR(s.ibody.r(iom::CLAD), clad * c.lift, 1e-6f) << c.sref << ' ' << c.cbarr;
    EXPECT_NEAR(s.ibody.r(iom::CMQ), cmq * c.moment, 1e-6f) << c.sref << ' ' << c.cbarr;
    EXPECT_NEAR(s.ibody.r(iom::CMAD), cmad * c.moment, 1e-6f) << c.sref << ' ' << c.cbarr;
  }
}

// (1 - h) - v = 0 (centre of gravity at 0.1 L on this body) leaves CMQ and
// CMAD without a value; BTAIL 1 prints the nose-cylinder warning.
GTEST_TEST(DynamicBody, VanishingDenominatorAndTailWarning) {
  fresh_condition(0.3f);
  body(1.0f, 100.0f, 5.0f);
  st().bodyi.set(bodyi::BTAIL, 1.0f);
  DYNBOD();
  State& s = st();
  EXPECT_EQ(s.ibody.r(iom::CMQ), UNUSED);
  EXPECT_EQ(s.ibody.r(iom::CMAD), UNUSED);
  EXPECT_NE(s.ibody.r(iom::CLQ), UNUSED);
  const auto& out = s.units.records(kListing);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], " WARNING*** BODY ALONE DYNAMIC DERIVATIVE METHOD VALID FOR NOSE CYLINDER ONLY");
  EXPECT_EQ(out[1], "            TAIL EFFECTS IGNORED]");
}

// The wing's first-angle pitch-rate and angle-of-attack-rate derivatives.
void wing_pitch_words() {
  State& s = st();
  s.iwing.set(iom::CLQ, 0.1f);
  s.iwing.set(iom::CMQ, -0.05f);
  s.iwing.set(iom::CLAD, 0.02f);
  s.iwing.set(iom::CMAD, -0.01f);
}

void wing_body_tail(float mach, float tail_span_ratio) {
  fresh_condition(mach);
  Planform w;
  w.a = 6.0f;
  w.taper = 0.5f;
  testing_dynamic::wing(w);
  Planform h;
  h.a = 4.0f;
  h.sexp = 150.0f / (tail_span_ratio * tail_span_ratio);  // wing span^2 600, tail 4 S
  testing_dynamic::tail(h);
  testing_subsonic::set_angles({0.0f, 4.0f, 8.0f});
  State& s = st();
  s.flolog.seti(flolog::LBODY, 1);
  wing_pitch_words();
  s.ibody.set(iom::CLQ, 0.01f);
  s.ibody.set(iom::CMQ, -0.02f);
  s.ibody.set(iom::CLAD, 0.003f);
  s.ibody.set(iom::CMAD, -0.004f);
  s.whwb.sub(whwb::WB).set(whwb::KWB, 1.1f);
  s.whwb.sub(whwb::WB).set(whwb::KBW, 0.15f);
  s.wbhcal.set(wbhcal::KHB, 1.05f);
  s.wbhcal.set(wbhcal::KBH, 0.1f);
  for (std::size_t i = 0; i < 3; ++i) {
    s.wbhcal.set(wbhcal::DCLAV + i, 0.001f * static_cast<float>(i));
    s.idwash.set(idwash::QOQINF + i, 0.9f + 0.02f * static_cast<float>(i));
    s.idwash.set(idwash::DEODA + i, 0.4f - 0.05f * static_cast<float>(i));
  }
  s.iht.set(iom::CLA, 0.06f);
  s.bdata.set(bdata::HTARM, -15.0f);
}

// IBW = K IWING + IBODY; the angle-of-attack-rate sums need zero taper and
// beta A up to 4.
GTEST_TEST(DynamicCombinations, WingBodyIsTheFactorSumTimesTheWingPlusTheBody) {
  wing_body_tail(0.3f, 2.0f);
  DNPAWB();
  State& s = st();
  EXPECT_NEAR(s.ibw.r(iom::CLQ), 1.25f * 0.1f + 0.01f, 1e-6f);
  EXPECT_NEAR(s.ibw.r(iom::CMQ), 1.25f * -0.05f - 0.02f, 1e-6f);
  EXPECT_EQ(s.ibw.r(iom::CLAD), UNUSED);
  st().wingd.set(surf::TAPEXP, 0.0f);
  DNPAWB();
  EXPECT_EQ(s.ibw.r(iom::CLAD), UNUSED);  // beta A = 5.72
  st().wingd.set(surf::AREXP, 4.0f);
  DNPAWB();
  EXPECT_NEAR(s.ibw.r(iom::CLAD), 1.25f * 0.02f + 0.003f, 1e-6f);
  EXPECT_NEAR(s.ibw.r(iom::CMAD), 1.25f * -0.01f - 0.004f, 1e-6f);
}

// With the wing's semi-span 1.5 times the tail's or more, the tail adds per
// angle dCLQ = 2 K q l CLA_H, dCMQ = -l dCLQ, dCLAD = DEODA dCLQ, and the note
// flag says that CLAD and CMAD hold only the tail increments (taper 0.5).
GTEST_TEST(DynamicCombinations, TailIncrementsAtLargeSpanRatio) {
  wing_body_tail(0.3f, 2.0f);
  DNPAWB();
  State& s = st();
  s.ibw.set(iom::CLAD, 0.03f);
  s.ibw.set(iom::CMAD, -0.02f);
  DNPWBT();
  const float k = 1.15f, l = 15.0f / 5.0f;
  for (std::size_t i = 0; i < 3; ++i) {
    const float q = 0.9f + 0.02f * static_cast<float>(i), d = 0.4f - 0.05f * static_cast<float>(i);
    const float dclq = s.ibwh.r(iom::CLQ + i) - s.ibw.r(iom::CLQ);
    EXPECT_NEAR(dclq, 2.0f * k * q * l * 0.06f, 1e-5f) << i;
    EXPECT_NEAR(s.ibwh.r(iom::CMQ + i) - s.ibw.r(iom::CMQ), -l * dclq, 1e-5f) << i;
    EXPECT_NEAR(s.ibwh.r(iom::CLAD + i) - s.ibw.r(iom::CLAD), d * dclq, 1e-5f) << i;
    EXPECT_EQ(s.ibwhv.r(iom::CMAD + i), s.ibwh.r(iom::CMAD + i));
    EXPECT_EQ(s.ivt.r(iom::CLQ + i), 0.0f);
  }
  EXPECT_EQ(s.wingd.r(surf::DYNOTE), 1.0f);
  // A tapered wing has no CLAD of its own: the combination holds the tail's
  // increment alone, as the page's note says.
  s.ibw.set(iom::CLAD, UNUSED);
  DNPWBT();
  const float dclq = s.ibwh.r(iom::CLQ) - s.ibw.r(iom::CLQ);
  EXPECT_NEAR(s.ibwh.r(iom::CLAD), 0.4f * dclq, 1e-5f);
}

// Below span ratio 1.5 the subsonic tail increment e_i of the wing-body-tail
// method joins the downwash term: dCLQ = (e + 2 K q CLA_H) l.
GTEST_TEST(DynamicCombinations, TailIncrementsAtSmallSpanRatio) {
  wing_body_tail(0.3f, 1.2f);
  DNPAWB();
  DNPWBT();
  State& s = st();
  for (std::size_t i = 0; i < 3; ++i) {
    const float q = 0.9f + 0.02f * static_cast<float>(i), e = 0.001f * static_cast<float>(i);
    const float inc = e + 2.0f * 1.15f * q * 0.06f;
    EXPECT_NEAR(s.ibwh.r(iom::CLQ + i) - s.ibw.r(iom::CLQ), inc * 3.0f, 1e-5f) << i;
    EXPECT_NEAR(s.ibwh.r(iom::CMQ + i) - s.ibw.r(iom::CMQ), -inc * 9.0f, 1e-5f) << i;
  }
  EXPECT_EQ(s.ibwh.r(iom::CLAD), UNUSED);  // taper 0.5: no angle-of-attack-rate part
}

// At supersonic speed the subsonic wing-body-tail method's per-angle tail
// increment has no counterpart (e_i = 0), so below span ratio 1.5 the tail
// adds the downwash term alone, dCLQ = 2 K q CLA_H l, dCMQ = -dCLQ l, K the
// supersonic body-tail factor sum; the nonzero subsonic increments are left
// in place to show they are not read.
GTEST_TEST(DynamicCombinations, SupersonicTailIncrementsWithoutTheSubsonicTerm) {
  wing_body_tail(1.6f, 1.2f);
  State& s = st();
  const View<lay::SupwbbComb> wb = s.supwbb.sub(supwbb::WB), bt = s.supwbb.sub(supwbb::BT);
  wb.set(supwbb::KWB, 1.1f);
  wb.set(supwbb::KBW, 0.2f);
  wb.set(supwbb::BETA, 1.249f);
  bt.set(supwbb::KWB, 1.0f);
  bt.set(supwbb::KBW, 0.3f);
  DNPAWB();
  EXPECT_NEAR(s.ibw.r(iom::CLQ), 1.3f * 0.1f + 0.01f, 1e-6f);
  DNPWBT();
  for (std::size_t i = 0; i < 3; ++i) {
    const float q = 0.9f + 0.02f * static_cast<float>(i);
    const float dclq = 2.0f * 1.3f * q * 0.06f * 3.0f;
    EXPECT_NEAR(s.ibwh.r(iom::CLQ + i) - s.ibw.r(iom::CLQ), dclq, 1e-5f) << i;
    EXPECT_NEAR(s.ibwh.r(iom::CMQ + i) - s.ibw.r(iom::CMQ), -dclq * 3.0f, 1e-5f) << i;
  }
}

// Vertical tail at l = 15, z = 3 with CYB -0.01: at zero angle CYP and CNP
// are 0 (z_s = z) and CNR = 2 l^2 CYB / b^2; at 10 degrees z_s = z cos - l sin.
// Its CLP and CLR (yaw-rate rolling moment) follow the same geometry.
GTEST_TEST(DynamicCombinations, VerticalPanelsFromTheirAerodynamicCentres) {
  fresh_condition(0.3f);
  testing_subsonic::set_angles({0.0f, 10.0f});
  State& s = st();
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.seti(flolog::LVTPLN, 1);
  s.sbeta.sub(sbeta::WSET).set(sbeta::ARMV, 15.0f);
  s.sbeta.sub(sbeta::WSET).set(sbeta::HGTV, 3.0f);
  s.ivt.set(iom::CYB, -0.01f);
  SUBWBT();
  CLRDER();
  const float b = 30.0f;
  EXPECT_FLOAT_EQ(s.ivt.r(iom::CYP), 0.0f);
  EXPECT_FLOAT_EQ(s.ivt.r(iom::CNP), 0.0f);
  EXPECT_NEAR(s.ivt.r(iom::CNR), 2.0f * 225.0f * -0.01f / (b * b), 1e-8f);
  const float a = 10.0f * 0.01745329f;
  const float zs = 3.0f * std::cos(a) - 15.0f * std::sin(a), ls = 15.0f * std::cos(a) + 3.0f * std::sin(a);
  EXPECT_NEAR(s.ivt.r(iom::CYP + 1), 2.0f * (zs - 3.0f) * -0.01f / b, 1e-7f);
  EXPECT_NEAR(s.ivt.r(iom::CLP + 1), 2.0f * -0.01f * zs * (zs - 3.0f) / (b * b), 1e-8f);
  EXPECT_NEAR(s.ivt.r(iom::CLR + 1), -2.0f * -0.01f * ls * zs / (b * b), 1e-8f);
  // No wing: the combination's CLR is the panel's alone.
  EXPECT_NEAR(s.ibwhv.r(iom::CLR + 1), s.ivt.r(iom::CLR + 1), 1e-9f);
}

// Unswept untwisted wing without dihedral at low speed: CLR = g CL (b/BLREF)^2
// / RAD with g = 0.05 + 0.025 y1 (y1 = 8.85 at aspect ratio 6, taper 1):
// doubling BLREF quarters it.
GTEST_TEST(DynamicCombinations, WingClrReferredToTheReferenceSpan) {
  float clr[2];
  for (int k = 0; k < 2; ++k) {
    fresh_condition(0.0f);
    Planform w;
    w.a = 6.0f;
    testing_dynamic::wing(w);
    testing_subsonic::set_angles({4.0f});
    State& s = st();
    s.sbeta.sub(sbeta::WSET).set(sbeta::DIHED, 0.0f);
    s.wingi.set(surfi::TWISTA, 0.0f);
    s.iwing.set(iom::CL, 0.4f);
    const float b = 2.0f * s.wingi.r(surfi::SSPN);
    s.option.set(option::BLREF, k == 0 ? b : 2.0f * b);
    CLRDER();
    clr[k] = s.iwing.r(iom::CLR);
  }
  EXPECT_NEAR(clr[0], (0.05f + 0.025f * 8.85f) * 0.4f / 57.29578f, 1e-6f);
  EXPECT_NEAR(clr[1], clr[0] / 4.0f, 1e-7f);
}

// The wing-body-vertical tail CLP sums skip absent terms: only the vertical
// tail given, the sum is its CLP (not a marker sum printing "NA"); with no
// term at all it stays without a value.
GTEST_TEST(DynamicCombinations, SumsSkipAbsentTerms) {
  fresh_condition(0.3f);
  testing_subsonic::set_angles({0.0f, 10.0f});
  testing_dynamic::clear_dynamic_words();
  State& s = st();
  s.flolog.seti(flolog::LVTPLN, 1);
  s.sbeta.sub(sbeta::WSET).set(sbeta::ARMV, 15.0f);
  s.sbeta.sub(sbeta::WSET).set(sbeta::HGTV, 3.0f);
  s.ivt.set(iom::CYB, -0.01f);
  M46O56();
  EXPECT_EQ(s.ibwv.r(iom::CLP + 1), s.ivt.r(iom::CLP + 1));
  EXPECT_EQ(s.ibwhv.r(iom::CLP + 1), s.ivt.r(iom::CLP + 1));
  EXPECT_FALSE(is_marker(s.ibwv.r(iom::CLP + 1)));
  s.flolog.seti(flolog::LVTPLN, 0);
  s.flolog.seti(flolog::LVFPLN, 1);
  s.ivt.fill(iom::CLP, UNUSED);
  s.ivf.fill(iom::CLP, UNUSED);
  s.sbeta.sub(sbeta::HSET).set(sbeta::ARMV, UNUSED);
  M46O56();
  EXPECT_EQ(s.ibwv.r(iom::CLP + 1), UNUSED);
  // Rows 2 onward of the pitch arrays are blank in every block.
  EXPECT_EQ(s.ibw.r(iom::CLQ + 1), NOTCMP);
  EXPECT_EQ(s.ivf.r(iom::CMAD + 1), NOTCMP);
}

// The dynamic pass starts each condition with the tail's work array and the
// wing's note flag cleared, so that no earlier condition's value is read.
GTEST_TEST(DynamicCombinations, PassStartClearsCarriedWords) {
  fresh_condition(0.3f);
  State& s = st();
  s.bdata.sub(bdata::DYNH).set(dyn::CA15, 1.0f);
  s.wingd.set(surf::DYNOTE, 0.0f);
  s.overly.seti(overly::IPASS, 3);
  M51O63();
  EXPECT_EQ(s.bdata.sub(bdata::DYNH).r(dyn::CA15), UNUSED);
  EXPECT_EQ(s.wingd.r(surf::DYNOTE), UNUSED);
}

// The nonlinear factor is 1 at zero lift and at a zero denominator.
GTEST_TEST(DynamicRollYaw, NonlinearFactorLimits) {
  EXPECT_FLOAT_EQ(nonlinear_factor(0.2f, 0.1f, 0.05f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(nonlinear_factor(0.2f, 0.1f, 0.2f, 0.3f), 1.0f);
  EXPECT_NEAR(nonlinear_factor(0.2f, 0.1f, 0.05f, 0.3f), 0.1f / 0.15f, 1e-6f);
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

using testing_dynamic::fresh_condition;

// Impact theory of three conical segments with HYPERS: a cone-cylinder body
// (no flare) prints the boattail warning and its afterbody (d_N = d_A) and
// flare add nothing; a pointed base is taken as 0.01. With a nose cone alone
// CLQ = F(0, c, t) P d^3 - 2 CNA l and CMQ = F P d^3 l + G P d^4 / CBARR - 2 CMA l - 2 CNA l^2.
GTEST_TEST(DynamicBody, ConicalSegmentsWithHypers) {
  fresh_condition(6.0f);
  State& s = st();
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.setl(flolog::HYPERS, true);
  s.syntss.set(syntss::XCG, 6.0f);
  s.bodyi.set(bodyi::BLN, 4.0f);
  s.bodyi.set(bodyi::BLA, 6.0f);
  Supbod& b = s.supbod;
  const float th = 0.2f;
  b.set(supbod::THN, th);
  b.set(supbod::THA, 0.0f);
  b.set(supbod::DN, 2.0f * 4.0f * std::tan(th));
  b.set(supbod::DA, 2.0f * 4.0f * std::tan(th));
  b.set(supbod::DB, 0.0f);
  for (auto w : {supbod::CNANOS, supbod::CMANOS, supbod::CNAAFT, supbod::CMAAFT, supbod::CNAFL, supbod::CMAFL})
    b.set(w, 0.0f);
  b.set(supbod::CNANOS, 0.01f);
  b.set(supbod::CMANOS, -0.004f);
  DYNBOD();
  EXPECT_EQ(b.r(supbod::DB), 0.01f);
  const auto& out = s.units.records(kListing);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], " WARNING*** BODY ALONE DYNAMIC DERIVATIVE METHOD NOT VALID FOR BODIES WITH BOATTAILS");
  const View<lay::Dyn> w = s.powr.sub(powr::DYN);
  EXPECT_EQ(w.r(dyn::RHOB + 2), 1.0f);
  for (std::size_t k : {1u, 2u}) {
    EXPECT_EQ(w.r(dyn::CLQB + k), 0.0f) << k;
    EXPECT_EQ(w.r(dyn::CMB + k), 0.0f) << k;
  }
  const float p = 3.1415927f / (4.0f * 100.0f * 5.0f), d = b.r(supbod::DN), l = 6.0f / 5.0f;
  const float t = std::tan(th), sn = std::sin(th);
  const float lift = 2.0f * 0.66667f / t * p * d * d * d;  // F at rho 0
  const float mom = 3.0f / (-6.0f * sn * sn) * (p / 5.0f) * d * d * d * d;  // G at rho 0
  EXPECT_NEAR(s.ibody.r(iom::CLQ), lift - 2.0f * 0.01f * l, 1e-6f);
  EXPECT_NEAR(s.ibody.r(iom::CMQ), lift * l + mom + 2.0f * 0.004f * l - 2.0f * 0.01f * l * l, 1e-5f);
  EXPECT_EQ(s.ibody.r(iom::CLAD), UNUSED);
}

// DUMP VF alone: the heading line of the block dumps, then the ventral fin's
// block from its word 1; DUMP DYN the wing's work array under its label.
GTEST_TEST(DynamicCombinations, DumpsOfTheBlocksAndWorkArrays) {
  fresh_condition(0.3f);
  testing_subsonic::set_angles({0.0f});
  State& s = st();
  s.error.seti(error::DMPBLK + 4, 1);
  s.error.seti(error::DMPDYN, 1);
  M46O56();
  const auto& out = s.units.records(kListing);
  ASSERT_FALSE(out.empty());
  std::size_t head = out.size(), dyn = out.size(), vf = out.size();
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (out[k] == "0**** THE FOLLOWING ARE IDEAL OUTPUT MATRIX ARRAYS ****") head = k;
    if (dyn == out.size() && out[k].find("DYN(  1)=") != std::string::npos) dyn = k;
    if (vf == out.size() && out[k].find("VF(  1)=") != std::string::npos) vf = k;
  }
  EXPECT_LT(dyn, head);
  EXPECT_LT(head, vf);
  EXPECT_LT(vf, out.size());
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

using testing_dynamic::fresh_condition;

// With HYPERS the last step of the pass runs the body alone above Mach 1.4
// and the body with the wing-body sum at Mach 1.4 (the body's own
// angle-of-attack-rate terms taken as 0 there), never the yaw-rate rolling
// moment step (the body's CLR stays without a value). A body without the
// hypersonic body method's segment words gets no dynamic derivatives.
GTEST_TEST(DynamicBody, HypersonicPassRoutingAndMissingSegments) {
  struct Case {
    float mach;
    bool wing_body;
  };
  for (const Case& c : {Case{2.0f, false}, Case{1.4f, true}}) {
    fresh_condition(c.mach);
    State& s = st();
    s.flolog.seti(flolog::LBODY, 1);
    s.flolog.seti(flolog::LWING, 1);
    s.flolog.setl(flolog::HYPERS, true);
    testing_subsonic::set_angles({0.0f, 4.0f});
    wing_pitch_words();
    s.supwbb.sub(supwbb::WB).set(supwbb::KWB, 1.1f);
    s.supwbb.sub(supwbb::WB).set(supwbb::KBW, 0.2f);
    M46O56();
    EXPECT_EQ(s.ibody.r(iom::CLQ), UNUSED) << c.mach;  // no segment words
    EXPECT_EQ(s.ibody.r(iom::CLR), UNUSED) << c.mach;
    EXPECT_EQ(s.ibody.r(iom::CLQ + 1), NOTCMP) << c.mach;
    // The wing-body sum needs the body's CLQ, which is absent; its CLAD
    // takes the body's as 0: K times the wing's.
    EXPECT_EQ(s.ibw.r(iom::CLQ), UNUSED) << c.mach;
    if (c.wing_body)
      EXPECT_NEAR(s.ibw.r(iom::CLAD), 1.3f * 0.02f, 1e-6f);
    else
      EXPECT_EQ(s.ibw.r(iom::CLAD), UNUSED);
  }
}

}  // namespace
}  // namespace veldor
