// Transonic aerodynamic centres, moment slopes and the zero-lift moment of the pairs.
// Empty until built.
#include "transonic/transonic.hpp"

namespace veldor {

void TRANCM() {}
void TRHTCM() {}
void TRACM0() {}

}  // namespace veldor
