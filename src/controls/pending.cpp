// Routines of this subsystem that are empty until built.
#include "controls/controls.hpp"

namespace veldor {

void MAIN05() {}
void MAIN06() {}
void MAIN07() {}
void M42O52() {}
void M47O57() {}

}  // namespace veldor
