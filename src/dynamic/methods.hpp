// Method routines of the dynamic-derivative pass and the closed forms they
// are built from (plain floats, so that each can be checked on its own).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

// The four closed-form angle-of-attack-rate functions of a tapered wing with
// a subsonic leading edge and streamwise tips at a supersonic Mach number
// (work words 15, 21, 25 and 26 of the wing or tail work array): CLAD is
// formed from M^2 clad_mach - clad_const and CMAD from M^2 cmad_mach - cmad_const.
struct CalcaWords {
  float clad_const = 0.0f;  // work word 15
  float clad_mach = 0.0f;   // work word 21
  float cmad_mach = 0.0f;   // work word 25
  float cmad_const = 0.0f;  // work word 26
};

// Forms the four functions from the Mach number, the exposed aspect ratio and
// taper ratio and the inboard leading-edge sweep in degrees. False, with `out`
// unchanged, for a planform outside the theory (the validity test, an
// inverse sine without an angle, or a leading-edge or tip parameter so near 1
// that the result is not defined).
bool calca_functions(float mach, float aspect, float taper, float le_deg, CalcaWords& out);

}  // namespace veldor

namespace veldor {

// ---------------------------------------------------------------------------
// Subsonic pitch-rate derivatives of a wing or horizontal tail (and, for zero
// exposed taper, the angle-of-attack-rate derivatives), in the subsonic and
// transonic regimes. Lengths in the case's units; slopes per degree.
struct SubsonicPitchIn {
  bool transonic = false;
  bool straight = true;     // planform TYPE "STRA"
  float arm = 0.0f;         // (moment reference - aerodynamic centre) / cref, from CMALPO
  float arm_static = 0.0f;  // the same distance from the static moment step
  float xac_root = 0.0f;    // aerodynamic centre aft of the exposed root leading edge / cr
  bool exper = false;       // measured CLA and CMA given for the surface
  float cla = 0.0f, cma = 0.0f;  // first-angle slopes of the surface, per degree
  float aspect = 0.0f, taper = 0.0f, cr = 0.0f, ce = 0.0f, se = 0.0f;
  float cos4 = 1.0f, tan4 = 0.0f;  // inboard quarter-chord sweep
  float xcge = 0.0f;        // moment reference aft of the exposed root leading edge
  float sref = 0.0f, cref = 0.0f;
  float mach = 0.0f;        // flight Mach number
  float section_slope = 0.0f;  // section slope of Mach index 1, per degree
  float mach1 = 0.0f;          // first Mach number of the case
  // transonic regime
  float clamo = 0.0f;       // Mach-0 section slope per degree
  float mach_fb = 0.0f;     // force-break Mach number with sweep
  float xac_tr = 0.0f;      // transonic aerodynamic centre / cr
  float xac_tr_cref = 0.0f; // the same over cref
  float x_cg_surface = 0.0f;  // XCG - XW (tail: XCG - XH)
};
struct SubsonicPitchOut {
  float clq, cmq, clad, cmad;  // UNUSED where not formed
  float cmq_fb, cmq0;          // work words 0 and 1
  float apex_lift, apex_moment, cmad_root;  // work words 3, 5 and 6
};
SubsonicPitchOut subsonic_pitch(const SubsonicPitchIn& in, const char* routid);

// Mach factor of the subsonic pitch damping (B = sqrt(1 - M^2 cos^2)); 1 at
// Mach 0, UNUSED where B is not real.
float cmq_mach_factor(float mach, float aspect, float cos4, float tan4);

}  // namespace veldor

namespace veldor {

// ---------------------------------------------------------------------------
// Supersonic pitch-rate and angle-of-attack-rate derivatives of a wing or
// horizontal tail, with the chart values and partial results they pass on
// through the work array (the words named after each member).
struct SupersonicSurface {
  bool straight = true;  // planform TYPE "STRA"
  float beta = 0.0f;     // of the supersonic work record (0.663325 at transonic Mach)
  float cla_rad = 0.0f;  // supersonic lift-curve slope on Sref, per radian
  float xacs = 0.0f;     // aerodynamic centre aft of the exposed root leading edge / cr
  float arms = 0.0f;     // (moment reference - aerodynamic centre) / cref
  float aspect = 0.0f, taper = 0.0f, cr = 0.0f, ce = 0.0f, se = 0.0f;
  float tan_le = 0.0f;   // inboard leading-edge tangent (0 is taken as 1.0E-5)
  float le_deg = 0.0f;   // inboard leading-edge sweep in degrees
  float xext = 0.0f;     // chordwise extent of the exposed planform
  float xcge = 0.0f;     // moment reference aft of the exposed root leading edge
  float sref = 0.0f, cref = 0.0f;
  float mach = 0.0f;
};

// Work words of the supersonic surface routines, UNUSED until written; the
// routines of one surface read what the earlier ones of the pass left.
struct SupersonicWork {
  float tri_e = UNUSED;      // 8: triangular pitch-rate chart, first curve
  float tri_g = UNUSED;      // 9: triangular pitch-rate chart, second curve
  float clq_ac = UNUSED;     // 10: CLQ without the arm transfer
  float x9_a = UNUSED;       // 11: scaled leading-edge-parameter curves of CLQ
  float x9_b = UNUSED;       // 12
  float xac_cref = UNUSED;   // 13: xacs cr / cref
  float clq_chart = UNUSED;  // 14: tapered-planform CLQ chart
  float calca_clad_const = UNUSED;  // 15, 21, 25, 26: the closed-form functions
  float calca_clad_mach = UNUSED;
  float calca_cmad_mach = UNUSED;
  float calca_cmad_const = UNUSED;
  float cmq_x9_a = UNUSED;   // 16, 17, 18: triangular CMQ curves and 1 - X9
  float cmq_x9_b = UNUSED;
  float one_minus_x9 = UNUSED;
  float cmq_ac = UNUSED;     // 19: CMQ without the arm transfer
  float cld_x9_a = UNUSED;   // 22, 23, 24: triangular CLAD curves
  float cld_x9_b = UNUSED;
  float cld_x9_c = UNUSED;
  float cmd_x9_b = UNUSED;   // 4, 7: triangular CMAD curves
  float cmd_x9_a = UNUSED;
  float cmad_root = UNUSED;  // 6: CMAD before the transfer to the moment reference
};

// CLQ (SUPPAW). In the transonic regime only the work words are formed (the
// Mach-1.2 value without the arm transfer, word 10) and UNUSED is returned.
float supersonic_clq(const SupersonicSurface& s, bool transonic, SupersonicWork& w,
                     const char* routid);

}  // namespace veldor

namespace veldor {

// What the supersonic CMQ needs besides the surface (SUPCMQ, SUPHMQ).
struct SupersonicCmqIn {
  bool transonic = false;
  bool tail = false;     // the tail's transonic blend has no Mach-0.6 branch
  float clq = 0.0f;      // CLQ in the result block (transonic: the subsonic method's)
  // transonic blend
  float cla = 0.0f;      // lift-curve slope of the condition, per degree
  float cla_fb = 0.0f;   // at the force-break Mach number, per degree
  float mach_fb = 0.0f;  // force-break Mach number with sweep
  float cmq_fb = 0.0f;   // CMQ at the force-break Mach number (subsonic method)
  float cmq0 = 0.0f;     // CMQ at Mach 0 (subsonic method)
  float cla_12 = 0.0f;   // lift-curve slope at Mach 1.2, per degree
  float cos4 = 1.0f, tan4 = 0.0f;  // inboard quarter-chord sweep
  float clamo = 0.0f;    // Mach-0 section slope per degree
  float tan_half = 0.0f; // combined half-chord tangent
};
float supersonic_cmq(const SupersonicSurface& s, const SupersonicCmqIn& in, SupersonicWork& w,
                     const char* routid);

// Lift-curve slope per degree at Mach 0.6 on Sref of a surface of exposed
// aspect ratio A and area se (the subsonic formula at beta 0.8).
float lift_slope_mach06(float aspect, float clamo, float tan_half, float se, float sref);

}  // namespace veldor

namespace veldor {

// Supersonic CLAD (SUPCLD, SUPHLD) and CMAD (SUPCMD, SUPHMD); `clad` is the
// CLAD the result block holds when the CMAD is formed.
float supersonic_clad(const SupersonicSurface& s, SupersonicWork& w, const char* routid);
float supersonic_cmad(const SupersonicSurface& s, float clad, SupersonicWork& w,
                      const char* routid);

}  // namespace veldor

#include "blocks/powr.hpp"
#include "blocks/surfdata.hpp"
#include "blocks/surfi.hpp"

namespace veldor {

// The words of the work arrays DYN and DYNH.
namespace dyn = powr::dyn;

// The record routines of the pitch-rate and angle-of-attack-rate methods.
void CMALPO(View<lay::SurfA> g, CView<lay::SurfB> b, CView<lay::SurfI> in, View<lay::Dyn> w);

}  // namespace veldor

namespace veldor {
void SUBPAW();  // subsonic pitch-rate method, wing
void SUBPAH();  // the same, horizontal tail
}  // namespace veldor

namespace veldor {
void SUPPAW();  // supersonic CLQ, wing (at transonic Mach only the Mach-1.2 work words)
void SUPPAH();  // the same, horizontal tail
void SUPCMQ();  // supersonic CMQ and the transonic CMQ blend, wing
void SUPHMQ();  // the same, horizontal tail
void SUPCLD();  // supersonic CLAD, wing
void SUPHLD();  // the same, horizontal tail
void SUPCMD();  // supersonic CMAD, wing
void SUPHMD();  // the same, horizontal tail
}  // namespace veldor

namespace veldor {
void WINGYW();  // roll-rate and yaw-rate derivatives of the wing
void HORTYW();  // the same, horizontal tail
void DYNBOD();  // body
void DNPAWB();  // wing-body
void DNPWBT();  // wing-body-horizontal tail
void SUBWBT();  // vertical panels, subsonic
void CLRDER();  // yaw-rate rolling moment and the body combinations
}  // namespace veldor

namespace veldor {

// Pitch-rate and angle-of-attack-rate derivatives of a nose-cylinder body of
// length L (the nose plus the afterbody), largest cross-section area S_x and
// volume V, from its first-angle slopes a = CLA and m = CMA (per degree, on
// SREF and SREF CBARR): with h = XCG / L, v = V / (S_x L), r = L / CBARR,
// CLQ = 2 a (1 - h) r, CLAD = 2 a v r, CMQ = 2 m ((1 - h)^2 - (x_c/L - h) v) /
// ((1 - h) - v) r, CMAD = 2 m (x_c/L - h) v / ((1 - h) - v) r. UNUSED where
// an input is missing or the denominator vanishes.
struct NoseCylinderIn {
  float length = 0.0f, area = 0.0f, volume = 0.0f, centroid = 0.0f, xcg = 0.0f, cref = 0.0f;
  float cla = 0.0f, cma = 0.0f;
};
struct NoseCylinder {
  float clq, cmq, clad, cmad;
};
NoseCylinder nose_cylinder_derivatives(const NoseCylinderIn& in);

// Impact-theory terms of a conical segment of diameter ratio rho and
// half-angle with cosine c, tangent t and sine s: the lift term
// (2 (1 - rho^3) - 3 rho (1 - rho^2) c^2) 2/3 / t and the moment term
// (6 rho^2 (1 - rho^2) c^4 - 8 rho (1 - rho^3) c^2 + 3 (1 - rho^4)) / (-6 s^2) - rho^4 / 2.
float cone_lift_term(float rho, float c, float t);
float cone_moment_term(float rho, float c, float s);

}  // namespace veldor

namespace veldor {

// The wing terms of CLR at subsonic speed, combined quarter-chord sweep
// (radians) at least 0: compressibility factor F, dihedral term
// pi A sin L / (12 (A + 4 cos L)), lift parameter g = u_I + u_S y1 from the
// sweep functions and chart 7.1.3.2-10 (y1), and the twist term y2 of chart
// 7.1.3.2-11. Wing CLR = (g F CL + D Gamma + y2 theta) / RAD on the wing's
// own area and span.
struct WingClrIn {
  float mach = 0.0f, sweep = 0.0f, aspect = 0.0f, y1 = 0.0f, y2 = 0.0f;
};
struct WingClr {
  float compress, dihedral, lift, twist;
};
WingClr wing_clr_terms(const WingClrIn& in);

}  // namespace veldor

namespace veldor {

void SUBRYW();  // subsonic roll and yaw, wing
void SUBHYW();  // subsonic roll damping, horizontal tail
void SUPRYW();  // supersonic roll, wing
void SUPHYW();  // the same, horizontal tail

// The nonlinear factor of the roll derivatives from the slopes of the three
// auxiliary curves CL tan(alpha - alpha0), CD - CD0 and CL^2 / (pi A):
// (q1 - q2) / (q1 - q3), and 1 at zero lift or a zero denominator.
float nonlinear_factor(float q1, float q2, float q3, float cl);
// Cnp / CL at zero lift with the compressibility of Mach number mach, for
// aspect ratio A, quarter-chord sweep cosine and tangent, and the
// aerodynamic centre xb aft of the moment reference in mean chords.
float cnp_over_cl(float aspect, float cos4, float tan4, float xb, float mach);

}  // namespace veldor
