// The routines the flight-condition dispatcher calls, as one table, so that
// the routing of a condition can be observed (RunState::routes).
#pragma once

namespace veldor {

struct DispatchRoutes {
  void (*M51O63)();  // per-pass reset
  void (*M48O60)();  // experimental data of the Mach index
  void (*MAIN01)();  // subsonic pass
  void (*M14O16)();  // low-aspect-ratio wing-body method
  void (*M49O61)();  // array dumps
  void (*M12O14)();  // coefficient pages
  void (*MAIN03)();  // transonic pass
  void (*MAIN04)();  // supersonic pass
  void (*MAIN05)();  // subsonic high-lift and control pass
  void (*MAIN06)();  // transonic high-lift and control pass
  void (*MAIN07)();  // supersonic high-lift and control pass
  void (*M39O47)();  // device pages
  void (*M42O52)();  // hypersonic control effectiveness
  void (*M47O57)();  // transverse-jet control
  void (*MAIN02)();  // ground effect
};

// The program's own routines.
const DispatchRoutes& program_routes();

}  // namespace veldor
