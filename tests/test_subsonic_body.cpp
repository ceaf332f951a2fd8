// The body alone at subsonic speeds: the section-data body, the body of
// revolution, the elliptic-section form and the equal-spacing resampling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "body_fixture.hpp"
#include "output/io.hpp"
#include "subsonic/body.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"
#include "output/record_words.hpp"

namespace veldor {
namespace {

using namespace testing_body;

// Lamb's apparent-mass factor k2 - k1 of a prolate spheroid of fineness f.
double spheroid_k2_minus_k1(double f) {
  const double e = std::sqrt(1.0 - 1.0 / (f * f)), g = std::log((1.0 + e) / (1.0 - e));
  const double a0 = 2.0 * (1.0 - e * e) / (e * e * e) * (0.5 * g - e);
  const double b0 = 1.0 / (e * e) - (1.0 - e * e) / (2.0 * e * e * e) * g;
  return b0 / (2.0 - b0) - a0 / (2.0 - a0);
}

bool finite_block(std::size_t n) {
  const BigBlock& r = st().ibody;
  for (Arr<lay::Iom, 20> base : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
    for (std::size_t i = 0; i < n; ++i)
      if (!std::isfinite(r.r(base + i)) || r.r(base + i) == UNUSED) return false;
  return true;
}

std::size_t listing_lines_with(const std::string& text) {
  std::size_t k = 0;
  for (const auto& rec : st().units.records(kListing)) k += rec.find(text) != std::string::npos;
  return k;
}

// ---------------------------------------------------------------------------
// Equal spacing.

GTEST_TEST(BodyResampling, EndPointsExactInteriorLinearSlopesOfTheResampledCurve) {
  // A curve with a kink: linear pieces of slope 2 then -1.
  const float x[] = {0, 1, 3, 7};
  const float y[] = {0, 2, 6, 2};
  const float lin[] = {1, 3, 7, 15};  // y = 2x + 1
  float xe[20], y1[20], y2[20], y3[20], d3[20];
  body_condition(0.3f, 1e6f, {0});
  EQSPCE(x, y, lin, lin, 4, xe, y1, y2, y3, 20, d3);
  EXPECT_EQ(xe[0], 0.0f);
  EXPECT_EQ(xe[19], 7.0f);
  EXPECT_EQ(y1[19], 2.0f);
  for (int j = 0; j < 20; ++j) {
    EXPECT_NEAR(xe[j], 7.0f * j / 19.0f, 1e-5f);
    const float want = xe[j] <= 3.0f ? 2.0f * xe[j] : 6.0f - (xe[j] - 3.0f);
    EXPECT_NEAR(y1[j], want, 1e-5f) << j;
    EXPECT_NEAR(y3[j], 2.0f * xe[j] + 1.0f, 1e-5f) << j;
    EXPECT_NEAR(d3[j], 2.0f, 1e-3f) << j;
  }
  float ye[20], de[20];
  EQSPC1(x, y, 4, xe, ye, 20, de);
  for (int j = 0; j < 20; ++j) EXPECT_FLOAT_EQ(ye[j], y1[j]);
  EXPECT_GT(de[2], 0.0f);
  EXPECT_LT(de[17], 0.0f);
}

GTEST_TEST(BodyResampling, OnePointGivesCopiesAndZeroSlopes) {
  const float x[] = {2}, y[] = {5};
  float xe[20], ye[20], de[20], y1[20], y2[20];
  for (int j = 0; j < 20; ++j) de[j] = 9.0f;
  EQSPC1(x, y, 1, xe, ye, 20, de);
  EQSPCE(x, y, y, y, 1, xe, y1, y2, ye, 20, de);
  for (int j = 0; j < 20; ++j) {
    EXPECT_EQ(xe[j], 2.0f);
    EXPECT_EQ(y1[j], 5.0f);
    EXPECT_EQ(de[j], 0.0f);
  }
}

// ---------------------------------------------------------------------------
// The body of revolution.

GTEST_TEST(BodyOfRevolution, NormalForceSlopeIsSlenderBodyTheoryWithSpheroidFactors) {
  for (float f : {4.0f, 5.0f, 7.0f, 9.0f, 10.0f, 13.0f, 15.0f, 20.0f}) {
    body_condition(0.3f, 2e6f, {0, 4, 8});
    const float d = 1.0f;
    cone_cylinder(d, f * d, 5);
    M06O06();
    const State& s = st();
    const double smax = kPi / 4 * d * d;
    ASSERT_FLOAT_EQ(s.bdata.r(bdata::S0), static_cast<float>(smax)) << f;
    const double per_rad = s.ibody.r(iom::CLA) * 180.0 / M_PI;
    const double theory = 2.0 * spheroid_k2_minus_k1(f) * smax / 100.0;
    EXPECT_NEAR(per_rad / theory, 1.0, 0.02) << "fineness " << f;
  }
}

// Zero-lift drag of both body routes: friction with the fineness form
// factor over the wetted area, and the base drag of a blunt base.
GTEST_TEST(BodyZeroLiftDrag, FormFactorOverWettedAreaBelowAndAtTheCutoff) {
  struct Case {
    bool section_data;
    float roughness;  // inches
    bool cut_off;
  };
  for (Case c : {Case{false, 0.00016f, false}, Case{true, 0.00016f, false},
                 Case{false, 0.01f, true}, Case{true, 0.01f, true}}) {
    body_condition(0.4f, 2e6f, {0, 5});
    st().option.set(option::ROUGFC, c.roughness);
    const float d = 1.0f, l = 10.0f;
    cone_cylinder(d, l, 6);  // nose 6 l / 19 long
    if (c.section_data) {
      st().bodyi.set(bodyi::METHOD, 1.0f);
      M04O04();
    } else {
      M06O06();
    }
    const Bdata& b = st().bdata;
    const double ln = 6.0 * l / 19.0, rad = 0.5 * d;
    const double swet = M_PI * rad * ln + 2.0 * M_PI * rad * (l - ln);
    EXPECT_NEAR(b.r(bdata::SWETB), swet, 1e-4 * swet);
    const double rcut = std::pow(10.0, 1.5778 + (1.67221 - 1.5778) * 0.4) *
                        std::pow(12.0 * l / c.roughness, 1.0482);
    const double re = l * 2e6;
    EXPECT_EQ(re > rcut, c.cut_off);
    const double cf = FIG26(static_cast<float>(std::fmin(re, rcut)), 0.4f);
    EXPECT_NEAR(b.r(bdata::CFBODY), cf, 2e-3 * cf);
    const double f = l / d, smax = M_PI / 4 * d * d;
    const double cdf = cf * (1 + 60 / (f * f * f) + 0.0025 * f) * swet / smax;
    EXPECT_NEAR(b.r(bdata::CDFRIC), cdf * smax / 100.0, 3e-3 * cdf * smax / 100.0);
    const double cdb = 0.029 / std::sqrt(cdf) * smax / 100.0;  // base = largest section
    EXPECT_NEAR(b.r(bdata::CDBASE), cdb, 3e-3 * cdb);
    EXPECT_FLOAT_EQ(b.r(bdata::CD0), b.r(bdata::CDFRIC) + b.r(bdata::CDBASE));
    EXPECT_FLOAT_EQ(st().ibody.r(iom::CD), b.r(bdata::CD0));
  }
}

GTEST_TEST(BodyZeroLiftDrag, SmallBaseIsRaisedToThreeTenthsOfTheLargestSection) {
  body_condition(0.3f, 2e6f, {0});
  // Ogive-like body closing to a small base of 0.1 of the largest area.
  set_body({0, 1, 2, 4, 6, 8, 9, 10}, {0, 0.3f, 0.45f, 0.5f, 0.5f, 0.35f, 0.25f, 0.158f});
  M06O06();
  const Bdata& b = st().bdata;
  EXPECT_FLOAT_EQ(b.r(bdata::SBASE), 0.3f * b.r(bdata::SMAX));
  EXPECT_NEAR(b.r(bdata::DBASE), std::sqrt(4 * 0.3 * b.r(bdata::SMAX) / M_PI), 1e-6);
}

GTEST_TEST(BodyOfRevolution, StoresTheNormalForceAsCnAndResolvesItIntoLift) {
  body_condition(0.3f, 2e6f, {-30, -10, 0, 10, 30});
  cone_cylinder(1.0f, 10.0f, 5);
  set_xcg(5.0f);
  M06O06();
  const State& s = st();
  for (std::size_t i = 0; i < 5; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) * 0.01745329f;
    const float n = s.bdata.r(bdata::CNPOTR + i) + s.bdata.r(bdata::CNVISR + i);
    EXPECT_NEAR(s.ibody.r(iom::CN + i), n, 1e-5f * (1 + std::fabs(n))) << i;
    EXPECT_NEAR(s.ibody.r(iom::CD + i), s.bdata.r(bdata::CD0) + n * std::sin(a), 1e-6f);
  }
  // At 30 degrees the lift is well below the normal force.
  EXPECT_LT(s.ibody.r(iom::CL + 4), 0.9f * s.ibody.r(iom::CN + 4));
  // Angles of opposite sign give opposite normal force and moment, the
  // viscous terms included.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(s.ibody.r(iom::CN + i), -s.ibody.r(iom::CN + 4 - i), 1e-5f);
    EXPECT_NEAR(s.ibody.r(iom::CM + i), -s.ibody.r(iom::CM + 4 - i), 1e-5f);
    EXPECT_LT(s.bdata.r(bdata::CNVISR + i), 0.0f);
    EXPECT_FLOAT_EQ(s.ibody.r(iom::CD + i), s.ibody.r(iom::CD + 4 - i));
  }
  // Sideslip derivatives follow the pitch slopes.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.ibody.r(iom::CYB + i), -s.ibody.r(iom::CLA + i));
    EXPECT_FLOAT_EQ(s.ibody.r(iom::CNB + i), -s.ibody.r(iom::CMA + i) * 5.0f / 10.0f);
    EXPECT_EQ(s.ibody.r(iom::CLB + i), 0.0f);
  }
}

GTEST_TEST(BodyOfRevolution, ViscousRegionStartsAtTheSteepestAreaDecrease) {
  // Area never decreasing: x1 = l, x0 = 0.905 l.
  body_condition(0.3f, 2e6f, {0, 10});
  cone_cylinder(1.0f, 10.0f, 5);
  M06O06();
  EXPECT_NEAR(st().bdata.r(bdata::X0), 9.05f, 1e-5f);
  // A boat-tail whose area falls fastest at x = 8: x0 = 0.378 l + 0.527 x 8.
  body_condition(0.3f, 2e6f, {0, 10});
  set_body({0, 2, 4, 6, 7, 8, 9, 10}, {0, 0.5f, 0.5f, 0.5f, 0.48f, 0.4f, 0.33f, 0.3f});
  M06O06();
  EXPECT_NEAR(st().bdata.r(bdata::X0), 0.378f * 10 + 0.527f * 8, 1e-4f);
  EXPECT_LT(st().bdata.r(bdata::S0), kPi * 0.25f);
  // x0 = 9.05 inside the last interval: the region behind it is that part of
  // the interval, on a cylinder and on a boat-tail.
  for (float rb : {0.5f, 0.2f}) {
    body_condition(0.3f, 2e6f, {0, 10});
    set_body({0, 2, 4, 10}, {0, 0.5f, 0.5f, rb});
    M06O06();
    const float r0 = 0.5f + (rb - 0.5f) * 5.05f / 6.0f;
    EXPECT_NEAR(st().bdata.r(bdata::RAFT), 0.5f * (r0 + rb) * 0.95f, 1e-5f) << rb;
    EXPECT_GT(st().bdata.r(bdata::CNVISR + 1), 0.0f) << rb;
  }
}

GTEST_TEST(BodyOfRevolution, TransonicCallGivesDragAndFirstSlopesOnly) {
  body_condition(0.9f, 2e6f, {0, 4, 8, 12});
  st().overly.seti(overly::NALPHI, 2);
  cone_cylinder(1.0f, 10.0f, 5);
  const Bodyi before = st().bodyi;
  M06O06();
  const State& s = st();
  EXPECT_EQ(s.overly.ival(overly::NALPHI), 2);
  EXPECT_NE(s.ibody.r(iom::CLA), UNUSED);
  EXPECT_NE(s.ibody.r(iom::CMA), UNUSED);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s.ibody.r(iom::CL + i), UNUSED);
  const float re = std::fmin(s.bdata.r(bdata::RNBODY), s.bdata.r(bdata::RNCUT));
  EXPECT_FLOAT_EQ(s.bdata.r(bdata::CFBODY), FIG26(re, 0.6f));
  for (std::size_t w = 0; w < Bodyi::size; ++w)
    EXPECT_EQ(s.bodyi[all_words<lay::Bodyi> + w].bits, before[all_words<lay::Bodyi> + w].bits);
}

GTEST_TEST(BodyOfRevolution, ExperimentalDataMakeTheFirstSlopesThoseOfTheCurves) {
  body_condition(0.3f, 2e6f, {-4, 0, 4, 8});
  cone_cylinder(1.0f, 10.0f, 5);
  set_xcg(4.0f);
  st().exper.seti(exper::IXBODY, 1);
  M06O06();
  const BigBlock& r = st().ibody;
  // Slope at the first of equally spaced points: the parabola through three.
  auto first = [&](Arr<lay::Iom, 20> base) {
    return (-3 * r.r(base) + 4 * r.r(base + 1) - r.r(base + 2)) / 8.0f;
  };
  EXPECT_NEAR(r.r(iom::CLA), first(iom::CL), 1e-6f);
  EXPECT_NEAR(r.r(iom::CMA), first(iom::CM), 1e-6f);
  // The curve passes CL = 0 at alpha = 0, where CM is 0.
  EXPECT_NEAR(st().bdata.r(bdata::CM0), 0.0f, 1e-6f);
}

// ---------------------------------------------------------------------------
// The elliptic-section method.

GTEST_TEST(EllipticBody, CircularSectionTakesItsPotentialTermsFromTheFirstSlopes) {
  body_condition(0.3f, 2e6f, {2, 10, 20});
  cone_cylinder(1.0f, 10.0f, 5);
  set_xcg(5.0f);
  st().bodyi.set(bodyi::METHOD, 2.0f);
  st().bodyi.set(bodyi::ELLIP, UNUSED);
  M06O06();
  const State& s = st();
  EXPECT_EQ(s.bodyi.r(bodyi::ELLIP), 1.0f);
  const float cla = s.ibody.r(iom::CLA), cma = s.ibody.r(iom::CMA);
  for (std::size_t i = 0; i < 3; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) * 0.01745329f;
    const float k = std::sin(2 * a) * std::cos(a / 2);
    EXPECT_NEAR(s.bdata.r(bdata::JCNP + i), 57.29578f * cla / 2 * k, 1e-6f);
    EXPECT_NEAR(s.bdata.r(bdata::JCMP + i), 57.29578f * cma / 2 * k, 1e-6f);
    const float cn = s.bdata.r(bdata::JCNP + i) + s.bdata.r(bdata::JCNV + i);
    EXPECT_NEAR(s.ibody.r(iom::CN + i), cn, 1e-6f);
    EXPECT_NEAR(s.ibody.r(iom::CA + i), s.bdata.r(bdata::CD0) * std::cos(a) * std::cos(a), 1e-7f);
  }
  // At 2 degrees the potential normal force is the linear one.
  EXPECT_NEAR(s.bdata.r(bdata::JCNP) / (cla * 2.0f), 1.0f, 2e-3f);
}

GTEST_TEST(EllipticBody, CrossFlowRatioAndPotentialScalingOfTheEllipse) {
  auto run = [](float ellip) {
    body_condition(0.3f, 2e6f, {5, 15});
    cone_cylinder(1.0f, 10.0f, 5);
    set_xcg(5.0f);
    st().bodyi.set(bodyi::METHOD, 2.0f);
    st().bodyi.set(bodyi::ELLIP, ellip);
    M06O06();
    return std::vector<float>{st().bdata.r(bdata::JCNV + 1), st().bdata.r(bdata::JCNP + 1)};
  };
  const auto circle = run(1.0f);
  const auto flat = run(0.5f), tall = run(2.0f);
  EXPECT_NEAR(flat[0] / circle[0], 1.7531f, 1e-4f);
  EXPECT_NEAR(tall[0] / circle[0], 0.5015f, 1e-4f);
  EXPECT_NEAR(flat[1] / tall[1], 4.0f, 1e-5f);  // W = 2 against 0.5
  // Close to a circle the ratio stays close to 1.
  for (float e : {0.99999f, 0.9999f, 1.0001f, 1.00001f}) {
    const auto near = run(e);
    EXPECT_NEAR(near[0] / circle[0], 1.0f, 2e-4f) << e;
  }
}

GTEST_TEST(EllipticBody, OnlyAtSubsonicConditions) {
  body_condition(0.9f, 2e6f, {5, 15});
  cone_cylinder(1.0f, 10.0f, 5);
  st().bodyi.set(bodyi::METHOD, 2.0f);
  st().bodyi.set(bodyi::ELLIP, 2.0f);
  M06O06();
  EXPECT_EQ(st().bdata.r(bdata::JCNP), UNUSED);
  EXPECT_EQ(st().bodyi.r(bodyi::ELLIP), 2.0f);
}

// ---------------------------------------------------------------------------
// The body given by section data.

GTEST_TEST(SectionDataBody, StraightMeanLineHasNoZeroLiftAngleOrMoment) {
  struct Line {
    const char* name;
    float slope, offset;
  };
  for (Line ln : {Line{"axis", 0, 0}, Line{"raised", 0, 0.7f}, Line{"inclined", 0.08f, -0.2f}}) {
    body_condition(0.3f, 2e6f, {0, 8});
    std::vector<float> x = {0, 0.5f, 1, 2, 3, 5, 7, 9, 10}, r = {0, 0.2f, 0.32f, 0.45f, 0.5f, 0.5f, 0.5f, 0.45f, 0.4f};
    set_body(x, r, [&](float xx) { return ln.offset + ln.slope * xx; });
    st().bodyi.set(bodyi::METHOD, 1.0f);
    M04O04();
    EXPECT_NEAR(st().bdata.r(bdata::ALBOFF), 0.0f, 1e-5f) << ln.name;
    EXPECT_NEAR(st().bdata.r(bdata::CM0), 0.0f, 1e-6f) << ln.name;
    EXPECT_NEAR(st().ibody.r(iom::CL), 0.0f, 1e-6f) << ln.name;
  }
  // An arched mean line lifts at zero angle: its zero-lift angle is negative.
  body_condition(0.3f, 2e6f, {0, 8});
  set_body({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0.3f, 0.42f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
           [](float xx) { return 0.04f * xx * (10.0f - xx) / 25.0f; });
  st().bodyi.set(bodyi::METHOD, 1.0f);
  M04O04();
  EXPECT_LT(st().bdata.r(bdata::ALBOFF), -0.1f);
  EXPECT_GT(st().ibody.r(iom::CL), 0.0f);
}

GTEST_TEST(SectionDataBody, NegativeAnglesMirrorThePositiveOnes) {
  // A body with a straight mean line: normal force and moment odd in the
  // angle of attack, the viscous cross flow included, and the drag even.
  body_condition(0.3f, 2e6f, {-40, -20, -5, 0, 5, 20, 40});
  set_xcg(4.0f);
  cone_cylinder(1.0f, 10.0f, 5);
  st().bodyi.set(bodyi::METHOD, 1.0f);
  M04O04();
  const State& s = st();
  ASSERT_GT(s.bdata.r(bdata::CNVSP + 6), 0.0f);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(s.bdata.r(bdata::CNVSP + i), -s.bdata.r(bdata::CNVSP + 6 - i)) << i;
    EXPECT_FLOAT_EQ(s.ibody.r(iom::CN + i), -s.ibody.r(iom::CN + 6 - i)) << i;
    EXPECT_FLOAT_EQ(s.ibody.r(iom::CL + i), -s.ibody.r(iom::CL + 6 - i)) << i;
    EXPECT_NEAR(s.ibody.r(iom::CM + i), -s.ibody.r(iom::CM + 6 - i), 1e-6f) << i;
    EXPECT_FLOAT_EQ(s.ibody.r(iom::CD + i), s.ibody.r(iom::CD + 6 - i)) << i;
  }
}

GTEST_TEST(SectionDataBody, ViscousCrossFlowStartsAboveAlphaR) {
  // A blunt-based cylinder body: q = 1 (circular base), fB = l / dB = 10.
  body_condition(0.3f, 2e6f, {0, 8, 9, 10, 14});
  cone_cylinder(1.0f, 10.0f, 4);
  st().bodyi.set(bodyi::METHOD, 1.0f);
  M04O04();
  const Bdata& b = st().bdata;
  // alphaR of chart 4.2.1.2-37 at q = 1, fB = 10 is 9.4 degrees.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(b.r(bdata::CNVSP + i), 0.0f) << i;
  EXPECT_GT(b.r(bdata::CNVSP + 3), 0.0f);
  const float y2 = b.r(bdata::CNVSP + 4) / std::pow(std::sin((14 - 9.4f) * 0.01745329f), 2.0f);
  EXPECT_NEAR(b.r(bdata::CNVSP + 3), y2 * std::pow(std::sin(0.6f * 0.01745329f), 2.0f), 1e-6f);
  // The potential term acts at the nose; its slope is the chart's factor
  // over the planform area.
  const float sp = 2.0f * (0.5f * 0.5f * 40.0f / 19.0f + 0.5f * (10.0f - 40.0f / 19.0f));
  EXPECT_NEAR(st().ibody.r(iom::CLA) * 57.29578f / (sp / 100.0f),
              b.r(bdata::CNPSP + 1) / (std::sin(8 * 0.01745329f) * std::cos(8 * 0.01745329f)),
              1e-4f);
}

// ---------------------------------------------------------------------------
// Bodies at the edge of what the methods define.

GTEST_TEST(BodyEdgeCases, BluntNoseZeroBaseAndFlatBaseStayFinite) {
  struct Case {
    const char* name;
    std::vector<float> x, r;
    bool flat_base;  // zero base depth with a base of some width
  };
  const std::vector<Case> cases = {
      {"flat-faced cylinder", {0, 2, 4, 6, 8, 10}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, false},
      {"widest at the first station", {0, 2, 5, 8, 10}, {0.5f, 0.48f, 0.45f, 0.4f, 0.3f}, false},
      {"closed tail", {0, 1, 2, 4, 6, 8, 9, 10}, {0, 0.3f, 0.45f, 0.5f, 0.5f, 0.35f, 0.2f, 0}, false},
      {"flat base", {0, 1, 2, 4, 6, 8, 10}, {0, 0.3f, 0.45f, 0.5f, 0.5f, 0.5f, 0.5f}, true},
  };
  for (const Case& c : cases) {
    for (bool section : {false, true}) {
      body_condition(0.3f, 2e6f, {0, 4, 8, 16, 24});
      set_xcg(4.0f);
      set_body(c.x, c.r);
      const std::size_t n = c.x.size() - 1;
      if (c.flat_base) st().bodyi.set(bodyi::ZU + n, st().bodyi.r(bodyi::ZL + n));
      st().bodyi.set(bodyi::METHOD, 1.0f);
      if (section) M04O04(); else M06O06();
      EXPECT_TRUE(finite_block(5)) << c.name << (section ? " section data" : " revolution");
      EXPECT_GT(st().ibody.r(iom::CN + 4), st().ibody.r(iom::CN + 3)) << c.name;
    }
  }
}

GTEST_TEST(BodyEdgeCases, BluntNoseCarriesItsPotentialForceAtTheFirstStation) {
  // Section data: the half-width is already at its largest at the nose.
  body_condition(0.3f, 2e6f, {0, 8});
  set_xcg(4.0f);
  set_body({0, 2, 4, 6, 8, 10}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  st().bodyi.set(bodyi::METHOD, 1.0f);
  M04O04();
  const State& s = st();
  const float spr = 10.0f / 100.0f, lr = 10.0f / 5.0f;
  EXPECT_NEAR(s.bdata.r(bdata::CMPOT + 1), lr * spr * s.bdata.r(bdata::CNPSP + 1) * 0.4f, 1e-6f);
  // Body of revolution: constant area from the nose adds no nose moment.
  body_condition(0.3f, 2e6f, {0, 8});
  set_xcg(4.0f);
  set_body({0, 2, 4, 6, 8, 10}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  M06O06();
  EXPECT_NEAR(s.ibody.r(iom::CMA), s.ibody.r(iom::CLA) * 4.0f / 5.0f, 1e-7f);
}

GTEST_TEST(BodyEdgeCases, RightAngleHasNoLiftAndKeepsTheNormalForce) {
  // The drag keeps its zero-lift part at every angle, so the lift resolved
  // from normal force and drag has no value at 90 degrees.
  for (bool section : {false, true}) {
    body_condition(0.3f, 2e6f, {0, 30, 60, 80, 90});
    set_xcg(4.0f);
    cone_cylinder(1.0f, 10.0f, 5);
    st().bodyi.set(bodyi::METHOD, 1.0f);
    if (section) M04O04(); else M06O06();
    const State& s = st();
    const BigBlock& r = s.ibody;
    const char* name = section ? "section data" : "revolution";
    EXPECT_EQ(r.r(iom::CL + 4), NOTAPL) << name;
    EXPECT_EQ(r.r(iom::CA + 4), NOTAPL) << name;
    // The normal force at 90 degrees is the method's own (times sin 90 in
    // the drag work words).
    EXPECT_GT(r.r(iom::CN + 4), r.r(iom::CN + 3)) << name;
    EXPECT_NEAR(r.r(iom::CN + 4), s.bdata.r(bdata::CNSIN + 4), 1e-5f) << name;
    // Every value below 90 degrees is a bounded number; the slopes and the
    // sideslip derivatives that read the lift at 90 degrees have none.
    for (Arr<lay::Iom, 20> base : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA,
                                   iom::CMA, iom::CYB, iom::CNB})
      for (std::size_t i = 0; i < 5; ++i) {
        const float v = r.r(base + i);
        EXPECT_TRUE(v == NOTAPL || (std::isfinite(v) && std::fabs(v) < 1.0e3f))
            << name << " word " << (base + i).i << " " << v;
      }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(r.r(iom::CL + i), NOTAPL) << name << i;
    for (std::size_t i : {3u, 4u}) {
      EXPECT_EQ(r.r(iom::CLA + i), NOTAPL) << name << i;
      EXPECT_EQ(r.r(iom::CYB + i), NOTAPL) << name << i;
    }
  }
}

GTEST_TEST(BodyEdgeCases, ZeroHalfWidthsGiveNoNormalForce) {
  body_condition(0.3f, 2e6f, {0, 10, 20});
  set_body({0, 2, 4, 6, 8, 10}, {0, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f});
  for (std::size_t i = 0; i < 6; ++i) st().bodyi.set(bodyi::R + i, 0.0f);
  st().bodyi.set(bodyi::METHOD, 1.0f);
  M04O04();
  EXPECT_TRUE(finite_block(3));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(st().ibody.r(iom::CN + i), 0.0f);
  EXPECT_FLOAT_EQ(st().ibody.r(iom::CD + 2), st().bdata.r(bdata::CD0));
  EXPECT_EQ(listing_lines_with("THE BODY HALF-WIDTHS ARE ZERO"), 1u);
}

GTEST_TEST(BodyEdgeCases, BodyWithoutLengthOrSectionIsNotComputed) {
  struct Case {
    const char* name;
    std::vector<float> x, r;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"one station", {0}, {0.5f}, "FEWER THAN TWO STATIONS"},
      {"no length", {0, 0}, {0.5f, 0.5f}, "LENGTH IS NOT POSITIVE"},
      {"no section", {0, 5, 10}, {0, 0, 0}, "NO CROSS-SECTION AREA"},
  };
  for (const Case& c : cases) {
    for (bool section : {false, true}) {
      body_condition(0.3f, 2e6f, {0, 8});
      set_body(c.x, c.r);
      st().bodyi.set(bodyi::METHOD, 1.0f);
      if (section) M04O04(); else M06O06();
      EXPECT_EQ(listing_lines_with(c.text), 1u) << c.name;
      for (std::size_t k = 0; k < 200; ++k) ASSERT_EQ(st().ibody.r(iom::BIG_ROWS + k), UNUSED) << c.name;
    }
  }
}

}  // namespace
}  // namespace veldor
