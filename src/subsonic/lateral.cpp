// Sideslip derivatives CYB, CNB and CLB (per degree) of the lifting surfaces
// alone and with the body, and the sums of the configurations. SUBLAT works
// one lateral set: the wing with the body and the vertical tail, or the
// horizontal tail with the body and the ventral fin.
#include <cmath>

#include "lookup/lookup.hpp"
#include "subsonic/lateral.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

using namespace surfm;

// Sweep contribution CLB/CL, per degree: aspect-ratio curves against the
// half-chord sweep, sheets of taper ratio.
// chart-data: interpolated
constexpr Chart3 fig_5_1_2_1_27{"5.1.2.1-27", "SUBLAT",
    {1, 2, 4, 6, 8}, {-20, 0, 20, 30, 40, 50, 55, 60}, {0, 0.5, 1},
    {{{0.0014, 0, -0.00125, -0.002, -0.0027, -0.0036, -0.004, -0.0044},
      {0.001952, 0, -0.001742, -0.002788, -0.003764, -0.005018, -0.005576, -0.006133},
      {0.00243, 0, -0.00217, -0.003472, -0.004687, -0.006249, -0.006943, -0.007638},
      {0.002647, 0, -0.002363, -0.003781, -0.005104, -0.006805, -0.007562, -0.008318},
      {0.00277, 0, -0.002473, -0.003957, -0.005342, -0.007123, -0.007914, -0.008705}},
     {{0.001605, 0, -0.001433, -0.002293, -0.003096, -0.004128, -0.004587, -0.005045},
      {0.002238, 0, -0.001998, -0.003197, -0.004316, -0.005754, -0.006393, -0.007033},
      {0.002787, 0, -0.002488, -0.003981, -0.005374, -0.007165, -0.007962, -0.008758},
      {0.003035, 0, -0.00271, -0.004335, -0.005853, -0.007803, -0.00867, -0.009537},
      {0.003176, 0, -0.002836, -0.004537, -0.006125, -0.008167, -0.009074, -0.009982}},
     {{0.001708, 0, -0.001525, -0.00244, -0.003294, -0.004392, -0.00488, -0.005368},
      {0.002381, 0, -0.002126, -0.003401, -0.004591, -0.006122, -0.006802, -0.007482},
      {0.002965, 0, -0.002647, -0.004235, -0.005718, -0.007624, -0.008471, -0.009318},
      {0.003229, 0, -0.002883, -0.004612, -0.006227, -0.008302, -0.009225, -0.010147},
      {0.003379, 0, -0.003017, -0.004827, -0.006517, -0.008689, -0.009655, -0.01062}}},
    {0, 2}, {1, 2}, {0, 0}};

// Compressibility factor of the sweep contribution: curves of A / cos(half-
// chord sweep) against M cos(half-chord sweep).
// chart-data: interpolated
constexpr Chart2 fig_5_1_2_1_28_A{"5.1.2.1-28-A", "SUBLAT",
    {2, 3, 4, 5, 6, 8, 10}, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95},
    {{1, 1, 1, 1, 1, 1, 1, 1, 0.995, 0.99},
     {1.0005, 1.001, 1.0035, 1.006, 1.0125, 1.0185, 1.0275, 1.039, 1.05, 1.0565},
     {1.001, 1.002, 1.007, 1.012, 1.025, 1.037, 1.055, 1.078, 1.105, 1.123},
     {1.0017, 1.0035, 1.0115, 1.0195, 1.0375, 1.057, 1.0825, 1.1175, 1.16, 1.193},
     {1.0025, 1.005, 1.016, 1.027, 1.05, 1.077, 1.11, 1.157, 1.215, 1.263},
     {1.004, 1.008, 1.02, 1.032, 1.065, 1.102, 1.16, 1.22, 1.335, 1.418},
     {1.005, 1.01, 1.025, 1.04, 1.077, 1.125, 1.185, 1.285, 1.44, 1.568}},
    {0, 1}, {2, 2}};

// Aspect-ratio contribution CLB/CL, per degree: taper curves against A.
// chart-data: published
constexpr Chart2 fig_5_1_2_1_28_B{"5.1.2.1-28-B", "SUBLAT",
    {0, 0.5, 1}, {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8},
    {{-0.0058, -0.00345, -0.00235, -0.00145, -0.001, -0.00045, -0.00025, 0.00005, 0.0004},
     {-0.008, -0.00555, -0.004, -0.003, -0.00235, -0.0014, -0.001, -0.00065, -0.0002},
     {-0.0113, -0.008, -0.00595, -0.00465, -0.0037, -0.00255, -0.00182, -0.00147, -0.00097}},
    {0, 0}, {0, 0}};

// Dihedral effect CLB per degree of dihedral: half-chord sweep curves against
// A, sheets of taper ratio.
// chart-data: interpolated
constexpr Chart3 fig_5_1_2_1_29{"5.1.2.1-29", "SUBLAT",
    {0, 40, 60}, {0, 1, 2, 3, 4, 5, 6, 8, 10}, {0, 0.5, 1},
    {{{0, -5.2e-05, -8.8e-05, -0.00011, -0.000134, -0.000153, -0.000168, -0.00019, -0.0002},
      {0, -4.9e-05, -7.99e-05, -9.73e-05, -0.0001162, -0.0001308, -0.000142, -0.0001579,
       -0.0001642},
      {0, -4.33e-05, -6.6e-05, -7.7e-05, -8.93e-05, -9.84e-05, -0.000105, -0.000114,
       -0.0001167}},
     {{0, -5.96e-05, -0.0001009, -0.0001261, -0.0001536, -0.0001754, -0.0001926, -0.0002179,
       -0.0002293},
      {0, -5.62e-05, -9.16e-05, -0.0001115, -0.0001333, -0.00015, -0.0001628, -0.000181,
       -0.0001883},
      {0, -4.97e-05, -7.57e-05, -8.83e-05, -0.0001024, -0.0001128, -0.0001204, -0.0001307,
       -0.0001338}},
     {{0, -6.34e-05, -0.0001074, -0.0001342, -0.0001635, -0.0001867, -0.000205, -0.0002318,
       -0.000244},
      {0, -5.98e-05, -9.74e-05, -0.0001187, -0.0001418, -0.0001596, -0.0001732, -0.0001926,
       -0.0002003},
      {0, -5.29e-05, -8.05e-05, -9.39e-05, -0.000109, -0.00012, -0.0001281, -0.0001391,
       -0.0001423}}},
    {0, 2}, {0, 2}, {0, 0}};

// Compressibility factor of the dihedral effect: curves of A / cos(half-chord
// sweep) against M cos(half-chord sweep).
// chart-data: published
constexpr Chart2 fig_5_1_2_1_30_A{"5.1.2.1-30-A", "SUBLAT",
    {2, 4, 6, 8, 10}, {0, 0.2, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95},
    {{1, 1.01, 1.018, 1.02, 1.023, 1.03, 1.04, 1.05, 1.057},
     {1, 1.012, 1.03, 1.045, 1.06, 1.085, 1.118, 1.16, 1.19},
     {1, 1.015, 1.045, 1.07, 1.1, 1.14, 1.197, 1.27, 1.33},
     {1, 1.018, 1.05, 1.085, 1.125, 1.19, 1.26, 1.39, 1.485},
     {1, 1.02, 1.058, 1.097, 1.148, 1.215, 1.325, 1.495, 1.635}},
    {2, 2}, {2, 2}};

// Twist effect per degree of twist and per unit tangent of the quarter-chord
// sweep: taper curves against A.
// chart-data: published
constexpr Chart2 fig_5_1_2_1_30_B{"5.1.2.1-30-B", "SUBLAT",
    {0, 0.4, 0.6, 1}, {3, 4, 5, 6, 7, 8, 9, 10, 11},
    {{-0.0000192, -0.0000222, -0.0000238, -0.0000231, -0.000023, -0.0000241, -0.000026,
      -0.0000284, -0.0000328},
     {-0.000022, -0.0000287, -0.0000323, -0.0000335, -0.0000339, -0.0000342, -0.000035,
      -0.000037, -0.000042},
     {-0.0000233, -0.00003, -0.0000335, -0.000035, -0.0000366, -0.000037, -0.0000375,
      -0.00004, -0.000047},
     {-0.0000233, -0.00003, -0.0000335, -0.000035, -0.0000366, -0.000037, -0.0000375,
      -0.00004, -0.000047}},
    {0, 0}, {2, 2}};

// Dihedral effect of a dihedral from the root to a span fraction: sweep
// curves against the span fraction, sheets of beta A / k, blocks of taper.
// chart-data: interpolated
constexpr Chart4 fig_5_1_2_1_31{"5.1.2.1-31", "SUBLAT",
    {-40, 0, 40, 60}, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}, {2, 4, 8}, {0, 0.5, 1},
    {{{{0, -0.0001, -0.00026, -0.00056, -0.001, -0.0015, -0.00217, -0.0028, -0.00336, -0.0039,
        -0.00435},
       {0, -7.2e-05, -0.000285, -0.000632, -0.001103, -0.00168, -0.002339, -0.003047, -0.003758,
        -0.004396, -0.004793},
       {0, -6.5e-05, -0.000258, -0.000574, -0.001001, -0.001525, -0.002123, -0.002766, -0.00341,
        -0.00399, -0.00435},
       {0, -5.4e-05, -0.000214, -0.000474, -0.000827, -0.00126, -0.001754, -0.002285, -0.002818,
        -0.003297, -0.003595}},
      {{0, -9.5e-05, -0.000376, -0.000835, -0.001457, -0.002219, -0.00309, -0.004025, -0.004964,
        -0.005807, -0.006331},
       {0, -0.000109, -0.000433, -0.000963, -0.00168, -0.002558, -0.003562, -0.00464, -0.005722,
        -0.006694, -0.007298},
       {0, -9.5e-05, -0.000376, -0.000835, -0.001457, -0.002219, -0.00309, -0.004025, -0.004964,
        -0.005807, -0.006331},
       {0, -7.3e-05, -0.000289, -0.000642, -0.00112, -0.001705, -0.002374, -0.003093, -0.003815,
        -0.004463, -0.004865}},
      {{0, -0.000129, -0.000511, -0.001134, -0.001979, -0.003013, -0.004196, -0.005466,
        -0.006741, -0.007886, -0.008598},
       {0, -0.000155, -0.000615, -0.001365, -0.002381, -0.003627, -0.00505, -0.006579, -0.008113,
        -0.009491, -0.010348},
       {0, -0.000129, -0.000511, -0.001134, -0.001979, -0.003013, -0.004196, -0.005466,
        -0.006741, -0.007886, -0.008598},
       {0, -9.3e-05, -0.000369, -0.000819, -0.001429, -0.002176, -0.00303, -0.003948, -0.004868,
        -0.005695, -0.006209}}},
     {{{0, -7.5e-05, -0.000296, -0.000658, -0.001148, -0.001748, -0.002434, -0.003171, -0.00391,
        -0.004575, -0.004988},
       {0, -8.2e-05, -0.000326, -0.000725, -0.001265, -0.001926, -0.002682, -0.003494, -0.004309,
        -0.00504, -0.005496},
       {0, -7.5e-05, -0.000296, -0.000658, -0.001148, -0.001748, -0.002434, -0.003171, -0.00391,
        -0.004575, -0.004988},
       {0, -6.2e-05, -0.000245, -0.000544, -0.000949, -0.001445, -0.002011, -0.002621, -0.003231,
        -0.00378, -0.004122}},
      {{0, -0.000109, -0.000431, -0.000958, -0.001671, -0.002544, -0.003543, -0.004616,
        -0.005692, -0.006659, -0.00726},
       {0, -0.000125, -0.000497, -0.001104, -0.001926, -0.002933, -0.004084, -0.00532, -0.006561,
        -0.007675, -0.008368},
       {0, -0.000109, -0.000431, -0.000958, -0.001671, -0.002544, -0.003543, -0.004616,
        -0.005692, -0.006659, -0.00726},
       {0, -8.3e-05, -0.000331, -0.000736, -0.001284, -0.001955, -0.002723, -0.003547, -0.004374,
        -0.005117, -0.005579}},
      {{0, -0.000148, -0.000586, -0.0013, -0.002269, -0.003455, -0.004811, -0.006268, -0.007729,
        -0.009042, -0.009858},
       {0, -0.000178, -0.000705, -0.001565, -0.002731, -0.004159, -0.00579, -0.007544, -0.009303,
        -0.010883, -0.011866},
       {0, -0.000148, -0.000586, -0.0013, -0.002269, -0.003455, -0.004811, -0.006268, -0.007729,
        -0.009042, -0.009858},
       {0, -0.000107, -0.000423, -0.000939, -0.001638, -0.002495, -0.003474, -0.004526,
        -0.005582, -0.00653, -0.007119}}},
     {{{0, -7.9e-05, -0.000315, -0.0007, -0.001221, -0.00186, -0.00259, -0.003374, -0.004161,
        -0.004867, -0.005307},
       {0, -8.7e-05, -0.000347, -0.000771, -0.001346, -0.002049, -0.002853, -0.003717, -0.004584,
        -0.005363, -0.005847},
       {0, -7.9e-05, -0.000315, -0.0007, -0.001221, -0.00186, -0.00259, -0.003374, -0.004161,
        -0.004867, -0.005307},
       {0, -6.6e-05, -0.00026, -0.000578, -0.001009, -0.001537, -0.00214, -0.002788, -0.003438,
        -0.004022, -0.004385}},
      {{0, -0.000116, -0.000459, -0.001019, -0.001777, -0.002707, -0.003769, -0.004911,
        -0.006056, -0.007084, -0.007724},
       {0, -0.000133, -0.000529, -0.001174, -0.002049, -0.00312, -0.004345, -0.005661, -0.00698,
        -0.008166, -0.008903},
       {0, -0.000116, -0.000459, -0.001019, -0.001777, -0.002707, -0.003769, -0.004911,
        -0.006056, -0.007084, -0.007724},
       {0, -8.9e-05, -0.000353, -0.000783, -0.001366, -0.00208, -0.002897, -0.003774, -0.004654,
        -0.005444, -0.005936}},
      {{0, -0.000157, -0.000623, -0.001384, -0.002414, -0.003676, -0.005118, -0.006669,
        -0.008223, -0.00962, -0.010489},
       {0, -0.000189, -0.00075, -0.001665, -0.002905, -0.004425, -0.006161, -0.008026, -0.009897,
        -0.011579, -0.012624},
       {0, -0.000157, -0.000623, -0.001384, -0.002414, -0.003676, -0.005118, -0.006669,
        -0.008223, -0.00962, -0.010489},
       {0, -0.000113, -0.00045, -0.000999, -0.001743, -0.002655, -0.003696, -0.004816, -0.005938,
        -0.006947, -0.007575}}}},
    {0, 2}, {0, 2}, {1, 1}, {0, 0}};

// Body yawing-moment factor in three steps: (a) curves of l^2 / side area
// against XCG / l; (b) curves of sqrt(depth at l/4 over depth at 3l/4)
// against (a); (c) curves of depth over width against (b). A body more
// slender than l^2 / side area 20 holds the end curve (with the
// extrapolation message): the parabola through the last three curves turns
// upward there and would make a slender body's CNB many times its
// slender-body value.
// chart-data: published
constexpr Chart2 fig_5_2_3_1_8a{"5.2.3.1-8", "SUBLAT",
    {20, 14, 10, 8, 7, 6, 5, 4, 3, 2.5}, {0.2, 0.8},
    {{0.1, 1.88}, {0.4, 2.21}, {0.74, 2.6}, {0.98, 2.8}, {1.3, 3.13}, {1.61, 3.5}, {2, 3.88},
     {2.5, 4.4}, {2.99, 5}, {3.45, 5.4}},
    {kEndHold, kEndParabola}, {1, 1}};
// chart-data: published
constexpr Chart2 fig_5_2_3_1_8b{"5.2.3.1-8", "SUBLAT",
    {0.8, 1, 1.2, 1.4, 1.6}, {0, 3, 6},
    {{0, 2.35, 4.68}, {0, 3, 6}, {0, 3.6, 7.25}, {0, 4.18, 8.5}, {0, 4.79, 9.5}},
    {2, 2}, {0, 1}};
// chart-data: published
constexpr Chart2 fig_5_2_3_1_8c{"5.2.3.1-8", "SUBLAT",
    {0.5, 0.6, 0.8, 1, 2}, {0, 6},
    {{-0.00048, 0.00251}, {-0.00048, 0.0035}, {-0.00048, 0.00477}, {-0.00048, 0.00559},
     {-0.00048, 0.00641}},
    {2, 2}, {0, 1}};

// Fuselage correction of the sweep contribution: curves of A / cos(half-chord
// sweep) against the tip mid-chord x over the span.
// chart-data: interpolated
constexpr Chart2 fig_5_2_2_1_26{"5.2.2.1-26", "SUBLAT",
    {4, 4.5, 5, 5.5, 6, 7, 8}, {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6},
    {{1, 1, 1, 1, 1, 1, 1, 0.99, 0.97},
     {1, 0.9981, 0.995, 0.9901, 0.9838, 0.9765, 0.9681, 0.95, 0.9227},
     {1, 0.9962, 0.99, 0.9803, 0.9675, 0.953, 0.9363, 0.91, 0.8755},
     {1, 0.9944, 0.985, 0.9704, 0.9513, 0.9295, 0.9044, 0.87, 0.8282},
     {1, 0.9925, 0.98, 0.9605, 0.935, 0.906, 0.8725, 0.83, 0.781},
     {1, 0.9888, 0.97, 0.9407, 0.9025, 0.859, 0.8087, 0.75, 0.6865},
     {1, 0.985, 0.96, 0.921, 0.87, 0.812, 0.745, 0.67, 0.592}},
    {0, 0}, {0, 1}};


// The sweep term CLB/CL of a panel of aspect ratio a, half-chord sweep l2
// (degrees) and taper t: read at the sweep's magnitude, and of magnitude only
// for a forward-swept panel.
float sweep_term(float a, float l2, float t) {
  const float c = TLIN3X(fig_5_1_2_1_27, a, std::fabs(l2), t, kSublat);
  return l2 < 0.0f ? std::fabs(c) : c;
}
float sweep_mach(float a, float l2cos, float mach) {
  return TLINEX(fig_5_1_2_1_28_A, a / l2cos, mach * l2cos, kSublat);
}

// The surface's aerodynamic centre behind the moment reference centre, in
// the surface's own mean aerodynamic chords: minus the moment slope dCM/dCL
// of its pitching-moment work (referred to CBARR) times CBARR over the
// surface's chord; 0 when the moment step left none.
float xbar_over_cbar(const LateralSet& x) {
  const Whaero& wa = st().whaero;
  const float dcmdcl = (x.isel == 0 ? wa.sub(whaero::C) : wa.sub(whaero::CHT)).r(whaero::DCMDCL);
  const float cbarr = st().option.r(option::CBARR), mac = x.g.r(surf::MACTHE);
  if (is_marker(dcmdcl) || is_marker(cbarr) || is_marker(mac) || mac <= 0.0f) return 0.0f;
  return -dcmdcl * cbarr / mac;
}

struct Surface {
  float a, s4, c4, t4, t4i, st, se, sref, blref, b, mach, dih;
};

Surface surface_of(const LateralSet& x) {
  Surface f;
  f.a = x.g.r(surf::ARTHEO);
  f.s4 = x.g.angle(surf::SWC4).sin();
  f.c4 = x.g.angle(surf::SWC4).cos();
  f.t4 = x.g.angle(surf::SWC4).tan();
  f.t4i = x.g.angle(surf::SWC4I).tan();
  f.st = x.g.r(surf::STHEO);
  f.se = x.g.r(surf::SEXP);
  f.sref = sref();
  f.blref = st().option.r(option::BLREF);
  f.b = 2.0f * x.si.r(surfi::SSPN);
  f.mach = mach_now();
  f.dih = x.sb.r(sbeta::DIHED);
  return f;
}

// Side force and yawing moment of the surface at every angle.
void side_and_yaw(const LateralSet& x, const Surface& f, int n) {
  const float a = f.a, c4 = f.c4;
  const float bm = std::sqrt(1.0f - f.mach * f.mach * c4 * c4);
  const float ab = a * bm;
  const float mach_y = (a + 4.0f * c4) / (ab + 4.0f * c4);
  const float mach_n = (ab * ab + 4.0f * ab * c4 - 8.0f * c4 * c4) /
                       (a * a + 4.0f * a * c4 - 8.0f * c4 * c4) * mach_y;
  const float xterm = 6.0f * std::fabs(f.s4) / a * xbar_over_cbar(x);
  const float cyb_cl2 = 6.0f * f.t4 * f.s4 / (PI * a * (a + 4.0f * c4)) / RAD;
  const float cnb_cl2 = (1.0f / (4.0f * PI * a) - (c4 - a / 2.0f - a * a / (8.0f * c4) + xterm) *
                                                     std::fabs(f.t4) / (PI * a * (a + 4.0f * c4))) /
                        RAD;
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const float cl0 = x.gb.r(surf::CLMZRO + k);
    const float cl = x.s.r(iom::CL + k);
    const float cyb0 = cl0 * cl0 * cyb_cl2 - 0.0001f * std::fabs(f.dih);
    x.sb.set(sbeta::CYB0 + k, cyb0);
    if (cl0 == 0.0f) {
      x.sb.set(sbeta::CYBCL + k, 0.0f);
      x.s.set(iom::CYB + k, 0.0f);
    } else {
      x.sb.set(sbeta::CYBCL + k, cyb0 / cl0 * mach_y);
      x.s.set(iom::CYB + k, cl * x.sb.r(sbeta::CYBCL + k));
    }
    x.sb.set(sbeta::CNBCL2 + k, cnb_cl2);
    x.s.set(iom::CNB + k, cl * cl * cnb_cl2 * mach_n * f.b * f.sref / (f.se * f.blref));
  }
}

// Rolling moment of a straight-tapered surface of aspect ratio 1 or more.
void roll_straight(const LateralSet& x, const Surface& f, int n) {
  const View<lay::SbetaSet> sb = x.sb;
  const float l2 = x.g.angle(surf::SWC2I).deg(), l2cos = x.g.angle(surf::SWC2I).cos();
  const float taper = x.g.r(surf::TAPTHE);
  const float c27 = sweep_term(f.a, l2, taper);
  const float c28a = sweep_mach(f.a, l2cos, f.mach);
  const float c28b = TLINEX(fig_5_1_2_1_28_B, taper, f.a, kSublat);
  const float c30b = TLINEX(fig_5_1_2_1_30_B, taper, f.a, kSublat);
  sb.set(sbeta::C27, c27);
  sb.set(sbeta::C28A, c28a);
  sb.set(sbeta::C28B, c28b);
  sb.set(sbeta::C30B, c30b);
  const float twist = x.si.r(surfi::TWISTA) * f.t4i * c30b;
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    sb.set(sbeta::CLBSW + k, x.s.r(iom::CL + k) * f.sref * (c28b + c28a * c27) / f.st + twist);
  }
  const float gi = x.si.r(surfi::DHDADI), go = x.si.r(surfi::DHDADO);
  const float dd = x.si.r(surfi::SSPNDD);
  float dihedral;
  if (dd == UNUSED || dd == 0.0f) {
    const float c30a = TLINEX(fig_5_1_2_1_30_A, f.a / l2cos, f.mach * l2cos, kSublat);
    const float c29 = TLIN3X(fig_5_1_2_1_29, std::fabs(l2), f.a, taper, kSublat);
    sb.set(sbeta::C30A, c30a);
    sb.set(sbeta::C29, c29);
    dihedral = c30a * c29 * gi;
  } else {
    const float k = RAD * x.g.r(surf::CLASEC) / (2.0f * PI);
    const float beta = x.gb.r(surf::BETA);
    sb.set(sbeta::SECK, k);
    const float lb = RAD * std::atan(f.t4i / beta);
    const float ak = beta * f.a / k;
    const float c31i =
        TLIN4X(fig_5_1_2_1_31, lb, sb.r(sbeta::FBREAK), ak, taper, kSublat);
    const float c31f = TLIN4X(fig_5_1_2_1_31, lb, sb.r(sbeta::FSPAN), ak, taper, kSublat);
    sb.set(sbeta::C31I, c31i);
    sb.set(sbeta::C31F, c31f);
    dihedral = gi * (c31i / RAD) * (k / beta) + go * (c31f - c31i) * (k / beta) / RAD;
  }
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    x.s.set(iom::CLB + k,
            f.st * (dihedral + sb.r(sbeta::CLBSW + k)) / f.sref * f.b / f.blref);
  }
}

// The rolling terms of a two-panel surface from the chart words of its set:
// each panel's CLB / CL weighted by its share of the lift, the inboard
// panel's also by its share of the span; kf scales the sweep terms (the
// fuselage correction of the surface on the body). CLB / CL of the surface
// is (inb + out) / sum.
struct PanelShares {
  float inb, out, sum;
};
PanelShares two_panel_shares(const LateralSet& x, const Surface& f, float kf) {
  const View<lay::SbetaSet> sb = x.sb;
  const View<lay::SurfA> g = x.g;
  const float win = g.r(surf::SEXIN) / f.sref * g.r(surf::CLAINB);
  const float wout = g.r(surf::EQAREA) / f.sref * g.r(surf::CLAOUT);
  const float pin = g.r(surf::ARTHIN) >= 1.0f
                        ? sb.r(sbeta::C28BI) + kf * sb.r(sbeta::C28AI) * sb.r(sbeta::C27I)
                        : sb.r(sbeta::LOWARI);
  const float pout = g.r(surf::EQAR) >= 1.0f
                         ? sb.r(sbeta::C28BO) + kf * sb.r(sbeta::C28AO) * sb.r(sbeta::C27O)
                         : sb.r(sbeta::LOWARO);
  const float inboard = (x.si.r(surfi::SSPNE) - x.si.r(surfi::SSPNOP)) / x.si.r(surfi::SSPN);
  return {inboard * pin * win, pout * wout, win + wout};
}

// Rolling moment of a two-panel surface from its inboard panel and its
// equivalent outer panel, without a dihedral term.
void roll_two_panel(const LateralSet& x, const Surface& f, int n) {
  const View<lay::SbetaSet> sb = x.sb;
  const View<lay::SurfA> g = x.g;
  const float ain = g.r(surf::ARTHIN), aout = g.r(surf::EQAR);
  const float l2i = g.angle(surf::SWC2I).deg(), l2o = g.angle(surf::SWC2O).deg();
  sb.set(sbeta::LOWARI, -2.0f / (3.0f * RAD * ain));
  sb.set(sbeta::C27I, sweep_term(ain, l2i, g.r(surf::TAPITH)));
  sb.set(sbeta::C28AI, sweep_mach(ain, g.angle(surf::SWC2I).cos(), f.mach));
  sb.set(sbeta::C28BI, TLINEX(fig_5_1_2_1_28_B, g.r(surf::TAPITH), ain, kSublat));
  sb.set(sbeta::LOWARO, -2.0f / (3.0f * RAD * aout));
  sb.set(sbeta::C27O, sweep_term(aout, l2o, g.r(surf::EQTAP)));
  sb.set(sbeta::C28AO, sweep_mach(aout, g.angle(surf::SWC2O).cos(), f.mach));
  sb.set(sbeta::C28BO, TLINEX(fig_5_1_2_1_28_B, g.r(surf::EQTAP), aout, kSublat));
  const PanelShares p = two_panel_shares(x, f, 1.0f);
  sb.set(sbeta::CLSUM, p.sum);
  sb.set(sbeta::PINB, p.inb);
  sb.set(sbeta::POUT, p.out);
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    x.s.set(iom::CLB + k, (sb.r(sbeta::POUT) + sb.r(sbeta::PINB)) * x.s.r(iom::CL + k) /
                              sb.r(sbeta::CLSUM) * f.b / f.blref);
  }
}

// Rolling moment of the surface at every angle.
void roll(const LateralSet& x, const Surface& f, int n) {
  if (!is_type(x.si, "STRA")) {
    roll_two_panel(x, f, n);
  } else if (f.a < 1.0f) {
    // Closed form of a slender surface: lift and dihedral terms.
    for (int i = 0; i < n; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      x.s.set(iom::CLB + k, (x.s.r(iom::CL + k) * 2.0f / (-3.0f * RAD * f.a) +
                             f.st / f.sref * f.a * f.dih / (-6.0f * RAD * RAD)) *
                                f.b / f.blref);
    }
  } else {
    roll_straight(x, f, n);
  }
}

// Side force and yawing moment of the body with the surface, at the first
// angle of attack.
void body_side_and_yaw(const LateralSet& x, const Surface& f) {
  State& s = st();
  const View<lay::SbetaSet> sb = x.sb;
  // A surface wholly outside the body has no height ratio on it.
  const float width = sb.r(sbeta::BWIDTH);
  const float z = width > 0.0f ? 2.0f * sb.r(sbeta::ZROOT) / width : 0.0f;
  sb.set(sbeta::KZW, z >= 0.0f ? 1.0f + 0.49f * z : 1.0f - 0.85f * z);
  x.c.set(iom::CYB, -0.0001f * std::fabs(f.dih) - sb.r(sbeta::KZW) * s.ibody.r(iom::CLA));
  const float l = s.bdata.r(bdata::BODLEN);
  const int im = s.overly.ival(overly::IMACH);
  const float rn = im >= 1 && im <= 20
                       ? s.flgtcd.r(flgtcd::RNNUB + static_cast<std::size_t>(im) - 1)
                       : 0.0f;
  sb.set(sbeta::KRL, 1.0f + std::log(1.0e-6f * l * rn) / 4.86f);
  const float side = sb.r(sbeta::SIDEA);
  sb.set(sbeta::KNBODY, body_yaw_factor(l * l / side, s.syntss.r(syntss::XCG) / l,
                                        sb.r(sbeta::D25), sb.r(sbeta::D75),
                                        sb.r(sbeta::DMAX) / sb.r(sbeta::BMAXW), kSublat));
  x.c.set(iom::CNB,
          -(sb.r(sbeta::KNBODY) * sb.r(sbeta::KRL) * side * l) / (f.sref * f.blref));
}

// Rolling moment of the body with the surface at every angle: the surface's
// lift-dependent terms with the fuselage correction, its dihedral term with
// the body increment, and the increments of the surface height and twist.
void body_roll(const LateralSet& x, const Surface& f, int n) {
  const View<lay::SbetaSet> sb = x.sb;
  const float ra = std::sqrt(f.a), width = sb.r(sbeta::BWIDTH);
  const float sspn = x.si.r(surfi::SSPN);
  sb.set(sbeta::DCLZW, 1.2f * ra * sb.r(sbeta::ZC4R) * width / (2.0f * RAD * sspn * sspn));
  sb.set(sbeta::DCLDIH, -0.0005f * ra * (width / f.b) * (width / f.b) * f.dih);
  sb.set(sbeta::FUSCOR, TLINEX(fig_5_2_2_1_26, f.a / x.g.angle(surf::SWC2).cos(),
                               sb.r(sbeta::XTIP) / f.b, kSublat));
  const float kf = sb.r(sbeta::FUSCOR);
  float lift, dih, twist = 0.0f;
  if (!is_type(x.si, "STRA")) {
    // The surface's own weighting of its panels, with the fuselage
    // correction on their sweep terms.
    const PanelShares p = two_panel_shares(x, f, kf);
    lift = (p.inb + p.out) / p.sum;
    dih = sb.r(sbeta::DCLDIH);
  } else if (f.a < 1.0f) {
    // The closed form's own lift and dihedral terms.
    lift = 2.0f / (-3.0f * RAD * f.a);
    dih = f.st * (f.a * f.dih / (-6.0f * RAD * RAD) + sb.r(sbeta::DCLDIH)) / f.sref;
  } else {
    lift = sb.r(sbeta::C28B) + kf * sb.r(sbeta::C28A) * sb.r(sbeta::C27);
    twist = x.si.r(surfi::TWISTA) * f.t4i * sb.r(sbeta::C30B);
    dih = x.s.r(iom::CLB) * f.blref / f.b -
          f.st * (sb.r(sbeta::CLBSW) - sb.r(sbeta::DCLDIH)) / f.sref;
  }
  const float fixed = dih + f.st * (sb.r(sbeta::DCLZW) + twist) / f.sref;
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    x.c.set(iom::CLB + k, (x.c.r(iom::CL + k) * lift + fixed) * f.b / f.blref);
  }
}

// The surface block; false when SUBLAT ends with it (no body, or a transonic
// condition, where only the body terms are computed).
bool surface_block(const LateralSet& x) {
  x.sb.fill(sbeta::C31I, sbeta::C28A, UNUSED);
  const bool transonic = flag_set(flolog::LTRANS);
  const bool body = flag_set(flolog::LBODY);
  const int n = angle_count();
  const Surface f = surface_of(x);
  if (!transonic) {
    side_and_yaw(x, f, n);
    roll(x, f, n);
  }
  if (!body) return false;
  body_side_and_yaw(x, f);
  if (transonic) return false;
  body_roll(x, f, n);
  return true;
}

// A part of a configuration and whether the case gives it.
struct Part {
  View<lay::Block> r;
  bool given;
};

// Word w of a configuration: the sum of its given parts; UNUSED when a given
// part has no value there.
void sum_row(View<lay::Block> to, std::initializer_list<Part> parts, Wd<lay::Iom> w) {
  float v = 0.0f;
  for (const Part& p : parts) {
    if (!p.given) continue;
    if (p.r.r(w) == UNUSED) {
      to.set(w, UNUSED);
      return;
    }
    v += p.r.r(w);
  }
  to.set(w, v);
}

}  // namespace

float body_yaw_factor(float fineness, float xcg_over_l, float d25, float d75, float depth_width,
                      std::string_view routine) {
  const float t1 = TLINEX(fig_5_2_3_1_8a, fineness, xcg_over_l, routine);
  // A body without depth at three quarters of its length takes the curve of
  // the deepest forebody.
  const float ratio = d75 > 0.0f ? std::sqrt(d25 / d75) : fig_5_2_3_1_8b.x1[4];
  const float t2 = TLINEX(fig_5_2_3_1_8b, ratio, t1, routine);
  return TLINEX(fig_5_2_3_1_8c, depth_width, t2, routine);
}

void SUBLAT(View<lay::SbetaSet> sb, View<lay::Block> s, CView<lay::SurfI> si, View<lay::Block> c,
            View<lay::SurfA> g, View<lay::SurfB> gb, View<lay::SurfA> ht, View<lay::SurfA> v,
            View<lay::Block> p, CView<lay::VtI> vi, int lpanel, int ltwin, int lhtend, int lsurf,
            int isel) {
  const LateralSet x{sb, s, si, c, g, gb, ht, v, p, vi, lpanel, ltwin, lhtend, lsurf, isel};
  if (lsurf != 0 && !surface_block(x)) return;
  lateral_panel(x);
}

void M17O21() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 17);
  const Flolog& fl = s.flolog;
  if (flag_set(flolog::LWING) || flag_set(flolog::LVTPLN) || flag_set(flolog::LTVTPN))
    SUBLAT(s.sbeta.sub(sbeta::WSET), s.iwing, s.wingi, s.ibw, s.wingd, s.wingd.sub(surf::B),
           s.htdata, s.vtdata.sub(vtdata::VT), s.ivt, s.vti.sub(vti::VT), fl.ival(flolog::LVTPLN),
           fl.ival(flolog::LTVTPN), fl.ival(flolog::LHT), fl.ival(flolog::LWING), 0);
  if (flag_set(flolog::LHT) || flag_set(flolog::LVFPLN))
    SUBLAT(s.sbeta.sub(sbeta::HSET), s.iht, s.hti, s.ibh, s.htdata, s.htdata.sub(surf::B),
           s.htdata, s.vtdata.sub(vtdata::VF), s.ivf, s.vti.sub(vti::VF), fl.ival(flolog::LVFPLN),
           0, 0, fl.ival(flolog::LHT), 1);

  using B = View<lay::Block>;
  const B body = s.ibody, wing = s.iwing, vt = s.ivt, vf = s.ivf, bw = s.ibw, bh = s.ibh;
  const B ht = s.iht, bv = s.ibv, bwh = s.ibwh, bwv = s.ibwv, bwhv = s.ibwhv;
  const int n = angle_count();
  const bool lbody = flag_set(flolog::LBODY);
  const Part pbody{body, lbody}, pbw{bw, lbody && flag_set(flolog::LWING)};
  const Part pht{ht, flag_set(flolog::LHT)}, pvf{vf, flag_set(flolog::LVFPLN)};
  const Part pvt{vt, flag_set(flolog::LVTPLN) || flag_set(flolog::LTVTPN)};
  auto sums = [&](Wd<lay::Iom> w) {
    sum_row(bv, {pbody, pvt, pvf}, w);
    sum_row(bwh, {pbw, pht}, w);
    sum_row(bwv, {pbw, pvt, pvf}, w);
    sum_row(bwhv, {{bwh, true}, pvt, pvf}, w);
  };
  // Side force and yawing moment of the panels and combinations are given at
  // the first angle only; the rolling moment at every angle.
  for (int k = 0; k < n; ++k) {
    if (k == 0) {
      sums(iom::CYB);
      sums(iom::CNB);
    } else {
      for (const B& r : {vt, vf, bw, bh, bv, bwh, bwv, bwhv}) {
        r.set(iom::CYB + k, NOTCMP);
        r.set(iom::CNB + k, NOTCMP);
      }
    }
    sums(iom::CLB + k);
  }

  if (flag_set(flolog::LTRANS)) {
    for (const B& r : {vt, vf, bv, bwh, bwv, bwhv, wing, ht}) {
      r.set(iom::CYB, UNUSED);
      r.set(iom::CNB, UNUSED);
    }
    for (const B& r : {bv, bwh, bwv, bwhv})
      for (int i = 0; i < n; ++i) r.set(iom::CLB + i, UNUSED);
  }

  // Without a lateral reference length (no wing and no BLREF) the yawing and
  // rolling moments have nothing to be referred to: not applicable, the
  // body's too.
  if (!is_marker(s.option.r(option::BLREF))) return;
  for (const B& r : {body, wing, ht, vt, vf, bw, bh, bv, bwh, bwv, bwhv})
    for (int i = 0; i < n; ++i)
      for (Arr<lay::Iom, 20> w : {iom::CNB, iom::CLB}) {
        const Wd<lay::Iom> at = w + i;
        if (r.r(at) != UNUSED && r.r(at) != NOTCMP) r.set(at, NOTAPL);
      }
}

}  // namespace veldor
