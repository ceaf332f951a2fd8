// Routines of this subsystem that are empty until built.
#include "transonic/transonic.hpp"

namespace veldor {

void MAIN03() {}

}  // namespace veldor
