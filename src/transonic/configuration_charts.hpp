// Chart readers of the transonic configuration steps whose charts live in a
// file of their own (moment_charts.cpp).
#pragma once

#include <string_view>

namespace veldor::trans {

// Aerodynamic centre over the exposed root chord at the transonic similarity
// point k (chart 4.1.4.2-30AD) of a surface of A tan L = at, A tau^(1/3) = at3
// and exposed taper ratio taper.
float similarity_centre(float at, float at3, float k, float taper, std::string_view routine);

// Thickness correction of the aerodynamic centre just beyond the force break
// (chart 4.1.4.2-33, which gives it in per cent), as a fraction of the
// exposed root chord, at 100 t/c and A cos^2 of the half-chord sweep.
float thickness_centre_shift(float tc100, float acos2, std::string_view routine);

// CDL / CL^2 over tau^(1/3) of a surface (charts 4.1.5.2-55A at A tan L 0
// and -55B at 3, linear in A tan L between them) at X1 = (M^2 - 1) /
// tau^(2/3), X2 = A tau^(1/3), the taper ratio and A tan L.
float drag_due_to_lift_factor(float x1, float x2, float taper, float atan_le);

// Drag-divergence Mach number of the wing-body-tail (chart 4.5.3.1-19
// through its unit scales) at the quarter-chord sweep in degrees, t/c, the
// exposed aspect and taper ratios and the body type; kept inside 0.7 to 1.1,
// where the drag rise is drawn; UNUSED where an input has no value.
float drag_divergence_mach(float sweep_deg, float tovc, float aspect, float taper, float body_type);

}  // namespace veldor::trans
