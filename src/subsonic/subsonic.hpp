// Subsonic passes called by run control, and the subsonic routines that the
// other regimes share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "blocks/flolog.hpp"
#include "blocks/iom.hpp"
#include "blocks/surfdata.hpp"
#include "blocks/word.hpp"
#include "lookup/chart.hpp"

namespace veldor {

void MAIN01();  // subsonic pass of the flight condition
void MAIN02();  // ground effect
void M14O16();  // low-aspect-ratio wing-body method

// Sideslip geometry and derivatives of the condition, run by the transonic
// pass as well: at a transonic condition only the body terms of the
// wing-body and body-horizontal tail side force and yawing moment are
// computed, the other sideslip derivatives left "NDM".
void M29O35();
void M17O21();

// Zero-Mach lift pass of one surface: the parts A and B of its surface
// record, the section slope CLALPA(1), the section maximum lift CLMAX(1), the
// low-speed maximum lift CLMAXL and the Mach-0 slope CLAMO of its input
// record, its result block and the surface index (0 wing, 1 horizontal tail).
void CLMCH0(View<lay::SurfA> g, View<lay::SurfB> b, float cla1, float clm1, float clmaxl,
            float clamo, View<lay::Block> r, int isurf);

// The zero-Mach lift pass of the case's wing and horizontal tail, each run
// only when the Mach-0 section slope it needs is known; a surface without it
// gets a warning naming the missing input and sits out every subsonic
// condition of the case. Run once per case, before the flight conditions.
void zero_mach_passes();
// The given surfaces whose section lift-curve slope the subsonic methods
// lack at Mach index imach: bit 0 the wing, 1 the horizontal tail, 2 the
// vertical tail or twin panels, 3 the ventral fin.
unsigned section_slope_gaps(int imach);
// For the subsonic pass of one condition: tells each gap once per case and
// Mach index, and takes a wing or horizontal tail without its slope, with
// the power effects, out of the condition's methods, so that the results
// resting on them stay "NDM". restore() (or the end of the scope) clears
// what the blocks holding those surfaces received without them, applies the
// measured data again and gives the flags back, before the pages are printed.
class SlopeGapGuard {
 public:
  explicit SlopeGapGuard(int imach);
  ~SlopeGapGuard() { restore(); }
  SlopeGapGuard(const SlopeGapGuard&) = delete;
  SlopeGapGuard& operator=(const SlopeGapGuard&) = delete;
  void restore();

 private:
  struct Saved {
    Wd<lay::Flolog> word = flolog::LWING;  // (set before use: count_ says how many)
    std::int32_t value = 0;
  };
  Saved saved_[6] = {};
  int count_ = 0;
};

// Turbulent flat-plate skin-friction coefficient at Reynolds number re
// (positive) and Mach number mach.
float FIG26(float re, float mach);

// Cutoff Reynolds number of a surface roughness: 10^I(mach) (l/k)^1.0482
// with l/k the length over the roughness height and I the exponent of chart
// 4.1.5.1-27; routid names the caller in extrapolation messages.
float cutoff_reynolds(float lk, float mach, std::string_view routid);

// Aerodynamic centre of a panel with forward-swept leading edge, as a fraction
// of its root chord from its root leading edge: p the aspect ratio times the
// leading-edge tangent, q the taper ratio, r the leading-edge tangent over
// beta, s the Mach number; routid names the caller in extrapolation messages.
float FWDXAC(float p, float q, float r, float s, const char* routid);
// Aerodynamic centre of a panel with an aft-swept leading edge, fraction of
// its root chord: chart 4.1.4.2-26A at (p, r, taper) for r below 1, else
// 4.1.4.2-26B at (p, 1/r, taper); p is aspect ratio times leading-edge
// tangent, r the tangent over beta.
float XACAFT(float p, float r, float taper, const char* routid);

// Body vortices at a surface whose mean-aerodynamic-chord quarter point lies
// at station xs: for each of the n angles alpha (degrees) the interference
// factor iv of the vortex pair on the surface (theoretical semi-span ss,
// exposed taper ratio taper) and the vortex strength gam; r receives the
// equivalent body radius. Fills BDATA words 1 and 2 (largest cross-section).
// Below 6 degrees no vortex acts (iv, gam 0); a surface ahead of the
// separation point gets iv 0 and keeps its gam.
void BODOWG(Reals alpha, float xs, float& r, float ss, float taper, MutReals iv, MutReals gam,
            int n);
// Interference factor of a vortex pair at height zv and lateral position yv
// on a tapered panel from the body radius r to the span station ss.
float ALI(float zv, float yv, float ss, float r, float taper);

// Zero-lift pitching moment of a straight-tapered surface on a body by
// regression: aspect ratio a, leading-edge tangent t, thickness ratio tovc,
// body-width positions x1 and x2, taper ratio, leading-edge radius ler, twist
// theta (radians), YCM, CLD, Reynolds number re on the mean aerodynamic chord
// (clamped in place), transition flag tr, position terms z, p14, p15, body
// radius over semi-span rs and the Mach number. cm0 is replaced only when
// every input lies inside the regression's range (a NaN or infinite input
// lies outside).
void WBCM0(float a, float t, float tovc, float x1, float x2, float taper, float ler,
           float theta, float ycm, float cld, float& re, float tr, float z, float p14, float p15,
           float rs, float mach, float& cm0);
// Drag due to lift of a straight-tapered surface on a body by regression, at
// the angles alpha (degrees); parameters as WBCM0 with theta in degrees.
// istat 0: cdl holds the regression drag (UNUSED at an angle beyond the
// stored band); istat 1: the regression does not apply and cdl is untouched.
void WBCDL(float a, float t, float tovc, float x1, float x2, float taper, float ler,
           float theta, float ycm, float cld, float& re, float tr, float mach, Reals alpha,
           MutReals cdl, int& istat);

}  // namespace veldor
