// A supersonic wing-alone page through the program, line by line against its
// pin (scripts/pin-pages.sh regenerates it) and, independently, against
// linear theory and the force identities read off the printed rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "deck_fixture.hpp"

namespace veldor {
namespace {

using testing_deck::pinned_page;

GTEST_TEST(SupersonicPages, SharpDeltaWingAlonePage) {
  const auto page = pinned_page("tests/data/supersonic_wing.inp", "supersonic_wing",
                                "WING ALONE CONFIGURATION", "tests/data/supersonic_wing_page.txt");
  ASSERT_FALSE(page.empty());

  // The rows: angle, CD, CL, CM, CN, CA in the first fields.
  struct Row { float a, cd, cl, cn, ca; std::string cm, cla, cma; };
  std::vector<Row> rows;
  for (const std::string& l : page) {
    std::istringstream f(l);
    Row r;
    if (l.size() < 40 || l[0] != ' ' || !(f >> r.a >> r.cd >> r.cl >> r.cm >> r.cn >> r.ca)) continue;
    r.cla = l.substr(63, 11);
    r.cma = l.substr(76, 11);
    rows.push_back(r);
  }
  ASSERT_EQ(rows.size(), 6u);
  // Sharp delta, supersonic edges at Mach 2: CLA = 4 / beta = 2.3094 per
  // radian, 4.031E-02 per degree; the aerodynamic centre at two thirds of the
  // root chord (10.667 ft), so CMA = CLA (12 - 10.667) / 11.547 = 4.654E-03.
  EXPECT_EQ(rows[0].cla, "  4.031E-02");
  EXPECT_EQ(rows[0].cma, "  4.654E-03");
  for (const Row& r : rows) {
    const float a = r.a * 0.01745329f;
    EXPECT_NEAR(r.cn, r.cl * std::cos(a) + r.cd * std::sin(a), 0.0015f) << r.a;
    EXPECT_NEAR(r.ca, r.cd * std::cos(a) - r.cl * std::sin(a), 0.0015f) << r.a;
    // No moment beyond a local angle of 0.175 rad; linear in the angle below.
    if (a > 0.175f)
      EXPECT_EQ(r.cm, "NDM") << r.a;
    else
      EXPECT_NEAR(std::atof(r.cm.c_str()), 0.004654f * r.a, 6e-5f) << r.a;
  }
}

// A supersonic body-wing-tail deck's wing-body-horizontal tail page with its
// downwash table, line by line against its pin (the sideslip columns, which
// the lateral methods fill, cut off), and against the force identity, the
// downwash record and the valid-angle count: the tail flow turns subsonic at
// 16 degrees (a detached shock under the wing), so six rows print and the
// note that ends the page names the last angle computed.
GTEST_TEST(SupersonicPages, WingBodyTailPageWithItsDownwashTable) {
  using namespace testing_deck;
  const auto listing = run_deck(deck_text("tests/data/supersonic_wbh.inp"), "supersonic_wbh");
  const auto page = page_of(listing, "WING-BODY-HORIZONTAL TAIL CONFIGURATION");
  const auto pin = lines_of(source_file("tests/data/supersonic_wbh_page.txt"));
  ASSERT_FALSE(page.empty());
  // An angle row of the static table, up to its sideslip columns.
  auto cut = [](const std::string& l) {
    std::istringstream f(l);
    float a = 0.0f;
    return l.size() > 88 && l[0] == ' ' && (f >> a) ? l.substr(0, 88) : l;
  };
  for (std::size_t k = 0; k < std::max(page.size(), pin.size()); ++k)
    EXPECT_EQ(k < page.size() ? cut(page[k]) : "<none>", k < pin.size() ? cut(pin[k]) : "<none>")
        << "record " << k + 1;

  struct Row { float a, cd, cl, cm, cn, ca; };
  std::vector<Row> rows;
  struct Dw { float a, q, eps, deda; };
  std::vector<Dw> dws;
  bool table = false;
  for (const std::string& l : page) {
    if (l.find("Q/QINF") != std::string::npos) table = true;
    std::istringstream f(l);
    if (table) {
      Dw d;
      if (f >> d.a >> d.q >> d.eps >> d.deda) dws.push_back(d);
      continue;
    }
    Row r;
    if (l.size() > 40 && l[0] == ' ' && (f >> r.a >> r.cd >> r.cl >> r.cm >> r.cn >> r.ca)) rows.push_back(r);
  }
  ASSERT_EQ(rows.size(), 6u);
  ASSERT_EQ(dws.size(), 6u);
  for (const Row& r : rows) {
    const float a = r.a * 0.01745329f;
    EXPECT_NEAR(r.cn, r.cl * std::cos(a) + r.cd * std::sin(a), 0.0015f) << r.a;
    EXPECT_NEAR(r.ca, r.cd * std::cos(a) - r.cl * std::sin(a), 0.0015f) << r.a;
  }
  // The downwash table: EPSLON rises with the angle, its slope is positive
  // and falls, and Q/QINF dips inside the wing's wake (8 and 12 degrees).
  for (std::size_t k = 1; k < dws.size(); ++k) {
    EXPECT_GT(dws[k].eps, dws[k - 1].eps) << k;
    EXPECT_LT(dws[k].deda, dws[k - 1].deda) << k;
    EXPECT_NEAR((dws[k].eps - dws[k - 1].eps) / (dws[k].a - dws[k - 1].a),
                (dws[k].deda + dws[k - 1].deda) / 2.0f, 0.03f)
        << k;
  }
  EXPECT_LT(dws[4].q, 0.95f);
  EXPECT_FLOAT_EQ(dws[0].q, 1.0f);
  // The note that ends the page: the range ends at the sixth angle.
  EXPECT_EQ(page.back(), "0ANALYSIS TERMINATED AT ALPHA= 12.0 BECAUSE LEADING EDGE SHOCK IS DETACHED.");
}

}  // namespace
}  // namespace veldor
