// The one builder of the test cases that are set up in the records rather
// than read from namelist text: fresh records as a case starts them, the
// flight condition as the FLTCON namelist leaves it, the references of
// OPTINS, and OVERLY as the dispatcher sets it for a condition. Every fixture
// starts from here.
#pragma once

#include <initializer_list>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/run.hpp"

namespace veldor::testcase {

// Fresh records as the per-case reset leaves them, the units in memory, and
// the dimension system (1 FT; 0 leaves it not given).
inline void fresh(std::initializer_list<int> units = {kListing, kExtrap}, int dim = 1) {
  reset_state();
  INITZE();
  State& s = st();
  if (dim != 0) s.caseid.seti(caseid::DIMSYS, dim);
  for (int u : units) s.units.open_scratch(u);
}

// FLTCON of one Mach number: NMACH 1, MACH, the angle schedule (NALPHA and
// ALSCHD), and whichever of RNNUB, ALT, VINF, PINF, TINF are given.
struct Condition {
  float mach;
  std::initializer_list<float> alpha;
  float rnnub = UNUSED, alt = UNUSED, vinf = UNUSED, pinf = UNUSED, tinf = UNUSED;
};
inline int condition(const Condition& c) {
  Flgtcd& f = st().flgtcd;
  f.set(flgtcd::NMACH, 1.0f);
  f.set(flgtcd::MACH, c.mach);
  int n = 0;
  for (float a : c.alpha) f.set(flgtcd::ALSCHD + n++, a);
  f.set(flgtcd::NALPHA, static_cast<float>(n));
  if (c.rnnub != UNUSED) f.set(flgtcd::RNNUB, c.rnnub);
  if (c.alt != UNUSED) f.set(flgtcd::ALT, c.alt);
  if (c.vinf != UNUSED) f.set(flgtcd::VINF, c.vinf);
  if (c.pinf != UNUSED) f.set(flgtcd::PINF, c.pinf);
  if (c.tinf != UNUSED) f.set(flgtcd::TINF, c.tinf);
  return n;
}

// OPTINS: SREF, CBARR and whichever of ROUGFC and BLREF are given.
inline void references(float sref, float cbarr, float rougfc = UNUSED, float blref = UNUSED) {
  Option& o = st().option;
  o.set(option::SREF, sref);
  o.set(option::CBARR, cbarr);
  if (rougfc != UNUSED) o.set(option::ROUGFC, rougfc);
  if (blref != UNUSED) o.set(option::BLREF, blref);
}

// OVERLY as the dispatcher sets it for the first Mach number and altitude of
// a case of n angles in an ordinary pass.
inline void dispatch(int n) {
  Overly& o = st().overly;
  o.seti(overly::IMACH, 1);
  o.seti(overly::IALT, 1);
  o.seti(overly::NALPHI, n);
  o.seti(overly::IFAIR, 1);
  o.seti(overly::IPASS, 1);
}

}  // namespace veldor::testcase
