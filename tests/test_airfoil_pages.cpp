// The section pages line by line: the designation page with its coordinate
// table, the section-characteristics page and the user section page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "airfoil_fixture.hpp"

using namespace veldor;
using namespace veldor::airfoil_test;

namespace {

// Runs the module driver M50O62 and compares its listing with lines rebuilt here character by
// character. row() formats expected coordinate lines and numbers() reads printed ones back at the
// same columns, so both depend on one layout. Exact string comparison covers headings and selected
// rows; the other values are checked numerically, against closed forms or a range. Each test sets
// up its whole case before the driver runs, then works on the captured lines.
constexpr double kPi = 3.14159265358979;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Longer text would be cut at 31 characters; the patterns used here are 8 or 10 wide.
std::string f(const char* pattern, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, pattern, v);
  return buf;
}

// Half-thickness; the tables print the full thickness, so expected rows double it.
double yt4(double t, double x) {
  return 5 * t * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                  0.1015 * x * x * x * x);
}

// Pages add their own trailing blanks: three on coordinate pages, four on the characteristics
// page. Exact comparison makes that difference matter.
const std::string kBanner =
    "AUTOMATED STABILITY AND CONTROL METHODS PER APRIL 1976 VERSION OF VELDOR";
const std::string kHeader =
    "    UPPER ABSCISSA     UPPER ORDINATE     LOWER ABSCISSA     LOWER ORDINATE      "
    "X-FRACTION CHORD    MEAN LINE    THICKNESS";

// One coordinate row from its seven values.
std::string row(double xu, double yu, double xl, double yl, double x, double yc, double t) {
  // The widths put the fields at columns 8, 27, 45, 63, 84, 102 and 116 and end the line at 124.
  // The first gap, for instance, is 8 + 8 + 11 = 27. Changing a gap means changing numbers() too.
  return blanks(8) + f("%8.5f", xu) + blanks(11) + f("%8.5f", yu) + blanks(10) + f("%8.5f", xl) +
         blanks(10) + f("%8.5f", yl) + blanks(13) + f("%8.5f", x) + blanks(10) + f("%8.5f", yc) +
         blanks(6) + f("%8.5f", t);
}

// The seven numbers of a coordinate row, read at their fixed columns.
std::vector<double> numbers(const std::string& line) {
  std::vector<double> v;
  // Fixed columns are used rather than splitting at blanks, so a shifted field shows up as a wrong
  // value or a failed conversion.
  for (std::size_t col : {8u, 27u, 45u, 63u, 84u, 102u, 116u})
    v.push_back(std::stod(line.substr(col, 8)));
  return v;
}

}  // namespace

GTEST_TEST(SectionPages, DesignationPageOf2412) {
  fresh_case();
  give_planform(1);
  give_card(1, "NACA W 4 2412");
  // Requests the coordinate table; the 0012 test leaves it unset and its listing starts directly
  // with the characteristics page.
  st().flolog.seti(flolog::LPART, 1);
  M50O62();
  auto lines = listing_lines();
  ASSERT_GE(lines.size(), 64u);
  EXPECT_EQ(lines[0], "1" + blanks(29) + kBanner + blanks(3));
  EXPECT_EQ(lines[1], blanks(55) + "WING SECTION DEFINITION");
  EXPECT_EQ(lines[2], blanks(63) + "NACA 2412");
  EXPECT_EQ(lines[3], kHeader);
  // First station, the camber maximum at 0.40 and the trailing edge exactly.
  double t40 = yt4(0.12, 0.4);
  EXPECT_EQ(lines[4], row(0, 0, 0, 0, 0, 0, 0));
  // Four heading lines precede station 1, so station 42 is lines[45].
  EXPECT_EQ(lines[4 + 41], row(0.4, 0.02 + t40, 0.4, 0.02 - t40, 0.4, 0.02, 2 * t40));
  EXPECT_EQ(lines[4 + 59], row(1, 0, 1, 0, 1, 0, 0));
  // Every row against the closed forms.
  for (int i = 2; i < 60; ++i) {
    const std::string& l = lines[3 + i];
    ASSERT_EQ(l.size(), 124u) << i;
    std::vector<double> v = numbers(l);
    // The abscissa is the printed one, rounded to five decimals like the values compared with it,
    // which is why the tolerance is slightly above one unit of the last digit.
    double x = v[4];
    double yc = x < 0.4 ? 0.02 / 0.16 * (0.8 * x - x * x) : 0.02 / 0.36 * (0.2 + 0.8 * x - x * x);
    double s = x < 0.4 ? 0.04 / 0.16 * (0.4 - x) : 0.04 / 0.36 * (0.4 - x);
    double th = std::atan(s), t = yt4(0.12, x);
    const double tol = 1.5e-5;
    EXPECT_NEAR(v[0], x - t * std::sin(th), tol) << i;
    EXPECT_NEAR(v[1], yc + t * std::cos(th), tol) << i;
    EXPECT_NEAR(v[2], x + t * std::sin(th), tol) << i;
    EXPECT_NEAR(v[3], yc - t * std::cos(th), tol) << i;
    EXPECT_NEAR(v[5], yc < 0.00001 ? 0 : yc, tol) << i;
    EXPECT_NEAR(v[6], 2 * t, tol) << i;
  }
  // The section-characteristics page follows.
  ASSERT_GT(lines.size(), 64u);
  // Four heading lines and 60 stations fill indices 0 to 63.
  EXPECT_EQ(lines[64], "1" + blanks(29) + kBanner + blanks(4));
}

GTEST_TEST(SectionPages, SectionCharacteristicsPageOf0012) {
  fresh_case();
  give_planform(1);
  give_card(1, "NACA W 4 0012");
  // Two Mach numbers, one on each side of the crest-critical value, so that both forms of the
  // output appear.
  give_mach({0.3f, 0.9f}, {1e6f, 1e6f});
  M50O62();
  auto lines = listing_lines();
  Wingi& r = st().wingi;
  // Rise of the upper surface from 0.15 to 6 percent chord, in percent. The ordinate at 0.0015 is
  // the mean of those at 0.001 and 0.002, which gives about 3.17 here.
  double dy = 100 * (yt4(0.12, 0.06) - (yt4(0.12, 0.001) + yt4(0.12, 0.002)) / 2);
  const std::vector<std::string> expect = {
      "1" + blanks(29) + kBanner + blanks(4),
      blanks(55) + "WING SECTION DEFINITION",
      "0" + blanks(33) + "IDEAL ANGLE OF ATTACK =   0.00000 DEG.",
      "",
      blanks(30) + "ZERO LIFT ANGLE OF ATTACK =   0.00000 DEG.",
      "",
      blanks(33) + "IDEAL LIFT COEFFICIENT =   0.00000",
      "",
      blanks(18) + "ZERO LIFT PITCHING MOMENT COEFFICIENT =   0.00000",
      "",
      blanks(29) + "MACH ZERO LIFT-CURVE-SLOPE =" + f("%10.5f", r.r(surfi::CLAM0)) + " /DEG.",
      "",
      blanks(36) + "LEADING EDGE RADIUS =" + f("%10.5f", 1.1019 * 0.0144) + " FRACTION CHORD",
      "",
      blanks(30) + "MAXIMUM AIRFOIL THICKNESS =   0.12000 FRACTION CHORD",
      "",
      blanks(48) + "DELTA-Y =" + f("%10.5f", dy) + " PERCENT CHORD",
      "",
      "0" + blanks(25) + "MACH= 0.3000 LIFT-CURVE-SLOPE =" + f("%10.5f", r.r(surfi::CLALPA)) +
          " /DEG." + blanks(5) + " XAC =" + f("%10.5f", r.r(surfi::XAC)),
      "0" + blanks(36) + "*** CREST CRITICAL MACH NUMBER EXCEEDED ***",
      "",
  };
  // The 21 fixed lines are followed by the five of the crest-critical block, at indices 21 to 25.
  ASSERT_EQ(lines.size(), expect.size() + 5);
  for (std::size_t k = 0; k < expect.size(); ++k) EXPECT_EQ(lines[k], expect[k]) << k;
  // The crest-critical block: values at fixed columns.
  EXPECT_EQ(lines[21].substr(0, 57), blanks(35) + " CREST CRITICAL MACH =");
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[23].substr(0, 57), blanks(46) + " LOCATION =");
  EXPECT_EQ(lines[23].substr(67), " FRACTION CHORD");
  EXPECT_EQ(lines[24], "");
  EXPECT_EQ(lines[25], blanks(38) + " LIFT-CURVE-SLOPE =" + f("%10.5f", r.r(surfi::CLALPA + 1)) +
                           " /DEG.");
  // No closed form is available for this number here, so only a plausible range is required.
  double mcc = std::stod(lines[21].substr(57));
  EXPECT_GT(mcc, 0.68);
  EXPECT_LT(mcc, 0.78);
}

GTEST_TEST(SectionPages, UserSectionPage) {
  fresh_case();
  give_planform(3);
  std::vector<float> x = {0.0f, 0.1f, 0.3f, 0.6f, 1.0f};
  // The nonzero end values are deliberate: the page must show 0 at both ends whatever was given.
  std::vector<float> mean = {0.01f, 0.0f, 0.0f, 0.0f, 0.02f};  // end values become 0
  std::vector<float> thick = {0.0f, 0.08f, 0.12f, 0.08f, 0.0f};
  give_points(3, 2.0f, x, mean, thick);
  M50O62();
  auto lines = listing_lines();
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "1" + blanks(29) + kBanner + blanks(3));
  EXPECT_EQ(lines[1], blanks(50) + "USER DEFINED VERTICAL TAIL SECTION ");
  EXPECT_EQ(lines[2], kHeader);
  EXPECT_EQ(lines[3], row(0, 0, 0, 0, 0, 0, 0));
  // Third point, after three heading lines. The given 0.12 is full thickness, so the surfaces lie
  // at plus and minus 0.06.
  EXPECT_EQ(lines[5], row(0.3, 0.06, 0.3, -0.06, 0.3, 0, 0.12));  // full thickness printed
  EXPECT_EQ(lines[7], row(1, 0, 1, 0, 1, 0, 0));
  // Three heading lines and five points put the next page at index 8.
  EXPECT_EQ(lines[8], "1" + blanks(29) + kBanner + blanks(4));
  EXPECT_EQ(lines[9], blanks(51) + "VERTICAL TAIL SECTION DEFINITION");
  EXPECT_FLOAT_EQ(st().vti.r(surfi::TOVC), 0.12f);
}
