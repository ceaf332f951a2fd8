// Planform and synthesis geometry routines used only inside this subsystem.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "blocks/flolog.hpp"
#include "blocks/surfdata.hpp"
#include "blocks/surfi.hpp"

namespace veldor {

// Wing-body synthesis values (BDATA words 65-67, 77-79, 86, WINGD word 172).
void SYNDIM();

// The chord fraction of the unswept line of a surface from the degrees of its
// combined leading-edge, quarter-chord, half-chord and trailing-edge sweeps.
float unswept_line(float sle, float sc4, float sc2, float ste);

// One lifting surface as the geometry step sees it.
struct SurfaceRef {
  std::string_view name;  // as printed in messages
  Wd<lay::Flolog> given;  // FLOLOG word of its planform namelist
  View<lay::SurfA> g;     // part-A record
  View<lay::SurfI> p;     // planform input block
};
// Wing, horizontal tail, vertical tail, ventral fin.
std::array<SurfaceRef, 4> surfaces();

}  // namespace veldor
