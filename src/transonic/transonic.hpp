// The transonic pass of a flight condition.
#pragma once

#include "lookup/chart.hpp"

namespace veldor {

void MAIN03();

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
