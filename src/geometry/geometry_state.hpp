// Run state owned by this subsystem beyond the shared records.
#pragma once

namespace veldor {

struct GeometryState {
  // The horizontal-tail apex in SYNTSS has been turned about the hinge axis
  // in this case (cleared by the geometry step of every case).
  bool apex_turned = false;
  // A lifting surface of this case has a planform that cannot be computed.
  bool planform_failed = false;
};

}  // namespace veldor
