// What the supersonic surface steps share: the zero-sweep stand-in, the
// condition's Mach number and angle count, and the zero-lift drag of a
// lifting surface.
#pragma once

#include <algorithm>
#include <string_view>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"

namespace veldor::supersonic {

// While it lives, an exactly zero inboard or outboard leading-edge tangent of
// the surface record stands at 1.0E-5; it is put back to 0 at the end.
class ZeroSweep {
 public:
  explicit ZeroSweep(View<lay::SurfA> g);
  ~ZeroSweep();
  ZeroSweep(const ZeroSweep&) = delete;
  ZeroSweep& operator=(const ZeroSweep&) = delete;

 private:
  View<lay::SurfA> g_;
  bool set_[2] = {false, false};
};

// MACH of the current Mach index.
float current_mach();

// Area (both sides) of the outboard panel of a composite planform extended
// inboard to the exposed root.
float extended_outer_area(View<lay::SurfA> g, CView<lay::SurfI> in);

// Supersonic zero-lift drag of a surface (friction, wave and bluntness drag;
// for a straight-tapered surface also the lift-dependent drag factor) into
// its lifting-surface view w, at Mach number mach with the Reynolds number
// per foot rn. The caller has put the zero-sweep stand-in in place.
void zero_lift_drag(View<lay::SurfA> g, CView<lay::SurfI> in, View<lay::SupwhSurf> w, float mach,
                    float rn, std::string_view routine);

}  // namespace veldor::supersonic
