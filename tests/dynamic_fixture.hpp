// Records of a wing, horizontal tail and body for the dynamic-derivative
// tests, filled by hand on top of a fresh case.
#pragma once

#include <cmath>

#include "blocks/state.hpp"
#include "dynamic/methods.hpp"
#include "output/io.hpp"
#include "subsonic_fixture.hpp"

namespace veldor::testing_dynamic {

using testing_subsonic::Planform;

// A fresh subsonic condition at Mach m with the listing in memory.
inline void fresh_condition(float m) {
  testing_subsonic::fresh_records();
  State& s = st();
  s.units.open_scratch(kListing);
  s.units.open_scratch(kExtrap);
  s.option.set(option::BLREF, 30.0f);
  testing_subsonic::set_mach(m);
  s.flolog.seti(flolog::LSUBS, m <= 0.6f ? 1 : 0);
  s.flolog.seti(flolog::LTRANS, m > 0.6f && m < 1.4f ? 1 : 0);
  s.flolog.seti(flolog::LSUPER, m >= 1.4f ? 1 : 0);
  s.flolog.seti(flolog::LDAMP, 1);
  s.overly.seti(overly::IPASS, 3);
}

// A one-panel surface whose theoretical planform is its exposed one.
template <class In>
void surface(Surfdata& g, In& in, Wd<lay::Flolog> flag, const Planform& p) {
  testing_subsonic::set_surface(g, in, p);
  g.set(surf::STHEO, p.sexp);
  g.set(surf::ARTHEO, p.a);
  g.set(surf::TAPTHE, p.taper);
  in.set(surfi::CLALPA, p.cla);
  st().flolog.seti(flag, 1);
}
inline void wing(const Planform& p) { surface(st().wingd, st().wingi, flolog::LWING, p); }
inline void tail(const Planform& p) { surface(st().htdata, st().hti, flolog::LHT, p); }

// Every result block's dynamic words UNUSED, as after the reset of a pass.
inline void clear_dynamic_words() {
  State& s = st();
  for (Block* b : {&s.iht, &s.ivt, &s.ivf, &s.ibw, &s.ibh, &s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv})
    b->fill(iom::UPPER, UNUSED);
  s.ibody.fill(iom::UPPER, UNUSED);
  s.iwing.fill(iom::UPPER, UNUSED);
}

}  // namespace veldor::testing_dynamic
