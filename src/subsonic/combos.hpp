// Working routines of the subsonic body combinations: the wing-body and
// body-tail combinations, their pitching moment and regressions, downwash and
// dynamic-pressure ratio at the horizontal tail, and the wing-body-tail
// configurations. The routines take typed views: a surface record G, its
// input record IN, result blocks, the combination work area W of WHWB (WB or
// HB) and the body-vortex factors FACT of the surface (FACTW or FACTH).
#pragma once

#include <string_view>

#include "blocks/state.hpp"
#include "lookup/chart.hpp"

namespace veldor {

// Wing-body, body-horizontal tail and body-vertical tail combinations.
void WBAERO();
// Drag of straight-tapered surfaces on the body by the drag-due-to-lift regression.
void WBCD();
// Drag of a body-surface combination: interference-scaled zero-lift drags
// plus the drag due to lift of body and surface. D is the surface drag area.
void WBDRAG(CView<lay::Surf> g, CView<lay::WhD> d, View<lay::WhwbArea> w, View<lay::Block> comb,
            CView<lay::Block> body, CView<lay::Block> surf, int ixbody, int ixsurf);
// Lift of a body-surface combination with the interference factors and the
// body-vortex lift.
void WBLIFT(CView<lay::Surf> g, float width, float inc, View<lay::WhwbArea> w,
            View<lay::Block> comb, CView<lay::WhwbFact> fact, CView<lay::Block> body,
            CView<lay::Block> surf, CView<lay::SurfI> in);
// Pitching moment of a body-surface combination (see the definition for the
// arguments).
struct WbcmArgs {
  View<lay::Surf> g;
  CView<lay::WhC> c;
  View<lay::WhwbArea> w;
  View<lay::Block> comb;
  CView<lay::Block> body;
  CView<lay::SurfI> in;
  CView<lay::Block> surf;
  CView<lay::WhwbFact> fact;
  float width = 0.0f;   // body width at the surface
  float xcg = 0.0f;     // moment reference station
  float apex = 0.0f;    // surface apex station
  float cosinc = 1.0f;  // cosine of the surface incidence
  float cm0b = 0.0f;    // body zero-lift moment (UNUSED taken as 0)
  float m = 0.0f;       // moment-slope term of the first zero-lift estimate
  float inc = 0.0f;     // surface incidence, degrees
  float alboff = 0.0f;  // body incidence offset, degrees
  float zs = 0.0f;      // vertical position of the surface root chord
  float zcg = 0.0f;
};
void WBCM(const WbcmArgs& a);

// Downwash angle and slope at the horizontal tail, and the wing vortex there.
void DWASH();
// Dynamic-pressure ratio at the tail from its place in the wing wake.
void DYPRLS(float cd0, float lt, float macexp, Reals clw, float arexp, float theta,
            Reals alocal, MutReals qoqinf, int n, int ixeps);
// Interference of the wing tip vortex on the horizontal tail.
void WGEOTL();
// Horizontal tail in presence of the wing-body: lift, drag, moment, slopes.
void WBTAIL();

// Coefficients of the zero-lift moment regression at the Mach number.
void TABLEC(float (&c)[19], float mach);
// Coefficients of the drag-due-to-lift regression at the Mach number and
// |alpha|; istat 1 when the angle or the Mach number lies beyond the stored
// bands, 2 when a needed coefficient row is not available.
void TABLES(float (&c)[16], float mach, float alpha, int& istat);
// One stored coefficient row into slot (ms, as) of the work array: Mach grid
// point im, angle grid index ia (1 for 0 degrees, 16 zeros). An angle beyond
// the point's stored band gives zeros. False when the row is not available.
using RegressionRows = float[2][2][16];
bool TBSUB(RegressionRows& r, int im, int ia, int ms, int as);
bool TBTRN(RegressionRows& r, int im, int ia, int ms, int as);
bool TBSUP(RegressionRows& r, int im, int ia, int ms, int as);

// The wing-body interference factor charts at k = body width / span.
enum class Factor {
  KWB,  // K_W(B), lift of the surface in presence of the body
  KBW,  // K_B(W), lift of the body in presence of the surface
  kWB,  // k_W(B), surface incidence factor
  kBW,  // k_B(W), body incidence factor
};
float interference_factor(Factor f, float k, std::string_view routid);

// The centre of the lift carried onto the body, fraction of the exposed root
// chord: its low-speed value at p = A (1 + taper) tan L / 4 (chart
// 4.3.2.2-36-B below p = 1, else 0.5), and the high-speed shift factor
// (chart 21C, the 4.2.2.2-35 values) at body width over span.
float carried_lift_low_speed(float p, std::string_view routid);
float carried_lift_shift(float k, std::string_view routid);
// The quarter ellipse from xl at x = 0 to xh at x = 4 (beta A, or 0.8 A at
// Mach 0.6), at ba: false where it has no real point (ba outside 0 to 8).
bool quarter_ellipse(float xl, float xh, float ba, float& x);
// The correction ratio of the downwash of the wing vortex pair (chart
// 4.4.1-68B) at vortex height over half its span and tail span over vortex
// span, with the end types of the reader.
float vortex_correction(float height, float span, Ends e_height, Ends e_span, std::string_view routid);

namespace combo {

// The resolved force a va + b vb; a marker in either stays a marker.
float resolve(float a, float b, float va, float vb);
// CN and CA of angles 1..n of a result block from its CL and CD.
void normal_axial(View<lay::Block> r, int n);
// Slope at x of the curve ys over xs, through the points whose value is not a
// marker (end types lt, rt); NOTCMP when no point has a value.
float slope_of_values(float x, Reals xs, Reals ys, std::string_view fig,
                      std::string_view routid, int lt = 0, int rt = 0);
// Number of leading angles whose CM is not NOTAPL.
int linear_moment_count(CView<lay::Block> r, int n);
// v, or NOTCMP when v is not a finite number.
inline float finite_or_notcmp(float v) {
  return (v - v == 0.0f) ? v : NOTCMP;
}
// A marker read as 0 where a value is summed.
inline float value_or_zero(float v) { return is_marker(v) ? 0.0f : v; }

}  // namespace combo
}  // namespace veldor
