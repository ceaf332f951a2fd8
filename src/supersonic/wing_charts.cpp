// The charts of the supersonic lifting-surface method SUPLNG (and its tail
// twin SUPLTG): thickness factor, lift-curve slope, aerodynamic centre,
// composite-panel factors, the non-linear normal force with attached,
// detached or subsonic-edge flow, and the shock-detachment deflection.
#include <algorithm>
#include <cmath>

#include "blocks/constants.hpp"
#include "lookup/lookup.hpp"
#include "supersonic/methods.hpp"

namespace veldor::supersonic {
namespace {

// ---------------------------------------------------------------------------
// Constant-expression arithmetic for the computed tables.

constexpr double csqrt(double x) {
  if (x <= 0.0) return 0.0;
  double r = x < 1.0 ? 1.0 : x;
  for (int i = 0; i < 60; ++i) r = 0.5 * (r + x / r);
  return r;
}

// Complete elliptic integral of the second kind of modulus k (arithmetic-
// geometric mean).
constexpr double ellip_e(double k) {
  if (k >= 1.0) return 1.0;
  double a = 1.0, b = csqrt(1.0 - k * k), c = k;
  double sum = 0.5 * c * c, w = 0.5;
  for (int n = 1; n < 30 && c > 1e-15; ++n) {
    const double an = 0.5 * (a + b);
    const double bn = csqrt(a * b);
    c = 0.5 * (a - b);
    a = an;
    b = bn;
    w *= 2.0;
    sum += w * c * c;
  }
  const double kk = 3.14159265358979 / (2.0 * a);
  return kk * (1.0 - sum);
}

// Lift-curve slope over aspect ratio of a delta wing with sharp edges in
// linear theory, against x = beta A: 2 pi / (4 E(sqrt(1 - (x/4)^2))) while
// the leading edge is subsonic (x <= 4), 4 / x beyond.
constexpr double delta_slope_over_a(double x) {
  if (x >= 4.0) return 4.0 / x;
  const double p = x / 4.0;
  return 2.0 * 3.14159265358979 / ellip_e(csqrt(1.0 - p * p)) / 4.0;
}

// ---------------------------------------------------------------------------
// 4.1.3.2-56A: tan L CLA (p <= 1) or beta CLA (p > 1) of a straight-tapered
// panel against p = beta / tan L, sheets of A tan L, blocks of taper.

constexpr float k56P[23] = {0,   0.1, 0.2, 0.3, 0.33,  0.4,  0.5,   0.6,   0.7,   0.8,    0.9,   1.0,
                            1.111, 1.25, 1.429, 1.667, 2, 2.5, 2.941, 4.167, 7.143, 14.286, 30};
constexpr float k56At[8] = {0.25, 0.5, 1, 2, 3, 4, 5, 6};
constexpr float k56Taper[6] = {0, 0.2, 0.25, 0.3333, 0.5, 1};
// Taper 0, A tan L 0.25 (slender).
constexpr float k56Low[23] = {0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.41,
                              0.44, 0.5,  0.58, 0.65, 0.8,  1,    1.15, 1.55, 2.4,  3.92, 4};
// Taper 0, A tan L 4 (delta wing with a straight trailing edge).
constexpr float k56Delta[23] = {6.29, 6.2, 5.99, 5.72, 5.61, 5.42, 5.18, 4.9, 4.64, 4.42, 4.2, 4,
                                4,    4,   4,    4,    4,    4,    4,    4,   4,    4,    4};
// Taper 1, A tan L 4 (swept panel of constant chord).
constexpr float k56Rect[23] = {4.12, 4.2,  4.19, 4.09, 4.06, 4.03, 3.99, 3.95, 3.92, 3.9, 3.88, 3.87,
                               4.01, 4.1,  4.21, 4.21, 4.12, 4.05, 4,    3.96, 3.99, 4,   4};

// The delta-wing relation carried to any panel by its beta A: tan L CLA =
// A tan L f(p A tan L) on a subsonic edge, beta CLA = p A tan L f(p A tan L)
// on a supersonic one (f = CLA / A of the delta at that beta A). It is the
// slender-wing value pi A / 2 at p = 0 and the two-dimensional 4 at large p.
constexpr double similar_delta(double p, double at) {
  const double x = p * at;
  return p <= 1.0 ? at * delta_slope_over_a(x) : x * delta_slope_over_a(x);
}

constexpr XChart3<23, 8, 6> make_56A() {
  XChart3<23, 8, 6> c{"4.1.3.2-56A", "SUPLNG", {}, {}, {}, {}, {0, 0}, {2, 2}, {0, 0}};
  for (int i = 0; i < 23; ++i) c.x1[i] = k56P[i];
  for (int i = 0; i < 8; ++i) c.x2[i] = k56At[i];
  for (int i = 0; i < 6; ++i) c.x3[i] = k56Taper[i];
  for (int i = 0; i < 23; ++i) {
    const double p = k56P[i];
    const double rlow = k56Low[i] - similar_delta(p, 0.25);
    const double rdel = k56Delta[i] - similar_delta(p, 4.0);
    for (int j = 0; j < 8; ++j) {
      const double at = k56At[j];
      double sheet0, base;
      if (at <= 4.0) {
        // Between the given slender and delta rows: the similarity value plus
        // the departures of the two given rows, that of the slender row
        // fading as the square of A tan L (the departure belongs to its beta A).
        const double fade = (0.25 / at) * (0.25 / at);
        sheet0 = similar_delta(p, at) + rlow * fade * (4.0 - at) / 3.75 + rdel * (at - 0.25) / 3.75;
        base = sheet0;
      } else {
        // Arrow planforms: the given end value 6.32 at A tan L 6 falling to 4
        // at the sonic edge like the delta row.
        sheet0 = k56Delta[i] + (at - 4.0) / 2.0 * 0.03 * (p < 1.0 ? 1.0 - p : 0.0);
        base = similar_delta(p, at) + rdel;
      }
      // Taper 1: the tip leading edge lies behind the root trailing edge
      // from A tan L 2 on; the given constant-chord row's departure from the
      // delta row grows from there.
      const double h = at > 2.0 ? (at - 2.0) / 2.0 : 0.0;
      const double sheet1 = base + h * (k56Rect[i] - k56Delta[i]);
      for (int k = 0; k < 6; ++k) {
        const double l = k56Taper[k];
        c.y[k][j][i] = static_cast<float>((1.0 - l) * sheet0 + l * sheet1);
      }
    }
  }
  return c;
}

// chart-data: interpolated
constexpr XChart3<23, 8, 6> fig_4_1_3_2_56A = make_56A();

// chart-data: published
constexpr Chart1 fig_4_1_3_2_56G{"4.1.3.2-56G", "SUPLNG",
    {0, 0.2, 0.4, 0.45, 0.5, 0.6, 0.8, 0.9, 1}, {1.61, 1.58, 1.55, 1.57, 1.62, 1.75, 1.94, 2, 2},
    {0, 0}};

// ---------------------------------------------------------------------------
// Thickness factors. 4.1.3.2-60A against p, curves of DELTAY / cos L; the
// curves between the given 0.41 and 16.1 ones blended by the logarithm of the
// curve parameter (weights ln(d / 0.41) / ln(16.1 / 0.41)).

constexpr float k60A041[9] = {1.05, 1.05, 1.05, 1.05, 0.985, 0.945, 0.915, 0.9, 0.9};
constexpr float k60A161[9] = {1.14, 1.14, 0.975, 0.857, 0.772, 0.717, 0.675, 0.65, 0.632};

constexpr XChart2<9, 8> make_60A() {
  XChart2<9, 8> c{"4.1.3.2-60A", "SUPLNG", {0, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0001},
                  {0, 0.41, 0.82, 1.24, 2.12, 3.18, 6.95, 16.1}, {}, {0, 0}, {0, 2}};
  constexpr double w[8] = {0, 0, 0.18885, 0.30153, 0.44764, 0.55811, 0.77113, 1};
  for (int i = 0; i < 9; ++i) {
    c.y[0][i] = 1.0f;
    for (int j = 1; j < 8; ++j)
      c.y[j][i] = static_cast<float>(k60A041[i] + w[j] * (k60A161[i] - k60A041[i]));
  }
  return c;
}
// chart-data: interpolated
constexpr XChart2<9, 8> fig_4_1_3_2_60A = make_60A();

// 4.1.3.2-60B against 1 / p, curves of the leading-edge angle; between the
// given 4 and 70 degree curves by ln(angle / 4) / ln(70 / 4).
constexpr float k60B4[11] = {1.15, 1.15, 1.15, 1.15, 1.095, 1.04, 0.99, 0.96, 0.935, 0.915, 0.9};
constexpr float k60B70[11] = {1, 0.92, 0.87, 0.825, 0.79, 0.755, 0.728, 0.7, 0.678, 0.655, 0.632};

constexpr XChart2<11, 8> make_60B() {
  XChart2<11, 8> c{"4.1.3.2-60B", "SUPLNG",
                   {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0001},
                   {0, 4, 8, 12, 20, 30, 50, 70}, {}, {0, 0}, {0, 2}};
  constexpr double w[8] = {0, 0, 0.24217, 0.38384, 0.56231, 0.70397, 0.88244, 1};
  for (int i = 0; i < 11; ++i) {
    c.y[0][i] = 1.0f;
    for (int j = 1; j < 8; ++j)
      c.y[j][i] = static_cast<float>(k60B4[i] + w[j] * (k60B70[i] - k60B4[i]));
  }
  return c;
}
// chart-data: interpolated
constexpr XChart2<11, 8> fig_4_1_3_2_60B = make_60B();

// ---------------------------------------------------------------------------
// Composite-panel charts.

// chart-data: published
constexpr Chart1 fig_4_1_3_2_62_sharp{"4.1.3.2-62", "SUPLNG",
    {0, 0.5, 0.94, 1, 1.05, 1.5, 2, 2.5, 3, 3.5, 4, 20},
    {1.08, 1.013, 0.94, 0.942, 0.948, 1.005, 1.03, 1.04, 1.048, 1.05, 1.055, 1.055}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_4_1_3_2_62_round{"4.1.3.2-62", "SUPLNG",
    {0, 0.5, 0.94, 1, 1.05, 1.5, 2, 2.5, 3, 3.5, 4, 20},
    {1.043, 0.97, 0.893, 0.89, 0.894, 0.987, 1.005, 1.02, 1.025, 1.03, 1.034, 1.034}, {0, 0}};

// chart-data: published
constexpr Chart1 fig_4_1_3_2_61{"4.1.3.2-61", "SUPLNG",
    {0.015, 0.03, 0.05, 0.075, 0.11, 0.16, 0.23, 0.45, 0.9, 1.2, 1.7, 2},
    {0.963, 0.94, 0.92, 0.9, 0.88, 0.86, 0.84, 0.8, 0.76, 0.74, 0.72, 0.709}, {2, 2}};

// 4.1.3.2-63 against beta / tan L_i, curves of tan L_te / tan L_i: linear in
// the curve parameter between the given -1 and 0.8 curves.
constexpr float k63m1[14] = {1.57,  1.69,  1.752, 1.78,  1.774, 1.7,  1.472,
                             1.288, 1.15,  1.034, 0.938, 0.795, 0.69, 0.605};
constexpr float k63p8[14] = {0.31,  0.315, 0.327, 0.347, 0.391, 0.35,  0.23,
                             0.177, 0.147, 0.129, 0.112, 0.09,  0.073, 0.062};

constexpr XChart2<14, 10> make_63() {
  XChart2<14, 10> c{"4.1.3.2-63", "SUPLNG",
                    {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.4, 2.8, 3.2},
                    {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8}, {}, {2, 2}, {2, 2}};
  for (int j = 0; j < 10; ++j) {
    const double u = (c.x2[j] + 1.0) / 1.8;
    for (int i = 0; i < 14; ++i)
      c.y[j][i] = static_cast<float>(k63m1[i] + u * (k63p8[i] - k63m1[i]));
  }
  return c;
}
// chart-data: interpolated
constexpr XChart2<14, 10> fig_4_1_3_2_63 = make_63();

// ---------------------------------------------------------------------------
// 4.1.4.2-26A-F: aerodynamic centre over the root chord of an aft-swept
// panel. At 1/p = 0 the load is uniform (the area centroid); at p = 0 it
// grows with the square of the local span up to the tip leading edge
// (slender wing, two thirds of the tip leading-edge station); at the sonic
// edge the value lies at the given fraction 0.7133 of the way from the
// slender to the uniform value; along each table the given curve (taper 0,
// A tan L 1) fixes the shape between these ends. Both ends are exact for the
// delta wing (two thirds of the root chord at every p).

constexpr float k26Sup[6] = {0.415, 0.41, 0.4, 0.385, 0.37, 0.345};
constexpr float k26Sub[6] = {0.165, 0.21, 0.25, 0.29, 0.31, 0.345};

constexpr XChart3<6, 6, 6> make_26(bool supersonic) {
  XChart3<6, 6, 6> c{"4.1.4.2-26A-F", "SUPLNG", {0, 0.2, 0.4, 0.6, 0.8, 1}, {1, 2, 3, 4, 5, 6},
                     {0, 0.2, 0.25, 0.33, 0.5, 1}, {}, {0, 0}, {2, 2}, {0, 0}};
  constexpr double kappa = (0.345 - 1.0 / 6.0) / (5.0 / 12.0 - 1.0 / 6.0);
  for (int k = 0; k < 6; ++k) {
    const double l = c.x3[k];
    for (int j = 0; j < 6; ++j) {
      const double xt = c.x2[j] * (1.0 + l) / 4.0;  // tip leading edge over root chord
      const double xc = (xt * (1.0 + 2.0 * l) + 1.0 + l + l * l) / (3.0 * (1.0 + l));
      const double xs = 2.0 * xt / 3.0;
      const double x1 = xs + kappa * (xc - xs);
      for (int i = 0; i < 6; ++i) {
        double v;
        if (supersonic) {
          const double s = (k26Sup[i] - 0.345) / (0.415 - 0.345);
          v = x1 + (xc - x1) * s;
        } else {
          const double s = (k26Sub[i] - 0.165) / (0.345 - 0.165);
          v = xs + (x1 - xs) * s;
        }
        c.y[k][j][i] = static_cast<float>(v);
      }
    }
  }
  for (int i = 0; i < 6; ++i) c.y[0][0][i] = supersonic ? k26Sup[i] : k26Sub[i];
  return c;
}
// chart-data: interpolated
constexpr XChart3<6, 6, 6> fig_4_1_4_2_26_sup = make_26(true);
// chart-data: interpolated
constexpr XChart3<6, 6, 6> fig_4_1_4_2_26_sub = make_26(false);

// ---------------------------------------------------------------------------
// Non-linear normal force.

// 4.1.3.3-59A: high-sweep correction against the leading-edge angle, curves
// of word 9 x CLA'; 0 at a sharp edge, rising linearly in both variables to
// the given 7.85 at (80 degrees, 3.25).
constexpr XChart2<9, 11> make_59A() {
  XChart2<9, 11> c{"4.1.3.3-59A", "SUPLNG", {0, 10, 20, 30, 40, 50, 60, 70, 80},
                   {0.7, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 2, 2.5, 3, 3.25}, {}, {0, 2}, {2, 2}};
  for (int j = 0; j < 11; ++j)
    for (int i = 0; i < 9; ++i)
      c.y[j][i] = static_cast<float>(7.85 * (c.x1[i] / 80.0) * (c.x2[j] / 3.25));
  return c;
}
// chart-data: interpolated
constexpr XChart2<9, 11> fig_4_1_3_3_59A = make_59A();

// 4.1.3.3-59B, subsonic leading edge: 1.6 at P x word 10 = 0.6 rising
// linearly to 1.8 at 3, the same at every r (both parts meet at r = 1).
template <std::size_t N>
constexpr XChart2<N, 10> make_59B(const float (&x1)[N]) {
  XChart2<N, 10> c{"4.1.3.3-59B", "SUPLNG", {}, {0.6, 0.8, 1, 1.2, 1.6, 2, 2.4, 2.6, 2.8, 3}, {},
                   {2, 0}, {2, 0}};
  for (std::size_t i = 0; i < N; ++i) c.x1[i] = x1[i];
  for (int j = 0; j < 10; ++j)
    for (std::size_t i = 0; i < N; ++i)
      c.y[j][i] = static_cast<float>(1.6 + 0.2 * (c.x2[j] - 0.6) / 2.4);
  return c;
}
constexpr float k59BLeft[5] = {0.5, 0.6, 0.7, 0.8, 1};
constexpr float k59BRight[11] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
// chart-data: interpolated
constexpr XChart2<5, 10> fig_4_1_3_3_59B_left = make_59B(k59BLeft);
// chart-data: interpolated
constexpr XChart2<11, 10> fig_4_1_3_3_59B_right = make_59B(k59BRight);

// 4.1.3.3-60A, shock detached: the given first curve (normal-force slope 1)
// for every slope; the left part (r above 1) holds its value at r = 1.
constexpr float k60ANl[13] = {1.68, 1.46, 1.45, 1.4, 1.31, 1.23, 1.16, 1.05, 1, 0.88, 0.72, 0.64, 0.68};
constexpr float k60ASlope[12] = {1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.26, 2.4, 2.6, 2.8, 3};

constexpr XChart2<6, 12> make_60A_left() {
  XChart2<6, 12> c{"4.1.3.3-60A", "SUPLNG", {0, 0.2, 0.4, 0.6, 0.8, 1}, {}, {}, {0, 0}, {0, 0}};
  for (int j = 0; j < 12; ++j) {
    c.x2[j] = k60ASlope[j];
    for (int i = 0; i < 6; ++i) c.y[j][i] = k60ANl[12];
  }
  return c;
}
constexpr XChart2<13, 12> make_60A_right() {
  XChart2<13, 12> c{"4.1.3.3-60A", "SUPLNG",
                    {0, 0.2, 0.22, 0.24, 0.27, 0.3, 0.32, 0.375, 0.4, 0.471, 0.6, 0.8, 1}, {}, {},
                    {2, 0}, {0, 0}};
  for (int j = 0; j < 12; ++j) {
    c.x2[j] = k60ASlope[j];
    for (int i = 0; i < 13; ++i) c.y[j][i] = k60ANl[i];
  }
  return c;
}
// chart-data: interpolated
constexpr XChart2<6, 12> fig_4_1_3_3_60A_left = make_60A_left();
// chart-data: interpolated
constexpr XChart2<13, 12> fig_4_1_3_3_60A_right = make_60A_right();

// chart-data: published
constexpr Chart1 fig_4_1_3_3_61A{"4.1.3.3-61A", "SUPLNG", {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7},
    {59.375, 41.667, 33, 27.778, 23.611, 16.667, 12.5, 8.75, 6}, {0, 2}};

// 4.1.3.3-60B: beta tan(angle) against the non-linear normal-force
// coefficient CN'' (0 to 2.4), curves of beta; two-dimensional
// shock-expansion theory of a flat plate (scripts/charts/nonlinear_normal_force.py),
// continued beyond the attached-shock range with the last slope.
// chart-data: computed (shock-expansion)
constexpr Chart2 fig_4_1_3_3_60B{"4.1.3.3-60B", "FIG60B",
    {1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5, 20},
    {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4},
    {{0, 0.03998, 0.07886, 0.1158, 0.1501, 0.1811, 0.2086, 0.2324, 0.2526, 0.2695, 0.2833, 0.2945, 0.3034},
     {0, 0.07126, 0.141, 0.2077, 0.2699, 0.326, 0.3749, 0.4157, 0.4485, 0.4738, 0.4924, 0.5056, 0.5145},
     {0, 0.1012, 0.2016, 0.2998, 0.3938, 0.4806, 0.5573, 0.6211, 0.6706, 0.7062, 0.7297, 0.7435, 0.7501},
     {0, 0.1269, 0.2547, 0.3826, 0.5086, 0.6293, 0.7397, 0.8335, 0.9061, 0.9559, 0.9853, 0.999, 1.013},
     {0, 0.1656, 0.336, 0.5124, 0.695, 0.882, 1.067, 1.239, 1.38, 1.477, 1.528, 1.542, 1.557},
     {0, 0.1917, 0.3916, 0.6028, 0.8283, 1.07, 1.325, 1.583, 1.818, 1.992, 2.085, 2.179, 2.272},
     {0, 0.2223, 0.4576, 0.7116, 0.9917, 1.306, 1.664, 2.068, 2.502, 2.902, 3.165, 3.255, 3.345},
     {0, 0.2385, 0.4928, 0.7702, 1.081, 1.437, 1.856, 2.358, 2.952, 3.597, 4.125, 4.368, 4.611},
     {0, 0.2693, 0.5601, 0.8828, 1.253, 1.693, 2.242, 2.963, 3.985, 5.592, 8.473, 13.82, 18.89}},
    {1, 0}, {0, 0}};

constexpr bool strictly_rising_curves() {
  for (const auto& row : fig_4_1_3_3_60B.y)
    for (int k = 1; k < 13; ++k)
      if (!(row[k] > row[k - 1])) return false;
  return true;
}
static_assert(strictly_rising_curves(), "every 4.1.3.3-60B curve must rise (FIG60B inverts it)");

}  // namespace

// ---------------------------------------------------------------------------

float ANGDET(float m) {
  constexpr float g = 1.4f;
  const float m2 = m * m;
  if (!(m2 > 1.0f)) return 0.0f;
  const float root =
      std::sqrt((g + 1.0f) * ((g + 1.0f) * m2 * m2 + 8.0f * (g - 1.0f) * m2 + 16.0f));
  // Rounding can carry sin^2 of the wave angle to 1 or just past it near
  // m = 1, where the shock is normal and turns the flow by nothing.
  const float s2 = std::min(((g + 1.0f) * m2 - 4.0f + root) / (4.0f * g * m2), 1.0f);
  const float den = m2 * s2 - 1.0f;
  if (!(den > 0.0f) || s2 >= 1.0f) return 0.0f;
  const float theta = ARCSIN(std::sqrt(s2));
  const float cot_delta = ((g + 1.0f) * m2 / (2.0f * den) - 1.0f) * std::tan(theta);
  return std::atan(1.0f / cot_delta);
}

float FIG60B(float beta, float v) {
  constexpr auto& c = fig_4_1_3_3_60B;
  float y[13];
  y[0] = 0.0f;
  for (int k = 1; k < 13; ++k) y[k] = TLINEX(c, beta, c.x2[k]);
  v = std::min(v, y[12]);
  return TBFUNX(v, Reals(y), Reals(c.x2), 0, 0, c.fig, "FIG60B").y;
}

float leading_edge_factor(float p, float deltay_over_cos, float edge_angle_deg,
                          std::string_view routine) {
  const float f = p > 1.0f ? INTERX(fig_4_1_3_2_60B, 1.0f / p, edge_angle_deg, routine)
                           : INTERX(fig_4_1_3_2_60A, p, deltay_over_cos, routine);
  return std::min(f, 1.0f);
}

float leading_edge_chart(float p, float deltay_over_cos, float edge_angle_deg, int ep_lt,
                         int ep_rt, int ec_lt, int ec_rt, std::string_view routine) {
  auto read = [&](const auto& c, float x1, float x2) {
    return INTERX(2, {Reals(c.x1), Reals(c.x2)}, {x1, x2}, c.values(), {ep_lt, ec_lt},
                  {ep_rt, ec_rt}, c.fig, routine);
  };
  return p > 1.0f ? read(fig_4_1_3_2_60B, 1.0f / p, edge_angle_deg)
                  : read(fig_4_1_3_2_60A, p, deltay_over_cos);
}

float lift_slope_chart(float p, float a_tan, float taper, std::string_view fig,
                       std::string_view routine) {
  constexpr auto& c = fig_4_1_3_2_56A;
  return INTERX(3, {Reals(c.x1), Reals(c.x2), Reals(c.x3)}, {p, a_tan, taper}, c.values(),
                {c.e1.lt, c.e2.lt, c.e3.lt}, {c.e1.rt, c.e2.rt, c.e3.rt}, fig, routine);
}

float rectangle_slope_chart(float beta_a, std::string_view routine) {
  return INTERX(fig_4_1_3_2_56G, beta_a, routine);
}

float aerodynamic_centre_chart(float p, float a_tan, float taper, std::string_view routine) {
  return p > 1.0f ? INTERX(fig_4_1_4_2_26_sup, 1.0f / p, a_tan, taper, routine)
                  : INTERX(fig_4_1_4_2_26_sub, p, a_tan, taper, routine);
}

float composite_edge_factor(float p, bool sharp, std::string_view routine) {
  return sharp ? INTERX(fig_4_1_3_2_62_sharp, p, routine) : INTERX(fig_4_1_3_2_62_round, p, routine);
}

float trailing_edge_break_chart(float p, float te_ratio, std::string_view routine) {
  return INTERX(fig_4_1_3_2_63, p, te_ratio, routine);
}

float composite_factor_chart(float x, std::string_view routine) {
  return INTERX(fig_4_1_3_2_61, x, routine);
}

float high_sweep_chart(float edge_angle_deg, float x, std::string_view routine) {
  return INTERX(fig_4_1_3_3_59A, edge_angle_deg, x, routine);
}

float subsonic_edge_normal_force(float r, float x, std::string_view routine) {
  return r > 1.0f ? INTERX(fig_4_1_3_3_59B_left, 1.0f / r, x, routine)
                  : INTERX(fig_4_1_3_3_59B_right, r, x, routine);
}

float detached_normal_force(float r, float slope, std::string_view routine) {
  return r > 1.0f ? INTERX(fig_4_1_3_3_60A_left, 1.0f / r, slope, routine)
                  : INTERX(fig_4_1_3_3_60A_right, r, slope, routine);
}

float detachment_increment_chart(float beta, std::string_view routine) {
  return INTERX(fig_4_1_3_3_61A, beta, routine);
}

}  // namespace veldor::supersonic
