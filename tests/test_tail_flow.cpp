// The flow at the horizontal tail outside the wing wake by shock-expansion
// theory along the wing root section, against the oblique-shock and
// Prandtl-Meyer relations worked here by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "lookup_fixture.hpp"
#include "supersonic/combinations.hpp"

namespace veldor {
namespace {

using supersonic::tail_flow;
using supersonic::TailFlow;

class TailFlowTest : public testing_lookup::LookupTest {
 protected:
  // A root chord of 10 ft, the tail 20 ft behind its trailing edge and 2 ft
  // above its chord plane, Mach 2, the section slopes given.
  void SetUp() override {
    LookupTest::SetUp();
    State& s = st();
    s.supdw.set(supdw::MACH, 2.0f);
    s.wingi.set(surfi::CHRDR, 10.0f);
    for (int k = 0; k < 6; ++k) s.wingi.set(surfi::SLOPE + k, 0.0f);
    s.wingd.set(surf::XWHT, 20.0f);
    s.wingd.set(surf::ZWHT, 2.0f);
  }
  static void slopes(std::initializer_list<float> v) {
    int k = 0;
    for (float x : v) st().wingi.set(surfi::SLOPE + k++, x);
  }
  // The flow with the tail midway between the leading-edge and the
  // trailing-edge waves on the side of sign zt.
  static TailFlow between_waves(float side, float alpha, float eps) {
    const TailFlow f = tail_flow(side, 0.1f, alpha, eps);
    return tail_flow((f.z[0] + f.z[5]) / 2.0f, 0.1f, alpha, eps);
  }
};

// Flat plate at 5 degrees, Mach 2. Above: the leading edge expands the flow
// by 5 degrees, nu = 26.3798 + 5 = 31.3798, Mach 2.1864, and
// Q(2.1864) / Q(2) = 0.8933. Below: a 5-degree shock at 34.3016 degrees,
// behind it 1.09079 of the dynamic pressure and Mach 1.82125. No corner
// turns; the tail between the waves has the flow of the plate, and no
// extrapolation message is written.
GTEST_TEST_F(TailFlowTest, FlatPlateAboveAndBelow) {
  const TailFlow up = between_waves(1.0f, 5.0f, 0.02f);
  ASSERT_FALSE(up.subsonic);
  EXPECT_NEAR(up.qoq, 0.8933f, 2e-4f);
  EXPECT_NEAR(up.mach, 2.1864f, 2e-4f);
  for (int k = 1; k < 6; ++k) EXPECT_NEAR(up.m[k], up.m[0], 1e-5f) << k;
  // The waves fall from the leading edge to the trailing edge above.
  for (int k = 1; k < 6; ++k) EXPECT_LT(up.z[k], up.z[k - 1]) << k;
  // Trailing edge: a shock turns the flow back by 5 degrees.
  EXPECT_NEAR(st().supdw.r(supdw::DELTTE), 5.0f, 1e-5f);

  const TailFlow down = between_waves(-1.0f, 5.0f, 0.02f);
  ASSERT_FALSE(down.subsonic);
  EXPECT_NEAR(st().supdw.r(supdw::SHKLE), 34.3016f, 2e-3f);
  EXPECT_NEAR(down.qoq, 1.09079f, 1e-4f);
  EXPECT_NEAR(down.mach, 1.82125f, 1e-4f);
  EXPECT_TRUE(messages().empty());
  EXPECT_NEAR(st().supdw.r(supdw::DELTA0), -5.0f, 1e-5f);

  // DPRESR gives the same, and the tail station and wake depth are kept:
  // X_T = 30 cos 5 + 2 sin 5 = 30.0604; H = (X_T - 10 cos 5) tan 0.02 + 10 sin 5.
  float q = 0.0f, ml = 0.0f;
  supersonic::DPRESR((up.z[0] + up.z[5]) / 2.0f, 0.1f, 5.0f, 0.02f, q, ml);
  EXPECT_NEAR(q, 0.8933f, 2e-4f);
  EXPECT_NEAR(ml, 2.1864f, 2e-4f);
  const float a = 5.0f / 57.29578f;
  EXPECT_NEAR(st().supdw.r(supdw::XTAIL), 30.0f * std::cos(a) + 2.0f * std::sin(a), 1e-4f);
  EXPECT_NEAR(st().supdw.r(supdw::HWAKE),
              (30.0604f - 10.0f * std::cos(a)) * std::tan(0.02f) + 10.0f * std::sin(a), 1e-4f);
}

// A tail between two waves above the wake takes the flow between them (the
// heights fall from leading to trailing edge and are read in height order):
// with a 4-degree expansion at the 60 per cent corner, below that corner's
// wave the tail has the flow behind it, above the leading-edge part's.
GTEST_TEST_F(TailFlowTest, TailBetweenWavesTakesTheFlowBetweenThem) {
  slopes({0, 0, 0, -4, -4, -4});
  const TailFlow f = tail_flow(1.0f, 0.1f, 5.0f, 0.02f);
  ASSERT_EQ(f.stations, 7);
  EXPECT_NEAR(f.r[2], f.r[0], 1e-6f);
  EXPECT_LT(f.r[3], f.r[2]);
  const TailFlow low = tail_flow(0.8f * f.z[4] + 0.2f * f.z[5], 0.1f, 5.0f, 0.02f);
  const TailFlow high = tail_flow(0.5f * f.z[0] + 0.5f * f.z[1], 0.1f, 5.0f, 0.02f);
  EXPECT_NEAR(low.qoq, f.r[4], 1e-5f);
  EXPECT_NEAR(low.mach, f.m[4], 1e-5f);
  EXPECT_NEAR(high.qoq, f.r[0], 1e-5f);
  EXPECT_NEAR(high.mach, f.m[0], 1e-5f);
  EXPECT_TRUE(messages().empty());
}

// Between the wake edge and the trailing-edge wave the ratio runs from 1 at
// the edge to the value behind the trailing edge; below the wake it is
// measured from the lower edge too.
GTEST_TEST_F(TailFlowTest, WakeEdgeOnEitherSide) {
  const float whw = 0.05f;
  for (float side : {1.0f, -1.0f}) {
    const TailFlow probe = tail_flow(side, whw, 5.0f, 0.02f);
    const float edge = side * whw;
    ASSERT_GT(std::fabs(probe.z[5]), whw) << side;
    const TailFlow at_edge = tail_flow(edge, whw, 5.0f, 0.02f);
    EXPECT_NEAR(at_edge.qoq, 1.0f, 1e-6f) << side;
    EXPECT_EQ(at_edge.mach, 2.0f) << side;
    const TailFlow at_wave = tail_flow(probe.z[5] * 0.999999f, whw, 5.0f, 0.02f);
    EXPECT_NEAR(at_wave.qoq, probe.r[6], 1e-4f) << side;
  }
}

// Decisions on the wave geometry and the trailing edge.
GTEST_TEST_F(TailFlowTest, WaveHeightsAndTrailingEdgeTurn) {
  // At zero angle the wake centre line lies H = (X_T - c) tan eps below the
  // leading edge; the waves above and below are mirror images about the
  // leading edge's level, H above the centre line.
  const TailFlow up = tail_flow(1.0f, 0.1f, 0.0f, 0.03f);
  const TailFlow down = tail_flow(-1.0f, 0.1f, 0.0f, 0.03f);
  const float h = st().supdw.r(supdw::HWAKE);
  EXPECT_NEAR(h, 20.0f * std::tan(0.03f), 1e-5f);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(up.z[k] + down.z[k], 2.0f * h, 1e-4f) << k;

  // The plate at -5 degrees above the wake: a 5-degree leading-edge shock
  // (Mach 1.82125), then the trailing edge expands the flow by 5 degrees
  // back to the free-stream direction: Mach 1.99849 and 0.99874 of the free
  // stream's dynamic pressure (the shock's loss).
  const TailFlow neg = tail_flow(1.0f, 0.1f, -5.0f, 0.0f);
  ASSERT_FALSE(neg.subsonic);
  EXPECT_NEAR(neg.m[5], 1.82125f, 1e-4f);
  EXPECT_NEAR(neg.m[6], 1.99849f, 2e-4f);
  EXPECT_NEAR(neg.r[6], 0.99874f, 2e-4f);

  // delta0 = 0 (SLOPE(1) = the angle): no turn at the leading edge.
  slopes({5, 5, 5, 5, 5, 5});
  const TailFlow none = tail_flow(1.0f, 0.1f, 5.0f, 0.0f);
  EXPECT_NEAR(none.r[0], 1.0f, 1e-4f);
  EXPECT_NEAR(none.m[0], 2.0f, 1e-4f);
}

// Shocks that leave subsonic flow end the computation there, with the
// subsonic Mach number and the ratio left as it was; no value that is not a
// number appears.
GTEST_TEST_F(TailFlowTest, SubsonicBehindAShock) {
  // 30 degrees below at Mach 2: beyond the largest deflection 22.97; the
  // shock at that deflection (64.669 degrees) leaves Mach 0.92426.
  const TailFlow det = tail_flow(-1.0f, 0.1f, 30.0f, 0.0f);
  EXPECT_TRUE(det.subsonic);
  EXPECT_NEAR(st().supdw.r(supdw::SHKLE), 64.669f, 5e-3f);
  EXPECT_NEAR(det.mach, 0.92426f, 2e-4f);
  float q = 0.77f, ml = 0.0f;
  supersonic::DPRESR(-1.0f, 0.1f, 30.0f, 0.0f, q, ml);
  EXPECT_EQ(q, 0.77f);
  EXPECT_LT(ml, 1.0f);

  // A compression corner beyond the largest deflection at its Mach number.
  slopes({0, 0, 20, 20, 20, 20});
  const TailFlow corner = tail_flow(-1.0f, 0.1f, 5.0f, 0.0f);
  EXPECT_TRUE(corner.subsonic);
  EXPECT_EQ(corner.stations, 3);
  EXPECT_TRUE(std::isfinite(corner.mach));
  EXPECT_LT(corner.mach, 1.0f);
}

}  // namespace
}  // namespace veldor
