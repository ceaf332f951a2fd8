// Run state owned by this subsystem beyond the shared records.
#pragma once

namespace veldor {

struct OutputState {};

}  // namespace veldor
