// Subsonic passes called by run control.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

void MAIN01();  // subsonic pass of the flight condition
void MAIN02();  // ground effect
void M14O16();  // low-aspect-ratio wing-body method
// Zero-Mach lift pass of one surface: part A, part B (from word 195), the
// CLALPA(1), CLMAX(1), CLMAXL and CLAMO input words, the result block from
// word 1, and the surface index (0 wing, 1 horizontal tail).
void CLMCH0(WordSpan a, WordSpan b, WordSpan clalpa, WordSpan clmax, WordSpan clmaxl,
            WordSpan clamo, WordSpan block, int surface);

}  // namespace veldor
