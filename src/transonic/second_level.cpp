// Second-level fairing of lift, drag and rolling moment, and the tail-on build-up with the normal and axial forces.
// Empty until built.
#include "transonic/transonic.hpp"

namespace veldor {

void SECLEV() {}

}  // namespace veldor
