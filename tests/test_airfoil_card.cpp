// Section designation cards: decoding into series code and digits, the
// standard stations, rejected designations, and the linear solver.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "airfoil_fixture.hpp"

using namespace veldor;
using namespace veldor::airfoil_test;

namespace {

// Runs designation cards through DECODE and compares the resulting code and digits with
// hand-written expectations, then checks the station list and SLEQ. The tests share the global
// records: decode() refills them and copies out the code and digits, while the station test calls
// it only for what it leaves in those records. The solver tests use local arrays, but need fresh
// records because the listing is checked too.
struct Decoded {
  int code = 0;
  std::array<int, 10> d{};
  bool failed = false;
};

// Decodes one card as a wing section on fresh records, so nothing carries over from the previous
// card.
Decoded decode(std::string_view card) {
  fresh_case();
  give_card(1, card);
  const View<lay::SecIn> q = input_block(1);
  Decoded r;
  // DECODE changes the code through this argument, so it starts at 1 for every card.
  r.code = 1;
  r.failed = DECODE(q.words(secin::NACA), r.code).failed();
  // The record counts digits from 1, the array from 0.
  for (int p = 1; p <= 10; ++p) r.d[p - 1] = st().ibw.ival(sec::DIGIT + p);
  return r;
}

}  // namespace

GTEST_TEST(DesignationCard, DigitsAndSeriesCodes) {
  struct Case {
    const char* card;
    int code;
    std::array<int, 10> d;
  };
  // Unfilled slots stay 0. In "65,2A215" slot 3 takes the 2 after the comma, slot 4 is 1 for the
  // letter A, and 2, 1, 5 follow; "A=0.5" puts 5 in slot 8. An S card gives each number three
  // slots for tens, units and tenths, so 5.5 becomes 0, 5, 5.
  const Case cases[] = {
      {"NACA W 4 2412", 1, {2, 4, 1, 2, 0, 0, 0, 0, 0, 0}},
      {"NACA W 4 24 12", 1, {2, 4, 1, 2, 0, 0, 0, 0, 0, 0}},
      {"NACA W 4 24.12", 1, {2, 4, 1, 2, 0, 0, 0, 0, 0, 0}},
      {"NACA W 4 241234", 1, {2, 4, 1, 2, 3, 4, 0, 0, 0, 0}},
      {"NACA W 4 0012-64", 2, {0, 0, 1, 2, 0, 6, 4, 0, 0, 0}},
      {"NACA H 5 23012", 3, {2, 3, 0, 1, 2, 0, 0, 0, 0, 0}},
      {"NACA H 5 23112", 3, {2, 3, 1, 1, 2, 0, 0, 0, 0, 0}},
      {"NACA W 5 23012-33", 4, {2, 3, 0, 1, 2, 0, 3, 3, 0, 0}},
      {"NACA V 1 16-212", 5, {1, 6, 0, 2, 1, 2, 0, 0, 0, 0}},
      {"NACA W 6 65-215", 6, {6, 5, 0, 0, 2, 1, 5, 0, 0, 0}},
      {"NACA W 6 65,2-215", 6, {6, 5, 2, 0, 2, 1, 5, 0, 0, 0}},
      {"NACA W 6 65A215", 6, {6, 5, 0, 1, 2, 1, 5, 0, 0, 0}},
      {"NACA W 6 65,2A215", 6, {6, 5, 2, 1, 2, 1, 5, 0, 0, 0}},
      {"NACA W 6 65-215 A=0.5", 6, {6, 5, 0, 0, 2, 1, 5, 5, 0, 0}},
      {"NACA W 6 65-215  A = 0.5", 6, {6, 5, 0, 0, 2, 1, 5, 5, 0, 0}},
      {"NACA W 6 63-412 A=.8", 6, {6, 3, 0, 0, 4, 1, 2, 8, 0, 0}},
      {"NACA W 6 63-412 A=1.0", 6, {6, 3, 0, 0, 4, 1, 2, 0, 0, 0}},
      {"NACA F S-1-5.5-4.0-10.0", 7, {1, 0, 5, 5, 0, 4, 0, 1, 0, 0}},
      {"NACA F S-1-30-4-0", 7, {1, 3, 0, 0, 0, 4, 0, 0, 0, 0}},
      {"NACA W S-1-30.0-04.0-30.0", 7, {1, 3, 0, 0, 0, 4, 0, 3, 0, 0}},
      {"NACA W S-3-100.0--4", 7, {3, 1, 0, 0, 0, 0, 0, 0, 4, 0}},
  };
  for (const Case& c : cases) {
    Decoded r = decode(c.card);
    EXPECT_FALSE(r.failed) << c.card;
    EXPECT_EQ(r.code, c.code) << c.card;
    EXPECT_EQ(r.d, c.d) << c.card;
  }
}

GTEST_TEST(DesignationCard, UnsupportedCardsAreRejected) {
  // A series character outside 1, 4, 5, 6, S; a second hyphen would turn the
  // modified 4-digit code into the 5-digit code.
  for (const char* card : {"NACA W 7 2412", "NACA W   2412", "NACA W 4 0012-64-1"})
    EXPECT_TRUE(decode(card).failed) << card;
}

GTEST_TEST(DesignationCard, StandardStationsAreTheListedValues) {
  decode("NACA W 4 0012");
  State& s = st();
  ASSERT_EQ(s.ibw.ival(sec::N), 60);
  std::vector<float> expect;
  expect.push_back(0.0f);
  // The steps change at 0.01, 0.30, 0.80 and 1.0: 1 + 9 + 30 + 10 + 9 + 1 = 60 stations.
  for (int k = 1; k <= 9; ++k) expect.push_back(0.001f * k);
  for (int k = 1; k <= 30; ++k) expect.push_back(0.01f * k);
  for (int k = 7; k <= 16; ++k) expect.push_back(0.05f * k);
  for (int k = 41; k <= 49; ++k) expect.push_back(0.02f * k);
  expect.push_back(1.0f);
  ASSERT_EQ(expect.size(), 60u);
  for (int i = 0; i < 60; ++i)
    EXPECT_NEAR(s.iwing.r(sec::X + i), expect[i], 1e-6f) << "station " << i + 1;
  // The 11th station is 0.01, the 40th 0.30 and the 41st 0.35: an accumulated
  // list drifts from the 40th station on.
  EXPECT_EQ(s.iwing.r(sec::X + 10), 0.01f);
  EXPECT_EQ(s.iwing.r(sec::X + 39), 0.30f);
  EXPECT_EQ(s.iwing.r(sec::X + 40), 0.35f);
  EXPECT_EQ(s.iwing.r(sec::X + 49), 0.80f);
  EXPECT_EQ(s.iwing.r(sec::X + 59), 1.0f);
}

GTEST_TEST(LinearSolver, RotatesPastAZeroPivot) {
  fresh_case();
  // 0 x + 2 y = 4, 3 x + 1 y = 5: x = 1, y = 2.
  float a[6] = {0.0f, 3.0f, 2.0f, 1.0f, 0.0f, 0.0f};
  // The matrix is stored by columns: (0, 3), (2, 1), then a zero third column.
  float b[2] = {4.0f, 5.0f};
  float x[2] = {-7.0f, -7.0f};
  ASSERT_TRUE(SLEQ(a, x, b, 2, 3));
  EXPECT_NEAR(x[0], 1.0f, 1e-6f);
  EXPECT_NEAR(x[1], 2.0f, 1e-6f);
  EXPECT_EQ(listing(), "");
}

GTEST_TEST(LinearSolver, SingularSystemReportsFailure) {
  fresh_case();
  // Row two is twice row one, but the right sides are equal, so no solution exists.
  float a[6] = {1.0f, 2.0f, 2.0f, 4.0f, 0.0f, 0.0f};
  float b[2] = {1.0f, 1.0f};
  float x[2] = {-7.0f, -7.0f};
  EXPECT_FALSE(SLEQ(a, x, b, 2, 3));
  // The preset -7 must survive a failed solve.
  EXPECT_EQ(x[0], -7.0f);
  EXPECT_NE(listing().find("0*** WARNING - SLEQ ERRORS ***"), std::string::npos);
}
