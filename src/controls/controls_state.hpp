// Run state owned by the high-lift and control pass beyond the shared records.
#pragma once

#include <array>

#include "blocks/word.hpp"

namespace veldor {

struct ControlsState {
  // Ground effect after a high-lift pass: the words 201 onward of the eleven
  // result blocks (IBODY and IWING 200 words, the others 180) and POWR as the
  // regime and dynamic passes left them, put back after the device pages so
  // that the ground-effect pages print the condition's dynamic derivatives,
  // never device results; and the lift increments of the symmetric device per
  // deflection, which ground effect reads instead.
  std::array<Word, 2 * 200 + 9 * 180 + 315> saved{};
  std::array<float, 10> ground_dcl{};
  bool ground_dcl_set = false;
};

}  // namespace veldor
