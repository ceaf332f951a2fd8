// The oblique-shock wave angle and the inverse Prandtl-Meyer function
// against the theta-beta-M relation and the Prandtl-Meyer function computed
// here independently in double precision.
#include <gtest/gtest.h>

#include <cmath>

#include "lookup_fixture.hpp"
#include "supersonic/shock.hpp"

namespace veldor {
namespace {

constexpr double kPi = 3.14159265358979;

// Flow deflection (degrees) of the oblique shock of wave angle beta:
// tan delta = 2 cot beta (M^2 sin^2 beta - 1) / (M^2 (gamma + cos 2 beta) + 2).
double deflection(double m, double beta_deg) {
  const double b = beta_deg * kPi / 180.0;
  const double s = std::sin(b);
  return std::atan(2.0 / std::tan(b) * (m * m * s * s - 1.0) / (m * m * (1.4 + std::cos(2 * b)) + 2.0)) *
         180.0 / kPi;
}

// Prandtl-Meyer angle, degrees.
double nu(double m) {
  const double x = std::sqrt(m * m - 1.0), g = std::sqrt(6.0);
  return (g * std::atan(x / g) - std::atan(x)) * 180.0 / kPi;
}

using ShockRelations = testing_lookup::LookupTest;

GTEST_TEST_F(ShockRelations, WaveAngleAgainstThetaBetaMach) {
  struct Row {
    float mach, delta;
    double beta;
  };
  const Row rows[] = {{2.0f, 10.0f, 39.3139}, {2.0f, 5.0f, 34.3016}, {5.0f, 30.0f, 42.3443}};
  for (const Row& r : rows) {
    const ObliqueShock s = FIG68(r.mach, r.delta);
    EXPECT_EQ(s.istat, kShockAttached) << r.mach << " " << r.delta;
    EXPECT_NEAR(s.beta, r.beta, 2e-3) << r.mach << " " << r.delta;
  }
  // Over the attached range the angle is the weak root: it turns the flow by
  // delta and lies below the angle of the largest deflection.
  for (float m : {1.2f, 1.5f, 2.0f, 3.0f, 4.5f, 8.0f})
    for (float d : {0.5f, 2.0f, 5.0f, 8.0f, 12.0f, 18.0f, 25.0f, 35.0f}) {
      const ObliqueShock s = FIG68(m, d);
      const ObliqueShock mx = FIG68(m, 90.0f);
      ASSERT_EQ(mx.istat, kShockDetached);
      if (d > mx.beta) continue;
      ASSERT_EQ(s.istat, kShockAttached) << m << " " << d;
      EXPECT_NEAR(deflection(m, s.beta), d, 0.02) << m << " " << d;
      EXPECT_LE(s.beta, FIG68(m, mx.beta).beta + 1e-3f) << m << " " << d;
    }
  EXPECT_TRUE(listing().empty());
}

GTEST_TEST_F(ShockRelations, WaveAngleStatusRows) {
  const float mu2 = 30.0f;  // Mach angle at Mach 2
  struct Row {
    float mach, delta;
    int istat;
    float beta;
  };
  const Row rows[] = {
      {0.8f, 5.0f, kShockSubsonic, 0.0f},    // subsonic upstream flow
      {1.0f, 0.0f, kShockAttached, 90.0f},   // Mach wave at Mach 1
      {1.0f, 3.0f, kShockDetached, 0.0f},    // no attached shock at Mach 1
      {2.0f, -4.0f, kShockNegative, mu2},    // negative deflection
      {2.0f, 0.0f, kShockAttached, mu2},     // no deflection: the Mach wave
      {2.0f, 30.0f, kShockDetached, 22.9735f},  // above the largest deflection
  };
  for (const Row& r : rows) {
    const ObliqueShock s = FIG68(r.mach, r.delta);
    EXPECT_EQ(s.istat, r.istat) << r.mach << " " << r.delta;
    EXPECT_NEAR(s.beta, r.beta, 2e-3f) << r.mach << " " << r.delta;
  }
  // Called again with the largest deflection it returned: the wave angle at
  // that deflection, 64.669 degrees at Mach 2 (theta-beta-M maximum).
  const ObliqueShock d = FIG68(2.0f, 30.0f);
  const ObliqueShock at_max = FIG68(2.0f, d.beta);
  EXPECT_EQ(at_max.istat, kShockAttached);
  EXPECT_NEAR(at_max.beta, 64.669f, 5e-3f);
  EXPECT_NEAR(deflection(2.0, at_max.beta), 22.9735, 1e-3);
  // At Mach 1 the repeated call with the returned 0 gives the normal wave.
  EXPECT_EQ(FIG68(1.0f, FIG68(1.0f, 3.0f).beta).beta, 90.0f);
}

GTEST_TEST_F(ShockRelations, MachNumberOfPrandtlMeyerAngle) {
  const PrandtlMeyerInverse m2 = MACH2(26.3798f);
  EXPECT_EQ(m2.istat, kPmConverged);
  EXPECT_NEAR(m2.mach, 2.0f, 2e-5f);
  EXPECT_NEAR(nu(2.0), 26.3798, 1e-4);
  EXPECT_NEAR(shock::prandtl_meyer(2.0f), 26.3798f, 2e-3f);
  // Round trip against the double-precision function over the range.
  for (float m : {1.01f, 1.1f, 1.5f, 2.1864f, 3.0f, 5.0f, 10.0f, 25.0f}) {
    const PrandtlMeyerInverse r = MACH2(static_cast<float>(nu(m)));
    EXPECT_EQ(r.istat, kPmConverged) << m;
    EXPECT_NEAR(r.mach, m, 2e-4f * m * m) << m;
  }
  struct Row {
    float nu, mach;
    int istat;
  };
  const Row rows[] = {{0.0f, 1.0f, kPmConverged}, {-2.0f, 1.0f, kPmNegative}, {131.0f, 1000.0f, kPmTooLarge}};
  for (const Row& r : rows) {
    const PrandtlMeyerInverse p = MACH2(r.nu);
    EXPECT_EQ(p.mach, r.mach) << r.nu;
    EXPECT_EQ(p.istat, r.istat) << r.nu;
  }
}

// Across the 5-degree shock at Mach 2: the dynamic pressure rises by
// 1.09079 and the Mach number falls to 1.82125 (normal-shock relations on
// the normal component); isentropically, Mach 2.1864 has 0.8933 of the
// dynamic pressure of Mach 2.
GTEST_TEST_F(ShockRelations, ShockAndIsentropicRatios) {
  const float beta = FIG68(2.0f, 5.0f).beta;
  EXPECT_NEAR(shock::dynamic_pressure_ratio(2.0f, beta, -5.0f), 1.09079f, 2e-5f);
  EXPECT_NEAR(shock::downstream_mach(2.0f, beta, -5.0f), 1.82125f, 2e-5f);
  EXPECT_NEAR(shock::dynamic_over_total(2.1864f) / shock::dynamic_over_total(2.0f), 0.8933f, 1e-4f);
  // A Mach wave changes nothing.
  EXPECT_NEAR(shock::dynamic_pressure_ratio(2.0f, 30.0f, 0.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(shock::downstream_mach(2.0f, 30.0f, 0.0f), 2.0f, 1e-5f);
}

}  // namespace
}  // namespace veldor
