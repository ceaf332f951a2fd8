// Case checks, unit conversion and the standard atmosphere: the routines the
// case checks call, and the regime classification shared with the dispatcher.
#pragma once

#include <span>
#include <string_view>

namespace veldor {

// After a blank line, "*** ERROR *** ", the text naming the variable, and
// " - THIS CASE IS NOT RUN".
void not_run_message(std::string_view text);
// The same, and the case error flag, so that the case checks drop the case.
void case_not_run(std::string_view text);
// Values of the case that a method cannot use, checked as given (before the
// unit conversion): each one draws its message and drops the case.
void usable_values();
// Arrays shorter than the counts that use them (nm Mach numbers, na
// altitudes, NALPHA angles, NGH heights), once the counts are settled; k, re,
// vg, atm: MACH(1), RNNUB(1), VINF(1) and an atmosphere given.
void values_given(int nm, int na, bool k, bool re, bool vg, bool atm);
// Counts that leave the case without a flight condition (nm, na and loop
// as settled) or its tables without rows: each one is warned of.
void counts_used(int loop, int nm, int na);
// The BODY namelist before the body definition is completed; false after
// the messages of every fault found.
bool usable_body();
// Every real value of the namelists of the given kinds (the case's kind
// list) within the magnitude the methods can take; false after the messages.
bool magnitudes_usable(std::span<const int> kinds);

void MAJERR();  // required namelists of the case; control-tab usability
// Converts every dimensional input of the case to feet, pounds and degrees
// Rankine (dim: 1 FT, 2 IN, 3 M, 4 CM; other values convert as FT), moves the
// longitudinal origin to the first body station and reports the system.
void CONV(int dim, float scale);
// Temperature (deg R) and pressure (lb/sq ft) at geometric altitude z (ft),
// 1962 standard atmosphere.
void ATMOS(float z, float& t, float& p);

// Regime of a Mach number against the case limits: supersonic at or above
// TSMACH, subsonic at or below STMACH, transonic when neither holds.
struct RegimeFlags {
  bool supersonic = false;
  bool subsonic = false;
  bool transonic = false;
};
RegimeFlags regime_of(float mach, float stmach, float tsmach);

// Largest counts the records hold.
inline constexpr int kMaxMach = 20;
inline constexpr int kMaxAlpha = 20;
inline constexpr int kMaxAlt = 20;
inline constexpr int kMaxStations = 20;
inline constexpr int kMaxHeights = 10;
inline constexpr int kMaxDeflections = 10;  // flap deflections, with the added zero

}  // namespace veldor
