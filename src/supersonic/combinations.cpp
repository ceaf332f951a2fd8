// Supersonic combinations: wing-body and body-tail with the vertical panels
// (M20O24), downwash and dynamic-pressure ratio at the horizontal tail
// (M21O25), wing-body-tail and complete configuration (M28O34).
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "run/run.hpp"
#include "subsonic/combos.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic/supersonic.hpp"

namespace veldor {

namespace supersonic {

int angles_in_use() { return std::clamp(st().overly.ival(overly::NALPHI), 0, 20); }

float mach_now() {
  const State& s = st();
  return s.flgtcd.r(flgtcd::MACH + (std::clamp(s.overly.ival(overly::IMACH), 1, 20) - 1));
}

}  // namespace supersonic

void M20O24() {}
void M21O25() {}
void M28O34() {}

}  // namespace veldor
