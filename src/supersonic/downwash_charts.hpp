// The supersonic downwash charts of a straight-tapered wing: the vortex-sheet
// displacement (4.4.1-74A to -74D) and the downwash-slope chains
// (4.4.1-76A to -76E) at a tail point. X is the point's distance behind the
// wing apex in units of beta SSPN, Y its span position and Z its height
// above the displaced sheet in units of SSPN, ba = beta A.
#pragma once

namespace veldor::supersonic {

// Vortex-sheet displacement factor at the taper ratios 0, 0.25, 0.5 and 1:
// 74A (taper 0), 74B (0.25, 0.5; forward-swept trailing edge), 74C (0.25,
// 0.5; other trailing edges), 74D (taper 1). taper25 selects the table of
// 74B and 74C.
float sheet_74A(float x, float ba);
float sheet_74B(bool taper25, float x, float ba);
float sheet_74C(bool taper25, float x, float ba);
float sheet_74D(float x, float ba);

// Downwash slope at taper 0 (SDWA) and 1 (SDWB); at tapers 0.25 and 0.5
// (SDWC, f[0], f[1]); at tapers 0, 0.25 and 0.5 of a forward-swept trailing
// edge (SDWD, f[0..2]); of a swept-back trailing edge at the taper (SDWE).
float SDWA(float x, float y, float z, float ba);
float SDWB(float x, float y, float z, float ba);
void SDWC(float x, float y, float z, float ba, float (&f)[2]);
void SDWD(float x, float y, float z, float ba, float (&f)[3]);
float SDWE(float x, float y, float z, float ba, float taper);

}  // namespace veldor::supersonic
