// The input stages' routines that only run control and input use.
#pragma once

#include <span>

namespace veldor {

// The namelist pass of a collected, runnable case: reads every group of the
// case namelist file in the order of the kind list and settles the inputs.
void INPUTB(std::span<const int> kinds);

// A planform TYPE that was given and names none of the four planform codes.
bool type_out_of_range(float type);

}  // namespace veldor
