// Routines of run control and namelist input called across the program.
#pragma once

namespace veldor {

void M01O01();     // obtain the next runnable case
void CLOSEFILES(); // close every unit
void INITZE();     // per-case reset of the shared records
// The records as each attempt to read a case finds them: INITZE, the case
// error and the per-case flags cleared (DERIV kept), and, unless the previous
// case carried SAVE, the experimental-data bookkeeping cleared.
void start_case_records();
void M51O63();     // per-pass reset, pass chosen by OVERLY word 4
void INITZ1();
void INITZ2();
void MAIN00();     // one flight condition
void CONERR();     // one-time check of every input card
void INPUT();      // case builder
void CHECK();      // case checks and defaults
void M34O42();     // count the EXPR namelists and their cards
void M48O60();     // select the experimental data of the Mach index
void EXSUBT();     // substitute experimental data for computed values

}  // namespace veldor
