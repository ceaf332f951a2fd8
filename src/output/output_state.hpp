// Run state owned by this subsystem beyond the shared records.
#pragma once

#include <array>
#include <string_view>

#include "blocks/word.hpp"

namespace veldor {

// The dynamic-derivative words of the result blocks (words 201-380 of each of
// the eleven blocks) and the five dynamic-derivative incrementals of POWR.
struct DynamicWords {
  bool kept = false;
  std::array<std::array<Word, 180>, 11> blocks{};
  std::array<Word, 5> incrementals{};
};

struct OutputState {
  // Columns of the page being printed that met a value which is not a
  // number or is infinite (printed as "NDM"); told once at the end of the page.
  std::array<std::string_view, 32> nonfinite{};
  int nonfinite_count = 0;
  // The dynamic derivatives the dynamic pass left for the current condition,
  // kept when its pages print, so that the pages of its ground-effect passes
  // show them and not the device results the high-lift pass wrote over them.
  DynamicWords dynamic;
  // The words the ground-effect pages put aside while they print the kept ones.
  DynamicWords device;
};

}  // namespace veldor
