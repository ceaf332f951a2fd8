#include <gtest/gtest.h>

#include "blocks/state.hpp"

using namespace veldor;

GTEST_TEST(Word, ViewsRoundTrip) {
  Word w;
  w.set_real(UNUSED);
  EXPECT_EQ(w.real(), UNUSED);
  w.set_integer(-7);
  EXPECT_EQ(w.integer(), -7);
  w.set_text("STRA");
  EXPECT_TRUE(w.is_text("STRA"));
  EXPECT_EQ(w.ch(0), 'S');
  w.set_text("$");
  EXPECT_EQ(w.ch(1), ' ');
}

GTEST_TEST(Word, MarkersAreDistinct) {
  EXPECT_NE(UNUSED, NOTCMP);
  EXPECT_NE(UNUSED, NOTAPL);
  EXPECT_EQ(NOTAPL, 2.0f * UNUSED);
  EXPECT_EQ(st().consnt.r(consnt::UNUSED_W), UNUSED);
}

GTEST_TEST(Word, RoundCountSaturates) {
  EXPECT_EQ(round_count(2.6f), 3);
  EXPECT_EQ(round_count(2.4f), 2);
  EXPECT_EQ(round_count(1e30f), 2147483647);
  EXPECT_EQ(round_count(-1e30f), -2147483647 - 1);
}
