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

}  // namespace
}  // namespace veldor
