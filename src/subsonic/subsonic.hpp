// Subsonic passes called by run control, and the subsonic routines that the
// other regimes share.
#pragma once

#include "blocks/word.hpp"
#include "lookup/chart.hpp"

namespace veldor {

void MAIN01();  // subsonic pass of the flight condition
void MAIN02();  // ground effect
void M14O16();  // low-aspect-ratio wing-body method

// Sideslip geometry and derivatives of the condition, run by the transonic
// pass as well: at a transonic condition only the body terms of the
// wing-body and body-horizontal tail side force and yawing moment are
// computed, the other sideslip derivatives left "NDM".
void M29O35();
void M17O21();

// Zero-Mach lift pass of one surface: its surface record (whole) and part B
// (from word 195), the section slope CLALPA(1), the section maximum lift
// CLMAX(1), the low-speed maximum lift CLMAXL and the Mach-0 slope CLAMO of its
// input record, its result block (whole, word 0 the selection flag) and the
// surface index (0 wing, 1 horizontal tail).
void CLMCH0(WordSpan g, WordSpan b, float cla1, float clm1, float clmaxl, float clamo,
            WordSpan r, int isurf);

// Turbulent flat-plate skin-friction coefficient at Reynolds number re
// (positive) and Mach number mach.
float FIG26(float re, float mach);

// Aerodynamic centre of a panel with forward-swept leading edge, as a fraction
// of its root chord from its root leading edge: p the aspect ratio times the
// leading-edge tangent, q the taper ratio, r the leading-edge tangent over
// beta, s the Mach number; routid names the caller in extrapolation messages.
float FWDXAC(float p, float q, float r, float s, const char* routid);

// Body vortices at a surface whose mean-aerodynamic-chord quarter point lies
// at station xs: for each of the n angles alpha (degrees) the interference
// factor iv of the vortex pair on the surface (theoretical semi-span ss,
// exposed taper ratio taper) and the vortex strength gam; r receives the
// equivalent body radius. Fills BDATA words 1 and 2 (largest cross-section).
// Below 6 degrees no vortex acts (iv, gam 0); a surface ahead of the
// separation point gets iv 0 and keeps its gam.
void BODOWG(Reals alpha, float xs, float& r, float ss, float taper, MutReals iv, MutReals gam,
            int n);
// Interference factor of a vortex pair at height zv and lateral position yv
// on a tapered panel from the body radius r to the span station ss.
float ALI(float zv, float yv, float ss, float r, float taper);

// Zero-lift pitching moment of a straight-tapered surface on a body by
// regression: aspect ratio a, leading-edge tangent t, thickness ratio tovc,
// body-width positions x1 and x2, taper ratio, leading-edge radius ler, twist
// theta (radians), YCM, CLD, Reynolds number re on the mean aerodynamic chord
// (clamped in place), transition flag tr, position terms z, p14, p15, body
// radius over semi-span rs and the Mach number. cm0 is replaced only when
// every input lies inside the regression's range (a NaN or infinite input
// lies outside).
void WBCM0(float a, float t, float tovc, float x1, float x2, float taper, float ler,
           float theta, float ycm, float cld, float& re, float tr, float z, float p14, float p15,
           float rs, float mach, float& cm0);
// Drag due to lift of a straight-tapered surface on a body by regression, at
// the angles alpha (degrees); parameters as WBCM0 with theta in degrees.
// istat 0: cdl holds the regression drag (UNUSED at an angle beyond the
// stored band); istat 1: the regression does not apply and cdl is untouched.
void WBCDL(float a, float t, float tovc, float x1, float x2, float taper, float ler,
           float theta, float ycm, float cld, float& re, float tr, float mach, Reals alpha,
           MutReals cdl, int& istat);

}  // namespace veldor
