// Roll-rate and yaw-rate derivatives of the surfaces at subsonic speed: the
// wing's roll damping against lifting-surface theory, the zero-lift point of
// a lift curve that does not span zero, the tail's share of the wing-body-tail
// roll damping, and the skip rule of a surface mostly inside the body.
#include <gtest/gtest.h>

#include <cmath>

#include "dynamic/dynamic.hpp"
#include "dynamic/records.hpp"
#include "dynamic_fixture.hpp"

namespace veldor {
namespace {

using testing_dynamic::fresh_condition;
using testing_dynamic::Planform;

// Wing of aspect ratio 6 and taper 0.5 with an unswept quarter chord, on
// SREF = S = 100 and BLREF = b, section slope 2 pi per radian, at Mach 0.01;
// static results CL = slope (alpha - alpha0) and CD = 0.012 + CL^2 / (pi A).
void unswept_wing(float slope, float alpha0, std::initializer_list<float> angles) {
  fresh_condition(0.01f);
  Planform p;
  p.a = 6.0f;
  p.taper = 0.5f;
  p.le = std::atan(0.25f * 4.0f * 0.5f / (6.0f * 1.5f)) / 0.01745329f;
  p.cla = 2.0f * 3.1415927f / 57.29578f;
  testing_dynamic::wing(p);
  testing_subsonic::set_angles(angles);
  State& s = st();
  s.option.set(option::BLREF, 2.0f * s.wingi.r(surfi::SSPN));
  s.sbeta.sub(sbeta::WSET).set(sbeta::DIHED, 0.0f);
  s.wingi.set(surfi::TWISTA, 0.0f);
  int i = 0;
  for (float a : angles) {
    const float cl = slope * (a - alpha0);
    s.iwing.set(iom::CL + i, cl);
    s.iwing.set(iom::CD + i, 0.012f + cl * cl / (3.1415927f * 6.0f));
    ++i;
  }
  s.powr.sub(powr::DYN).set(dyn::ARM, -0.05f);
}

// At zero lift the roll damping is (P - CD0/8) F, F = 1/RAD here, and P of the
// lifting-surface solution of this wing is -0.420 per radian (within 4 %).
GTEST_TEST(DynamicRollYaw, ZeroLiftRollDampingOfAnUnsweptWing) {
  unswept_wing(0.08f, 0.0f, {-4.0f, 0.0f, 4.0f, 8.0f});
  SUBRYW();
  State& s = st();
  const float want = (-0.420f - 0.012f / 8.0f) / 57.29578f;
  EXPECT_NEAR(s.iwing.r(iom::CLP + 1), want, 0.04f * std::fabs(want));
  // At zero lift the nonlinear factor is 1 and the side force is the dihedral
  // term alone (0 without dihedral).
  EXPECT_FLOAT_EQ(s.powr.sub(powr::DYN).r(dyn::KNL + 1), 1.0f);
  EXPECT_NEAR(s.iwing.r(iom::CYP + 1), 0.0f, 1e-9f);
  for (int i = 0; i < 4; ++i)
    for (auto a : {iom::CLP, iom::CYP, iom::CNP, iom::CNR})
      EXPECT_TRUE(std::isfinite(s.iwing.r(a + i)) && !is_marker(s.iwing.r(a + i))) << i;
}

// A lift curve that is positive at every angle: the zero-lift angle comes
// from its straight-line extension and the zero-lift slope from the curve with
// the point (alpha0, 0) in front; the table of the angles in use is not read
// beyond its last angle.
GTEST_TEST(DynamicRollYaw, LiftCurveAboveZeroLiftGetsItsZeroLiftPoint) {
  unswept_wing(0.1f, -2.0f, {2.0f, 4.0f, 6.0f});
  State& s = st();
  s.iwing.set(iom::CL + 3, 0.0f);  // a stale word past the last angle
  SUBRYW();
  const View<lay::Dyn> w = s.powr.sub(powr::DYN);
  EXPECT_NEAR(w.r(dyn::AL0), -2.0f, 1e-5f);
  EXPECT_NEAR(w.r(dyn::CLA0), 0.1f, 1e-5f);
  EXPECT_NE(w.r(dyn::CNPCL), UNUSED);
  EXPECT_NE(s.iwing.r(iom::CNP + 2), UNUSED);
}

// The tail's roll damping is halved when the wing's semi-span is 1.5 times
// the tail's or more (tail semi-span 4.47 against the wing's 12.25), not at
// 1.46 (8.37), and the halved value is the tail's share of the wing-body-tail
// roll damping.
void with_tail(float tail_area) {
  unswept_wing(0.08f, 0.0f, {0.0f, 4.0f});
  Planform h;
  h.a = 4.0f;
  h.sexp = tail_area;
  h.cla = 0.1f;
  testing_dynamic::tail(h);
  State& s = st();
  s.sbeta.sub(sbeta::HSET).set(sbeta::DIHED, 0.0f);
  for (int i = 0; i < 2; ++i) {
    s.iht.set(iom::CL + i, 0.06f * s.flgtcd.r(flgtcd::ALSCHD + i));
    s.iht.set(iom::CD + i, 0.01f);
  }
}

GTEST_TEST(DynamicRollYaw, TailShareOfTheRollDamping) {
  struct Case {
    float area, factor;
  };
  for (const Case& c : {Case{70.0f, 1.0f}, Case{20.0f, 0.5f}}) {
    with_tail(c.area);
    SUBHYW();
    const float own = st().iht.r(iom::CLP);
    ASSERT_LT(own, 0.0f);
    with_tail(c.area);
    M45O55();
    State& s = st();
    EXPECT_NEAR(s.iht.r(iom::CLP), c.factor * own, 1e-9f) << c.area;
    EXPECT_EQ(s.ibh.r(iom::CLP), s.iht.r(iom::CLP));
    EXPECT_NEAR(s.ibwh.r(iom::CLP) - s.ibw.r(iom::CLP), c.factor * own, 1e-8f) << c.area;
  }
}

// A wing with a body whose exposed semi-span is less than 70 % of its
// semi-span gets no roll or yaw derivatives; 70 % exactly gets them.
GTEST_TEST(DynamicRollYaw, SurfaceMostlyInsideTheBodyIsSkipped) {
  for (float inside : {0.31f, 0.3f}) {
    unswept_wing(0.08f, 0.0f, {0.0f, 4.0f});
    State& s = st();
    s.flolog.seti(flolog::LBODY, 1);
    s.wingi.set(surfi::SSPNE, (1.0f - inside) * s.wingi.r(surfi::SSPN));
    SUBRYW();
    EXPECT_EQ(s.iwing.r(iom::CLP) == UNUSED, inside > 0.3f) << inside;
  }
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// Supersonic roll damping at the first angle: CLP = A FLE y F with y of chart
// 7.1.2.2-25AE, here on its given row (taper 0, A tan(half-chord sweep) 0) at
// beta A = 3: y = -0.0954; with SREF = S and BLREF = b, F = 1 / RAD. Rows 2
// onward are blank and CNR has no method.
GTEST_TEST(DynamicRollYaw, SupersonicRollDampingOnTheGivenRow) {
  fresh_condition(1.5f);
  Planform p;
  const float beta = std::sqrt(1.25f);
  p.a = 3.0f / beta;
  p.taper = 0.0f;
  p.le = std::atan(2.0f / p.a) / 0.01745329f;  // half-chord unswept
  testing_dynamic::wing(p);
  testing_subsonic::set_angles({0.0f, 4.0f});
  State& s = st();
  s.option.set(option::BLREF, 2.0f * s.wingi.r(surfi::SSPN));
  s.supwh.sub(supwh::WING).set(supwh::BETA, beta);
  s.supwh.sub(supwh::WING).set(supwh::FLE, 1.0f);
  ASSERT_NEAR(s.wingd.angle(surf::SWC2I).tan(), 0.0f, 1e-5f);
  M45O55();
  EXPECT_NEAR(s.iwing.r(iom::CLP), p.a * -0.0954f / 57.29578f, 1e-6f);
  EXPECT_EQ(s.ibw.r(iom::CLP), s.iwing.r(iom::CLP));
  EXPECT_EQ(s.iwing.r(iom::CLP + 1), NOTCMP);
  EXPECT_EQ(s.iwing.r(iom::CNR), UNUSED);
}


// The supersonic tail's roll damping takes the wing's form on the tail's own
// area and span, CLP = A FLE y F with F = 4 S SSPN^2 / (SREF RAD BLREF^2)
// (no further division: F already refers it to the reference dimensions);
// with the wing's semi-span 1.5 times the tail's or more it is halved, and
// that is the tail's share of the wing-body-tail roll damping. Both surfaces
// on the given row of chart 7.1.2.2-25AE at beta A = 3 (y = -0.0954).
GTEST_TEST(DynamicRollYaw, SupersonicTailRollDampingOnItsOwnGeometry) {
  const float beta = std::sqrt(1.25f);
  struct Case {
    float tail_area, share;  // wing semi-span over the tail's: 1.58 and 1
  };
  for (const Case& c : {Case{40.0f, 0.5f}, Case{100.0f, 1.0f}}) {
    const float tail_area = c.tail_area;
    fresh_condition(1.5f);
    Planform p;
    p.a = 3.0f / beta;
    p.taper = 0.0f;
    p.le = std::atan(2.0f / p.a) / 0.01745329f;  // half-chord unswept
    testing_dynamic::wing(p);
    Planform h = p;
    h.sexp = tail_area;
    testing_dynamic::tail(h);
    testing_subsonic::set_angles({0.0f, 4.0f});
    State& s = st();
    const float blref = 2.0f * s.wingi.r(surfi::SSPN);
    s.option.set(option::BLREF, blref);
    for (View<lay::SupwhSurf> v : {s.supwh.sub(supwh::WING), s.supwh.sub(supwh::TAIL)}) {
      v.set(supwh::BETA, beta);
      v.set(supwh::FLE, 1.0f);
    }
    M45O55();
    const float sspn = s.hti.r(surfi::SSPN);
    const float f = 4.0f * tail_area * sspn * sspn / (100.0f * 57.29578f * blref * blref);
    EXPECT_NEAR(s.iht.r(iom::CLP), c.share * p.a * -0.0954f * f, 1e-6f) << tail_area;
    EXPECT_NEAR(s.ibwh.r(iom::CLP) - s.ibw.r(iom::CLP), s.iht.r(iom::CLP), 1e-7f);
    EXPECT_EQ(s.iht.r(iom::CLP + 1), NOTCMP);
    EXPECT_EQ(s.iht.r(iom::CNR), UNUSED);
  }
}

}  // namespace
}  // namespace veldor
