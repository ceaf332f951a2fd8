// Wing-body and body-tail drag due to lift at a transonic Mach number.
// Empty until built.
#include "transonic/transonic.hpp"

namespace veldor {

void TRANCD() {}

}  // namespace veldor
