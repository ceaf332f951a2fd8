// Sine, cosine and tangent of an angle in degrees.
#pragma once

#include <cmath>

#include "blocks/constants.hpp"

namespace veldor {

inline float sind(float a) { return std::sin(a * DEGRAD); }
inline float cosd(float a) { return std::cos(a * DEGRAD); }
inline float tand(float a) { return std::tan(a * DEGRAD); }

}  // namespace veldor
