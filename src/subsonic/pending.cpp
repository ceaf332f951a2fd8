// Routines of this subsystem that are empty until built.
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {

void MAIN02() {}
void M14O16() {}
void M13O15() {}
void M30O36() {}

}  // namespace veldor
