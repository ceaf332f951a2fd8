// The closed-form supersonic control coefficients and the conical-flow
// pressure tables of a flap end region, against linear theory: the
// two-dimensional (Ackeret) flap, the Mach cone of a streamwise tip, the
// carry-over of a side edge on the surface, and the exact integrals of the
// conical pressure function.
#include <gtest/gtest.h>

#include <cmath>

#include "blocks/state.hpp"
#include "case_fixture.hpp"
#include "controls/supersonic_controls.hpp"
#include "flap_oracles.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

constexpr double kPi = oracle::kPi;

// 4 / (57.29578 B sqrt(1 - a^2)): the pressure factor of a swept supersonic edge.
double swept_factor(double a, double B) { return 4.0 / (57.29578 * B * std::sqrt(1.0 - a * a)); }

// A control between two ends on the surface carries its two-dimensional lift
// whatever its taper and sweep (what its side edges lose the surface beside
// them gains): 4 / (57.29578 sqrt(B^2 - tan^2 of the trailing edge)), 0.040307
// at Mach 2 unswept. With constant chord its spanwise centroid stays at half
// span, the moment of its lift about the hinge at half chord, and its hinge
// moment loses at each end the carry-over share cf^3 / (3 pi B) of the edge's
// conical field.
GTEST_TEST(ControlCoefficients, BetweenTwoEndsKeepsTheTwoDimensionalLift) {
  const float B = std::sqrt(3.0f);
  const std::optional<ControlCoefficients> k = control_coefficients(0, 0, 3.0f, B, true, false);
  ASSERT_TRUE(k);
  EXPECT_NEAR(k->lift, 0.040307, 2e-6);
  struct Case {
    float a, b, c, B;
    bool tapered;
  };
  const Case cases[] = {{0.0f, 0.0f, 3.0f, 1.7320508f, false}, {0.3f, 0.3f, 2.5f, 1.2f, false},
                        {-0.4f, -0.4f, 5.0f, 2.0f, false},     {0.3f, 0.1f, 0.6f, 1.7320508f, true},
                        {0.5f, -0.2f, 0.3f, 1.5f, true},       {0.2f, 0.35f, 0.8f, 2.5f, true},
                        {0.1f, -0.6f, 0.0f, 1.2f, true}};
  for (const Case& c : cases) {
    const std::optional<ControlCoefficients> r = control_coefficients(c.a, c.b, c.c, c.B, true, c.tapered);
    ASSERT_TRUE(r) << c.a << " " << c.b << " " << c.c;
    const double tan_te = c.b * c.B;
    const double want = 4.0 / (57.29578 * std::sqrt(c.B * c.B - tan_te * tan_te));
    EXPECT_NEAR(r->lift, want, 2e-5 * want) << c.a << " " << c.b << " " << c.c;
  }
  for (float c : {1.5f, 3.0f, 10.0f}) {
    const std::optional<ControlCoefficients> r = control_coefficients(0, 0, c, B, true, false);
    ASSERT_TRUE(r);
    const double K = swept_factor(0, B);
    EXPECT_NEAR(r->span_moment, 0.5 * K, 1e-5 * K) << c;
    EXPECT_NEAR(r->chord_moment, -0.5 * K, 1e-5 * K) << c;
    EXPECT_NEAR(r->hinge, -(0.5 - 2.0 / (3.0 * kPi * c)) * K, 1e-5 * K) << c;
  }
}

// A rectangular control whose outboard end is the tip, c = B span / chord
// above 1: the tip's Mach cone carries half the two-dimensional pressure
// (2/pi asin sqrt of the ray parameter), so the lift loses 1 / (4c), its
// chordwise centroid lies 2/3 of the chord aft, its spanwise one cf / (4B)
// in from the tip; the inboard end moves the spanwise centroid by its
// carry-over (1/8 of the cone width each side) and the hinge moment loses the
// edge share.
GTEST_TEST(ControlCoefficients, TipMachConeOfARectangularControl) {
  const float B = 1.5f;
  const double K = swept_factor(0, B);
  for (float c : {1.2f, 2.0f, 4.0f, 12.0f}) {
    const std::optional<ControlCoefficients> r = control_coefficients(0, 0, c, B, false, false);
    ASSERT_TRUE(r) << c;
    EXPECT_NEAR(r->lift / K, 1.0 - 1.0 / (4.0 * c), 1e-5) << c;
    EXPECT_NEAR(r->chord_moment / K, -(0.5 - 1.0 / (6.0 * c)), 1e-5) << c;
    EXPECT_NEAR(r->span_moment / K, 0.5 - 1.0 / (4.0 * c) - 1.0 / (48.0 * c * c), 1e-5) << c;
    EXPECT_NEAR(r->hinge / K, -(0.5 - 1.0 / (6.0 * c) - 1.0 / (3.0 * kPi * c)), 1e-5) << c;
  }
}

// The forms have no value for a subsonic hinge line either way (|a| >= 1), a
// tapered control with a subsonic trailing edge (|b| > 1), a control without
// span, and any vanishing divisor: nothing is stored.
GTEST_TEST(ControlCoefficients, NoValueWhereTheFormsHaveNone) {
  const float B = 1.2f;
  EXPECT_FALSE(control_coefficients(1.0f, 0.2f, 0.5f, B, true, true));
  EXPECT_FALSE(control_coefficients(-1.0f, -1.0f, 3.0f, B, false, false));
  EXPECT_FALSE(control_coefficients(-1.3f, -1.3f, 3.0f, B, true, false));
  EXPECT_FALSE(control_coefficients(0.2f, 1.1f, 0.5f, B, true, true));
  EXPECT_FALSE(control_coefficients(0.2f, -1.1f, 0.5f, B, false, true));
  EXPECT_FALSE(control_coefficients(0.0f, 0.0f, 0.0f, B, false, false));
  EXPECT_FALSE(control_coefficients(0.0f, 0.0f, 2.0f, 0.0f, false, false));
  // A tapered control of taper 1 has parallel edges: the tapered form divides
  // by zero there, the callers take the constant-chord form.
  EXPECT_FALSE(control_coefficients(0.2f, 0.2f, 1.0f, B, true, true));
  // Every other input of the table holds finite values, or none.
  for (float a : {-0.9f, -0.5f, 0.0f, 0.4f, 0.95f})
    for (float b : {-0.9f, -0.3f, 0.0f, 0.5f, 1.0f})
      for (float c : {0.0f, 0.2f, 0.7f, 1.0f, 1.6f, 8.0f})
        for (bool e : {false, true})
          for (bool t : {false, true}) {
            const std::optional<ControlCoefficients> r = control_coefficients(a, b, c, B, e, t);
            if (r) {
              EXPECT_TRUE(std::isfinite(r->lift) && std::isfinite(r->span_moment) &&
                          std::isfinite(r->chord_moment) && std::isfinite(r->hinge));
            }
          }
  // The record form writes nothing without a value.
  fixture::fresh_case();
  EXPECT_FALSE(DFLCON(0.2f, 1.1f, 0.5f, B, true, true));
  EXPECT_EQ(st().powr.r(powr::spr::DFL1), UNUSED);
  ASSERT_TRUE(DFLCON(0.0f, 0.0f, 3.0f, B, true, false));
  EXPECT_NEAR(st().powr.r(powr::spr::DFL1), swept_factor(0, B), 1e-6);
}

// The conical pressure function of case 1 on the outboard pass, theta =
// acos((k - t) / (k + t)) / pi with k = m + 1, has the integral I(t) =
// (2/pi)((t + k) atan sqrt(t/k) - sqrt(k t)); with m = 0.3, I/t and I/(I + J)
// (J the first moment) are 0.32838, 0.63019 at t 1 and 0.65152, 0.15327 at 10.
GTEST_TEST(PressureTables, CaseOneAgainstTheExactIntegral) {
  EndEdges e;
  e.B = 1.0f;
  e.tan_le = 0.3f;
  const PressureTables t = pressure_tables(1.0f, 1, e);
  ASSERT_EQ(t.count, 19);
  const double k = 1.3;
  for (int j = 0; j < 19; ++j) {
    const double x = t.t[j];
    const double I = (2.0 / kPi) * ((x + k) * std::atan(std::sqrt(x / k)) - std::sqrt(k * x));
    EXPECT_NEAR(t.r1[j], I / x, 2e-3) << x;
  }
  EXPECT_NEAR(t.r1[9], 0.32838, 1e-3);
  EXPECT_NEAR(t.r2[9], 0.63019, 1e-3);
  EXPECT_NEAR(t.r1[18], 0.65152, 1e-3);
  EXPECT_NEAR(t.r2[18], 0.15327, 1e-3);
  // PTCP reads the tables back at X: at a station exactly, the end values
  // outside the grid.
  fixture::fresh_case();
  const PressureFunctions at1 = PTCP(1.0f, 1.0f, 1, e);
  EXPECT_FLOAT_EQ(at1.p, t.r1[9]);
  EXPECT_FLOAT_EQ(at1.q, t.r2[9]);
  const PressureFunctions far = PTCP(25.0f, 1.0f, 7, e);
  EXPECT_FLOAT_EQ(far.p, t.r1[18]);
  const PressureFunctions near0 = PTCP(0.01f, 1.0f, 2, e);
  EXPECT_FLOAT_EQ(near0.p, t.r1[0]);
}

// Every pressure function is a fraction of the two-dimensional pressure and
// each quadrature integrates it: the integrals of the cases of both passes
// agree with a fine Simpson integral of the same function, and the cases 3-6
// use only the stations up to t = 1.
GTEST_TEST(PressureTables, QuadratureOfEveryCase) {
  EndEdges e;
  e.B = 1.6f;
  e.tan_le = 0.4f;
  e.tan_hl = 0.25f;
  e.tan_te = 0.1f;
  const double m = 0.4 / 1.6;
  for (float mode : {1.0f, 2.0f})
    for (int icase = 1; icase <= 8; ++icase) {
      const PressureTables t = pressure_tables(mode, icase, e);
      const bool edge = icase >= 3 && icase <= 6;
      ASSERT_EQ(t.count, edge ? 10 : 19);
      const double n = (icase == 3 || icase == 4) ? 0.1 / 1.6 : 0.25 / 1.6;
      auto theta = [&](double x) {
        double g;
        if (!edge) {
          if (mode == 2.0f) {
            const double s = (x + 1) * (x + 1);
            g = ((1 - 2 * m * m) * s + m * m) / (s - m * m);
          } else {
            g = (m + 1 - x) / (m + 1 + x);
          }
        } else if (mode == 2.0f) {
          const double u = (1 - x) / (1 - n * x);
          g = 2 * (1 - m * m) / (1 - u * u * m * m) - 1;
        } else {
          g = (m + 1 - (m + 2 + n) * x) / (m + 1 - (m - n) * x);
        }
        return std::fabs(g) <= 1 ? std::acos(g) / kPi : std::log(std::fabs(g + std::sqrt(g * g - 1))) / kPi;
      };
      for (int j : {4, 9}) {
        const double x = t.t[j];
        const double I = oracle::simpson(theta, 0.0, x, 20000);
        EXPECT_NEAR(t.r1[j], I / x, 0.01) << "mode " << mode << " case " << icase << " t " << x;
      }
    }
}

// With theta = 1 (case 1 of the outboard pass on a leading edge of m -> -1,
// where theta = acos(-1) / pi at every station) every standard step of the
// integral is its interval and the first moment starts at 0.005, the integral
// of t to 0.1, each of its steps the integral of t over the step.
GTEST_TEST(PressureTables, ConstantFunctionIntegratesToTheInterval) {
  EndEdges e;
  e.B = 1.0f;
  e.tan_le = -0.9999999f;
  const PressureTables t = pressure_tables(1.0f, 1, e);
  double prev_i = 0, prev_j = 0, prev_t = 0;
  for (int j = 0; j < 19; ++j) {
    const double x = t.t[j];
    const double I = t.r1[j] * x;
    const double J = I * (1.0 / t.r2[j] - 1.0);
    if (j == 0) {
      EXPECT_NEAR(J, 0.005, 2e-5);
    } else {
      EXPECT_NEAR(I - prev_i, x - prev_t, 5e-4 * x) << x;
      EXPECT_NEAR(J - prev_j, 0.5 * (x * x - prev_t * prev_t), 5e-4 * x * x) << x;
    }
    prev_i = I;
    prev_j = J;
    prev_t = x;
  }
}

}  // namespace
}  // namespace veldor
