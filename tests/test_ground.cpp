// Ground effect: free-air restarts per height and deflection, markers, the
// induced-drag factor, the far-from-ground limit and the case-check limits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_fixture.hpp"
#include "power_fixture.hpp"
#include "run/checks.hpp"
#include "subsonic/ground.hpp"
#include "subsonic/subsonic.hpp"
#include "output/record_words.hpp"

namespace veldor {
namespace {

using namespace powertest;

// The longitudinal results of a block, in word order.
constexpr Arr<lay::Iom, 20> kLongitudinal[] = {iom::CD, iom::CL,  iom::CM, iom::CN,
                                               iom::CA, iom::CLA, iom::CMA};

// Elements 0..n-1 of the array a of block b.
std::vector<float> words(CView<lay::Iom> b, Arr<lay::Iom, 20> a, std::size_t n) {
  std::vector<float> v;
  for (std::size_t i = 0; i < n; ++i) v.push_back(b.r(a + i));
  return v;
}
// Every longitudinal result of block b, all 20 angles of CD, then of CL, ...
std::vector<float> longitudinal(CView<lay::Iom> b) {
  std::vector<float> v;
  for (Arr<lay::Iom, 20> a : kLongitudinal) {
    const std::vector<float> w = words(b, a, 20);
    v.insert(v.end(), w.begin(), w.end());
  }
  return v;
}

// Ground effect at height h and deflection j the way the driver runs it
// (the first call of a condition saves the free-air values).
void ground(float h, int k, int j) {
  st().overly.seti(overly::IPASS, k);
  st().supwh.fill(supwh::gr::ALL, UNUSED);
  GRDEFF(h, j);
}

GTEST_TEST(GroundEffect, EveryHeightAndDeflectionStartsFromFreeAir) {
  auto setup = [] {
    configuration(false);
    free_air(false);
    State& s = st();
    s.ibw.seti(iom::SELECT, 1);
    s.flolog.seti(flolog::LSYMFL, 1);
    s.flgtcd.set(flgtcd::NGH, 2.0f);
    s.flgtcd.set(flgtcd::GRDHT, 5.0f);
    s.flgtcd.set(flgtcd::GRDHT + 1, 20.0f);
    s.flapin.set(flapin::NDELTA, 2.0f);
    s.flapin.set(flapin::DELTA, 10.0f);
    s.flapin.set(flapin::DELTA + 1, 20.0f);
    s.flapin.set(flapin::FTYPE, 3.0f);
    s.iwing.set(iom::dev::DCL, 0.3f);
    s.iwing.set(iom::dev::DCL + 1, 0.5f);
  };
  setup();
  MAIN02();
  State& s = st();
  EXPECT_EQ(s.overly.ival(overly::IPASS), 3);
  EXPECT_EQ(s.overly.ival(overly::IFAIR), 3);
  const auto last = longitudinal(s.ibw);
  // Four page sets, heights inside deflections.
  const std::string out = listing();
  std::vector<std::string> heads;
  for (std::size_t p = out.find("GROUND HEIGHT="); p != std::string::npos;
       p = out.find("GROUND HEIGHT=", p + 1))
    heads.push_back(out.substr(p + 14, 7));
  EXPECT_EQ(heads, (std::vector<std::string>{"   5.00", "  20.00", "   5.00", "  20.00"}));
  EXPECT_EQ(out.find("FLAP DEFLECTION=  10.00") < out.find("FLAP DEFLECTION=  20.00"), true);

  // The last page set equals the 20 ft, second-deflection values computed
  // from free air, and differs from the first deflection at that height.
  setup();
  ground(5.0f, 1, 1);
  ground(20.0f, 2, 2);
  EXPECT_EQ(longitudinal(s.ibw), last);
  ground(20.0f, 2, 1);
  EXPECT_NE(s.ibw.r(iom::CL + 2), last[20 + 2]);
  // Repeating a height gives the same values: nothing accumulates.
  const auto again = longitudinal(s.ibw);
  ground(20.0f, 2, 1);
  EXPECT_EQ(longitudinal(s.ibw), again);
}

GTEST_TEST(GroundEffect, MarkersStayAndTailOnNeedsTailOnResults) {
  configuration(true);
  free_air(true);
  State& s = st();
  s.ibw.set(iom::CM + 4, NOTAPL);
  s.ibw.set(iom::CMA + 4, NOTAPL);
  // The tail-on step never ran (the wing-body-tail block holds UNUSED).
  s.ibwh.fill(iom::ROWS, UNUSED);
  ground(10.0f, 1, 1);
  EXPECT_EQ(s.ibw.r(iom::CM + 4), NOTAPL);
  EXPECT_EQ(s.ibw.r(iom::CMA + 4), NOTAPL);
  for (std::size_t k = 0; k < 380; ++k) ASSERT_EQ(s.ibwh.r(iom::ROWS + k), UNUSED) << k;
  EXPECT_EQ(s.ibwhv.r(iom::CL), UNUSED);
  EXPECT_NE(s.ibw.r(iom::CL + 2), 0.08f * 6.0f);  // the wing-body itself is in ground effect

  // Without wing-body results nothing is turned into numbers.
  configuration(false);
  ground(10.0f, 1, 1);
  for (std::size_t k = 0; k < 380; ++k) ASSERT_EQ(st().ibw.r(iom::ROWS + k), UNUSED) << k;
  EXPECT_EQ(st().supwh.r(supwh::gr::HGRND), 10.0f);
}

// Beyond the linear range the wing-body moment is NA; the moment slopes that
// ground effect forms again are read through the moments that are values
// only, as the wing-body step formed them, and no NA moment enters a slope.
GTEST_TEST(GroundEffect, MomentSlopesSkipTheMomentsBeyondTheLinearRange) {
  for (bool tail : {false, true}) {
    configuration(tail);
    free_air(tail);
    State& s = st();
    for (Block* b : {&s.ibw, &s.ibwh}) {
      b->set(iom::CM + 4, NOTAPL);
      b->set(iom::CMA + 4, NOTAPL);
    }
    s.ibw.set(iom::CMA, NOTAPL);  // no moment slope at the first angle either
    ground(6.0f, 1, 1);
    for (Block* b : {&s.ibw, &s.ibwh}) {
      if (b == &s.ibwh && !tail) continue;
      // The slope at 8 degrees is the one of the parabola through the moments
      // at 0, 4 and 8 degrees; an NA moment read as a number at 12 degrees
      // would turn it strongly positive.
      const float c0 = b->r(iom::CM + 1), c4 = b->r(iom::CM + 2), c8 = b->r(iom::CM + 3);
      const float want = (c0 - 4.0f * c4 + 3.0f * c8) / 8.0f;
      EXPECT_NEAR(b->r(iom::CMA + 3), want, 1e-6) << tail;
      EXPECT_EQ(b->r(iom::CM + 4), NOTAPL) << tail;
      EXPECT_EQ(b->r(iom::CMA + 4), NOTAPL) << tail;
    }
    // Without a moment slope at the first angle the ground's lift increment
    // carries no moment increment.
    EXPECT_EQ(s.supwh.r(supwh::gr::CMCL), 0.0f);
  }
}

// A ground height that puts the wing below the ground (the wing lies 1 ft
// below the reference line) has no ground effect: the longitudinal results
// of that height are NA, with a warning, and nothing is undefined; the next
// height starts from free air again.
GTEST_TEST(GroundEffect, WingBelowTheGroundIsNotApplicable) {
  for (bool tail : {false, true}) {
    configuration(tail);
    free_air(tail);
    State& s = st();
    const auto bw = longitudinal(s.ibw);
    ground(0.5f, 1, 1);
    for (Block* b : {&s.ibw, &s.ibwh}) {
      if (b == &s.ibwh && !tail) continue;
      for (Arr<lay::Iom, 20> a : kLongitudinal)
        for (std::size_t i = 0; i < 20; ++i)
          ASSERT_EQ(b->r(a + i), i < 5 ? NOTAPL : UNUSED) << tail << " " << (a + i).i;
    }
    for (std::size_t w = 0; w <= 302; ++w) ASSERT_FALSE(std::isnan(s.supwh.r(all_words<lay::Supwh> + w))) << w;
    EXPECT_NE(listing().find("0*** WARNING *** AT GROUND HEIGHT    0.50 THE WING IS BELOW THE "
                             "GROUND, GROUND EFFECTS ARE NOT COMPUTED"),
              std::string::npos)
        << listing();
    ground(8.0f, 2, 1);
    EXPECT_NE(s.ibw.r(iom::CL + 2), NOTAPL);
    EXPECT_GT(s.ibw.r(iom::CL + 2), bw[20 + 2]);  // more lift near the ground
  }
  // With a vertical panel too: the wing-body-vertical tail and the complete
  // configuration are in ground effect again at the next height.
  configuration(true);
  free_air(true);
  State& s = st();
  s.flolog.seti(flolog::LVTPLN, 1);
  for (std::size_t k = 0; k < 140; ++k) {
    s.ibwv.set(iom::ROWS + k, s.ibw.r(iom::ROWS + k));
    s.ibwhv.set(iom::ROWS + k, s.ibwh.r(iom::ROWS + k));
  }
  ground(0.5f, 1, 1);
  EXPECT_EQ(s.ibwv.r(iom::CL + 2), NOTAPL);
  EXPECT_EQ(s.ibwhv.r(iom::CL + 2), NOTAPL);
  ground(8.0f, 2, 1);
  for (std::size_t k = 0; k < 140; ++k) {
    ASSERT_NE(s.ibwv.r(iom::ROWS + k), NOTAPL) << k;
    ASSERT_NE(s.ibwhv.r(iom::ROWS + k), NOTAPL) << k;
  }
  EXPECT_EQ(s.ibwv.r(iom::CL + 2), s.ibw.r(iom::CL + 2));
  EXPECT_EQ(s.ibwhv.r(iom::CM + 2), s.ibwh.r(iom::CM + 2));
}

GTEST_TEST(GroundEffect, SingleAngleAndZeroSlopesStayFinite) {
  for (bool tail : {false, true}) {
    configuration(tail, {4});
    free_air(tail);
    State& s = st();
    s.ibw.set(iom::CLA, 0.0f);
    s.ibw.set(iom::CMA, 0.0f);
    s.flolog.seti(flolog::LSYMFL, 1);
    s.flapin.set(flapin::FTYPE, 5.0f);
    s.flapin.set(flapin::DELTA, 30.0f);
    ground(3.0f, 1, 1);
    for (Block* b : {&s.ibw, &s.ibwh})
      for (Arr<lay::Iom, 20> w : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
        EXPECT_TRUE(std::isfinite(b->r(w))) << tail << " " << w.i;
    // One angle: the lift curve has one point, so the lift is unchanged.
    EXPECT_FLOAT_EQ(s.ibw.r(iom::CL), 0.08f * 6.0f);
  }
}

// The drag increment of the ground's image: -P - (CD - P) sigma' CL / 57.3, with
// P = CL^2 exp(-2.48 (h/s)^0.768) / (pi A) the induced drag removed and the
// factor from the effective height h = H + ZW of an uncambered, untilted wing.
GTEST_TEST(GroundEffect, InducedDragFactor) {
  for (float h : {2.0f, 6.0f, 15.0f}) {
    configuration(false);
    free_air(false);
    State& s = st();
    ground(h, 1, 1);
    const double sp = 18.0, hs = (h - 1.0) / sp, a = s.wingd.r(surf::ARTHEO);
    const double mac = s.wingd.r(surf::MACTHE), hm = (h - 1.0) / mac;
    const double f11 = std::sqrt(1 + hs * hs) - hs, f12 = std::exp(-2.48 * std::pow(hs, 0.768));
    const double f14 = 57.29578 / (8 * M_PI) * hm / (hm * hm + 1.0 / 64);
    for (std::size_t i = 0; i < 5; ++i) {
      const double cl = s.iwing.r(iom::CL + i), cd = s.iwing.r(iom::CD + i);
      const double p = cl * cl * f12 / (M_PI * a);
      const double dcd = -p - (cd - p) * f11 * f14 * cl / 57.29578;
      const double cdw = 0.012 + 0.05 * std::pow(0.08 * (alpha(i) + 2), 2);
      EXPECT_NEAR(s.supwh.r(supwh::gr::DCD + i), dcd, 1e-6) << h << " " << i;
      EXPECT_NEAR(s.ibw.r(iom::CD + i), cdw + dcd, 1e-6);
      if (cl > 0.1) {
        EXPECT_LT(dcd, 0.0);  // the ground reduces the induced drag
      }
    }
  }
}

// Far from the ground the image vortices take nothing off the downwash: the
// tail's contribution is its free-air value (the wing-body keeps the lift
// shift of the ground-effect chart, held beyond its last height).
GTEST_TEST(GroundEffect, FarFromTheGroundTheTailSeesFreeAirDownwash) {
  configuration(true);
  free_air(true);
  State& s = st();
  const auto bw = words(s.ibw, iom::CL, 5), bwh = words(s.ibwh, iom::CL, 5);
  ground(1.0e5f, 1, 1);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(s.supwh.r(supwh::gr::DEPS + i), 0.0, 1e-4) << i;
    EXPECT_NEAR(s.ibwh.r(iom::CL + i) - s.ibw.r(iom::CL + i), bwh[i] - bw[i], 1e-6) << i;
  }
  // Near the ground (the wing 0.2 ft above it) the downwash decrement
  // approaches the whole downwash and the tail lifts more.
  ground(1.2f, 2, 1);
  EXPECT_GT(s.supwh.r(supwh::gr::DEPS + 4) / s.idwash.r(idwash::EPSLON + 4), 0.5f);
  EXPECT_GT(s.ibwh.r(iom::CL + 4) - s.ibw.r(iom::CL + 4), bwh[4] - bw[4]);
}

GTEST_TEST(GroundEffect, AspectRatioThreeChoosesTheMethod) {
  for (float a : {2.9f, 3.0f}) {
    configuration(false);
    free_air(false);
    st().wingd.set(surf::ARTHEO, a);
    ground(8.0f, 1, 1);
    const bool low = a < 3.0f;
    EXPECT_EQ(st().supwh.r(supwh::gr::F714) == UNUSED, low) << a;    // chart 4.7.1-14
    EXPECT_EQ(st().supwh.r(supwh::gr::F721) == UNUSED, !low) << a;  // chart 4.7.1-21
  }
}

GTEST_TEST(GroundEffect, DeflectionCountsAboveTenRejectTheCase) {
  for (float nd : {10.0f, 11.0f}) {
    fixture::fresh_case();
    State& s = st();
    s.flolog.seti(flolog::LFLTCN, 1);
    s.flolog.seti(flolog::LSYNTH, 1);
    s.flgtcd.set(flgtcd::NMACH, 1.0f);
    s.flgtcd.set(flgtcd::MACH, 0.5f);
    s.flgtcd.set(flgtcd::ALT, 0.0f);
    s.flapin.set(flapin::NDELTA, nd);
    CHECK();
    const bool rejected = nd > 10.0f;
    EXPECT_EQ(s.error.ival(error::IERR) == 1, rejected) << nd << fixture::listing();
    EXPECT_EQ(fixture::listing().find("*** ERROR *** NDELTA =    11 IS ABOVE ITS LIMIT OF 10") !=
                  std::string::npos,
              rejected);
  }
}

}  // namespace
}  // namespace veldor
