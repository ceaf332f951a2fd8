// Routines of this subsystem that are empty until built.
#include "controls/controls.hpp"

namespace veldor {

void M47O57() {}

}  // namespace veldor
