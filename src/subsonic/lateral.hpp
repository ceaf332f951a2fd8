// Lateral-directional derivatives of the subsonic methods: the work routine
// that computes one lateral set (a lifting surface with the body, and a
// vertical panel), shared by the surface block and the vertical-panel block.
#pragma once

#include "blocks/state.hpp"
#include "geometry/planform.hpp"

namespace veldor {

// Routine name of the lateral set's chart lookups.
inline constexpr const char* kSublat = "SUBLAT";

// A namelist or card flag of FLOLOG is set.
inline bool flag_set(std::size_t flag) { return st().flolog.ival(flag) == 1; }

// The records of one lateral set, in the order SUBLAT takes them.
struct LateralSet {
  WordSpan sb;   // the lateral set of SBETA (from sbeta::WSET or sbeta::HSET)
  WordSpan s;    // surface result block (whole)
  WordSpan si;   // surface input record
  WordSpan c;    // surface-body combination result block (whole)
  WordSpan g;    // surface planform record, part A
  WordSpan gb;   // its part B (from word 195)
  WordSpan ht;   // horizontal-tail planform record
  WordSpan v;    // vertical-panel planform record
  WordSpan p;    // vertical-panel result block (whole)
  WordSpan vi;   // vertical-panel input record
  int lpanel;    // the panel was given
  int ltwin;     // twin vertical panels were given
  int lhtend;    // the horizontal tail acts as the panel's end plate
  int lsurf;     // the surface was given
  int isel;      // 0 vertical tail, 1 ventral fin
};

// Sideslip derivatives of one lateral set: the surface alone and with the
// body, then the vertical panel.
void SUBLAT(WordSpan sb, WordSpan s, WordSpan si, WordSpan c, WordSpan g, WordSpan gb,
            WordSpan ht, WordSpan v, WordSpan p, WordSpan vi, int lpanel, int ltwin,
            int lhtend, int lsurf, int isel);

// The vertical-panel block of SUBLAT.
void lateral_panel(const LateralSet& a);

}  // namespace veldor
