// Propeller power effects: the lift, drag and pitching-moment increments of one
// or two running propellers (direct thrust, propeller normal force, slipstream
// over the immersed wing and at the horizontal tail), per angle of attack.
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/degrees.hpp"
#include "subsonic/power.hpp"
#include "subsonic/resolve.hpp"
#include "subsonic/steps.hpp"

namespace veldor {

namespace {

// Upwash gradient ahead of a wing: curves of aspect ratio against the distance
// ahead of the wing in local chords. Both ends of the distance hold the end
// value: the parabola through the last points turns upward beyond them.
// chart-data: published
constexpr Chart2 fig_4_4_1_73{"4.4.1-73", "PRPWEF",
    {4, 6, 9, 12},
    {0.25, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0, 1.2, 1.6, 2.0},
    {{1.08, 0.545, 0.4, 0.31, 0.24, 0.2, 0.13, 0.1, 0.06, 0.04},
     {1.18, 0.68, 0.52, 0.4, 0.32, 0.27, 0.19, 0.15, 0.1, 0.08},
     {1.3, 0.81, 0.62, 0.49, 0.4, 0.34, 0.25, 0.2, 0.13, 0.12},
     {1.4, 0.88, 0.7, 0.56, 0.445, 0.39, 0.3, 0.24, 0.165, 0.14}},
    {2, 2}, {0, 0}};

// Propeller normal-force derivative at K_N = 80.7: curves of blade count
// against the blade angle at 0.75 R; counter-rotating with six or more blades.
// chart-data: published
constexpr Chart2 fig_4_6_1_25A{"4.6.1-25A", "PRPWEF",
    {2, 3, 4, 6},
    {15, 20, 25, 30, 35, 40, 60},
    {{0.08, 0.1, 0.115, 0.126, 0.14, 0.15, 0.192},
     {0.11, 0.139, 0.16, 0.182, 0.2, 0.216, 0.275},
     {0.136, 0.172, 0.2, 0.226, 0.25, 0.272, 0.35},
     {0.196, 0.237, 0.275, 0.315, 0.35, 0.382, 0.5}},
    {0, 2}, {2, 2}};
// chart-data: published
constexpr Chart1 fig_4_6_1_25A_crot{"4.6.1-25A", "PRPWEF",
    {15, 20, 30, 40, 50, 60}, {0.25, 0.295, 0.366, 0.421, 0.468, 0.51}, {2, 2}};

// Inflow factor coefficients C1 and C2 against the disc thrust coefficient.
// chart-data: published
constexpr Chart1 fig_4_6_1_26_c1{"4.6.1-26", "PRPWEF",
    {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19},
    {0, 0.25, 0.36, 0.44, 0.49, 0.54, 0.575, 0.61, 0.64, 0.675, 0.708, 0.73, 0.75, 0.76, 0.78,
     0.79, 0.798, 0.84},
    {0, 1}};
// chart-data: published
constexpr Chart1 fig_4_6_1_26_c2{"4.6.1-26", "PRPWEF",
    {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20},
    {0.25, 0.24, 0.225, 0.205, 0.19, 0.175, 0.165, 0.16, 0.15, 0.14, 0.13, 0.12, 0.11, 0.1,
     0.099, 0.098, 0.097, 0.078, 0.075},
    {0, 1}};

// Thrust factor of the propeller normal force.
// chart-data: published
constexpr Chart1 fig_4_6_1_25B{"4.6.1-25B", "PRPWEF",
    {0, 1, 2, 3, 4, 6, 8, 10, 14, 19, 22},
    {1, 1.55, 1.94, 2.2, 2.4, 2.75, 3.05, 3.3, 3.75, 4.25, 4.54}, {0, 2}};

// Dynamic-pressure increment at the horizontal tail: curves of the immersed
// tail fraction against the disc thrust coefficient (first form), and curves
// of the slipstream height over R against the first form's value (second).
// chart-data: published
constexpr Chart2 fig_4_6_3_16_a{"4.6.3-16", "PRPWEF",
    {0, 0.2, 0.4, 0.6, 0.8, 1.0},
    {0, 0.2, 0.4, 0.8, 1.2, 1.8},
    {{0, 0, 0, 0, 0, 0},
     {0, 0.95, 1.25, 2, 2.75, 3.8},
     {0, 1.99, 2.8, 4.1, 5.5, 7.7},
     {0, 2.8, 4.25, 6.3, 8.3, 11.3},
     {0, 3.7, 5.75, 8.5, 11.05, 15},
     {0, 4.61, 6.8, 10.25, 13.75, 18.8}},
    {0, 0}, {0, 1}};
// chart-data: published
constexpr Chart2 fig_4_6_3_16_b{"4.6.3-16", "PRPWEF",
    {0, 0.2, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4},
    {0, 20},
    {{-0.1, 1.9}, {-0.1, 1.8}, {-0.1, 1.72}, {-0.1, 1.63}, {-0.1, 1.46}, {-0.1, 1.31},
     {-0.1, 1.175}, {-0.1, 1.025}, {-0.1, 0.85}, {-0.1, 0.63}, {-0.1, 0.43}, {-0.1, 0.22},
     {-0.1, 0.03}},
    {0, 2}, {0, 1}};

// Induced-drag factors with power: against the disc thrust coefficient (13A),
// and curves of N R / (2 s) against it (13B).
// chart-data: published
constexpr Chart1 fig_4_6_4_13A{"4.6.4-13A", "PRPWEF",
    {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 48.5},
    {4, 2.84, 2.2, 1.75, 1.45, 1.25, 1.08, 0.98, 0.87, 0.82, 0.76}, {0, 2}};
// chart-data: interpolated
constexpr Chart2 fig_4_6_4_13B{"4.6.4-13B", "PRPWEF",
    {0.1, 0.2, 0.3, 0.4, 0.5},
    {0, 2.5, 5, 7.5, 10, 12.5, 15, 20, 25, 30, 35, 40, 45, 50},
    {{0, 0.22, 0.32, 0.39, 0.438, 0.479, 0.515, 0.575, 0.625, 0.665, 0.698, 0.724, 0.744, 0.76},
     {0.25, 0.412, 0.484, 0.536, 0.571, 0.602, 0.63, 0.678, 0.716, 0.748, 0.773, 0.793, 0.808,
      0.82},
     {0.5, 0.605, 0.649, 0.681, 0.705, 0.726, 0.746, 0.78, 0.808, 0.831, 0.849, 0.862, 0.872,
      0.88},
     {0.75, 0.798, 0.814, 0.827, 0.838, 0.85, 0.861, 0.882, 0.899, 0.914, 0.924, 0.931, 0.936,
      0.94},
     {1, 0.99, 0.978, 0.973, 0.972, 0.974, 0.977, 0.984, 0.991, 0.997, 1, 1, 1, 1}},
    {2, 2}, {0, 2}};

// Zero-lift moment per degree of twist of the immersed wing: curves of
// aspect ratio against quarter-chord sweep, sheets of taper ratio.
// chart-data: interpolated
constexpr Chart3 fig_4_1_4_1_5{"4.1.4.1-5", "PRPWEF",
    {10, 8, 6, 3.5, 1.5},
    {0, 2.5, 5, 7.5, 10, 12.5, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60},
    {0, 0.5, 1},
    {{{0, -0.0006, -0.00121, -0.00181, -0.00242, -0.00303, -0.00363, -0.00485, -0.00607, -0.00729,
       -0.00852, -0.00975, -0.01098, -0.01222, -0.01346, -0.0147},
      {0, -0.00047, -0.00094, -0.0014, -0.00187, -0.00234, -0.00281, -0.00376, -0.0047, -0.00565,
       -0.0066, -0.00755, -0.0085, -0.00946, -0.01042, -0.01138},
      {0, -0.00033, -0.00066, -0.00099, -0.00132, -0.00166, -0.00199, -0.00265, -0.00332,
       -0.00399, -0.00467, -0.00534, -0.00602, -0.0067, -0.00738, -0.00806},
      {0, -0.00016, -0.00032, -0.00048, -0.00064, -0.00081, -0.00097, -0.00129, -0.00162,
       -0.00194, -0.00227, -0.00259, -0.00292, -0.00325, -0.00358, -0.00391},
      {0, -0.00002, -0.00005, -0.00007, -0.0001, -0.00012, -0.00015, -0.0002, -0.00025, -0.0003,
       -0.00035, -0.00039, -0.00044, -0.00049, -0.00054, -0.00059}},
     {{0, -0.00082, -0.00164, -0.00245, -0.00326, -0.00406, -0.00486, -0.00645, -0.00802,
       -0.00958, -0.01112, -0.01264, -0.01415, -0.01565, -0.01712, -0.01858},
      {0, -0.00063, -0.00127, -0.0019, -0.00252, -0.00314, -0.00376, -0.00499, -0.00621,
       -0.00741, -0.00861, -0.00979, -0.01096, -0.01211, -0.01325, -0.01439},
      {0, -0.00045, -0.0009, -0.00134, -0.00179, -0.00223, -0.00266, -0.00354, -0.0044, -0.00525,
       -0.0061, -0.00693, -0.00776, -0.00858, -0.00939, -0.01019},
      {0, -0.00022, -0.00043, -0.00065, -0.00086, -0.00108, -0.00129, -0.00171, -0.00213,
       -0.00254, -0.00295, -0.00336, -0.00376, -0.00416, -0.00455, -0.00494},
      {0, -0.00003, -0.00006, -0.0001, -0.00013, -0.00016, -0.00019, -0.00025, -0.00032,
       -0.00038, -0.00044, -0.0005, -0.00056, -0.00062, -0.00068, -0.00074}},
     {{0, -0.00104, -0.00206, -0.00308, -0.00409, -0.0051, -0.00609, -0.00805, -0.00997,
       -0.01186, -0.01372, -0.01554, -0.01732, -0.01907, -0.02079, -0.02247},
      {0, -0.0008, -0.0016, -0.00239, -0.00317, -0.00394, -0.00471, -0.00623, -0.00772,
       -0.00918, -0.01062, -0.01203, -0.01341, -0.01476, -0.01609, -0.01739},
      {0, -0.00057, -0.00113, -0.00169, -0.00224, -0.00279, -0.00334, -0.00441, -0.00546,
       -0.0065, -0.00752, -0.00851, -0.00949, -0.01045, -0.01139, -0.01231},
      {0, -0.00028, -0.00055, -0.00082, -0.00109, -0.00135, -0.00162, -0.00214, -0.00265,
       -0.00315, -0.00365, -0.00413, -0.0046, -0.00507, -0.00553, -0.00597},
      {0, -0.00004, -0.00008, -0.00012, -0.00016, -0.0002, -0.00024, -0.00032, -0.0004, -0.00047,
       -0.00055, -0.00062, -0.00069, -0.00076, -0.00083, -0.0009}}},
    {2, 2}, {0, 2}, {0, 0}};

// Slipstream lift factor of the immersed wing, in four steps (forms a to d).
// chart-data: published
constexpr Chart2 fig_4_6_1_27_a{"4.6.1-27", "PRPWEF",
    {1, 1.5, 2},
    {2, 3, 4, 5, 6, 7, 8, 9, 10},
    {{3.8, 2.3, 1.5, 0.9, 0.65, 0.35, 0.2, 0.1, 0},
     {9, 6.6, 5.4, 4.5, 3.9, 3.6, 3.4, 3.1, 3},
     {13, 10.3, 9, 8.05, 7.45, 6.9, 6.55, 6.25, 6}},
    {0, 2}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_4_6_1_27_b{"4.6.1-27", "PRPWEF",
    {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}, {0, 1.3, 1.95, 2.4, 2.75, 3.1, 3.35, 3.56, 3.75},
    {0, 2}};
// chart-data: published
constexpr Chart2 fig_4_6_1_27_c{"4.6.1-27", "PRPWEF",
    {1, 2, 3, 4, 5}, {0, 14},
    {{0.3, 1}, {0.6, 2}, {0.9, 3}, {1.2, 4}, {1.5, 5}},
    {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_4_6_1_27_d{"4.6.1-27", "PRPWEF",
    {100, 4, 3, 2, 1.5, 1, 0.8, 0.6, 0.4, 0.2, 0}, {0, 5},
    {{0, 1}, {0.21, 1.21}, {0.32, 1.32}, {0.46, 1.46}, {0.54, 1.54}, {0.61, 1.61}, {0.68, 1.68},
     {0.72, 1.72}, {0.8, 1.8}, {0.89, 1.89}, {1, 2}},
    {0, 0}, {0, 0}};

// Downwash factor of one propeller: curves of the free-air downwash against
// the disc thrust coefficient (form a), and curves of the thrust-line height
// over R at the tail against the form-a value (form b).
// chart-data: interpolated
constexpr Chart2 fig_4_6_3_14_a{"4.6.3-14", "PRPWEF",
    {14, 12, 10, 8, 6, 4, 2, 0},
    {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4},
    {{0, 1.5, 2.17, 2.68, 3.2, 3.64, 4.06, 4.47},
     {0, 1.307, 1.89, 2.334, 2.787, 3.166, 3.526, 3.876},
     {0, 1.114, 1.61, 1.989, 2.374, 2.691, 2.991, 3.281},
     {0, 0.921, 1.33, 1.643, 1.961, 2.217, 2.457, 2.687},
     {0, 0.729, 1.05, 1.297, 1.549, 1.743, 1.923, 2.093},
     {0, 0.536, 0.77, 0.951, 1.136, 1.269, 1.389, 1.499},
     {0, 0.343, 0.49, 0.606, 0.723, 0.794, 0.854, 0.904},
     {0, 0.15, 0.21, 0.26, 0.31, 0.32, 0.32, 0.31}},
    {0, 2}, {0, 2}};
// chart-data: published
constexpr Chart2 fig_4_6_3_14_b{"4.6.3-14", "PRPWEF",
    {0, 0.6, 1.0, 1.2}, {0, 4.8},
    {{0, 9.85}, {0, 8.7}, {0, 7.5}, {0, 5.9}},
    {0, 2}, {1, 1}};

// Downwash factor of two propellers, in three steps (forms a to c).
// chart-data: interpolated
constexpr Chart2 fig_4_6_3_15_a{"4.6.3-15", "PRPWEF",
    {10, 8, 6, 5, 4, 3, 2, 1},
    {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4},
    {{0, 1.5, 2.25, 2.77, 3.1, 3.37, 3.6, 3.8},
     {0, 1.229, 1.846, 2.27, 2.544, 2.757, 2.938, 3.093},
     {0, 0.958, 1.441, 1.77, 1.989, 2.143, 2.276, 2.387},
     {0, 0.822, 1.239, 1.52, 1.711, 1.837, 1.944, 2.033},
     {0, 0.687, 1.037, 1.27, 1.433, 1.53, 1.613, 1.68},
     {0, 0.551, 0.834, 1.02, 1.156, 1.223, 1.282, 1.327},
     {0, 0.416, 0.632, 0.77, 0.878, 0.917, 0.951, 0.973},
     {0, 0.28, 0.43, 0.52, 0.6, 0.61, 0.62, 0.62}},
    {2, 2}, {2, 2}};
// chart-data: published
constexpr Chart1 fig_4_6_3_15_b{"4.6.3-15", "PRPWEF", {0, 4}, {0, 4}, {0, 1}};
// chart-data: published
constexpr Chart2 fig_4_6_3_15_c{"4.6.3-15", "PRPWEF",
    {0, 0.4, 0.7, 1.0, 1.2}, {0, 4},
    {{0, 10}, {0, 9.6}, {0, 8.75}, {0, 7.45}, {0, 5.9}},
    {0, 2}, {0, 1}};

namespace pw = powr::pw;

// Mean-aerodynamic-chord factor of a trapezoid of taper l.
float mac_factor(float l) { return 2.0f / 3.0f * (l * l + l + 1.0f) / (l + 1.0f); }

// Planform of the wing as the method reads it.
struct Wing {
  float s, so, si, cr, cb, ct;
  bool two;  // outboard panel given
};

Wing wing_planform() {
  const Wingi& in = st().wingi;
  Wing w{};
  w.s = in.r(surfi::SSPN);
  w.so = in.r(surfi::SSPNOP);
  w.two = w.so != UNUSED && w.so > 10.0f * UNUSED;
  if (!w.two) w.so = 0.0f;
  w.si = w.s - w.so;
  w.cr = in.r(surfi::CHRDR);
  w.cb = in.r(surfi::CHRDBP);
  w.ct = in.r(surfi::CHRDTP);
  return w;
}

// The immersed part of the wing for the slipstream half-width y (the word of
// the immersed exposed area is zero when the slipstream misses the wing).
// Returns false when a single propeller's slipstream stays inside the body.
bool immersion(const Wing& w, float y, float cp, bool per_angle) {
  State& s = st();
  Powr& p = s.powr;
  const Surfdata& g = s.wingd;
  const float n = s.power.r(power::NENGSP);
  const float yp = s.power.r(power::YP);
  auto aspect = [&](float span, float area) {
    p.set(pw::ARIMM, area != 0.0f ? 4.0f * span * span / area : 0.0f);
  };
  if (n == 2.0f) {
    p.set(pw::SIMM, 4.0f * y * cp);
    p.set(pw::ARIMM, p.r(pw::SIMM) != 0.0f ? 4.0f * y * y / (0.5f * p.r(pw::SIMM)) : 0.0f);
    if (per_angle) return true;
    p.set(pw::TAPRIM, 1.0f);
    p.set(pw::SWIMM, yp > w.si ? g.angle(surf::SAVSOR).deg() : g.angle(surf::SAVSIR).deg());
    p.set(pw::MACIMM, cp);
    p.set(pw::STIMM, p.r(pw::SIMM));
    return true;
  }
  if (w.two && y > w.si) {
    const float spo = y - w.si;
    const float ce = w.cb - (w.cb - w.ct) * spo / w.so;
    p.set(pw::SPOUT, spo);
    p.set(pw::CEDGE, ce);
    p.set(pw::SOUT, (w.cb + ce) * spo);
    p.set(pw::SIMM, g.r(surf::SEXIN) + p.r(pw::SOUT));
    p.set(pw::SPIMM, g.r(surf::SSPNIE) + spo);
    aspect(p.r(pw::SPIMM), p.r(pw::SIMM));
    if (per_angle) return true;
    p.set(pw::SINB, (w.cr + w.cb) * w.si);
    p.set(pw::STIMM, p.r(pw::SINB) + p.r(pw::SOUT));
    p.set(pw::TAPOIM, ce / w.cb);
    p.set(pw::MACOIM, mac_factor(p.r(pw::TAPOIM)) * w.cb);
    p.set(pw::MACIMM, (p.r(pw::SINB) * g.r(surf::MACTHI) + p.r(pw::SOUT) * p.r(pw::MACOIM)) /
                          p.r(pw::STIMM));
    p.angle(pw::SWREC).set_cos((g.angle(surf::SWC4I).cos() * g.r(surf::SEXIN) +
                                g.angle(surf::SWC4O).cos() * p.r(pw::SOUT)) / p.r(pw::SIMM));
    ANGLES(4, p.angle(pw::SWREC));
    p.set(pw::SWIMM, p.angle(pw::SWREC).deg());
    p.set(pw::TAPRIM, g.r(surf::TAPIEX) * p.r(pw::TAPOIM));
    return true;
  }
  // Inboard of the span break; a one-panel wing is immersed at most to its
  // tip. A slipstream that stays inside the body immerses no exposed wing.
  const float yi = y < w.si ? y : w.si;
  const float span = yi - w.s + s.wingi.r(surfi::SSPNE);
  if (per_angle && span <= 0.0f) return false;
  const float ce = w.cr - (w.cr - w.cb) * yi / w.si;
  p.set(pw::CEDGE, ce);
  p.set(pw::SPIMM, span > 0.0f ? span : 0.0f);
  p.set(pw::SIMM, (g.r(surf::CHRDRE) + ce) * p.r(pw::SPIMM));
  aspect(p.r(pw::SPIMM), p.r(pw::SIMM));
  if (per_angle) return true;
  p.set(pw::STIMM, (w.cr + ce) * yi);
  p.set(pw::TAPIMM, ce / w.cr);
  p.set(pw::MACIMM, mac_factor(p.r(pw::TAPIMM)) * w.cr);
  p.set(pw::SWIMM, g.angle(surf::SWC4I).deg());
  p.set(pw::TAPRIM, ce / g.r(surf::CHRDRE));
  return true;
}

// The inputs of the condition that the set-up and the per-angle step read.
struct Condition {
  float sref, cbarr;
  float n, tc, yp, R;  // propellers per side, thrust coefficient, station, radius
  float xcg, xw, zw, aliw, xh, zh;
  float phaloc, phvloc;  // propeller hub ahead of and above the reference
  float alph0;           // zero-lift angle of the wing
  bool tail;             // horizontal tail present
  Wing w;
};

Condition condition_inputs() {
  const State& s = st();
  const Power& in = s.power;
  const Syntss& sy = s.syntss;
  Condition c{};
  c.sref = s.option.r(option::SREF);
  c.cbarr = s.option.r(option::CBARR);
  c.n = in.r(power::NENGSP);
  c.tc = in.r(power::THSTCP);
  c.yp = in.r(power::YP);
  c.R = in.r(power::PRPRAD);
  c.xcg = sy.r(syntss::XCG);
  c.xw = sy.r(syntss::XW);
  c.zw = sy.r(syntss::ZW);
  c.aliw = sy.r(syntss::ALIW);
  c.xh = sy.r(syntss::XH);
  c.zh = sy.r(syntss::ZH);
  c.phaloc = in.r(power::PHALOC);
  c.phvloc = in.r(power::PHVLOC);
  c.alph0 = s.wingd.r(surf::ALPH0);
  c.tail = s.flolog.ival(flolog::LHT) == 1;
  c.w = wing_planform();
  return c;
}

// What the set-up leaves the per-angle step besides the power work words.
struct Slipstream {
  float cp = 0.0f;    // local wing chord at the propeller station
  float td = 0.0f;    // disc thrust coefficient
  float f = 0.0f;     // inflow factor
  float dwh = 0.0f;   // wing to tail mean quarter-chord distance along the axis
  bool upwash = false;  // an upwash gradient was read at the propeller
};

// Skin friction of a surface from its drag area: one of the one-panel and
// inboard-panel words holds it, the other is UNUSED (a negligible addend).
float skin_friction(CView<lay::WhD> d) { return d.r(whaero::CF) + d.r(whaero::CFI); }

// A. Set-up of the condition: the propeller normal force and inflow, the
// slipstream at zero angle of attack, the immersion of the tail and the wing,
// the slipstream drag and the zero-lift moment of the immersed wing.
Slipstream set_up_condition(const Condition& c) {
  State& s = st();
  Powr& p = s.powr;
  const Power& in = s.power;
  const Syntss& sy = s.syntss;
  const Surfdata& g = s.wingd;
  const Surfdata& h = s.htdata;
  const Whaero& wa = s.whaero;
  const float sref = c.sref, cbarr = c.cbarr, n = c.n, tc = c.tc, yp = c.yp, R = c.R;
  const float xw = c.xw, zw = c.zw, aliw = c.aliw, xh = c.xh, zh = c.zh;
  const float phaloc = c.phaloc, phvloc = c.phvloc, alph0 = c.alph0;
  const bool tail = c.tail;
  const Wing& w = c.w;

  ZERANG(p.angle(pw::SWREC));
  const float cfw = skin_friction(wa.sub(whaero::D));
  const float cfh = skin_friction(wa.sub(whaero::DHT));
  const float cfv = skin_friction(wa.sub(whaero::DVT));

  // Local chord and distance to the wing at the propeller station.
  Slipstream sl{};
  float& cp = sl.cp;
  if (n != 1.0f && w.two && w.si < yp) {
    cp = w.cb - (w.cb - w.ct) * (yp - w.si) / w.so;
    p.set(pw::DPW, cosd(aliw) * (xw + w.si * g.angle(surf::SWLEI).tan() +
                                 (yp - w.si) * g.angle(surf::SWLEO).tan() - phaloc));
  } else {
    const float tip = (n != 1.0f && w.two) ? w.cb : w.ct;
    cp = w.cr - (w.cr - tip) * yp / w.si;
    p.set(pw::DPW, cosd(aliw) * (xw + yp * g.angle(surf::SWLEI).tan() + cp / 4.0f - phaloc));
  }
  p.set(pw::UPWASH, -1.0f);
  if (cp != 0.0f && p.r(pw::DPW) / cp >= 0.25f)
    p.set(pw::UPWASH, upwash_gradient(g.r(surf::ARTHEO), p.r(pw::DPW) / cp, "PRPWEF"));
  sl.upwash = p.r(pw::UPWASH) != -1.0f;

  s.bdata.set(bdata::COSIW, cosd(aliw));
  p.set(pw::RSQ, R * R);
  sl.td = tc * sref / (8.0f * R * R);
  const float td = sl.td;
  p.set(pw::TDISC, td);
  if (in.r(power::ENGFCT) == UNUSED)
    s.power.set(power::ENGFCT, (262.0f * in.r(power::BWAPR3) + 262.0f * in.r(power::BWAPR6) +
                                135.0f * in.r(power::BWAPR9)) * in.r(power::NOPBPE) / R);
  if (in.lval(power::CROT) && in.r(power::NOPBPE) >= 6.0f)
    p.set(pw::CNP807, TBFUNX(in.r(power::BAPR75), fig_4_6_1_25A_crot).y);
  else
    p.set(pw::CNP807, TLINEX(fig_4_6_1_25A, in.r(power::NOPBPE), in.r(power::BAPR75)));
  p.set(pw::CNP, p.r(pw::CNP807) * (1.0f + 0.8f * (in.r(power::ENGFCT) / 80.7f - 1.0f)));
  p.set(pw::C1, TBFUNX(td, fig_4_6_1_26_c1).y);
  p.set(pw::C2, TBFUNX(td, fig_4_6_1_26_c2).y);
  sl.f = p.r(pw::C1) + p.r(pw::C2) * p.r(pw::CNP);
  const float f = sl.f;
  p.set(pw::FINF, f);
  p.set(pw::FTHR, TBFUNX(td, fig_4_6_1_25B).y);
  p.set(pw::KNL, PI * n * p.r(pw::FTHR) * p.r(pw::CNP) * R * R / (s.consnt.r(consnt::RAD) * sref));
  p.set(pw::TCTOT, n * tc);

  // Slipstream at zero angle of attack.
  float alp = in.r(power::AIETLP) + p.r(pw::UPWASH) * (aliw - alph0);
  alp -= f * alp;
  p.set(pw::ALP, alp);
  p.set(pw::SINALP, sind(alp));
  p.set(pw::ZSLIP, p.r(pw::DPW) * tand(alp) + phvloc);

  // Immersion of the horizontal tail.
  float& dwh = sl.dwh;
  if (tail) {
    const float ch = cosd(sy.r(syntss::ALIH));
    p.set(pw::COSIH, ch);
    dwh = (h.r(surf::XMACQC) * ch + xh) - (g.r(surf::XMACQC) * ch + xw);
    const float zs = tand(alp) * dwh + p.r(pw::ZSLIP) - zh;
    p.set(pw::ZSH, zs);
    const float hs = s.hti.r(surfi::SSPN), hsexp = h.r(surf::SEXP);
    if (zs * zs > R * R) {
      p.set(pw::FHIMM, 0.0f);
      p.set(pw::SHIMM, 0.0f);
    } else if (n == 2.0f) {
      if (yp - R >= hs) {
        p.set(pw::FHIMM, 0.0f);
        p.set(pw::SHIMM, 0.0f);
      } else {
        p.set(pw::SHIMM, (hs - yp + R) / hs * hsexp);
        p.set(pw::FHIMM, p.r(pw::SHIMM) / hsexp);
      }
    } else {
      p.set(pw::FHIMM, 1.0f);
      p.set(pw::SHIMM, hsexp);
      if (R < hs) {
        const float hcr = s.hti.r(surfi::CHRDR);
        p.set(pw::CHTR, hcr - (hcr - s.hti.r(surfi::CHRDTP)) * R / hs);
        const float wd = std::sqrt(std::fmax(R * R - zs * zs, 0.0f));
        p.set(pw::SHIMM, (hcr + p.r(pw::CHTR)) * wd);
        p.set(pw::FHIMM, p.r(pw::SHIMM) / hsexp);
      }
    }
    p.set(pw::F16A, TLINEX(fig_4_6_3_16_a, p.r(pw::FHIMM), td));
  }

  // Immersion of the wing.
  const float hz = p.r(pw::ZSLIP) - zw + g.r(surf::XMACQC) * p.r(pw::SINALP);
  p.set(pw::YSLIP, std::sqrt(std::fmax(R * R - hz * hz, 0.0f)));
  immersion(w, p.r(pw::YSLIP), cp, false);
  const bool immersed = p.r(pw::SIMM) != 0.0f;

  // Drag of the slipstream's added dynamic pressure.
  const float k = 8.0f * td / (PI * sref);
  if (n != 2.0f) {
    p.set(pw::CDSF, k * (p.r(pw::SIMM) * cfw + p.r(pw::SHIMM) * cfh +
                         0.5f * cfv * s.vtdata.sub(vtdata::VT).r(surf::SEXP) +
                         s.bdata.r(bdata::CFBODY) * s.bdata.r(bdata::SWETB)));
  } else {
    p.set(pw::CDSF, k * p.r(pw::SIMM) * (yp > w.si ? wa.sub(whaero::D).r(whaero::CFO) : cfw));
  }
  p.set(pw::CD0P, g.r(surf::CD0SRF) + p.r(pw::CDSF));

  p.set(pw::NRS, 0.5f * n * R / w.s);
  p.set(pw::KDI_A, TBFUNX(td, fig_4_6_4_13A).y);
  p.set(pw::KDI_B, TLINEX(fig_4_6_4_13B, p.r(pw::NRS), td));
  p.set(pw::CMTHR, (sy.r(syntss::ZCG) - phvloc) * tc * n / cbarr);

  // Zero-lift moment of the immersed wing; nothing when the slipstream misses it.
  p.set(pw::COSSW, cosd(p.r(pw::SWIMM)));
  const float cm0 = s.wingi.r(surfi::CM0), cm0t = s.wingi.r(surfi::CM0T);
  p.set(pw::CM0, cm0);
  p.set(pw::CM0T, cm0t);
  p.set(pw::CM0MN, cm0);
  if (!(std::fabs(cm0) < 1.0e-10f) && !(std::fabs(cm0t) < 1.0e-10f))
    p.set(pw::CM0MN, (cm0 + cm0t) / 2.0f);
  if (immersed) {
    const float c = p.r(pw::COSSW), a = p.r(pw::ARIMM);
    p.set(pw::CM0I, c * c * a * p.r(pw::CM0MN) / (2.0f * c + a));
    const float twist = s.wingi.r(surfi::TWISTA);
    if (twist >= 1.0e-10f)
      p.set(pw::CM0IT, p.r(pw::CM0I) + TLIN3X(fig_4_1_4_1_5, a, p.r(pw::SWIMM),
                                              p.r(pw::TAPRIM)) * twist);
    else
      p.set(pw::CM0IT, p.r(pw::CM0I));
    p.set(pw::CM0IMM, td * p.r(pw::STIMM) / sref * p.r(pw::MACIMM) / cbarr * p.r(pw::CM0IT) *
                          8.0f / PI);
  } else {
    p.set(pw::CM0I, 0.0f);
    p.set(pw::CM0IT, 0.0f);
    p.set(pw::CM0IMM, 0.0f);
  }
  const float tle_i = g.angle(surf::SWLEI).tan(), tle_o = g.angle(surf::SWLEO).tan();
  p.set(pw::XMACE, g.r(surf::MACEXP) / 4.0f +
                       (g.r(surf::SEXIN) * g.r(surf::YMACEI) * tle_i +
                        g.r(surf::SOUTB) * (g.r(surf::SSPNIE) * tle_i +
                                            (g.r(surf::YMACOB) - g.r(surf::SSPNIE)) * tle_o)) /
                           g.r(surf::SEXP));
  return sl;
}

// B. The increments of one angle of attack k1 (al the angles, clh the tail
// lift of the wing-body-tail pass).
void angle_increments(const Condition& c, const Slipstream& sl, std::size_t k1, const Reals& al,
                      const Reals& clh) {
  State& s = st();
  Powr& p = s.powr;
  const Power& in = s.power;
  const Surfdata& g = s.wingd;
  const Surfdata& h = s.htdata;
  const float sref = c.sref, cbarr = c.cbarr, n = c.n, tc = c.tc, R = c.R;
  const float xcg = c.xcg, xw = c.xw, zw = c.zw, aliw = c.aliw, xh = c.xh, zh = c.zh;
  const float phaloc = c.phaloc, phvloc = c.phvloc, alph0 = c.alph0;
  const bool tail = c.tail;
  const Wing& w = c.w;
  const float cp = sl.cp, td = sl.td, f = sl.f, dwh = sl.dwh;
  const bool upwash = sl.upwash;
  const float cla1 = s.iwing.r(iom::CLA);
    const float alpha = al[k1];
  const float at = alpha + in.r(power::AIETLP);
  p.set(pw::ALT, at);
  p.set(pw::COSAT, cosd(at));
  p.set(pw::SINAT, sind(at));
  const float ap = (alpha + aliw - alph0) * p.r(pw::UPWASH) + at;
  p.set(pw::ALP, ap);
  p.set(pw::CNP1, PI * R * R * p.r(pw::CNP) * ap / RAD / sref);
  p.set(pw::DITERM, p.r(pw::KDI_B) * f * ap);
  p.set(pw::CLNP + k1, p.r(pw::KNL) * ap * p.r(pw::COSAT));

  // Slipstream at the wing. A centreline more than R above the wing is held
  // at R above it, where the slipstream just touches the wing.
  p.set(pw::FALP, f * ap);
  const float als = ap - p.r(pw::FALP);
  p.set(pw::ALP, als);
  p.set(pw::SINALP, sind(als));
  p.set(pw::ZSLIP, p.r(pw::DPW) * tand(als) + phvloc);
  if (p.r(pw::ZSLIP) - zw > R) p.set(pw::ZSLIP, zw + R);
  const float dz = p.r(pw::ZSLIP) - zw;
  p.set(pw::YSLIP, std::sqrt(std::fmax(R * R - dz * dz, 0.0f)));
  if (!upwash) p.set(pw::ZSLIP, phvloc);

  const float cl = s.iwing.r(iom::CL + k1);
  // The slipstream lift factors of the immersed wing, unless a single
  // slipstream stays inside the body; the wing slipstream lift needs the
  // upwash and an immersed area as well.
  const bool on_wing = immersion(w, p.r(pw::YSLIP), cp, true);
  if (on_wing) {
    p.set(pw::F27A, TLINEX(fig_4_6_1_27_a, p.r(pw::ARIMM), g.r(surf::ARTHEO)));
    p.set(pw::F27B, TBFUNX(td, fig_4_6_1_27_b).y);
    p.set(pw::F27C, TLINEX(fig_4_6_1_27_c, p.r(pw::F27B), p.r(pw::F27A)));
    p.set(pw::F27D, TLINEX(fig_4_6_1_27_d, td, p.r(pw::F27C)));
  }
  if (!on_wing || !upwash || p.r(pw::SIMM) == 0.0f) {
    p.set(pw::CLQW + k1, 0.0f);
    p.set(pw::CLAW + k1, 0.0f);
  } else {
    const float k27 = p.r(pw::F27D);
    p.set(pw::CLQW + k1, k27 * 8.0f * td * p.r(pw::SIMM) / (PI * sref) * cl);
    p.set(pw::DALW, -p.r(pw::FALP) / (p.r(pw::UPWASH) + 1.0f));
    p.set(pw::CLAW + k1, cla1 * p.r(pw::DALW) * p.r(pw::SIMM) * k27 / sref *
                             (8.0f * td / PI + 1.0f));
  }

  p.set(pw::CLTHR + k1, p.r(pw::TCTOT) * p.r(pw::SINAT));
  p.set(pw::CLQH + k1, 0.0f);
  p.set(pw::CLEH + k1, 0.0f);
  p.set(pw::CMEH + k1, 0.0f);

  if (tail) {
    const float ch = p.r(pw::COSIH);
    p.set(pw::XPH, h.r(surf::XMACQC) * ch + xh - phaloc);
    p.set(pw::ZTH, tand(in.r(power::AIETLP)) * p.r(pw::XPH) + zh - phvloc);
    p.set(pw::ZTHR, p.r(pw::ZTH) / R);
    const float eps = s.idwash.r(idwash::EPSLON + k1);
    float deps;
    if (n > 1.0f) {
      p.set(pw::FEPS, TLINEX(fig_4_6_3_15_a, eps, td));
      const float gg = std::fmax(TBFUNX(p.r(pw::FEPS), fig_4_6_3_15_b).y, 0.0f);
      deps = TLINEX(fig_4_6_3_15_c, p.r(pw::ZTHR), gg);
    } else {
      p.set(pw::FEPS, TLINEX(fig_4_6_3_14_a, eps, td));
      deps = TLINEX(fig_4_6_3_14_b, p.r(pw::ZTHR), p.r(pw::FEPS));
    }
    const ValueSlope clt = TBFUNX(alpha, al, clh, 1, 1, "CLTB", "PRPWEF");
    p.set(pw::EPSP, eps + deps);
    p.set(pw::ZSH, tand(als - p.r(pw::EPSP)) * dwh + p.r(pw::ZSLIP) - zh);
    p.set(pw::ZSHR, p.r(pw::ZSH) / R);
    p.set(pw::DQH, TLINEX(fig_4_6_3_16_b, std::fabs(p.r(pw::ZSHR)), p.r(pw::F16A)));
    p.set(pw::CLQH + k1, clt.y * p.r(pw::DQH));
    p.set(pw::CLEH + k1,
          -clt.dydx * deps * (s.idwash.r(idwash::QOQINF + k1) + p.r(pw::DQH)));
    p.set(pw::ARMH, h.r(surf::XMACQC) * ch + xh - xcg);
    p.set(pw::CMEH + k1, -p.r(pw::CLEH + k1) * p.r(pw::ARMH) / cbarr);
  }

  s.ipower.set(iom::CL + k1, p.r(pw::CLTHR + k1) + p.r(pw::CLNP + k1) + p.r(pw::CLQW + k1) +
                                 p.r(pw::CLAW + k1) + p.r(pw::CLQH + k1) + p.r(pw::CLEH + k1));

  p.set(pw::CMNP + k1, p.r(pw::CLNP + k1) * (xcg - phaloc) / (cbarr * p.r(pw::COSAT)));
  p.set(pw::ARMW, p.r(pw::XMACE) * cosd(aliw) + xw - xcg);
  p.set(pw::CMW + k1, -(p.r(pw::CLQW + k1) + p.r(pw::CLAW + k1)) * p.r(pw::ARMW) / cbarr);
  p.set(pw::CMQH + k1, tail ? -p.r(pw::CLQH + k1) * p.r(pw::ARMH) / cbarr : 0.0f);
  s.ipower.set(iom::CM + k1, p.r(pw::CMNP + k1) + p.r(pw::CMTHR) + p.r(pw::CM0IMM) +
                                 p.r(pw::CMW + k1) + p.r(pw::CMQH + k1) + p.r(pw::CMEH + k1));

  // Drag: slipstream skin friction and the change of the wing's induced drag.
  p.set(pw::CLPT, n * (tc * p.r(pw::SINAT) + p.r(pw::CNP1) * p.r(pw::COSAT)));
  if (cl != 0.0f) {
    const float clw = cl + p.r(pw::CLQW + k1);
    p.set(pw::CLWS, clw);
    const float q = clw / cl;
    const float t = w.s * p.r(pw::CLPT) / (R * cl);
    p.set(pw::KDIP, q * q * (1.0f + 9.8696f * g.r(surf::ARTHEO) * p.r(pw::DITERM) /
                                        (180.0f * clw)) +
                        t * t * p.r(pw::KDI_A));
  } else {
    p.set(pw::KDIP, 0.0f);
  }
  const float cdl = s.whaero.sub(whaero::D).r(whaero::CDL + k1);
  p.set(pw::CDLP, cdl * p.r(pw::KDIP));
  s.ipower.set(iom::CD + k1, p.r(pw::CDSF) + p.r(pw::CDLP) - cdl);
}

}  // namespace

float upwash_gradient(float ar, float r, std::string_view routine) {
  return TLINEX(fig_4_4_1_73, ar, r, Caller(routine));
}

void PRPWEF() {
  State& s = st();
  const Condition c = condition_inputs();
  const Slipstream sl = set_up_condition(c);
  const int na = case_angle_count();
  const Reals al(s.flgtcd, flgtcd::ALSCHD, static_cast<std::size_t>(na));
  const Reals clh(s.wbhcal, wbhcal::CLTB, static_cast<std::size_t>(na));
  for (int i = 0; i < na; ++i) angle_increments(c, sl, static_cast<std::size_t>(i), al, clh);
}

void power_resolve(std::string_view routine) {
  resolve_forces(st().ipower, st().overly.ival(overly::NALPHI), routine);
}

void M13O15() {
  st().overly.seti(overly::IOVLY, 13);
  PRPWEF();
  power_resolve("M13O15");
}

}  // namespace veldor
