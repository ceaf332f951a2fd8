// The vortex-lattice chart generator (tools/vlm): its limits of theory, its
// convergence, and the checked-in rate-chart header as its own output.
#include <gtest/gtest.h>

#include <cmath>

#include "dynamic/subsonic_rate_charts.hpp"
#include "vlm/charts.hpp"
#include "vlm/vlm.hpp"

namespace {

using namespace vlm;
namespace rc = veldor::subsonic_rate_charts;
constexpr double kPi = 3.14159265358979323846;
const Lattice kBase{40, 8, 0, 0};

// Lifting-surface results lie a little below lifting-line theory: the
// elliptic wing of A 8 (lift-line slope 2 pi A / (A + 2), roll damping
// -(pi / 4) A / (A + 4)) and the rectangular wing of A 6.
GTEST_TEST(VortexLattice, LiftingLineLimits) {
  Planform e;
  e.aspect = 8;
  e.elliptic = true;
  const double cla = lift_slope(e, kBase), ll = 2 * kPi * 8 / 10;
  EXPECT_LE(cla, ll);
  EXPECT_GE(cla, 0.94 * ll);
  const double clp = roll_damping(e, kBase), llp = -(kPi / 4) * 8 / 12;
  EXPECT_LE(clp, 0.88 * llp);  // 5 to 12 percent below in magnitude
  EXPECT_GE(clp, 0.95 * llp);
  const double rect = lift_slope(Planform::trapezoid(6, 1, 0, 0), kBase);
  EXPECT_GE(rect, 4.15);
  EXPECT_LE(rect, 4.40);
  // The elliptic wing's shed vorticity centres at pi / 4 of the semi-span.
  EXPECT_NEAR(vortex_centroid(e, kBase), kPi / 4, 0.015);
}

// Slender deltas tend to slender-wing theory, pi A / 2 in lift and -pi A / 32
// in roll damping, from below. At A 0.5 the roll damping lies within 8
// percent; the lift lies 10 percent below (a lifting-surface correction
// nearly linear in A, the same on 80 x 32 panels and with uniform spacing),
// within 3.5 percent at A 0.1.
GTEST_TEST(VortexLattice, SlenderWingLimits) {
  const Planform d = Planform::trapezoid(0.5, 0, 0, 1);
  const double cla = lift_slope(d, kBase), clp = roll_damping(d, kBase);
  EXPECT_LT(cla, kPi * 0.5 / 2);
  EXPECT_GT(cla, 0.89 * kPi * 0.5 / 2);
  EXPECT_GT(clp, -kPi * 0.5 / 32);
  EXPECT_LT(clp, 0.92 * -kPi * 0.5 / 32);
  const Planform thin = Planform::trapezoid(0.1, 0, 0, 1);
  EXPECT_NEAR(lift_slope(thin, kBase) / (kPi * 0.1 / 2), 1.0, 0.035);
  // The lift's shortfall from slender theory shrinks nearly in proportion
  // to A: at A 0.25 it is about half that at A 0.5.
  const double short_half = 1 - cla / (kPi * 0.5 / 2);
  const double short_quarter =
      1 - lift_slope(Planform::trapezoid(0.25, 0, 0, 1), kBase) / (kPi * 0.25 / 2);
  EXPECT_NEAR(short_quarter / short_half, 0.5, 0.1);
  // Its aerodynamic centre tends to two thirds of the root chord.
  EXPECT_NEAR(ac_over_root_chord(thin, kBase), 2.0 / 3.0, 0.015);
}

// Doubling the panels both ways changes the roll damping of the A 6, taper
// 0.5 wing by less than 1 percent; it is -0.420 per radian, and the induced
// drag of the elliptic wing is CL^2 / (pi A) in the Trefftz plane (within
// 4 percent: the strips resolve the tips coarsely).
GTEST_TEST(VortexLattice, ConvergesAndTrefftzDrag) {
  const Planform w = Planform::trapezoid(6, 0.5, 0, 0.25);
  const double base = roll_damping(w, kBase);
  const double fine = roll_damping(w, Lattice{80, 16, 0, 0});
  EXPECT_NEAR(fine / base, 1.0, 0.01);
  EXPECT_NEAR(base, -0.420, 0.005);
  Planform e;
  e.aspect = 8;
  e.elliptic = true;
  const Solver s(e, kBase);
  Motion m;
  m.alpha = 0.05;
  m.linear = true;
  const Result r = s.solve(m);
  double di = 0;
  const std::vector<double> d = trefftz_drag(s, r);
  for (int j = 0; j < s.strips(); ++j) di += d[static_cast<std::size_t>(j)] * s.strip_width(j);
  EXPECT_NEAR(di / (0.5 * e.area()) / (r.CL * r.CL / (kPi * 8)), 1.0, 0.04);
  // The drag-due-to-lift roll parameter of the elliptic load is -1/(8 pi A)
  // (the lattice's load of A 6, taper 0.5 lies near it), and it converges:
  // its y^2 weight lies at the tips, which the sine series of the load carries.
  EXPECT_NEAR(charts::roll_drag_param(0, 6, 0.5, kBase) / (-1 / (8 * kPi * 6)), 1.0, 0.1);
  const double rd = charts::roll_drag_param(40, 2.52, 0.5, kBase);
  EXPECT_NEAR(charts::roll_drag_param(40, 2.52, 0.5, Lattice{80, 16, 0, 0}) / rd, 1.0, 0.01);
  // One harmonic of the series: the elliptic wing's load.
  const std::vector<double> h = span_harmonics(s, r);
  EXPECT_NEAR(h[0], r.CL / (kPi * 8), 0.002 * std::fabs(h[0]));
  for (std::size_t n = 1; n < h.size(); ++n) EXPECT_LT(std::fabs(h[n]), 0.03 * h[0]) << n;
}

// A Prandtl-Glauert solution equals the incompressible one of the wing
// stretched by 1 / beta: beta CL alpha of (A, tan) at M is CL alpha of
// (beta A, tan / beta).
GTEST_TEST(VortexLattice, PrandtlGlauert) {
  const double m = 0.8, b = std::sqrt(1 - m * m);
  Planform w = Planform::trapezoid(4, 0.5, 0.5, 0);
  Lattice lm = kBase;
  lm.mach = m;
  const double cm = lift_slope(w, lm);
  Planform s = w;
  s.aspect = b * w.aspect;
  s.tan_le = w.tan_le / b;
  EXPECT_NEAR(b * cm / lift_slope(s, kBase), 1.0, 1e-6);
}

// The checked-in header is the generator's output at 40 x 8 panels (four
// significant digits).
GTEST_TEST(VortexLattice, RateChartHeaderIsTheGeneratorsOutput) {
  auto same = [](double table, double fresh) {
    EXPECT_NEAR(table, fresh, 6e-4 * std::fabs(fresh) + 1e-9);
  };
  same(rc::fig_7_1_2_2_20A.y[4][2], charts::roll_damping_param(6, 0, 0, kBase));
  same(rc::fig_7_1_2_2_20B.y[0][4], charts::roll_damping_param(10, 40, 0.25, kBase));
  same(rc::fig_7_1_2_2_20C.y[12][9], charts::roll_damping_param(1.5, 70.4, 0.5, kBase));
  same(rc::fig_7_1_2_2_20D.y[7][0], charts::roll_damping_param(4, -20, 1, kBase));
  same(rc::fig_7_1_2_2_24.y[3][4], charts::roll_drag_param(40, 4.02, 0.5, kBase));
  same(rc::fig_7_1_2_3_12.y[2][4], charts::cnp_twist(6.03, 0.6, kBase));
  same(rc::fig_7_1_3_3_7.y[1][2][3], charts::cnr_drag(50, 3, 0.2, 0.5, kBase));
  // The roll damping of sheet 20C at beta A / kappa 6, unswept: -0.420.
  EXPECT_NEAR(rc::fig_7_1_2_2_20C.y[4][1], -0.420, 0.005);
}

// The nomograms reproduce their own lattice solutions: CYP / CL through
// 9A (given), 9B and 9C, and CNR / CL^2 through the two steps of 7.1.3.3-6.
GTEST_TEST(VortexLattice, NomogramsFollowTheirSolutions) {
  // Straight-line reading of a two-point curve.
  auto line = [](double x0, double y0, double x1, double y1, double x) {
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
  };
  // A 3.98 (y1 0.486), quarter-chord sweep 45 (9B row 3), taper 0.5 (9C row 1).
  const double y2 = line(0, rc::fig_7_1_2_1_9B.y[3][0], 4.5, rc::fig_7_1_2_1_9B.y[3][1], 0.486);
  const double y3 = line(4.53, rc::fig_7_1_2_1_9C.y[1][0], -0.963, rc::fig_7_1_2_1_9C.y[1][1], y2);
  const double cyp = charts::cyp_over_cl(3.98, 45, 0.5, kBase);
  EXPECT_NEAR(y3, cyp, 0.12 * std::fabs(cyp));
  // Sweep 0, A 6, xb 0.2 (sheet 1, row 3, column 10), taper 1.
  const double v = rc::fig_7_1_3_3_6.y[1][3][10];
  const auto& t = rc::fig_7_1_3_3_6_taper;
  const double c1 = line(0, t.y[1][0], 4, t.y[1][1], v);
  const double cnr = charts::cnr_lift(0, 6, 0.2, 1, kBase);
  EXPECT_NEAR(c1, cnr, 0.15 * std::fabs(cnr) + 0.01);
}

}  // namespace
