// Supersonic pitching moment due to pitch rate of the wing (SUPCMQ) and the
// horizontal tail (SUPHMQ), and the transonic CMQ blended in lift-curve slope
// between the force-break point and Mach 1.2 (the wing below the force break
// between Mach 0.6 and the force break).
#include <cmath>

#include "blocks/constants.hpp"
#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "dynamic/supersonic_rate_charts.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

// Functions of the trailing-edge parameter X9 of the triangular-wing CMQ.
// chart-data: published
constexpr Chart1 fig_7_1_1_2_8a{"7.1.1.2-8", "SUPCMQ",
                                {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.65,
                                 0.7, 0.75, 0.8},
                                {-0.17, -0.15, -0.13, -0.1, -0.06, 0, 0.04, 0.09, 0.17, 0.26, 0.39,
                                 0.62, 0.8, 1.1, 1.44, 2},
                                {1, 1}};
// chart-data: published
constexpr Chart1 fig_7_1_1_2_8b{"7.1.1.2-8", "SUPCMQ",
                                {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.65,
                                 0.7, 0.75, 0.8, 0.85},
                                {3.9, 3.35, 2.8, 2.2, 1.65, 1, 0.07, 0.035, -0.005, -0.5, -1, -1.6,
                                 -2.2, -2.4, -2.9, -3.7, -6},
                                {1, 1}};

// A blend in lift-curve slope from (cla0, y0) to (cla1, y1), read at cla;
// UNUSED where either end is missing or the two slopes coincide.
float slope_blend(float cla, float cla0, float y0, float cla1, float y1) {
  if (is_marker(cla) || is_marker(cla0) || is_marker(y0) || is_marker(cla1) || is_marker(y1))
    return UNUSED;
  if (cla1 == cla0) return UNUSED;
  return y0 + (cla - cla0) / (cla1 - cla0) * (y1 - y0);
}

}  // namespace

float lift_slope_mach06(float aspect, float clamo, float tan_half, float se, float sref) {
  if (is_marker(clamo) || !(clamo > 0.0f) || !(sref > 0.0f)) return UNUSED;
  const float g = 2.0f * PI * aspect * DEGRAD;
  const float r = g / clamo;
  return g / (2.0f + std::sqrt(r * r * (0.64f + tan_half * tan_half) + 4.0f)) * se / sref;
}

float supersonic_cmq(const SupersonicSurface& s, const SupersonicCmqIn& in, SupersonicWork& w,
                     const char* routid) {
  if (!s.straight) return UNUSED;
  const float tan_le = s.tan_le == 0.0f ? 1.0e-5f : s.tan_le;
  if (is_marker(s.beta) || !(s.beta > 0.0f) || !(s.aspect > 0.0f) || !(s.cref > 0.0f) || !(s.sref > 0.0f) ||
      !(tan_le > 0.0f))
    return UNUSED;
  // Slope per radian: the supersonic record's, or at transonic Mach the
  // Mach-1.2 slope of the transonic table.
  const float cla_rad = in.transonic ? (is_marker(in.cla_12) ? UNUSED : in.cla_12 * RAD)
                                     : s.cla_rad;
  const float cot = 1.0f / tan_le;
  const float m = s.beta * cot;
  const float k = s.se * s.ce / (s.sref * s.cref);
  const float ba = s.beta * s.aspect;
  const float ce_cref = s.ce / s.cref;
  const float x9 = 1.0f - 4.0f * cot / s.aspect;
  const float xc = 0.66667f * s.xext;
  w.xac_cref = is_marker(s.xacs) ? UNUSED : s.xacs * s.cr / s.cref;
  float taper = s.taper;
  float t0 = 10.0f, w0 = UNUSED;

  if (m >= 1.0f) {
    // Supersonic leading edge: -beta CMQ about the aerodynamic centre at the
    // leading-edge angle arctan(1 / m) in degrees.
    const float theta = std::atan(1.0f / m) * RAD;
    const float y = TLIN3X(supersonic_rate_charts::fig_7_1_1_2_10, ba, theta, taper, routid);
    w.cmq_ac = -(y / (RAD * s.beta)) * k * ce_cref;
  } else {
    if (taper > 0.75f) return UNUSED;
    if (taper > 0.0f && taper < 0.25f) {
      t0 = taper;
      taper = 0.0f;
    }
    if (taper == 0.0f) {
      w.one_minus_x9 = 1.0f - x9;
      w.cmq_x9_a = INTERX(fig_7_1_1_2_8a, x9, routid) * w.one_minus_x9;
      w.cmq_x9_b = INTERX(fig_7_1_1_2_8b, x9, routid);
      const bool have = !is_marker(w.tri_e) && !is_marker(w.tri_g) && !is_marker(w.clq_ac) &&
                        !is_marker(s.xacs) && !is_marker(cla_rad);
      if (have) {
        const float xb = (s.cr * s.xacs - xc) / s.cref;
        w.cmq_ac = -0.01028f * s.aspect *
                       (w.tri_g * w.cmq_x9_b + 5.3333f * w.tri_e * w.cmq_x9_a / w.one_minus_x9) +
                   w.clq_ac * xb + 2.0f * xb * xb * cla_rad / RAD;
      } else {
        w.cmq_ac = UNUSED;
      }
      if (t0 < 5.0f) {
        w0 = w.cmq_ac;
        taper = 0.25f;
      }
    }
    if (taper != 0.0f) {
      // Tapered planform with a subsonic leading edge: -beta CMQ about the
      // root leading edge, moved to the aerodynamic centre with the CLQ
      // chart's value (work word 14) the CLQ routine left.
      const float y = TLIN3X(supersonic_rate_charts::fig_7_1_1_2_9, ba, m, taper, routid);
      w.cmq_ac = is_marker(w.xac_cref) || is_marker(w.clq_chart)
                     ? UNUSED
                     : (w.xac_cref * w.clq_chart - y * ce_cref) * k / (RAD * s.beta);
      if (t0 < 0.25f)
        w.cmq_ac = is_marker(w0) || is_marker(w.cmq_ac) ? UNUSED : w0 + 4.0f * t0 * (w.cmq_ac - w0);
    }
  }
  if (is_marker(w.cmq_ac) || is_marker(in.clq) || is_marker(s.arms)) return UNUSED;
  const float cmq = in.clq * s.arms + w.cmq_ac;
  if (!in.transonic) return cmq;

  // Transonic: blend in lift-curve slope.
  if (in.tail || s.mach > in.mach_fb)
    return slope_blend(in.cla, in.cla_fb, in.cmq_fb, in.cla_12, cmq);
  const float f = cmq_mach_factor(0.6f, s.aspect, in.cos4, in.tan4);
  const float cmq06 = is_marker(in.cmq0) || f == UNUSED ? UNUSED : in.cmq0 * f;
  const float cla06 = lift_slope_mach06(s.aspect, in.clamo, in.tan_half, s.se, s.sref);
  return slope_blend(in.cla, in.cla_fb, in.cmq_fb, cla06, cmq06);
}

}  // namespace veldor

namespace veldor {
namespace {

void cmq_step(const dynamic::Surface& f) {
  const bool tr = dynamic::transonic();
  SupersonicSurface s = dynamic::supersonic_surface(f, tr);
  if (!tr) {
    const float m = dynamic::mach();
    s.beta = m > 1.0f ? std::sqrt(m * m - 1.0f) : UNUSED;
  }
  SupersonicCmqIn in;
  in.transonic = tr;
  in.tail = f.tail;
  in.clq = f.r.r(iom::CLQ);
  if (tr) {
    in.cla = f.r.r(iom::CLA);
    in.cla_fb = f.tra.r(sbeta::tra::CLAFB);
    in.mach_fb = f.tra.r(sbeta::tra::MFB);
    in.cmq_fb = f.w.r(dyn::CMQFB);
    in.cmq0 = f.w.r(dyn::CMQ0);
    in.cla_12 = dynamic::slope_at_12(f, "SUPCMQ");
    in.cos4 = f.g.angle(surf::SWC4I).cos();
    in.tan4 = f.g.angle(surf::SWC4I).tan();
    in.clamo = f.in.r(surfi::CLAMO);
    in.tan_half = f.g.angle(surf::SWC2).tan();
  }
  SupersonicWork k = dynamic::load_work(f.w);
  const float cmq = supersonic_cmq(s, in, k, "SUPCMQ");
  dynamic::store_work(k, f.w);
  if (s.straight) f.r.set(iom::CMQ, cmq);
}

}  // namespace

void SUPCMQ() { cmq_step(dynamic::wing_surface()); }
void SUPHMQ() { cmq_step(dynamic::tail_surface()); }

}  // namespace veldor
