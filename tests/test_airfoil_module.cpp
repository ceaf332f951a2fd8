// The airfoil module driver: which surfaces get a section, which section
// words it fills, the warnings, user sections against their designation
// twins, rejected input, maximum lift and the wing surface slopes.
#include <gtest/gtest.h>

#include <cmath>

#include "airfoil_fixture.hpp"

using namespace veldor;
using namespace veldor::airfoil_test;

namespace {

constexpr double kPi = 3.14159265358979;

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

double yt4(double t, double x) {
  return 5 * t * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                  0.1015 * x * x * x * x);
}

// 2412 by its closed forms at n cosine-spaced points: TYPEIN 1 ordinates.
void give_2412_points(int surface, int n) {
  std::vector<float> x, yu, yl;
  for (int i = 0; i < n; ++i) {
    double xi = 0.5 * (1 - std::cos(kPi * i / (n - 1)));
    double yc = xi < 0.4 ? 0.02 / 0.16 * (0.8 * xi - xi * xi)
                         : 0.02 / 0.36 * (0.2 + 0.8 * xi - xi * xi);
    double t = yt4(0.12, xi);
    x.push_back(static_cast<float>(xi));
    yu.push_back(static_cast<float>(yc + t));
    yl.push_back(static_cast<float>(yc - t));
  }
  give_points(surface, 1.0f, x, yu, yl);
}

// Every section word that the module fills.
const Wd<lay::SurfI> kSectionWords[] = {surfi::TOVC,  surfi::DELTAY, surfi::XOVC,  surfi::CLI,
                                        surfi::ALPHAI, surfi::CLALPA, surfi::CLMAX, surfi::XAC,
                                        surfi::CM0,   surfi::LERI,   surfi::CLMAXL, surfi::CLAM0,
                                        surfi::ALPHA0, surfi::YCM};

}  // namespace

GTEST_TEST(AirfoilModule, PlanformWithoutSectionOnlyWarns) {
  fresh_case();
  give_planform(1, "CRAN");
  give_mach({0.3f});
  M50O62();
  EXPECT_EQ(listing(), "0*** WARNING *** WING NOT STRAIGHT TAPERED. UNIFORM SECTION ASSUMED.\n");
  for (Wd<lay::SurfI> w : kSectionWords) EXPECT_EQ(st().wingi.r(w), UNUSED) << w.i;
  EXPECT_FALSE(st().wingi.lval(surfi::CAMBER));
  EXPECT_EQ(st().overly.ival(overly::IOVLY), 50);
}

GTEST_TEST(AirfoilModule, SurfaceWithoutPlanformIsSkipped) {
  fresh_case();
  give_card(2, "NACA H 4 0012");
  give_mach({0.3f});
  M50O62();
  EXPECT_EQ(listing(), "");
  EXPECT_EQ(st().hti.r(surfi::TOVC), UNUSED);
}

GTEST_TEST(AirfoilModule, DesignationCardFillsTheOpenWords) {
  fresh_case();
  give_planform(1);
  give_card(1, "NACA W 4 2412");
  give_mach({0.3f, 0.4f, 0.5f}, {2e6f, 2e6f, 2e6f});
  State& s = st();
  s.wingi.set(surfi::TOVC, 0.1f);           // given words stay
  s.wingi.set(surfi::CLMAX + 1, 1.7f);
  s.wingi.set(surfi::CLMAX + 3, 9.0f);      // beyond NMACH: untouched
  M50O62();
  Wingi& r = s.wingi;
  EXPECT_EQ(r.r(surfi::TOVC), 0.1f);
  EXPECT_EQ(r.r(surfi::CLMAX + 1), 1.7f);
  EXPECT_EQ(r.r(surfi::CLMAX + 3), 9.0f);
  EXPECT_EQ(r.r(surfi::CLALPA + 3), UNUSED);
  EXPECT_EQ(r.r(surfi::XAC + 3), UNUSED);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(r.r(surfi::CLALPA + i), UNUSED) << i;
    EXPECT_NE(r.r(surfi::XAC + i), UNUSED) << i;
  }
  EXPECT_NE(r.r(surfi::CLMAX), UNUSED);
  EXPECT_EQ(r.r(surfi::CLMAXL), r.r(surfi::CLMAX + 2));
  EXPECT_FLOAT_EQ(r.r(surfi::XOVC), 0.3f);
  EXPECT_FLOAT_EQ(r.r(surfi::YCM), 0.02f);
  EXPECT_TRUE(r.lval(surfi::CAMBER));
  EXPECT_FLOAT_EQ(r.r(surfi::LERI), 1.1019f * 0.0144f);
  EXPECT_NEAR(r.r(surfi::ALPHA0), -2.0f, 0.25f);
  EXPECT_NEAR(r.r(surfi::CLI), 0.256f, 0.003f);
  for (Wd<lay::SurfI> w : {surfi::LERO, surfi::TOVCO, surfi::XOVCO, surfi::CM0T})
    EXPECT_EQ(r.r(w), UNUSED) << w.i;
  std::string out = listing();
  EXPECT_EQ(count_of(out, "WING SECTION DEFINITION"), 1);  // the theory page only
  EXPECT_EQ(count_of(out, "UPPER ABSCISSA"), 0);
  EXPECT_EQ(count_of(out, "WARNING"), 0);
  // The work area is left cleared.
  EXPECT_EQ(s.ibh.r(sec::YT + 10), UNUSED);
  EXPECT_EQ(s.ibwhv.ival(sec::CAMB), 0);
}

// A 5-digit section whose first digit is 0 has a flat mean line: it is
// symmetric, like 0012, not cambered by its mean-line parameter.
GTEST_TEST(AirfoilModule, FlatFiveDigitMeanLineIsNotCambered) {
  for (const char* card : {"NACA W 5 03012", "NACA W 5 03012-33"}) {
    fresh_case();
    give_planform(1);
    give_card(1, card);
    give_mach({0.3f}, {2e6f});
    M50O62();
    Wingi& r = st().wingi;
    EXPECT_FALSE(r.lval(surfi::CAMBER)) << card;
    EXPECT_EQ(r.r(surfi::YCM), 0.0f) << card;
    EXPECT_NEAR(r.r(surfi::CM0), 0.0f, 1e-5f) << card;
  }
}

GTEST_TEST(AirfoilModule, NotStraightTaperedGetsOneUniformSection) {
  fresh_case();
  give_planform(2, "DOUB");
  give_card(2, "NACA H 4 0012");
  M50O62();
  Hti& r = st().hti;
  EXPECT_NE(count_of(listing(), "0*** WARNING *** H.T. NOT STRAIGHT TAPERED. UNIFORM SECTION ASSUMED."),
            0);
  EXPECT_EQ(r.r(surfi::LERO), r.r(surfi::LERI));
  EXPECT_EQ(r.r(surfi::TOVCO), r.r(surfi::TOVC));
  EXPECT_EQ(r.r(surfi::XOVCO), r.r(surfi::XOVC));
  EXPECT_EQ(r.r(surfi::CM0T), r.r(surfi::CM0));
  EXPECT_FALSE(r.lval(surfi::CAMBER));
  EXPECT_EQ(r.r(surfi::YCM), 0.0f);
  EXPECT_EQ(r.r(surfi::CLALPA), UNUSED);  // no Mach number in the case
}

GTEST_TEST(AirfoilModule, VentralFinUsesItsOwnWords) {
  fresh_case();
  give_planform(4);
  give_card(4, "NACA F 4 0009");
  M50O62();
  State& s = st();
  EXPECT_NEAR(s.vti.sub(vti::VF).r(surfi::TOVC), 2 * yt4(0.09, 0.3), 1e-6);
  EXPECT_EQ(s.vti.r(surfi::TOVC), UNUSED);
  EXPECT_EQ(count_of(listing(), "VENTRAL FIN SECTION DEFINITION"), 1);
}

GTEST_TEST(AirfoilModule, UserCoordinatesWinOverTheCard) {
  fresh_case();
  give_planform(1);
  give_card(1, "NACA W 4 2412");
  st().flolog.seti(flolog::LPART, 1);
  // TYPEIN 2: mean line and full thickness of a symmetric section.
  std::vector<float> x = {0, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.9f, 1};
  std::vector<float> mean(9, 0.0f), thick;
  for (float xi : x) thick.push_back(static_cast<float>(2 * yt4(0.1, xi)));
  give_points(1, 2.0f, x, mean, thick);
  st().wingi.setl(surfi::CAMBER, true);
  M50O62();
  std::string out = listing();
  EXPECT_EQ(count_of(out, "USER DEFINED WING SECTION"), 1);
  EXPECT_EQ(count_of(out, "NACA 2412"), 0);
  Wingi& r = st().wingi;
  EXPECT_FALSE(r.lval(surfi::CAMBER));  // always the module's flag
  EXPECT_EQ(r.r(surfi::YCM), UNUSED);   // a mean line that never rises
  EXPECT_NEAR(r.r(surfi::TOVC), 2 * yt4(0.1, 0.3), 1e-6);
  EXPECT_NEAR(r.r(surfi::ALPHA0), 0.0f, 1e-4f);
}

GTEST_TEST(AirfoilModule, UserSectionMatchesItsDesignationTwin) {
  fresh_case();
  give_planform(1);
  give_card(1, "NACA W 4 2412");
  give_mach({0.4f}, {3e6f});
  M50O62();
  Wingi twin = st().wingi;
  fresh_case();
  give_planform(1);
  give_2412_points(1, 50);
  give_mach({0.4f}, {3e6f});
  M50O62();
  Wingi& r = st().wingi;
  struct Tol {
    Wd<lay::SurfI> w;
    float tol;
  };
  for (Tol t : {Tol{surfi::TOVC, 0.001f}, Tol{surfi::ALPHA0, 0.05f}, Tol{surfi::CM0, 0.002f},
                Tol{surfi::CLI, 0.01f}, Tol{surfi::CLAM0, 0.002f}, Tol{surfi::CLALPA, 0.002f},
                Tol{surfi::XAC, 0.005f}, Tol{surfi::DELTAY, 0.15f}, Tol{surfi::CLMAX, 0.05f},
                Tol{surfi::YCM, 0.0005f}, Tol{surfi::XOVC, 0.05f}})
    EXPECT_NEAR(r.r(t.w), twin.r(t.w), t.tol) << t.w.i;
  EXPECT_TRUE(r.lval(surfi::CAMBER));
  // The user's leading-edge radius: the circle through the second point.
  EXPECT_NEAR(r.r(surfi::LERI), twin.r(surfi::LERI), 0.005f);
}

GTEST_TEST(AirfoilModule, MaximaAreTheLargestRiseNotTheLast) {
  // A reflexed mean line (dip below zero before the trailing edge) and a
  // second, smaller thickness hump.
  fresh_case();
  give_planform(1);
  std::vector<float> x = {0, 0.05f, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.7f, 0.8f, 0.9f, 1};
  std::vector<float> mean = {0, 0.01f, 0.02f, 0.028f, 0.03f, 0.02f, 0.005f, -0.004f, -0.008f, -0.004f, 0};
  std::vector<float> thick = {0, 0.06f, 0.08f, 0.1f, 0.12f, 0.09f, 0.05f, 0.06f, 0.07f, 0.03f, 0};
  give_points(1, 2.0f, x, mean, thick);
  M50O62();
  Wingi& r = st().wingi;
  EXPECT_FLOAT_EQ(r.r(surfi::YCM), 0.03f);
  EXPECT_FLOAT_EQ(r.r(surfi::TOVC), 0.12f);
  EXPECT_FLOAT_EQ(r.r(surfi::XOVC), 0.3f);
  EXPECT_TRUE(r.lval(surfi::CAMBER));
}

GTEST_TEST(AirfoilModule, UnusableInputLeavesTheWordsNotGiven) {
  struct Case {
    const char* name;
    float typein;
    std::vector<float> x;
    const char* why;
  };
  const std::vector<float> ok = {0, 0.1f, 0.3f, 0.6f, 1};
  const Case cases[] = {
      {"three points", 1, {0, 0.5f, 1}, "NPTS MUST BE 4 TO 50"},
      {"TYPEIN 3", 3, ok, "TYPEIN MUST BE 1 OR 2"},
      {"descending", 1, {0, 0.3f, 0.1f, 0.6f, 1}, "XCORD NOT IN ASCENDING ORDER (OR REPEATED) AT POINT  3"},
      {"repeated", 1, {0, 0.1f, 0.1f, 0.6f, 1}, "XCORD NOT IN ASCENDING ORDER (OR REPEATED) AT POINT  3"},
      {"beyond the chord", 2, {0, 0.1f, 0.3f, 0.6f, 100}, "XCORD OUTSIDE 0 TO 1 AT POINT  5"},
  };
  for (const Case& c : cases) {
    fresh_case();
    give_planform(1);
    give_planform(2);
    give_card(2, "NACA H 4 0012");
    give_mach({0.3f});
    std::vector<float> y(c.x.size(), 0.02f);
    give_points(1, c.typein, c.x, y, y);
    M50O62();
    std::string out = listing();
    EXPECT_EQ(count_of(out, std::string("0*** ERROR *** WING SECTION - ") + c.why), 1)
        << c.name << "\n" << out;
    EXPECT_EQ(count_of(out, "NO SECTION CHARACTERISTICS ARE COMPUTED FOR THIS SURFACE"), 1);
    for (Wd<lay::SurfI> w : kSectionWords) EXPECT_EQ(st().wingi.r(w), UNUSED) << c.name << " " << w.i;
    EXPECT_FALSE(st().wingi.lval(surfi::CAMBER));
    EXPECT_NE(st().hti.r(surfi::CLALPA), UNUSED) << c.name;  // the next surface goes on
  }
  // NPTS above 50 and ordinates left out.
  fresh_case();
  give_planform(1);
  give_2412_points(1, 10);
  input_block(1).set(secin::NPTS, 51.0f);
  M50O62();
  EXPECT_EQ(count_of(listing(), "NPTS MUST BE 4 TO 50"), 1);
  fresh_case();
  give_planform(1);
  give_2412_points(1, 10);
  input_block(1).set(secin::YLOWER + 4, UNUSED);
  M50O62();
  EXPECT_EQ(count_of(listing(), "YLOWER NOT GIVEN AT POINT  5"), 1);
  // A designation outside the method.
  fresh_case();
  give_planform(1);
  give_card(1, "NACA W 5 29012");
  M50O62();
  EXPECT_EQ(count_of(listing(), "0*** ERROR *** WING SECTION - 5-DIGIT CAMBER POSITION DIGIT MUST BE 1 TO 8"), 1);
  EXPECT_EQ(st().wingi.r(surfi::TOVC), UNUSED);
}

GTEST_TEST(AirfoilModule, ReferenceChordOfOnePanel) {
  fresh_case();
  give_planform(1);
  give_card(1, "NACA W 4 0012");
  float b = 0;
  int n = 0;
  INIZ();
  SECI(input_block(1), surface_record(1), b, n);
  // Exposed panel: root chord 10 (0.5 + 0.5 x 18/20) = 9.5, tip 5.
  double lam = 5.0 / 9.5;
  EXPECT_NEAR(st().ibody.r(sec::REFCHORD), 2.0 / 3.0 * 9.5 * (1 + lam + lam * lam) / (1 + lam), 1e-5);
  // A planform the chord cannot be formed from rejects the section.
  fresh_case();
  give_planform(1);
  st().wingi.set(surfi::SSPNOP, 20.0f);
  st().wingi.set(surfi::CHRDBP, 6.0f);
  give_card(1, "NACA W 4 0012");
  M50O62();
  EXPECT_EQ(count_of(listing(), "REFERENCE CHORD CANNOT BE FORMED"), 1);
  EXPECT_EQ(st().wingi.r(surfi::TOVC), UNUSED);
}

GTEST_TEST(MaximumLift, ChartsAndIncrements) {
  auto clmax = [](float dy, float xt, int camber, float cm, float xc, std::vector<float> rn) {
    fresh_case();
    State& s = st();
    s.ibody.set(sec::REFCHORD, 1.0f);
    s.ibwhv.set(sec::DELY, dy);
    s.ibwhv.set(sec::XT, xt);
    s.ibwhv.seti(sec::CAMB, camber);
    s.ibwhv.set(sec::YCMAX, cm);
    s.ibwhv.set(sec::XC, xc);
    std::vector<float> mach(rn.empty() ? 2 : rn.size(), 0.3f);
    give_mach(mach, rn);
    MAXCL();
    return std::vector<float>{s.ibwh.r(sec::CLMAXL + 1), s.ibwh.r(sec::CLMAXL + 2),
                              s.ibwh.r(sec::CLMAXL), s.ibwhv.r(sec::XT)};
  };
  // Symmetric, Delta-y 2, x_t 0.3: the base value alone without Reynolds numbers.
  auto v = clmax(2, 0.3f, 0, 0, 0, {});
  EXPECT_FLOAT_EQ(v[0], 1.2f);
  EXPECT_FLOAT_EQ(v[1], 1.2f);
  // Two Reynolds numbers: the values differ by the Reynolds increment only,
  // and the low-speed value is that of the last Mach index.
  v = clmax(2, 0.3f, 0, 0, 0, {3.0e6f, 2.5e7f});
  EXPECT_FLOAT_EQ(v[0], 1.2f - 0.13f);
  EXPECT_FLOAT_EQ(v[1], 1.2f + 0.07f);
  EXPECT_EQ(v[2], v[1]);
  // Cambered: camber increment, and the thickness-position increment except
  // at exactly 0.3 (a scanned 0.29999998 counts as 0.3).
  v = clmax(2, 0.29999998f, 1, 0.02f, 0.3f, {9.0e6f});
  EXPECT_FLOAT_EQ(v[0], 1.2f + 0.22f);
  EXPECT_EQ(v[3], 0.3f);
  v = clmax(2, 0.4f, 1, 0.02f, 0.3f, {9.0e6f});
  EXPECT_FLOAT_EQ(v[0], 1.2f + 0.22f + 0.18f);
  // Delta-y 3: the leading-edge chart of the range check adds nothing.
  v = clmax(3, 0.3f, 0, 0, 0, {9.0e6f});
  EXPECT_FLOAT_EQ(v[0], 1.58f);
  // Outside the charts: clamped.
  v = clmax(6, 0.3f, 0, 0, 0, {9.0e6f});
  EXPECT_FLOAT_EQ(v[0], 1.42f);
}

GTEST_TEST(WingSurfaceSlopes, FacingSurfaceAndGivenWords) {
  auto run = [](float zh, float zw, bool tail) {
    fresh_case();
    give_planform(1);
    give_card(1, "NACA W 4 2412");
    State& s = st();
    s.flolog.seti(flolog::LHT, tail ? 1 : 0);
    s.syntss.set(syntss::ZH, zh);
    s.syntss.set(syntss::ZW, zw);
    s.wingi.set(surfi::SLOPE + 2, 7.0f);
    M50O62();
    std::vector<float> out;
    for (int k = 0; k < 6; ++k) out.push_back(s.wingi.r(surfi::SLOPE + k));
    return out;
  };
  auto none = run(1, 0, false);
  for (int k : {0, 1, 3, 4, 5}) EXPECT_EQ(none[k], UNUSED) << k;
  auto up = run(1, 0, true), low = run(0, 0, true);
  EXPECT_EQ(up[2], 7.0f);
  EXPECT_EQ(low[2], 7.0f);
  // Upper surface of 2412 at 20 % chord rises, the lower one (sign reversed)
  // too, but less; at 60 % and 80 % both fall.
  EXPECT_GT(up[1], 0.0f);
  EXPECT_GT(low[1], 0.0f);
  EXPECT_NE(up[1], low[1]);
  EXPECT_LT(up[3], 0.0f);
  EXPECT_LT(up[4], 0.0f);
  // At the trailing edge: the parabola through the last three points.
  fresh_case();
  give_planform(1);
  give_card(1, "NACA W 4 2412");
  INIZ();
  float b;
  int n;
  SECI(input_block(1), surface_record(1), b, n);
  AIRFOL(surface_record(1));
  State& s = st();
  double x1 = s.iht.r(sec::UP + 57), x2 = s.iht.r(sec::UP + 58), x3 = s.iht.r(sec::UP + 59);
  double y1 = s.ivt.r(sec::UP + 57), y2 = s.ivt.r(sec::UP + 58), y3 = s.ivt.r(sec::UP + 59);
  // Derivative at x3 of the Lagrange parabola through the three points.
  double d = y1 * (x3 - x2) / ((x1 - x2) * (x1 - x3)) + y2 * (x3 - x1) / ((x2 - x1) * (x2 - x3)) +
             y3 * (2 * x3 - x1 - x2) / ((x3 - x1) * (x3 - x2));
  EXPECT_NEAR(up[5], std::atan(d) * 180 / kPi, 0.05);
}
