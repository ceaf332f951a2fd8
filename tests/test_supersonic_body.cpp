// The supersonic body alone through the program's input and dispatcher:
// slender-body potential force, the force and sideslip identities, the
// boattail's moment arm, the transonic zero-lift run and the bodies the
// method cannot take.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "supersonic/supersonic.hpp"
#include "supersonic_fixture.hpp"

namespace veldor {
namespace {

using testing_supersonic::Condition;

constexpr float kRad = 57.29578f;

// An ogive-cylinder-boattail body at one Mach number; the body card's tail
// words replace its last line.
std::string body_deck(float mach, const std::string& tail_words = "BNOSE=2.0,BTAIL=1.0,BLN=3.0,BLA=5.0$",
                      const std::string& extra = "") {
  char m[32];
  std::snprintf(m, sizeof m, "%.3f", mach);
  return std::string("CASEID SUPERSONIC BODY\n") + " $FLTCON NMACH=1.0,MACH=" + m +
         ",NALPHA=5.0,RNNUB=2.0E6,TSMACH=1.2,\n   ALSCHD=-4.0,0.0,4.0,10.0,16.0$\n" +
         " $OPTINS SREF=0.7854,CBARR=1.0,BLREF=1.0$\n $SYNTHS XCG=5.5$\n" +
         " $BODY NX=11.0,X=0.0,0.5,1.0,1.5,2.0,3.0,5.0,8.0,8.5,9.0,10.0,\n" +
         "   R=0.0,0.153,0.264,0.34,0.396,0.5,0.5,0.5,0.47,0.435,0.35,\n   " + tail_words + "\n" +
         extra + "NEXT CASE";
}

// Slender-body potential normal force of a round body, (CNa / 2) sin 2a
// cos(a/2) (0.17036 CNa at 10 degrees); the axial force CD0 cos^2 a; the
// lift, drag, normal and axial forces consistent; CYB = -CLA, CNB = -CMA
// CBARR / BLREF, CLB = 0.
GTEST_TEST(SupersonicBody, PotentialForceAndIdentities) {
  Condition c({body_deck(2.0f)});
  ASSERT_TRUE(c.ok());
  const State& s = st();
  const float cna = s.supbod.r(supbod::CNA) * kRad;  // per radian on SREF
  EXPECT_GT(cna, 1.0f);
  EXPECT_NEAR(s.bdata.r(bdata::JCNP + 3), 0.17036f * cna, 2e-4f * cna);
  const float cd0 = s.supbod.r(supbod::CD0);
  EXPECT_NEAR(cd0, s.supbod.r(supbod::CDB) + s.supbod.r(supbod::CDWA) + s.supbod.r(supbod::CDWBT) +
                       s.supbod.r(supbod::CDWN) + s.supbod.r(supbod::CDF), 1e-6f);
  const BigBlock& b = s.ibody;
  for (int i = 0; i < 5; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / kRad;
    const float ca = std::cos(a), sa = std::sin(a);
    EXPECT_NEAR(b.r(iom::CA + i), cd0 * ca * ca, 1e-5f) << i;
    EXPECT_NEAR(b.r(iom::CN + i), b.r(iom::CL + i) * ca + b.r(iom::CD + i) * sa, 1e-5f) << i;
    EXPECT_EQ(b.r(iom::CYB + i), -b.r(iom::CLA + i)) << i;
    EXPECT_NEAR(b.r(iom::CNB + i), -b.r(iom::CMA + i) * 1.0f / 1.0f, 1e-7f) << i;
    EXPECT_EQ(b.r(iom::CLB + i), 0.0f) << i;
  }
  // The viscous cross-flow changes sign with the angle: CN(-4) = -CN(4).
  EXPECT_NEAR(b.r(iom::CN), -b.r(iom::CN + 2), 1e-6f);
}

// The boattail's normal force acts behind its start by the chart's fraction
// of its length, so its moment term is its force times the arm from XCG.
GTEST_TEST(SupersonicBody, BoattailMomentArm) {
  Condition c({body_deck(2.0f)});
  ASSERT_TRUE(c.ok());
  const Supbod& b = st().supbod;
  const float lna = b.r(supbod::LNA), lbt = b.r(supbod::LBT);
  EXPECT_FLOAT_EQ(lna, 8.0f);
  EXPECT_FLOAT_EQ(lbt, 2.0f);
  // Conical boattail from d_A = 1 to d_B = 0.7: centroid (1 + 2 rho) / (3 (1 +
  // rho)) of its length behind its start, read linearly between rho = 0.6
  // (0.45833) and 0.8 (0.48148): 0.46991.
  EXPECT_NEAR(b.r(supbod::XCPBT), 0.46991f, 1e-4f);
  const float xcp = lna + lbt * b.r(supbod::XCPBT);
  EXPECT_LT(b.r(supbod::CNABT), 0.0f);  // a boattail loses lift
  EXPECT_NEAR(b.r(supbod::CMBT), b.r(supbod::CNABT) * (5.5f - xcp) / lna, 1e-6f);
  EXPECT_GT(b.r(supbod::CMBT), 0.0f);   // lost lift behind the centre: nose up
}

// A transonic condition evaluates the zero-lift words at Mach 1.4 with beta
// 0.98 and leaves the body-alone rows alone.
GTEST_TEST(SupersonicBody, TransonicZeroLiftRun) {
  Condition c({body_deck(2.0f)});
  ASSERT_TRUE(c.ok());
  State& s = st();
  s.flgtcd.set(flgtcd::MACH, 1.1f);
  s.flolog.seti(flolog::LTRANS, 1);
  s.flolog.seti(flolog::LSUPER, 0);
  s.overly.seti(overly::IPASS, 1);
  M51O63();
  M19O23();
  EXPECT_FLOAT_EQ(s.supbod.r(supbod::BETA), 0.98f);
  EXPECT_GT(s.supbod.r(supbod::CD0), 0.0f);
  EXPECT_GT(s.supbod.r(supbod::CNA), 0.0f);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.ibody.r(iom::CL + i), UNUSED);
    EXPECT_EQ(s.ibody.r(iom::CLA + i), UNUSED);
  }
  EXPECT_EQ(s.supbod.r(supbod::SBASE), UNUSED);
}

// Bodies the method cannot take: no nose length (a pointed nose gives no
// diameter there) gets its message and "NDM" rows; a BTAIL with nothing
// behind BLN + BLA counts as no boattail and computes.
GTEST_TEST(SupersonicBody, UnusableDiametersAndEmptyBoattail) {
  {
    Condition c({body_deck(2.0f, "BNOSE=2.0,BTAIL=1.0$")});
    ASSERT_TRUE(c.ok());
    int told = 0;
    for (const std::string& l : c.listing())
      told += l.find("NO NOSE LENGTH BLN OR NO DIAMETER AT ITS END, THE SUPERSONIC BODY IS NOT") !=
              std::string::npos;
    EXPECT_EQ(told, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(st().ibody.r(iom::CN + i), UNUSED);
    for (const std::string& l : c.listing()) {
      EXPECT_EQ(l.find("NaN"), std::string::npos);
      EXPECT_EQ(l.find("Inf"), std::string::npos);
    }
  }
  {
    Condition c({body_deck(2.0f, "BNOSE=2.0,BTAIL=1.0,BLN=3.0,BLA=7.0$")});
    ASSERT_TRUE(c.ok());
    const State& s = st();
    EXPECT_EQ(s.supbod.r(supbod::LBT), 0.0f);
    EXPECT_EQ(s.supbod.r(supbod::CNABT), 0.0f);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::isfinite(s.ibody.r(iom::CM + i))) << i;
    EXPECT_TRUE(std::isfinite(s.supbod.r(supbod::CD0)));
  }
}

}  // namespace
}  // namespace veldor
