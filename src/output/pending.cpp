// Routines of this subsystem that are empty until built.
#include "output/pages.hpp"

namespace veldor {

// The transonic data-fairing sections (built with the transonic
// configurations).
void PRNSEC(int) {}

}  // namespace veldor
