// The supersonic pass of a flight condition (MAIN04) and its method steps.
// Every step takes no arguments, stores its overlay number in OVERLY word 8
// and works on the shared records. MAIN04 runs them in this order:
//   M51O63, EXSUBT                         reset of the static pass, measured data
//   (ground heights, PROPWR or JETPWR: nothing more)
//   M26O32 (HYPERS and body METHOD 1) or M19O23      body alone
//   M18O22                                 planform re-set-up, wing zero-lift drag
//   M27O33 (wing), M22O26 (horizontal tail), EXSUBT
//   M20O24, EXSUBT                         combinations and vertical panels
//   M21O25, M28O34 (body, wing and tail; straight-tapered wing or measured
//                  downwash), else BUILD and PART set
//   M56O70                                 panel areas (may delete the lateral step)
//   M32O40 (vertical panels), M23O27       lateral-directional derivatives
//   (transonic fairing pass: return)
//   M49O61, dynamic pass (DAMP), M12O14    dumps, dynamic derivatives, pages
#pragma once

namespace veldor {

void MAIN04();  // the supersonic pass

// Method steps (the files that hold them in brackets).
void M19O23();  // supersonic body alone (body.cpp)
void M26O32();  // hypersonic body alone (hypersonic_body.cpp)
void M18O22();  // planform re-set-up and wing zero-lift drag (planform.cpp)
void M27O33();  // wing alone (wing.cpp)
void M22O26();  // horizontal tail alone (wing.cpp)
void M20O24();  // wing-body and body-tail combinations, vertical panels (combinations.cpp)
void M21O25();  // downwash and dynamic-pressure ratio at the tail (combinations.cpp)
void M28O34();  // wing-body-tail and complete configuration (combinations.cpp)
void M56O70();  // panel areas of the lateral methods (lateral.cpp)
void M32O40();  // vertical-panel lift-curve slope (lateral.cpp)
void M23O27();  // lateral-directional derivatives (lateral.cpp)

// The routines MAIN04 calls, as one table, so that its sequence can be
// observed (RunState::supersonic_steps; null selects the program's own).
struct SupersonicSteps {
  void (*M51O63)();
  void (*EXSUBT)();
  void (*M26O32)();
  void (*M19O23)();
  void (*M18O22)();
  void (*M27O33)();
  void (*M22O26)();
  void (*M20O24)();
  void (*M21O25)();
  void (*M28O34)();
  void (*M56O70)();
  void (*M32O40)();
  void (*M23O27)();
  void (*M49O61)();
  void (*M43O53)();
  void (*M44O54)();
  void (*M54O66)();
  void (*M45O55)();
  void (*M46O56)();
  void (*M12O14)();
};
const SupersonicSteps& program_supersonic_steps();

}  // namespace veldor
