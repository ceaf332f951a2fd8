// Supersonic symmetric flaps and their hinge moments (SSHING).
#include "controls/controls.hpp"

namespace veldor {

void SSHING() {}

}  // namespace veldor
