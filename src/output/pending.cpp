// Routines of this subsystem that are empty until built.
#include "output/pages.hpp"

namespace veldor {

void M39O47() {}
void AUXOUT() {}
void WPLOT() {}

}  // namespace veldor
