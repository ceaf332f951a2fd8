// Experimental data: the EXPR namelists of the case, selected per Mach index
// and substituted element by element for computed values.
#pragma once

namespace veldor {

// Counts the EXPR namelists of the experimental card file and the cards of
// each into EXPER words 0-100.
void XPERNM();
// Copies the namelists of the current Mach index to the per-Mach card file,
// applies them and records which kinds of data they give.
void EXPDAT();
// Mode 0: reads the next EXPR namelist of the per-Mach card file into its
// target words; mode 1: echoes the EXPR namelist on the listing.
void XNAM23(int mode);

}  // namespace veldor
