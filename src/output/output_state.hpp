// Run state owned by this subsystem beyond the shared records.
#pragma once

#include <array>
#include <string_view>

namespace veldor {

struct OutputState {
  // Columns of the page being printed that met a value which is not a
  // number or is infinite (printed as "NDM"); told once at the end of the page.
  std::array<std::string_view, 32> nonfinite{};
  int nonfinite_count = 0;
};

}  // namespace veldor
