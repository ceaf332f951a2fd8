// Shared set-up of the planform and synthesis tests: the surface records as a
// case starts them, and planforms stored as the namelist readers store them.
#pragma once

#include "blocks/state.hpp"
#include "case.hpp"
#include "geometry/planform.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "run/run.hpp"

namespace veldor::testing {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kDeg = kPi / 180;

// Fresh records: geometry and input words UNUSED, the input sweep records
// the zero angle, the listing and the message file in memory.
inline void fresh_case() { testcase::fresh({kListing, kExtrap}, 0); }

struct Plan {
  float chrdr, chrdbp, chrdtp, sspn, sspne, sspnop, savsi, savso, chstat;
  float xovc = 0.3f, xovco = 0.3f;
};

// Stores a planform as the namelist reader does: the inputs, and the sweep
// degrees in the surface record g.
inline void give(View<lay::SurfA> g, View<lay::SurfI> p, const Plan& pl) {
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
  g.angle(surf::SAVSIR).set_deg(pl.savsi);
  g.angle(surf::SAVSOR).set_deg(pl.savso);
  g.angle(surf::SWAUX).set_deg(0.0f);
}

inline float deg(CView<lay::SurfA> g, Ang<lay::SurfA> r) { return g.angle(r).deg(); }
inline float tn(CView<lay::SurfA> g, Ang<lay::SurfA> r) { return g.angle(r).tan(); }

}  // namespace veldor::testing
