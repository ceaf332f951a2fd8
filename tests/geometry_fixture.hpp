// Shared set-up of the planform and synthesis tests: the surface records as a
// case starts them, and planforms stored as the namelist readers store them.
#pragma once

#include "blocks/state.hpp"
#include "geometry/planform.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"

namespace veldor::testing {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kDeg = kPi / 180;

// Fresh records: geometry and input words UNUSED, the input sweep records
// the zero angle, the listing and the message file in memory.
inline void fresh_case() {
  reset_state();
  State& s = st();
  for (auto* r : {&s.wingd, &s.htdata}) r->fill(0, Surfdata::size - 1, UNUSED);
  s.vtdata.fill(0, Vtdata::size - 1, UNUSED);
  s.bdata.fill(0, Bdata::size - 1, UNUSED);
  s.wingi.fill(0, Wingi::size - 1, UNUSED);
  s.hti.fill(0, Hti::size - 1, UNUSED);
  s.vti.fill(0, Vti::size - 1, UNUSED);
  s.syntss.fill(0, Syntss::size - 1, UNUSED);
  s.option.fill(0, 3, UNUSED);
  for (WordSpan g : {s.wingd.span(), s.htdata.span(), s.vtdata.from(vtdata::VT),
                     s.vtdata.from(vtdata::VF)})
    for (std::size_t r : {surf::SAVSIR, surf::SAVSOR, surf::SWAUX}) ZERANG(g.sub(r, 6));
  s.units.open_scratch(kListing);
  s.units.open_scratch(kExtrap);
}

struct Plan {
  float chrdr, chrdbp, chrdtp, sspn, sspne, sspnop, savsi, savso, chstat;
  float xovc = 0.3f, xovco = 0.3f;
};

// Stores a planform as the namelist reader does: the inputs, and the sweep
// degrees in the surface record g.
inline void give(WordSpan g, WordSpan p, const Plan& pl) {
  p.set(surfi::CHRDR, pl.chrdr);
  p.set(surfi::CHRDBP, pl.chrdbp);
  p.set(surfi::CHRDTP, pl.chrdtp);
  p.set(surfi::SSPN, pl.sspn);
  p.set(surfi::SSPNE, pl.sspne);
  p.set(surfi::SSPNOP, pl.sspnop);
  p.set(surfi::SAVSI, pl.savsi);
  p.set(surfi::SAVSO, pl.savso);
  p.set(surfi::CHSTAT, pl.chstat);
  p.set(surfi::XOVC, pl.xovc);
  p.set(surfi::XOVCO, pl.xovco);
  p.set(surfi::ARCL, 3.0f);
  g.set(surf::SAVSIR, pl.savsi);
  g.set(surf::SAVSOR, pl.savso);
  g.set(surf::SWAUX, 0.0f);
}

inline float deg(WordSpan g, std::size_t r) { return g.r(r + angrec::DEG); }
inline float tn(WordSpan g, std::size_t r) { return g.r(r + angrec::TAN); }

}  // namespace veldor::testing
