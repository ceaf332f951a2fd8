// Run state owned by this subsystem beyond the shared records.
#pragma once

namespace veldor {

struct TransonicState {
  // The section lift-curve slope and maximum lift of the current Mach index
  // of the wing and the horizontal tail (CLALPA, CLMAX of WINGI, HTI) as the
  // case gave them, held while the fairing passes overwrite them and put
  // back after the last pass.
  float clalpa[2] = {};
  float clmax[2] = {};
};

}  // namespace veldor
