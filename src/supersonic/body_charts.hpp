// Chart readings of the supersonic body method (routine text "SUPBOD").
#pragma once

namespace veldor::supersonic {

// Nose normal-force slope per radian: 4.2.1.1-21B (cone) or -21A (ogive)
// at (beta / f_N, f_A / f_N).
float nose_slope_chart(bool cone, float x1, float x2);
// Boattail slope factor against fineness over beta (4.2.1.1-22A) and flare
// slope factor against d_B / d_A (4.2.1.1-22B).
float boattail_slope_chart(float x);
float flare_slope_chart(float x);
// Cross-flow drag coefficient against the cross-flow Mach number (4.2.1.2-35B).
float crossflow_drag_chart(float mc);
// Nose centre of pressure over the nose and afterbody length: 4.2.2.1-23B
// (cone) or -23A at (beta / f_N, f_A / f_N), the right-hand table at
// f_N / beta when beta / f_N > 1.
float nose_cp_chart(bool cone, float x1, float x2);
// Boattail centre of pressure (4.2.2.1-24) at (beta tan angle, d_B / d_A);
// flare moment term (4.2.2.1-25A) at (angle in degrees, d_A / d_B).
float boattail_cp_chart(float beta_tan, float ratio);
float flare_cp_chart(float angle_deg, float ratio);
// Wave drag over (d_max / 2L)^2: 4.2.3.1-28 (conical) or -27 (ogival) at
// ((d_min / d_max)^2, 2L / (beta d_max)).
float wave_drag_chart(bool conical, float x1, float x2);
// Afterbody wave drag (4.2.3.1-44A) at ((d / d_A)^2, BLN / L).
float afterbody_wave_chart(float x1, float x2);
// Base pressure coefficient behind a boattail or flare: 4.2.3.1-55
// (conical) or -50 at (Mach, d_B / d_max, boattail fineness).
float base_pressure_chart(bool conical, float mach, float ratio, float fineness);
// Base-drag coefficient of a cylindrical base on its section (4.2.3.1-60).
float base_drag_chart(float mach);

}  // namespace veldor::supersonic
