// Supersonic pitching moment due to the rate of change of angle of attack of
// the wing (SUPCMD) and the horizontal tail (SUPHMD), about the exposed root
// leading edge and then moved to the moment reference.
#include <cmath>

#include "blocks/constants.hpp"
#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "dynamic/supersonic_rate_charts.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

// Functions of the trailing-edge parameter X9 of the triangular-wing CMAD.
// chart-data: published
constexpr Chart1 fig_7_1_4_2_9a{"7.1.4.2-9", "SUPCMD",
                                {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7,
                                 0.75, 0.8, 0.85, 0.9},
                                {5.43, 4.6, 3.7, 2.8, 1.9, 1, 0.45, -0.05, -0.6, -1.25, -1.88, -2.6,
                                 -3.5, -4, -4.93, -6, -7.5},
                                {1, 1}};
// chart-data: published
constexpr Chart1 fig_7_1_4_2_9b{"7.1.4.2-9", "SUPCMD",
                                {-1, -0.9, -0.8, -0.7, -0.6, -0.5, -0.4, -0.3, -0.2, -0.1, 0, 0.1,
                                 0.2, 0.3, 0.4, 0.5, 0.6, 0.7},
                                {0.385, 0.35, 0.32, 0.293, 0.27, 0.25, 0.23, 0.22, 0.21, 0.21, 0.22,
                                 0.235, 0.275, 0.34, 0.45, 0.6, 0.875, 1.45},
                                {1, 1}};

}  // namespace

float supersonic_cmad(const SupersonicSurface& s, float clad, SupersonicWork& w,
                      const char* routid) {
  const float tan_le = s.tan_le == 0.0f ? 1.0e-5f : s.tan_le;
  if (is_marker(s.beta) || !(s.beta > 0.0f) || !(s.aspect > 0.0f) || !(s.cref > 0.0f) || !(s.sref > 0.0f) ||
      !(tan_le > 0.0f) || !(s.mach > 1.0f))
    return UNUSED;
  const float cot = 1.0f / tan_le;
  const float m = s.beta * cot;
  const float k = s.se * s.ce / (s.sref * s.cref);
  const float x9 = 1.0f - 4.0f * cot / s.aspect;
  const float b2 = s.beta * s.beta, m2 = s.mach * s.mach;
  const float xc = 0.66667f * s.xext;
  const float f = s.ce * k / (s.cref * RAD);
  w.xac_cref = is_marker(s.xacs) ? UNUSED : s.xacs * s.cr / s.cref;

  if (m >= 1.0f) {
    // Supersonic leading edge: CMAD about the root leading edge at the
    // leading-edge angle arctan(1 / m) in degrees.
    const float ba = s.beta * s.aspect, theta = std::atan(1.0f / m) * RAD;
    const float y1 = TLIN3X(supersonic_rate_charts::fig_7_1_4_2_13a, ba, theta, s.taper, routid);
    const float y2 = TLIN3X(supersonic_rate_charts::fig_7_1_4_2_13b, ba, theta, s.taper, routid);
    w.cmad_root = (y1 * m2 / (b2 * s.beta) + y2 * (1.0f + m2 / b2) / s.beta) * f;
  } else {
    float taper = s.taper;
    float t0 = 8.0f, w0 = UNUSED;
    if (taper > 0.0f && taper < 0.25f) {
      t0 = taper;
      taper = 0.0f;
    }
    if (taper == 0.0f) {
      w.cmd_x9_a = INTERX(fig_7_1_4_2_9a, x9, routid);
      w.cmd_x9_b = INTERX(fig_7_1_4_2_9b, x9, routid);
      // The triangular method reads the chart values of the triangular CMQ,
      // which only a straight-tapered planform has.
      const bool have = !is_marker(w.tri_e) && !is_marker(w.tri_g) && !is_marker(w.cmq_x9_a) &&
                        !is_marker(w.cmq_x9_b) && !is_marker(w.one_minus_x9) &&
                        w.one_minus_x9 != 0.0f && !is_marker(clad);
      if (have) {
        const float c = -0.010281f * s.aspect * m2 * k * s.ce / (b2 * s.cref);
        const float sum = w.tri_g * w.cmq_x9_b + 5.3333f * w.tri_e * w.cmq_x9_a / w.one_minus_x9;
        const float u = (1.77778f * s.aspect * m2 * w.tri_e * w.cmd_x9_b +
                         0.19635f * s.aspect * w.tri_e * w.cmd_x9_a) /
                        b2;
        w.cmad_root = c * sum + f * u - clad * xc / s.cref;
      } else {
        w.cmad_root = UNUSED;
      }
      if (t0 < 5.0f) {
        w0 = w.cmad_root;
        taper = 0.25f;
      }
    }
    if (taper != 0.0f) {
      const bool have = !is_marker(w.calca_cmad_mach) && !is_marker(w.calca_cmad_const);
      w.cmad_root = have ? s.ce * k * (m2 * w.calca_cmad_mach - w.calca_cmad_const) /
                               (RAD * b2 * s.cref)
                         : UNUSED;
      if (t0 < 0.25f)
        w.cmad_root = is_marker(w0) || is_marker(w.cmad_root)
                          ? UNUSED
                          : w0 + 4.0f * t0 * (w.cmad_root - w0);
    }
  }
  if (is_marker(w.cmad_root) || is_marker(clad)) return UNUSED;
  return s.xcge * clad / s.cref + w.cmad_root;
}

}  // namespace veldor

namespace veldor {
namespace {

void cmad_step(const dynamic::Surface& f) {
  const SupersonicSurface s = dynamic::supersonic_surface(f, false);
  SupersonicWork k = dynamic::load_work(f.w);
  const float cmad = supersonic_cmad(s, f.r.r(iom::CLAD), k, "SUPCMD");
  dynamic::store_work(k, f.w);
  f.r.set(iom::CMAD, cmad);
}

}  // namespace

void SUPCMD() { cmad_step(dynamic::wing_surface()); }
void SUPHMD() { cmad_step(dynamic::tail_surface()); }

}  // namespace veldor
