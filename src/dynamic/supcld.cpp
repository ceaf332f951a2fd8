// Supersonic lift due to the rate of change of angle of attack of the wing
// (SUPCLD) and the horizontal tail (SUPHLD): the supersonic-leading-edge
// chart, the triangular-planform theory of a subsonic leading edge, the
// closed-form functions of a tapered planform, and the straight-line blend
// between the triangle and taper 0.25 below that taper.
#include <cmath>

#include "blocks/constants.hpp"
#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "dynamic/supersonic_rate_charts.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

// Functions of the trailing-edge parameter X9 of the triangular-wing CLAD.
// chart-data: published
constexpr Chart1 fig_7_1_4_1_7a{"7.1.4.1-7", "SUPCLD",
                                {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85,
                                 0.9, 0.95, 1},
                                {1.7, 1.57, 1.42, 1.3, 1.17, 1, 0.87, 0.7, 0.65, 0.56, 0.45, 0.37,
                                 0.33, 0.23, 0.2, 0},
                                {1, 1}};
// chart-data: published
constexpr Chart1 fig_7_1_4_1_7b{"7.1.4.1-7", "SUPCLD",
                                {-1, -0.9, -0.8, -0.7, -0.6, -0.5, -0.4, -0.3, -0.2, -0.1, 0, 0.1,
                                 0.2, 0.3, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85,
                                 0.9, 0.95},
                                {1.2, 1.19, 1.18, 1.17, 1.16, 1.14, 1.13, 1.1, 1.08, 1.05, 1, 1, 1,
                                 1, 1.01, 1.03, 1.05, 1.07, 1.12, 1.15, 1.2, 1.28, 1.37, 1.5, 1.75,
                                 2.5},
                                {1, 1}};
// chart-data: published
constexpr Chart1 fig_7_1_4_1_7c{"7.1.4.1-7", "SUPCLD",
                                {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8,
                                 0.85, 1},
                                {0.66, 0.7, 0.75, 0.83, 0.92, 1.02, 1.19, 1.34, 1.52, 1.83, 2.3, 3.2,
                                 5.25, 7.3, 14},
                                {2, 2}};

}  // namespace

float supersonic_clad(const SupersonicSurface& s, SupersonicWork& w, const char* routid) {
  const float tan_le = s.tan_le == 0.0f ? 1.0e-5f : s.tan_le;
  if (is_marker(s.beta) || !(s.beta > 0.0f) || !(s.aspect > 0.0f) || !(s.cref > 0.0f) || !(s.sref > 0.0f) ||
      !(tan_le > 0.0f) || !(s.mach > 1.0f))
    return UNUSED;
  const float cot = 1.0f / tan_le;
  const float m = s.beta * cot;
  const float k = s.se * s.ce / (s.sref * s.cref);
  const float x9 = 1.0f - 4.0f * cot / s.aspect;
  const float b2 = s.beta * s.beta, m2 = s.mach * s.mach;
  w.xac_cref = is_marker(s.xacs) ? UNUSED : s.xacs * s.cr / s.cref;

  if (m >= 1.0f) {
    // Supersonic leading edge: beta^3 CLAD = M^2 y1 - y2 at the leading-edge
    // angle arctan(1 / m) in degrees.
    const float ba = s.beta * s.aspect, theta = std::atan(1.0f / m) * RAD;
    const float y1 = TLIN3X(supersonic_rate_charts::fig_7_1_4_1_11a, ba, theta, s.taper, routid);
    const float y2 = TLIN3X(supersonic_rate_charts::fig_7_1_4_1_11b, ba, theta, s.taper, routid);
    return k * (y1 * m2 - y2) / (RAD * b2 * s.beta);
  }

  float taper = s.taper;
  float t0 = 9.0f, w0 = UNUSED, clad = UNUSED;
  if (taper > 0.0f && taper < 0.25f) {
    t0 = taper;
    taper = 0.0f;
  }
  if (taper == 0.0f) {
    w.cld_x9_a = INTERX(fig_7_1_4_1_7a, x9, routid);
    w.cld_x9_b = INTERX(fig_7_1_4_1_7b, x9, routid);
    w.cld_x9_c = (1.0f - x9) * INTERX(fig_7_1_4_1_7c, x9, routid);
    if (!is_marker(w.tri_e) && !is_marker(w.tri_g))
      clad = -(0.027414f * s.aspect * m2 / b2) *
             (2.0f * w.tri_e * w.cld_x9_b - 3.0f * w.tri_g * w.cld_x9_c +
              w.tri_e * w.cld_x9_a / m2) *
             k;
    if (t0 >= 5.0f) return clad;
    w0 = clad;
    taper = 0.25f;
  }
  CalcaWords f;
  if (calca_functions(s.mach, s.aspect, taper, s.le_deg, f)) {
    w.calca_clad_const = f.clad_const;
    w.calca_clad_mach = f.clad_mach;
    w.calca_cmad_mach = f.cmad_mach;
    w.calca_cmad_const = f.cmad_const;
    clad = k * (m2 * f.clad_mach - f.clad_const) / (RAD * b2);
  } else {
    clad = UNUSED;  // the planform lies outside the closed form
  }
  if (t0 < 0.25f) clad = is_marker(w0) || is_marker(clad) ? UNUSED : w0 + 4.0f * t0 * (clad - w0);
  return clad;
}

}  // namespace veldor

namespace veldor {
namespace {

void clad_step(const dynamic::Surface& f) {
  const SupersonicSurface s = dynamic::supersonic_surface(f, false);
  SupersonicWork k = dynamic::load_work(f.w);
  const float clad = supersonic_clad(s, k, "SUPCLD");
  dynamic::store_work(k, f.w);
  f.r.set(iom::CLAD, clad);
}

}  // namespace

void SUPCLD() { clad_step(dynamic::wing_surface()); }
void SUPHLD() { clad_step(dynamic::tail_surface()); }

}  // namespace veldor
