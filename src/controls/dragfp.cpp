// Drag of a symmetric device (DRAGFP): the induced-drag increment per angle of
// attack and deflection from a span-load quadrature of the flapped and the
// clean surface, and the minimum-drag increment per deflection.
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace dev = iom::dev;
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

// Induced-drag factor of a partial-span flap, one curve per aspect ratio,
// against the flap span as a fraction of the semi-span.
// chart-data: interpolated
constexpr Chart2 fig_6_1_7_24{"6.1.7-24A-C", "DRAGFP",
    {4, 6, 12},
    {0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {{2.34, 1.74, 1.41, 0.96, 0.62, 0.38, 0.22, 0.11, 0.03, 0},
     {2.98, 2.255, 1.7575, 1.145, 0.73, 0.4475, 0.2575, 0.1275, 0.0375, 0},
     {4.9, 3.8, 2.8, 1.7, 1.06, 0.65, 0.37, 0.18, 0.06, 0}},
    {2, 0}, {0, 0}};

// Section profile-drag increment of plain and split flaps, one curve per
// deflection, against the flap-chord ratio.
// chart-data: interpolated
constexpr Chart2 fig_6_1_7_22{"6.1.7-22", "DRAGFP",
    {0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75},
    {0, 0.1, 0.16, 0.2, 0.249, 0.28, 0.32, 0.36, 0.42},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0.0029, 0.0048, 0.0064, 0.009, 0.0111, 0.014, 0.0168, 0.0213},
     {0, 0.0065, 0.0108, 0.0143, 0.0201, 0.0248, 0.0311, 0.0373, 0.0472},
     {0, 0.0113, 0.0188, 0.0249, 0.0351, 0.0433, 0.0543, 0.0652, 0.0825},
     {0, 0.0172, 0.0287, 0.0381, 0.0536, 0.066, 0.0829, 0.0995, 0.126},
     {0, 0.0241, 0.0402, 0.0533, 0.075, 0.0924, 0.116, 0.1393, 0.1763},
     {0, 0.0317, 0.0529, 0.0702, 0.0987, 0.1217, 0.1527, 0.1834, 0.232},
     {0, 0.0399, 0.0664, 0.0881, 0.124, 0.1528, 0.1917, 0.2303, 0.2914},
     {0, 0.0482, 0.0804, 0.1066, 0.1501, 0.1849, 0.232, 0.2787, 0.3526},
     {0, 0.0566, 0.0943, 0.1252, 0.1761, 0.217, 0.2723, 0.3271, 0.4139},
     {0, 0.0647, 0.1079, 0.1431, 0.2014, 0.2481, 0.3114, 0.374, 0.4732},
     {0, 0.0723, 0.1206, 0.16, 0.2251, 0.2773, 0.3481, 0.418, 0.5289},
     {0, 0.0792, 0.1321, 0.1752, 0.2465, 0.3037, 0.3812, 0.4578, 0.5793},
     {0, 0.0852, 0.142, 0.1883, 0.265, 0.3265, 0.4098, 0.4921, 0.6227},
     {0, 0.09, 0.15, 0.199, 0.28, 0.345, 0.433, 0.52, 0.658}},
    {2, 0}, {0, 0}};

// Section profile-drag increment of slotted flaps, one curve per deflection,
// against the flap-chord ratio.
// chart-data: interpolated
constexpr Chart2 fig_6_1_7_23{"6.1.7-23", "DRAGFP",
    {0, 10, 20, 30, 40, 50},
    {0, 0.1, 0.23, 0.36, 0.4},
    {{0, 0, 0, 0, 0},
     {0, 0.0016, 0.0045, 0.0088, 0.0105},
     {0, 0.0062, 0.0175, 0.0341, 0.0409},
     {0, 0.0132, 0.0375, 0.0728, 0.0873},
     {0, 0.0218, 0.062, 0.1204, 0.1443},
     {0, 0.031, 0.088, 0.171, 0.205}},
    {2, 0}, {0, 0}};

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

void DRAGFP() {
  State& s = st();
  const bool tail = s.htdata.r(surf::SEXP) != UNUSED;
  const CView<lay::Surf> g = tail ? s.htdata.view() : s.wingd.view();
  const float sref = s.option.r(option::SREF);
  const float sigma = g.r(surf::SEXP) / sref;
  const float aspect = g.r(surf::AREXP);
  if (!device::usable(sigma) || !(sigma > 0.0f) || !device::usable(aspect) || !(aspect > 0.0f))
    return;
  const float cfac = PI * aspect / 22.0f;

  // Loads at the fixed stations: whole span per degree, and the flap span.
  float p[11], f[11];
  for (int j = 0; j < 11; ++j) {
    const float lw = s.supdw.r(supdw::tcd::LOADS + j);
    const float li = s.supdw.r(supdw::tcd::LOADI + j), lo = s.supdw.r(supdw::tcd::LOADO + j);
    if (!device::usable(lw) || !device::usable(li) || !device::usable(lo)) return;
    p[j] = lw / RAD;
    f[j] = lo - li;
  }
  // The angle of the surface's flow from its own zero lift (the tail's in
  // the downwash of the wing).
  const float alpha0 = device::or_zero(g.r(surf::ALZERO));
  const int na = device::angles(), nd = device::deflections();
  float clean[20];
  auto cdi = [&](float alpha, float t) {
    float gl[11];
    for (int j = 0; j < 11; ++j) gl[j] = alpha * p[j] - f[j] * t;
    return span_drag_sum(gl) * cfac * sigma;
  };
  float alpha[20];
  for (int i = 0; i < na; ++i) {
    alpha[i] = s.wingd.r(surf::ALOCAL + i) - alpha0;
    if (tail && s.htdata.r(surf::ALOCAL + i) != UNUSED)
      alpha[i] = s.htdata.r(surf::ALOCAL + i) - alpha0 -
                 device::or_zero(s.idwash.r(idwash::EPSLON + i));
    clean[i] = cdi(alpha[i], 0.0f);
  }
  for (int k = 0; k < nd; ++k) {
    const float e = s.supwh.r(supwh::fcm::EFF + k);
    if (!device::usable(e)) continue;
    const float t = device::delta(k) * e / RAD;
    for (int i = 0; i < na; ++i) {
      const float v = cdi(alpha[i], t) - clean[i];
      if (device::usable(v)) s.ibody.set(dev::DCDI + (na * k + i), v);
    }
  }

  // Minimum-drag increment of trailing-edge flaps.
  const int ft = device::ftype();
  if (ft > 5) return;
  float eta_i = 0.0f, eta_o = 0.0f;
  const float rm = s.powr.r(powr::flp::RMAC);
  if (!device::exposed_flap_ends(eta_i, eta_o) || !device::usable(rm)) return;
  const float kcdi = TLINEX(fig_6_1_7_24, aspect, eta_o - eta_i);
  s.supdw.set(supdw::tcd::KDI, kcdi);
  float kb = 0.0f;
  for (int j = 0; j < 4; ++j) kb += s.powr.r(powr::flp::DKB + j);
  if (!device::usable(kb)) return;
  for (int k = 0; k < nd; ++k) {
    const float da = std::fabs(device::delta(k));
    const float dcd = (ft == 1 || ft == 5) ? TLINEX(fig_6_1_7_22, da, rm) : TLINEX(fig_6_1_7_23, da, rm);
    s.supdw.set(supdw::tcd::DCDP + k, dcd);
    const float dcl = s.iwing.r(dev::DCL + k);
    if (!device::usable(dcl)) continue;
    s.iwing.set(dev::DCDMIN + k, kcdi / (PI * aspect) * dcl * dcl / sigma + dcd * kb * sigma);
  }
}

}  // namespace veldor
