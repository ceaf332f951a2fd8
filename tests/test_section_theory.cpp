// Section theory and slope: interpolation to the grid, thin-airfoil values,
// the zero-lift iteration, the trailing-edge factor, the crest-critical Mach
// number and the lift-curve slope of every Mach number of the case.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "airfoil_fixture.hpp"

using namespace veldor;
using namespace veldor::airfoil_test;

namespace {

// The card's section generated and in the work area, ready for the theory.
void section(std::string_view card) {
  fresh_case();
  give_planform(1);
  give_card(1, card);
  INIZ();
  float b = 0;
  int n = 0;
  SECI(input_block(1), surface_record(1), b, n);
  ASSERT_FALSE(AIRFOL(surface_record(1)).failed());
  DELY();
}

float slope_at(float mach, float re, float* xac = nullptr) {
  float cla = UNUSED, x = -1.0f;
  SLOPE(mach, cla, re, x);
  if (xac) *xac = x;
  return cla;
}

// 0012 by its closed form at 31 cosine-spaced points as upper and lower
// ordinates; sign -1 gives them the wrong way round.
void give_0012_points(double sign) {
  std::vector<float> x, yu, yl;
  for (int i = 0; i <= 30; ++i) {
    double xi = 0.5 * (1 - std::cos(3.14159265358979 * i / 30));
    double yt = 0.6 * (0.2969 * std::sqrt(xi) - 0.126 * xi - 0.3516 * xi * xi +
                       0.2843 * xi * xi * xi - 0.1015 * xi * xi * xi * xi);
    x.push_back(static_cast<float>(xi));
    yu.push_back(static_cast<float>(sign * yt));
    yl.push_back(static_cast<float>(-sign * yt));
  }
  give_points(1, 1.0f, x, yu, yl);
}

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace

GTEST_TEST(Asmint, StraightDataAndStations) {
  const float x[] = {0.0f, 0.1f, 0.2f, 0.3f};
  const float y[] = {0.0f, 1.0f, 2.0f, 3.0f};
  const float xi[] = {0.15f, 0.05f, 0.25f, 0.3f};
  float yi[4] = {};
  ASMINT(x, y, xi, yi);
  EXPECT_FLOAT_EQ(yi[0], 1.5f);
  EXPECT_FLOAT_EQ(yi[1], 0.5f);
  EXPECT_FLOAT_EQ(yi[2], 2.5f);
  EXPECT_FLOAT_EQ(yi[3], 3.0f);
  // Curved data pass through every station and stay between neighbours.
  const float xs[] = {0.0f, 0.1f, 0.3f, 0.6f, 1.0f};
  const float ys[] = {0.0f, 0.04f, 0.06f, 0.045f, 0.0f};
  const float at[] = {0.1f, 0.3f, 0.6f, 0.2f, 0.45f};
  float out[5] = {};
  ASMINT(xs, ys, at, out);
  EXPECT_EQ(out[0], 0.04f);
  EXPECT_EQ(out[1], 0.06f);
  EXPECT_EQ(out[2], 0.045f);
  EXPECT_GT(out[3], 0.04f);
  EXPECT_LT(out[3], 0.0601f);
  EXPECT_GT(out[4], 0.045f);
}

GTEST_TEST(SectionTheory, SymmetricSectionHasNoCamberValues) {
  section("NACA W 4 0012");
  IDEAL();
  State& s = st();
  for (Wd<lay::Block> w : {sec::ALPHAI, sec::ALPHA0, sec::CLI, sec::CM0})
    EXPECT_NEAR(s.ibwh.r(w), 0.0f, 1e-5f) << w.i;
  float xac = 0;
  float cla = slope_at(0.0f, 0.0f, &xac);
  EXPECT_GT(cla, 0.08f);
  EXPECT_LT(cla, 0.12f);
  EXPECT_NEAR(s.ibwh.r(sec::ALPHA0), 0.0f, 1e-5f);
  EXPECT_NEAR(s.ibwh.r(sec::CM0), 0.0f, 1e-5f);
  EXPECT_NEAR(xac, 0.25f, 0.02f);
}

GTEST_TEST(SectionTheory, ThinAirfoilValuesOf2412) {
  section("NACA W 4 2412");
  IDEAL();
  State& s = st();
  EXPECT_NEAR(s.ibwh.r(sec::ALPHA0), -2.08f, 0.01f);
  EXPECT_NEAR(s.ibwh.r(sec::CM0), -0.053f, 0.0008f);
  EXPECT_NEAR(s.ibwh.r(sec::CLI), 2.0f * 3.1415927f * (s.ibwh.r(sec::ALPHAI) - s.ibwh.r(sec::ALPHA0)) / 57.29578f,
              1e-5f);
  // The slope iteration moves the zero-lift angle to where the lift with
  // thickness vanishes, and stays close to thin-airfoil theory.
  slope_at(0.0f, 0.0f);
  EXPECT_NEAR(s.ibwh.r(sec::ALPHA0), -2.08f, 0.3f);
  EXPECT_NEAR(s.ibwh.r(sec::CM0), -0.053f, 0.005f);
}

GTEST_TEST(SectionTheory, FiveDigitDesignLiftAndReflex) {
  // The first digit gives the design lift coefficient 0.15 x L; the reflexed
  // line of 23112 carries no moment about the quarter chord.
  section("NACA W 5 23012");
  IDEAL();
  float cli = st().ibwh.r(sec::CLI), cm_standard = st().ibwh.r(sec::CM0);
  EXPECT_NEAR(cli, 0.30f, 0.005f);
  EXPECT_LT(cm_standard, -0.008f);
  section("NACA W 5 23112");
  IDEAL();
  EXPECT_NEAR(st().ibwh.r(sec::CLI), 0.30f, 0.005f);
  EXPECT_NEAR(st().ibwh.r(sec::CM0), 0.0f, 0.002f);
}

GTEST_TEST(SectionSlope, MachOneOrAboveGivesNoSlope) {
  section("NACA W 4 0012");
  IDEAL();
  std::size_t before = listing_lines().size();
  for (float m : {1.0f, 1.5f}) {
    float xac = 0;
    EXPECT_EQ(slope_at(m, 1e6f, &xac), UNUSED);
    EXPECT_EQ(xac, -1.0f);
  }
  EXPECT_EQ(listing_lines().size(), before);
}

GTEST_TEST(SectionSlope, LowReynoldsNumberIsRaisedWithAMessage) {
  section("NACA W 4 0012");
  IDEAL();
  slope_at(0.0f, 0.0f);
  const std::string message =
      "0**** REYNOLDS NUMBER TOO LOW FOR THE AIRFOIL SECTION MODULE, SECTION "
      "CHARACTERISTICS BASED ON A VALUE OF 2.718E5 ***";
  EXPECT_EQ(count_of(listing(), message), 0);  // the Mach-0 call uses 1.0E6
  float low = slope_at(0.3f, 5.0e4f);
  EXPECT_EQ(count_of(listing(), message), 1);
  EXPECT_EQ(low, slope_at(0.3f, 271820.0f));
  EXPECT_EQ(count_of(listing(), message), 2);  // 271820 itself lies below 271828
  EXPECT_EQ(slope_at(0.3f, 271828.0f), slope_at(0.3f, 271828.0f));
  EXPECT_EQ(count_of(listing(), message), 2);
  EXPECT_GT(slope_at(0.3f, 1.0e7f), low);  // the factor grows with the Reynolds number
}

GTEST_TEST(SectionSlope, TrailingEdgeFactorHasAFloor) {
  section("NACA W 4 0012");
  IDEAL();
  State& s = st();
  // Trailing-edge parameter tau set through the grid thickness at points 2, 6, 7.
  auto with_tau = [&](float tau) {
    s.ibv.set(grid::ZTHK + 2, 0.0f);
    s.ibv.set(grid::ZTHK + 6, tau * 0.08927263f);
    s.ibv.set(grid::ZTHK + 7, tau * 0.08927263f);
    s.ibwh.set(sec::ALPHA0, 0.0f);
    return slope_at(0.0f, 0.0f);
  };
  float none = with_tau(0.0f), half = with_tau(0.5f), more = with_tau(0.45f);
  float f0 = 1.0f - 0.232f / std::log(10.0f);
  EXPECT_FLOAT_EQ(half, more);
  EXPECT_NEAR(half / none, 0.6896f / f0, 1e-5f);
}

GTEST_TEST(SectionSlope, CrestCriticalSlopeJoinsTheComputedSlopes) {
  section("NACA W 4 0012");
  IDEAL();
  State& s = st();
  slope_at(0.0f, 0.0f);
  float mcc = s.ibh.r(sec::MCRIT), crest = s.ibh.r(sec::CLACR);
  EXPECT_GT(mcc, 0.68f);
  EXPECT_LT(mcc, 0.78f);
  EXPECT_GT(s.ibh.r(sec::XCREST), 0.15f);
  EXPECT_LT(s.ibh.r(sec::XCREST), 0.35f);
  // The slope just below the crest-critical Mach number, on the same
  // Reynolds number, is close to the slope taken at it; applying the
  // trailing-edge factor a second time would take the two far apart.
  float below = slope_at(mcc - 0.01f, 1.0e6f);
  float tau = ((s.ibv.r(grid::ZTHK + 6) + s.ibv.r(grid::ZTHK + 7)) / 2 - s.ibv.r(grid::ZTHK + 2)) /
              0.08927263f;
  float factor = 1 - (1.785f * tau + 0.232f - 2.95f * tau * tau) *
                         std::pow(std::log(10.0f), 2.5f * tau - 1);
  ASSERT_LT(factor, 0.9f);
  EXPECT_NEAR(crest / below, 1.0f, 0.1f) << crest << " " << below;
  EXPECT_LT(std::fabs(crest / below - 1), std::fabs(factor * crest / below - 1));
}

// A very thin wedge has its crest at the point next to the leading edge: the
// crest velocity is the suction peak there, not the trailing-edge velocity.
GTEST_TEST(SectionSlope, CrestNextToTheLeadingEdgeTakesItsVelocityThere) {
  section("NACA W S-1-30.0-00.5");
  IDEAL();
  State& s = st();
  ASSERT_NE(slope_at(0.0f, 0.0f), UNUSED);
  ASSERT_EQ(s.ibh.r(sec::XCREST), s.ibv.r(grid::XPTS + 31));
  const float v = s.ipower.r(grid::VUP + 31);
  ASSERT_GT(v, 1.2f);  // the suction peak next to the sharp leading edge
  const float sv = 1 - v * v;
  const float mcc =
      1 / (1.023f - 0.9507f * sv - 0.414f * sv * sv - 0.1506f * sv * sv * sv - 0.0212f * sv * sv * sv * sv);
  EXPECT_FLOAT_EQ(s.ibh.r(sec::MCRIT), mcc);
  // Not far from the crest-critical Mach number of the 1 percent wedge.
  const float thin = mcc;
  section("NACA W S-1-30.0-01.0");
  IDEAL();
  slope_at(0.0f, 0.0f);
  EXPECT_NEAR(thin, s.ibh.r(sec::MCRIT), 0.1f);
}

GTEST_TEST(SectionTheory, EveryMachNumberIsDecidedOnItsOwn) {
  section("NACA W 4 0012");
  give_mach({0.3f, 0.9f, 0.5f}, {1e6f, 1e6f, 1e6f});
  ASSERT_FALSE(THEORY().failed());
  State& s = st();
  const float crest = s.ibh.r(sec::CLACR);
  EXPECT_NE(s.ibwh.r(sec::CLA0 + 1), UNUSED);
  EXPECT_EQ(s.ibwh.r(sec::CLA0 + 2), crest);
  // Below the crest-critical Mach number after one above it: still computed.
  EXPECT_NE(s.ibwh.r(sec::CLA0 + 3), UNUSED);
  EXPECT_GT(s.ibwh.r(sec::CLA0 + 3), s.ibwh.r(sec::CLA0 + 1));
  EXPECT_EQ(s.ibh.r(sec::XAC + 2), UNUSED);
  EXPECT_NE(s.ibh.r(sec::XAC + 3), UNUSED);
  std::string out = listing();
  EXPECT_EQ(count_of(out, "0                         MACH= 0.3000 LIFT-CURVE-SLOPE ="), 1);
  EXPECT_EQ(count_of(out, "0                         MACH= 0.5000 LIFT-CURVE-SLOPE ="), 1);
  EXPECT_EQ(count_of(out, "MACH= 0.9000"), 0);
  EXPECT_EQ(count_of(out, "*** CREST CRITICAL MACH NUMBER EXCEEDED ***"), 1);
}

GTEST_TEST(SectionTheory, GivenSlopesAndUnknownMachNumbers) {
  section("NACA W 4 0012");
  give_mach({0.3f, 0.5f});
  st().ibwh.set(sec::CLA0 + 1, 0.1f);
  st().ibwh.set(sec::CLA0 + 2, 0.11f);
  ASSERT_FALSE(THEORY().failed());
  EXPECT_EQ(count_of(listing(), "MACH="), 0);
  EXPECT_EQ(st().ibwh.r(sec::CLA0 + 1), 0.1f);
  // A Mach number still open (the case gives speeds) gets the incompressible
  // slope: the lifting-surface methods need a section slope at every Mach
  // index.
  section("NACA W 4 2412");
  give_mach({UNUSED, 0.3f});
  ASSERT_FALSE(THEORY().failed());
  const float open = st().ibwh.r(sec::CLA0 + 1);
  EXPECT_TRUE(std::isfinite(open));
  EXPECT_EQ(open, st().ibwh.r(sec::CLA0));
  EXPECT_TRUE(std::isfinite(st().ibh.r(sec::XAC + 1)));
  EXPECT_NE(st().ibh.r(sec::XAC + 1), UNUSED);
  EXPECT_GT(st().ibwh.r(sec::CLA0 + 2), open);
  EXPECT_EQ(count_of(listing(), "0                         MACH= 0.0000 LIFT-CURVE-SLOPE ="), 1);
}

GTEST_TEST(SectionTheory, SlopeFailureStopsTheRunAfterThePage) {
  // A knife-edge leading-edge radius makes the nose flow impossible at any
  // Mach number above 0.
  fresh_case();
  give_planform(1);
  give_0012_points(1.0);
  st().wingi.set(surfi::LERI, 1.0e-7f);
  give_mach({0.5f, 0.9f});
  // The files are closed before the stop: the listing is read back from disk.
  const std::string path = ::testing::TempDir() + "airfoil_stop.out";
  ASSERT_TRUE(st().units.open_replace(kListing, path));
  EXPECT_THROW(M50O62(), RunStop);
  EXPECT_FALSE(st().units.is_open(kListing));
  std::ifstream in(path);
  std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(count_of(out, " ********* COMPUTATIONS IN SUBROUTINE SLOPE HAVE FAILED. ANALYSIS FOR "
                          "THIS AIRFOIL IMPOSSIBLE."),
            1);
  EXPECT_EQ(count_of(out, "     AIRFOIL MODULE UNABLE TO CALCULATE SECTION CLALPA FOR MACH NO =   "
                          "0.500  THEREFORE A VALUE MUST BE SPECIFIED BY THE USER."),
            1);
  EXPECT_EQ(count_of(out, "     SEE USERS MANUAL FOR SECTION CHARACTERISTICS INPUT.  (NOTE% CLALPA "
                          "AND CLMAX SHOULD REFERENCE FOOTNOTE 1 ON PAGE 29. )"),
            1);
  // The remaining Mach number is still handled and the page completed.
  EXPECT_EQ(count_of(out, "*** CREST CRITICAL MACH NUMBER EXCEEDED ***"), 1);
}

GTEST_TEST(SectionSlope, IterationWithoutProgressIsReported) {
  // Sums whose lift does not change between the two angles: no Newton step.
  section("NACA W 4 0012");
  IDEAL();
  State& s = st();
  for (int k = 1; k <= grid::N; ++k) {
    s.ibv.set(grid::SUMT1 + k, 0.0f);
    s.ibv.set(grid::SUMT2 + k, 0.0f);
    s.ibv.set(grid::SUMT3 + k, -1.0f);
    s.ibv.set(grid::SUMC1 + k, 0.1f);
    s.ibv.set(grid::SUMC2 + k, 0.0f);
  }
  s.ibwh.set(sec::ALPHA0, -0.5f);
  EXPECT_EQ(slope_at(0.0f, 0.0f), UNUSED);
  EXPECT_EQ(count_of(listing(), " ********* ZERO LIFT ANGLE ITERATION IN SUBROUTINE SLOPE DID NOT "
                                "CONVERGE. ANALYSIS FOR THIS AIRFOIL IMPOSSIBLE."),
            1);
}

GTEST_TEST(SectionTheory, CrestCriticalMachAtOrAboveOneRejectsTheSection) {
  // Upper and lower ordinates given the wrong way round: a negative thickness
  // slows the flow everywhere, and no crest-critical Mach number below 1 exists.
  fresh_case();
  give_planform(1);
  give_planform(2);
  give_card(2, "NACA H 4 0012");
  give_0012_points(-1.0);
  st().wingi.set(surfi::LERI, 0.0158f);
  give_mach({0.3f});
  M50O62();
  std::string out = listing();
  EXPECT_EQ(count_of(out, "0*** ERROR *** WING SECTION - CREST CRITICAL MACH NUMBER NOT BETWEEN 0 AND 1"), 1)
      << out;
  EXPECT_EQ(st().wingi.r(surfi::CLALPA), UNUSED);
  EXPECT_EQ(st().wingi.r(surfi::CLAM0), UNUSED);
  EXPECT_NE(st().hti.r(surfi::CLALPA), UNUSED);
}
