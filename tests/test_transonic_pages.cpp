// A transonic wing-alone page through the program, line by line against its
// pin (scripts/pin-pages.sh regenerates it), and its numbers independently:
// the first-angle lift-curve slope is the lifting-line slope of the planform
// at the condition's Mach number (the first point of the transonic table),
// the zero-lift drag the skin friction of the surface below the drag rise.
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

using testing_deck::page_of;
using testing_deck::run_deck;
using testing_deck::deck_text;
using testing_deck::pinned_page;

GTEST_TEST(TransonicPages, RectangularWingAlonePage) {
  const auto page = pinned_page("tests/data/transonic_wing.inp", "transonic_wing", "WING ALONE CONFIGURATION",
                                "tests/data/transonic_wing_page.txt");
  ASSERT_FALSE(page.empty());

  // The first row: angle, CD, then the CLA column.
  std::size_t row = 0;
  while (row < page.size() && page[row].find("   -2.0") != 0) ++row;
  ASSERT_LT(row, page.size());
  const std::string& r = page[row];
  // A = 3, unswept, section slope 2 pi per radian (kappa 1), exposed area
  // the reference area, at Mach 0.7: 2 pi A / (2 + sqrt((A beta)^2 + 4)).
  const double beta = std::sqrt(1 - 0.49);
  const double cla = 2 * M_PI * 3 / (2 + std::sqrt(9 * beta * beta + 4)) * M_PI / 180;
  EXPECT_NEAR(std::atof(r.substr(63, 11).c_str()), cla, 5e-6);
  // Below the drag rise the zero-lift drag is the turbulent friction of both
  // sides with the thickness factor 1.2 (maximum thickness at 40 %): the
  // flat-plate 0.455 / (log10 Re)^2.58 at Re = 5 ft x 2.5E6 per ft, within
  // the compressibility of Mach 0.6 and the printed three decimals.
  const double re = 5 * 2.5e6;
  const double cf = 0.455 / std::pow(std::log10(re), 2.58);
  const double cd = 2 * (1 + 1.2 * 0.06) * cf;
  std::istringstream fields(r);
  double alpha = 0, cd_printed = 0;
  fields >> alpha >> cd_printed;
  EXPECT_NEAR(cd_printed, cd, 0.0008);
  // No number of the page is a leftover marker or a NaN.
  for (const std::string& l : page) {
    EXPECT_EQ(l.find("NAN"), std::string::npos) << l;
    EXPECT_EQ(l.find("INF"), std::string::npos) << l;
  }
}

// The example decks of transonic conditions run and print their pages.
GTEST_TEST(TransonicPages, ExampleDeckPrintsEveryConfiguration) {
  const auto listing = run_deck(deck_text("examples/transonic-body-wing-tail.inp"), "transonic_bwt");
  ASSERT_FALSE(listing.empty());
  for (const char* title : {"WING-BODY CONFIGURATION", "WING-BODY-HORIZONTAL TAIL CONFIGURATION"})
    EXPECT_FALSE(page_of(listing, title).empty()) << title;
}

}  // namespace
}  // namespace veldor
