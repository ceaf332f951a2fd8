// Zero-lift drag of a straight-tapered surface at a transonic Mach number
// (skin friction at Mach 0.6 and a wave drag faired through 15 Mach numbers
// in transonic similarity), and the transonic body values: slopes blended
// between the subsonic and supersonic bodies, friction, pressure, base and
// wave drag.
#include <cmath>

#include "lookup/lookup.hpp"
#include "subsonic/subsonic.hpp"
#include "transonic/surface_methods.hpp"
#include "transonic/transonic.hpp"

namespace veldor::trans {
namespace {

// Wave drag over (t/c)^(5/3) below Mach 1 against sqrt(1 - M^2) / (t/c)^(1/3):
// curves of A (t/c)^(1/3).
// chart-data: interpolated
constexpr Chart2 fig_4_1_5_1_29L{"4.1.5.1-29L", "TRSONI",
    {0, 0.5, 1, 1.5, 2, 3, 4}, {0, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.475},
    {{0, 0, 0, 0, 0, 0, 0, 0},
     {0.5333, 0.2833, 0.1877, 0.1117, 0.05531, 0.01854, 0.001379, 0},
     {0.8, 0.4249, 0.2815, 0.1675, 0.08296, 0.02781, 0.002068, 0},
     {0.96, 0.5099, 0.3378, 0.201, 0.09956, 0.03337, 0.002482, 0},
     {1.067, 0.5666, 0.3754, 0.2234, 0.1106, 0.03708, 0.002758, 0},
     {1.2, 0.6374, 0.4223, 0.2513, 0.1244, 0.04171, 0.003103, 0},
     {1.28, 0.6799, 0.4504, 0.2681, 0.1327, 0.04449, 0.003309, 0}}, {0, 2}, {0, -1}};

// The same above Mach 1 against sqrt(M^2 - 1) / (t/c)^(1/3).
// chart-data: interpolated
constexpr Chart2 fig_4_1_5_1_29R{"4.1.5.1-29R", "TRSONI",
    {0, 0.5, 1, 1.5, 2, 3, 4}, {0, 0.4, 0.8, 1.2, 1.4},
    {{0, 0, 0, 0, 0},
     {0.5333, 0.5295, 0.5186, 0.5018, 0.4917},
     {0.8, 0.7943, 0.7779, 0.7527, 0.7376},
     {0.96, 0.9532, 0.9335, 0.9033, 0.8851},
     {1.067, 1.059, 1.037, 1.004, 0.9834},
     {1.2, 1.191, 1.167, 1.129, 1.106},
     {1.28, 1.271, 1.245, 1.204, 1.18}}, {0, 2}, {0, 0}};

// Transonic base drag on the base area: curves of the subsonic value against
// Mach.
// chart-data: interpolated
constexpr Chart2 fig_4_2_3_1_24{"4.2.3.1-24", "TRSONI",
    {0.011, 0.067, 0.122},
    {0.75, 0.85, 0.9, 0.95, 1, 1.015, 1.03, 1.05, 1.075, 1.125, 1.15, 1.2, 1.3},
    {{0.011, 0.01192, 0.01375, 0.01742, 0.02383, 0.02567, 0.0275, 0.02933, 0.03117, 0.033, 0.03392, 0.03483, 0.03483},
     {0.067, 0.07258, 0.08375, 0.1061, 0.1452, 0.1563, 0.1675, 0.1787, 0.1898, 0.201, 0.2066, 0.2122, 0.2122},
     {0.122, 0.1322, 0.1525, 0.1932, 0.2643, 0.2847, 0.305, 0.3253, 0.3457, 0.366, 0.3762, 0.3863, 0.3863}}, {2, 2}, {0, 0}};

// Body wave drag on the frontal area: Mach curves against the fineness ratio,
// the full value from Mach 1.05 on, so that the parabola through the last
// three curves holds it beyond Mach 1.2.
// chart-data: interpolated
constexpr Chart2 fig_4_2_3_1_26{"4.2.3.1-26", "TRSONI",
    {1, 1.025, 1.05, 1.1, 1.2}, {6, 7, 8, 10, 12, 14, 16, 18, 20, 24, 26},
    {{0.09253, 0.06798, 0.05205, 0.03331, 0.02313, 0.01699, 0.01301, 0.01028, 0.008327, 0.005783, 0.004928},
     {0.2159, 0.1586, 0.1214, 0.07772, 0.05397, 0.03965, 0.03036, 0.02399, 0.01943, 0.01349, 0.0115},
     {0.3084, 0.2266, 0.1735, 0.111, 0.07711, 0.05665, 0.04337, 0.03427, 0.02776, 0.01928, 0.01643},
     {0.3084, 0.2266, 0.1735, 0.111, 0.07711, 0.05665, 0.04337, 0.03427, 0.02776, 0.01928, 0.01643},
     {0.3084, 0.2266, 0.1735, 0.111, 0.07711, 0.05665, 0.04337, 0.03427, 0.02776, 0.01928, 0.01643}}, {0, 2}, {0, 2}};

// The table Mach numbers of the wave drag times sqrt(cos of the
// quarter-chord sweep).
constexpr float kWaveMach[15] = {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.925f,
                                 0.95f, 0.975f, 1.0f, 1.05f, 1.1f, 1.2f, 1.4f};

}  // namespace

Friction friction_drag(const FrictionInput& in) {
  Friction f;
  f.re_cut = cutoff_reynolds(in.mac * 12.0f / in.rougfc, 0.6f, "TRSONI");
  f.re = std::fmin(in.mac * in.rn, f.re_cut);
  f.cf = FIG26(f.re, 0.6f);
  f.tfac = in.xovc < 0.3f ? 2.0f : 1.2f;
  f.cd = (1.0f + f.tfac * in.tovc) * f.cf * 2.0f * in.sexp_sref;
  return f;
}

WaveDrag wave_drag(const WaveInput& in, float mach) {
  WaveDrag w;
  const float s = std::sqrt(in.cos_c4);
  for (std::size_t k = 0; k < 15; ++k) w.mach[k] = kWaveMach[k] / s;
  if (!(in.tovc > 0.0f)) return w;  // no thickness, no wave drag
  const float tau3 = std::pow(in.tovc, 0.3333f);
  const float p2 = in.aspect * tau3;
  const float scale =
      std::pow(in.tovc, 1.666f) * std::pow(in.cos_c4, 2.5f) * in.sexp_sref;
  for (std::size_t k = 0; k < 15; ++k) {
    const float c = kWaveMach[k];
    const float x = std::sqrt(std::fabs(c * c - 1.0f)) / tau3;
    const float v = c <= 1.0f ? TLINEX(fig_4_1_5_1_29L, p2, x) : TLINEX(fig_4_1_5_1_29R, p2, x);
    w.cd[k] = scale * v;
  }
  w.faired = TRANF(w.mach, w.cd, 0.0f, 0.0f, mach);
  return w;
}

Body body_values(const BodyInput& in) {
  Body b;
  const float m = in.mach;
  const float h = (m - 0.6f) / 0.8f;
  b.cla = in.cla_sub + (in.cla_sup - in.cla_sub) * h;
  b.cma = in.cma_sub + (in.cma_sup - in.cma_sub) * h;

  b.friction = in.cf * in.swet / in.sref;
  b.pressure = in.cd0_sub - in.cd_base_sub - b.friction;
  // The fade reaches 0 at 1.2 itself, not a rounding below it.
  if (m >= 1.0f && m <= 1.2f) b.pressure *= std::fmax(0.0f, 1.0f - (m - 1.0f) / 0.2f);
  if (m > 1.2f) b.pressure = 0.0f;

  b.d_base = std::fmax(in.d_base, 0.3f * in.d_max);
  const float q = (b.d_base / in.d_max) * (b.d_base / in.d_max);
  const float frontal = PI * in.d_max * in.d_max / 4.0f;
  b.base_chart = TLINEX(fig_4_2_3_1_24, in.cd_base_sub * in.sref / (q * frontal), m);
  b.base = b.base_chart * q * frontal / in.sref;
  b.wave = m < 1.0f ? 0.0f : TLINEX(fig_4_2_3_1_26, m, in.length / in.d_max) * frontal / in.sref;

  b.cd0 = b.friction + b.pressure + b.base + b.wave;
  if (m > 1.2f) b.cd0 += (in.cd0_sup - b.cd0) * (m - 1.2f) / 0.2f;
  return b;
}

float body_drag(float cd0, float alpha_deg, float base_area, float sref) {
  const float a = alpha_deg / RAD;
  return a * a * base_area / sref + cd0;
}

}  // namespace veldor::trans
