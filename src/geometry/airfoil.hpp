// The airfoil module: section designation cards, coordinate generators, user
// sections, section theory, section lift-curve slope, maximum lift and the
// leading-edge sharpness. Routines here are used only inside the module; the
// module's entry M50O62 is declared in geometry/geometry.hpp.
//
// The module keeps its work area in result-block words that nothing else needs
// between the case input and the first flight condition (the static reset
// clears them before that). Word numbers of the work area are in namespace sec.
#pragma once

#include <cstddef>
#include <string_view>

#include "blocks/word.hpp"
#include "lookup/chart.hpp"

namespace veldor {

namespace sec {
// IBW
inline constexpr std::size_t N = 1;       // number of stations (integer)
inline constexpr std::size_t DIGIT = 1;   // designation digit d_p is word DIGIT + p, p = 1..10
// IWING
inline constexpr std::size_t X = 1;       // chord station i is word i
// IBH
inline constexpr std::size_t YT = 1;      // half thickness at station i: word i
inline constexpr std::size_t YC = 61;     // mean line at station i: word 60 + i
inline constexpr std::size_t SQ2R = 121;  // sqrt(2 r)
inline constexpr std::size_t XCREST = 122;
inline constexpr std::size_t MCRIT = 123; // crest-critical Mach number
inline constexpr std::size_t CLACR = 124; // lift-curve slope at the crest-critical Mach number
inline constexpr std::size_t XAC = 124;   // aerodynamic centre at Mach index i: word 124 + i
// IHT (abscissae) and IVT (ordinates) of the surface points
inline constexpr std::size_t UP = 1;      // upper surface, station i: word i
inline constexpr std::size_t LO = 61;     // lower surface, station i: word 60 + i
inline constexpr std::size_t YUIN = 121;  // IHT: given upper ordinates before conversion
inline constexpr std::size_t YLIN = 181;  // IHT: given lower ordinates before conversion
// IBWH
inline constexpr std::size_t ALPHAI = 1;
inline constexpr std::size_t ALPHA0 = 2;
inline constexpr std::size_t CLI = 3;
inline constexpr std::size_t CM0 = 5;
inline constexpr std::size_t CLA0 = 6;    // Mach-zero slope; slope at Mach index i: word 6 + i
inline constexpr std::size_t CLMAXL = 27; // low-speed maximum lift; CLMAX(i): word 27 + i
inline constexpr std::size_t HT_BLOCK = 48;
// IBWHV
inline constexpr std::size_t LER = 1;     // leading-edge radius
inline constexpr std::size_t TC = 2;      // thickness ratio
inline constexpr std::size_t DELY = 3;    // leading-edge sharpness, percent chord
inline constexpr std::size_t XT = 4;      // position of maximum thickness
inline constexpr std::size_t YTMAX = 5;   // maximum half thickness
inline constexpr std::size_t YCMAX = 6;   // maximum camber
inline constexpr std::size_t XC = 7;      // position of maximum camber
inline constexpr std::size_t CAMB = 8;    // camber flag (integer 0 or 1)
inline constexpr std::size_t VT_BLOCK = 9;
// IBODY
inline constexpr std::size_t CARD = 1;    // card column c is word c
inline constexpr std::size_t LETTER = 6;
inline constexpr std::size_t SERIES = 8;
inline constexpr std::size_t VF_BLOCK = 81;
inline constexpr std::size_t REFCHORD = 313;
// Section input block (232 words): word k of the block.
inline constexpr std::size_t B_TYPEIN = 0;
inline constexpr std::size_t B_CARD = 1;   // columns 1-80 in words 1-80
inline constexpr std::size_t B_NPTS = 81;
inline constexpr std::size_t B_XCORD = 82; // XCORD(i) is word 81 + i
inline constexpr std::size_t B_YU = 132;   // YUPPER(i) / MEAN(i) is word 131 + i
inline constexpr std::size_t B_YL = 182;   // YLOWER(i) / THICK(i) is word 181 + i
inline constexpr std::size_t BLOCK_WORDS = 232;
inline constexpr int kMaxUserPoints = 50;
inline constexpr int kMinUserPoints = 4;    // the 32-point interpolation needs four stations
inline constexpr int kStations = 60;        // stations of a generated section
inline constexpr int kMaxMach = 20;
}  // namespace sec

// Section theory grid and sums in IBV, and the slope's work in IPOWER: the
// value at grid point k (1 to 32) is word base + k.
namespace grid {
inline constexpr int N = 32;
inline constexpr std::size_t ZTHK = 0, ZCAM = 32, SUMT1 = 64, SUMT2 = 96, SUMT3 = 128,
                             SUMC1 = 160, SUMC2 = 192, XPTS = 224, PHIPTS = 256, THEPTS = 288;
inline constexpr std::size_t VUP = 0, VLO = 32, CPUP = 64, CPLO = 96, BLOC = 128, SIGMA = 160;
}  // namespace grid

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
SectionFault SECI(WordSpan block, WordSpan rec, float& signed_type, int& n);
void SECO(WordSpan rec, int camber, float signed_type);

// Designation card and generators. AIRFOL generates the section of the card in
// IBODY words 1-80 for the surface record rec.
SectionFault AIRFOL(WordSpan rec);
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
SectionFault CORDSP(WordSpan rec);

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
