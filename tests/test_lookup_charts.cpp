// Chart declarations as method routines write them.
#include <gtest/gtest.h>

#include "lookup/lookup.hpp"

namespace veldor {
namespace {

// The last pair {0, 1} gives the end codes: 0 below the table and 1 above it.
constexpr Chart1 kCurve{"TEST-1", "TESTER", {0, 0.5, 1}, {1, 2, 4}, {0, 1}};
// The single trailing pair {0, 2} goes to e1, so e1.rt is 2, while e2 is left out and reads as
// zeros.
constexpr Chart2 kFamily{"TEST-2A", "TESTER", {0, 1}, {0, 1, 2}, {{1, 2, 3}, {4, 5, 6}}, {0, 2}};
constexpr Chart3 kSheets{"TEST-3", "TESTER", {0, 1}, {0, 1}, {0, 1},
                         {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}}};
constexpr PChart1 kPacked{"TEST-P", "TESTER", {0, 1}, {133660700}};

GTEST_TEST(LookupCharts, DeclaredShapes) {
  static_assert(sizeof(kCurve.x) == 3 * sizeof(float));
  static_assert(kFamily.e1.rt == 2 && kFamily.e2.lt == 0);
  EXPECT_EQ(kFamily.values().size(), 6u);
  EXPECT_EQ(kFamily.values()[3], 4.0f);
  // The sheets are stored one after another with the last index running fastest: element 6 is 4 +
  // 2 + 0, the first value of the last row, 7.
  EXPECT_EQ(kSheets.values()[6], 7.0f);
  EXPECT_EQ(kPacked.table[0], 133660700);
  Reals r(kCurve.x);
  EXPECT_EQ(r.size(), 3u);
  // The request starts at offset 1 and runs past the end of the 3 values, so it is cut to the 2
  // that remain.
  EXPECT_EQ(r.sub(1, 5).size(), 2u);
}

// Every chart overload instantiates with the chart types above.
GTEST_TEST(LookupCharts, ChartOverloadsCompile) {
  constexpr XChart2 xc{"TEST-X", "TESTER", {0, 1, 2}, {0, 1}, {{1, 2, 3}, {4, 5, 6}}};
  constexpr PChart2 pc{"TEST-P2", "TESTER", {0, 1}, {0, 1}, {133660700, 133660700}};
  float s = TLIN1X(kCurve, 0.2f) + TBFUNX(0.2f, kCurve).y + TLINEX(kFamily, 0.5f, 1.0f, "OTHER") +
            TLIN3X(kSheets, 0.5f, 0.5f, 0.5f) + TLIP1X(kPacked, 0.5f) + INTERX(kCurve, 0.5f) +
            INTERX(xc, 1.0f, 0.5f) + TLIP2X(pc, 0.5f, 0.5f) +
            INTEP3(0.5f, 0.5f, 0.5f, pc.sheet(), pc.sheet(), pc.sheet(), PackedSheet{}, pc.sheet()) +
            INTER3(0.5f, 0.5f, 2e5f, kFamily.sheet(), kFamily.sheet(), kFamily.sheet(),
                   kFamily.sheet(), kFamily.sheet());
  // A float differs from itself when it is NaN, so this rejects a NaN sum without fixing any
  // value.
  EXPECT_EQ(s, s);
}

}  // namespace
}  // namespace veldor
