// The airfoil module: section designation cards, coordinate generators, user
// sections, section theory, section lift-curve slope, maximum lift and the
// leading-edge sharpness. Routines here are used only inside the module; the
// module's entry M50O62 is declared in geometry/geometry.hpp.
//
// The module keeps its work area in result-block words that nothing else needs
// between the case input and the first flight condition (the static reset
// clears them before that): namespaces sec and grid of blocks/iom.hpp and
// blocks/ipower.hpp.
#pragma once

#include <cstddef>
#include <string_view>

#include "blocks/ipower.hpp"
#include "blocks/surfi.hpp"
#include "blocks/word.hpp"
#include "lookup/chart.hpp"

namespace veldor {

namespace sec {
inline constexpr int kMaxUserPoints = 50;
inline constexpr int kMinUserPoints = 4;    // the 32-point interpolation needs four stations
inline constexpr int kStations = 60;        // stations of a generated section
inline constexpr int kMaxMach = 20;
}  // namespace sec

// Why a surface's section could not be analysed; empty when it could. The
// point, when above 0, is the coordinate point concerned.
struct SectionFault {
  std::string_view why;
  int point = 0;
  bool failed() const { return !why.empty(); }
};

// The 60 chord stations of every generated section.
extern const float kSectionStations[sec::kStations];

// Per-surface steps of the driver.
void INIZ();
SectionFault SECI(View<lay::SecIn> block, View<lay::SurfI> rec, float& signed_type, int& n);
void SECO(View<lay::SurfI> rec, int camber, float signed_type);

// Designation card and generators. AIRFOL generates the section of the card in
// IBODY words 1-80 for the surface record rec.
SectionFault AIRFOL(View<lay::SurfI> rec);
SectionFault DECODE(WordSpan card, int& code);
// Gauss-Jordan solution of n equations; a is n by n+1, stored by columns.
// False, after the warning line, when the system cannot be solved.
bool SLEQ(float* a, float* x, const float* b, int n, int np1);
SectionFault COORD4();
SectionFault CORD4M();
SectionFault COORD5();
SectionFault CORD5M();
SectionFault COORD1();
SectionFault COORD6();
SectionFault CORDSP(View<lay::SurfI> rec);

// User sections: kind 0 converts upper and lower ordinates first; surface 1-4
// prints the user section page, 0 prints nothing.
void XYCORD(int kind, int surface);
// Both surfaces of an n-station section meet at (0, 0) and (1, 0).
void close_surface_points(int n);
// The banner and surface title of the designation page or (theory) of the
// section-characteristics page, by the surface letter in IBODY word 6.
void section_heading(bool theory);
// The coordinate table of a section page (header and one row per station).
void section_table();

// Section theory and slope.
void ASMINT(Reals x, Reals y, Reals xi, MutReals yi);
void IDEAL();
SectionFault THEORY();
void SLOPE(float mach, float& cla, float re, float& xac);

// Sharpness, maximum lift and the wing surface slopes.
void DELY();
void MAXCL();
void CSLOPE();

// Mean lines of the 5-digit series: p the position of maximum camber, m the
// mean-line parameter, k the ratio k2/k1 of a reflexed line (0 for the
// standard line), k1 the scale for a design lift coefficient 0.15 x d1.
struct FiveDigitLine {
  float p = 0, m = 0, k = 0, k1 = 0;
  bool reflexed = false;
  float y(float x) const;
  float slope(float x) const;
};
SectionFault five_digit_line(int d1, int d2, int d3, FiveDigitLine& line);

}  // namespace veldor
