// Propeller and jet power effects: momentum theory, the method's switches and
// guards, the jet-downwash contour lookup, and a power-on page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "golden_page.hpp"
#include "pins.hpp"
#include "geometry/geometry.hpp"
#include "output/pages.hpp"
#include "power_fixture.hpp"
#include "subsonic/power.hpp"
#include "subsonic/steps.hpp"

namespace veldor {
namespace {

using namespace powertest;
using pins::power_pages::propeller;


// The slipstream's dynamic pressure rises by T / (q pi R^2) = 8 T' / pi
// (momentum theory, T' the thrust coefficient on the disc); the skin friction
// of the immersed wing grows in that ratio.
GTEST_TEST(PropellerPower, SlipstreamDynamicPressureFollowsMomentumTheory) {
  for (float n : {1.0f, 2.0f}) {
    propeller(false, n);
    // The immersion of the condition, before the per-angle immersions.
    st().flgtcd.set(flgtcd::NALPHA, 0.0f);
    PRPWEF();
    const float simm = st().powr.r(powr::pw::SIMM);
    st().flgtcd.set(flgtcd::NALPHA, 5.0f);
    M13O15();
    const State& s = st();
    const double r = 3.0, tc = 0.1, sref = 200.0;
    const double tdisc = tc * sref / (8 * r * r);
    EXPECT_NEAR(s.powr.r(powr::pw::TDISC), tdisc, 1e-6);
    const double dq = tc * sref / (M_PI * r * r);  // T / (q pi R^2)
    EXPECT_NEAR(8 * tdisc / M_PI, dq, 1e-12);
    ASSERT_GT(simm, 0.0f) << n;  // immersed wing area
    EXPECT_NEAR(s.powr.r(powr::pw::CDSF), dq * simm * 0.003 / sref, 1e-7) << n;
    EXPECT_NEAR(s.powr.r(powr::pw::CD0P), 0.007 + s.powr.r(powr::pw::CDSF), 1e-7);
    EXPECT_EQ(s.overly.ival(overly::IOVLY), 13);
    // The increments are complete for every angle, the direct thrust lift
    // N THSTCP sin(alpha) among them.
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(s.powr.r(powr::pw::CLTHR + i), n * tc * std::sin(alpha(i) * M_PI / 180), 1e-6);
      for (Arr<lay::Iom, 20> w : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
        EXPECT_TRUE(std::isfinite(s.ipower.r(w + i))) << w.i;
      const double a = alpha(i) * M_PI / 180;
      EXPECT_NEAR(s.ipower.r(iom::CN + i),
                  s.ipower.r(iom::CL + i) * std::cos(a) + s.ipower.r(iom::CD + i) * std::sin(a),
                  1e-6);
    }
  }
}

// The horizontal tail in the slipstream, worked by hand from the fixture's
// tail lift in presence of the body, CLT = 0.012 alpha (so dCLT/dalpha =
// 0.012), its downwash 0.4 (alpha + 2) and dynamic-pressure ratio 0.95, at
// the last angle (12 degrees, whose work words the method leaves): the
// raised dynamic pressure adds CLT DQH, the slipstream's extra downwash d
// takes away dCLT/dalpha d (QOQINF + DQH), each acting at the tail's arm
// XMACQC + XH - XCG behind the moment reference (incidence 0).
GTEST_TEST(PropellerPower, HorizontalTailInTheSlipstream) {
  namespace pw = powr::pw;
  propeller(true);
  M13O15();
  const State& s = st();
  const float dq = s.powr.r(pw::DQH);
  const float d = s.powr.r(pw::EPSP) - 0.4f * (12.0f + 2.0f);
  ASSERT_GT(dq, 0.0f);                  // the slipstream reaches the tail
  ASSERT_GT(d, 0.0f);                   // and turns its flow further down
  const float clq = 0.012f * 12.0f * dq;
  const float cle = -0.012f * d * (0.95f + dq);
  EXPECT_NEAR(s.powr.r(pw::CLQH + 4), clq, 1e-6f);
  EXPECT_NEAR(s.powr.r(pw::CLEH + 4), cle, 1e-6f);
  const float arm = s.htdata.r(surf::XMACQC) + 30.0f - 12.0f;
  EXPECT_NEAR(s.powr.r(pw::ARMH), arm, 1e-5f);
  EXPECT_NEAR(s.powr.r(pw::CMQH + 4), -clq * arm / 6.0f, 1e-6f);
  EXPECT_NEAR(s.powr.r(pw::CMEH + 4), -cle * arm / 6.0f, 1e-6f);
}

// The tail adds to the power increments exactly its slipstream terms: the
// same propeller without a tail gives the same wing, thrust and normal-force
// increments, so the difference of the lift and moment increments is the
// tail's dynamic-pressure and downwash lift and their moments.
GTEST_TEST(PropellerPower, TailAddsItsSlipstreamLiftAndMoment) {
  namespace pw = powr::pw;
  propeller(false);
  M13O15();
  float cl0[5], cm0[5];
  for (int i = 0; i < 5; ++i) {
    cl0[i] = st().ipower.r(iom::CL + i);
    cm0[i] = st().ipower.r(iom::CM + i);
  }
  propeller(true);
  M13O15();
  const State& s = st();
  for (int i = 0; i < 5; ++i) {
    const float clt = s.powr.r(pw::CLQH + i) + s.powr.r(pw::CLEH + i);
    EXPECT_NEAR(s.ipower.r(iom::CL + i) - cl0[i], clt, 1e-6f) << i;
    EXPECT_NEAR(s.ipower.r(iom::CM + i) - cm0[i], -clt * s.powr.r(pw::ARMH) / 6.0f, 1e-6f) << i;
  }
}

GTEST_TEST(PropellerPower, NormalForceFactorAndBladeChart) {
  propeller(false);
  PRPWEF();
  // 262, 262 and 135 times the blade widths, times the blades, over the radius.
  EXPECT_FLOAT_EQ(st().power.r(power::ENGFCT), (262 * 0.5f + 262 * 0.4f + 135 * 0.2f) * 3 / 3);
  st().power.set(power::ENGFCT, 100.0f);
  PRPWEF();
  EXPECT_EQ(st().power.r(power::ENGFCT), 100.0f);
  struct Case {
    float blades;
    bool crot;
    float want;
  };
  for (const Case& c : {Case{6, true, 0.3305f}, Case{5, true, 0.2375f}, Case{6, false, 0.275f}}) {
    propeller(false);
    st().power.set(power::NOPBPE, c.blades);
    st().power.setl(power::CROT, c.crot);
    PRPWEF();
    EXPECT_NEAR(st().powr.r(powr::pw::CNP807), c.want, 1e-5) << c.blades << c.crot;
  }
}

// Two engines outboard of the span break of a two-panel wing: the outboard
// panel's input sweep and skin friction.
GTEST_TEST(PropellerPower, TwinEnginesOutboardOfTheBreak) {
  for (float yp : {9.0f, 15.0f}) {
    propeller(false, 2.0f);
    State& s = st();
    s.wingi.set(surfi::SSPNOP, 6.0f);
    s.wingi.set(surfi::CHRDBP, 5.0f);
    s.wingi.set(surfi::SAVSO, 30.0f);
    s.wingd.angle(surf::SAVSOR).set_deg(30.0f);
    M02O02();
    s.whaero.sub(whaero::D).set(whaero::CFO, 0.005f);
    s.power.set(power::YP, yp);
    s.flgtcd.set(flgtcd::NALPHA, 0.0f);  // the immersion of the condition only
    PRPWEF();
    const bool out = yp > 12.0f;
    EXPECT_NEAR(s.powr.r(powr::pw::SWIMM), out ? 30.0f : 10.0f, 1e-4) << yp;
    EXPECT_NEAR(s.powr.r(powr::pw::CDSF), 8 * s.powr.r(powr::pw::TDISC) / M_PI / 200 * s.powr.r(powr::pw::SIMM) * (out ? 0.005 : 0.003),
                1e-8);
  }
}

// A slipstream that passes more than R above the wing immerses none of it:
// no wing slipstream lift, no immersed-wing moment, and nothing undefined,
// for one propeller and for two.
GTEST_TEST(PropellerPower, SlipstreamMissingTheWingImmersesNothing) {
  for (float n : {1.0f, 2.0f}) {
    propeller(true, n);
    st().power.set(power::PHVLOC, 12.0f);
    M13O15();
    const State& s = st();
    EXPECT_EQ(s.powr.r(powr::pw::YSLIP), 0.0f) << n;            // half-width at the wing
    EXPECT_EQ(s.powr.r(powr::pw::ZSLIP), 2.0f) << n;            // held at ZW + R
    EXPECT_EQ(s.powr.r(powr::pw::CM0IMM), 0.0f) << n;            // immersed zero-lift moment
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(s.powr.r(powr::pw::CLQW + i), 0.0f);
      EXPECT_EQ(s.powr.r(powr::pw::CLAW + i), 0.0f);
      for (Arr<lay::Iom, 20> w : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
        EXPECT_TRUE(std::isfinite(s.ipower.r(w + i))) << n << " " << w.i << " " << i;
    }
  }
}

// Ahead of the wing by more than a quarter chord the upwash acts, and a
// centreline more than R above the wing is held at R above it.
GTEST_TEST(PropellerPower, SlipstreamCentrelineHeldAtOneRadiusAboveTheWing) {
  propeller(false);
  State& s = st();
  s.power.set(power::AIETLP, 30.0f);  // the slipstream climbs steeply to the wing
  M13O15();
  ASSERT_NE(s.powr.r(powr::pw::UPWASH), -1.0f);
  EXPECT_FLOAT_EQ(s.powr.r(powr::pw::ZSLIP), s.syntss.r(syntss::ZW) + 3.0f);
  EXPECT_EQ(s.powr.r(powr::pw::YSLIP), 0.0f);
  EXPECT_EQ(s.powr.r(powr::pw::CLQW + 4), 0.0f);  // the single slipstream stays off the exposed wing
}

// Less than a quarter of the local chord ahead of the wing the upwash is not
// computed: no wing slipstream lift, the slipstream at the hub height, and
// the slipstream lift factors of the immersed wing still in the work record.
GTEST_TEST(PropellerPower, PropellerCloseToTheWingHasNoWingSlipstreamLift) {
  propeller(false);
  State& s = st();
  s.power.set(power::PHALOC, 8.5f);  // 1.5 ft ahead of the quarter chord, chord 8
  M13O15();
  EXPECT_EQ(s.powr.r(powr::pw::UPWASH), -1.0f);
  EXPECT_EQ(s.powr.r(powr::pw::ZSLIP), -1.0f);  // the hub height
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.powr.r(powr::pw::CLQW + i), 0.0f);
    EXPECT_EQ(s.powr.r(powr::pw::CLAW + i), 0.0f);
  }
  ASSERT_GT(s.powr.r(powr::pw::SIMM), 0.0f);  // the slipstream still covers the wing
  for (auto w : {powr::pw::F27A, powr::pw::F27B, powr::pw::F27C, powr::pw::F27D}) EXPECT_NE(s.powr.r(w), UNUSED) << w.i;
  EXPECT_FLOAT_EQ(s.powr.r(powr::pw::F27B), 1.3f * s.powr.r(powr::pw::TDISC) / 0.5f);  // form b, T' below 0.5
}

// Where the wing lift is exactly zero the induced-drag ratio is zero: the
// increment is the skin-friction drag less the free-air drag due to lift.
GTEST_TEST(PropellerPower, ZeroWingLiftGivesNoInducedDragRatio) {
  propeller(false);
  State& s = st();
  s.iwing.set(iom::CL + 1, 0.0f);
  s.whaero.sub(whaero::D).set(whaero::CDL + 1, 0.002f);
  s.flgtcd.set(flgtcd::NALPHA, 2.0f);  // the zero-lift angle is the last one computed
  M13O15();
  EXPECT_EQ(s.powr.r(powr::pw::KDIP), 0.0f);
  EXPECT_FLOAT_EQ(s.ipower.r(iom::CD + 1), s.powr.r(powr::pw::CDSF) - 0.002f);
}

// Jet: a sonic jet expands first, a far subsonic jet uses the far-field
// chart only, and the drag increment is zero.
void jet(bool tail) {
  configuration(tail);
  free_air(tail);
  State& s = st();
  s.flolog.seti(flolog::LJET, 1);
  Power& p = s.power;
  p.set(power::AIETLJ, 0.0f);
  p.set(power::NENGSJ, 1.0f);
  p.set(power::THSTCJ, 0.2f);
  p.set(power::JIALOC, 4.0f);
  p.set(power::JEVLOC, 0.0f);
  p.set(power::JEALOC, 24.0f);
  p.set(power::JINLTA, 2.0f);
  p.set(power::JEANGL, 10.0f);
  p.set(power::JEVELO, 900.0f);
  p.set(power::AMBTMP, 519.0f);
  p.set(power::JESTMP, 900.0f);
  p.set(power::JELLOC, 0.0f);
  p.set(power::JETOTP, 5000.0f);
  p.set(power::AMBSTP, 2116.0f);
  p.set(power::JERAD, 0.8f);
  s.iht.set(iom::CLA, 0.05f);
  s.wingd.set(surf::ALPH0, -2.0f);
}

GTEST_TEST(JetPower, JetClassesAndIncrements) {
  struct Case {
    float velo, jealoc;
    bool sonic, far;
  };
  for (const Case& c : {Case{900, 24, false, false}, Case{900, 10, false, true},
                        Case{49.0f * std::sqrt(519.0f), 24, true, false}}) {
    jet(true);
    State& s = st();
    s.power.set(power::JEVELO, c.velo);
    s.power.set(power::JEALOC, c.jealoc);
    M30O36();
    EXPECT_EQ(s.powr.r(powr::pj::PRAT + 1) != UNUSED, c.sonic) << c.velo;  // expansion radius ratio
    EXPECT_EQ(s.powr.r(powr::pj::FAR31) != UNUSED, c.far) << c.jealoc;  // far-field chart
    EXPECT_EQ(s.powr.r(powr::pj::JPAR) != UNUSED, !c.far);            // jet parameter
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(s.ipower.r(iom::CD + i), 0.0f);
      EXPECT_NEAR(s.ipower.r(iom::CL + i), s.powr.r(powr::pj::CLTHR + i) + s.powr.r(powr::pj::CLIN + i) + s.powr.r(powr::pj::CLH + i),
                  1e-6);
      EXPECT_TRUE(std::isfinite(s.ipower.r(iom::CM + i)));
    }
  }
  // Without a tail: thrust lift plus inlet lift, thrust moment plus inlet moment.
  jet(false);
  M30O36();
  const State& s = st();
  for (std::size_t i = 0; i < 5; ++i) {
    const double a = alpha(i) * M_PI / 180;
    EXPECT_NEAR(s.powr.r(powr::pj::CLTHR + i), 0.2 * std::sin(a), 1e-6);
    EXPECT_NEAR(s.ipower.r(iom::CL + i), s.powr.r(powr::pj::CLTHR + i) + s.powr.r(powr::pj::CLIN + i), 1e-7);
    EXPECT_NEAR(s.ipower.r(iom::CM + i), s.powr.r(powr::pj::CMTHR) + s.powr.r(powr::pj::CMIN + i), 1e-7);
  }
}

// The far-field downwash divides by the tail's distance from the jet axis: a
// tail on the axis gets no jet-induced downwash, with a warning, and the
// increments stay defined.
GTEST_TEST(JetPower, TailOnTheJetAxisInTheFarField) {
  jet(true);
  State& s = st();
  s.power.set(power::JEALOC, 10.0f);  // far: more than 16 jet radii ahead of the tail
  s.power.set(power::JEVLOC, s.syntss.r(syntss::ZH));
  M30O36();
  EXPECT_EQ(s.powr.r(powr::pj::ZJH), 0.0f);
  EXPECT_EQ(s.powr.r(powr::pj::EPSJ), 0.0f);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.powr.r(powr::pj::CLH + i), 0.0f);
    for (Arr<lay::Iom, 20> w : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
      EXPECT_TRUE(std::isfinite(s.ipower.r(w + i))) << w.i << " " << i;
  }
  EXPECT_NE(listing().find("0*** WARNING *** THE HORIZONTAL TAIL LIES ON THE JET AXIS, "
                           "THE JET-INDUCED DOWNWASH AT THE TAIL IS NOT COMPUTED"),
            std::string::npos)
      << listing();
}

// An inlet behind the wing reads the upwash chart at its end, not beyond it
// on the parabola through the last points.
GTEST_TEST(JetPower, InletBehindTheWingHoldsTheUpwashChart) {
  jet(false);
  State& s = st();
  s.power.set(power::JIALOC, 30.0f);
  M30O36();
  const float ar = s.wingd.r(surf::ARTHEO);
  EXPECT_FLOAT_EQ(s.powr.r(powr::pj::UPWASH), upwash_gradient(ar, 0.25f, "TEST"));
  EXPECT_LT(s.powr.r(powr::pj::UPWASH), 1.5f);
}

GTEST_TEST(JetPower, ContourLookup) {
  // Family of two falling curves labelled 1 and 3, heights 10 and 4 at x = 0,
  // 12 and 6 at x = 10.
  const float d[] = {1, 3}, x[] = {0, 10}, z[] = {10, 12, 4, 6};
  float out = 0;
  TLINVS(d, x, z, 2, 2, out, 5, 20);  // above the first curve
  EXPECT_EQ(out, 1.0f);
  TLINVS(d, x, z, 2, 2, out, -5, 0);  // below the last, ahead of the family
  EXPECT_EQ(out, 3.0f);
  TLINVS(d, x, z, 2, 2, out, 5, 8);   // half-way between the curves
  EXPECT_NEAR(out, 2.0f, 0.01f);
  TLINVS(d, x, z, 2, 2, out, 50, 9);  // beyond the family, inside its end heights
  EXPECT_GE(out, 1.0f);
  EXPECT_LE(out, 3.0f);

  // Chart blends by the jet parameter.
  float a, b, c, v;
  FG6115(a, 8, 6, 2);
  FG6115(b, 8, 6, 4);
  FG6115(c, 8, 6, 8);
  FG6115(v, 8, 6, 1);
  EXPECT_EQ(v, a);
  FG6115(v, 8, 6, 9);
  EXPECT_EQ(v, c);
  FG6115(v, 8, 6, 4.005f);
  EXPECT_EQ(v, b);
  FG6115(v, 8, 6, 3);
  EXPECT_NEAR(v, (a + b) / 2, 1e-6);
  FG6115(v, 8, 6, 6);
  EXPECT_NEAR(v, (b + c) / 2, 1e-6);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
}

// The wing-body page with its power-on table: the power-on rows are the
// free-air rows plus the propeller increments.
GTEST_TEST(PropellerPower, PowerOnPage) {
  pins::power_on_page();
  State& s = st();
  const auto got = s.units.records(kListing);
  // The power-on lift at zero angle of attack is the free-air lift plus the
  // propeller increment, and the block itself is left as it was.
  char cl[16];
  std::snprintf(cl, sizeof cl, "%.3f", 0.16 + s.ipower.r(iom::CL + 1));
  EXPECT_EQ(got.at(14).substr(0, 25), std::string("    0.0    0.014    ") + cl);
  EXPECT_FLOAT_EQ(s.ibw.r(iom::CL + 1), 0.16f);
  golden::compare_listing("power_on_page.txt");
}

}  // namespace
}  // namespace veldor
