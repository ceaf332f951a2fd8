// A delta-wing body-wing-tail-fin deck with the DAMP card through the program:
// with BUILD, the body's dynamic page against the closed form of the
// nose-cylinder method read off its own static page; without, the complete
// configuration's dynamic page compared line by line with its pin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "deck_fixture.hpp"

namespace {

constexpr const char* kDeck =
    "CASEID DELTA-WING FIGHTER, BODY-WING-TAIL-FIN WITH DAMP\n"
    " $FLTCON NMACH=1.0,MACH=0.4,NALPHA=6.0,\n"
    "   ALSCHD=-2.0,0.0,2.0,4.0,6.0,8.0,\n"
    "   NALT=1.0,ALT=10000.0$\n"
    " $OPTINS SREF=200.0,CBARR=11.0,BLREF=22.0$\n"
    " $SYNTHS XCG=26.0,ZCG=0.0,XW=16.0,ZW=0.0,ALIW=0.0,XH=40.0,ZH=0.0,\n"
    "   ALIH=0.0,XV=37.0,ZV=2.0,VERTUP=.TRUE.$\n"
    " $BODY NX=10.0,X=0.0,3.0,6.0,10.0,15.0,20.0,28.0,36.0,42.0,46.0,\n"
    "   R=0.0,0.9,1.5,2.0,2.3,2.4,2.4,2.3,2.0,1.6$\n"
    " $WGPLNF CHRDTP=0.0,SSPNE=9.0,SSPN=11.0,CHRDR=16.5,SAVSI=56.3,\n"
    "   CHSTAT=0.0,TWISTA=0.0,DHDADI=0.0,TYPE=1.0$\n"
    " $WGSCHR TOVC=0.05,XOVC=0.40,DELTAY=1.2,\n"
    "   CLALPA=0.100,CLMAX=1.0,CLMAXL=1.0,CLAMO=0.095$\n"
    " $HTPLNF CHRDTP=1.5,SSPNE=5.0,SSPN=6.5,CHRDR=5.5,SAVSI=45.0,\n"
    "   CHSTAT=0.0,TWISTA=0.0,TYPE=1.0$\n"
    " $HTSCHR TOVC=0.05,XOVC=0.40,DELTAY=1.2,\n"
    "   CLALPA=0.095,CLMAX=0.9,CLMAXL=0.9,CLAMO=0.090$\n"
    " $VTPLNF CHRDTP=2.0,SSPNE=5.5,SSPN=7.5,CHRDR=7.0,SAVSI=45.0,\n"
    "   CHSTAT=0.0,TYPE=1.0$\n"
    " $VTSCHR TOVC=0.05,XOVC=0.40,DELTAY=1.2,CLALPA=0.090$\n"
    "DAMP\n"
    "BUILD\n"
    "NEXT CASE\n";

// The first table row after line k that starts with the angle text.
std::size_t row_after(const std::vector<std::string>& out, std::size_t k, const std::string& angle) {
  for (; k < out.size(); ++k)
    if (out[k].rfind(angle, 0) == 0) return k;
  return out.size();
}

// The k-th blank-separated field of a line.
double field(const std::string& line, int k) {
  std::size_t p = 0;
  for (int i = 0;; ++i) {
    p = line.find_first_not_of(' ', p);
    const std::size_t e = line.find(' ', p);
    if (i == k) return std::atof(line.substr(p, e - p).c_str());
    p = e;
  }
}

class DynamicDeck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { out_ = veldor::testing_deck::run_deck(kDeck, "dynamic_deck"); }
  static std::vector<std::string> out_;
};
std::vector<std::string> DynamicDeck::out_;

// Body of length 46 with the centre of gravity at 26 (h = 0.5652) and
// r = L / CBARR = 46 / 11: CLQ = 2 a (1 - h) r with a = CLA(1) of the body's
// static page, and CLQ / CLAD = (1 - h) / v, v = V / (S_max L) from the
// trapezoidal volume of the stations.
TEST_F(DynamicDeck, BodyPageFollowsTheNoseCylinderClosedForm) {
  ASSERT_FALSE(out_.empty());
  std::size_t k = 0;
  while (k < out_.size() && out_[k].find("BODY ALONE CONFIGURATION") == std::string::npos) ++k;
  const std::size_t stat = row_after(out_, k, "   -2.0 ");
  const std::size_t dyn = row_after(out_, stat, "    -2.00 ");
  ASSERT_LT(dyn, out_.size());
  const double a = field(out_[stat], 7);
  const double clq = field(out_[dyn], 1), clad = field(out_[dyn], 3);
  const double h = 26.0 / 46.0, r = 46.0 / 11.0;
  EXPECT_NEAR(clq, 2.0 * a * (1.0 - h) * r, 5e-4 * std::fabs(clq));
  const double x[] = {0, 3, 6, 10, 15, 20, 28, 36, 42, 46};
  const double rad[] = {0, 0.9, 1.5, 2.0, 2.3, 2.4, 2.4, 2.3, 2.0, 1.6};
  double v = 0.0;
  for (int i = 1; i < 10; ++i)
    v += (x[i] - x[i - 1]) * 3.14159265 * (rad[i] * rad[i] + rad[i - 1] * rad[i - 1]) / 2.0;
  v /= 3.14159265 * 2.4 * 2.4 * 46.0;
  EXPECT_NEAR(clq / clad, (1.0 - h) / v, 2e-3 * (1.0 - h) / v);
}

// The complete configuration's dynamic page (the only one without BUILD)
// against its pin (scripts/pin-pages.sh regenerates it from
// tests/data/dynamic.inp).
GTEST_TEST(DynamicPages, CompleteConfigurationDynamicPage) {
  using namespace veldor::testing_deck;
  const auto page =
      page_of(run_deck(veldor::golden::data("dynamic.inp"), "dynamic_page"), "DYNAMIC DERIVATIVES (PER DEGREE)");
  ASSERT_FALSE(page.empty());
  veldor::golden::compare(page, veldor::golden::pin("dynamic_page.txt"), "dynamic_page.txt");
}


// The same aircraft at Mach 1.6 (the body with its nose and afterbody
// lengths): the wing's leading edge is subsonic (triangular method), the
// tail's supersonic and tapered (the computed supersonic-edge charts). The
// body combinations add a surface through one factor sum K, so on the
// printed pages (combination - body) / surface is one K for CLQ, CMQ, CLAD
// and CMAD, and every one of these columns has a value.
std::string supersonic_deck() {
  std::string d = kDeck;
  auto swap = [&](const std::string& from, const std::string& to) {
    const std::size_t p = d.find(from);
    if (p != std::string::npos) d.replace(p, from.size(), to);
  };
  swap("MACH=0.4", "MACH=1.6");
  swap("ALT=10000.0", "ALT=30000.0");
  swap("R=0.0,0.9,1.5,2.0,2.3,2.4,2.4,2.3,2.0,1.6$", "R=0.0,0.9,1.5,2.0,2.3,2.4,2.4,2.3,2.0,1.6,BLN=15.0,BLA=31.0$");
  return d;
}

// The first-angle row of the dynamic page of the configuration titled t.
std::vector<double> dynamic_row(const std::vector<std::string>& out, const std::string& t) {
  for (std::size_t k = 0; k + 1 < out.size(); ++k) {
    if (out[k].find("DYNAMIC DERIVATIVES") == std::string::npos ||
        out[k].find("PER DEGREE") != std::string::npos)
      continue;
    const std::string& title = out[k + 1];
    const std::size_t b = title.find_first_not_of(' ');
    if (b == std::string::npos || title.substr(b) != t + " CONFIGURATION") continue;
    const std::size_t r = row_after(out, k, "    -2.00 ");
    if (r >= out.size()) return {};
    std::vector<double> v;
    std::istringstream in(out[r]);
    std::string f;
    in >> f;  // the angle
    for (int i = 0; i < 4 && in >> f; ++i) v.push_back(f == "NDM" ? NAN : std::atof(f.c_str()));
    return v;
  }
  return {};
}

GTEST_TEST(DynamicPages, SupersonicCombinationsShareOneFactorPerSurface) {
  const auto out = veldor::testing_deck::run_deck(supersonic_deck(), "dynamic_supersonic");
  const auto body = dynamic_row(out, "VELDOR BODY ALONE");
  struct Pair {
    const char *surface, *combination;
  };
  for (const Pair& p : {Pair{"WING ALONE", "WING-BODY"}, Pair{"HORIZONTAL TAIL", "BODY-HORIZONTAL TAIL"}}) {
    const auto s = dynamic_row(out, p.surface), c = dynamic_row(out, p.combination);
    ASSERT_EQ(body.size(), 4u);
    ASSERT_EQ(s.size(), 4u) << p.surface;
    ASSERT_EQ(c.size(), 4u) << p.combination;
    const double k = (c[0] - body[0]) / s[0];
    EXPECT_GT(k, 1.0) << p.combination;  // surface in presence of the body plus the carry-over
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(std::isfinite(s[i]) && std::isfinite(c[i])) << p.combination << " column " << i;
      EXPECT_NEAR((c[i] - body[i]) / s[i], k, 5e-3 * k) << p.combination << " column " << i;
    }
  }
}

}  // namespace
