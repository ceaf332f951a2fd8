// The supersonic lifting-surface charts and closed forms against linear
// theory, shock-expansion theory and hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "lookup_fixture.hpp"
#include "supersonic/methods.hpp"

namespace veldor {
namespace {

using namespace supersonic;
using testing_lookup::LookupTest;

constexpr float kDeg = 0.01745329f;

// Complete elliptic integral of the second kind by Simpson's rule (an
// oracle independent of the table's own construction).
double elliptic_e(double k) {
  const int n = 2000;
  double s = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double t = 1.5707963267948966 * i / n;
    const double f = std::sqrt(1.0 - k * k * std::sin(t) * std::sin(t));
    s += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
  }
  return s * 1.5707963267948966 / (3.0 * n);
}

using SupersonicCharts = LookupTest;

// Sharp-edged delta wings: subsonic edges tan L CLA = 2 pi / E(sqrt(1 - P^2)),
// supersonic edges CLA = 4 / beta, against the chart at A tan L = 4, taper 0.
GTEST_TEST_F(SupersonicCharts, DeltaWingAgainstLinearTheory) {
  // Mach 1.5, 60 degrees: beta = 1.1180, P = 0.6455, theory 2.775 per radian;
  // the chart reads 4.9 - 0.26 x 0.455 = 4.7817 linearly between P = 0.6 and
  // 0.7, so CLA = 4.7817 / tan 60 = 2.761.
  const float beta = std::sqrt(1.5f * 1.5f - 1.0f), t = std::tan(60.0f * kDeg);
  const float p = beta / t;
  const float cla = slope_from_reading(lift_slope_chart(p, 4.0f, 0.0f, "4.1.3.2-56A", "T"), p, t, beta);
  EXPECT_NEAR(cla, 2.761f, 0.001f);
  const double theory = 2.0 * 3.14159265 / t / elliptic_e(std::sqrt(1.0 - double(p) * p));
  EXPECT_NEAR(theory, 2.775, 0.001);
  EXPECT_NEAR(cla, theory, 0.006 * theory);

  // Mach 2, 30 degrees: P = 3, supersonic edge, 4 / beta = 2.3094 per
  // radian, 0.040307 per degree.
  const float b2 = std::sqrt(3.0f), t2 = std::tan(30.0f * kDeg);
  const float p2 = b2 / t2;
  const float c2 = slope_from_reading(lift_slope_chart(p2, 4.0f, 0.0f, "4.1.3.2-56A", "T"), p2, t2, b2);
  EXPECT_NEAR(c2, 2.3094f, 1e-4f);
  EXPECT_NEAR(c2 * kDeg, 0.040307f, 1e-6f);

  // Interior points of the delta row stay within 0.02 of the relation.
  for (float q : {0.1f, 0.3f, 0.5f, 0.8f, 0.9f}) {
    const double e = elliptic_e(std::sqrt(1.0 - double(q) * q));
    EXPECT_NEAR(lift_slope_chart(q, 4.0f, 0.0f, "4.1.3.2-56A", "T"), 2.0 * 3.14159265 / e, 0.02) << q;
  }
}

// The slender-wing limit at P = 0 (pi A tan L / 2 while the tip leading edge
// lies ahead of the root trailing edge), the two-dimensional end 4 at P = 30
// for every curve, and the given rows held.
GTEST_TEST_F(SupersonicCharts, LiftSlopeLimitsAndGivenRows) {
  struct Row { float at, taper; };
  for (Row r : {Row{0.5f, 0.0f}, Row{1.0f, 0.0f}, Row{2.0f, 0.0f}, Row{3.0f, 0.0f},
                Row{1.0f, 1.0f}, Row{2.0f, 1.0f}, Row{2.0f, 0.5f}})
    EXPECT_NEAR(lift_slope_chart(0.0f, r.at, r.taper, "F", "T"), 3.14159f * r.at / 2.0f, 0.01f)
        << r.at << " " << r.taper;
  for (float at : {0.25f, 0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f})
    for (float l : {0.0f, 0.2f, 0.25f, 0.3333f, 0.5f, 1.0f})
      EXPECT_FLOAT_EQ(lift_slope_chart(30.0f, at, l, "F", "T"), 4.0f);
  // Given rows: taper 0 at A tan L 0.25 and 6, taper 1 at A tan L 4.
  EXPECT_FLOAT_EQ(lift_slope_chart(0.9f, 0.25f, 0.0f, "F", "T"), 0.39f);
  EXPECT_FLOAT_EQ(lift_slope_chart(7.143f, 0.25f, 0.0f, "F", "T"), 2.4f);
  EXPECT_FLOAT_EQ(lift_slope_chart(0.0f, 6.0f, 0.0f, "F", "T"), 6.32f);
  EXPECT_FLOAT_EQ(lift_slope_chart(1.667f, 4.0f, 1.0f, "F", "T"), 4.21f);
  EXPECT_FLOAT_EQ(lift_slope_chart(1.0f, 4.0f, 1.0f, "F", "T"), 3.87f);
}

// The aerodynamic centre of a delta wing lies at two thirds of the root
// chord at every P (conical load); at 1 / P = 0 any panel carries a uniform
// load, centred on its area centroid.
GTEST_TEST_F(SupersonicCharts, AerodynamicCentreLimits) {
  for (float p : {0.0f, 0.4f, 1.0f, 1.25f, 5.0f})
    EXPECT_NEAR(aerodynamic_centre_chart(p, 4.0f, 0.0f, "T"), 2.0f / 3.0f, 1e-5f) << p;
  // Taper 0.5, A tan L 2: tip leading edge at 0.75 c_r; centroid
  // (0.75 x 2 + 1.75) / (3 x 1.5) = 0.72222.
  EXPECT_NEAR(aerodynamic_centre_chart(1.0e6f, 2.0f, 0.5f, "T"), 0.72222f, 1e-4f);
  // Slender end of the given diamond (taper 0, A tan L 1) and its sonic value.
  EXPECT_FLOAT_EQ(aerodynamic_centre_chart(0.0f, 1.0f, 0.0f, "T"), 0.165f);
  EXPECT_FLOAT_EQ(aerodynamic_centre_chart(1.0f, 1.0f, 0.0f, "T"), 0.345f);
}

// Largest attached-shock deflection: the known values of the oblique-shock
// relations, and no fault at a normal Mach number of 1.
GTEST_TEST_F(SupersonicCharts, ShockDetachmentAngle) {
  struct Case { float m, deg; };
  for (Case c : {Case{1.5f, 12.11f}, Case{2.0f, 22.97f}, Case{3.0f, 34.07f}, Case{10.0f, 44.43f}})
    EXPECT_NEAR(ANGDET(c.m) / kDeg, c.deg, 0.01f) << c.m;
  EXPECT_EQ(ANGDET(1.0f), 0.0f);
  EXPECT_EQ(ANGDET(0.9f), 0.0f);
  float last = 0.0f;
  for (float m = 1.0f; m < 1.01f; m += 1.0e-4f) {
    const float d = ANGDET(m);
    EXPECT_TRUE(std::isfinite(d) && d >= 0.0f && d + 1e-7f >= last) << m;
    last = d;
  }
  // ARCSIN never saw an argument past 1.
  EXPECT_TRUE(listing().empty());
}

// Attached-shock non-linear normal force: the flat plate at Mach 2 and 20
// degrees. Below, the shock (wave angle 53.42 deg, normal Mach 1.606) gives
// p/p_inf = 2.842; above, the expansion to Mach 2.83 gives 0.2755; CN =
// (2.842 - 0.2755) / (0.7 x 4) = 0.9166, the linear part (4 / beta) sin a
// cos a = 0.7421, so CN'' = (0.9166 - 0.7421) / sin^2 20 = 1.49 at beta tan
// a = 0.6304.
GTEST_TEST_F(SupersonicCharts, AttachedShockNormalForce) {
  EXPECT_NEAR(FIG60B(std::sqrt(3.0f), 0.6304f), 1.49f, 0.04f);
  // Mach 1.803 (beta 1.5, a breakpoint curve) at 10 degrees: 0.782.
  EXPECT_NEAR(FIG60B(1.5f, 1.5f * std::tan(10.0f * kDeg)), 0.782f, 0.005f);
  EXPECT_EQ(FIG60B(2.0f, 0.0f), 0.0f);
  // Past the curve's end the reading holds its last abscissa.
  EXPECT_FLOAT_EQ(FIG60B(1.25f, 5.0f), 2.4f);
}

// Thickness wave drag: 4 tau^2 / beta for a sharp double wedge (KSHARP 4),
// (16/3) tau^2 / beta plus the bluntness term for a round edge; P exactly 1
// takes the supersonic form; a forward-swept edge has the drag of the
// aft-swept one.
GTEST_TEST_F(SupersonicCharts, WaveDrag) {
  const float beta = std::sqrt(3.0f);
  const float tan_l = 0.1f, cos_l = 1.0f / std::sqrt(1.01f);
  EXPECT_NEAR(wave_drag(2.0f, beta, tan_l, cos_l, 0.05f, 4.0f, true, 10.0f, 10.0f, 0, 1), 0.005774f, 1e-6f);
  // Round edge: r = 0.01 ft, SSPNE 2 ft, SREF 10: K = 1.28 M^3 cos^6 / (1 + M^3 cos^3)
  // = 1.28 x 8 x 0.97060 / (1 + 8 x 0.98519) = 1.1191; edge term K x 0.02 x 4 / (10 cos L) = 0.008997.
  const float edge = 1.1191f * 0.02f * 4.0f / (10.0f * cos_l);
  EXPECT_NEAR(wave_drag(2.0f, beta, tan_l, cos_l, 0.05f, 0, false, 10.0f, 10.0f, 0.01f, 2.0f),
              0.007698f + edge, 2e-5f);
  // P = 1 exactly: q / beta, not q / tan L.
  EXPECT_NEAR(wave_drag(2.0f, beta, beta, 0.5f, 0.05f, 4.0f, true, 1.0f, 1.0f, 0, 1), 0.01f / beta, 1e-7f);
  // Just below: q / tan L.
  EXPECT_NEAR(wave_drag(2.0f, beta, beta * 1.001f, 0.5f, 0.05f, 4.0f, true, 1.0f, 1.0f, 0, 1),
              0.01f / (beta * 1.001f), 1e-7f);
  for (float t : {0.3f, 1.0f, 3.0f})
    EXPECT_EQ(wave_drag(2.0f, beta, -t, 0.8f, 0.04f, 0, false, 5.0f, 8.0f, 0.01f, 2.0f),
              wave_drag(2.0f, beta, t, 0.8f, 0.04f, 0, false, 5.0f, 8.0f, 0.01f, 2.0f));
}

// P exactly 1 counts as a subsonic edge in the lift (chart 4.1.3.2-60A, read
// at DELTAY / cos L = 0.82: 0.9 + 0.18885 (0.632 - 0.9) = 0.8494) and as a
// supersonic one in the drag (above); just past 1, chart 4.1.3.2-60B at 8
// degrees: 0.9 + 0.24217 (0.632 - 0.9) = 0.8351.
GTEST_TEST_F(SupersonicCharts, SonicEdgeTakesTheSubsonicLiftChart) {
  EXPECT_NEAR(leading_edge_factor(1.0f, 0.82f, 8.0f, "T"), 0.8494f, 1e-4f);
  EXPECT_NEAR(leading_edge_factor(1.0001f, 0.82f, 8.0f, "T"), 0.8351f, 1e-3f);
  EXPECT_EQ(slope_from_reading(4.0f, 1.0f, 0.5f, 2.0f), 8.0f);   // r / tan L
  EXPECT_EQ(slope_from_reading(4.0f, 1.01f, 0.5f, 2.0f), 2.0f);  // r / beta
}

// Skin friction: the cut-off applies when the chord's Reynolds number passes
// the roughness limit; the friction Mach number stops at 3.
GTEST_TEST_F(SupersonicCharts, SkinFrictionCutOff) {
  // ROUGFC 0.00016 in on a 5 ft chord at Mach 2: l/k = 375000, intercept
  // 1.98509, R_cut = 10^1.98509 x 375000^1.0482 = 96.62 x 696000 = 6.725E7.
  const Friction f = skin_friction(2.0e7f, 5.0f, 2.0f, 0.00016f, "T");
  EXPECT_NEAR(f.rcut / 6.725e7f, 1.0f, 0.002f);
  EXPECT_EQ(f.re, f.rcut);
  const Friction low = skin_friction(1.0e5f, 5.0f, 2.0f, 0.00016f, "T");
  EXPECT_NEAR(low.re, 5.0e5f, 1.0f);
  EXPECT_GT(low.cf, f.cf);
  const Friction m4 = skin_friction(1.0e6f, 1.0f, 4.0f, 0.00016f, "T");
  const Friction m3 = skin_friction(1.0e6f, 1.0f, 3.0f, 0.00016f, "T");
  EXPECT_EQ(m4.cf, m3.cf);
  EXPECT_EQ(m4.rcut, m3.rcut);
}

}  // namespace
}  // namespace veldor
