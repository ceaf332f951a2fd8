// Numeric utilities: the angle record, guarded inverse sine and cosine,
// trapezoid integration, the maximum of a table and the crossing of two curves.
#include <gtest/gtest.h>

#include <array>
#include <span>

#include "lookup/lookup.hpp"
#include "lookup_fixture.hpp"

namespace veldor {
namespace {

using testing_lookup::LookupTest;
using Angle = std::array<float, 6>;

// An angle record holds, in order, degrees, radians, sine, cosine, tangent and a last word that
// equals the radians once the record is complete. The zero angle therefore has 1 in the cosine
// place and 0 elsewhere.
constexpr Angle kZero{0, 0, 0, 1, 0, 0};

// The record is taken by value, so the caller's copy stays as it was and can be compared with the
// result.
Angle completed(int mode, Angle a) {
  ANGLES(mode, std::span<float, 6>(a));
  return a;
}

// The tangent tolerance grows with its size, because at 90 degrees the expected value is 1048576.
// The last word must match the radians exactly, not just closely, since that equality is what
// marks a record as current.
void expect_angle(const Angle& a, float deg, float s, float c, float t, const char* what) {
  EXPECT_NEAR(a[0], deg, 2e-4f) << what;
  EXPECT_NEAR(a[1], deg * 0.01745329f, 2e-6f) << what;
  EXPECT_NEAR(a[2], s, 2e-6f) << what;
  EXPECT_NEAR(a[3], c, 2e-6f) << what;
  EXPECT_NEAR(a[4], t, std::abs(t) * 1e-5f + 2e-6f) << what;
  EXPECT_EQ(a[5], a[1]) << what;
}

// The mode tells which member is the source: 1 degrees, 2 radians, 3 sine, 4 cosine, 5 tangent, 6
// sine and cosine together. Degrees are brought into one turn, so 390 becomes 30 and -200 becomes
// 160.
GTEST_TEST(AngleRecord, CompletionFromEachMember) {
  expect_angle(completed(1, {390, 0, 0, 1, 0, 0}), 30, 0.5f, 0.8660254f, 0.5773503f, "390 deg");
  expect_angle(completed(1, {-200, 0, 0, 1, 0, 0}), 160, 0.3420201f, -0.9396926f, -0.3639702f,
               "-200 deg");
  // The tangent at 90 degrees is held at the finite value 1048576, with the sign of the sine.
  expect_angle(completed(1, {90, 0, 0, 1, 0, 0}), 90, 1, 0, 1048576, "90 deg");
  expect_angle(completed(1, {-90, 0, 0, 1, 0, 0}), -90, -1, 0, -1048576, "-90 deg");
  expect_angle(completed(2, {0, 0.5235988f, 0, 1, 0, 0}), 30, 0.5f, 0.8660254f, 0.5773503f,
               "radians");
  expect_angle(completed(5, {0, 0, 0, 1, 1, 0}), 45, 0.7071068f, 0.7071068f, 1, "tangent 1");
  expect_angle(completed(-5, {0, 0, 0, 1, 1, 0}), 45, 0.7071068f, 0.7071068f, 1, "mode sign");
  expect_angle(completed(3, {0, 0, 0.5f, 1, 0, 0}), 30, 0.5f, 0.8660254f, 0.5773503f, "sine");
  // In mode 6 the two components need not have unit length: (3, -3) is divided by the square root
  // of 18, giving 0.7071068 and -0.7071068.
  expect_angle(completed(6, {0, 0, 3, -3, 0, 0}), 135, 0.7071068f, -0.7071068f, -1, "vector");
  expect_angle(completed(4, {0, 0, 0, 0.0f, 0, 0}), 90, 1, 0, 1048576, "cosine 0");
  Angle at45 = completed(1, {45, 0, 0, 1, 0, 0});
  // The record still looks current, as its last word matches the radians of 45 degrees, yet a
  // changed cosine must be picked up.
  at45[3] = -1;
  Angle flat = completed(4, at45);
  EXPECT_NEAR(flat[0], 180.0f, 1e-3f);
  EXPECT_EQ(flat[2], 0.0f);
  EXPECT_EQ(flat[3], -1.0f);
  EXPECT_EQ(flat[4], 0.0f);
}

GTEST_TEST(AngleRecord, CurrentRecordsAndTinyAngles) {
  Angle a = completed(1, {30, 0, 0, 1, 0, 0});
  a[0] = 0.0005f;
  EXPECT_EQ(completed(1, a), kZero);  // below eps: the zero angle, degrees included
  // Unlike the record above, the radians and the last word already agree at 0, so the small degree
  // value survives.
  const Angle z{0.0005f, 0, 0, 1, 0, 0};
  EXPECT_EQ(completed(1, z), z);  // already current: nothing changes
  Angle once = completed(1, {30, 0, 0, 1, 0, 0});
  once[2] = 7;  // a stale member the second call must not touch
  EXPECT_EQ(completed(1, once), once);
  // Modes outside 1 to 6 reset the record to the zero angle.
  EXPECT_EQ(completed(0, once), kZero);
  EXPECT_EQ(completed(9, once), kZero);
  Angle any = once;
  ZERANG(std::span<float, 6>(any));
  EXPECT_EQ(any, kZero);
}

GTEST_TEST(AngleRecord, RecordWords) {
  reset_state();
  // The view refers to words inside the state, so ANGLES completes the stored record in place.
  const AngleView w = st().wingd.angle(surf::SAVSIR);
  ZERANG(w);
  w.set_deg(60.0f);
  ANGLES(1, w);
  EXPECT_NEAR(w.cos(), 0.5f, 1e-6f);
  EXPECT_NEAR(w.tan(), 1.7320508f, 1e-5f);
}

TEST_F(LookupTest, InverseSineAndCosine) {
  EXPECT_FLOAT_EQ(ARCSIN(0.5f), 0.5235988f);
  EXPECT_FLOAT_EQ(ARCSIN(-1.0f), -1.5707964f);
  EXPECT_FLOAT_EQ(ARCCOS(-0.5f), 2.094395f);
  EXPECT_FLOAT_EQ(ARCCOS(0.0f), 1.5707964f);
  EXPECT_FLOAT_EQ(ARCCOS(-1.0f), 3.1415927f);
  // An argument of 2 gives the inverse hyperbolic cosine, ln(2 + sqrt(3)) = 1.316958, and leaves
  // no message.
  EXPECT_FLOAT_EQ(ARCCOS(2.0f), 1.316958f);
  EXPECT_TRUE(listing().empty());
  // Rounding just beyond plus or minus 1 is the end of the domain.
  EXPECT_FLOAT_EQ(ARCSIN(1.0000001f), 1.5707964f);
  EXPECT_FLOAT_EQ(ARCSIN(-1.0000001f), -1.5707964f);
  EXPECT_EQ(ARCCOS(1.0000001f), 0.0f);
  EXPECT_FLOAT_EQ(ARCCOS(-1.0000001f), 3.1415927f);
  EXPECT_TRUE(listing().empty());
  // Well outside the domain the result is 1000 with one line on the listing.
  EXPECT_EQ(ARCSIN(1.5f), 1000.0f);
  ASSERT_EQ(listing().size(), 1u);
  EXPECT_EQ(listing()[0], "0ERROR-ARCSIN OF  0.15000E+01");
}

GTEST_TEST(Trapz, Modes) {
  const float x[] = {0, 3}, ones[] = {1, 1};
  float r[3] = {9, 9, 9};
  EXPECT_FLOAT_EQ(TRAPZ(ones, x, r, -1), 9.424778f);  // a cylinder of radius 1, length 3
  EXPECT_FLOAT_EQ(r[0], 9.424778f);
  const float xs[] = {0, 1, 3}, ys[] = {0, 2, 2};
  // The trapezoids have areas 1 and 4, so the total is 5. Mode 0 returns the same total but stores
  // the running integral 0, 1, 5.
  EXPECT_FLOAT_EQ(TRAPZ(ys, xs, r, 1), 5.0f);
  EXPECT_FLOAT_EQ(r[0], 5.0f);
  EXPECT_EQ(r[1], 9.0f);  // a total leaves the rest alone
  EXPECT_FLOAT_EQ(TRAPZ(ys, xs, r, 0), 5.0f);
  EXPECT_EQ(r[0], 0.0f);
  EXPECT_FLOAT_EQ(r[1], 1.0f);
  EXPECT_FLOAT_EQ(r[2], 5.0f);
  // One point spans no interval, so the area is 0, and r[0] is still written.
  EXPECT_EQ(TRAPZ(Reals(ys, 1), xs, r, 1), 0.0f);
  EXPECT_EQ(r[0], 0.0f);
}

GTEST_TEST(GetMax, FirstOfEqualMaxima) {
  const float x[] = {1, 2, 3, 4}, y[] = {3, 5, 5, 1};
  MaxPoint m = GETMAX(x, y);
  // The index counts from 1, which leaves 0 free to mean an empty table.
  EXPECT_EQ(m.imax, 2);
  EXPECT_EQ(m.xmax, 2.0f);
  EXPECT_EQ(m.ymax, 5.0f);
  EXPECT_EQ(GETMAX(Reals(), Reals()).imax, 0);
}

TEST_F(LookupTest, Simul2Crossing) {
  const float x[] = {0, 1, 2}, y1[] = {1, 1, 1}, y2[] = {0, 0, 3};
  Crossing c = SIMUL2(x, y1, y2);
  // y2 rises from 0 to 3 between x = 1 and x = 2 and meets 1 a third of the way along, at 4/3.
  EXPECT_NEAR(c.xs, 4.0f / 3.0f, 0.002f);
  EXPECT_EQ(c.ys, 1.0f);
  const float touch[] = {0, 1, 5};
  c = SIMUL2(x, y1, touch);
  EXPECT_EQ(c.xs, 1.0f);
  const float apart[] = {2, 2, 2};
  c = SIMUL2(x, y1, apart);
  // Curves that do not meet give -1000 for both coordinates and no message, so a caller has to
  // test for that value.
  EXPECT_EQ(c.xs, -1000.0f);
  EXPECT_EQ(c.ys, -1000.0f);
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace veldor
