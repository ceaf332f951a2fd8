// Working routines of the subsonic lifting-surface methods. Every routine
// takes the records of one surface: G the part A of its surface record, B
// its part B, I its input record, R its result block, and for drag and moment
// their WHAERO work area; one routine serves the wing and the tails.
#pragma once

#include <cmath>
#include <cstddef>
#include <string_view>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

// Zero-lift angle of the surface at low speed and at the current Mach number.
void CALCA0(View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in);
// Lift-curve slope, maximum lift and the angle of maximum lift.
void WTLIFT(View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in, View<lay::Block> r);
// Maximum lift of a low-aspect-ratio surface referred to SREF, at the
// low-aspect-ratio parameter x.
float CLMXBS(float x, View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in);
// CL and CN at every angle of attack.
void LIFTCF(View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in, View<lay::Block> r);
// CD at every angle of attack, zero-lift drag and the drag work area d.
void CDRAG(View<lay::SurfA> g, View<lay::SurfB> b, View<lay::WhD> d, CView<lay::SurfI> in,
           View<lay::Block> r);
// Leading-edge suction parameter at a low leading-edge parameter rr, for the
// planform parameter x; never negative.
float FIG53A(float rr, float x);
// Zero-lift moment, aerodynamic centre and CM at every angle, moment area c.
void CMALPH(View<lay::SurfA> g, View<lay::SurfB> b, View<lay::WhC> c, CView<lay::SurfI> in,
            View<lay::Block> r);

// The zero-lift drag of one surface from skin friction, thickness and the
// lifting-surface correction, as the wing, the tails and the fin share it.
// The two correction-chart end-type sets differ between the callers.
struct ZeroLiftEnds {
  int mach_lt, mach_rt;    // "4.1.5.1-28-B", single panel
  int out_mach_lt, out_mach_rt;  // "4.1.5.1-28-B", outboard panel
  int dash_mach_lt, dash_mach_rt, dash_cos_lt, dash_cos_rt;  // the dashed chart
};
float zero_lift_drag(View<lay::SurfA> g, View<lay::WhD> d, CView<lay::SurfI> in, bool straight,
                     float mach, const ZeroLiftEnds& ends, std::string_view routid);

// Zero-lift drag of the vertical tail and of the ventral fin at Mach index im.
void VTDRAG(int& im);
void VFDRAG(int& im);

// The pitching moment of a low-aspect-ratio surface whose leading edge is not
// swept forward: the centre of pressure moves from the aerodynamic centre to
// the area centroid at 90 degrees. tle, tli are the leading-edge tangents of
// the whole surface and the inboard panel as the moment step uses them.
void lowar_moment(View<lay::SurfA> g, View<lay::SurfB> b, View<lay::WhC> c, CView<lay::SurfI> in,
                  View<lay::Block> r, float tle, float tli);

namespace surfm {

inline float sref() { return st().option.r(option::SREF); }
inline int nalpha() { return st().overly.ival(overly::NALPHI); }
// The Mach number MACH(i) of the current Mach index.
inline float mach_now() {
  int i = st().overly.ival(overly::IMACH);
  if (i < 1 || i > 20) return 0.0f;
  return st().flgtcd.r(flgtcd::MACH + static_cast<std::size_t>(i) - 1);
}
inline bool is_type(CView<lay::SurfI> in, std::string_view t) { return in.is_text(surfi::TYPE, t); }
inline std::string_view type_text(CView<lay::SurfI> in, char (&buf)[4]) {
  auto t = in[surfi::TYPE].text();
  for (int k = 0; k < 4; ++k) buf[k] = t[static_cast<std::size_t>(k)];
  return std::string_view(buf, 4);
}
inline float sgn(float v, float s) { return s < 0.0f ? -std::fabs(v) : std::fabs(v); }

}  // namespace surfm
}  // namespace veldor
