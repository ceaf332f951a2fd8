// Lifting-surface methods of the subsonic pass: lift chain, lift curve, drag,
// pitching moment and force resolution, vertical panels, zero-Mach pass.
#include <gtest/gtest.h>

#include <cmath>

#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"
#include "subsonic/surfaces.hpp"
#include "subsonic_fixture.hpp"

namespace veldor {
namespace {

using namespace testing_subsonic;

Surfdata& W() { return st().wingd; }
BigBlock& R() { return st().iwing; }

void wing(const Planform& p) {
  fresh_records();
  set_mach(p.mach);
  set_surface(W(), st().wingi, p);
  st().flolog.seti(flolog::LWING, 1);
}

// Lifting-line slope 2 pi A / (2 + sqrt(A^2 beta^2 / kappa^2 (1 + tan^2 L / beta^2) + 4)),
// kappa the section slope over its theoretical value 2 pi / beta.
double closed_form(double a, double tanc2, double mach, double cla_deg) {
  const double beta = std::sqrt(1.0 - mach * mach);
  const double kappa = cla_deg * 180.0 / M_PI * beta / (2.0 * M_PI);
  const double q = a * a * beta * beta / (kappa * kappa) * (1.0 + tanc2 * tanc2 / (beta * beta));
  return 2.0 * M_PI * a / (2.0 + std::sqrt(q + 4.0)) * M_PI / 180.0;
}

GTEST_TEST(SubsonicLift, SlopeOfStraightTaperedWingIsTheLiftingLineRelation) {
  Planform p;
  p.cla = 2.0f * 3.1415927f * 0.01745329f;  // 2 pi per radian
  wing(p);
  set_angles({0.0f});
  M15O17();
  EXPECT_NEAR(R().r(iom::CLA), 0.07904f, 1.0e-5f);

  struct Case {
    float a, le, taper, mach, cla, sexp;
  } cases[] = {{6, 0, 1, 0, 0.1f, 100},     {3, 45, 0.5f, 0.5f, 0.11f, 100},
               {10, 30, 0.3f, 0.4f, 0.1f, 60}, {2, 60, 0, 0.3f, 0.12f, 100}};
  for (const Case& c : cases) {
    Planform q;
    q.a = c.a;
    q.le = c.le;
    q.taper = c.taper;
    q.mach = c.mach;
    q.cla = c.cla;
    q.sexp = c.sexp;
    wing(q);
    set_angles({0.0f});
    M15O17();
    const double want = closed_form(c.a, W().angle(surf::SWC2).tan(), c.mach, c.cla) * c.sexp / 100.0;
    EXPECT_NEAR(R().r(iom::CLA), want, 2.0e-6 + 1.0e-5 * want) << "A " << c.a << " sweep " << c.le;
  }
  // The closed form of the example with a section slope of 0.1 per degree.
  wing(Planform{});
  set_angles({0.0f});
  M15O17();
  EXPECT_NEAR(R().r(iom::CLA), 0.0741f, 1.0e-4f);
}

GTEST_TEST(SubsonicDrag, SkinFrictionFollowsTheTurbulentFlatPlateLaw) {
  for (double lre = std::log10(3.0e5); lre <= 9.0 + 1e-9; lre += 0.05) {
    const float re = static_cast<float>(std::pow(10.0, lre));
    const double ref = 0.455 / std::pow(lre, 2.58);
    EXPECT_NEAR(FIG26(re, 0.0f) / ref, 1.0, 0.02) << "Re " << re;
  }
  EXPECT_NEAR(FIG26(1.0e7f, 0.0f), 0.00301f, 1.0e-5f);
  EXPECT_NEAR(FIG26(1.0e6f, 0.0f), 0.00446f, 1.0e-5f);
  // At or just above a fitted Mach number that set alone; just below, interpolated.
  EXPECT_EQ(FIG26(1.0e7f, 0.31f), FIG26(1.0e7f, 0.3f));
  const float f0 = FIG26(1.0e7f, 0.0f), f3 = FIG26(1.0e7f, 0.3f);
  EXPECT_NEAR(FIG26(1.0e7f, 0.29f), f0 + (f3 - f0) * 0.29f / 0.3f, 1.0e-8f);
  EXPECT_EQ(FIG26(1.0e7f, 3.5f), FIG26(1.0e7f, 3.0f));
}

GTEST_TEST(SubsonicDrag, SuctionParameterFitsAreNeverNegative) {
  EXPECT_EQ(FIG53A(0.0f, 2.0f), 0.0f);
  EXPECT_EQ(FIG53A(5.0e4f, 12.0f), FIG53A(5.0e4f, 10.0f));
  EXPECT_EQ(FIG53A(5.0e4f, 2.0005f), FIG53A(5.0e4f, 2.0f));
  for (float rr : {10.0f, 1.0e3f, 1.0e5f})
    for (float x : {0.0f, 0.5f, 3.0f, 7.0f}) EXPECT_GE(FIG53A(rr, x), 0.0f);
}

// A wing run through lift, drag and moment at the given angles.
void run_wing(std::initializer_list<float> al, float incidence = 0.0f) {
  set_angles(al, incidence);
  M15O17();
  M03O03();
  M31O37();
}

GTEST_TEST(SubsonicMoment, NormalAndAxialForceResolveLiftAndDragAtTheBodyAngle) {
  Planform p;
  p.mach = 0.3f;
  wing(p);
  run_wing({-4, 0, 4, 8, 12, 16, 20, 30}, 2.0f);
  const int n = 8;
  for (int i = 0; i < n; ++i) {
    const float a = st().flgtcd.r(flgtcd::ALSCHD + i) * 0.01745329f;
    const float cl = R().r(iom::CL + i), cd = R().r(iom::CD + i);
    EXPECT_NEAR(R().r(iom::CN + i), cl * std::cos(a) + cd * std::sin(a), 1.0e-6f) << i;
    EXPECT_NEAR(R().r(iom::CA + i), cd * std::cos(a) - cl * std::sin(a), 1.0e-6f) << i;
  }
  // The first slopes are those of the lift chain and the moment step.
  EXPECT_FLOAT_EQ(R().r(iom::CMA), st().whaero.sub(whaero::C).r(whaero::CMA1));
}

GTEST_TEST(SubsonicMoment, UnsweptLeadingEdgeKeepsItsZeroTangentInTheRecord) {
  Planform p;
  p.a = 2.0f;  // low aspect ratio: the aerodynamic centre from the charts
  wing(p);
  ASSERT_EQ(W().angle(surf::SWLE).tan(), 0.0f);
  run_wing({0, 5, 10});
  EXPECT_EQ(W().angle(surf::SWLE).tan(), 0.0f);
  EXPECT_EQ(W().angle(surf::SWLEI).tan(), 0.0f);
  EXPECT_FLOAT_EQ(st().whaero.sub(whaero::C).r(whaero::ATANLE), 2.0f * 1.0e-4f);  // the substitute served the step
}

GTEST_TEST(SubsonicMoment, TipSectionMomentCountsWhenTheRootValueIsZero) {
  struct Case {
    float root, tip, used;
  } cases[] = {{0.02f, 0.0f, 0.02f}, {0.02f, 1.0e-11f, 0.02f}, {0.02f, 0.04f, 0.03f},
               {0.0f, 0.04f, 0.02f}};
  for (const Case& c : cases) {
    wing(Planform{});
    st().wingi.set(surfi::CM0, c.root);
    st().wingi.set(surfi::CM0T, c.tip);
    run_wing({0});
    EXPECT_FLOAT_EQ(st().whaero.sub(whaero::C).r(whaero::CM0USE), c.used) << c.root << " " << c.tip;
  }
}

GTEST_TEST(SubsonicMoment, NotApplicableBeyondTheLinearRange) {
  // A wing whose slope falls by more than 90 % at the third angle, then recovers.
  Planform p;
  p.type = "DOUB";
  wing(p);
  set_angles({0, 2, 4, 6, 8});
  M15O17();
  M03O03();
  const float cl[] = {0.0f, 0.2f, 0.201f, 0.202f, 0.6f};
  for (int i = 0; i < 5; ++i) R().set(iom::CL + i, cl[i]);
  R().set(iom::CLA, 0.1f);
  M31O37();
  EXPECT_NE(R().r(iom::CM + 1), NOTAPL);
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(R().r(iom::CM + i), NOTAPL) << i;
    EXPECT_EQ(R().r(iom::CMA + i), NOTAPL) << i;
  }
  // A curved planform has no analytic slope: its departure is measured from
  // the slope of its lift curve, and its first CMA is not computed either.
  Planform c;
  c.type = "CURV";
  c.a = 8.0f;
  wing(c);
  run_wing({0, 4, 8, 12, 16, 20});
  EXPECT_EQ(R().r(iom::CLA), UNUSED);
  EXPECT_EQ(R().r(iom::CMA), UNUSED);
  for (int i = 1; i < 6; ++i) EXPECT_NE(R().r(iom::CM + i), NOTAPL) << i;
  // A low-aspect-ratio straight-tapered wing is never marked.
  Planform q;
  q.a = 1.5f;
  q.le = 30.0f;
  wing(q);
  run_wing({0, 10, 20, 30, 40});
  for (int i = 0; i < 5; ++i) EXPECT_NE(R().r(iom::CM + i), NOTAPL) << i;
}

GTEST_TEST(SubsonicMoment, LowAspectRatioCentreOfPressureIsEvenInTheAngle) {
  // The nonlinear moment of a low-aspect-ratio surface: the centre of
  // pressure, (CM - CM0) / CN of the lift curve, is the same at an angle and
  // at its negative, down to -90 degrees.
  Planform p;
  p.a = 1.5f;
  p.le = 30.0f;
  p.taper = 0.3f;
  wing(p);
  const float al[] = {-90, -60, -30, -10, -4, 4, 10, 30, 60, 90};
  set_angles({-90, -60, -30, -10, -4, 4, 10, 30, 60, 90});
  M15O17();
  M03O03();
  ASSERT_LE(W().r(surf::AREXP), 6.0f / W().r(surf::C1COSL));
  CMALPH(W(), W().sub(surf::B), st().whaero.sub(whaero::C), st().wingi,
         R());
  const float cm0 = st().whaero.sub(whaero::C).r(whaero::CM0);
  for (int i = 0; i < 5; ++i) {
    const float neg = (R().r(iom::CM + i) - cm0) / R().r(iom::CN + i);
    const float pos = (R().r(iom::CM + 9 - i) - cm0) / R().r(iom::CN + 9 - i);
    EXPECT_NEAR(neg, pos, 1.0e-4f * (1.0f + std::fabs(pos))) << al[i];
    EXPECT_LT(std::fabs(R().r(iom::CM + i)), 10.0f) << al[i];
  }
}

GTEST_TEST(SubsonicLiftCurve, CurvedPlanformIsOddInTheAngleOfAttack) {
  for (const char* type : {"CURV", "DOUB"}) {
    Planform p;
    p.type = type;
    p.a = 1.5f;
    p.le = 60.0f;
    wing(p);
    set_angles({-12, -8, -4, 0, 4, 8, 12});
    M15O17();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NE(R().r(iom::CL + 6 - i), 0.0f) << type;
      EXPECT_FLOAT_EQ(R().r(iom::CL + i), -R().r(iom::CL + 6 - i)) << type << " " << i;
      EXPECT_FLOAT_EQ(R().r(iom::CN + i), -R().r(iom::CN + 6 - i)) << type << " " << i;
    }
  }
}

// A value is a marker or a bounded number.
bool finite_or_marker(float v) { return is_marker(v) || std::fabs(v) < 1.0e3f; }

GTEST_TEST(SubsonicLiftCurve, RightAngleOfAttackGivesNoInfiniteOrUndefinedValue) {
  for (const char* type : {"STRA", "DOUB", "CRAN", "CURV"}) {
    Planform p;
    p.type = type;
    p.a = type[0] == 'S' ? 6.0f : 2.0f;
    p.le = type[0] == 'S' ? 0.0f : 50.0f;
    wing(p);
    run_wing({0, 10, 45, 90});
    for (Arr<lay::Iom, 20> q : {iom::CL, iom::CD, iom::CN, iom::CA, iom::CM, iom::CLA, iom::CMA})
      for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(finite_or_marker(R().r(q + i))) << type << " word " << (q + i).i;
  }
  // The straight-tapered wing at 90 degrees: all normal force, no lift, and
  // the normal force referred to SREF on both chart branches.
  for (float a : {0.8f, 2.0f}) {
    Planform p;
    p.a = a;
    p.sexp = 50.0f;
    wing(p);
    set_angles({0, 90});
    M15O17();
    EXPECT_NEAR(R().r(iom::CL + 1), 0.0f, 1.0e-4f) << a;
    EXPECT_NEAR(R().r(iom::CN + 1), 1.2f * 0.5f, 1.0e-4f) << a;
  }
}

GTEST_TEST(SubsonicLiftCurve, CrankedPlanformWithUnsweptInboardEdgeHasNoLiftCurve) {
  // The linear-range chart is read at the cotangent of the inboard sweep,
  // which an unswept inboard edge does not have.
  Planform p;
  p.type = "CRAN";
  p.a = 3.0f;
  wing(p);
  run_wing({0, 5, 10, 20});
  for (Arr<lay::Iom, 20> q : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(finite_or_marker(R().r(q + i))) << "word " << (q + i).i;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(R().r(iom::CL + i), NOTAPL) << i;
    EXPECT_EQ(R().r(iom::CN + i), NOTAPL) << i;
    EXPECT_EQ(R().r(iom::CM + i), NOTAPL) << i;
  }
  EXPECT_GT(R().r(iom::CLA), 0.0f);  // the slope of the lift chain stands
}

GTEST_TEST(SubsonicMoment, SlopesOfACurveWithoutValuesAreNotApplicable) {
  // A curved planform of low aspect ratio has no angle of maximum lift for
  // the nonlinear moment: its CM is not applicable, and so are the slopes.
  Planform p;
  p.type = "CURV";
  p.a = 1.5f;
  p.le = 60.0f;
  wing(p);
  run_wing({0, 4, 8, 12, 16});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(R().r(iom::CM + i), NOTAPL) << i;
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(R().r(iom::CMA + i), NOTAPL) << i;
    EXPECT_NE(R().r(iom::CLA + i), NOTAPL) << i;  // its lift curve has values
  }
  // A value without a number at the last angle takes the slopes that read it.
  Planform d;
  d.type = "DOUB";
  d.a = 2.0f;
  d.le = 50.0f;
  wing(d);
  set_angles({0, 10, 20, 90});
  M15O17();
  M03O03();
  ASSERT_EQ(R().r(iom::CD + 3), NOTAPL);
  CMALPH(W(), W().sub(surf::B), st().whaero.sub(whaero::C), st().wingi,
         R());
  ASSERT_EQ(R().r(iom::CM + 3), NOTAPL);
  M31O37();
  EXPECT_EQ(R().r(iom::CMA + 2), NOTAPL);
  EXPECT_EQ(R().r(iom::CMA + 3), NOTAPL);
  EXPECT_NE(R().r(iom::CMA + 1), NOTAPL);
}

GTEST_TEST(SubsonicLiftCurve, ZeroMarginToMaximumLiftIsNotApplicable) {
  Planform p;
  p.clmax = 0.0f;
  wing(p);
  st().wingi.set(surfi::DELTAY, 1.96f);  // no increment of the angle of maximum lift
  set_angles({0, 5, 10});
  M15O17();
  W().set(surf::ALCLMX, W().r(surf::ALZERO));
  W().set(surf::CLMXSF, 0.0f);
  LIFTCF(W(), W().sub(surf::B), st().wingi, R());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(R().r(iom::CL + i), NOTAPL);
    EXPECT_EQ(R().r(iom::CN + i), NOTAPL);
  }
  M03O03();
  M31O37();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(R().r(iom::CD + i), NOTAPL);
    EXPECT_EQ(R().r(iom::CN + i), NOTAPL);
    EXPECT_EQ(R().r(iom::CM + i), NOTAPL);
  }
}

GTEST_TEST(SubsonicLiftCurve, StraightTaperedCurveIsContinuousAtMaximumLift) {
  wing(Planform{});
  set_angles({0});
  M15O17();
  const float am = W().r(surf::ALCLMX);
  set_angles({am - 0.01f, am, am + 0.01f});
  M15O17();
  EXPECT_NEAR(R().r(iom::CN), R().r(iom::CN + 1), 2.0e-3f);
  EXPECT_NEAR(R().r(iom::CN + 2), R().r(iom::CN + 1), 2.0e-3f);
}

GTEST_TEST(SubsonicVertical, FirstRowHoldsTheZeroLiftDrag) {
  fresh_records();
  set_mach(0.3f);
  set_angles({0, 4, 8});
  Planform p;
  p.a = 1.5f;
  p.sexp = 30.0f;
  set_surface(st().vtdata.sub(vtdata::VT), st().vti.sub(vti::VT), p);
  st().flolog.seti(flolog::LVTPLN, 1);
  M08O10();
  EXPECT_GT(st().ivt.r(iom::CD), 0.0f);
  EXPECT_EQ(st().ivt.r(iom::CA), st().ivt.r(iom::CD));
  EXPECT_EQ(st().ivt.r(iom::CD), st().whaero.sub(whaero::DVT).r(whaero::CD0));
  EXPECT_EQ(st().ivf.r(iom::CD), UNUSED);  // no fin: its drag was not computed
  for (Block* b : {&st().ivt, &st().ivf}) {
    for (Arr<lay::Iom, 20> q : {iom::CL, iom::CM, iom::CN, iom::CLA, iom::CMA}) EXPECT_EQ(b->r(q), 0.0f);
    for (Arr<lay::Iom, 20> q : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
      for (int i = 1; i < 3; ++i) EXPECT_EQ(b->r(q + i), NOTCMP);
  }
  // The panel drag is the wing's zero-lift drag of the same planform.
  fresh_records();
  set_mach(0.3f);
  set_angles({0});
  set_surface(W(), st().wingi, p);
  st().option.set(option::SREF, 100.0f);
  M15O17();
  M03O03();
  EXPECT_FLOAT_EQ(W().r(surf::CD0SRF), st().whaero.sub(whaero::D).r(whaero::CD0));
}

GTEST_TEST(SubsonicZeroMach, PassKeepsTheMachZeroLiftCurve) {
  for (int transonic = 0; transonic < 2; ++transonic) {
    Planform p;
    p.mach = 0.5f;
    wing(p);
    set_angles({0, 4, 8});
    st().flolog.seti(flolog::LTRANS, transonic);
    Wingi& in = st().wingi;
    CLMCH0(W(), W().sub(surf::B), 0.1f, 1.2f, 1.5f, 0.09f, R(), 0);
    EXPECT_EQ(W().r(surf::CMACH), 0.0f);
    EXPECT_EQ(W().r(surf::BETA), 1.0f);
    EXPECT_EQ(W().r(surf::CLASEC), transonic ? 0.09f : 0.1f);
    EXPECT_EQ(W().r(surf::CLMSEC), 1.5f);
    EXPECT_EQ(W().r(surf::CLAM0P), R().r(iom::CLA));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(W().r(surf::CLMZRO + i), R().r(iom::CL + i));
    EXPECT_EQ(W().r(surf::ALCLM0), W().r(surf::ALCLMX));
    EXPECT_EQ(W().r(surf::ALZM0), W().r(surf::ALZERO));
    (void)in;
  }
}

}  // namespace
}  // namespace veldor
