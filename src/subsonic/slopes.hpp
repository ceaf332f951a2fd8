// Slopes of a coefficient curve against the angles of attack, where the
// curve may hold markers instead of numbers.
#pragma once

#include <cstddef>
#include <string_view>

#include "lookup/chart.hpp"

namespace veldor {

// The slope at angle index i of the curve y over the angles x (the first
// y.size() of them), read by the one-variable lookup with end types 0 under
// the figure text fig and the routine text routid. An angle whose own value
// is a marker keeps that marker; a slope whose three points include a marker
// has no value ("NA").
float curve_slope(Reals x, Reals y, std::size_t i, std::string_view fig, std::string_view routid);

}  // namespace veldor
