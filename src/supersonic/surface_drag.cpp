// Zero-lift drag pieces of a supersonic lifting surface: turbulent skin
// friction with the roughness cut-off of the Reynolds number, thickness wave
// drag with the leading-edge bluntness term, and the lift-dependent drag
// factor of a straight-tapered surface.
#include <algorithm>
#include <cmath>

#include "lookup/lookup.hpp"
#include "subsonic/subsonic.hpp"
#include "supersonic/methods.hpp"

namespace veldor::supersonic {
namespace {

// Logarithm of the cut-off Reynolds-number coefficient against Mach.
// chart-data: published
constexpr Chart1 fig_4_1_5_1_27{"4.1.5.1-27", "SUPDRG", {0, 1, 2, 3},
    {1.5778, 1.67221, 1.98509, 2.28874}, {0, 0}};

// chart-data: published
constexpr Chart1 fig_4_1_5_2_58_sharp{"4.1.5.2-58", "SUPDRG", {0, 0.28, 0.4, 0.5, 1.87},
    {0.54, 0.54, 0.559, 0.6, 1.95}, {0, 1}};
// chart-data: published
constexpr Chart1 fig_4_1_5_2_58_round{"4.1.5.2-58", "SUPDRG", {0, 0.28, 0.4, 0.5, 1.87},
    {0.54, 0.54, 0.593, 0.68, 2.0}, {0, 1}};

}  // namespace

Friction skin_friction(float rn, float c, float mach, float rougfc, std::string_view routine) {
  Friction f;
  const float mc = std::min(mach, 3.0f);
  const float lk = 12.0f * c / rougfc;
  const float intercept = TBFUNX(mc, fig_4_1_5_1_27, routine).y;
  f.rcut = std::pow(10.0f, intercept) * std::pow(lk, 1.0482f);
  f.re = std::min(rn * c, f.rcut);
  // A panel without chord (the inboard panel of a pointed break) has no
  // skin friction.
  f.cf = f.re > 0.0f ? FIG26(f.re, mc) : 0.0f;
  return f;
}

float wave_drag(float mach, float beta, float tan_l, float cos_l, float tceff, float ksharp,
                bool sharp, float sw, float sref, float r, float sspne) {
  // A forward-swept edge has the wave drag of the aft-swept edge of the same
  // sweep: the edge parameter and the division take |tan L|.
  const float t = std::fabs(tan_l);
  const float p = beta / t;
  const float tc2 = tceff * tceff;
  if (sharp) {
    const float q = tc2 * ksharp * sw / sref;
    return p >= 1.0f ? q / beta : q / t;
  }
  const float mc = mach * cos_l;
  const float mc3 = mc * mc * mc;
  const float k = 1.28f * mc3 * cos_l * cos_l * cos_l / (1.0f + mc3);
  const float cd_le = k * (2.0f * r) * (2.0f * sspne) / (sref * cos_l);
  const float q = (16.0f / 3.0f) * tc2 * sw / sref;
  return (p >= 1.0f ? q / beta : q / t) + cd_le;
}

float drag_due_to_lift_chart(float x, bool sharp, std::string_view routine) {
  return sharp ? INTERX(fig_4_1_5_2_58_sharp, x, routine) : INTERX(fig_4_1_5_2_58_round, x, routine);
}

}  // namespace veldor::supersonic
