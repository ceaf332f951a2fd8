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

}  // namespace veldor::trans
