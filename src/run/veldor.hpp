// Program entry and case loop.
#pragma once

#include <iosfwd>

namespace veldor {

// Runs the whole program with the terminal on std::cin and std::cout;
// returns the process exit status.
int VELDOR();
// The same with the terminal dialogue on the given streams.
int VELDOR(std::istream& in, std::ostream& out);

// The run once its files are open: the run state, the trace, then case
// after case until the input ends (or a fatal stop), every flight condition
// through per_condition. It ends only by a stop (RunStop).
[[noreturn]] void run_cases(void (*per_condition)());

// The flight-condition loops of the case in the LOOP order, completing the
// speed, Mach number and Reynolds number of each condition before calling
// per_condition with OVERLY words 2 and 7 set.
void flight_conditions(void (*per_condition)());

// Velocity, Mach number and Reynolds number of condition (n, o), 1-based.
void complete_condition(int n, int o, bool k, bool re, bool atm);

}  // namespace veldor
