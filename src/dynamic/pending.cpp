// Routines of this subsystem that are empty until built.
#include "dynamic/dynamic.hpp"

namespace veldor {

void M43O53() {}
void M44O54() {}
void M54O66() {}
void M45O55() {}
void M46O56() {}

}  // namespace veldor
