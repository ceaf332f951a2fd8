// Array dumps: labels, element numbers, five entries to a record.
#include <array>
#include <gtest/gtest.h>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"

using namespace veldor;

GTEST_TEST(Dumps, FiveLabelledEntriesToARecord) {
  reset_state();
  st().units.open_scratch(kListing);
  std::array<Word, 7> a{};
  // The values run 1.5, 3.0 and so on to 9.0 for the sixth; the seventh is then overwritten with
  // UNUSED, which prints as the plain number 1.00000E-30.
  for (std::size_t i = 0; i < 7; ++i) a[i].set_real(1.5f * static_cast<float>(i + 1));
  a[6].set_real(UNUSED);
  DMPARY(WordSpan(a.data(), a.size()), 7, "GR", 2);
  const auto& r = st().units.records(kListing);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], " ");
  EXPECT_EQ(r[1],
            "    GR(  1)= 1.50000E+00    GR(  2)= 3.00000E+00    GR(  3)= 4.50000E+00"
            "    GR(  4)= 6.00000E+00    GR(  5)= 7.50000E+00");
  EXPECT_EQ(r[2], "    GR(  6)= 9.00000E+00    GR(  7)= 1.00000E-30");
}

GTEST_TEST(Dumps, CountNeverReadsPastTheArray) {
  reset_state();
  st().units.open_scratch(kListing);
  std::array<Word, 2> a{};
  a[0].set_real(-2.0f);
  a[1].set_real(0.0f);
  // Asked for 50 elements of a two-word span, the dump stops after two. The last argument is the
  // label's length, and labels of 2 and 4 characters end in the same column.
  DMPARY(WordSpan(a.data(), a.size()), 50, "   F", 4);
  const auto& r = st().units.records(kListing);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1], "     F(  1)=-2.00000E+00     F(  2)= 0.00000E+00");
}
