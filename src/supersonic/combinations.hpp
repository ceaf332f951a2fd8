// The supersonic body combinations: wing-body and body-tail (SUPWB, SUPHB)
// with the carry-over integral and its quadrature, the vertical-panel
// zero-lift drag and the combinations' zero-lift moment, downwash and
// dynamic-pressure ratio at the horizontal tail (SDWASH, DPRESR), and the
// wing-body-tail configuration (SUPWBT). The steps M20O24, M21O25 and M28O34
// (supersonic.hpp) call them on the shared records.
#pragma once

#include <string_view>

#include "blocks/iom.hpp"
#include "blocks/surfdata.hpp"
#include "blocks/surfi.hpp"
#include "lookup/chart.hpp"

namespace veldor::supersonic {

// Integral of the n equally spaced values y[0..n-1] at spacing h: Boole's
// rule over groups of five points, the points left over by the trapezoid
// rule (two), Simpson's rule (three) or the three-eighths rule (four).
// 0 when h <= 0 or n < 2.
float QUADIN(Reals y, int n, float h);

// Lift carried over from a surface onto the afterbody behind it, as the
// integral of linear theory over the region between the exposed-root
// leading edge, its Mach line and the body end: mach, leading-edge sweep
// ledeg (degrees), exposed root chord cr, body width d, afterbody length xa
// behind the exposed-root trailing edge (negative when the body ends ahead
// of it). r is left unchanged at Mach 1 and below; a body of no width
// carries nothing.
void INTKBW(float mach, float ledeg, float cr, float d, float xa, float& r);

// Interference charts of a surface on a body at x = body width / span:
// K_B(W) and K_W(B) (4.3.1.2-10) and k_B(W) (4.3.1.2-12A).
enum class BodyFactor { KBW, KWB, kBW };
float body_factor(BodyFactor f, float x, std::string_view routine);

// Centre of pressure of the lift carried onto the body, over the exposed
// root chord, at x1 = beta d / c_re and x2 = beta / tan L: chart 4.3.2.2-37B
// when the exposed root chord ends behind the body (behind true), else -37A.
float carried_lift_centre(bool behind, float x1, float x2, std::string_view routine);

// Zero-lift pitching moment of a surface S (record g, input in, apex at xs,
// height zs) on the body of length body_length, by the wing-body regression
// with the twist in radians, into CM(1) of the pair comb; left as it was
// where an argument lies outside the regression's ranges or the body has
// no width at the surface.
void pair_zero_lift_moment(View<lay::SurfA> g, CView<lay::SurfI> in, View<lay::Iom> comb, float xs, float zs,
                           float body_length);

// K_B(S), the lift carried onto the body by a surface S (record g, input in,
// apex at xs, lift-curve slope cla per degree): chart 4.3.1.2-10, or, when
// the surface's lift reaches far onto the afterbody, the carry-over integral
// over the value the surface would carry alone. The planform parameter that
// decides it and the integral are returned where they were formed.
struct CarryOver {
  float k = 0.0f;
  bool has_plan = false;   // plan formed (exposed taper not 0)
  float plan = 0.0f;       // beta A_e (1 + taper)(1 + |tan L| / beta)
  bool has_carry = false;  // the integral branch was taken
  float carry = 0.0f;      // the carry-over integral (0 when the body ends ahead of the exposed root)
};
CarryOver carry_over(View<lay::SurfA> g, CView<lay::SurfI> in, float xs, float mach, float cla,
                     std::string_view routine);

// Wing-body and body-horizontal tail combinations (SUPWBB, IBW, IBH).
void SUPWB();
void SUPHB();

// Zero-lift drag of the vertical tail and the ventral fin (WBHCAL words 0
// and 155, IBWV), and the zero-lift moment of the wing-body and body-tail
// combinations by regression.
void VRTCDO(int imach);
void VFCDO(int imach);
void SUPCM0();

// Downwash, its slope and the dynamic-pressure ratio at the horizontal tail
// (IDWASH, the downwash view of SUPDW); leps 1 when EPSLON is measured.
void SDWASH(int imach, int leps);

// The flow at the tail station outside the wing wake, followed along the
// wing root section by shocks and expansions.
struct TailFlow {
  bool subsonic = false;  // the flow turned subsonic behind a shock: mach holds that value
  float qoq = 1.0f;       // dynamic-pressure ratio at the tail
  float mach = 0.0f;      // local Mach number at the tail
  // Stations 1..6 of the section (waves at the tail station) and 7, the
  // trailing edge: height of each wave above the wake centre line, the
  // dynamic-pressure ratio and the Mach number behind each.
  float z[6] = {};
  float r[7] = {};
  float m[7] = {};
  int stations = 0;       // stations computed (7 when the trailing edge was reached)
};
// zt tail height above the wake centre line, whw wake half-width, alpha the
// wing angle of attack (degrees), eps the downwash angle (radians).
TailFlow tail_flow(float zt, float whw, float alpha, float eps);
// DPRESR: qoq and ml of tail_flow; with the flow subsonic behind a shock ml
// is that Mach number (below 1) and qoq is left as it was.
void DPRESR(float zt, float whw, float alpha, float eps, float& qoq, float& ml);

// The factor that takes the tail's lift from the free-stream Mach number to
// the local Mach number mt at the tail: beta / beta_t of linear theory. Near
// a sonic tail flow that ratio grows without bound, but a finite panel's
// lift-curve slope does not exceed its slender-wing value pi A_e / 2: the
// factor is held at that value over the tail's exposed slope cla_exposed
// (per radian, on its exposed area ae), and at no less than 1.
float tail_mach_factor(float mach, float mt, float cla_exposed, float ae);

// Wing-body-horizontal tail and complete configuration (IBWH, IBWHV, the
// supersonic view of WBHCAL); ldeda and lq 1 when DEODA and QOQINF are measured.
void SUPWBT(int ldeda, int lq);

}  // namespace veldor::supersonic
