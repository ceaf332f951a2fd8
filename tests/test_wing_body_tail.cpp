// The wing-body-tail configurations and the complete configuration from
// hand-filled records: degenerate slopes, markers carried from the
// wing-body, the zero-lift drags, and the tip-vortex option.
#include <gtest/gtest.h>

#include <cmath>

#include "combos_fixture.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/steps.hpp"

namespace veldor {
namespace {

using namespace testing_combos;

void tail_on(std::initializer_list<float> angles, bool tail = true) {
  wing_body_case(angles, tail);
  M07O07();
  if (tail) M09O11();
  M10O12();
}

void expect_numbers(WordSpan r, std::size_t first, std::size_t last, const char* what) {
  for (std::size_t k = first; k <= last; ++k)
    EXPECT_TRUE(std::isfinite(r.r(k))) << what << " word " << k;
}

GTEST_TEST(WingBodyTail, SingleAngleLeavesTheMomentSlopeOpenAndNoNaN) {
  tail_on({4.0f});
  State& s = st();
  EXPECT_EQ(s.overly.ival(overly::IOVLY), 10);
  // The wing-body has no lift slope at a single angle: the tail-on moment
  // slope, which divides by it, is not computed.
  EXPECT_EQ(s.ibw.r(iom::CLA), 0.0f);
  EXPECT_EQ(s.ibwh.r(iom::CMA), NOTCMP);
  EXPECT_EQ(s.ibwhv.r(iom::CMA), NOTCMP);
  EXPECT_NE(s.ibwh.r(iom::CLA), NOTCMP);
  for (WordSpan r : {s.ibwh.span(), s.ibwv.span(), s.ibwhv.span()}) expect_numbers(r, 1, 140, "block");
  expect_numbers(s.wbhcal.span(), 0, 155, "WBT");
  expect_numbers(s.whwb.span(), 0, 259, "WHWB");
  expect_numbers(s.idwash.span(), 1, 60, "IDWASH");
}

GTEST_TEST(WingBodyTail, BlankWingBodyDragBlanksEveryTailOnDrag) {
  // The regression gives no drag at 20 degrees: blank there in the wing-body
  // and in every configuration built on it.
  tail_on({0.0f, 0.5f, 1.0f, 20.0f});
  State& s = st();
  ASSERT_EQ(s.ibw.r(iom::CD + 3), NOTCMP);
  for (const Block* r : {&s.ibwv, &s.ibwh, &s.ibwhv}) {
    for (Arr<lay::Iom, 20> q : {iom::CD, iom::CN, iom::CA}) {
      EXPECT_EQ(r->r(q + 3), NOTCMP);
      EXPECT_NE(r->r(q + 2), NOTCMP);
    }
    EXPECT_TRUE(std::isfinite(r->r(iom::CL + 3)));
  }
  // The slope of the wing-body drag is taken through the angles that have one.
  const float al[3] = {0.0f, 0.5f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    const float want = TBFUNX(al[i], Reals(al), Reals(s.ibw, iom::CD, 3), 0, 0, "T", "T").dydx;
    EXPECT_FLOAT_EQ(s.bdata.r(bdata::CDWBA + static_cast<std::size_t>(i)), want) << i;
  }
  EXPECT_TRUE(std::isfinite(s.bdata.r(bdata::CDWBA + 3)));
}

GTEST_TEST(WingBodyTail, NotApplicableWingBodyMomentStaysSo) {
  wing_body_case({0.0f, 4.0f, 8.0f, 12.0f});
  st().iwing.set(iom::CM + 2, NOTAPL);
  st().iwing.set(iom::CM + 3, NOTAPL);
  M07O07();
  M09O11();
  M10O12();
  const State& s = st();
  for (const Block* r : {&s.ibwh, &s.ibwhv}) {
    for (int i : {2, 3}) {
      EXPECT_EQ(r->r(iom::CM + i), NOTAPL) << i;
      EXPECT_EQ(r->r(iom::CMA + i), NOTAPL) << i;
    }
    EXPECT_NE(r->r(iom::CMA + 1), NOTAPL);
    EXPECT_NEAR(r->r(iom::CMA + 1), (r->r(iom::CM + 1) - r->r(iom::CM)) / 4.0f, 1e-6f);
  }
}

GTEST_TEST(WingBodyTail, TailForcesResolvedInTheLocalFlowAtTheTailArms) {
  // A given downwash of 2 degrees, slope 0.4 and dynamic-pressure ratio 0.9:
  // the tail reads its straight lift curve 2 degrees lower, and its lift and
  // drag, turned by the downwash, act at the tail arms.
  wing_body_case({0.0f, 2.0f, 4.0f, 6.0f});
  M07O07();
  State& s = st();
  const float q = 0.9f, eps = 2.0f, deda = 0.4f;
  for (std::size_t i = 0; i < 4; ++i) {
    s.idwash.set(idwash::QOQINF + i, q);
    s.idwash.set(idwash::EPSLON + i, eps);
    s.idwash.set(idwash::DEODA + i, deda);
  }
  M10O12();
  // Tail arms: the tail aerodynamic centre 0.28 of its exposed root chord aft
  // of the exposed-root leading edge, behind the 10 degree swept edge.
  const double cre = 2.5 + (1.2 - 2.5) * 0.8 / 4.0;
  const double xle = 20.0 + std::tan(10.0 / 57.29578) * 0.8;
  EXPECT_NEAR(s.bdata.r(bdata::XCGH), 10.5 - xle, 1e-5);
  EXPECT_NEAR(s.bdata.r(bdata::HTARM), 10.5 - (xle + 0.28 * cre), 1e-5);
  EXPECT_FLOAT_EQ(s.bdata.r(bdata::VTARM), 0.5f);
  const double arm_x = (10.5 - (xle + 0.28 * cre)) / 3.2, arm_z = 0.5 / 3.2;
  // Body width 1.6 on an 8 ft tail span: K_H(B) + K_B(H) = 1.16 + 0.29.
  const double kk = 1.45;
  EXPECT_NEAR(s.ibwh.r(iom::CLA), q * (1 - deda) * kk * kTail.cla + s.ibw.r(iom::CLA), 1e-6);
  const double e = eps / 57.29578;
  // From the second angle on, the tail angle 2 degrees lower is a tabulated one.
  for (std::size_t i = 1; i < 4; ++i) {
    const double a = s.flgtcd.r(flgtcd::ALSCHD + i);
    const double clh = kTail.cla * (a - eps);
    const double cdh = kTail.cd0 + kTail.k * clh * clh;
    const double lift = kk * q * clh;
    EXPECT_NEAR(s.ibwh.r(iom::CL + i), s.ibw.r(iom::CL + i) + lift, 1e-6) << i;
    const double cdall = q * (cdh * std::cos(e) + std::sin(e) * clh) + 0.0015 + s.ibw.r(iom::CD + i);
    EXPECT_NEAR(s.ibwhv.r(iom::CD + i), cdall, 1e-6) << i;
    EXPECT_NEAR(s.ibwh.r(iom::CD + i), cdall - 0.0015, 1e-6) << i;
    // Lift normal to the local flow and drag along it, about the reference centre.
    const double v = (a - eps) / 57.29578;
    const double l = q * (lift / q + std::sin(e) * cdh) / std::cos(e), d = q * cdh;
    const double cm = s.ibw.r(iom::CM + i) + (d * std::cos(v) - l * std::sin(v)) * arm_z +
                      (d * std::sin(v) + l * std::cos(v)) * arm_x;
    EXPECT_NEAR(s.ibwh.r(iom::CM + i), cm, 1e-5) << i;
  }
}

GTEST_TEST(WingBodyTail, ZeroLiftDragsOfTheTailsAddUp) {
  tail_on({0.0f, 4.0f, 8.0f});
  const State& s = st();
  EXPECT_FLOAT_EQ(s.wbhcal.r(wbhcal::CD0VT), 0.0015f);
  EXPECT_FLOAT_EQ(s.wbhcal.r(wbhcal::CD0ALL),
                  0.0015f + kTail.cd0 + s.whwb.sub(whwb::WB).r(whwb::CD0WB));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(s.ibwhv.r(iom::CD + i) - s.ibwh.r(iom::CD + i), 0.0015f, 1e-7f);
    EXPECT_FLOAT_EQ(s.ibwv.r(iom::CD + i), s.ibw.r(iom::CD + i) + 0.0015f);
    for (Arr<lay::Iom, 20> q : {iom::CL, iom::CM, iom::CLA, iom::CMA}) {
      EXPECT_EQ(s.ibwv.r(q + i), s.ibw.r(q + i));
      EXPECT_EQ(s.ibwhv.r(q + i), s.ibwh.r(q + i));
    }
  }
  // The tail arms the step leaves for the next flight condition.
  EXPECT_FLOAT_EQ(s.bdata.r(bdata::VTARM), 0.5f);
  EXPECT_LT(s.bdata.r(bdata::HTARM), 0.0f);
}

GTEST_TEST(WingBodyTail, WithoutHorizontalTailOnlyTheVerticalTailConfiguration) {
  wing_body_case({0.0f, 4.0f}, false);
  State& s = st();
  s.flolog.seti(flolog::LVTPLN, 1);
  for (int i = 0; i < 2; ++i) s.ivt.set(iom::CD + i, 0.0015f);
  M07O07();
  M10O12();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(s.ibwv.r(iom::CD + i), s.ibw.r(iom::CD + i) + 0.0015f);
    EXPECT_EQ(s.ibwh.r(iom::CL + i), UNUSED);
    EXPECT_EQ(s.ibwhv.r(iom::CD + i), UNUSED);
  }
}

GTEST_TEST(WingBodyTail, TipVortexOptionTakesNoDownwash) {
  wing_body_case({0.0f, 4.0f, 8.0f});
  State& s = st();
  s.wingi.set(surfi::DWASH, 3.0f);
  // A tail whose zero-lift angle is not zero: its drag is read at its own
  // angle above that zero-lift angle.
  s.htdata.set(surf::ALZERO, -1.0f);
  M07O07();
  M09O11();
  M10O12();
  for (int i = 0; i < 3; ++i) {
    const float q = s.idwash.r(idwash::QOQINF + i);
    EXPECT_NEAR(s.ibwhv.r(iom::CD + i),
                q * s.iht.r(iom::CD + i) + 0.0015f + s.ibw.r(iom::CD + i), 1e-6f)
        << i;
    EXPECT_TRUE(std::isfinite(s.whwb.r(whwb::EPSEFF + i)));
    EXPECT_TRUE(std::isfinite(s.whwb.r(whwb::DEDAEF + i)));
    EXPECT_TRUE(std::isfinite(s.wbhcal.r(wbhcal::DCLAV + i)));
    EXPECT_NE(s.whwb.r(whwb::TIPIV + i), UNUSED);
  }
  expect_numbers(s.ibwh, 1, 140, "IBWH");
}

GTEST_TEST(WingBodyTail, TailWithNoPartInsideTheBodyTakesTheTipVortex) {
  // A tail mounted clear of the body (a T-tail): its exposed semi-span is its
  // semi-span, so the tip vortex acts on a panel without a body inside.
  wing_body_case({0.0f, 4.0f, 8.0f});
  State& s = st();
  s.wingi.set(surfi::DWASH, 3.0f);
  s.hti.set(surfi::SSPNE, kTail.sspn);
  M07O07();
  M09O11();
  M10O12();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::isfinite(s.whwb.r(whwb::TIPIV + i))) << i;
    EXPECT_NE(s.wbhcal.r(wbhcal::DCLAV + i), NOTCMP) << i;
    for (Arr<lay::Iom, 20> q : {iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
      EXPECT_FALSE(is_marker(s.ibwhv.r(q + i))) << "word " << (q + i).i;
  }
  expect_numbers(s.whwb.span(), 0, 259, "WHWB");
}

}  // namespace
}  // namespace veldor
