// Run state owned by this subsystem beyond the shared records.
#pragma once

namespace veldor {

struct DispatchRoutes;
struct SupersonicSteps;
struct TransonicSteps;

struct RunState {
  // The dimension system in force (1 FT, 2 IN, 3 M, 4 CM): the last one a
  // case was checked with. A DIM card with an unknown unit does not change it.
  int dim_in_force = 1;
  // The routines the flight-condition dispatcher calls; null selects the
  // program's own. Tests substitute recorders here.
  const DispatchRoutes* routes = nullptr;
  // The steps the supersonic pass calls; null selects the program's own.
  const SupersonicSteps* supersonic_steps = nullptr;
  // The steps the transonic pass calls; null selects the program's own.
  const TransonicSteps* transonic_steps = nullptr;
};

}  // namespace veldor
