// Section generators against the published closed forms: the 4-digit
// thickness and mean line, the 5-digit standard and reflexed mean lines, the
// modified thickness, the 1-, 6- and 6A-series and the supersonic shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "airfoil_fixture.hpp"

using namespace veldor;
using namespace veldor::airfoil_test;

namespace {

// Runs section designation cards through the generator and compares what it leaves in the shared
// state with closed forms evaluated here in double precision. generate() resets that state,
// supplies planform and card, then calls INIZ, SECI and AIRFOL in that order; the small readers
// and expect_closed_ends() look only at the result of the latest run, so checks must follow their
// own generate() call. Stations count from 1 to 60. The loops cover 2 to 59, because the two end
// stations are checked for exact values and the formulas with logarithms cannot be evaluated
// there.
constexpr double kPi = 3.14159265358979;

// Decodes and generates the card's section for the wing.
bool generate(std::string_view card) {
  // The reset has to come before the planform and card, which are inputs stored in the state of
  // the new case.
  fresh_case();
  give_planform(1);
  give_card(1, card);
  INIZ();
  // Passed because SECI takes them; nothing here reads them afterwards, since the section is left
  // in the state.
  float b = 0;
  int n = 0;
  SECI(input_block(1), surface_record(1), b, n);
  // Failure of AIRFOL becomes false, which is what the rejection test at the end relies on.
  return !AIRFOL(surface_record(1)).failed();
}

// Station numbers are 1-based while the word offset is 0-based, hence i - 1; station 42 is read at
// offset 41.
double x_at(int i) { return st().iwing.r(sec::X + i - 1); }
double yt_at(int i) { return st().ibh.r(sec::YT + i - 1); }
double yc_at(int i) { return st().ibh.r(sec::YC + i - 1); }

// Half-thickness, not full thickness. The polynomial leaves 0.0021 at x = 1, so t = 0.12 gives
// 0.00126 there instead of 0; the generator's closed trailing edge is therefore checked
// separately.
double thickness4(double t, double x) {
  return 5 * t * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                  0.1015 * x * x * x * x);
}

// Exact equality is intended: the ends must be set to 0 and 1, not merely come close through the
// formulas. The last station is taken from the state, so the check follows the generated count.
void expect_closed_ends() {
  State& s = st();
  const int n = s.ibw.ival(sec::N);
  EXPECT_EQ(s.iht.r(sec::UP), 0.0f);
  EXPECT_EQ(s.ivt.r(sec::UP), 0.0f);
  EXPECT_EQ(s.iht.r(sec::LO), 0.0f);
  EXPECT_EQ(s.ivt.r(sec::LO), 0.0f);
  EXPECT_EQ(s.iht.r(sec::UP + n - 1), 1.0f);
  EXPECT_EQ(s.ivt.r(sec::UP + n - 1), 0.0f);
  EXPECT_EQ(s.iht.r(sec::LO + n - 1), 1.0f);
  EXPECT_EQ(s.ivt.r(sec::LO + n - 1), 0.0f);
  EXPECT_EQ(yt_at(1), 0.0);
  EXPECT_EQ(yt_at(n), 0.0);
  EXPECT_EQ(yc_at(1), 0.0);
  EXPECT_EQ(yc_at(n), 0.0);
}

// The published 5-digit standard mean line, in double: m the root of
// m^3 - 3m^2 + 6pm - 3p^2 = 0 near p, k1 for the design lift 0.15 x L from
// thin-airfoil theory (cl_i = pi A1).
struct FiveDigitRef {
  double p, m, k1;
  explicit FiveDigitRef(double p_) : p(p_) {
    // The cubic equals p^3 at m = p, so it is positive at the lower bound, and for p = 0.15 it is
    // about -1.17 at m = 1. A positive value therefore moves the lower bound up. The 200 halvings
    // go past double precision and end at about 0.2027.
    double lo = p, hi = 1;
    for (int it = 0; it < 200; ++it) {
      double mid = (lo + hi) / 2;
      double f = mid * mid * mid - 3 * mid * mid + 6 * p * mid - 3 * p * p;
      (f > 0 ? lo : hi) = mid;
    }
    m = (lo + hi) / 2;
    // A1 per unit k1 by the midpoint rule over theta.
    double a1 = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
      double th = (i + 0.5) * kPi / n, x = (1 - std::cos(th)) / 2;
      // slope() already uses m, so the root must be stored before this sum. Unit k is enough
      // because the slope is proportional to k.
      a1 += slope(x, 1.0) * std::cos(th);
    }
    // The factor 2/pi belongs to the Fourier coefficient and pi/n is the step in theta.
    a1 *= 2.0 / kPi * kPi / n;
    // The 0.3 is 0.15 x 2, so this reference holds only for sections whose first digit is 2.
    k1 = 0.3 / (kPi * a1);
  }
  // Both branches give k/6 m^3 (1 - m) at x = m, so the line is continuous there.
  double y(double x, double k) const {
    return x < m ? k / 6 * (x * x * x - 3 * m * x * x + m * m * (3 - m) * x)
                 : k / 6 * m * m * m * (1 - x);
  }
  // Derivative of y(). Setting the forward branch to zero at x = p gives the cubic solved in the
  // constructor, which is why the camber maximum falls at p.
  double slope(double x, double k) const {
    return x < m ? k / 6 * (3 * x * x - 6 * m * x + m * m * (3 - m)) : -k / 6 * m * m * m;
  }
};

}  // namespace

GTEST_TEST(Generators, FourDigitSymmetric0012) {
  ASSERT_TRUE(generate("NACA W 4 0012"));
  State& s = st();
  for (int i = 2; i < 60; ++i) {
    double x = x_at(i), yt = thickness4(0.12, x);
    EXPECT_NEAR(yt_at(i), yt, 2e-6) << x;
    EXPECT_EQ(yc_at(i), 0.0) << x;
    EXPECT_NEAR(s.ivt.r(sec::UP + i - 1), yt, 2e-6);
    EXPECT_NEAR(s.ivt.r(sec::LO + i - 1), -yt, 2e-6);
    EXPECT_NEAR(s.iht.r(sec::UP + i - 1), x, 1e-7);
  }
  expect_closed_ends();
  EXPECT_FLOAT_EQ(s.ibwhv.r(sec::TC), 0.12f);
  // For 12 percent thickness this is 1.1019 x 0.0144, about 0.0159 of the chord.
  EXPECT_FLOAT_EQ(s.ibwhv.r(sec::LER), 1.1019f * 0.12f * 0.12f);
  EXPECT_EQ(s.ibwhv.r(sec::YCMAX), 0.0f);
  EXPECT_EQ(s.ibwhv.r(sec::XC), 0.0f);
}

GTEST_TEST(Generators, FourDigitCambered2412) {
  ASSERT_TRUE(generate("NACA W 4 2412"));
  State& s = st();
  const double m = 0.02, p = 0.4;
  for (int i = 2; i < 60; ++i) {
    double x = x_at(i);
    // The two parabolas meet at x = p with the same height and zero slope: at 0.4 the front one
    // gives 0.125 x (0.32 - 0.16) = 0.02.
    double yc = x < p ? m / (p * p) * (2 * p * x - x * x)
                      : m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
    double dy = x < p ? 2 * m / (p * p) * (p - x) : 2 * m / ((1 - p) * (1 - p)) * (p - x);
    double th = std::atan(dy), yt = thickness4(0.12, x);
    EXPECT_NEAR(yc_at(i), yc < 0.00001 ? 0.0 : yc, 2e-7) << x;
    // Thickness is laid off normal to the mean line, so where the line rises the upper point moves
    // forward and the lower point aft of the station. Surface abscissas must not be taken as equal
    // to x.
    EXPECT_NEAR(s.iht.r(sec::UP + i - 1), x - yt * std::sin(th), 2e-6) << x;
    EXPECT_NEAR(s.ivt.r(sec::UP + i - 1), yc + yt * std::cos(th), 2e-6) << x;
    EXPECT_NEAR(s.iht.r(sec::LO + i - 1), x + yt * std::sin(th), 2e-6) << x;
    EXPECT_NEAR(s.ivt.r(sec::LO + i - 1), yc - yt * std::cos(th), 2e-6) << x;
  }
  // Station 42 is x = 0.40, the camber maximum: zero slope, camber 0.02.
  EXPECT_FLOAT_EQ(yc_at(42), 0.02f);
  EXPECT_FLOAT_EQ(s.iht.r(sec::UP + 41), 0.4f);
  expect_closed_ends();
  EXPECT_FLOAT_EQ(s.ibwhv.r(sec::YCMAX), 0.02f);
  EXPECT_FLOAT_EQ(s.ibwhv.r(sec::XC), 0.4f);
}

GTEST_TEST(Generators, FiveDigit23012FollowsThePublishedMeanLine) {
  ASSERT_TRUE(generate("NACA W 5 23012"));
  FiveDigitRef ref(0.15);
  EXPECT_NEAR(ref.m, 0.2027, 1e-4);
  EXPECT_NEAR(ref.k1, 15.92, 0.01);
  State& s = st();
  EXPECT_NEAR(s.ibwhv.r(sec::YCMAX), ref.m, 1e-5);  // the mean-line parameter preset
  // For this series the two words hold m and p of the mean line, not the height and place of the
  // maximum camber as for 2412.
  EXPECT_FLOAT_EQ(s.ibwhv.r(sec::XC), 0.15f);
  for (int i = 2; i < 60; ++i) {
    double x = x_at(i), yc = ref.y(x, ref.k1), yt = thickness4(0.12, x);
    double th = std::atan(ref.slope(x, ref.k1));
    EXPECT_NEAR(yc_at(i), yc, 5e-6) << x;
    EXPECT_NEAR(s.ivt.r(sec::UP + i - 1), yc + yt * std::cos(th), 5e-6) << x;
    EXPECT_NEAR(s.ivt.r(sec::LO + i - 1), yc - yt * std::cos(th), 5e-6) << x;
  }
  // The camber maximum lies at p = 0.15 (station 25): about 1.84 percent,
  // the camber that gives the design lift coefficient 0.3 of the first digit.
  EXPECT_NEAR(yc_at(25), 0.01839, 2e-5);
  EXPECT_GT(yc_at(25), yc_at(24));
  EXPECT_GT(yc_at(25), yc_at(26));
  expect_closed_ends();
}

GTEST_TEST(Generators, ReflexedFiveDigitLineHasItsOwnParameter) {
  FiveDigitLine standard, reflexed;
  ASSERT_FALSE(five_digit_line(2, 3, 0, standard).failed());
  ASSERT_FALSE(five_digit_line(2, 3, 1, reflexed).failed());
  EXPECT_NEAR(standard.m, 0.2027f, 1e-4f);
  EXPECT_NEAR(reflexed.m, 0.216f, 1e-3f);  // zero moment about the quarter chord
  EXPECT_GT(reflexed.k, 0.0f);
  for (const FiveDigitLine* l : {&standard, &reflexed}) {
    // Three conditions tie the constants together: zero slope at p, no jump where the branches
    // meet at m, and a line that closes at the trailing edge.
    EXPECT_NEAR(l->slope(l->p), 0.0f, 1e-6f);
    EXPECT_NEAR(l->y(l->m - 1e-6f), l->y(l->m + 1e-6f), 1e-6f);
    EXPECT_NEAR(l->y(1.0f), 0.0f, 1e-6f);
  }
  // Thin-airfoil quarter-chord moment (pi/4)(A2 - A1), numerically: zero for
  // the reflexed line, nose-down for the standard one.
  auto moment = [](const FiveDigitLine& l) {
    double a1 = 0, a2 = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
      double th = (i + 0.5) * kPi / n;
      double s = l.slope(static_cast<float>((1 - std::cos(th)) / 2));
      a1 += s * std::cos(th);
      a2 += s * std::cos(2 * th);
    }
    // The common factor is (2/pi) x (pi/n) = 2/n, taken out of both sums.
    return (kPi / 4) * (a2 - a1) * 2.0 / n;
  };
  EXPECT_NEAR(moment(reflexed), 0.0, 2e-4);
  EXPECT_LT(moment(standard), -0.008);
  // Every camber-position digit of the method has a reflexed line; 0 and 9 none.
  for (int d2 = 1; d2 <= 8; ++d2) EXPECT_FALSE(five_digit_line(2, d2, 1, reflexed).failed()) << d2;
  for (int d2 : {0, 9}) {
    EXPECT_TRUE(five_digit_line(2, d2, 0, standard).failed()) << d2;
    EXPECT_TRUE(five_digit_line(2, d2, 1, reflexed).failed()) << d2;
  }
}

GTEST_TEST(Generators, ModifiedFourDigit0012_64) {
  ASSERT_TRUE(generate("NACA W 4 0012-64"));
  State& s = st();
  EXPECT_FLOAT_EQ(s.ibwhv.r(sec::LER), 1.1019f * 0.12f * 0.12f);
  EXPECT_FLOAT_EQ(yt_at(42), 0.06f);  // maximum thickness at 0.40
  // Zero slope at the maximum and the trailing-edge thickness d0 = 0.01 t.
  EXPECT_LT(yt_at(41), 0.06);
  EXPECT_LT(yt_at(43), 0.06);
  // Stations 41 and 43 lie 0.1 apart around the maximum, so this is a central difference for the
  // slope.
  EXPECT_NEAR((yt_at(43) - yt_at(41)) / 0.1, 0.0, 2e-3);
  // Linear estimate just ahead of the trailing edge: 0.0012 + 0.00378 = 0.00498. The higher terms
  // are dropped, hence the wide tolerance. The finite edge thickness does not reach the last
  // station, which is still closed to zero.
  EXPECT_NEAR(s.ivt.r(sec::UP + 58), 0.0012 + 1.575 * 0.12 * 0.02, 5e-4);
  expect_closed_ends();
}

GTEST_TEST(Generators, OneSeries16_212) {
  ASSERT_TRUE(generate("NACA W 1 16-212"));
  State& s = st();
  EXPECT_FLOAT_EQ(s.ibwh.r(sec::CLI), 0.2f);
  EXPECT_EQ(s.ibwh.r(sec::ALPHAI), 0.0f);
  // The uniform-load line has its zero-lift angle at minus cli / (2 pi) radians, about -1.82
  // degrees for 0.2.
  EXPECT_NEAR(s.ibwh.r(sec::ALPHA0), -57.29578 * 0.2 / (2 * kPi), 1e-5);
  // The radius uses 4/6 of the thickness, 0.08 instead of 0.12, giving about 0.0071.
  EXPECT_FLOAT_EQ(s.ibwhv.r(sec::LER), 1.1019f * (0.12f * 4 / 6) * (0.12f * 4 / 6));
  EXPECT_FLOAT_EQ(yt_at(42), 0.06f);
  for (int i = 2; i < 60; ++i) {  // uniform-load mean line
    double x = x_at(i);
    double yc = -(0.2 / (4 * kPi)) * (x * std::log(x) + (1 - x) * std::log(1 - x));
    EXPECT_NEAR(yc_at(i), yc < 0.00001 ? 0.0 : yc, 2e-7) << x;
  }
  expect_closed_ends();
}

GTEST_TEST(Generators, SixSeriesMeanLines) {
  // a = 1: the uniform-load line; a = 0.5: the published a-series line.
  ASSERT_TRUE(generate("NACA W 6 65-215"));
  EXPECT_FLOAT_EQ(yt_at(42), 0.075f);
  for (int i = 2; i < 60; ++i) {
    double x = x_at(i);
    double yc = -(0.2 / (4 * kPi)) * (x * std::log(x) + (1 - x) * std::log(1 - x));
    EXPECT_NEAR(yc_at(i), yc, 2e-7) << x;
  }
  expect_closed_ends();

  ASSERT_TRUE(generate("NACA W 6 65-215 A=0.5"));
  const double a = 0.5, cli = 0.2;
  // g makes the line start at zero and h makes it end at zero. For a = 0.5 they are about -0.2017
  // and -0.5. Both divide by 1 - a, so the a = 1 line needs its own formula above.
  double g = -1 / (1 - a) * (a * a * (std::log(a) / 2 - 0.25) + 0.25);
  double h = 1 / (1 - a) * ((1 - a) * (1 - a) * std::log(1 - a) / 2 - (1 - a) * (1 - a) / 4) + g;
  for (int i = 2; i < 60; ++i) {
    double x = x_at(i), w = a - x;
    // At x = 0.5 w is zero and the product would be 0 times minus infinity, a NaN; the limit of
    // the term is 0.
    double yc = cli / (2 * kPi * (a + 1)) *
                (1 / (1 - a) *
                     ((w == 0 ? 0 : w * w * std::log(std::fabs(w)) / 2) -
                      (1 - x) * (1 - x) * std::log(1 - x) / 2 + (1 - x) * (1 - x) / 4 - w * w / 4) -
                 x * std::log(x) + g - h * x);
    EXPECT_NEAR(yc_at(i), yc, 3e-7) << x;
  }
  double e = -57.29578 * cli / (2 * kPi);
  // With h = -0.5 the ideal angle is about 0.61 degrees, and the zero-lift angle below about
  // -1.22.
  EXPECT_NEAR(st().ibwh.r(sec::ALPHAI), e * h / (a + 1), 1e-4);
  EXPECT_NEAR(st().ibwh.r(sec::ALPHA0), e + e * h / (a + 1), 1e-4);
}

GTEST_TEST(Generators, SixASectionHasStraightTrailingEdge) {
  ASSERT_TRUE(generate("NACA W 6 65A215"));
  State& s = st();
  int ref = 0;
  // The first station whose upper abscissa reaches 0.8 anchors the straight part; 0 means none was
  // found.
  for (int i = 2; i < 60 && !ref; ++i)
    if (s.iht.r(sec::UP + i - 1) >= 0.8f) ref = i;
  ASSERT_GT(ref, 0);
  float xu0 = s.iht.r(sec::UP + ref - 1), yu0 = s.ivt.r(sec::UP + ref - 1);
  float xl0 = s.iht.r(sec::LO + ref - 1), yl0 = s.ivt.r(sec::LO + ref - 1);
  for (int i = ref + 1; i < 60; ++i) {
    float xu = s.iht.r(sec::UP + i - 1), xl = s.iht.r(sec::LO + i - 1);
    // Each surface must lie on the line from its own anchor point to (1, 0), measured with its own
    // shifted abscissa.
    EXPECT_NEAR(s.ivt.r(sec::UP + i - 1), yu0 * (1 - xu) / (1 - xu0), 1e-6f);
    EXPECT_NEAR(s.ivt.r(sec::LO + i - 1), yl0 * (1 - xl) / (1 - xl0), 1e-6f);
  }
  expect_closed_ends();
}

GTEST_TEST(Generators, SupersonicShapesWriteTheirSectionWords) {
  struct Case {
    const char* card;
    float xovc, ksharp, thick_at_half;
  };
  // Expected thickness at half chord depends on the shape: the first falls linearly from 0.3,
  // leaving 0.04 x 0.5/0.7, about 0.0286; the second peaks there; the third is still on its flat
  // part, which runs from 0.3 to 0.6.
  const Case cases[] = {
      {"NACA W S-1-30.0-04.0-0", 0.3f, 1.0f / (0.3f * 0.7f), 0.04f * (1 - 0.2f / 0.7f)},
      {"NACA W S-2-0-4.0", 0.5f, 5.3333335f, 0.04f},
      {"NACA W S-3-30.0-04.0-30.0", 0.3f, 0.7f / (0.3f * 0.4f), 0.04f},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(generate(c.card)) << c.card;
    State& s = st();
    const View<lay::SurfI> r = surface_record(1);
    EXPECT_FLOAT_EQ(r.r(surfi::XOVC), c.xovc) << c.card;
    EXPECT_FLOAT_EQ(r.r(surfi::KSHARP), c.ksharp) << c.card;
    EXPECT_FLOAT_EQ(r.r(surfi::TCEFF), 0.04f) << c.card;
    EXPECT_EQ(r.r(surfi::LERI), 0.0f) << c.card;
    EXPECT_EQ(r.r(surfi::LERO), UNUSED) << c.card;  // straight tapered
    EXPECT_EQ(s.ibwhv.r(sec::LER), 0.0f);
    EXPECT_NEAR(2 * yt_at(44), c.thick_at_half, 1e-6f) << c.card;  // x = 0.5
    EXPECT_EQ(yc_at(44), 0.0f);
    expect_closed_ends();
  }
  fresh_case();
  give_planform(1, "DOUB");
  give_card(1, "NACA W S-2-0-4.0");
  // A thickness given beforehand must survive the 4 percent of the card, while the open outboard
  // radius of this planform that is not straight tapered is filled with 0.
  st().wingi.set(surfi::TOVC, 0.05f);
  INIZ();
  float b;
  int n;
  SECI(input_block(1), surface_record(1), b, n);
  ASSERT_FALSE(AIRFOL(surface_record(1)).failed());
  EXPECT_EQ(st().wingi.r(surfi::TOVC), 0.05f);
  EXPECT_EQ(st().wingi.r(surfi::LERO), 0.0f);
}

// Cards just past a limit or impossible in themselves: a camber-position digit of 0 or 9, for
// example, or 50 percent plus 60 percent of chord, which together exceed the chord.
GTEST_TEST(Generators, DesignationsOutsideTheMethodAreRejected) {
  for (const char* card :
       {"NACA W 4 0012-61", "NACA W 4 0012-67", "NACA W 5 20012", "NACA W 5 29012",
        "NACA W 5 23012-37", "NACA W 1 17-212", "NACA W S-1-0-4.0-0", "NACA W S-3-50.0-4.0-60.0",
        "NACA W S-2-0-0"})
    EXPECT_FALSE(generate(card)) << card;
}
