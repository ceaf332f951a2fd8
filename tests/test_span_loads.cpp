// Span loading of the four-station lifting-line solution, its linear algebra
// and the induced-drag quadrature, against a vortex lattice and the elliptic
// load.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/controls.hpp"
#include "flap_oracles.hpp"

namespace veldor {
namespace {

constexpr float kSolEta[4] = {0.924f, 0.707f, 0.383f, 0.0f};  // solution stations, outboard first

// Station parameters 2 s / c of a straight-tapered wing of semi-span 1,
// aspect ratio a and taper lam.
void station_parameters(float a, float lam, float (&s)[4]) {
  const float cr = 2.0f * (4.0f / a) / (2.0f * (1.0f + lam));
  for (int i = 0; i < 4; ++i) s[i] = 2.0f / (cr * (1.0f - (1.0f - lam) * kSolEta[i]));
}

// Lift-curve slope per radian from the solution-station loads (root first) by
// the quadrature of the solution: CL = (pi A / 8)(2 sum g sin(theta) + g_root).
float slope_of(float a, const float (&g)[4]) {
  const float th[4] = {1.5707963f, 1.1780972f, 0.7853982f, 0.3926991f};
  float sum = 0.0f;
  for (int i = 1; i < 4; ++i) sum += g[i] * std::sin(th[i]);
  return 3.1415927f * a / 8.0f * (2.0f * sum + g[0]);
}

GTEST_TEST(SpanLoads, DeterminantAndCramerSolution) {
  // Upper triangular: the product of the diagonal; one row swap flips the sign.
  const float tri[16] = {2, 1, 3, -1, 0, 3, 1, 2, 0, 0, -1, 4, 0, 0, 0, 5};
  EXPECT_FLOAT_EQ(DET4(tri), -30.0f);
  const float swapped[16] = {0, 3, 1, 2, 2, 1, 3, -1, 0, 0, -1, 4, 0, 0, 0, 5};
  EXPECT_FLOAT_EQ(DET4(swapped), 30.0f);
  // A x = b for a full matrix: the residual vanishes.
  const float a[16] = {4, -1, 0.5f, 2, 1, 5, -2, 0.3f, -0.7f, 1.2f, 6, -1, 2, 0.1f, -1.5f, 3};
  const float b[4] = {1, -2, 0.5f, 3};
  float x[4];
  ASSERT_TRUE(SIMUL4(a, b, x));
  for (int r = 0; r < 4; ++r) {
    float sum = 0.0f;
    for (int c = 0; c < 4; ++c) sum += a[4 * r + c] * x[c];
    EXPECT_NEAR(sum, b[r], 1e-5f) << "row " << r;
  }
  // A singular system leaves nothing usable.
  const float sing[16] = {1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 1, 1, 0, 1, 0};
  EXPECT_FALSE(SIMUL4(sing, b, x));
}

// The four-station solution against a 120-panel vortex lattice with
// three-quarter-chord control points: lift-curve slopes within 1.5 % unswept
// and 5 % swept.
GTEST_TEST(SpanLoads, LiftSlopeAgreesWithVortexLattice) {
  struct Case {
    float a, lam, sweep, tol;
  };
  const Case cases[] = {{2, 1, 0, 0.015f}, {6, 1, 0, 0.015f}, {10, 1, 0, 0.015f},
                        {6, 0.5f, 30, 0.05f}, {4, 0.5f, 45, 0.05f}};
  for (const Case& c : cases) {
    float s[4], g[4];
    station_parameters(c.a, c.lam, s);
    ASSERT_TRUE(full_span_load(s, c.sweep, g));
    const double ref = oracle::vortex_lattice(c.a, c.lam, c.sweep).cla;
    EXPECT_NEAR(slope_of(c.a, g) / ref, 1.0, c.tol) << "A " << c.a << " sweep " << c.sweep;
  }
}

// Loads due to unit angle over the whole span and over the span to each flap
// end, at the fixed stations inboard of 0.8 of the semi-span (the solution's tip
// load is a quarter of its load at 0.924), against the lattice
// with the angle over the same inboard span; the flap ends themselves carry
// the interpolated loads.
GTEST_TEST(SpanLoads, PartialSpanLoadsAgreeWithVortexLattice) {
  float s[4] = {6, 6, 6, 6};
  SpanLoads l{};
  ASSERT_TRUE(span_loads(s, 0.0f, 0.556f, 0.831f, l));
  const auto whole = oracle::vortex_lattice(6, 1, 0);
  const auto inner = oracle::vortex_lattice(6, 1, 0, 0.556);
  const auto outer = oracle::vortex_lattice(6, 1, 0, 0.831);
  for (int i = 0; i < 7; ++i) {
    const double eta = kSpanStations[i];
    EXPECT_NEAR(l.p[i], oracle::lattice_at(whole, eta), 0.016) << "whole, station " << eta;
    EXPECT_NEAR(l.q[i], oracle::lattice_at(inner, eta), 0.035) << "to 0.556, station " << eta;
    EXPECT_NEAR(l.r[i], oracle::lattice_at(outer, eta), 0.035) << "to 0.831, station " << eta;
  }
  // Stations 13 and 14 are the flap ends; the load to the outboard end at the
  // inboard end lies between its neighbours at 0.5407 and 0.6549.
  EXPECT_GT(l.r[12], l.r[5]);
  EXPECT_LT(l.r[12], l.r[4]);
  // The load to a flap end at the tip is the whole-span load.
  SpanLoads tip{};
  ASSERT_TRUE(span_loads(s, 0.0f, 0.0f, 1.0f, tip));
  for (int i = 0; i < 12; ++i) {
    EXPECT_FLOAT_EQ(tip.r[i], tip.p[i]);
    EXPECT_FLOAT_EQ(tip.q[i], 0.0f);
  }
}

GTEST_TEST(SpanLoads, DegenerateStationParametersGiveNoLoads) {
  SpanLoads l{};
  float g[4];
  const float zero[4] = {0, 6, 6, 6};
  EXPECT_FALSE(span_loads(zero, 0.0f, 0.3f, 0.6f, l));
  EXPECT_FALSE(full_span_load(zero, 0.0f, g));
  const float inf[4] = {6, 6, INFINITY, 6};
  EXPECT_FALSE(full_span_load(inf, 0.0f, g));
}

// Elliptic load Gamma / (b V) = sin(theta): CL = pi A / 2, and the quadrature
// times pi A / 22 gives CL^2 / (pi A) = pi A / 4 within 2 %; the drag is
// quadratic in the load.
GTEST_TEST(SpanLoads, InducedDragOfEllipticLoad) {
  float g[11];
  for (int j = 0; j < 11; ++j) g[j] = std::sqrt(1.0f - kSpanStations[j] * kSpanStations[j]);
  const float a = 6.0f;
  const float cdi = span_drag_sum(g) * 3.1415927f * a / 22.0f;
  EXPECT_NEAR(cdi / (3.1415927f * a / 4.0f), 1.0f, 0.02f);
  for (float& v : g) v *= 3.0f;
  EXPECT_NEAR(span_drag_sum(g) * 3.1415927f * a / 22.0f, 9.0f * cdi, 1e-4f * cdi);
}

}  // namespace
}  // namespace veldor
