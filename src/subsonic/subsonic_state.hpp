// Run state owned by this subsystem beyond the shared records.
#pragma once

#include <array>
#include <cstdint>

namespace veldor {

struct SubsonicState {
  // Ground effect: which of IBW, IBWH, IBWV and IBWHV held free-air results
  // at the first height of the first deflection of the condition (a height
  // without ground effect leaves NA in the blocks for its pages).
  bool ground_free_air[4] = {};
  // The free-air lift and moment slopes of IBWV (CLA then CMA, 20 each),
  // which the save area in BDATA does not hold.
  float ground_ibwv_slopes[40] = {};
  // Section-slope gaps of the case (wing, horizontal tail, vertical tail,
  // ventral fin): the Mach indices already told, one bit each, and the
  // surfaces without the Mach-0 slope of the zero-Mach lift pass.
  std::array<std::uint32_t, 4> slope_told{};
  std::array<bool, 4> no_zero_mach{};
};

}  // namespace veldor
