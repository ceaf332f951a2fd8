// The supersonic pass of a flight condition.
#pragma once

namespace veldor {

void MAIN04();

}  // namespace veldor
