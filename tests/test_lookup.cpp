// Chart lookups: end types at both ends, exact hits, descending breakpoints,
// the slope lookup, multi-variable recursion, the nested-call protocol and
// the message records they write.
#include <gtest/gtest.h>

#include <cmath>

#include "lookup/lookup.hpp"
#include "lookup_fixture.hpp"

namespace veldor {
namespace {

using testing_lookup::LookupTest;

struct Case1 {
  float x;
  int lt, rt;
  float y;
  int msgs;
};

// y = 10 x^2 on 0, 1, 2: the parabola through the end points is the curve itself.
TEST_F(LookupTest, Tlin1xEndTypesAtBothEnds) {
  const float xa[] = {0, 1, 2}, ya[] = {0, 10, 40};
  const Case1 cases[] = {
      {2.0f, 0, 0, 40, 0},    {3.0f, 0, -1, 40, 0},  {3.0f, 0, 0, 40, 1},
      {3.0f, 0, 1, 70, 1},    {3.0f, 0, 2, 90, 1},   {-1.0f, -1, 0, 0, 0},
      {-1.0f, 0, 0, 0, 1},    {-1.0f, 1, 0, -10, 1}, {-1.0f, 2, 0, 10, 1},
      {0.5f, 2, 2, 5, 0},     {1.999f, 0, 0, 40, 0},  {1.5f, 2, 2, 25, 0},
  };
  for (const Case1& c : cases) {
    SetUp();
    EXPECT_FLOAT_EQ(TLIN1X(xa, ya, c.x, c.lt, c.rt, "TEST", "TESTER"), c.y)
        << "x=" << c.x << " lt=" << c.lt << " rt=" << c.rt;
    EXPECT_EQ(messages().size(), static_cast<std::size_t>(c.msgs)) << "x=" << c.x;
  }
}

TEST_F(LookupTest, Tlin1xSnapsWithinATenthOfAPercent) {
  const float xa[] = {0, 0.5f, 1}, ya[] = {1, 2, 7};
  EXPECT_EQ(TLIN1X(xa, ya, 0.9995f, 0, 0, "T", "R"), 7.0f);   // exactly YA(3)
  EXPECT_EQ(TLIN1X(xa, ya, 0.00005f, 0, 0, "T", "R"), 1.0f);  // small x near a zero breakpoint
  EXPECT_NE(TLIN1X(xa, ya, 0.998f, 0, 0, "T", "R"), 7.0f);
}

// Descending breakpoints: lt rules above the first (largest) value, rt below the last.
TEST_F(LookupTest, Tlin1xDescendingBreakpoints) {
  const float xa[] = {10, 5, 0}, ya[] = {1, 2, 3};
  EXPECT_FLOAT_EQ(TLIN1X(xa, ya, -2.0f, 0, 1, "T", "R"), 3.4f);
  EXPECT_FLOAT_EQ(TLIN1X(xa, ya, -2.0f, 1, -1, "T", "R"), 3.0f);
  EXPECT_FLOAT_EQ(TLIN1X(xa, ya, 12.0f, 1, 0, "T", "R"), 0.6f);
  EXPECT_FLOAT_EQ(TLIN1X(xa, ya, 7.5f, 0, 0, "T", "R"), 1.5f);
  auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  // The limits are the first and last breakpoints as stored.
  EXPECT_EQ(m[0][2], "-0.20000E+01 0.10000E+02 0.00000E+00 0 1");
}

struct CaseT {
  const char* what;
  float x;
  int lt, rt;
  float y, dydx;
  int msgs;
};

// y = x^2 + x on 0..3, so every parabola through three points is the curve.
TEST_F(LookupTest, TbfunxValueSlopeAndMessages) {
  const float xa[] = {0, 1, 2, 3}, ya[] = {0, 2, 6, 12};
  const CaseT cases[] = {
      {"interior, first interval", 0.5f, 0, 0, 1, 2, 0},
      {"interior", 1.5f, 0, 0, 4, 4, 0},
      {"first point, lt 0", 0.0f, 0, 0, 0, 1, 0},
      {"last point, rt 2", 3.0f, 0, 2, 12, 7, 0},
      {"below, lt 1: line, no message", -1.0f, 1, 0, -2, 2, 0},
      {"below, lt 0: end value, parabola slope", -1.0f, 0, 0, 0, -1, 1},
      {"beyond, rt 0", 4.0f, 0, 0, 12, 9, 1},
      {"beyond, rt -1", 4.0f, 0, -1, 12, 9, 1},
      {"beyond, rt 1: line, no message", 4.0f, 0, 1, 18, 6, 0},
      {"beyond, rt 2", 4.0f, 0, 2, 20, 9, 1},
  };
  for (const CaseT& c : cases) {
    SetUp();
    ValueSlope v = TBFUNX(c.x, xa, ya, c.lt, c.rt, "TEST", "TESTER");
    EXPECT_FLOAT_EQ(v.y, c.y) << c.what;
    EXPECT_NEAR(v.dydx, c.dydx, 2e-5f) << c.what;
    EXPECT_EQ(messages().size(), static_cast<std::size_t>(c.msgs)) << c.what;
  }
}

TEST_F(LookupTest, TbfunxShortTables) {
  const float x1[] = {2}, y1[] = {7};
  ValueSlope v = TBFUNX(5.0f, x1, y1, 0, 0, "T", "R");
  EXPECT_EQ(v.y, 7.0f);
  EXPECT_EQ(v.dydx, 0.0f);
  // Two points: the straight line at both ends whatever the end types, a
  // message outside.
  const float x2[] = {0, 2}, y2[] = {1, 5};
  v = TBFUNX(3.0f, x2, y2, 1, 1, "T", "R");
  EXPECT_FLOAT_EQ(v.y, 7.0f);
  EXPECT_FLOAT_EQ(v.dydx, 2.0f);
  v = TBFUNX(-1.0f, x2, y2, -1, -1, "T", "R");
  EXPECT_FLOAT_EQ(v.y, -1.0f);
  v = TBFUNX(1.0f, x2, y2, 0, 0, "T", "R");
  EXPECT_FLOAT_EQ(v.y, 3.0f);
  EXPECT_EQ(messages().size(), 2u);
  // Three points, below with lt 1 and rt 1: no message.
  const float x3[] = {0, 1, 2}, y3[] = {0, 1, 4};
  v = TBFUNX(-1.0f, x3, y3, 1, 1, "T", "R");
  EXPECT_FLOAT_EQ(v.y, -1.0f);
  EXPECT_EQ(messages().size(), 2u);
}

TEST_F(LookupTest, TbfunxDuplicateAbscissaWarning) {
  const float xa[] = {0, 1, 1, 2}, ya[] = {0, 1, 3, 5};
  ValueSlope v = TBFUNX(1.5f, xa, ya, 0, 0, "4.1.3.2-56A", "WTLIFT");
  EXPECT_FLOAT_EQ(v.y, 4.0f);  // the line through the last two points
  EXPECT_TRUE(std::isfinite(v.dydx));
  ASSERT_EQ(listing().size(), 1u);
  EXPECT_EQ(listing()[0],
            " WARNING - DUPLICATE X VALUES AT X =  1.0000000E+00 IN TBFUNX, CALLED FROM WTLIFT  "
            " FOR FIGURE 4.1.3.2-56A ");
}

// A descending table is read as the same table in ascending order.
TEST_F(LookupTest, TbfunxDescendingTableReadInOrder) {
  const float xa[] = {3, 2, 1, 0}, ya[] = {12, 6, 2, 0};
  ValueSlope v = TBFUNX(1.5f, xa, ya, 0, 0, "T", "R");
  EXPECT_FLOAT_EQ(v.y, 4.0f);
  EXPECT_NEAR(v.dydx, 4.0f, 1e-5f);
  v = TBFUNX(4.0f, xa, ya, 1, 0, "T", "R");  // above the first breakpoint: lt rules
  EXPECT_FLOAT_EQ(v.y, 18.0f);
  EXPECT_TRUE(messages().empty());
  v = TBFUNX(-1.0f, xa, ya, 1, 0, "T", "R");  // below the last: rt rules, message
  EXPECT_FLOAT_EQ(v.y, 0.0f);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0][2], "-0.10000E+01 0.30000E+01 0.00000E+00 1 0");
}

// Tables whose ordinary lookup would divide by zero or index past their end
// give defined values and never read outside the table (the sanitizer build checks the reads).
TEST_F(LookupTest, DegenerateTablesGiveDefinedValues) {
  const float none[1] = {0};
  const float one_x[] = {1}, one_y[] = {4};
  const float dup_x[] = {0, 1, 1}, dup_y[] = {0, 2, 6};
  EXPECT_EQ(TLIN1X(Reals(none, 0), Reals(none, 0), 1.0f, 1, 1, "T", "R"), 0.0f);
  EXPECT_EQ(TBFUNX(1.0f, Reals(none, 0), Reals(none, 0), 0, 0, "T", "R").y, 0.0f);
  EXPECT_EQ(TLIN1X(one_x, one_y, 3.0f, 2, 2, "T", "R"), 4.0f);
  EXPECT_EQ(TLIN1X(one_x, one_y, -3.0f, 1, 1, "T", "R"), 4.0f);
  // Zero spacing at the end: the end value, for the line and the parabola.
  EXPECT_EQ(TLIN1X(dup_x, dup_y, 2.0f, 0, 1, "T", "R"), 6.0f);
  EXPECT_FLOAT_EQ(TLIN1X(dup_x, dup_y, 2.0f, 0, 2, "T", "R"), 12.0f);  // line through 1 and 3
  // Two points at one abscissa: their mean, slope 0.
  const float same_x[] = {1, 1}, same_y[] = {2, 4};
  ValueSlope v = TBFUNX(1.0f, same_x, same_y, 0, 0, "T", "R");
  EXPECT_EQ(v.y, 3.0f);
  EXPECT_EQ(v.dydx, 0.0f);
  // Fewer ordinates than breakpoints: the common length.
  const float xa[] = {0, 1, 2}, ya2[] = {5, 7};
  EXPECT_EQ(TLIN1X(xa, ya2, 2.0f, 0, 0, "T", "R"), 7.0f);
  // A two-variable table with too few values, or one curve and an extrapolating end.
  const float x1[] = {0, 1}, x2[] = {0, 1}, short_y[] = {1, 2, 3};
  EXPECT_EQ(TLINEX(x1, x2, short_y, 0.5f, 0.5f, 0, 0, 0, 0, "T", "R"), 0.0f);
  const float c1[] = {5}, c_y[] = {1, 3};
  EXPECT_EQ(TLINEX(c1, x2, c_y, 9.0f, 0.5f, 2, 0, 2, 0, "T", "R"), 2.0f);
  const float dupc[] = {0, 1, 1}, fam[] = {0, 0, 1, 1, 3, 3};
  EXPECT_EQ(TLINEX(dupc, x2, fam, 5.0f, 0.5f, 0, 0, 1, 0, "T", "R"), 3.0f);
}

// z = x1^2 + x2 on curves x1 = 0, 1, 2 over x2 = 0, 1, 2.
constexpr Chart2 kFamily{"4.1.3.4-24B", "WTLIFT", {0, 1, 2}, {0, 1, 2},
                         {{0, 1, 2}, {1, 2, 3}, {4, 5, 6}}, {-1, 2}, {0, 0}};

TEST_F(LookupTest, TlinexCurvesAndEnds) {
  EXPECT_FLOAT_EQ(TLINEX(kFamily, 1.0005f, 0.5f), 1.5f);  // the second curve alone
  EXPECT_FLOAT_EQ(TLINEX(kFamily, 0.5f, 1.0f), 1.5f);     // between curves 1 and 2
  EXPECT_TRUE(messages().empty());
  EXPECT_FLOAT_EQ(TLINEX(kFamily, 3.0f, 1.0f), 10.0f);    // parabola over the last three curves
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0][1], "TLINEX  WTLIFT  4.1.3.4-24B ");
  EXPECT_FLOAT_EQ(TLINEX(kFamily, -1.0f, 1.0f), 1.0f);    // before the first, lt1 -1: held
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_FLOAT_EQ(TLINEX(kFamily, -1.0f, 3.0f), 2.0f);    // ...but x2 outside at type 0
  EXPECT_EQ(messages().size(), 2u);
}

// x1 inside, x2 beyond at end type 0: one message, by TLINEX, holding both variables.
TEST_F(LookupTest, TwoVariableMessageRecord) {
  st().overly.seti(overly::IOVLY, 12);
  EXPECT_FLOAT_EQ(TLINEX(kFamily, 0.5f, 4.0f, "HTLIFT"), 2.5f);
  auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  const std::vector<std::string> want = {
      " 12  3  2",
      "TLINEX  HTLIFT  4.1.3.4-24B ",
      " 0.50000E+00 0.00000E+00 0.20000E+01-1 2",
      " 0.40000E+01 0.00000E+00 0.20000E+01 0 0",
      " 0.25000E+01",
  };
  EXPECT_EQ(m[0], want);
}

TEST_F(LookupTest, NestedMarkerTakesTheMessage) {
  const float xa[] = {0, 1}, ya[] = {3, 5};
  Nested marker;
  EXPECT_EQ(TLIN1X(xa, ya, 2.0f, 0, 0, "T", Caller::nested(marker)), 5.0f);
  EXPECT_TRUE(marker.extrapolated);
  EXPECT_TRUE(messages().empty());
  Nested quiet;
  EXPECT_EQ(TLIN1X(xa, ya, 2.0f, 0, -1, "T", Caller::nested(quiet)), 5.0f);
  EXPECT_FALSE(quiet.extrapolated);
}

TEST_F(LookupTest, NoMessageDuringAFairingPass) {
  st().overly.seti(overly::IFAIR, -3);
  const float xa[] = {0, 1}, ya[] = {3, 5};
  TLIN1X(xa, ya, 2.0f, 0, 1, "T", "R");
  TBFUNX(2.0f, xa, ya, 0, 0, "T", "R");
  TLINEX(kFamily, 9.0f, 9.0f);
  EXPECT_TRUE(messages().empty());
}

TEST_F(LookupTest, InterxOrdersAndItsOwnMessage) {
  const float c1[] = {1, 2, 3}, c2[] = {1, 2}, ya[] = {1, 2, 3, 10, 20, 30};
  EXPECT_FLOAT_EQ(INTERX(2, {Reals(c1), Reals(c2)}, {2.0f, 1.5f}, ya, {0, 0}, {0, 0}, "T", "R"),
                  11.0f);
  EXPECT_TRUE(messages().empty());
  // Three variables through TLIN3X, x3 outside at end type 0: one INTERX message.
  const float c3[] = {0, 1};
  const float y3[] = {1, 2, 3, 10, 20, 30, 2, 4, 6, 20, 40, 60};
  EXPECT_FLOAT_EQ(INTERX(3, {Reals(c1), Reals(c2), Reals(c3)}, {2.0f, 1.5f, 5.0f}, y3, {0, 0, 0},
                         {0, 0, 0}, "4.4.1-80", "SUPLNG"),
                  22.0f);
  auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0][0], " 15  2  3");
  EXPECT_EQ(m[0][1], "INTERX  SUPLNG  4.4.1-80");
  EXPECT_EQ(m[0][4], " 0.50000E+01 0.00000E+00 0.10000E+01 0 0");
  // The chart form and NDIM outside 1 to 3.
  constexpr XChart2 xc{"T", "R", {1, 2, 3}, {1, 2}, {{1, 2, 3}, {10, 20, 30}}};
  EXPECT_FLOAT_EQ(INTERX(xc, 2.0f, 1.5f), 11.0f);
  EXPECT_EQ(INTERX(4, {Reals(c1)}, {1.0f}, ya, {}, {}, "T", "R"), 0.0f);
}

// Three and four variables agree with building up the lower lookups by hand.
TEST_F(LookupTest, Tlin3xAndTlin4xRecursion) {
  constexpr Chart3 c3{"T3", "R", {0, 1}, {0, 1}, {0, 2},
                      {{{0, 1}, {2, 3}}, {{10, 11}, {12, 13}}}};
  EXPECT_FLOAT_EQ(TLIN3X(c3, 0.5f, 0.5f, 1.0f), 6.5f);
  EXPECT_FLOAT_EQ(TLIN3X(c3, 0.5f, 0.5f, 3.0f), 11.5f);  // held at the last sheet, message
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0][1], "TLIN3X  R       T3  ");
  constexpr Chart4 c4{"T4", "R", {0, 1}, {0, 1}, {0, 1}, {0, 1},
                      {{{{0, 1}, {2, 3}}, {{4, 5}, {6, 7}}}, {{{8, 9}, {10, 11}}, {{12, 13}, {14, 15}}}},
                      {}, {}, {}, {1, 1}};
  EXPECT_FLOAT_EQ(TLIN4X(c4, 0.5f, 0.5f, 0.5f, 0.5f), 7.5f);
  EXPECT_FLOAT_EQ(TLIN4X(c4, 1.0f, 1.0f, 1.0f, 2.0f), 23.0f);  // straight line over blocks
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].size(), 7u);
}

TEST_F(LookupTest, Inter3Bands) {
  constexpr Chart2 a{"A", "R", {0, 1}, {0, 1}, {{0, 0}, {0, 0}}};
  constexpr Chart2 b{"B", "R", {0, 1}, {0, 1}, {{10, 10}, {10, 10}}};
  constexpr Chart2 c{"C", "R", {0, 1}, {0, 1}, {{20, 20}, {20, 20}}};
  EXPECT_FLOAT_EQ(INTER3(0.5f, 0.5f, 5.5e5f, a.sheet(), b.sheet(), c.sheet(), c.sheet(), b.sheet()),
                  5.0f);
  EXPECT_FLOAT_EQ(INTER3(0.5f, 0.5f, 2.0e9f, a.sheet(), a.sheet(), a.sheet(), a.sheet(), b.sheet()),
                  10.0f);
  EXPECT_TRUE(messages().empty());
  // At or below 1.0E5 the first sheet is read twice: two messages naming INTER3.
  EXPECT_FLOAT_EQ(INTER3(5.0f, 0.5f, 1.0e4f, b.sheet(), a.sheet(), a.sheet(), a.sheet(), a.sheet()),
                  10.0f);
  auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], m[1]);
  EXPECT_EQ(m[0][1], "TLINEX  INTER3  B           ");
}

}  // namespace
}  // namespace veldor
