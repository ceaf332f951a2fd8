// Interference of the body on a lifting surface: the vortex pair that leaves
// the body at 6 degrees and more and the lift it induces on a panel farther
// aft, and the lift and incidence factors of a surface and the body in each
// other's presence.
#include <cmath>

#include "lookup/lookup.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

// Separation station x_s / r against the angle of attack.
// chart-data: published
constexpr Chart1 fig_4_3_1_3_13A{"4.3.1.3-13A ", "BODOWG",
    {6.8, 7.2, 7.5, 8, 8.4, 9, 9.6, 10.4, 11.2, 12.1, 13.4, 15, 16, 17.1, 18, 20},
    {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8.5, 8, 7.7, 7}, {0, 0}};
// Vortex height h / r against the path parameter.
// chart-data: published
constexpr Chart1 fig_4_3_1_3_13B{"4.3.1.3-13B ", "BODOWG",
    {0, 0.5, 1, 2, 2.5, 3.3, 4, 4.7, 5.5, 6, 7},
    {0.86, 1.02, 1.2, 1.52, 1.65, 1.8, 1.92, 2, 2.09, 2.14, 2.23}, {0, 0}};
// Vortex lateral position y / r against the path parameter.
// chart-data: published
constexpr Chart1 fig_4_3_1_3_14{"4.3.1.3-14  ", "BODOWG",
    {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7},
    {0.5, 0.57, 0.62, 0.66, 0.69, 0.71, 0.72, 0.735, 0.75, 0.755, 0.76, 0.765, 0.765, 0.765,
     0.765}, {0, 1}};
// Vortex strength against the path parameter.
// chart-data: published
constexpr Chart1 fig_4_3_1_3_15{"4.3.1.3-15  ", "BODOWG",
    {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7},
    {0.4, 0.5, 0.6, 0.7, 0.81, 0.91, 1.02, 1.13, 1.24, 1.35, 1.47, 1.6, 1.74, 1.88, 2.02},
    {0, 1}};

// The interference factors against body width over span.
// chart-data: published
constexpr Chart1 fig_4_3_1_2_10_A{"4.3.1.2-10-A", "WBLIFT",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
    {1, 1.08, 1.16, 1.26, 1.36, 1.46, 1.56, 1.67, 1.78, 1.89, 2}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_4_3_1_2_10_B{"4.3.1.2-10-B", "WBLIFT",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
    {0, 0.13, 0.29, 0.45, 0.62, 0.8, 1, 1.22, 1.45, 1.7, 2}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_4_3_1_2_12_A1{"4.3.1.2-12-A1   ", "WBLIFT",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
    {1, 0.97, 0.95, 0.94, 0.94, 0.94, 0.94, 0.95, 0.96, 0.98, 0.99}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_4_3_1_2_12_A2{"4.3.1.2-12-A2   ", "WBLIFT",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
    {0, 0.11, 0.21, 0.31, 0.41, 0.51, 0.6, 0.7, 0.8, 0.9, 1}, {0, 0}};

}  // namespace

float interference_factor(Factor f, float k, std::string_view routid) {
  switch (f) {
    case Factor::KWB: return TBFUNX(k, fig_4_3_1_2_10_A, routid).y;
    case Factor::KBW: return TBFUNX(k, fig_4_3_1_2_10_B, routid).y;
    case Factor::kWB: return TBFUNX(k, fig_4_3_1_2_12_A1, routid).y;
    case Factor::kBW: return TBFUNX(k, fig_4_3_1_2_12_A2, routid).y;
  }
  return 0.0f;
}

float ALI(float zv, float yv, float ss, float r, float taper) {
  const float span = ss - r;
  // No exposed panel, no lift on it.
  if (!(span > 0.0f) || 1.0f + taper == 0.0f) return 0.0f;
  const float rho2 = yv * yv + zv * zv;
  const float q = rho2 > 0.0f ? r * r / rho2 : 0.0f;
  const float y[4] = {yv, -yv, yv * q, -yv * q};
  const float z[4] = {zv, zv, zv * q, zv * q};
  const float sign[4] = {1.0f, -1.0f, -1.0f, 1.0f};
  // Without a body inside the panel (inner span 0) the two images collapse
  // onto the axis and cancel: only the vortex and its mirror act.
  const int points = r > 0.0f ? 4 : 2;
  float sum = 0.0f;
  for (int k = 0; k < points; ++k) {
    const float zk = z[k], yk = y[k];
    const float l = std::log((zk * zk + (yk - ss) * (yk - ss)) / (zk * zk + (yk - r) * (yk - r)));
    const float t = zk != 0.0f
                        ? span + zk * (std::atan((yk - ss) / zk) - std::atan((yk - r) / zk))
                        : span;
    const float p = (ss - taper * r - (1.0f - taper) * yk) / (2.0f * span) * l -
                    (1.0f - taper) / span * t;
    sum += sign[k] * p;
  }
  return 2.0f / (1.0f + taper) * sum;
}

void BODOWG(Reals alpha, float xs, float& r, float ss, float taper, MutReals iv, MutReals gam,
            int n) {
  State& s = st();
  int nx = round_count(s.bodyi.r(bodyi::NX));
  if (nx < 0) nx = 0;
  if (nx > 20) nx = 20;
  const MaxPoint mx = GETMAX(Reals(s.bodyi, bodyi::X, static_cast<std::size_t>(nx)),
                             Reals(s.bodyi, bodyi::S, static_cast<std::size_t>(nx)));
  s.bdata.set(bdata::XSMAX, mx.xmax);
  s.bdata.set(bdata::SMAX, mx.ymax);
  r = std::sqrt(s.bdata.r(bdata::SMAX) / s.consnt.r(consnt::PI));
  const float rad = s.consnt.r(consnt::RAD);
  // A body without cross-section sheds no vortex.
  const bool body = r > 0.0f && std::isfinite(r);
  const float xi = body ? xs / r : 0.0f;
  if (n > static_cast<int>(alpha.size())) n = static_cast<int>(alpha.size());
  if (n > static_cast<int>(iv.size())) n = static_cast<int>(iv.size());
  if (n > static_cast<int>(gam.size())) n = static_cast<int>(gam.size());
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const float a = std::fabs(alpha[k]);
    if (!(a >= 6.0f) || !body) {
      iv.set(k, 0.0f);
      gam.set(k, 0.0f);
      continue;
    }
    const float xsep = TBFUNX(a, fig_4_3_1_3_13A).y;
    const float t = a * (xi - xsep) / rad;
    if (t > 0.0f) {
      const float h = r * TBFUNX(t, fig_4_3_1_3_13B).y;
      const float y = r * TBFUNX(t, fig_4_3_1_3_14).y;
      gam.set(k, TBFUNX(t, fig_4_3_1_3_15).y);
      iv.set(k, ALI(h, y, ss, r, taper));
    } else {
      iv.set(k, 0.0f);
    }
  }
}

}  // namespace veldor
