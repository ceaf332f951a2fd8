// Force-break Mach numbers and the faired transonic lift-curve slope of a
// straight-tapered surface: the subsonic slope below the force break, the
// changes at and after it from the thickness charts, the supersonic slope at
// Mach 1.4, joined by the fairing curve.
#include <cmath>

#include "lookup/lookup.hpp"
#include "transonic/surface_methods.hpp"
#include "transonic/transonic.hpp"

namespace veldor::trans {
namespace {

// Force-break Mach number at zero sweep: aspect-ratio curves against
// 100 t/c.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_2_53A{"4.1.3.2-53A", "TRSONI",
    {0, 1, 2, 3, 4, 6, 8}, {0, 2, 4, 6, 8, 10, 12, 14},
    {{1, 1, 1, 1, 1, 1, 1, 1},
     {1, 0.9846, 0.9708, 0.9577, 0.9452, 0.9331, 0.9212, 0.9097},
     {1, 0.9746, 0.9534, 0.934, 0.9158, 0.8983, 0.8816, 0.8654},
     {1, 0.9676, 0.9419, 0.9189, 0.8974, 0.8771, 0.8577, 0.839},
     {1, 0.9624, 0.9338, 0.9083, 0.8848, 0.8628, 0.8417, 0.8216},
     {1, 0.9553, 0.9229, 0.8946, 0.8688, 0.8446, 0.8218, 0.7999},
     {1, 0.9506, 0.916, 0.8861, 0.8589, 0.8336, 0.8097, 0.787}}, {2, -1}, {2, 2}};

// Force-break Mach number with sweep: curves of the zero-sweep value against
// the half-chord sweep in radians.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_2_53B{"4.1.3.2-53B", "TRSONI",
    {0.799, 0.85, 0.9, 0.95, 1.0}, {0, 0.17453, 0.34907, 0.5236, 0.69813, 1.0472, 1.22173, 1.5708},
    {{0.799, 0.805, 0.8224, 0.849, 0.8817, 0.9493, 0.9762, 1},
     {0.85, 0.8564, 0.8742, 0.9002, 0.9295, 0.979, 0.9928, 1},
     {0.9, 0.9067, 0.9244, 0.9477, 0.9699, 0.9956, 0.9992, 1},
     {0.95, 0.9568, 0.9723, 0.9873, 0.996, 0.9999, 1, 1},
     {1, 1, 1, 1, 1, 1, 1, 1}}, {2, 0}, {0, 2}};

// Lift-curve-slope factor at the force break: aspect-ratio curves against
// 100 t/c.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_2_54A{"4.1.3.2-54A", "TRSONI",
    {1, 2, 3, 4, 6, 8}, {0, 2, 4, 6, 8, 12, 14},
    {{1.09, 1.09, 1.09, 1.09, 1.09, 1.09, 1.09},
     {1.09, 1.09, 1.09, 1.09, 1.09, 1.09, 1.09},
     {1.09, 1.09, 1.09, 1.09, 1.09, 1.09, 1.09},
     {1.09, 1.09, 1.09, 1.09, 1.09, 1.09, 1.09},
     {1.09, 1.09, 1.09, 1.09, 1.09, 1.09, 1.09},
     {1.09, 1.09, 1.09, 1.09, 1.09, 1.09, 1.09}}, {1, 2}, {2, 2}};

// Lift-curve-slope loss at 0.07 beyond the force break: aspect-ratio curves
// against 100 t/c.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_2_54B{"4.1.3.2-54B", "TRSONI",
    {1, 2, 3, 4, 6, 8}, {0, 4, 6, 8, 10, 12, 14},
    {{-0.14, -0.04821, -0.003571, 0.02357, 0.04071, 0.05786, 0.075},
     {-0.08, -0.005357, 0.03071, 0.04929, 0.05786, 0.06643, 0.075},
     {-0.06, 0.008929, 0.04214, 0.05786, 0.06357, 0.06929, 0.075},
     {-0.05, 0.01607, 0.04786, 0.06214, 0.06643, 0.07071, 0.075},
     {-0.04, 0.02321, 0.05357, 0.06643, 0.06929, 0.07214, 0.075},
     {-0.035, 0.02679, 0.05643, 0.06857, 0.07071, 0.07286, 0.075}}, {2, 2}, {0, 1}};

// Lift-curve-slope loss at 0.14 beyond the force break against 100 t/c.
// chart-data: published
constexpr Chart1 fig_4_1_3_2_54C{"4.1.3.2-54C", "TRSONI",
    {0, 2, 4, 6, 8, 16}, {-0.04, 0.01, 0.075, 0.13, 0.15, 0.15}, {2, 1}};

}  // namespace

ForceBreak force_break(float tovc, float aspect, float sweep_c2) {
  ForceBreak f;
  f.mfb0 = TLINEX(fig_4_1_3_2_53A, aspect, 100.0f * tovc);
  f.mfb = TLINEX(fig_4_1_3_2_53B, f.mfb0, sweep_c2);
  return f;
}

float subsonic_denominator(const SlopeInput& in, float beta) {
  const float ak = in.aspect / in.kappa;
  const float arg = ak * ak * (beta * beta + in.tan_c2 * in.tan_c2) + 4.0f;
  return 2.0f + (arg > 0.0f ? std::sqrt(arg) : 2.0f);
}

SlopeTable slope_table(const SlopeInput& in, float mfb, float cla14, float dcladm, float mach) {
  SlopeTable t;
  const float tc = 100.0f * in.tovc;
  t.loss07 = TLINEX(fig_4_1_3_2_54B, in.aspect, tc);
  t.factor = TLINEX(fig_4_1_3_2_54A, in.aspect, tc);
  t.beta_fb = mfb > 0.98f ? 0.0f : std::sqrt(1.0f - mfb * mfb);
  const float a0 = 2.0f * PI * in.aspect / RAD;
  t.cla_sub = a0 / subsonic_denominator(in, t.beta_fb);
  t.cla06 = a0 * in.sexp_sref / subsonic_denominator(in, 0.8f);

  // First table point: 0.75, lowered below the force break and to the
  // current Mach number, with the subsonic slope and its Mach derivative.
  float ml = 0.75f;
  if (mfb - 0.1f < 0.75f) ml = mfb - 0.1f;
  if (ml > mach) ml = mach;
  const float ak = in.aspect / in.kappa;
  const float root = subsonic_denominator(in, std::sqrt(1.0f - ml * ml)) - 2.0f;
  const float cla_ml = a0 * in.sexp_sref / (root + 2.0f);
  t.s1 = a0 * ml * ak * ak * in.sexp_sref / ((root + 2.0f) * (root + 2.0f) * root);

  t.cla_fb = t.cla_sub * t.factor * in.sexp_sref;
  t.cla_07 = (1.0f - t.loss07) * t.cla_fb;
  t.loss14 = TLIN1X(fig_4_1_3_2_54C, tc);
  t.cla_14 = (1.0f - t.loss14) * t.cla_fb;

  t.mach = {ml, mfb, mfb + 0.07f, mfb + 0.14f, 1.4f};
  t.cla = {cla_ml, t.cla_fb, t.cla_07, t.cla_14, cla14};
  t.faired = TRANF(t.mach, t.cla, t.s1, dcladm, mach);
  return t;
}

}  // namespace veldor::trans
