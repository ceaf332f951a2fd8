// The lines that tell why a flight condition, or a feature the case asks
// for, prints no page.
#pragma once

namespace veldor {

// Where in the flight-condition dispatcher the lines are written: before the
// condition's passes, after the hypersonic-control and transverse-jet branch,
// after the regime, device and ground-effect passes.
enum class NotComputedStage { Before, Special, After };

// Writes the line of every reason that applies to the current condition at
// this stage; true when any did (before the passes: the condition is not run).
bool not_computed(NotComputedStage stage);

// The wing (bit 0) and horizontal tail (bit 1) of the case that lack their
// section slope at the current condition, without which ground effect does
// not run.
unsigned ground_needs_slopes();

}  // namespace veldor
