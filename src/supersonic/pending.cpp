// Routines of this subsystem that are empty until built.
#include "supersonic/supersonic.hpp"

namespace veldor {

void MAIN04() {}

}  // namespace veldor
