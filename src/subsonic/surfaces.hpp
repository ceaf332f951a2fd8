// Working routines of the subsonic lifting-surface methods. Every routine
// takes the records of one surface: G the surface record (SURFDATA layout,
// whole), B its part B (G from word 195), I the input record (WINGI or HTI
// layout), R the result block (IOM layout, whole: word 0 the selection flag,
// iom::CD the first CD word), and for drag and moment their WHAERO work area.
#pragma once

#include <cmath>
#include <cstddef>
#include <string_view>

#include "blocks/state.hpp"

namespace veldor {

// Zero-lift angle of the surface at low speed and at the current Mach number.
void CALCA0(WordSpan g, WordSpan b, WordSpan in);
// Lift-curve slope, maximum lift and the angle of maximum lift.
void WTLIFT(WordSpan g, WordSpan b, WordSpan in, WordSpan r);
// Maximum lift of a low-aspect-ratio surface referred to SREF, at the
// low-aspect-ratio parameter x.
float CLMXBS(float x, WordSpan g, WordSpan b, WordSpan in);
// CL and CN at every angle of attack.
void LIFTCF(WordSpan g, WordSpan b, WordSpan in, WordSpan r);
// CD at every angle of attack, zero-lift drag and the drag work area d.
void CDRAG(WordSpan g, WordSpan b, WordSpan d, WordSpan in, WordSpan r);
// Leading-edge suction parameter at a low leading-edge parameter rr, for the
// planform parameter x; never negative.
float FIG53A(float rr, float x);
// Zero-lift moment, aerodynamic centre and CM at every angle, moment area c.
void CMALPH(WordSpan g, WordSpan b, WordSpan c, WordSpan in, WordSpan r);

// The zero-lift drag of one surface from skin friction, thickness and the
// lifting-surface correction, as the wing, the tails and the fin share it.
// The two correction-chart end-type sets differ between the callers.
struct ZeroLiftEnds {
  int mach_lt, mach_rt;    // "4.1.5.1-28-B", single panel
  int out_mach_lt, out_mach_rt;  // "4.1.5.1-28-B", outboard panel
  int dash_mach_lt, dash_mach_rt, dash_cos_lt, dash_cos_rt;  // the dashed chart
};
float zero_lift_drag(WordSpan g, WordSpan d, WordSpan in, bool straight, float mach,
                     const ZeroLiftEnds& ends, std::string_view routid);

// Zero-lift drag of the vertical tail and of the ventral fin at Mach index im.
void VTDRAG(int& im);
void VFDRAG(int& im);

// The pitching moment of a low-aspect-ratio surface whose leading edge is not
// swept forward: the centre of pressure moves from the aerodynamic centre to
// the area centroid at 90 degrees. tle, tli are the leading-edge tangents of
// the whole surface and the inboard panel as the moment step uses them.
void lowar_moment(WordSpan g, WordSpan b, WordSpan c, WordSpan in, WordSpan r, float tle,
                  float tli);

namespace surfm {

// Part-B word w of a surface, read from B.
inline float pb(WordSpan b, std::size_t w) { return b.r(w - 195); }
inline void set_pb(WordSpan b, std::size_t w, float v) { b.set(w - 195, v); }

inline float sref() { return st().option.r(option::SREF); }
inline int nalpha() { return st().overly.ival(overly::NALPHI); }
inline int nangles() {
  int n = nalpha();
  return n < 0 ? 0 : (n > 20 ? 20 : n);
}
// The Mach number MACH(i) of the current Mach index.
inline float mach_now() {
  int i = st().overly.ival(overly::IMACH);
  if (i < 1 || i > 20) return 0.0f;
  return st().flgtcd.r(flgtcd::MACH + static_cast<std::size_t>(i) - 1);
}
inline bool is_type(WordSpan in, std::string_view t) { return in[surfi::TYPE].is_text(t); }
inline std::string_view type_text(WordSpan in, char (&buf)[4]) {
  auto t = in[surfi::TYPE].text();
  for (int k = 0; k < 4; ++k) buf[k] = t[static_cast<std::size_t>(k)];
  return std::string_view(buf, 4);
}
inline float sgn(float v, float s) { return s < 0.0f ? -std::fabs(v) : std::fabs(v); }

}  // namespace surfm
}  // namespace veldor
