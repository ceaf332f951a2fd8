// Lift of a symmetric high-lift or control device (LIFTFP): the lift
// increment, the maximum-lift increment and the lift-curve slope with the
// device deflected, by a strip method over four equal strips of the flap span.
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"
#include "controls/flap_charts.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace dev = iom::dev;
namespace {

// Theoretical flap lift effectiveness (alpha)delta of thin-airfoil theory
// against the flap-chord ratio.
// chart-data: published
constexpr Chart1 fig_6_1_4_1_13A{"6.1.4.1-13A", "LIFTFP",
    {0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {0, -0.26, -0.4, -0.55, -0.66, -0.75, -0.82, -0.88, -0.93, -0.97, -0.99, -1}, {0, 0}};

// Section lift effectiveness of single-slotted and Fowler flaps, one curve per
// flap-chord ratio, against the deflection in degrees.
// chart-data: interpolated
constexpr Chart2 fig_6_1_1_1_41{"6.1.1.1-41", "LIFTFP",
    {0.15, 0.2, 0.25, 0.3, 0.4},
    {0, 10, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80},
    {{-0.373, -0.3439, -0.3147, -0.3002, -0.2856, -0.2711, -0.2565, -0.2419, -0.2274, -0.2128, -0.1983, -0.1691, -0.14},
     {-0.4268, -0.3935, -0.3602, -0.3435, -0.3268, -0.3102, -0.2935, -0.2768, -0.2602, -0.2435, -0.2268, -0.1935, -0.1602},
     {-0.4727, -0.4358, -0.3989, -0.3805, -0.362, -0.3435, -0.3251, -0.3066, -0.2882, -0.2697, -0.2513, -0.2144, -0.1774},
     {-0.5129, -0.4729, -0.4328, -0.4128, -0.3928, -0.3727, -0.3527, -0.3327, -0.3127, -0.2926, -0.2726, -0.2326, -0.1925},
     {-0.5805, -0.5352, -0.4898, -0.4672, -0.4445, -0.4218, -0.3992, -0.3765, -0.3539, -0.3312, -0.3085, -0.2632, -0.2179}},
    {0, 0}, {0, 0}};

// Lift factor of split flaps against the deflection in degrees (variable 1),
// one curve per flap-chord ratio (variable 2).
// chart-data: interpolated
constexpr XChart2 fig_6_1_1_1_47{"6.1.1.1-47", "LIFTFP",
    {5, 10, 15, 20, 30, 40, 50, 60, 70, 75},
    {0.1, 0.2, 0.3, 0.4},
    {{-0.36, -0.3436, -0.3271, -0.3107, -0.2779, -0.245, -0.2121, -0.1793, -0.1464, -0.13},
     {-0.5001, -0.4772, -0.4544, -0.4316, -0.386, -0.3403, -0.2947, -0.249, -0.2034, -0.1806},
     {-0.601, -0.5735, -0.5461, -0.5187, -0.4638, -0.409, -0.3541, -0.2993, -0.2444, -0.217},
     {-0.6801, -0.6491, -0.618, -0.587, -0.5249, -0.4629, -0.4008, -0.3387, -0.2766, -0.2456}},
    {1, 1}, {1, 1}};

// Section lift effectiveness of leading-edge flaps and slats per degree
// against the device-chord ratio.
// chart-data: published
constexpr Chart1 fig_6_1_1_1_50{"6.1.1.1-50", "LIFTFP",
    {0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5},
    {0, -0.0005, -0.0016, -0.0044, -0.0082, -0.0108, -0.02}, {0, 1}};

// Efficiency of a double-slotted flap segment against its deflection
// (variable 1), one curve per flap-chord ratio (variable 2).
// chart-data: interpolated
constexpr XChart2 fig_6_1_1_1_43A{"6.1.1.1-43A", "LIFTFP",
    {15, 20, 30, 40, 50, 60, 70},
    {0.1, 0.25, 0.4},
    {{0.66, 0.66, 0.645, 0.505, 0.5, 0.4, 0.35},
     {0.66, 0.66, 0.641, 0.465, 0.459, 0.333, 0.27},
     {0.66, 0.66, 0.639, 0.441, 0.434, 0.292, 0.222}},
    {1, 1}, {1, 1}};

// Lift factor of a double-slotted flap against the flap-chord ratio.
// chart-data: published
constexpr Chart1 fig_6_1_1_1_42{"6.1.1.1-42", "LIFTFP",
    {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5},
    {0, 0.03, 0.042, 0.052, 0.06, 0.068, 0.072, 0.078, 0.082, 0.086, 0.09}, {1, 1}};

// Second-segment factor of a double-slotted flap against the second-segment
// deflection (variable 1), one curve per first-segment deflection (variable 2).
// chart-data: interpolated
constexpr XChart2 fig_6_1_1_1_43B{"6.1.1.1-43B", "LIFTFP",
    {0, 15, 20, 30, 40, 60, 90},
    {0, 10, 20},
    {{1, 1, 1, 1, 1, 1, 1},
     {1, 1, 0.95, 0.895, 0.875, 0.8625, 0.86},
     {1, 1, 0.9, 0.79, 0.75, 0.725, 0.72}},
    {1, 1}, {1, 1}};

// Ratio of three-dimensional to two-dimensional flap effectiveness, one curve
// per section flap effectiveness (-1 to -0.1), against the aspect ratio.
// chart-data: interpolated
constexpr Chart2 fig_6_1_4_1_14{"6.1.4.1-14", "LIFTFP",
    {-1, -0.9, -0.8, -0.7, -0.6, -0.5, -0.4, -0.3, -0.2, -0.1},
    {0, 0.25, 0.5, 1, 2, 3, 4, 5, 6, 8},
    {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
     {1.0257, 1.0228, 1.0191, 1.0146, 1.0098, 1.0072, 1.0057, 1.0048, 1.004, 1.003},
     {1.0578, 1.0514, 1.0431, 1.0328, 1.0219, 1.0161, 1.0128, 1.0107, 1.009, 1.0068},
     {1.099, 1.0881, 1.0738, 1.0562, 1.0376, 1.0276, 1.0219, 1.0183, 1.0155, 1.0117},
     {1.1541, 1.137, 1.1148, 1.0874, 1.0585, 1.043, 1.0341, 1.0285, 1.0241, 1.0181},
     {1.2311, 1.2056, 1.1722, 1.1311, 1.0878, 1.0644, 1.0511, 1.0428, 1.0361, 1.0272},
     {1.3467, 1.3083, 1.2583, 1.1967, 1.1317, 1.0967, 1.0767, 1.0642, 1.0542, 1.0408},
     {1.5393, 1.4796, 1.4019, 1.3059, 1.2048, 1.1504, 1.1193, 1.0998, 1.0843, 1.0635},
     {1.9244, 1.8222, 1.6889, 1.5244, 1.3511, 1.2578, 1.2044, 1.1711, 1.1444, 1.1089},
     {3.08, 2.85, 2.55, 2.18, 1.79, 1.58, 1.46, 1.385, 1.325, 1.245}},
    {0, 0}, {0, 1}};

// Maximum-lift increment factors: thickness factors against 100 t, chord
// factors against 100 times the flap-chord ratio, deflection factors against
// the deflection and deflection-ratio factors against the deflection ratio.
// chart-data: published
constexpr Chart1 fig_16_1_1_3_12A{"16.1.1.3-12A", "LIFTFP",
    {0, 5, 6, 8, 10, 12, 14, 16, 17, 18, 19, 20},
    {1, 1, 1.02, 1.08, 1.17, 1.3, 1.47, 1.67, 1.71, 1.73, 1.715, 1.68}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_12AD{"6.1.1.3-12AD", "LIFTFP",
    {0, 2, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20},
    {1, 1, 0.979, 0.95, 0.92, 0.82, 0.8, 0.82, 0.85, 0.91, 1.09, 1.19, 1.31, 1.43, 1.51, 1.57, 1.6},
    {0, 0}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_12AB{"6.1.1.3-12AB", "LIFTFP",
    {0, 2, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19},
    {1, 1, 1.04, 1.09, 1.17, 1.29, 1.45, 1.64, 1.73, 1.77, 1.8, 1.82}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_12B1{"6.1.1.3-12B1", "LIFTFP",
    {0, 2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 30},
    {0, 0.2, 0.34, 0.47, 0.57, 0.65, 0.72, 0.78, 0.83, 0.92, 0.99, 1.04, 1.06}, {0, 1}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_12B2{"6.1.1.3-12B2", "LIFTFP", {0, 30}, {0, 1.2}, {0, 1}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_13A1{"6.1.1.3-13A1", "LIFTFP",
    {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60},
    {0.4, 0.5, 0.61, 0.71, 0.79, 0.87, 0.94, 0.98, 1, 1, 1, 1}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_13A2{"6.1.1.3-13A2", "LIFTFP",
    {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60},
    {0.18, 0.33, 0.47, 0.59, 0.7, 0.79, 0.87, 0.93, 0.97, 1, 1, 1}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_13A3{"6.1.1.3-13A3", "LIFTFP",
    {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60},
    {0.18, 0.32, 0.44, 0.56, 0.66, 0.76, 0.84, 0.9, 0.95, 0.99, 1, 1}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_13A4{"6.1.1.3-13A4", "LIFTFP",
    {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60},
    {0, 0.17, 0.33, 0.46, 0.57, 0.67, 0.76, 0.83, 0.87, 0.92, 0.95, 1}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_13B1{"6.1.1.3-13B1", "LIFTFP",
    {0, 0.2, 0.3, 0.4, 0.45, 0.55, 0.6, 0.8, 1},
    {0, 0.26, 0.39, 0.5, 0.57, 0.66, 0.7, 0.87, 1}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_6_1_1_3_13B2{"6.1.1.3-13B2", "LIFTFP",
    {0, 0.2, 0.3, 0.4, 0.45, 0.55, 0.6, 0.8, 1},
    {0, 0.11, 0.23, 0.4, 0.52, 0.66, 0.7, 0.87, 1}, {0, 0}};

// Five stations bound four strips. The factors 0.25 and 4 below and the indices c[4] and kb[4]
// rest on this count, so it cannot be changed alone.
constexpr int kStations = 5;
constexpr int kStrips = 4;

// For these types the extended chord varies along the span from CPRMEI to CPRMEO, and an area term
// raises the lift-curve slope. The rest keep the inboard value at all stations.
bool translating(int ift) { return ift == 2 || ift == 3 || ift == 4 || ift == 7 || ift == 8; }
// Types that take the plain-flap charts: 1 and any value not listed.
bool plain_charts(int ift) { return ift < 2 || ift > 8; }

// Maximum-lift increment factors by device type.
float thickness_factor(int ift, float t100) {
  // Thickness is in percent of chord: a ratio of 0.12 is read at 12 and gives 0.91 for types 1 and
  // 5. The last chart serves type 2 and codes below 1, because types above 5 leave LIFTFP before
  // this call.
  if (ift == 1 || ift == 5) return INTERX(fig_6_1_1_3_12AD, t100);
  if (ift == 3 || ift == 4) return INTERX(fig_6_1_1_3_12AB, t100);
  return INTERX(fig_16_1_1_3_12A, t100);
}
float chord_factor(int ift, float r100) {
  // For types 3 and 4 the chart is a straight line of 0.04 per percent of chord, so 20 percent
  // gives 0.8; the other curve gives 0.92 there.
  if (ift == 3 || ift == 4) return INTERX(fig_6_1_1_3_12B2, r100);
  return INTERX(fig_6_1_1_3_12B1, r100);
}
float deflection_factor(int ift, float d) {
  // At 30 degrees types 2, 3 and 4 give 0.87, 0.94 and 0.84, and the remaining types 0.76.
  if (ift == 2) return INTERX(fig_6_1_1_3_13A2, d);
  if (ift == 3) return INTERX(fig_6_1_1_3_13A1, d);
  if (ift == 4) return INTERX(fig_6_1_1_3_13A3, d);
  return INTERX(fig_6_1_1_3_13A4, d);
}
float ratio_factor(int ift, float d) {
  // The deflection is divided by a reference angle that depends on the type: 50, 45 or 40 degrees.
  // A type 4 device at 30 degrees is read at 0.6 and gives 0.7.
  if (ift == 4) return INTERX(fig_6_1_1_3_13B2, d / 50.0f);
  if (ift == 2) return INTERX(fig_6_1_1_3_13B1, d / 45.0f);
  if (ift == 3) return INTERX(fig_6_1_1_3_13B1, d / 40.0f);
  return 1.0f;
}

}  // namespace

// Section lift increments are found at the stations, averaged over the strips, corrected for
// aspect ratio and summed with span factors into DCL. Slope and maximum lift follow from the same
// chords and areas. Intermediate values go to powr, where TRNYRL later reads the area term.
void LIFTFP() {
  State& s = st();
  Flapin& fl = s.flapin;
  Powr& pw = s.powr;
  const device::Surface sf = device::device_surface();
  const CView<lay::SurfI> in = sf.in;
  const CView<lay::Surf> g = sf.geo;
  const bool trans = device::flag(flolog::LTRANS);
  const int im = device::mach_index();

  // Section and surface lift-curve slopes, per degree.
  const float clas = trans ? in.r(surfi::CLAMO) / 0.8f : in.r(surfi::CLALPA + (im - 1));
  const float cla06 = sf.tail ? s.sbeta.sub(sbeta::TRAH).r(sbeta::tra::CLA06)
                              : s.sbeta.sub(sbeta::TRA).r(sbeta::tra::CLA06);
  // At a transonic condition the slope at Mach 0.6 is used throughout, matching the Mach 0.6
  // section slope. TRNYRL later scales the stored increments by the ratio of slopes.
  const float cla = trans ? cla06 : sf.cla;
  const float sref = s.option.r(option::SREF);
  const int nd = device::deflections();
  // Zero is replaced in the stored input itself, because the deflection is a divisor below. Code
  // that reads DELTA after this call sees 0.01 instead of zero.
  for (int k = 0; k < nd; ++k)
    if (device::delta(k) == 0.0f) fl.set(flapin::DELTA + k, 0.01f);

  // Planform and flap span.
  const device::Planform pf = device::planform(in, g);
  const float spanfi = fl.r(flapin::SPANFI), spanfo = fl.r(flapin::SPANFO);
  const float chrdfi = fl.r(flapin::CHRDFI), chrdfo = fl.r(flapin::CHRDFO);
  if (!(pf.sspn > 0.0f) || !device::usable(spanfi) || !device::usable(spanfo) ||
      !(spanfo > spanfi) || !device::usable(chrdfi) || !device::usable(chrdfo))
    return;
  // The inboard edge decides which panel's taper and thickness are used for the whole flap, even
  // if the flap runs across the break.
  const bool outboard = pf.outboard(spanfi);
  const float taper = outboard ? g.r(surf::TAPOUT) : g.r(surf::TAPITH);
  const float t = outboard ? in.r(surfi::TOVCO) : in.r(surfi::TOVC);
  const float aspect = g.r(surf::ARTHEO);

  // Stations, chords, span factors and strips.
  const float deta = 0.25f * (spanfo - spanfi) / pf.sspn;
  float eta[kStations], c[kStations], cf[kStations], r[kStations], kb[kStations], a[kStations];
  const float slope_cf = (chrdfi - chrdfo) / (4.0f * deta);
  for (int i = 0; i < kStations; ++i) {
    eta[i] = spanfi / pf.sspn + static_cast<float>(i) * deta;
    c[i] = pf.chord(eta[i]);
    cf[i] = chrdfi - slope_cf * (eta[i] - eta[0]);
    // A chord that is zero, negative or NaN ends the routine before the ratio is formed and before
    // anything is recorded in powr.
    if (!(c[i] > 0.0f)) return;
    r[i] = cf[i] / c[i];
  }
  pw.set(powr::flp::DETA, deta);
  for (int i = 0; i < kStations; ++i) {
    kb[i] = TLINEX(flapchart::fig_6_1_4_1_15, taper, eta[i], "LIFTFP");
    // These values are negative, as are the curve labels of the aspect-ratio chart that takes
    // their strip means. Types 2 and 3 later overwrite the EFF13 record, but a itself stays
    // unchanged.
    a[i] = INTERX(fig_6_1_4_1_13A, r[i]);
    pw.set(powr::flp::ETA + i, eta[i]);
    pw.set(powr::flp::CW + i, c[i]);
    pw.set(powr::flp::CF + i, cf[i]);
    pw.set(powr::flp::CFC + i, r[i]);
    pw.set(powr::flp::EFF13 + i, a[i]);
  }
  float area[kStrips], abar[kStrips], flapped = 0.0f;
  for (int j = 0; j < kStrips; ++j) {
    abar[j] = 0.5f * (a[j] + a[j + 1]);
    // Counts both sides: a strip is a quarter of the flap span wide, its mean chord is half the
    // sum, and two sides double it. A span of 8 with chords 5 and 4.5 gives 8 * 9.5 / 4 = 19.
    area[j] = (spanfo - spanfi) * (c[j] + c[j + 1]) / 4.0f;
    flapped += area[j];
    pw.set(powr::flp::EFFT + j, abar[j]);
    pw.set(powr::flp::DKB + j, kb[j + 1] - kb[j]);
    pw.set(powr::flp::SSTRIP + j, area[j]);
  }

  const int ift = device::code_of(fl.r(flapin::FTYPE));
  const bool ext = translating(ift);
  // The section slope is a divisor throughout the deflection loop, so without it the loop does not
  // run. The maximum-lift part below does not need it and still does.
  const bool lift_ok = device::usable(clas) && clas != 0.0f;
  const bool slope_ok = device::usable(cla) && device::usable(sref) && sref > 0.0f;

  // Section slope ratio of the plain-flap charts.
  float p = UNUSED;
  // If the Reynolds number is unusable p stays UNUSED, which later marks the plain-flap increments
  // as missing.
  if (plain_charts(ift)) {
    const float re = s.flgtcd.r(flgtcd::RNNUB + (im - 1)) * g.r(surf::MACEXP);
    if (device::usable(re) && re > 0.0f) {
      p = TLINEX(flapchart::fig_4_1_1_2_8A, std::log10(re), fl.r(flapin::PHETE), "LIFTFP");
      pw.set(powr::flp::P88A, p);
    }
  }
  bool plain_factors = false;  // 6.1.1.1-39A and -39B, at the first deflection that needs them
  float e1[kStations] = {}, e2[kStations] = {};

  for (int k = 0; k < nd && lift_ok; ++k) {
    const float d = device::delta(k), da = std::fabs(d);
    const bool scld = device::has_scld(k);
    const float ci = fl.r(flapin::CPRMEI + k), co = fl.r(flapin::CPRMEO + k);
    float cp[kStations];
    // Linear from ci to co over the four strips. The division by 4 * deta makes the last station
    // come out at co.
    for (int i = 0; i < kStations; ++i)
      cp[i] = ext ? ci - (eta[i] - eta[0]) * (ci - co) / (4.0f * deta) : ci;
    // CEXT has no deflection index, so it holds the chords of the latest deflection that got here.
    if (!scld || ext) {
      pw.set(powr::flp::CEXT, cp[0]);
      if (ext)
        for (int i = 1; i < kStations; ++i) pw.set(powr::flp::CEXT + i, cp[i]);
    }
    float dcl_total = 0.0f;
    bool dcl_ok = true;
    if (!scld) {
      float dcl[kStations];
      if (plain_charts(ift) && !plain_factors) {
        // The factors do not depend on deflection, so one pass serves the whole loop. If section
        // increments are supplied throughout, the charts are not read at all.
        plain_factors = true;
        for (int i = 0; i < kStations; ++i) {
          e1[i] = TLINEX(flapchart::fig_6_1_1_1_39B, p, r[i], "LIFTFP");
          e2[i] = TLINEX(flapchart::fig_6_1_1_1_39A, t, r[i], "LIFTFP");
          pw.set(powr::flp::K39B + i, e1[i]);
          pw.set(powr::flp::CL39A + i, e2[i]);
        }
      }
      for (int i = 0; i < kStations; ++i) {
        switch (ift) {
          case 2:
          case 3: {
            // The effectiveness is negative, so the minus sign turns a positive deflection into
            // added lift. A chord ratio of 0.3 at 20 degrees with a slope of 0.1 gives 20 * 0.4328
            // * 0.1 = 0.866.
            const float ad = TLINEX(fig_6_1_1_1_41, r[i], da);
            pw.set(powr::flp::EFF13 + i, ad);
            dcl[i] = -d * ad * clas;
            break;
          }
          case 5:
            dcl[i] = -d * INTERX(fig_6_1_1_1_47, d, r[i]) * clas;
            break;
          case 6:
            // This chart is per degree already, so the section slope is not applied. Its values
            // are negative: a ratio of 0.2 at 10 degrees gives -0.044.
            dcl[i] = INTERX(fig_6_1_1_1_50, r[i]) * d;
            break;
          case 7:
          case 8:
            // As for type 6, then multiplied by extended over basic chord to refer the lift to the
            // basic chord.
            dcl[i] = INTERX(fig_6_1_1_1_50, r[i]) * d * cp[i] / c[i];
            break;
          case 4: {
            const float dob = fl.r(flapin::DOBDEF + k);
            // PHETE is used as a tangent: 0.1 adds 5.7 degrees to the first segment's deflection.
            // The second segment's angle is measured on top of that sum.
            const float d1 = d + RAD * std::atan(fl.r(flapin::PHETE));
            const float d2 = dob + d1;
            const float dci = fl.r(flapin::DOBCIN), dco = fl.r(flapin::DOBCOT);
            const float c2 = dci - (eta[i] - eta[0]) * (dci - dco) / (4.0f * deta);
            const float q = c2 / c[i];
            const float cai = fl.r(flapin::CAPINB + k), cao = fl.r(flapin::CAPOUT + k);
            const float ce = cai - (eta[i] - eta[0]) * (cai - cao) / (4.0f * deta);
            // Chord ratios are held within 0.1 to 0.4, the range of curves in this chart. The
            // lift-factor chart below takes the ratio unlimited.
            const float ef1 = INTERX(fig_6_1_1_1_43A, d1, std::clamp(r[i], 0.1f, 0.4f));
            const float ef2 = INTERX(fig_6_1_1_1_43A, d2, std::clamp(q, 0.1f, 0.4f));
            const float k42 = INTERX(fig_6_1_1_1_42, r[i]);
            // The ratio of the two segment chords picks the formula. With r = 0.15 and q = 0.3 it
            // is 0.5 and the segments simply add; with 0.2 and 0.25 it is 0.8 and the second
            // formula, which needs ce and ef3, applies.
            if (r[i] / q <= 0.6f) {
              dcl[i] = ef1 * k42 * d * (r[i] + 1.0f) + ef2 * k42 * (d + dob) * cp[i] / c[i];
            } else {
              const float ef3 = INTERX(fig_6_1_1_1_43B, dob, d);
              dcl[i] = ef2 * ef3 * k42 * dob * ((cp[i] - ce) / c[i] + 1.0f) +
                       ef1 * k42 * d * ce / c[i];
            }
            break;
          }
          default: {
            const float kp = TLINEX(flapchart::fig_6_1_1_1_40, r[i], da, "LIFTFP");
            // The chart product is per radian, hence the division by RAD. Without the slope ratio
            // p there is no increment.
            dcl[i] = device::usable(p) ? kp * e2[i] * e1[i] * d / RAD : UNUSED;
            break;
          }
        }
        // One missing station voids the deflection, because the sum needs both ends of each strip.
        // The station values are recorded in either case.
        if (!device::usable(dcl[i])) dcl_ok = false;
        s.supwh.set(supwh::fcm::DCLS + i, dcl[i]);
      }
      for (int j = 0; j < kStrips && dcl_ok; ++j) {
        // Four slots per deflection: deflection 2, strip 1 goes to slot 9.
        const int m = kStrips * k + j;
        const float mean = 0.5f * (dcl[j] + dcl[j + 1]);
        pw.set(powr::flp::DCLS + m, mean);
        pw.set(powr::flp::EFFS + m, -mean / (d * clas));
        const float ratio = TLINEX(fig_6_1_4_1_14, abar[j], aspect);
        pw.set(powr::flp::K14 + j, ratio);
        // Rise of the span factor, times the three-dimensional correction, times the section
        // increment carried from section to surface slope. With 0.1, 1.05, 0.8 and a slope ratio
        // of 0.8 the strip adds 0.067.
        dcl_total += (kb[j + 1] - kb[j]) * ratio * mean * cla / clas;
      }
      if (dcl_ok && slope_ok) s.iwing.set(dev::DCL + k, dcl_total);
    }
    if (ext) {
      // Placed outside the strip branch so that an extending device gets its higher slope even
      // when its section increment is supplied.
      const float e = device::extended_area_term(c, cp, area, sref);
      if (device::usable(e) && slope_ok) {
        pw.set(powr::flp::EAREA + k, e);
        s.iwing.set(dev::CLAD + k, cla * (1.0f + e));
      }
    }
    if (scld) {
      const float v = fl.r(flapin::SCLD + k);
      // The supplied increment is one value for the whole flap, so one span factor difference
      // replaces the four strips. With v = 1, d = 20 and clas = 0.1 the curve is -0.5, which at
      // aspect ratio 4 gives 1.051.
      const float ratio = TLINEX(fig_6_1_4_1_14, -v / (d * clas), aspect);
      if (slope_ok) s.iwing.set(dev::DCL + k, (kb[4] - kb[0]) * ratio * v * cla / clas);
    }
  }

  // Maximum-lift increment of trailing-edge flaps.
  if (ift > 5 || !device::usable(sref) || !(sref > 0.0f)) return;
  const float lf = c[4] / c[0];
  // Mean aerodynamic chord of the wing area spanned by the flap, with ybar its place as a fraction
  // of the flap span. A chord ratio of 0.5 gives 0.778 * c[0] at 0.444, where the linear chord is
  // also 0.778 * c[0].
  const float cfbar = (2.0f / 3.0f) * c[0] * (lf * lf + lf + 1.0f) / (lf + 1.0f);
  const float ybar = (2.0f * lf + 1.0f) / (3.0f * (lf + 1.0f));
  // Flap chord at that same station over the mean chord, so that both lengths belong to one place
  // on the span.
  const float rm = (chrdfi - (chrdfi - chrdfo) * ybar) / cfbar;
  pw.set(powr::flp::RMAC, rm);
  const float kt = thickness_factor(ift, 100.0f * t);
  const float kc = chord_factor(ift, 100.0f * rm);
  const float cs = g.angle(surf::SWC4I).cos();
  // Without sweep the factor is 1 - 0.08 = 0.92, not 1.
  const float ksw = std::pow(cs, 0.75f) * (1.0f - 0.08f * cs * cs);
  pw.set(powr::flp::KT, kt);
  pw.set(powr::flp::KC, kc);
  pw.set(powr::flp::KSW, ksw);
  for (int k = 0; k < nd; ++k) {
    const float da = std::fabs(device::delta(k));
    const float kd = deflection_factor(ift, da);
    const float kr = ratio_factor(ift, da);
    // The section value is kept in DCLM. The surface value below then adds the sweep factor and
    // the share of the reference area that the flap spans.
    const float dclmax = kt * kr * kc * kd;
    pw.set(powr::flp::KD + k, kd);
    pw.set(powr::flp::KR, kr);
    pw.set(powr::flp::DCLM + k, dclmax);
    s.iwing.set(dev::DCLMAX + k, ksw * dclmax * flapped / sref);
  }
}

}  // namespace veldor
