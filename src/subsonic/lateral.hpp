// Lateral-directional derivatives of the subsonic methods: the work routine
// that computes one lateral set (a lifting surface with the body, and a
// vertical panel), shared by the surface block and the vertical-panel block.
#pragma once

#include <string_view>

#include "blocks/state.hpp"
#include "geometry/planform.hpp"

namespace veldor {

// Routine name of the lateral set's chart lookups.
inline constexpr const char* kSublat = "SUBLAT";

// A namelist or card flag of FLOLOG is set.
inline bool flag_set(Wd<lay::Flolog> flag) { return st().flolog.ival(flag) == 1; }

// The records of one lateral set, in the order SUBLAT takes them.
struct LateralSet {
  View<lay::SbetaSet> sb;  // the lateral set of SBETA (sbeta::WSET or sbeta::HSET)
  View<lay::Block> s;      // surface result block
  CView<lay::SurfI> si;    // surface input record
  View<lay::Block> c;      // surface-body combination result block
  View<lay::SurfA> g;      // surface planform record, part A
  View<lay::SurfB> gb;     // its part B
  View<lay::SurfA> ht;     // horizontal-tail planform record, part A
  View<lay::SurfA> v;      // vertical-panel planform record
  View<lay::Block> p;      // vertical-panel result block
  CView<lay::VtI> vi;      // vertical-panel input record
  int lpanel;    // the panel was given
  int ltwin;     // twin vertical panels were given
  int lhtend;    // the horizontal tail acts as the panel's end plate
  int lsurf;     // the surface was given
  int isel;      // 0 vertical tail, 1 ventral fin
};

// Sideslip derivatives of one lateral set: the surface alone and with the
// body, then the vertical panel.
void SUBLAT(View<lay::SbetaSet> sb, View<lay::Block> s, CView<lay::SurfI> si, View<lay::Block> c,
            View<lay::SurfA> g, View<lay::SurfB> gb, View<lay::SurfA> ht, View<lay::SurfA> v,
            View<lay::Block> p, CView<lay::VtI> vi, int lpanel, int ltwin, int lhtend, int lsurf,
            int isel);

// Body yawing-moment factor K_N (chart 5.2.3.1-8, shared by the subsonic and
// supersonic methods) at the fineness l^2 / side area, XCG / l, the body
// depths at a quarter and three quarters of the length and the depth over
// width; routine names the caller in the extrapolation messages.
float body_yaw_factor(float fineness, float xcg_over_l, float d25, float d75, float depth_width,
                      std::string_view routine);

// The vertical-panel block of SUBLAT.
void lateral_panel(const LateralSet& a);

}  // namespace veldor
