// The records one surface's dynamic-derivative routines work on, and the
// flags and counts of the pass (shared by the files of this subsystem).
#pragma once

#include "blocks/state.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor::dynamic {

inline bool given(Wd<lay::Flolog> flag) { return st().flolog.ival(flag) == 1; }
inline bool subsonic() { return given(flolog::LSUBS); }
inline bool transonic() { return given(flolog::LTRANS); }
inline bool supersonic() { return given(flolog::LSUPER); }
inline bool hypers() { return st().flolog.lval(flolog::HYPERS); }
inline int angles() { return angle_count(); }
inline float mach() { return surfm::mach_now(); }

// A wing or a horizontal tail: geometry (parts A and B), input record, work
// array (DYN or DYNH), result block and its views of the supersonic and
// transonic surface records.
struct Surface {
  View<lay::SurfA> g;
  View<lay::SurfB> b;
  CView<lay::SurfI> in;
  View<lay::Dyn> w;
  View<lay::Block> r;
  View<lay::SupwhSurf> sup;
  CView<lay::SbetaTra> tra;
  bool tail;
};

inline Surface wing_surface() {
  State& s = st();
  return {s.wingd.sub(surf::A),     s.wingd.sub(surf::B),  s.wingi.part<lay::SurfI>(),
          s.powr.sub(powr::DYN),    s.iwing.part<lay::Block>(), s.supwh.sub(supwh::WING),
          s.sbeta.sub(sbeta::TRA),  false};
}
inline Surface tail_surface() {
  State& s = st();
  return {s.htdata.sub(surf::A),    s.htdata.sub(surf::B), s.hti.part<lay::SurfI>(),
          s.bdata.sub(bdata::DYNH), s.iht.view(), s.supwh.sub(supwh::TAIL),
          s.sbeta.sub(sbeta::TRAH), true};
}

// Elements 2 to n (indexes 1 to n - 1) of a result array to NOTCMP.
template <std::size_t N>
void mark_rest(View<lay::Block> r, Arr<lay::Block, N> a, int n) {
  for (int i = 1; i < n; ++i) r.set(a + i, NOTCMP);
}

}  // namespace veldor::dynamic

#include "dynamic/methods.hpp"

namespace veldor::dynamic {

// Beta of the Mach-1.2 point of the transonic blends.
inline constexpr float kBeta12 = 0.663325f;

// The supersonic surface quantities of one surface: those of the supersonic
// work record, or at a transonic Mach number the Mach-1.2 slope and the
// transonic aerodynamic centre.
SupersonicSurface supersonic_surface(const Surface& f, bool at_transonic);
// The transonic table's lift-curve slope per degree at Mach 1.2; UNUSED
// when the table was not formed.
float slope_at_12(const Surface& f, const char* routid);
// The work words of the supersonic surface routines, from and to the work
// array of the surface.
SupersonicWork load_work(CView<lay::Dyn> w);
void store_work(const SupersonicWork& k, View<lay::Dyn> w);

}  // namespace veldor::dynamic
