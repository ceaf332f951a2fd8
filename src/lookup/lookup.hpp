// Chart lookup and interpolation: one- to four-variable chart lookups, packed
// chart tables, the extrapolation messages and their end-of-case summary, and
// the small numeric utilities that every method shares.
//
// Usage in a method routine (charts as constexpr data beside the routine,
// see lookup/chart.hpp for the chart types):
//
//   #include "lookup/lookup.hpp"
//
//   // chart-data: published
//   static constexpr Chart1 fig_4_1_5_1_27{
//       "4.1.5.1-27", "M04O04", {0, 1, 2, 3}, {1.0, 1.1, 1.3, 1.6}, {0, 0}};
//   // chart-data: published
//   static constexpr Chart2 fig_4_1_3_4_24B{
//       "4.1.3.4-24B", "WTLIFT", {0, 0.5, 1}, {0, 2, 4},
//       {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}}, {0, 2}, {-1, 0}};
//
//   float a = TLIN1X(fig_4_1_5_1_27, mach);              // value only
//   auto [y, dydx] = TBFUNX(mach, fig_4_1_5_1_27);       // value and slope
//   float k = TLINEX(fig_4_1_3_4_24B, taper, aspect);    // x1 curve, x2 along it
//   float kt = TLINEX(fig_4_1_3_4_24B, taper, aspect, "HTLIFT");  // a twin's name
//
//   // A table built at run time, here CL against the angles of attack in the
//   // result block and FLGTCD (n values of each):
//   Reals al(st().flgtcd, flgtcd::ALSCHD, n), cl(st().iwing, iom::CL, n);
//   float cla = TBFUNX(alpha, al, cl, 0, 0, "CLAB", "M04O04").dydx;
//
// Every lookup outside a chart, at an end whose end type asks for it, appends
// one extrapolation message to unit 12 (none while OVERLY word 5 is negative).
// Lookups allocate nothing; only the writing of a message touches the file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "blocks/word.hpp"
#include "lookup/chart.hpp"

namespace veldor {

// The nested-call marker that an outer lookup hands to an inner one: the
// inner lookup sets `extrapolated` where it would have written a message, and
// the outer lookup then writes one message covering all its variables.
struct Nested {
  bool extrapolated = false;
};

// Who asked for a lookup: a method routine, by its name, or an outer lookup
// through its marker. A default Caller on a chart overload means the chart's
// own routine name.
class Caller {
 public:
  constexpr Caller() = default;
  constexpr Caller(const char* routine) : routine_(routine) {}
  constexpr Caller(std::string_view routine) : routine_(routine) {}
  static constexpr Caller nested(Nested& m) {
    Caller c;
    c.marker_ = &m;
    return c;
  }
  constexpr std::string_view routine() const { return routine_; }
  constexpr Nested* marker() const { return marker_; }
  constexpr bool is_nested() const { return marker_ != nullptr; }
  // This caller, or the given routine name when this caller names nothing.
  constexpr Caller or_routine(std::string_view r) const {
    return (marker_ || !routine_.empty()) ? *this : Caller(r);
  }

 private:
  std::string_view routine_;
  Nested* marker_ = nullptr;
};

// ---------------------------------------------------------------------------
// One-variable lookups.

struct ValueSlope {
  float y = 0.0f;
  float dydx = 0.0f;
};

// Value and slope at x of the table (xa ascending, ya), over the common length
// of xa and ya. Linear between breakpoints; the slope is that of the parabola
// through three neighbouring points. End type 1 extends the straight line
// without a message; every other end type writes one outside the table.
// An empty table gives 0 and slope 0, a single point its value and slope 0,
// two points at one abscissa their mean and slope 0. A descending table is
// read as the same table in ascending order, lt still ruling beyond its first
// breakpoint. A zero spacing divides as 1.0E-30 and prints a warning.
ValueSlope TBFUNX(float x, Reals xa, Reals ya, int lt, int rt, std::string_view fig,
                  std::string_view routid);
template <std::size_t N>
ValueSlope TBFUNX(float x, const Chart1<N>& c, std::string_view routid = {}) {
  return TBFUNX(x, c.x, c.y, c.e.lt, c.e.rt, c.fig, routid.empty() ? c.routine : routid);
}

// Value at x of the table (xa ascending or descending, ya), over the common
// length of xa and ya. An empty table gives 0 and a single point its value at
// every x. An end whose two end breakpoints coincide extends as the end value;
// a parabola through coinciding breakpoints becomes the straight line through
// two distinct ones. The multi-variable lookups treat their outer variables alike.
float TLIN1X(Reals xa, Reals ya, float x, int lt, int rt, std::string_view fig, Caller caller);
template <std::size_t N>
float TLIN1X(const Chart1<N>& c, float x, Caller caller = {}) {
  return TLIN1X(c.x, c.y, x, c.e.lt, c.e.rt, c.fig, caller.or_routine(c.routine));
}

// ---------------------------------------------------------------------------
// Multi-variable lookups. ya holds the chart's values in the layout of the
// chart type named with each (Chart2, Chart3, Chart4, XChart2, XChart3); a
// table with fewer values than grid points gives 0.

// Two variables: x1 selects the curve, x2 the abscissa along it.
float TLINEX(Reals xa1, Reals xa2, Reals ya, float x1, float x2, int lt1, int lt2, int rt1,
             int rt2, std::string_view fig, Caller caller);
template <std::size_t N1, std::size_t N2>
float TLINEX(const Chart2<N1, N2>& c, float x1, float x2, Caller caller = {}) {
  return TLINEX(c.x1, c.x2, c.values(), x1, x2, c.e1.lt, c.e2.lt, c.e1.rt, c.e2.rt, c.fig,
                caller.or_routine(c.routine));
}
// The same chart read with the end types of the calling method (a figure that
// several methods read with different end types).
template <std::size_t N1, std::size_t N2>
float TLINEX(const Chart2<N1, N2>& c, Ends e1, Ends e2, float x1, float x2, Caller caller = {}) {
  return TLINEX(c.x1, c.x2, c.values(), x1, x2, e1.lt, e2.lt, e1.rt, e2.rt, c.fig,
                caller.or_routine(c.routine));
}

// Three variables: TLINEX on the sheets of x3 that bracket it.
float TLIN3X(Reals xa1, Reals xa2, Reals xa3, Reals ya, float x1, float x2, float x3, int lt1,
             int lt2, int lt3, int rt1, int rt2, int rt3, std::string_view fig, Caller caller);
template <std::size_t N1, std::size_t N2, std::size_t N3>
float TLIN3X(const Chart3<N1, N2, N3>& c, float x1, float x2, float x3, Caller caller = {}) {
  return TLIN3X(c.x1, c.x2, c.x3, c.values(), x1, x2, x3, c.e1.lt, c.e2.lt, c.e3.lt, c.e1.rt,
                c.e2.rt, c.e3.rt, c.fig, caller.or_routine(c.routine));
}

// Four variables: TLIN3X on the blocks of x4 that bracket it.
float TLIN4X(Reals xa1, Reals xa2, Reals xa3, Reals xa4, Reals ya, float x1, float x2, float x3,
             float x4, int lt1, int lt2, int lt3, int lt4, int rt1, int rt2, int rt3, int rt4,
             std::string_view fig, Caller caller);
template <std::size_t N1, std::size_t N2, std::size_t N3, std::size_t N4>
float TLIN4X(const Chart4<N1, N2, N3, N4>& c, float x1, float x2, float x3, float x4,
             Caller caller = {}) {
  return TLIN4X(c.x1, c.x2, c.x3, c.x4, c.values(), x1, x2, x3, x4, c.e1.lt, c.e2.lt, c.e3.lt,
                c.e4.lt, c.e1.rt, c.e2.rt, c.e3.rt, c.e4.rt, c.fig, caller.or_routine(c.routine));
}

// The general lookup in ndim = 1 to 3 variables; xa[k] holds the breakpoints
// of variable k, x[k] its value; variable 1 varies fastest in ya. Any other
// ndim computes nothing and gives 0.
float INTERX(int ndim, const std::array<Reals, 4>& xa, const std::array<float, 4>& x, Reals ya,
             const std::array<int, 4>& lt, const std::array<int, 4>& rt, std::string_view fig,
             std::string_view routid);
template <std::size_t N>
float INTERX(const Chart1<N>& c, float x, std::string_view routid = {}) {
  return INTERX(1, {Reals(c.x)}, {x}, Reals(c.y), {c.e.lt}, {c.e.rt}, c.fig,
                routid.empty() ? c.routine : routid);
}
template <std::size_t N1, std::size_t N2>
float INTERX(const XChart2<N1, N2>& c, float x1, float x2, std::string_view routid = {}) {
  return INTERX(2, {Reals(c.x1), Reals(c.x2)}, {x1, x2}, c.values(), {c.e1.lt, c.e2.lt},
                {c.e1.rt, c.e2.rt}, c.fig, routid.empty() ? c.routine : routid);
}
template <std::size_t N1, std::size_t N2, std::size_t N3>
float INTERX(const XChart3<N1, N2, N3>& c, float x1, float x2, float x3,
             std::string_view routid = {}) {
  return INTERX(3, {Reals(c.x1), Reals(c.x2), Reals(c.x3)}, {x1, x2, x3}, c.values(),
                {c.e1.lt, c.e2.lt, c.e3.lt}, {c.e1.rt, c.e2.rt, c.e3.rt}, c.fig,
                routid.empty() ? c.routine : routid);
}

// A chart given as five two-variable sheets at z = 1.0E5, 1.0E6, 1.0E7, 1.0E8
// and 1.0E9 (a Reynolds number): TLINEX on the two sheets that bracket z
// (end types 0), linear in z between them.
float INTER3(float x1, float x2, float z, const Sheet& s1e5, const Sheet& s1e6, const Sheet& s1e7,
             const Sheet& s1e8, const Sheet& s1e9);

// ---------------------------------------------------------------------------
// Packed chart tables.

// Element n (counted from 1) of a packed table; the shape descriptor, when its
// first word is 0 or below, moves n to the current curve, sheet and block.
// An element outside the table gives 0.
float YUP(int n, const Shape& shape, Packed table);
float YUP(int n, Packed table);

// As TLIN1X, ordinates fetched by YUP: over xa.size() points from element 1,
// or over |shape word 1| points of the shape's current curve.
float TLIP1X(Reals xa, Packed table, float x, int lt, int rt, std::string_view fig, Caller caller);
float TLIP1X(Reals xa, Packed table, const Shape& shape, float x, int lt, int rt,
             std::string_view fig, Caller caller);
template <std::size_t N, std::size_t NW>
float TLIP1X(const PChart1<N, NW>& c, float x, Caller caller = {}) {
  return TLIP1X(c.x, Packed(c.table), x, c.e.lt, c.e.rt, c.fig, caller.or_routine(c.routine));
}

// As TLINEX, ordinates fetched by YUP; the descriptor form takes the number of
// curves from shape word 2 and passes its sheet and block words on.
float TLIP2X(Reals xa1, Reals xa2, Packed table, float x1, float x2, int lt1, int lt2, int rt1,
             int rt2, std::string_view fig, Caller caller);
float TLIP2X(Reals xa1, Reals xa2, Packed table, const Shape& nsh, float x1, float x2, int lt1,
             int lt2, int rt1, int rt2, std::string_view fig, Caller caller);
template <std::size_t N1, std::size_t N2, std::size_t NW>
float TLIP2X(const PChart2<N1, N2, NW>& c, float x1, float x2, Caller caller = {}) {
  return TLIP2X(c.x1, c.x2, Packed(c.table), x1, x2, c.e1.lt, c.e2.lt, c.e1.rt, c.e2.rt, c.fig,
                caller.or_routine(c.routine));
}

// As TLIN3X, ordinates fetched by YUP.
float TLIP3X(Reals xa1, Reals xa2, Reals xa3, Packed table, float x1, float x2, float x3, int lt1,
             int lt2, int lt3, int rt1, int rt2, int rt3, std::string_view fig, Caller caller);
template <std::size_t N1, std::size_t N2, std::size_t N3, std::size_t NW>
float TLIP3X(const PChart3<N1, N2, N3, NW>& c, float x1, float x2, float x3, Caller caller = {}) {
  return TLIP3X(c.x1, c.x2, c.x3, Packed(c.table), x1, x2, x3, c.e1.lt, c.e2.lt, c.e3.lt,
                c.e1.rt, c.e2.rt, c.e3.rt, c.fig, caller.or_routine(c.routine));
}

// A chart given as five packed sheets at z = 0, 0.25, 0.5, 0.75 and 1 (z a
// taper ratio within 0 to 1): TLIP2X on the two sheets that bracket z (end
// types 0), linear in z. Pass PackedSheet{} for a chart without a 0.75 sheet.
float INTEP3(float x1, float x2, float z, const PackedSheet& s0, const PackedSheet& s25,
             const PackedSheet& s50, const PackedSheet& s75, const PackedSheet& s100);

// ---------------------------------------------------------------------------
// Numeric utilities and the angle record.

// Every per-angle, per-Mach and per-station array of the records holds 20
// entries.
inline constexpr int kMaxRows = 20;
// A count kept within 0..20, so that it never indexes past a 20-entry array.
constexpr int clamp_rows(int n) { return n < 0 ? 0 : (n > kMaxRows ? kMaxRows : n); }
// The number of angles of attack of the pass (OVERLY NALPHI), within 0..20.
int angle_count();
// The number of angles of attack of the case's schedule (FLGTCD NALPHA,
// rounded), within 0..20, for the steps that run before the pass sets NALPHI
// or that keep the schedule's count.
int case_angle_count();

// Completes the angle record a (degrees, radians, sine, cosine, tangent,
// radians when last completed) from the member named by |mode|: 1 degrees,
// 2 radians, 3 sine, 4 cosine, 5 tangent, 6 sine and cosine as a vector;
// any other mode sets the zero angle.
void ANGLES(int mode, WordSpan a);
void ANGLES(int mode, std::span<float, 6> a);
void ANGLES(int mode, AngleView a);
// Sets the zero angle (0, 0, 0, 1, 0, 0).
void ZERANG(WordSpan a);
void ZERANG(std::span<float, 6> a);
void ZERANG(AngleView a);

// Inverse sine; outside [-1, 1] a line on the listing and the value 1000.
float ARCSIN(float x);
// Inverse cosine in [0, pi]; beyond [-1, 1] the inverse hyperbolic form.
float ARCCOS(float x);

// Trapezoid integral of y over x, over their common length. mode 1: the total
// in r[0]; mode below 0: the volume of the body of revolution of radii y in
// r[0]; any other mode: the running integral in r[0..n-1]. Returns the total
// (the volume for mode below 0); r may be empty. Fewer than two points give 0.
float TRAPZ(Reals y, Reals x, MutReals r, int mode);

// The first largest y, its x and its index counted from 1 (0 for an empty table).
struct MaxPoint {
  float xmax = 0.0f;
  float ymax = 0.0f;
  int imax = 0;
};
MaxPoint GETMAX(Reals x, Reals y);

// The first crossing of the curves y1 and y2 over x; -1000 in both without one.
struct Crossing {
  float xs = -1000.0f;
  float ys = -1000.0f;
};
Crossing SIMUL2(Reals x, Reals y1, Reals y2);

// ---------------------------------------------------------------------------
// Called by run control once per case, after the last flight condition:
// prints the extrapolation message summary under the PRINT EXTRAP card and
// empties the message file.
void M57O71();

}  // namespace veldor
