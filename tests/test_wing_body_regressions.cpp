// The wing-body regressions: every range bound of the zero-lift moment and
// drag-due-to-lift regressions, NaN and infinite parameters, the Reynolds
// number clamp, the Mach bracket of the stored drag rows and the rows that
// are not available.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Arguments 1-17 of the moment regression (Reynolds number as given).
using Params = std::array<float, 17>;
// A straight-tapered wing on a body well inside every range.
constexpr Params kInside = {4.0f, 0.5f, 0.06f, 3.0f, 2.0f, 0.4f, 0.008f, -0.02f, 0.01f, 0.2f,
                            3.0e6f, 1.0f, 0.3f, 0.0f, 0.5f, 0.15f, 0.6f};

float moment(Params p, float& re) {
  re = p[10];
  float cm0 = -7.0f;
  WBCM0(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], re, p[11], p[12], p[13], p[14],
        p[15], p[16], cm0);
  return cm0;
}

class Regressions : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    st().units.open_scratch(kExtrap);
    st().overly.seti(overly::IFAIR, 1);
  }
};

TEST_F(Regressions, MomentAtMach06FollowsItsNineteenTerms) {
  // The Mach 0.6 column of the coefficients.
  const double c[19] = {0.030521,  -0.026482,  -0.0031117,  0.00040854, 0.043533,
                        0.00010412, -0.0023971, 0.010412,    -0.0049864, -0.0023881,
                        0.56516,   -0.51829,   -4.093,      -0.0069271, 0.011685,
                        -0.0010598, -0.017713,  -0.052268,   0.00025439};
  const Params& p = kInside;
  const double terms[19] = {1,    1 / p[0], p[0], p[1],  p[2],  p[3],  p[4],
                            p[5], p[5] * p[5], p[11], p[6], p[7], p[8], p[9],
                            p[12], p[13], p[14], p[15], p[10] / 1e6};
  double want = 0;
  for (int k = 0; k < 19; ++k) want += c[k] * terms[k];
  float re = 0.0f;
  EXPECT_NEAR(moment(p, re), want, 1e-6);
  EXPECT_TRUE(st().units.records(kExtrap).empty());
}

TEST_F(Regressions, EveryRangeBoundIsInsideAndBeyondItOutside) {
  struct Bound {
    int arg;
    float lo, hi;
  };
  const Bound bounds[] = {{0, 1.6f, 6.0f},  {1, 0.0f, 2.74748f}, {2, 0.025f, 0.1f},
                          {3, 2.2f, 8.4f},  {4, 0.3f, 5.6f},     {5, 0.0f, 1.0f},
                          {6, 0.0f, 0.015f}, {7, -9.4f, UNUSED}, {8, 0.0f, 0.0263f},
                          {9, 0.0f, 0.45f}};
  float re = 0.0f;
  ASSERT_NE(moment(kInside, re), -7.0f);
  for (const Bound& b : bounds) {
    for (float v : {b.lo, b.hi}) {
      Params p = kInside;
      p[static_cast<std::size_t>(b.arg)] = v;
      EXPECT_NE(moment(p, re), -7.0f) << "argument " << b.arg + 1 << " at " << v;
      float cdl[1] = {-7.0f};
      const float al[1] = {1.0f};
      int status = -1;
      float re2 = p[10];
      // The drag regression takes the twist in degrees, with the same bounds.
      WBCDL(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], re2, p[11], 0.5f,
            Reals(al), MutReals(cdl), status);
      EXPECT_EQ(status, 0) << "argument " << b.arg + 1 << " at " << v;
    }
    const float below = b.lo - std::max(1e-3f * std::fabs(b.lo), 1e-6f);
    const float above = b.arg == 7 ? 1e-6f : b.hi + 1e-3f * std::fabs(b.hi);
    for (float v : {below, above, kNaN, kInf, -kInf}) {
      Params p = kInside;
      p[static_cast<std::size_t>(b.arg)] = v;
      p[10] = 5.0e5f;
      EXPECT_EQ(moment(p, re), -7.0f) << "argument " << b.arg + 1 << " at " << v;
      EXPECT_EQ(re, 5.0e5f);  // not clamped when the regression does not apply
      float cdl[1] = {-7.0f};
      const float al[1] = {1.0f};
      int status = -1;
      float re2 = 5.0e5f;
      WBCDL(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], re2, p[11], 0.5f,
            Reals(al), MutReals(cdl), status);
      EXPECT_EQ(status, 1) << "argument " << b.arg + 1 << " at " << v;
      EXPECT_EQ(cdl[0], -7.0f);
    }
  }
  // The Mach number of the moment regression: up to 2.5.
  Params p = kInside;
  p[16] = 2.5f;
  EXPECT_NE(moment(p, re), -7.0f);
  p[16] = 2.5025f;
  EXPECT_EQ(moment(p, re), -7.0f);
  // Parameters without a range must still be numbers; a wing with no part
  // inside the body puts infinite body-width positions here.
  for (int arg : {10, 11, 12, 13, 14, 15, 16}) {
    for (float v : {kNaN, kInf}) {
      Params q = kInside;
      q[static_cast<std::size_t>(arg)] = v;
      EXPECT_EQ(moment(q, re), -7.0f) << "argument " << arg + 1;
    }
  }
}

TEST_F(Regressions, ReynoldsNumberIsClampedInPlace) {
  for (auto [given, used] : {std::pair{5.0e5f, 8.0e5f}, {2.0e7f, 8.0e6f}, {3.0e6f, 3.0e6f}}) {
    Params p = kInside;
    p[10] = given;
    float re = 0.0f;
    const float cm = moment(p, re);
    EXPECT_EQ(re, used);
    p[10] = used;
    float re2 = 0.0f;
    EXPECT_EQ(moment(p, re2), cm);
  }
}

TEST_F(Regressions, BelowMach04TheMomentHoldsItsFirstColumnWithMessages) {
  Params p = kInside;
  p[16] = 0.4f;
  float re = 0.0f;
  const float at04 = moment(p, re);
  ASSERT_TRUE(st().units.records(kExtrap).empty());
  p[16] = 0.3f;
  EXPECT_EQ(moment(p, re), at04);
  // One message of three records for each of the 19 coefficients.
  EXPECT_EQ(st().units.records(kExtrap).size(), 19u * 4u);
}

// The drag regression at the given angles for the inside parameters.
int drag(float mach, std::initializer_list<float> angles, float* cdl) {
  const Params& p = kInside;
  float a[20];
  std::size_t n = 0;
  for (float v : angles) a[n++] = v;
  for (std::size_t i = 0; i < n; ++i) cdl[i] = -7.0f;
  float re = p[10];
  int status = -1;
  WBCDL(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], 0.2f, re, p[11], mach, Reals(a, n),
        MutReals(cdl, n), status);
  return status;
}

// The drag regression's sixteen terms of a stored row.
double drag_terms(const double (&c)[16]) {
  const Params& p = kInside;
  const double l = p[5];
  const double t[16] = {1,    1 / p[0], p[0], std::sqrt(p[1]), p[2],  p[3],  p[4],
                        l,    l * l,    l * l * l, p[11], p[6], -p[7] / 57.29578, p[8],
                        0.2,  p[10] / 1e6};
  double s = 0;
  for (int k = 0; k < 16; ++k) s += c[k] * t[k];
  return s;
}

TEST_F(Regressions, DragFromTheStoredRowsAndZeroAtZeroAngle) {
  const double low1[16] = {0.0004488593, 0.001646617, 0.0002633224, -0.0006909419,
                           0.001922377,  -3.923748e-05, -0.000166594, 0.0007874216,
                           -0.002428632, 0.0009998058, -2.809989e-05, -0.001267955,
                           -0.02836214,  0.002929847,  -0.00470683,  -3.921881e-05};
  const double sonic12[16] = {-3.713266, 6.395712,  0.8845512,    -0.6468539,
                              -7.926969, 1.583357e-06, -0.004950654, 1.728788,
                              -7.810538, 8.856345,  -0.08292276,  43.19402,
                              -6.255534, 16.75446,  0.3553061,    0.001270565};
  float cdl[3];
  // Mach 0 to 0.6 share one block; half a degree is halfway from zero.
  ASSERT_EQ(drag(0.45f, {0.0f, -0.5f, 1.0f}, cdl), 0);
  EXPECT_EQ(cdl[0], 0.0f);
  EXPECT_NEAR(cdl[1], 0.5 * drag_terms(low1), 1e-6);
  EXPECT_NEAR(cdl[2], drag_terms(low1), 1e-6);
  // At Mach 1.0 the lower point 0.95 has no 12-degree row: its weight is
  // zero and its missing rows count as zero.
  ASSERT_EQ(drag(1.0f, {12.0f}, cdl), 0);
  EXPECT_NEAR(cdl[0], drag_terms(sonic12), 1e-4 * std::fabs(drag_terms(sonic12)));
  // An angle beyond the band of Mach 0.95 (11 degrees) has no drag.
  ASSERT_EQ(drag(0.95f, {0.0f, 11.5f}, cdl), 0);
  EXPECT_EQ(cdl[0], 0.0f);
  EXPECT_EQ(cdl[1], UNUSED);
  // Beyond the band at the first angle, or outside Mach 0 to 2.5: not applied.
  EXPECT_EQ(drag(0.5f, {19.0f, 0.0f}, cdl), 1);
  EXPECT_EQ(drag(2.6f, {0.0f}, cdl), 1);
  EXPECT_EQ(drag(-0.1f, {0.0f}, cdl), 1);
}

TEST_F(Regressions, UnavailableRowsLeaveTheCallersDrag) {
  float cdl[3];
  for (float mach : {0.3f, 0.75f, 0.9f, 1.2f}) {
    EXPECT_EQ(drag(mach, {0.0f, 1.0f, 6.0f}, cdl), 1) << mach;
    for (float v : cdl) EXPECT_EQ(v, -7.0f);
  }
  float c[16];
  int istat = 0;
  TABLES(c, 0.95f, 11.0f, istat);  // the 11-degree row of Mach 0.95
  EXPECT_EQ(istat, 2);
}

GTEST_TEST(RegressionRows, AMissingRowReadsZeroAndNeverTheNextBlock) {
  RegressionRows r;
  for (auto& a : r)
    for (auto& b : a)
      for (float& v : b) v = 9.0f;
  // Mach 0.95 stores 11 angles: its "13th" grid index lies beyond its band.
  EXPECT_TRUE(TBTRN(r, 6, 13, 1, 2));
  for (float v : r[0][1]) EXPECT_EQ(v, 0.0f);
  // The same words as read past the band belong to Mach 1.0, whose 12-degree
  // row is there.
  EXPECT_TRUE(TBTRN(r, 7, 13, 2, 2));
  EXPECT_FLOAT_EQ(r[1][1][0], -3.713266f);
  EXPECT_FLOAT_EQ(r[1][1][15], 0.001270565f);
  // Angle index 1 is zero degrees: zeros in every holder.
  EXPECT_TRUE(TBSUP(r, 12, 1, 1, 1));
  for (float v : r[0][0]) EXPECT_EQ(v, 0.0f);
  // A row of the layout that is not held, and a point outside the holder.
  EXPECT_FALSE(TBSUB(r, 3, 5, 1, 1));
  EXPECT_FALSE(TBSUB(r, 7, 5, 1, 1));
  EXPECT_TRUE(TBSUP(r, 14, 16, 1, 1));
  EXPECT_FLOAT_EQ(r[0][0][0], 0.381589f);
}

}  // namespace
}  // namespace veldor
