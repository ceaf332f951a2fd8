// The transonic pass of a flight condition.
#pragma once

namespace veldor {

void MAIN03();

}  // namespace veldor
