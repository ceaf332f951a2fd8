// Method steps of the subsonic pass, in the order the subsonic driver runs
// them. Each works on the shared records.
#pragma once

namespace veldor {

void M04O04();  // body alone from section data
void M06O06();  // body of revolution
void M15O17();  // wing lift chain
void M03O03();  // wing drag
void M31O37();  // wing pitching moment, normal and axial force, slopes
void M16O20();  // horizontal-tail lift chain
void M05O05();  // horizontal-tail drag
void M33O41();  // horizontal-tail pitching moment, normal and axial force, slopes
void M08O10();  // vertical tail and ventral fin zero-lift drag
void M07O07();  // wing-body and body-tail combinations
void M09O11();  // downwash and dynamic-pressure ratio
void M10O12();  // wing-body-tail combinations and the complete configuration
void M29O35();  // lateral-directional geometry
void M17O21();  // lateral-directional derivatives
void M13O15();  // propeller power effects
void M30O36();  // jet power effects

}  // namespace veldor
