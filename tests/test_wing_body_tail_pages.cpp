// A body-wing-tail-fin deck through the program: the pages of the wing-body,
// body-tail, wing-body-tail and complete configurations, with their downwash
// tables, compared line by line. The sideslip columns of the static tables
// come from the lateral-directional methods and are not compared here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "deck_fixture.hpp"
#include "pins.hpp"

namespace {



GTEST_TEST(WingBodyTailPages, DeckPrintsEveryCombinationWithItsDownwashTable) {
  using namespace veldor::testing_deck;
  const auto got =
      veldor::pins::combination_pages(run_deck(veldor::golden::data("wing_body_tail.inp"), "wbt_pages"));
  ASSERT_FALSE(got.empty()) << "no wing-body page";
  EXPECT_GE(veldor::golden::check_force_rows(got, "wing-body-tail pages"), 1);
  veldor::golden::compare(got, veldor::golden::pin("wing_body_tail_pages.txt"), "wing_body_tail_pages.txt");
}

}  // namespace
