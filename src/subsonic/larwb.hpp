// The low-aspect-ratio wing-body method.
#pragma once

namespace veldor {

// The coefficients of the lifting-body shape of the LARWB namelist at the
// case's angles into the wing-body result block, its work in SUPDW.
void LOARWB();

}  // namespace veldor
