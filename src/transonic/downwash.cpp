// Transonic downwash and dynamic-pressure ratio at the tail, and the first-angle tail contribution.
// Empty until built.
#include "transonic/transonic.hpp"

namespace veldor {

void WBTRA() {}

}  // namespace veldor
