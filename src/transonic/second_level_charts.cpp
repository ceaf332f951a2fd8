// Charts of the second-level fairing: the transonic drag-due-to-lift factor
// of a surface (WINGCL) and the drag-divergence Mach number of the
// wing-body-tail (WBTCDO).
#include <algorithm>

#include "lookup/lookup.hpp"
#include "transonic/configuration_charts.hpp"
#include "transonic/step_common.hpp"

namespace veldor::trans {
namespace {

// 4.1.5.2-55A (A tan L 0) and -55B (A tan L 3): CDL / CL^2 over tau^(1/3)
// against X1 = (M^2 - 1) / tau^(2/3), X2 = A tau^(1/3) and the taper ratio.
// No ordinate is published. The drag due to lift of a surface without
// leading-edge suction, CDL / CL^2 = 1 / CLA (per radian), is a function of
// X1 and X2 alone in transonic similarity: below and at Mach 1 with the
// lifting-line slope 2 pi A / (2 + sqrt(A^2 beta^2 + (A tan L)^2 + 4)),
// A beta = X2 sqrt(-X1), so V = (2 + sqrt(4 + (A tan L)^2 - X1 X2^2)) /
// (2 pi X2); above Mach 1 not below the supersonic two-dimensional value
// sqrt(X1) / 4, with the tip loss 1 - 1 / (2 A beta) of the rectangular
// planform on 55A. The taper ratio has no part in it.
constexpr Chart3<7, 6, 4> make_55(double atan_le) {
  Chart3<7, 6, 4> c{"4.1.5.2-55A", "WINGCL", {-4, -3, -2, -1, 0, 1, 2}, {0.5, 0.75, 1, 1.5, 1.75, 2},
                    {0, 0.2, 0.5, 1}, {}, {1, 1}, {1, 1}, {1, 1}};
  if (atan_le != 0.0) c.fig = "4.1.5.2-55B";
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 6; ++j) {
      const double x1 = c.x1[i], x2 = c.x2[j];
      const double sonic_side = x1 < 0.0 ? x1 : 0.0;
      const double sub =
          (2.0 + root(4.0 + atan_le * atan_le - sonic_side * x2 * x2)) / (2.0 * static_cast<double>(PI) * x2);
      double v = sub;
      if (x1 > 0.0) {
        const double rb = root(x1);
        double sup = rb / 4.0;
        if (atan_le == 0.0) sup = x2 * rb > 1.0 ? rb / (4.0 * (1.0 - 1.0 / (2.0 * x2 * rb))) : 0.0;
        v = sup > sub ? sup : sub;
      }
      for (int k = 0; k < 4; ++k) c.y[k][i][j] = static_cast<float>(v);
    }
  return c;
}
// chart-data: interpolated
constexpr Chart3<7, 6, 4> fig_4_1_5_2_55A = make_55(0.0);
// chart-data: interpolated
constexpr Chart3<7, 6, 4> fig_4_1_5_2_55B = make_55(3.0);

// 4.5.3.1-19: the drag-divergence Mach number of a wing-body-tail through
// three unit scales. Given: the Z-unit table and the start of the MDD scale,
// 0.755 at Z-unit 0 for body type 1. No other ordinate is published. The
// scales are laid out so that, at aspect ratio 4 and taper 0.5, the chain
// gives the thin-section drag-divergence relation 0.87 / cos L - (t/c) /
// cos^2 L (quarter-chord sweep L, held at most 0.98): the X-unit is that
// Mach number less 0.755 in steps of 0.025, the Y-unit 1.25 X-units plus
// 0.25 per unit of aspect ratio below 4 (a lower aspect ratio diverges
// later), the MDD scale 0.755 + 0.02 Z-units for every body type (no
// ordinate tells the body types apart).
constexpr Chart2<7, 8> make_19x() {
  Chart2<7, 8> c{"4.5.3.1-19  ", "WBTCDO", {0, 10, 20, 30, 40, 50, 60}, {0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1, 0.12},
                 {}, {1, 1}, {2, 2}};
  constexpr double kCos[7] = {1.0, 0.98480775, 0.93969262, 0.86602540, 0.76604444, 0.64278761, 0.5};
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 8; ++j) {
      double m = 0.87 / kCos[i] - c.x2[j] / (kCos[i] * kCos[i]);
      if (m > 0.98) m = 0.98;
      c.y[i][j] = static_cast<float>((m - 0.755) / 0.025);
    }
  return c;
}
// chart-data: interpolated
constexpr Chart2<7, 8> fig_19_x = make_19x();

constexpr Chart2<5, 10> make_19y() {
  Chart2<5, 10> c{"4.5.3.1-19  ", "WBTCDO", {2, 3, 4, 6, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {1, 1}, {1, 1}};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 10; ++j) c.y[i][j] = static_cast<float>(1.25 * c.x2[j] + 0.25 * (4.0 - c.x1[i]));
  return c;
}
// chart-data: interpolated
constexpr Chart2<5, 10> fig_19_y = make_19y();

// chart-data: published
constexpr Chart2<3, 3> fig_19_z{"4.5.3.1-19  ", "WBTCDO", {0, 0.5, 1}, {0, 8, 16},
                                {{0.13, 7.78, 15.43}, {0.13, 8.18, 16.23}, {0.13, 8.53, 16.93}}, {1, 1}, {1, 1}};

constexpr Chart2<3, 13> make_19m() {
  Chart2<3, 13> c{"4.5.3.1-19  ", "WBTCDO", {1, 2, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {1, 1}, {1, 1}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 13; ++j) c.y[i][j] = static_cast<float>(0.755 + 0.02 * c.x2[j]);
  return c;
}
// chart-data: interpolated
constexpr Chart2<3, 13> fig_19_mdd = make_19m();
static_assert(fig_19_mdd.y[0][0] == 0.755f);

}  // namespace

float drag_due_to_lift_factor(float x1, float x2, float taper, float atan_le) {
  const float va = TLIN3X(fig_4_1_5_2_55A, x1, x2, taper, "WINGCL");
  const float vb = TLIN3X(fig_4_1_5_2_55B, x1, x2, taper, "WINGCL");
  const float xs[2] = {0.0f, 3.0f};
  const float ys[2] = {va, vb};
  return TBFUNX(atan_le, Reals(xs), Reals(ys), 1, 1, "4.1.5.2-55A,B   ", "WINGCL").y;
}

float drag_divergence_mach(float sweep_deg, float tovc, float aspect, float taper, float body_type) {
  if (!values({sweep_deg, tovc, aspect, taper, body_type})) return UNUSED;
  const float x = TLINEX(fig_19_x, sweep_deg, tovc);
  const float y = TLINEX(fig_19_y, aspect, x);
  const float z = TLINEX(fig_19_z, taper, y);
  const float mdd = TLINEX(fig_19_mdd, body_type, z);
  // The drag rise is drawn between Mach 0.7 and 1.1 through MDD: it stays
  // inside them.
  return std::clamp(mdd, 0.705f, 1.095f);
}

}  // namespace veldor::trans
