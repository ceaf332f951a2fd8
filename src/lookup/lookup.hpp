// Routines of chart lookup called by run control.
#pragma once

namespace veldor {

void M57O71();  // extrapolation summary of the case

}  // namespace veldor
