// Case checks, unit conversion and the standard atmosphere: the routines the
// case checks call, and the regime classification shared with the dispatcher.
#pragma once

namespace veldor {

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
