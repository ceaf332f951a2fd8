// The low-aspect-ratio wing-body method: camber shift, chart precedences,
// lateral derivatives at every angle, and measured data applied after it.
#include <gtest/gtest.h>

#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "run/cards.hpp"
#include "run/run.hpp"
#include "subsonic/larwb.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

constexpr float kAngles[] = {-4, 0, 4, 8, 12};

void shape(float zb = 0.0f) {
  reset_state();
  State& s = st();
  for (int u : {kListing, kExtrap, kMachExpr}) s.units.open_scratch(u);
  INITZE();
  s.flgtcd.set(flgtcd::NMACH, 1.0f);
  s.flgtcd.set(flgtcd::MACH, 0.3f);
  s.flgtcd.set(flgtcd::RNNUB, 3.0e6f);
  s.flgtcd.set(flgtcd::NALPHA, 5.0f);
  for (std::size_t i = 0; i < 5; ++i) s.flgtcd.set(flgtcd::ALSCHD + i, kAngles[i]);
  s.option.set(option::ROUGFC, 0.00016f);
  Power& p = s.power;
  p.set(power::ZB, zb);
  p.set(power::SREF, 100.0f);
  p.set(power::DELTEP, 20.0f);
  p.set(power::SFRONT, 5.0f);
  p.set(power::AR, 1.5f);
  p.set(power::L, 20.0f);
  p.set(power::SWET, 250.0f);
  p.set(power::PERBAS, 15.0f);
  p.set(power::SBASE, 5.0f);
  p.set(power::HB, 1.5f);
  p.set(power::BB, 6.0f);
  p.set(power::XCG, 12.0f);
  p.set(power::THETAD, 15.0f);
  p.set(power::SBS, 20.0f);
  p.set(power::SBSLB, 1.0f);
  p.set(power::XCENSB, 10.0f);
  p.set(power::XCENW, 13.0f);
  s.overly.seti(overly::IMACH, 1);
  s.overly.seti(overly::NALPHI, 5);
  s.overly.seti(overly::IFAIR, 1);
}

GTEST_TEST(LowAspectRatio, UncamberedShapeGoesStraightIntoTheWingBodyBlock) {
  shape();
  M14O16();
  const State& s = st();
  EXPECT_EQ(s.overly.ival(overly::IOVLY), 14);
  EXPECT_EQ(s.syntss.r(syntss::XCG), 12.0f);
  EXPECT_EQ(s.supdw.r(supdw::lb::ALP0), 0.0f);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.ibw.r(iom::CM + i), s.supdw.r(supdw::lb::CM + i)) << i;
    EXPECT_EQ(s.ibw.r(iom::CYB + i), s.supdw.r(supdw::lb::CYB + i));
    EXPECT_EQ(s.ibw.r(iom::CLB + i), s.supdw.r(supdw::lb::CLB + i));
    // Lateral derivatives at every angle, and the centre-of-pressure ratio.
    EXPECT_NE(s.ibw.r(iom::CNB + i), NOTCMP);
    const float cn = s.supdw.r(supdw::lb::CN + i) == 0.0f ? 1.0e-20f : s.supdw.r(supdw::lb::CN + i);
    EXPECT_FLOAT_EQ(s.ibw.r(iom::CLQ + i), s.ibw.r(iom::CM + i) / cn);
    // CL and CD resolved from CN and CA, and CN back from them.
    const double a = kAngles[i] * M_PI / 180, cl = s.ibw.r(iom::CL + i), cd = s.ibw.r(iom::CD + i);
    EXPECT_NEAR(cl, s.supdw.r(supdw::lb::CN + i) * std::cos(a) - s.supdw.r(supdw::lb::CA + i) * std::sin(a), 1e-6);
    EXPECT_NEAR(s.ibw.r(iom::CN + i), cl * std::cos(a) + cd * std::sin(a), 1e-6);
  }
  // At zero angle: no normal force, no rolling moment, axial force -CA0.
  EXPECT_EQ(s.supdw.r(supdw::lb::CN + 1), 0.0f);
  EXPECT_EQ(s.ibw.r(iom::CLB + 1), 0.0f);
  EXPECT_FLOAT_EQ(s.ibw.r(iom::CA + 1), -s.supdw.r(supdw::lb::CA0));
  EXPECT_GT(s.ibw.r(iom::CL + 3), s.ibw.r(iom::CL + 2));
}

// A camber angle of 4 degrees shifts every curve: the value at alpha is the
// one computed at alpha - 4, and beyond the shifted range the end value holds.
GTEST_TEST(LowAspectRatio, CamberShiftsTheCurves) {
  shape(20.0f * std::tan(4.0f * 0.01745329f));
  M14O16();
  const State& s = st();
  EXPECT_NEAR(s.supdw.r(supdw::lb::ALP0), 4.0f, 1e-4);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(s.ibw.r(iom::CM + i), s.supdw.r(supdw::lb::CM + i + 1), 1e-5) << i;
    EXPECT_NEAR(s.ibw.r(iom::CYB + i), s.supdw.r(supdw::lb::CYB + i + 1), 1e-5) << i;
  }
  EXPECT_NEAR(s.ibw.r(iom::CM + 4), s.supdw.r(supdw::lb::CM + 4), 1e-6);
  EXPECT_FALSE(s.units.records(kExtrap).empty());  // the read beyond the range is logged
}

GTEST_TEST(LowAspectRatio, LeadingEdgeChartPrecedences) {
  shape();
  st().power.set(power::R3LEOB, 0.02f);
  st().power.setl(power::ROUNDN, false);
  M14O16();
  const State& s = st();
  // The normal force prefers the leading-edge angle, the lateral factors the radius.
  EXPECT_FLOAT_EQ(s.supdw.r(supdw::lb::LE12), 1.11f);  // 4.8.1.2-12A at 20 degrees
  EXPECT_FLOAT_EQ(s.supdw.r(supdw::lb::F12), 0.66f);  // 5.5.2.2-12A at 0.02
  EXPECT_FLOAT_EQ(s.supdw.r(supdw::lb::FSIDE), -0.1045f);  // 5.5.1.2-8 at (0.02, SBS/SREF 0.2)
  shape();
  st().power.setl(power::ROUNDN, false);
  M14O16();
  // Without the radius the lateral factors take the angle charts.
  EXPECT_FLOAT_EQ(s.supdw.r(supdw::lb::F12), 0.83f);     // 5.5.2.2-12B at 20 degrees
  EXPECT_FLOAT_EQ(s.supdw.r(supdw::lb::FSIDE), -0.0623f);  // 5.5.1.2-9 at (20, 0.2)
  // Without a round nose the nose terms add nothing.
  EXPECT_EQ(s.supdw.r(supdw::lb::F8B), 0.0f);
  EXPECT_FLOAT_EQ(s.supdw.r(supdw::lb::XCP), s.supdw.r(supdw::lb::XCP6B) + s.supdw.r(supdw::lb::XCPF));
}

// Measured wing-body data given for the Mach index replace the method's values.
GTEST_TEST(LowAspectRatio, MeasuredDataApplyAfterTheMethod) {
  shape();
  State& s = st();
  write_card(kMachExpr, Card::of(" $EXPR CLWB(1)=0.42, CMWB(2)=-0.01 $"));
  s.exper.seti(exper::IEXACT, 1);
  s.exper.seti(exper::NEXPRM, 1);
  M14O16();
  EXPECT_EQ(s.ibw.r(iom::CL), 0.42f);
  EXPECT_EQ(s.ibw.r(iom::CM + 1), -0.01f);
  EXPECT_NE(s.ibw.r(iom::CL + 1), 0.42f);
}

}  // namespace
}  // namespace veldor
