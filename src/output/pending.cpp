// Routines of this subsystem that are empty until built.
#include "output/pages.hpp"

namespace veldor {

void AUXOUT() {}

}  // namespace veldor
