// Packed chart tables: the element fetch with its digit layout and shape
// descriptors, and the packed lookups against the same charts in reals.
#include <gtest/gtest.h>

#include <cstdint>

#include "lookup/lookup.hpp"
#include "lookup_fixture.hpp"

namespace veldor {
namespace {

using testing_lookup::LookupTest;

// Two whole numbers 0..999 (the even one may be negative) in one word, exponents 0.
constexpr std::int32_t pack(int odd, int even) {
  return odd * 1000 + (even < 0 ? 1000000000 - even : even);
}

GTEST_TEST(PackedTable, DigitLayout) {
  struct W {
    std::int32_t w;
    float odd, even;
  };
  const W words[] = {
      {133660700, 0.66f, 0.70f},      // both exponents negative
      {-1133560988, -0.56f, -0.988f}, // both elements negative
      {340230000, 0.023f, 0.0f},      // odd exponent negative
      {212345678, 3450.0f, 6.78f},    // even exponent negative (2), odd positive (1)
      {3012005, 12.0f, 5000.0f},      // both positive, even exponent 3
  };
  for (const W& w : words) {
    const std::int32_t t[] = {w.w};
    EXPECT_FLOAT_EQ(YUP(1, t), w.odd) << w.w;
    EXPECT_FLOAT_EQ(YUP(2, t), w.even) << w.w;
  }
}

GTEST_TEST(PackedTable, ShapeDescriptorAndBounds) {
  std::int32_t t[12] = {};
  t[8] = pack(417, 418);  // elements 17 and 18
  const Shape sh{-4, 3, 2, 0, 2, 2, 1};
  EXPECT_EQ(YUP(1, sh, t), 417.0f);  // 1 + 4 + 12 = element 17
  EXPECT_EQ(YUP(2, sh, t), 418.0f);
  const Shape plain{5, 0, 0, 0, 9, 9, 9};
  EXPECT_EQ(YUP(17, plain, t), 417.0f);
  // Outside the table: 0.
  EXPECT_EQ(YUP(0, t), 0.0f);
  EXPECT_EQ(YUP(25, t), 0.0f);
  EXPECT_EQ(YUP(-7, t), 0.0f);
}

// Curves of 4 points, 3 curves: element i2 + 4 (i1 - 1) holds 100 i1 + i2.
constexpr PChart2 kP2{"P2", "SUBRYW", {0, 1, 2}, {0, 1, 2, 3},
                      {pack(101, 102), pack(103, 104), pack(201, 202), pack(203, 204),
                       pack(301, 302), pack(303, 304)},
                      {0, 0}, {0, 1}};

TEST_F(LookupTest, PackedLookupsMatchRealCharts) {
  EXPECT_FLOAT_EQ(TLIP2X(kP2, 1.0f, 2.0f), 203.0f);  // curve 2 from elements 5 to 8
  EXPECT_FLOAT_EQ(TLIP2X(kP2, 1.5f, 0.5f), 251.5f);
  constexpr Chart2 real{"P2", "SUBRYW", {0, 1, 2}, {0, 1, 2, 3},
                        {{101, 102, 103, 104}, {201, 202, 203, 204}, {301, 302, 303, 304}},
                        {0, 0}, {0, 1}};
  for (float x1 : {-1.0f, 0.3f, 1.0f, 2.5f})
    for (float x2 : {-0.5f, 0.0f, 1.7f, 3.0f, 4.5f})
      EXPECT_FLOAT_EQ(TLIP2X(kP2, x1, x2), TLINEX(real, x1, x2)) << x1 << " " << x2;
  // The message names the packed lookup.
  SetUp();
  TLIP2X(kP2, 0.5f, 5.0f);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0][1], "TLIP2X  SUBRYW  P2  ");

  // One variable, plain and through a descriptor of curve 3.
  const float xa[] = {0, 1, 2, 3};
  EXPECT_FLOAT_EQ(TLIP1X(xa, kP2.table, 1.5f, 0, 0, "T", "R"), 102.5f);
  EXPECT_FLOAT_EQ(TLIP1X(xa, kP2.table, Shape{-4, 3, 0, 0, 3, 0, 0}, 1.5f, 0, 0, "T", "R"),
                  302.5f);
  // Three variables: two sheets of 2 x 2.
  const float s[] = {0, 1};
  const std::int32_t t3[] = {pack(1, 2), pack(3, 4), pack(11, 12), pack(13, 14)};
  const float y3[] = {1, 2, 3, 4, 11, 12, 13, 14};
  EXPECT_FLOAT_EQ(TLIP3X(s, s, s, t3, 0.5f, 0.25f, 0.5f, 0, 0, 0, 0, 0, 0, "T", "R"),
                  TLIN3X(s, s, s, y3, 0.5f, 0.25f, 0.5f, 0, 0, 0, 0, 0, 0, "T", "R"));
  EXPECT_FLOAT_EQ(TLIP3X(s, s, s, t3, 1.0f, 1.0f, 1.0f, 0, 0, 0, 0, 0, 0, "T", "R"), 14.0f);
}

// Flat sheets of one value each over z = 0, 0.25, 0.5, 0.75, 1.
TEST_F(LookupTest, Intep3Bands) {
  constexpr PChart2 z0{"Z0", "R", {0, 1}, {0, 1}, {pack(0, 0), pack(0, 0)}};
  constexpr PChart2 z25{"Z25", "R", {0, 1}, {0, 1}, {pack(100, 100), pack(100, 100)}};
  constexpr PChart2 z50{"Z50", "R", {0, 1}, {0, 1}, {pack(200, 200), pack(200, 200)}};
  constexpr PChart2 z75{"Z75", "R", {0, 1}, {0, 1}, {pack(300, 300), pack(300, 300)}};
  constexpr PChart2 z100{"Z100", "R", {0, 1}, {0, 1}, {pack(700, 700), pack(700, 700)}};
  auto at = [&](float z, bool with75) {
    return INTEP3(0.5f, 0.5f, z, z0.sheet(), z25.sheet(), z50.sheet(),
                  with75 ? z75.sheet() : PackedSheet{}, z100.sheet());
  };
  EXPECT_FLOAT_EQ(at(0.6f, true), 240.0f);   // 0.5 and 0.75, weight 0.4
  EXPECT_FLOAT_EQ(at(0.6f, false), 300.0f);  // 0.5 and 1.0, weight 0.2
  EXPECT_FLOAT_EQ(at(0.9f, false), 600.0f);
  EXPECT_FLOAT_EQ(at(0.25f, true), 100.0f);
  EXPECT_FLOAT_EQ(at(0.0f, true), 0.0f);
  EXPECT_FLOAT_EQ(at(1.0f, true), 700.0f);
  EXPECT_FLOAT_EQ(at(1.5f, true), 700.0f);   // outside 0 to 1: the nearer end sheet
  EXPECT_FLOAT_EQ(at(-0.5f, true), 0.0f);
  EXPECT_TRUE(messages().empty());
  at(0.1f, true);
  EXPECT_TRUE(messages().empty());
  INTEP3(5.0f, 0.5f, 0.1f, z0.sheet(), z25.sheet(), z50.sheet(), z75.sheet(), z100.sheet());
  auto m = messages();
  ASSERT_EQ(m.size(), 2u);  // one per sheet read
  EXPECT_EQ(m[0][1], "TLIP2X  INTEP3  Z0          ");
  EXPECT_EQ(m[1][1], "TLIP2X  INTEP3  Z25         ");
}

}  // namespace
}  // namespace veldor
