// Downwash and dynamic-pressure ratio at the horizontal tail: the closed-form
// slope, the integral's ends, the vortex span without lift and the tail in
// and out of the wing wake.
#include <gtest/gtest.h>

#include <cmath>

#include "combos_fixture.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/steps.hpp"

namespace veldor {
namespace {

using namespace testing_combos;

// The wing-body step first: the downwash reads the wing's K_W(B).
void downwash_case(std::initializer_list<float> angles, float selector) {
  wing_body_case(angles);
  st().wingi.set(surfi::DWASH, selector);
  M07O07();
  M09O11();
}

GTEST_TEST(Downwash, ClosedFormSlope) {
  downwash_case({-2.0f, 0.0f, 4.0f, 8.0f, 12.0f}, 2.0f);
  const State& s = st();
  EXPECT_EQ(s.overly.ival(overly::IOVLY), 9);
  Surfdata& g = st().wingd;
  const double a = g.r(surf::AREXP), taper = g.r(surf::TAPEXP);
  const double ka = 1 / a - 1 / (1 + std::pow(a, 1.7));
  const double kl = (10 - 3 * taper) / 7;
  // Tail length between the mean-aerodynamic-chord quarter points.
  const double lh = (20.0 + st().htdata.r(surf::XMACQC)) - (9.0 + g.r(surf::XMACQC));
  const double kh = (1 - 1.0 / (2 * kWing.sspne)) / std::cbrt(lh / kWing.sspne);
  const double slope = 4.44 * std::pow(std::sqrt(g.angle(surf::SWC4).cos()) * ka * kl * kh, 1.19);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(s.idwash.r(idwash::DEODA + i), slope, 1e-5) << i;
    // The plain integral from the zero-lift angle: no correction ratio.
    const double alpha = s.flgtcd.r(flgtcd::ALSCHD + i);
    EXPECT_NEAR(s.idwash.r(idwash::EPSLON + i), slope * (alpha + 2.0), 1e-4) << i;
    // The vortex of the wing at the tail is still followed.
    EXPECT_NE(s.whwb.r(whwb::HVORT + i), UNUSED);
    EXPECT_NE(s.whwb.r(whwb::BVORT + i), UNUSED);
  }
}

GTEST_TEST(Downwash, IntegralStartsAtTheZeroLiftAngle) {
  downwash_case({-2.0f, 0.0f, 4.0f, 8.0f}, 1.0f);
  const State& s = st();
  EXPECT_EQ(s.idwash.r(idwash::EPSLON), 0.0f);
  float prev = 0.0f;
  for (int i = 1; i < 4; ++i) {
    const float e = s.idwash.r(idwash::EPSLON + i);
    EXPECT_GT(e, prev) << i;
    prev = e;
    EXPECT_GT(s.idwash.r(idwash::DEODA + i), 0.0f);
    EXPECT_LT(s.idwash.r(idwash::DEODA + i), 1.0f);
  }
  // At the zero-lift angle the wing has no lift: the vortex span at the tail
  // is the span at the wing, the whole span for an untwisted wing there.
  EXPECT_FLOAT_EQ(s.whwb.r(whwb::BVORT), 2.0f * kWing.sspn);
}

GTEST_TEST(Downwash, SingleAngleHasNoSlope) {
  downwash_case({4.0f}, 1.0f);
  EXPECT_EQ(st().idwash.r(idwash::DEODA), 0.0f);
  EXPECT_GT(st().idwash.r(idwash::EPSLON), 0.0f);
}

GTEST_TEST(DynamicPressure, FreeStreamOutsideTheWakeAndItsDeficitOnTheCentreLine) {
  wing_body_case({0.0f, 4.0f});
  State& s = st();
  const float al[2] = {0.0f, 4.0f};
  float q[2] = {0.0f, 0.0f};
  // A tail 30 degrees above the wing's plane lies outside the wake.
  s.idwash.set(idwash::EPSLON, 0.0f);
  s.idwash.set(idwash::EPSLON + 1, 0.0f);
  DYPRLS(0.01f, 9.0f, 2.0f, Reals(s.iwing, iom::CL, 2), 4.0f, 30.0f / RAD, Reals(al),
         MutReals(q), 2, 0);
  EXPECT_EQ(q[0], 1.0f);
  EXPECT_EQ(q[1], 1.0f);
  // A downwash that turns the wake onto the tail (the experimental angle
  // equal to the local angle, the tail in the wing's plane): the full deficit.
  s.idwash.set(idwash::EPSLON + 1, 4.0f);
  DYPRLS(0.01f, 9.0f, 2.0f, Reals(s.iwing, iom::CL, 2), 4.0f, 0.0f, Reals(al),
         MutReals(q), 2, 1);
  const float c = 0.01f * s.option.r(option::SREF) / s.wingd.r(surf::SEXP);
  EXPECT_NEAR(q[1], 1.0f - 2.42f * std::sqrt(c) / (4.5f + 0.3f), 1e-6f);
  // No wake at all: the free stream.
  DYPRLS(0.0f, 9.0f, 2.0f, Reals(s.iwing, iom::CL, 2), 4.0f, 0.0f, Reals(al), MutReals(q), 2,
         1);
  EXPECT_EQ(q[1], 1.0f);
}

}  // namespace
}  // namespace veldor
