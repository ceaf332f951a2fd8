// Maximum lift and its angle of attack of a low-aspect-ratio straight-tapered
// surface at a transonic Mach number: the base values at Mach 0.6 of the
// subsonic low-aspect-ratio charts, read here with this method's end types,
// plus the Mach increments to the current Mach number.
#include "lookup/lookup.hpp"
#include "subsonic/max_lift_charts.hpp"
#include "transonic/surface_methods.hpp"

namespace veldor::trans {
namespace {

using namespace maxlift;

// Factor of the Mach increment of maximum lift against (C2 + 1) A tan LE.
// chart-data: published
constexpr Chart1 fig_4_1_3_4_26B{"4.1.3.4-26B", "TRSONI",
    {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16},
    {1, 1, 0.93, 0.8, 0.55, 0.4, 0.3, 0.24, 0.2, 0.16, 0.14, 0.12, 0.12}, {0, 0}};

// Mach increment of the angle of maximum lift, degrees: Mach curves against
// (C1 + 1) A cos LE.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_4_26C{"4.1.3.4-26C", "TRSONI",
    {0.6, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15, 1.2, 1.4},
    {0, 0.4, 0.8, 1, 1.2, 1.6, 2, 2.4, 3, 5},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, -0.1676, -0.237, -0.265, -0.2903, -0.3352, -0.3748, -0.4106, -0.459, -0.5926},
     {0, -0.3536, -0.5, -0.559, -0.6124, -0.7071, -0.7906, -0.866, -0.9682, -1.25},
     {0, -0.5866, -0.8296, -0.9276, -1.016, -1.173, -1.312, -1.437, -1.607, -2.074},
     {0, -0.8511, -1.204, -1.346, -1.474, -1.702, -1.903, -2.085, -2.331, -3.009},
     {0, -1.131, -1.6, -1.789, -1.96, -2.263, -2.53, -2.771, -3.098, -4},
     {0, -1.412, -1.996, -2.232, -2.445, -2.823, -3.156, -3.458, -3.866, -4.991},
     {0, -1.676, -2.37, -2.65, -2.903, -3.352, -3.748, -4.106, -4.59, -5.926},
     {0, -1.909, -2.7, -3.019, -3.307, -3.818, -4.269, -4.677, -5.229, -6.75},
     {0, -2.095, -2.963, -3.313, -3.629, -4.19, -4.685, -5.132, -5.738, -7.407},
     {0, -2.218, -3.137, -3.507, -3.842, -4.436, -4.96, -5.434, -6.075, -7.843},
     {0, -2.263, -3.2, -3.578, -3.919, -4.525, -5.06, -5.543, -6.197, -8},
     {0, -2.263, -3.2, -3.578, -3.919, -4.525, -5.06, -5.543, -6.197, -8}}, {0, 2}, {2, 2}};

// Mach increment of maximum lift: Mach curves against (C1 + 1) A cos LE
// times the factor of 4.1.3.4-26B.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_4_26A{"4.1.3.4-26A", "TRSONI",
    {0.6, 0.7, 0.8, 0.9, 0.95, 1, 1.05, 1.1, 1.15, 1.2, 1.4}, {0.8, 1, 1.2, 1.6, 2, 2.4, 3},
    {{0, 0, 0, 0, 0, 0, 0},
     {-0.01148, -0.01283, -0.01405, -0.01623, -0.01814, -0.01988, -0.02222},
     {-0.04016, -0.04491, -0.04919, -0.0568, -0.06351, -0.06957, -0.07778},
     {-0.07746, -0.0866, -0.09487, -0.1095, -0.1225, -0.1342, -0.15},
     {-0.09665, -0.1081, -0.1184, -0.1367, -0.1528, -0.1674, -0.1872},
     {-0.1148, -0.1283, -0.1405, -0.1623, -0.1814, -0.1988, -0.2222},
     {-0.1307, -0.1461, -0.1601, -0.1849, -0.2067, -0.2264, -0.2531},
     {-0.1434, -0.1604, -0.1757, -0.2029, -0.2268, -0.2485, -0.2778},
     {-0.1519, -0.1698, -0.186, -0.2148, -0.2401, -0.263, -0.2941},
     {-0.1549, -0.1732, -0.1897, -0.2191, -0.2449, -0.2683, -0.3},
     {-0.1549, -0.1732, -0.1897, -0.2191, -0.2449, -0.2683, -0.3}}, {0, 2}, {2, 2}};

// A shared chart read with other end types and figure text.
template <std::size_t N>
float chart1(const Chart1<N>& c, float x, int lt, int rt, std::string_view fig,
             std::string_view routine) {
  return TLIN1X(c.x, c.y, x, lt, rt, fig, Caller(routine));
}
template <std::size_t N1, std::size_t N2>
float chart2(const Chart2<N1, N2>& c, float x1, float x2, Ends e1, Ends e2, std::string_view fig,
             std::string_view routine) {
  return TLINEX(c.x1, c.x2, c.values(), x1, x2, e1.lt, e2.lt, e1.rt, e2.rt, fig, Caller(routine));
}

}  // namespace

float CLMXB1(float x, float p, float xovc, float deltay, float sexp_sref) {
  const float t17 = chart2(fig_4_1_3_4_24A, 0.6f, p, {-1, 0}, {2, 2}, "4.1.3.4-17A", "CLMXB1");
  const float t16 = xovc > 0.35f
                        ? chart2(fig_4_1_3_4_23B, deltay, x, {0, -1}, {0, 0}, "4.1.3.4-16B", "CLMXB1")
                        : chart2(fig_4_1_3_4_23A, deltay, x, {0, -1}, {0, 0}, "4.1.3.4-16A", "CLMXB1");
  return (t17 + t16) * sexp_sref;
}

MaxLift max_lift(const MaxLiftInput& in) {
  MaxLift r;
  r.c1 = chart1(fig_4_1_3_4_24B_C1, in.taper, 0, 0, "4.1.3.4-24B C1", "TRSONI");
  r.limit = in.arcl / ((r.c1 + 1.0f) * in.cos_le);
  const float c2 = chart1(fig_4_1_3_4_24B, in.taper, 0, 0, "4.1.3.4-24B C2", "TRSONI");
  r.low = r.limit > in.aspect;
  if (!r.low) return r;

  const float c1acos = (r.c1 + 1.0f) * in.aspect * in.cos_le;
  r.param = c1acos / 0.8f;
  r.p = (c2 + 1.0f) * in.aspect * in.tan_le;
  r.clmax_base = CLMXB1(r.param, r.p, in.xovc, in.deltay, in.sexp_sref);
  r.alpha_base = chart1(fig_4_1_3_4_25A, r.param, 0, 0, "4.1.3.4-25A", "TRSONI");
  // Beyond its last curve (Mach 0.6) the increment is held: the Mach change
  // of the angle from 0.6 on is the increment of 4.1.3.4-26C.
  r.dalpha = r.p <= 4.5f
                 ? chart2(fig_4_1_3_4_25B_low,
                          in.aspect * in.cos_le * (1.0f + 4.0f * in.taper * in.taper), r.p, {0, 2},
                          {2, 0}, "4.1.3.4-25B2", "TRSONI")
                 : chart2(fig_4_1_3_4_25B_high, in.ml, r.p, {0, 0}, {0, 1}, "4.1.3.4-25B1", "TRSONI");
  r.alpha_sum = r.alpha_base + r.dalpha;
  r.factor = TLIN1X(fig_4_1_3_4_26B, r.p);
  r.dalpha_mach = TLINEX(fig_4_1_3_4_26C, in.mach, c1acos);
  r.dclmax_mach = TLINEX(fig_4_1_3_4_26A, in.mach, c1acos * r.factor);
  r.alpha_max = r.alpha_sum + r.dalpha_mach;
  r.clmax = r.dclmax_mach * in.sexp_sref + r.clmax_base;
  return r;
}

}  // namespace veldor::trans
