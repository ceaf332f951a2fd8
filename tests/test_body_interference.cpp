// Interference of the body on a lifting surface: the lift factors against
// slender-body theory, the vortex interference factor against a direct
// integration over the vortex and its images, and the body vortices per
// angle of attack.
#include <gtest/gtest.h>

#include <cmath>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

// Slender-body lift of a surface in presence of the body, r/s = t.
double kwb_slender(double t) {
  if (t == 0.0) return 1.0;
  const double pi = 3.14159265358979;
  const double a = (1 + std::pow(t, 4)) * (0.5 * std::atan(0.5 * (1 / t - t)) + pi / 4);
  const double b = t * t * ((1 / t - t) + 2 * std::atan(t));
  return 2 / pi * (a - b) / ((1 - t) * (1 - t));
}

GTEST_TEST(InterferenceFactors, FollowSlenderBodyTheory) {
  reset_state();
  for (int j = 0; j <= 19; ++j) {
    const float k = 0.05f * static_cast<float>(j);
    const float kw = interference_factor(Factor::KWB, k, "TEST");
    const float kb = interference_factor(Factor::KBW, k, "TEST");
    EXPECT_NEAR(kw / kwb_slender(k), 1.0, 0.01) << "k = " << k;
    // The whole combination carries (1 + k)^2 times the exposed surface's lift.
    EXPECT_NEAR((kw + kb) / ((1.0 + k) * (1.0 + k)), 1.0, 0.015) << "k = " << k;
  }
  // The incidence factors start at the surface alone and end at the body alone.
  EXPECT_FLOAT_EQ(interference_factor(Factor::kWB, 0.0f, "TEST"), 1.0f);
  EXPECT_FLOAT_EQ(interference_factor(Factor::kBW, 0.0f, "TEST"), 0.0f);
  EXPECT_FLOAT_EQ(interference_factor(Factor::kBW, 1.0f, "TEST"), 1.0f);
}

// Lift on the tapered panel from r to ss induced by the vortex at (yv, zv),
// its mirror image and their two images inside the body circle, by
// Simpson's rule over the span, normalised as the factor is.
double integrated_factor(double zv, double yv, double ss, double r, double taper) {
  const double rho2 = yv * yv + zv * zv, q = r * r / rho2;
  const double y[4] = {yv, -yv, yv * q, -yv * q}, z[4] = {zv, zv, zv * q, zv * q};
  const double sign[4] = {1, -1, -1, 1};
  auto f = [&](double s) {
    const double chord = 1 - (1 - taper) * (s - r) / (ss - r);
    double w = 0;
    for (int k = 0; k < 4; ++k) {
      const double dy = s - y[k];
      w += sign[k] * dy / (dy * dy + z[k] * z[k]);
    }
    return chord * w;
  };
  const int n = 20000;
  const double h = (ss - r) / n;
  double sum = f(r) + f(ss);
  for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * f(r + i * h);
  return 2 / (1 + taper) * sum * h / 3;
}

GTEST_TEST(VortexInterference, MatchesIntegrationOverTheVortexAndItsImages) {
  struct Case {
    float zv, yv, ss, r, taper;
  };
  const Case cases[] = {
      {1.5f, 0.9f, 6.0f, 1.0f, 0.5f},   // vortex above the body, inboard of the panel
      {0.4f, 2.5f, 6.0f, 1.0f, 0.3f},   // vortex low over the panel
      {-0.8f, 1.2f, 4.0f, 0.8f, 1.0f},  // below the panel, untapered
      {2.0f, 1.1f, 5.0f, 1.0f, 0.0f},   // pointed panel
      {3.0f, 4.0f, 5.0f, 0.5f, 0.6f},   // vortex outboard of most of the panel
  };
  for (const Case& c : cases) {
    const double want = integrated_factor(c.zv, c.yv, c.ss, c.r, c.taper);
    EXPECT_NEAR(ALI(c.zv, c.yv, c.ss, c.r, c.taper), want, 1e-4 + 1e-4 * std::fabs(want))
        << c.zv << " " << c.yv;
  }
  // A vortex in the plane of the panel, outside it: the arc-tangent terms drop.
  EXPECT_NEAR(ALI(0.0f, 8.0f, 6.0f, 1.0f, 0.5f), integrated_factor(0.0, 8.0, 6.0, 1.0, 0.5),
              1e-4);
  // No exposed panel: no lift on it.
  EXPECT_EQ(ALI(1.0f, 1.0f, 1.0f, 1.0f, 0.5f), 0.0f);
  // A panel with no part inside a body (inner span 0) has no image vortices:
  // the factor is the limit of a vanishing body.
  for (const Case& c : cases) {
    const float got = ALI(c.zv, c.yv, c.ss, 0.0f, c.taper);
    EXPECT_TRUE(std::isfinite(got)) << c.zv << " " << c.yv;
    EXPECT_NEAR(got, ALI(c.zv, c.yv, c.ss, 1e-3f, c.taper), 2e-3f) << c.zv << " " << c.yv;
  }
}

class BodyVortices : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    st().units.open_scratch(kExtrap);
    st().overly.seti(overly::IFAIR, 1);
    // A body of 2 ft largest radius at station 6.
    Bodyi& b = st().bodyi;
    b.set(bodyi::NX, 4.0f);
    const float x[] = {0, 3, 6, 20}, s[] = {0, 6, 4.0f * PI, 4.0f * PI};
    for (std::size_t i = 0; i < 4; ++i) {
      b.set(bodyi::X + i, x[i]);
      b.set(bodyi::S + i, s[i]);
    }
    for (float& v : iv) v = UNUSED;
    for (float& v : gam) v = UNUSED;
  }
  void run(std::initializer_list<float> al, float xs) {
    float a[20];
    int n = 0;
    for (float v : al) a[n++] = v;
    BODOWG(Reals(a, static_cast<std::size_t>(n)), xs, r, 8.0f, 0.4f, MutReals(iv), MutReals(gam),
           n);
  }
  float iv[20], gam[20], r = 0.0f;
};

TEST_F(BodyVortices, ActFromSixDegreesAlikeForBothSigns) {
  // At 20 degrees the separation lies at 7 radii; a surface 12.73 radii aft
  // of the nose puts the path parameter on 2, where the charts read 1.52,
  // 0.69 and 0.81.
  const float xs = 2.0f * (7.0f + 2.0f * 57.29578f / 20.0f);
  run({0.0f, 5.9f, -20.0f, 20.0f}, xs);
  EXPECT_FLOAT_EQ(r, 2.0f);
  EXPECT_FLOAT_EQ(st().bdata.r(bdata::XSMAX), 6.0f);  // the first of the equal largest areas
  EXPECT_FLOAT_EQ(st().bdata.r(bdata::SMAX), 4.0f * PI);
  for (int i : {0, 1}) {
    EXPECT_EQ(iv[i], 0.0f);
    EXPECT_EQ(gam[i], 0.0f);
  }
  EXPECT_NEAR(gam[3], 0.81f, 1e-4f);
  EXPECT_NEAR(iv[3], ALI(2.0f * 1.52f, 2.0f * 0.69f, 8.0f, 2.0f, 0.4f), 1e-4f);
  EXPECT_EQ(iv[2], iv[3]);
  EXPECT_EQ(gam[2], gam[3]);
  EXPECT_TRUE(st().units.records(kExtrap).empty());
}

TEST_F(BodyVortices, SurfaceAheadOfTheSeparationKeepsItsStrength) {
  run({12.0f, 6.5f}, 10.0f);
  EXPECT_EQ(iv[0], 0.0f);
  EXPECT_EQ(gam[0], UNUSED);
  EXPECT_EQ(iv[1], 0.0f);
  // 6.5 degrees lies below the separation chart: held at 20 radii, with a message.
  EXPECT_FALSE(st().units.records(kExtrap).empty());
}

TEST_F(BodyVortices, BodyWithoutCrossSectionShedsNone) {
  st().bodyi.set(bodyi::NX, 0.0f);
  run({10.0f, 20.0f}, 30.0f);
  EXPECT_EQ(r, 0.0f);
  for (int i : {0, 1}) {
    EXPECT_EQ(iv[i], 0.0f);
    EXPECT_EQ(gam[i], 0.0f);
  }
}

}  // namespace
}  // namespace veldor
