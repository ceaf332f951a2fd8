// Power effects of running propellers and jets: the routines and charts the
// propeller and jet methods share, and the jet-downwash contour lookup.
#pragma once

#include <string_view>

#include "lookup/lookup.hpp"

namespace veldor {

// The propeller increments of the condition into IPOWER (CD, CL, CM), the
// method's work in POWR.
void PRPWEF();
// The jet increments of the condition into IPOWER (CD, CL, CM), the method's
// work in POWR.
void JETPWE();

// Completes the normal-force, axial-force and slope increments of IPOWER from
// its CD, CL and CM at the case's angles; routine names the caller in the
// extrapolation messages.
void power_resolve(std::string_view routine);

// Upwash gradient ahead of a wing of aspect ratio ar at r root chords ahead
// of it (chart 4.4.1-73), held at the chart's ends in r.
float upwash_gradient(float ar, float r, std::string_view routine);

// Jet-induced downwash at xr jet radii downstream and hr jet radii from the
// jet axis, for the jet parameter p, from the three contour charts.
void FG6115(float& out, float xr, float hr, float p);

// Inverse lookup in a family of n1 curves z(x) labelled d[0..n1-1], each
// tabulated at the n2 abscissae x: the label whose curve passes through
// (xp, zq), held within the first and last labels.
void TLINVS(Reals d, Reals x, Reals z, int n1, int n2, float& out, float xp, float zq);

}  // namespace veldor
