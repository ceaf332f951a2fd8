// The transonic pass of a flight condition (MAIN03) and its method steps.
//
// MAIN03 runs, once per case at the first transonic condition of a case
// whose wing and horizontal tail, where given, are straight-tapered, the
// fairing passes: the force-break Mach numbers (M24O30 with pass code -1),
// then SETUP2 (in M35O43) prepares and MAIN01 or MAIN04 runs each pass that
// the components need, Mach 0.6, 0.7, the wing and the tail force-break
// Mach numbers (at most 0.95), 1.4 and 1.1, keeping what the fairing needs
// in LEVEL2. Then the condition itself, in this order:
//   M51O63, EXSUBT                 reset of the static pass, measured data
//   M18O22                         planform re-set-up
//   M06O06, M19O23 (body)          subsonic body, supersonic body record
//   M24O30                         TRANWB (wing), TRANHB (tail), EXSUBT,
//                                  body presets, TRANCD
//   M25O31 (straight-tapered)      TRANCM (wing), TRHTCM (tail), TRACM0 (body)
//   EXSUBT
//   M29O35, M17O21 (body with a surface)   sideslip derivatives
//   M35O43                         WBTRA, SECLEV
//   M49O61, dynamic pass (DAMP: M43O53 with a wing, M46O56), M12O14
#pragma once

#include "blocks/state.hpp"
#include "lookup/chart.hpp"

namespace veldor {

void MAIN03();  // the transonic pass

// Step drivers of the transonic pass.
void M24O30();  // lift and drag of the surfaces, body presets, pair drag
void M25O31();  // pitching moment
void M35O43();  // fairing-pass control; downwash and the second-level fairing

// Fairing passes (fairing_passes.cpp).
void SETUP2();  // saves the pass just run into LEVEL2, prepares the next one
// CLB / CL at the first angle where both are values (a lift coefficient of
// at least 1.0E-4 in size); UNUSED when there is none.
float CLBCLC(CView<lay::Iom> block);

// Force-break lift, maximum lift and zero-lift drag of the surfaces, and the
// transonic body values (surfaces.cpp).
void TRANWB();             // wing at the current Mach index
void TRANHB();             // horizontal tail at the current Mach index
void TRSONI(int im);       // wing
void TRSONJ(int im);       // horizontal tail
// Supersonic lift-curve slope at Mach 1.4 and its Mach derivative there;
// a zero leading-edge tangent is taken as 1.0E-5 while they run.
void TRANWG(float& cla14, float& dcladm);  // wing
void TRNHT(float& cla14, float& dcladm);   // horizontal tail

// Steps of the transonic configurations.
void TRANCD();  // wing-body and body-tail drag due to lift (combination_drag.cpp)
void TRANCM();  // wing aerodynamic centre and moment slopes (moment.cpp)
void TRHTCM();  // the same of the horizontal tail (moment.cpp)
void TRACM0();  // zero-lift moment of the pairs (moment.cpp)
void WBTRA();   // downwash and the first-angle tail contribution (downwash.cpp)
void SECLEV();  // second-level fairing and tail build-up (second_level.cpp)

// The wing-body (body-tail) lift-curve slope at the first angle from the
// interference factors, and the centre of the carried-over lift, at Mach
// index im (wing_body.cpp).
void WBTRAN(int im);
void HBTRAN(int im);
// Aerodynamic centre of the surface g (section record in) in presence of the
// body at Mach 0.6 into out (words 12-14 of the WHWB area); a failed
// ellipse fit is reported on the listing and leaves words 12 and 13 as
// they were.
void WBCM1(CView<lay::SurfA> g, CView<lay::SurfI> in, CView<lay::Bdata> body, View<lay::WhwbArea> out);
// Downwash gradient and dynamic-pressure ratio at the tail at the first
// angle and the tail's share of the first-angle slopes; a nonzero nodeda
// (noqq) keeps a measured DEODA(1) (QOQINF(1)) (downwash.cpp).
void TRAWBT(int nodeda, int noqq);

// Zero-lift drag of the wing-body-tail at Mach number m from its values c6,
// c7, c11, c14 at Mach 0.6, 0.7, 1.1 and 1.4 and the drag-divergence Mach
// number mdd (inside 0.7 to 1.1): through c7 at 0.7 with the slope of c6 to
// c7, c7 + 0.002 at mdd with slope 0.1, and c11 at 1.1 with the slope of c11
// to c14; outside 0.7 to 1.1 the line through the two values on that side;
// UNUSED where a value it needs is missing (second_level.cpp).
float drag_rise_curve(float c6, float c7, float c11, float c14, float mdd, float m);
// The later-angle lift-curve slopes, the wing's moment-curve slopes and the
// normal and axial forces of the nine result blocks of a transonic
// condition (second_level.cpp).
void CNCA();

// The routines MAIN03 and its step drivers call, as one table, so that the
// sequence can be observed (RunState::transonic_steps; null selects the
// program's own).
struct TransonicSteps {
  void (*M51O63)();
  void (*EXSUBT)();
  void (*MAIN01)();
  void (*MAIN04)();
  void (*M18O22)();
  void (*M06O06)();
  void (*M19O23)();
  void (*M24O30)();
  void (*M25O31)();
  void (*M29O35)();
  void (*M17O21)();
  void (*M35O43)();
  void (*M49O61)();
  void (*M43O53)();
  void (*M46O56)();
  void (*M12O14)();
  void (*TRANWB)();
  void (*TRANHB)();
  void (*TRANCD)();
  void (*TRANCM)();
  void (*TRHTCM)();
  void (*TRACM0)();
  void (*SETUP2)();
  void (*WBTRA)();
  void (*SECLEV)();
};
const TransonicSteps& program_transonic_steps();
// The table in force: RunState::transonic_steps, or the program's own.
const TransonicSteps& transonic_steps();

// ---------------------------------------------------------------------------
// Fairing curve.

// Faired value at x0 of a table of a coefficient y against x (ascending, at
// least two points, over the common length of x and y): the cubic through
// the two table points that bracket x0, with the slopes s1 at the first
// point, sn at the last and, at each interior point, the slope of the mean
// chord angle (horizontal at a peak or trough, at a value at or below 0, and
// in a table of more than 10 points next to a flat chord). Outside the table
// the end interval's cubic is extended. Never below 0.
float TRANF(Reals x, Reals y, float s1, float sn, float x0);

// The same for the aerodynamic-centre table, which may be negative: no zero
// rules but the peak rule, no floor, and in an 8-point table a step delta
// added at the fifth point (its tangent horizontal when delta is negative).
float TRANAC(Reals x, Reals y, float s1, float sn, float delta, float x0);

}  // namespace veldor
