// Conical-flow pressure tables of a flap end region (PTCP): the pressure
// function of the end-region case on a fixed grid of ray stations, its
// running integral and first moment by fixed quadrature weights, and the two
// ratio tables read back at the ray parameter.
#include <cmath>

#include "blocks/constants.hpp"
#include "controls/supersonic_controls.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace {

// Steps of 0.1 up to index 9 (t = 1), then steps of 1. The quadrature weights below assume this
// spacing, so the grid cannot change without them. No station is 0, which the division by kGrid[j]
// relies on.
constexpr float kGrid[19] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f,
                             2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f};

// Weights of the three intervals of a panel of four values: step 0.1 and
// step 1.
constexpr float kPanel01[3][4] = {{0.0375f, 0.079167f, -0.020833f, 0.004167f},
                                  {-0.004167f, 0.054167f, 0.054167f, -0.004167f},
                                  {0.004167f, -0.020833f, 0.079167f, 0.0375f}};
// Each row sums to its step, here 1, so a constant function is integrated exactly. These are the
// step 0.1 weights times ten.
constexpr float kPanel1[3][4] = {{0.375f, 0.791667f, -0.208333f, 0.041667f},
                                 {-0.041667f, 0.541667f, 0.541667f, -0.041667f},
                                 {0.041667f, -0.208333f, 0.791667f, 0.375f}};

// The increments of one panel starting at value j0 (from 0) into d[j0 + 1..j0 + 3].
void panel(const float* th, int j0, const float (&w)[3][4], float* d) {
  for (int i = 0; i < 3; ++i) {
    float s = 0.0f;
    for (int k = 0; k < 4; ++k) s += w[i][k] * th[j0 + k];
    // d[j0] is left untouched, so the next panel can start at the last station of this one.
    d[j0 + 1 + i] = s;
  }
}

// First-moment weights: row j (from 0) is the increment of J at station j,
// as coefficients of the values th[first..first+3].
struct MomentRow {
  int first;
  float w[4];
};
// From row 2 on, a weight is the interval weight times the station's t: row 2 starts with 0.0375 *
// 0.2 = 0.0075. Rows 0 and 1 need only two values because the one at t = 0 has no moment.
constexpr MomentRow kMomentFine[10] = {
    {0, {0.006667f, -0.001667f, 0, 0}},
    {0, {0.006667f, 0.008333f, 0, 0}},
    {1, {0.0075f, 0.02375f, -0.008333f, 0.002083f}},
    {1, {-0.000833f, 0.01625f, 0.021667f, -0.002083f}},
    {1, {0.000833f, -0.00625f, 0.031667f, 0.01875f}},
    {4, {0.01875f, 0.0475f, -0.014583f, 0.003333f}},
    {4, {-0.002083f, 0.0325f, 0.037917f, -0.003333f}},
    {4, {0.002083f, -0.0125f, 0.055417f, 0.03f}},
    {7, {0.033333f, 0.06f, -0.008333f, 0}},
    {7, {-0.006667f, 0.06f, 0.041667f, 0}}};
// Row j belongs to station 10 + j, the part of the grid with step 1.
constexpr MomentRow kMomentCoarse[9] = {
    {9, {0.375f, 1.583333f, -0.625f, 0.166667f}},
    {9, {-0.041667f, 1.083333f, 1.625f, -0.166667f}},
    {9, {0.041667f, -0.416667f, 2.375f, 1.5f}},
    {12, {1.5f, 3.958333f, -1.25f, 0.291667f}},
    {12, {-0.166667f, 2.708333f, 3.25f, -0.291667f}},
    {12, {0.166667f, -1.041667f, 4.75f, 2.625f}},
    {15, {2.625f, 6.333333f, -1.875f, 0.416667f}},
    {15, {-0.291667f, 4.333333f, 4.875f, -0.416667f}},
    {15, {0.291667f, -1.666667f, 7.125f, 3.75f}}};
// Cases 3-6 of the outboard pass.
constexpr MomentRow kMomentEdge[10] = {
    {0, {0.007917f, -0.004167f, 0.00125f, 0}},
    {0, {0.005417f, 0.010833f, -0.00125f, 0}},
    {0, {-0.002083f, 0.015833f, 0.01125f, 0}},
    {2, {0.01125f, 0.031667f, -0.010416f, 0.0025f}},
    {2, {-0.00125f, 0.021667f, 0.027083f, -0.0025f}},
    {2, {0.00125f, -0.008333f, 0.039583f, 0.0225f}},
    {5, {0.0225f, 0.055417f, -0.016667f, 0.00375f}},
    {5, {-0.0025f, 0.037917f, 0.043334f, -0.00375f}},
    {5, {0.0025f, -0.014583f, 0.063334f, 0.03375f}},
    {7, {-0.030795f, 0.108995f, 0.017389f, 0}}};

float moment_step(const float* th, const MomentRow& r) {
  float s = 0.0f;
  // All four values are read even where a weight is 0, so first + 3 must stay inside th.
  for (int k = 0; k < 4; ++k) s += r.w[k] * th[r.first + k];
  return s;
}

}  // namespace

PressureTables pressure_tables(float mode, int icase, const EndEdges& e) {
  PressureTables out;
  const bool inner = mode == 2.0f;
  const bool edge = icase >= 3 && icase <= 6;
  // Cases 3 to 6 stop at t = 1, so only the first ten entries are computed for them.
  const int n = edge ? 10 : 19;
  out.count = n;
  const float m = e.tan_le / e.B;
  const float nn = (icase == 3 || icase == 4) ? e.tan_te / e.B : e.tan_hl / e.B;
  float th[19] = {};
  for (int j = 0; j < n; ++j) {
    const float t = kGrid[j];
    float g;
    if (!edge) {
      if (inner) {
        const float s = (t + 1.0f) * (t + 1.0f);
        g = ((1.0f - 2.0f * m * m) * s + m * m) / (s - m * m);
      } else {
        // g falls from 1 towards -1 as t grows; with m = 0.5 and t = 0.5 it is 1 / 2 = 0.5.
        g = (m + 1.0f - t) / (m + 1.0f + t);
      }
    } else if (inner) {
      const float u = (1.0f - t) / (1.0f - nn * t);
      g = 2.0f * (1.0f - m * m) / (1.0f - u * u * m * m) - 1.0f;
    } else {
      // g runs from 1 at t = 0 to -1 at t = 1, where the arc cosine becomes infinitely steep.
      g = (m + 1.0f - (m + 2.0f + nn) * t) / (m + 1.0f - (m - nn) * t);
    }
    th[j] = ARCCOS(g) / PI;
    out.t[j] = t;
  }

  // Running integral I.
  float d[19] = {};
  // The function starts at 0 like a square root, which both weight pairs integrate exactly: for
  // sqrt(t) they give about 0.0211 over 0 to 0.1.
  d[0] = inner ? 0.130786f * th[0] - 0.04534f * th[1] : 0.113301f * th[0] - 0.032975f * th[1];
  panel(th, 0, kPanel01, d);
  if (edge && !inner) {
    // A three-value rule covers stations 4 and 5, so that the next panel ends at station 8 and the
    // steep last interval gets its own weights.
    d[4] = 0.041667f * th[3] + 0.066667f * th[4] - 0.008333f * th[5];
    d[5] = -0.008333f * th[3] + 0.066667f * th[4] + 0.041667f * th[5];
    panel(th, 5, kPanel01, d);
    d[9] = 0.121105f * th[8] - 0.038494f * th[7] + 0.017389f * th[9];
  } else {
    panel(th, 3, kPanel01, d);
    panel(th, 6, kPanel01, d);
  }
  if (!edge) {
    panel(th, 9, kPanel1, d);
    panel(th, 12, kPanel1, d);
    panel(th, 15, kPanel1, d);
  }

  // Running first moment J.
  float dj[19] = {};
  if (edge && !inner) {
    for (int j = 0; j < 10; ++j) dj[j] = moment_step(th, kMomentEdge[j]);
  } else {
    for (int j = 0; j < 10; ++j) dj[j] = moment_step(th, kMomentFine[j]);
    if (!edge)
      for (int j = 0; j < 9; ++j) dj[10 + j] = moment_step(th, kMomentCoarse[j]);
  }

  float I = 0.0f, J = 0.0f;
  for (int j = 0; j < n; ++j) {
    I += d[j];
    J += dj[j];
    out.r1[j] = I / kGrid[j];
    if (!edge)
      out.r2[j] = I / (I + J);
    else if (inner)
      out.r2[j] = (I - J) / (I - nn * J);
    else
      out.r2[j] = (I - J) / (I + nn * J);
  }
  return out;
}

PressureFunctions PTCP(float x, float mode, int icase, const EndEdges& e) {
  const PressureTables t = pressure_tables(mode, icase, e);
  // Only the filled part of the tables goes to the lookup, 10 or 19 entries.
  const auto n = static_cast<std::size_t>(t.count);
  PressureFunctions r;
  r.p = TBFUNX(x, Reals(t.t, n), Reals(t.r1, n), 0, 0, "PSTR", "PTCP").y;
  r.q = TBFUNX(x, Reals(t.t, n), Reals(t.r2, n), 0, 0, "TCP ", "PTCP").y;
  return r;
}

}  // namespace veldor
