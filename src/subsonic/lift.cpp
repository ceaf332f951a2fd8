// Lift chain of a lifting surface: zero-lift angle, lift-curve slope, maximum
// lift and its angle, then the lift curve.
#include <cmath>

#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "subsonic/max_lift_charts.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

using namespace surfm;
using namespace maxlift;

// Change of the zero-lift angle per degree of linear twist, against taper
// (0, 0.5, 1), exposed aspect ratio (1.5, 3.5, 6, 10) and quarter-chord sweep
// (-45 to 60 degrees step 5). Curves: taper 0 with aspect ratios 1.5, 3.5, 6;
// taper 0.5 with 1.5, 3.5, 6; taper 1 with 1.5, 3.5, 6, 10.
// chart-data: interpolated
constexpr float kTwistTaper[3] = {0.0f, 0.5f, 1.0f};
constexpr float kTwistAspect[4] = {1.5f, 3.5f, 6.0f, 10.0f};
// A curve's row is 3 * taper index + aspect-ratio index: taper 0.5 at aspect ratio 6 is row 5,
// taper 1 at aspect ratio 10 is row 9. The first two taper sets have no fourth row, so index 3
// there would read the next set's first curve.
constexpr float kTwist[10][22] = {
    {-0.399, -0.4, -0.4009, -0.4014, -0.4018, -0.4019, -0.4018, -0.4014, -0.4008, -0.4, -0.3989, -0.3977, -0.3961, -0.3944, -0.3924, -0.3902, -0.3877, -0.3851, -0.3821, -0.379, -0.3756, -0.372},
    {-0.4072, -0.4076, -0.4078, -0.4079, -0.4077, -0.4074, -0.4069, -0.4062, -0.4054, -0.4044, -0.4031, -0.4018, -0.4002, -0.3985, -0.3966, -0.3945, -0.3922, -0.3898, -0.3872, -0.3844, -0.3814, -0.3782},
    {-0.4175, -0.4171, -0.4166, -0.4159, -0.4152, -0.4143, -0.4133, -0.4123, -0.4111, -0.4098, -0.4084, -0.4069, -0.4053, -0.4036, -0.4018, -0.3998, -0.3978, -0.3957, -0.3934, -0.3911, -0.3886, -0.386},
    {-0.4165, -0.4161, -0.4157, -0.4151, -0.4144, -0.4136, -0.4127, -0.4117, -0.4105, -0.4093, -0.4079, -0.4064, -0.4048, -0.4031, -0.4012, -0.3993, -0.3972, -0.3951, -0.3928, -0.3904, -0.3879, -0.3852},
    {-0.4247, -0.4237, -0.4227, -0.4215, -0.4204, -0.4191, -0.4178, -0.4165, -0.4151, -0.4136, -0.4121, -0.4105, -0.4089, -0.4072, -0.4054, -0.4036, -0.4017, -0.3998, -0.3978, -0.3957, -0.3936, -0.3915},
    {-0.435, -0.4332, -0.4314, -0.4296, -0.4278, -0.426, -0.4243, -0.4225, -0.4208, -0.419, -0.4173, -0.4156, -0.4139, -0.4123, -0.4106, -0.4089, -0.4073, -0.4057, -0.4041, -0.4025, -0.4009, -0.3993},
    {-0.434, -0.4323, -0.4305, -0.4288, -0.4271, -0.4253, -0.4236, -0.4219, -0.4202, -0.4185, -0.4168, -0.4151, -0.4134, -0.4117, -0.4101, -0.4084, -0.4067, -0.4051, -0.4034, -0.4018, -0.4001, -0.3985},
    {-0.4422, -0.4398, -0.4375, -0.4352, -0.433, -0.4309, -0.4288, -0.4267, -0.4248, -0.4229, -0.421, -0.4192, -0.4175, -0.4158, -0.4142, -0.4127, -0.4112, -0.4098, -0.4084, -0.4071, -0.4059, -0.4047},
    {-0.4525, -0.4493, -0.4462, -0.4433, -0.4404, -0.4378, -0.4352, -0.4328, -0.4305, -0.4283, -0.4263, -0.4244, -0.4226, -0.4209, -0.4194, -0.418, -0.4168, -0.4157, -0.4147, -0.4138, -0.4131, -0.4125},
    {-0.469, -0.4645, -0.4602, -0.4561, -0.4523, -0.4488, -0.4455, -0.4424, -0.4396, -0.437, -0.4347, -0.4326, -0.4307, -0.4291, -0.4277, -0.4266, -0.4257, -0.4251, -0.4247, -0.4246, -0.4247, -0.425}};

// Mach ratio of the zero-lift angle of a cambered section, one curve per
// thickness ratio, against M cos(quarter-chord sweep).
// chart-data: published
constexpr Chart1 fig_4_1_3_1_5_t16{"4.1.3.1-5", "CALCA0",
    {0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7}, {1, 0.95, 0.85, 0.65, 0.35, -0.15, -1}, {-1, 0}};
// chart-data: published
constexpr Chart1 fig_4_1_3_1_5_t14{"4.1.3.1-5", "CALCA0",
    {0.5, 0.55, 0.6, 0.65, 0.7, 0.75}, {1, 0.95, 0.75, 0.45, -0.06, -1.25}, {-1, 0}};
// chart-data: published
constexpr Chart1 fig_4_1_3_1_5_t12{"4.1.3.1-5", "CALCA0",
    {0.6, 0.65, 0.7, 0.75}, {1, 0.9, 0.6, -0.5}, {-1, 0}};
// chart-data: published
constexpr Chart1 fig_4_1_3_1_5_t10{"4.1.3.1-5", "CALCA0",
    {0.65, 0.7, 0.75, 0.8}, {1, 1, 0.85, 0.1}, {-1, 0}};
// chart-data: published
constexpr Chart1 fig_4_1_3_1_5_t9{"4.1.3.1-5", "CALCA0", {0.75, 0.8, 0.85}, {1, 0.8, 0}, {-1, 0}};
// chart-data: published
constexpr Chart1 fig_4_1_3_1_5_t8{"4.1.3.1-5", "CALCA0",
    {0.75, 0.8, 0.85, 0.9}, {1, 0.95, 0.65, 0}, {-1, 0}};
// chart-data: published
constexpr Chart1 fig_4_1_3_1_5_t7{"4.1.3.1-5", "CALCA0",
    {0.75, 0.8, 0.85, 0.9, 0.95}, {1, 1, 0.95, 0.85, 0.55}, {-1, 0}};

// Slope factor of a cranked planform against beta times the exposed aspect ratio.
// chart-data: published
constexpr Chart1 fig_4_1_3_2_52{"4.1.3.2-52", "WTLIFT",
    {1.15, 1.4, 2, 2.2, 3, 3.6, 4, 5, 6, 7, 8, 9},
    {1.25, 1.2, 1.12, 1.1, 1.04, 1, 0.985, 0.96, 0.95, 0.94, 0.94, 0.94}, {2, 0}};

// Ratio of surface to section maximum lift: curves of DELTAY against the
// leading-edge sweep.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_4_21A{"4.1.3.4-21A", "WTLIFT",
    {1.4, 1.6, 1.8, 2, 2.2, 2.4, 2.5}, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60},
    {     {0.9, 0.9028, 0.9111, 0.925, 0.9444, 0.9694, 1, 1.0361, 1.0778, 1.125, 1.1778, 1.2361, 1.3},
     {0.9, 0.9018, 0.9072, 0.9161, 0.9287, 0.9448, 0.9645, 0.9879, 1.0147, 1.0452, 1.0793, 1.1169, 1.1582},
     {0.9, 0.9008, 0.9032, 0.9073, 0.9129, 0.9202, 0.9291, 0.9396, 0.9517, 0.9655, 0.9808, 0.9978, 1.0164},
     {0.9, 0.8998, 0.8993, 0.8984, 0.8972, 0.8956, 0.8936, 0.8913, 0.8887, 0.8857, 0.8823, 0.8786, 0.8745},
     {0.9, 0.8988, 0.8954, 0.8895, 0.8814, 0.871, 0.8582, 0.8431, 0.8257, 0.8059, 0.7838, 0.7594, 0.7327},
     {0.9, 0.8979, 0.8914, 0.8807, 0.8657, 0.8463, 0.8227, 0.7948, 0.7626, 0.7261, 0.6854, 0.6403, 0.5909},
     {0.9, 0.8974, 0.8894, 0.8762, 0.8578, 0.834, 0.805, 0.7707, 0.7311, 0.6863, 0.6361, 0.5807, 0.52}}, {-1, -1}, {0, 2}};

// Increment of the angle of maximum lift, degrees: curves of DELTAY against
// the leading-edge sweep.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_4_21B{"4.1.3.4-21B", "WTLIFT",
    {1.2, 2, 3, 4}, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60},
    {     {1.75, 1.8302, 2.0708, 2.4719, 3.0333, 3.7552, 4.6375, 5.6802, 6.8833, 8.2469, 9.7708, 11.4552, 13.3},
     {1.8786, 1.9182, 2.0371, 2.2353, 2.5127, 2.8694, 3.3054, 3.8206, 4.4151, 5.0888, 5.8419, 6.6742, 7.5857},
     {2.0393, 2.058, 2.114, 2.2074, 2.3381, 2.5062, 2.7116, 2.9544, 3.2345, 3.552, 3.9068, 4.299, 4.7286},
     {2.2, 2.2076, 2.2306, 2.2688, 2.3222, 2.391, 2.475, 2.5743, 2.6889, 2.8188, 2.9639, 3.1243, 3.3}}, {-1, -1}, {0, 2}};

// Mach increment of maximum lift: DELTAY curves against Mach, sheets of
// leading-edge sweep 0, 20, 40, 60.
// chart-data: interpolated
constexpr Chart3 fig_4_1_3_4_22{"4.1.3.4-22", "WTLIFT",
    {2, 2.25, 2.5, 3, 4, 4.5}, {0.2, 0.3, 0.4, 0.5, 0.6}, {0, 20, 40, 60},
    {     {{0, 0, 0, 0, 0},
      {0, -0.018, -0.036, -0.054, -0.072},
      {0, -0.036, -0.072, -0.108, -0.144},
      {0, -0.072, -0.144, -0.216, -0.288},
      {0, -0.144, -0.288, -0.432, -0.576},
      {0, -0.18, -0.36, -0.54, -0.72}},
     {{0, 0, 0, 0, 0},
      {0, -0.0144, -0.0288, -0.0432, -0.0576},
      {0, -0.0288, -0.0576, -0.0864, -0.1152},
      {0, -0.0576, -0.1152, -0.1728, -0.2304},
      {0, -0.1152, -0.2304, -0.3456, -0.4608},
      {0, -0.144, -0.288, -0.432, -0.576}},
     {{0, 0, 0, 0, 0},
      {0, -0.0099, -0.0198, -0.0297, -0.0396},
      {0, -0.0198, -0.0396, -0.0594, -0.0792},
      {0, -0.0396, -0.0792, -0.1188, -0.1584},
      {0, -0.0792, -0.1584, -0.2376, -0.3168},
      {0, -0.099, -0.198, -0.297, -0.396}},
     {{0, 0, 0, 0, 0},
      {0, -0.0054, -0.0108, -0.0162, -0.0216},
      {0, -0.0108, -0.0216, -0.0324, -0.0432},
      {0, -0.0216, -0.0432, -0.0648, -0.0864},
      {0, -0.0432, -0.0864, -0.1296, -0.1728},
      {0, -0.054, -0.108, -0.162, -0.216}}}, {0, 2}, {-1, 2}, {0, 2}};

// One variable of the in-place twist lookup: the index of the breakpoint
// above x and the fraction from the one below, or the breakpoint taken.
struct Bracket {
  int k = 0;        // breakpoint taken, or the first breakpoint above x
  float f = 0.0f;   // fraction from breakpoint k-1 to k
  // True when the value at k is used as it stands and f is ignored; k may then be 0, so k-1 must
  // not be read.
  bool exact = true;
};
template <std::size_t N>
Bracket snap(const float (&xa)[N], float x) {
  // Breakpoints must ascend. For aspect ratio 4.5 in {1.5, 3.5, 6, 10} the result is k = 2, f =
  // (4.5 - 3.5) / 2.5 = 0.4 and exact false.
  Bracket b;
  for (std::size_t i = 0; i < N; ++i) {
    // The tolerance is absolute and the same for taper, aspect ratio and degrees of sweep: taper
    // 0.49 is read as 0.5.
    if (std::fabs(x - xa[i]) < 0.02f) {
      b.k = static_cast<int>(i);
      return b;
    }
  }
  // Outside the table the end breakpoint is held, without extrapolation. Here the default bracket
  // already means breakpoint 0, taken exactly.
  if (x < xa[0]) return b;
  if (x > xa[N - 1]) {
    b.k = static_cast<int>(N) - 1;
    return b;
  }
  for (std::size_t i = 1; i < N; ++i) {
    if (xa[i] > x) {
      b.k = static_cast<int>(i);
      b.f = (x - xa[i - 1]) / (xa[i] - xa[i - 1]);
      b.exact = false;
      return b;
    }
  }
  return b;
}

// The twist chart value of one taper set (0, 1, 2) at the aspect-ratio and
// sweep brackets. The aspect-ratio-10 curve exists only for taper 1.
float twist_set(int ts, Bracket ar, const Bracket& sw) {
  // One aspect-ratio curve of the set at the wanted sweep, linear between two sweep columns. The
  // exact case has to be tested first, since at column 0 there is no column to the left.
  auto curve = [&](int ka) {
    const float* c = kTwist[3 * ts + ka];
    if (sw.exact) return c[sw.k];
    return c[sw.k - 1] + (c[sw.k] - c[sw.k - 1]) * sw.f;
  };
  // For tapers 0 and 0.5 an aspect ratio above the 6 breakpoint is held at 6. Aspect ratio 8 gives
  // k = 3, f = 0.5: taper 1 averages its curves for 6 and 10, the other sets read their curve for
  // 6. The bracket is passed by value, so this change does not reach the caller, which uses the
  // same bracket for a second taper set.
  if (ts < 2 && ar.k == 3) {
    ar.k = 2;
    ar.exact = true;
  }
  if (ar.exact) return curve(ar.k);
  float lo = curve(ar.k - 1);
  return lo + (curve(ar.k) - lo) * ar.f;
}

float twist_chart(float taper, float aspect, float sweep) {
  static constexpr float kSweeps[22] = {-45, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5,
                                        10,  15,  20,  25,  30,  35,  40,  45,  50, 55, 60};
  // Interpolation runs over sweep, then aspect ratio, then taper. Taper 0.25 gives tb.k = 1 and
  // tb.f = 0.5, the mean of the taper 0 and taper 0.5 sets.
  Bracket tb = snap(kTwistTaper, taper);
  Bracket ab = snap(kTwistAspect, aspect);
  Bracket sb = snap(kSweeps, sweep);
  float up = twist_set(tb.k, ab, sb);
  // Besides saving a lookup, this return keeps tb.k - 1 from becoming -1 when taper 0 is taken.
  if (tb.exact) return up;
  float lo = twist_set(tb.k - 1, ab, sb);
  return lo + (up - lo) * tb.f;
}

// Mach ratio of the zero-lift angle: the thickness curves bracketing t (per
// cent), each read at x.
float mach_ratio(float t, float x) {
  // Thicknesses descend, and their positions must match the case numbers in the lambda below.
  static constexpr float kThick[7] = {16, 14, 12, 10, 9, 8, 7};
  auto curve = [x](int k) {
    switch (k) {
      case 0: return TBFUNX(x, fig_4_1_3_1_5_t16).y;
      case 1: return TBFUNX(x, fig_4_1_3_1_5_t14).y;
      case 2: return TBFUNX(x, fig_4_1_3_1_5_t12).y;
      case 3: return TBFUNX(x, fig_4_1_3_1_5_t10).y;
      case 4: return TBFUNX(x, fig_4_1_3_1_5_t9).y;
      case 5: return TBFUNX(x, fig_4_1_3_1_5_t8).y;
      default: return TBFUNX(x, fig_4_1_3_1_5_t7).y;
    }
  };
  for (int k = 0; k < 7; ++k)
    if (std::fabs(t - kThick[k]) < 0.02f) return curve(k);
  // Sections thicker than 16 per cent use the 16 per cent curve, and those thinner than 7 the 7
  // per cent curve.
  if (t > kThick[0]) return curve(0);
  if (t < kThick[6]) return curve(6);
  for (int k = 1; k < 7; ++k) {
    // Because the list descends, the first entry below t closes the bracket. For t = 11, k = 3 and
    // f = (11 - 12) / (10 - 12) = 0.5; at x = 0.7 the charted 0.6 and 1 give 0.8.
    if (kThick[k] < t) {
      float f = (t - kThick[k - 1]) / (kThick[k] - kThick[k - 1]);
      float a = curve(k - 1);
      return a + (curve(k) - a) * f;
    }
  }
  return curve(6);
}

// Lifting-line slope per degree of a panel of aspect ratio a and half-chord
// sweep tangent t, with the section slope cla per degree.
float panel_slope(float a, float t, float cla, float beta) {
  // This is the aspect ratio divided by the ratio of the section slope to 2 pi per radian, so a
  // section slope of about 0.1097 per degree leaves k = a. With a = 4 and no sweep the result is
  // 0.4386 / (2 + sqrt(16 + 4)) = 0.068 per degree. Both cla and beta are divisors and must not be
  // zero.
  float k = 2.0f * PI * a * DEGRAD / cla;
  k *= k;
  return 2.0f * PI * a * DEGRAD / (2.0f + std::sqrt(k * (1.0f + t * t / (beta * beta)) + 4.0f));
}

// The order matters: CALCA0 stores ALZERO, which WTLIFT adds into the angle of maximum lift, and
// LIFTCF runs last on the records that both have filled.
void lift_chain(View<lay::Surf> g, CView<lay::SurfI> in, View<lay::Block> r) {
  const View<lay::SurfB> b = g.sub(surf::B);
  CALCA0(g, b, in);
  WTLIFT(g, b, in, r);
  LIFTCF(g, b, in, r);
}

}  // namespace

void CALCA0(View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in) {
  float alph0 = in.r(surfi::ALPHA0);
  // A given ALPHA0 takes precedence. Otherwise it is derived: ALPHAI 0, CLI 0.2 and CLASEC 0.1
  // give -2 degrees. CLASEC must then be set and nonzero.
  if (alph0 == UNUSED)
    alph0 = in.r(surfi::ALPHAI) - in.r(surfi::CLI) / g.r(surf::CLASEC);
  float twist = in.r(surfi::TWISTA);
  // Twist smaller than half a degree either way is ignored, and ALTWST is then not written. The
  // chart values are negative, so a twist of -3 degrees at -0.4 per degree raises the zero-lift
  // angle by 1.2.
  if (std::fabs(twist) >= 0.5f) {
    float d = twist_chart(g.r(surf::TAPEXP), g.r(surf::AREXP), g.angle(surf::SWC4).deg());
    g.set(surf::ALTWST, d);
    alph0 += twist * d;
  }
  g.set(surf::ALPH0, alph0);
  // Without camber there is no Mach correction: ALZERO equals ALPH0 and ALMRAT is not written.
  if (!in[surfi::CAMBER].logical()) {
    b.set(surf::ALZERO, alph0);
    return;
  }
  float x = b.r(surf::CMACH) * g.angle(surf::SWC4).cos();
  // TOVC is a fraction of the chord while the curves are labelled in per cent, hence the factor
  // 100.
  float ratio = mach_ratio(100.0f * in.r(surfi::TOVC), x);
  g.set(surf::ALMRAT, ratio);
  // ALPH0 keeps the angle before the Mach ratio; ALZERO holds the corrected one, which WTLIFT
  // reads.
  b.set(surf::ALZERO, alph0 * ratio);
}

void WTLIFT(View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in, View<lay::Block> r) {
  const float arexp = g.r(surf::AREXP);
  // An exposed aspect ratio equal to ARCLIM counts as high; only a smaller one takes the
  // low-aspect-ratio method.
  const bool lowar = g.r(surf::ARCLIM) > arexp;
  const float beta = b.r(surf::BETA);
  const float cla_sec = g.r(surf::CLASEC);
  // Converts coefficients based on the exposed area to the common reference area.
  const float ratio = g.r(surf::SEXP) / sref();
  // The outboard and inboard panel slopes are stored without the area ratio, and the total slope
  // below does not use them.
  if (!is_type(in, "STRA")) {
    g.set(surf::CLAOUT, panel_slope(g.r(surf::EQAR), g.angle(surf::SWC2O).tan(), cla_sec, beta));
    g.set(surf::CLAINB, panel_slope(g.r(surf::AREXIN), g.angle(surf::SWC2I).tan(), cla_sec, beta));
  }
  // A curved planform leaves here with only the panel slopes stored: CLA, CLMXSF and ALCLMX are
  // not written, and the listing reports the omission.
  if (is_type(in, "CURV")) {
    char buf[4];
    put(kListing, "(1X,'NO CLALPHA COMPUTATION- WING IS ',A4,' LOW ASPECT RATIO=',L1)",
        {fmt::A(type_text(in, buf)), fmt::L(lowar)});
    return;
  }
  float cla = panel_slope(arexp, g.angle(surf::SWC2).tan(), cla_sec, beta) * ratio;
  // A cranked planform's slope is scaled by the chart: the factor is 1.04 at beta * arexp = 3 and
  // falls below 1 beyond 3.6.
  if (is_type(in, "CRAN")) cla *= TBFUNX(beta * arexp, fig_4_1_3_2_52).y;
  r.set(iom::CLA, cla);

  const float tape = g.r(surf::TAPEXP);
  const float swle = g.angle(surf::SWLE).deg();
  const float deltay = in.r(surfi::DELTAY);
  const float c2 = TBFUNX(tape, fig_4_1_3_4_24B).y;
  const float c2parm = (c2 + 1.0f) * g.angle(surf::SWLE).tan() * arexp;
  g.set(surf::C2TAPR, c2);
  // C2PARM has to be stored before the low-aspect-ratio branch, because CLMXBS reads it from the
  // record instead of taking it as an argument.
  g.set(surf::C2PARM, c2parm);
  // Both charts are read and stored for either branch, though only the high-aspect-ratio one uses
  // the values.
  const float clmrat = TLINEX(fig_4_1_3_4_21A, deltay, swle);
  const float dalcmx = TLINEX(fig_4_1_3_4_21B, deltay, swle);
  g.set(surf::CLMRAT, clmrat);
  g.set(surf::DALCMX, dalcmx);

  if (!lowar) {
    float dcl = TLIN3X(fig_4_1_3_4_22, deltay, b.r(surf::CMACH), swle);
    float clmxba = clmrat * g.r(surf::CLMSEC);
    g.set(surf::CLMXBA, clmxba);
    // The Mach increment is on the exposed area, so it is added before the area ratio is applied.
    float clmxsf = (clmxba + dcl) * ratio;
    b.set(surf::CLMXSF, clmxsf);
    // CLMXSF and CLA both carry the area ratio, so it cancels in the quotient. With 1.21 over 0.07
    // per degree, ALZERO -2 and an increment of 2, the angle is 17.3 degrees.
    b.set(surf::ALCLMX, clmxsf / cla + b.r(surf::ALZERO) + dalcmx);
    return;
  }
  const float x = arexp * g.r(surf::C1COSL) / beta;
  b.set(surf::CLMXSF, CLMXBS(x, g, b, in));
  // Here the angle is a charted base plus a charted increment; neither the lift-curve slope nor
  // ALZERO enters, unlike in the branch above.
  float base = TBFUNX(x, fig_4_1_3_4_25A).y;
  float dal;
  // Above 4.5 the increment depends on Mach number, up to and including 4.5 on a planform
  // parameter instead. Taper 0.5, aspect ratio 2 and 60 degrees of leading-edge sweep give xp = 2
  // * 0.5 * (1 + 1) = 2.
  if (c2parm > 4.5f) {
    dal = TLINEX(fig_4_1_3_4_25B_high, b.r(surf::CMACH), c2parm);
  } else {
    float xp = arexp * g.angle(surf::SWLE).cos() * (1.0f + 4.0f * tape * tape);
    dal = TLINEX(fig_4_1_3_4_25B_low, xp, c2parm);
  }
  b.set(surf::ALCLMX, base + dal);
}

// Needs C2PARM already in the planform record, so WTLIFT must have stored it first.
float CLMXBS(float x, View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in) {
  float dcl = TLINEX(fig_4_1_3_4_24A, b.r(surf::CMACH), g.r(surf::C2PARM));
  float deltay = in.r(surfi::DELTAY);
  // XOVC selects the chart; exactly 0.35 still reads the first one.
  float base = in.r(surfi::XOVC) <= 0.35f ? TLINEX(fig_4_1_3_4_23A, deltay, x)
                                          : TLINEX(fig_4_1_3_4_23B, deltay, x);
  // The sum is put on the reference area here, so the caller stores it as CLMXSF without further
  // scaling.
  return (base + dcl) * g.r(surf::SEXP) / sref();
}

void M15O17() {
  st().overly.seti(overly::IOVLY, 15);
  lift_chain(st().wingd, st().wingi, st().iwing);
}

// The tail goes through the same chain on its own records, and its coefficients are also referred
// to sref(), not to the tail's own area.
void M16O20() {
  st().overly.seti(overly::IOVLY, 16);
  lift_chain(st().htdata, st().hti, st().iht);
}

}  // namespace veldor
