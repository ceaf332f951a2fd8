// Pieces of the supersonic surface and body methods that work on plain
// numbers: shock detachment, the inverse reading of the attached-shock
// normal-force chart, the lift-curve slope and aerodynamic centre charts of a
// surface, skin friction with the roughness cut-off, and thickness wave drag.
#pragma once

#include <string_view>

namespace veldor::supersonic {

// The body-alone slopes CLA and CMA against the schedule (lookups named by
// routine) and the sideslip derivatives CYB, CNB, CLB of a body of revolution.
void body_slopes(std::string_view routine);

// Largest flow deflection (radians) that an attached plane oblique shock
// turns at the normal Mach number m (gamma 1.4); 0 at m = 1 and below.
float ANGDET(float m);

// Non-linear normal-force coefficient of a surface with an attached
// leading-edge shock at beta and v = beta tan(angle of attack), read
// inversely from chart 4.1.3.3-60B.
float FIG60B(float beta, float v);

// Thickness factor of the lift-curve slope (at most 1): chart 4.1.3.2-60A at
// (p, deltay / cos L) for a subsonic leading edge (p <= 1), chart 4.1.3.2-60B
// at (1 / p, leading-edge angle in degrees) for a supersonic one.
float leading_edge_factor(float p, float deltay_over_cos, float edge_angle_deg,
                          std::string_view routine);

// The same charts as read, without the limit, with the end types of the
// reader: ep for the abscissa (p or 1 / p), ec for the curve parameter.
float leading_edge_chart(float p, float deltay_over_cos, float edge_angle_deg, int ep_lt,
                         int ep_rt, int ec_lt, int ec_rt, std::string_view routine);

// Reading of chart 4.1.3.2-56A (tan L CLA for p <= 1, beta CLA above) at
// p = beta / tan L, a_tan = A tan L and the taper ratio. fig is the figure
// text of the reading ("4.1.3.2-56A" or "4.1.3.2-56A-F"): one table serves both.
float lift_slope_chart(float p, float a_tan, float taper, std::string_view fig,
                       std::string_view routine);

// CLA / A of an unswept rectangle against beta A (chart 4.1.3.2-56G).
float rectangle_slope_chart(float beta_a, std::string_view routine);

// Lift-curve slope per radian of an exposed panel from the chart reading r:
// r / |tan L| for a subsonic edge (p <= 1), r / beta for a supersonic one.
inline float slope_from_reading(float r, float p, float tan_l, float beta) {
  const float t = tan_l < 0.0f ? -tan_l : tan_l;
  return p > 1.0f ? r / beta : r / t;
}

// Aerodynamic centre (fraction of the root chord aft of its leading edge) of
// a panel with aft-swept leading edge: chart 4.1.4.2-26A-F, its
// supersonic-edge table at (1 / p, a_tan, taper) when p > 1, else its
// subsonic-edge table at (p, a_tan, taper).
float aerodynamic_centre_chart(float p, float a_tan, float taper, std::string_view routine);

// Chart 4.1.3.2-62 (leading-edge factor of a composite panel), the sharp-edge
// curve or the round-edge curve.
float composite_edge_factor(float p, bool sharp, std::string_view routine);
// Chart 4.1.3.2-63 (trailing-edge break term) at (beta / tan L_i, tan L_te / tan L_i).
float trailing_edge_break_chart(float p, float te_ratio, std::string_view routine);
// Chart 4.1.3.2-61 (overall factor of a composite panel).
float composite_factor_chart(float x, std::string_view routine);

// High-sweep correction of the normal-force slope: chart 4.1.3.3-59A at
// (leading-edge angle in degrees, x).
float high_sweep_chart(float edge_angle_deg, float x, std::string_view routine);
// Non-linear normal force of a subsonic leading edge, chart 4.1.3.3-59B at
// (r, x); its left part (1 / r) when r > 1.
float subsonic_edge_normal_force(float r, float x, std::string_view routine);
// Non-linear normal force with the shock detached, chart 4.1.3.3-60A at
// (r, normal-force slope); its left part (1 / r) when r > 1.
float detached_normal_force(float r, float slope, std::string_view routine);
// Angle increment factor from detachment to full detachment, chart 4.1.3.3-61A.
float detachment_increment_chart(float beta, std::string_view routine);

// Turbulent skin friction of one evaluation at the chord c (ft): the
// Reynolds number rn c, cut off at the roughness-limited value of ROUGFC
// (inches), and the friction coefficient at Mach min(mach, 3).
struct Friction {
  float re = 0.0f;    // Reynolds number after the cut-off
  float rcut = 0.0f;  // cut-off Reynolds number
  float cf = 0.0f;    // skin-friction coefficient
};
Friction skin_friction(float rn, float c, float mach, float rougfc, std::string_view routine);

// Thickness wave drag of a surface (referred to sref): q / beta for a
// supersonic leading edge (p >= 1), q / |tan L| for a subsonic one, with
// q = TCEFF^2 KSHARP sw / sref when the edge is sharp (ksharp given), else
// (16/3) TCEFF^2 sw / sref plus the bluntness term of the leading-edge radius
// length r over the exposed semi-span sspne.
float wave_drag(float mach, float beta, float tan_l, float cos_l, float tceff, float ksharp,
                bool sharp, float sw, float sref, float r, float sspne);

// Chart 4.1.5.2-58 (lift-dependent drag factor of a straight-tapered surface)
// at beta SSPNE / x_t, sharp or round leading edge.
float drag_due_to_lift_chart(float x, bool sharp, std::string_view routine);

}  // namespace veldor::supersonic
