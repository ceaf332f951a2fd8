// Program entry and case loop.
#pragma once

namespace veldor {

// Runs the whole program; returns the process exit status.
int VELDOR();

}  // namespace veldor
