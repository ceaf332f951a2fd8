// Subsonic passes called by run control, and the subsonic routines that the
// other regimes share.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

void MAIN01();  // subsonic pass of the flight condition
void MAIN02();  // ground effect
void M14O16();  // low-aspect-ratio wing-body method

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

}  // namespace veldor
