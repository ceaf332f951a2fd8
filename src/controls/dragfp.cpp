// Drag of a symmetric device (DRAGFP): the induced-drag increment per angle of
// attack and deflection from a span-load quadrature of the flapped and the
// clean surface, and the minimum-drag increment per deflection.
#include <cmath>

#include "controls/controls.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

// Quadrature coefficients of the induced drag at the span stations: tec for
// the root, sc1 to sc10 the off-diagonal sums, totc the diagonal terms.
constexpr float kTec[5] = {4.444f, 0.4794f, 0.1602f, 0.06946f, 0.02782f};
constexpr float kSc1[5] = {0.09772f, 0.1463f, 0.3188f, 1.12f, 13.95f};
constexpr float kSc2[6] = {0.0493f, 0.1232f, 0.231f, 0.7268f, 7.616f, 7.046f};
constexpr float kSc3[5] = {0.117f, 0.1928f, 0.5431f, 5.246f, 5.167f};
constexpr float kSc4[6] = {0.06423f, 0.1739f, 0.4384f, 4.084f, 4.029f, 0.2948f};
constexpr float kSc5[5] = {0.1753f, 0.3869f, 3.398f, 3.372f, 0.3127f};
constexpr float kSc6[6] = {0.106f, 0.3628f, 2.951f, 2.945f, 0.2984f, 0.06003f};
constexpr float kSc7[5] = {0.3799f, 2.673f, 2.658f, 0.285f, 0.07869f};
constexpr float kSc8[6] = {0.2635f, 2.533f, 2.459f, 0.2785f, 0.08798f, 0.02287f};
constexpr float kSc9[5] = {2.565f, 2.401f, 0.2858f, 0.098f, 0.03618f};
constexpr float kSc10[6] = {2.244f, 2.487f, 0.2883f, 0.116f, 0.0491f, 0.01405f};
constexpr float kTotc[10] = {38.65f, 19.52f, 13.24f, 10.17f, 8.398f,
                             7.278f, 6.538f, 6.046f, 5.732f, 5.557f};

// Sum over the stations j (1-based) of a table of the odd or even stations
// with its coefficients.
template <std::size_t N>
float station_sum(const float (&g)[11], int first, const float (&c)[N]) {
  float s = 0.0f;
  for (std::size_t m = 0; m < N; ++m) s += g[static_cast<std::size_t>(first) - 1 + 2 * m] * c[m];
  return s;
}

}  // namespace

float span_drag_sum(const float (&g)[11]) {
  // Off-diagonal sums: index k for the station 13 - k (1-based), over the
  // stations of the other parity.
  float a[12] = {};
  a[0] = station_sum(g, 2, kTec);
  a[2] = station_sum(g, 2, kSc1);
  a[4] = station_sum(g, 2, kSc3);
  a[6] = station_sum(g, 2, kSc5);
  a[8] = station_sum(g, 2, kSc7);
  a[10] = station_sum(g, 2, kSc9);
  a[3] = station_sum(g, 1, kSc2);
  a[5] = station_sum(g, 1, kSc4);
  a[7] = station_sum(g, 1, kSc6);
  a[9] = station_sum(g, 1, kSc8);
  a[11] = station_sum(g, 1, kSc10);
  const float root = (5.5f * g[0] - a[0]) * g[0];
  // The station 13 - j carries the weight sin(theta) = eta_j of the cosine spacing.
  float v = 0.0f;
  for (int j = 2; j <= 11; ++j) {
    const float gs = g[12 - j];
    v += (gs * kTotc[j - 2] - a[j]) * gs * kSpanStations[j - 1];
  }
  return 2.0f * v + root;
}

}  // namespace veldor
