// Small helpers shared by the transonic configuration steps.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"

namespace veldor::trans {

inline bool given(Wd<lay::Flolog> w) { return st().flolog.ival(w) == 1; }

// The Mach index of the condition (1 to 20) and its Mach number.
inline int mach_index() { return std::clamp(st().overly.ival(overly::IMACH), 1, 20); }
inline float current_mach() { return st().flgtcd.r(flgtcd::MACH + (mach_index() - 1)); }

// A number that is neither a marker nor a non-number.
inline bool value(float v) { return !is_marker(v) && std::isfinite(v); }
inline bool values(std::initializer_list<float> v) {
  return std::all_of(v.begin(), v.end(), [](float x) { return value(x); });
}
// A value held in the blocks' words whose size is that of a marker (a blank
// row, a missing value of any kind).
inline bool missing_in_magnitude(float v) { return std::fabs(v) == UNUSED; }

// The result, or UNUSED where it is not a finite number.
inline float or_unused(float v) { return std::isfinite(v) ? v : UNUSED; }

}  // namespace veldor::trans
