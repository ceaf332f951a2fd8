// The low-aspect-ratio wing-body method: the static longitudinal and lateral
// coefficients of one lifting-body shape per angle of attack, from potential
// and cross-flow normal force, base pressure, skin friction and leading-edge
// suction, into the wing-body result block.
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "run/run.hpp"
#include "subsonic/larwb.hpp"
#include "subsonic/resolve.hpp"
#include "subsonic/subsonic.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {

namespace {

// Leading-edge factors of the normal force: against the leading-edge angle of
// a sharp edge (A) or the leading-edge radius ratio of a round one (B).
// chart-data: published
constexpr Chart1 fig_4_8_1_2_12A{"4.8.1.2-12A", "LOARWB", {0, 10, 20, 40, 60, 80, 100, 120},
    {1.18, 1.16, 1.11, 1, 0.91, 0.82, 0.73, 0.65}, {0, 2}};
// chart-data: published
constexpr Chart1 fig_4_8_1_2_13A{"4.8.1.2-13A", "LOARWB", {0, 10, 20, 40, 60, 80, 100, 120},
    {1.18, 1.17, 1.15, 1.09, 1.03, 0.98, 0.93, 0.89}, {0, 2}};
// chart-data: published
constexpr Chart1 fig_4_8_1_2_14A{"4.8.1.2-14A", "LOARWB", {0, 10, 20, 40, 60, 80, 100, 120},
    {1, 1, 1, 1, 1, 0.98, 0.96, 0.92}, {0, 2}};
// chart-data: published
constexpr Chart1 fig_4_8_1_2_12B{"4.8.1.2-12B", "LOARWB", {0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12},
    {1.18, 1.01, 0.89, 0.82, 0.8, 0.78, 0.77}, {0, 2}};
// chart-data: published
constexpr Chart1 fig_4_8_1_2_13B{"4.8.1.2-13B", "LOARWB", {0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12},
    {1.18, 0.97, 0.82, 0.76, 0.73, 0.7, 0.68}, {0, 2}};
// chart-data: published
constexpr Chart1 fig_4_8_1_2_14B{"4.8.1.2-14B", "LOARWB", {0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12},
    {1, 0.96, 0.83, 0.6, 0.37, 0.2, 0.2}, {0, 2}};

// Base pressure coefficient against the base parameter.
// chart-data: published
constexpr Chart1 fig_4_8_2_1_7{"4.8.2.1-7", "LOARWB", {0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12},
    {0, -0.08, -0.14, -0.19, -0.225, -0.245, -0.255}, {0, 2}};

// Exponent of the cut-off Reynolds number against Mach number.
// chart-data: published
constexpr Chart1 fig_27_intercept{"27 INTERCEPT", "LOARWB", {0, 1, 2, 3},
    {1.5778, 1.67221, 1.98509, 2.28874}, {0, 0}};

// Leading-edge suction: curves of 2 R3LEOB AR / (SFRONT / SREF) against
// SFRONT / SREF.
// chart-data: interpolated
constexpr Chart2 fig_4_8_2_2_10{"4.8.2.2-10", "LOARWB",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
    {0, 0.1, 0.2, 0.3, 0.4, 0.5},
    {{0, 0.2, 0.31, 0.38, 0.43, 0.48},
     {0, 0.235, 0.366, 0.448, 0.503, 0.5515},
     {0, 0.27, 0.422, 0.516, 0.576, 0.623},
     {0, 0.305, 0.478, 0.584, 0.649, 0.6945},
     {0, 0.34, 0.534, 0.652, 0.722, 0.766},
     {0, 0.375, 0.59, 0.72, 0.795, 0.8375},
     {0, 0.41, 0.646, 0.788, 0.868, 0.909},
     {0, 0.445, 0.702, 0.856, 0.941, 0.9805},
     {0, 0.48, 0.758, 0.924, 1.014, 1.052},
     {0, 0.515, 0.814, 0.992, 1.087, 1.1235},
     {0, 0.55, 0.87, 1.06, 1.16, 1.195}},
    {0, 2}, {0, 2}};

// Base axial-force factor against BB^2 / (sqrt(SBASE) HB), two base shapes.
// chart-data: published
constexpr Chart1 fig_4_8_2_2_11A{"4.8.2.2-11A", "LOARWB", {2, 4, 8, 12, 16, 20, 24},
    {1.3, 1.5, 1.8, 2, 2.1, 2.15, 2.2}, {2, 2}};
// chart-data: published
constexpr Chart1 fig_4_8_2_2_11B{"4.8.2.2-11B", "LOARWB", {2, 4, 8, 12, 16, 20, 24},
    {1.15, 1.15, 1.25, 1.4, 1.47, 1.51, 1.54}, {2, 2}};

// Centre of pressure: the round-nose term (curves of apex angle against
// 1 - 4 tan(THETAD) / AR) and the apex-angle term.
// chart-data: interpolated
constexpr Chart2 fig_4_8_3_2_7A{"4.8.3.2-7A", "LOARWB",
    {0, 5, 10, 15, 20, 25, 30},
    {0, 0.01, 0.02, 0.04, 0.08, 0.12, 0.16, 0.21},
    {{0, -0.056, -0.072, -0.09, -0.11, -0.122, -0.13, -0.136},
     {0, -0.052, -0.0673, -0.0847, -0.104, -0.1158, -0.1237, -0.1297},
     {0, -0.048, -0.0627, -0.0793, -0.098, -0.1097, -0.1173, -0.1233},
     {0, -0.044, -0.058, -0.074, -0.092, -0.1035, -0.111, -0.117},
     {0, -0.04, -0.0533, -0.0687, -0.086, -0.0973, -0.1047, -0.1107},
     {0, -0.036, -0.0487, -0.0633, -0.08, -0.0912, -0.0983, -0.1043},
     {0, -0.032, -0.044, -0.058, -0.074, -0.085, -0.092, -0.098}},
    {0, 1}, {0, 2}};
// chart-data: published
constexpr Chart1 fig_4_8_3_2_6B{"4.8.3.2-6B", "LOARWB", {0, 10, 20, 30, 40},
    {0.65, 0.615, 0.585, 0.565, 0.55}, {0, 2}};

// Side force of the body side area, and the side-area centroid factor.
// chart-data: published
constexpr Chart1 fig_5_5_1_1_6{"5.5.1.1-6", "LOARWB",
    {0, 0.05, 0.1, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6},
    {0, -0.005, -0.009, -0.021, -0.037, -0.064, -0.107, -0.172, -0.25, -0.34, -0.44, -0.55},
    {0, 2}};
// chart-data: published
constexpr Chart1 fig_5_5_3_1_6{"5.5.3.1-6", "LOARWB",
    {0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15,
     0.16, 0.165, 0.17},
    {1.04, 1.04, 1.04, 1.04, 1.04, 1.04, 1.04, 1.04, 1.04, 1.04, 1.04, 1, 0.93, 0.81, 0.655,
     0.51, 0.32, 0.18, 0},
    {0, 0}};

// Rolling moment of the apex angle (8A) and the round-nose increment (8B,
// curves of apex angle against 1 - 4 tan(THETAD) / AR).
// chart-data: published
constexpr Chart1 fig_5_5_2_1_8A{"5.5.2.1-8A", "LOARWB",
    {3.5, 4, 4.8, 6, 8, 9.5, 12, 13.5, 16, 18, 22, 25, 28, 31, 34, 39, 42, 45},
    {-2.7, -2.4, -2, -1.6, -1.2, -1, -0.8, -0.7, -0.58, -0.52, -0.4, -0.36, -0.3, -0.27, -0.24,
     -0.2, -0.18, -0.16},
    {2, 2}};
// chart-data: interpolated
constexpr Chart2 fig_5_5_2_1_8B{"5.5.2.1-8B", "LOARWB",
    {5, 10, 15, 20, 25, 30},
    {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12, 0.14, 0.16, 0.18, 0.2},
    {{0, 0.24, 0.3, 0.403, 0.4727, 0.5396, 0.6017, 0.657, 0.7034, 0.7391, 0.7619, 0.77},
     {0, 0.09, 0.1147, 0.1571, 0.1864, 0.2148, 0.2414, 0.2652, 0.2853, 0.3009, 0.3108, 0.3144},
     {0, 0.0507, 0.0654, 0.0905, 0.1081, 0.1253, 0.1415, 0.156, 0.1683, 0.1778, 0.184, 0.1861},
     {0, 0.0337, 0.0439, 0.0612, 0.0735, 0.0855, 0.0968, 0.1071, 0.1157, 0.1225, 0.1268, 0.1283},
     {0, 0.0246, 0.0322, 0.0452, 0.0545, 0.0635, 0.0722, 0.0799, 0.0866, 0.0917, 0.095, 0.0962},
     {0, 0.019, 0.025, 0.0353, 0.0426, 0.0499, 0.0567, 0.063, 0.0683, 0.0724, 0.0751, 0.076}},
    {2, 2}, {0, 2}};

// Side-force factor of the normal force: curves of the leading-edge radius
// ratio (8) or the leading-edge angle (9) against SBS / SREF.
// chart-data: interpolated
constexpr Chart2 fig_5_5_1_2_8{"5.5.1.2-8", "LOARWB",
    {0, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.105, 0.11, 0.115, 0.12},
    {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5},
    {{0, 0, -0.03, -0.09, -0.15, -0.24, -0.35, -0.47, -0.61, -0.78, -0.95},
     {0, 0.0014, -0.0203, -0.0642, -0.1045, -0.167, -0.2452, -0.33, -0.4283, -0.5483, -0.6667},
     {0, 0.0022, -0.0155, -0.0512, -0.0817, -0.1305, -0.1927, -0.26, -0.3375, -0.4325, -0.525},
     {0, 0.0029, -0.0107, -0.0383, -0.059, -0.094, -0.1403, -0.19, -0.2467, -0.3167, -0.3833},
     {0, 0.0036, -0.0058, -0.0254, -0.0362, -0.0575, -0.0879, -0.12, -0.1558, -0.2008, -0.2417},
     {0, 0.0043, -0.001, -0.0125, -0.0135, -0.021, -0.0355, -0.05, -0.065, -0.085, -0.1},
     {0, 0.005, 0.0038, 0.0004, 0.0093, 0.0155, 0.0169, 0.02, 0.0258, 0.0308, 0.0417},
     {0, 0.0058, 0.0087, 0.0133, 0.032, 0.052, 0.0693, 0.09, 0.1167, 0.1467, 0.1833},
     {0, 0.0065, 0.0135, 0.0262, 0.0548, 0.0885, 0.1218, 0.16, 0.2075, 0.2625, 0.325},
     {0, 0.0072, 0.0183, 0.0392, 0.0775, 0.125, 0.1742, 0.23, 0.2983, 0.3783, 0.4667},
     {0, 0.0076, 0.0207, 0.0456, 0.0889, 0.1432, 0.2004, 0.265, 0.3437, 0.4363, 0.5375},
     {0, 0.0079, 0.0232, 0.0521, 0.1003, 0.1615, 0.2266, 0.3, 0.3892, 0.4942, 0.6083},
     {0, 0.0083, 0.0256, 0.0585, 0.1116, 0.1798, 0.2528, 0.335, 0.4346, 0.5521, 0.6792},
     {0, 0.0087, 0.028, 0.065, 0.123, 0.198, 0.279, 0.37, 0.48, 0.61, 0.75}},
    {0, 0}, {0, 2}};
// chart-data: interpolated
constexpr Chart2 fig_5_5_1_2_9{"5.5.1.2-9", "LOARWB",
    {0, 10, 20, 30, 40, 50, 60},
    {0, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5},
    {{0, -0.04, -0.09, -0.155, -0.24, -0.342, -0.472, -0.62, -0.77, -0.95},
     {0, -0.0287, -0.0642, -0.1087, -0.167, -0.2385, -0.3317, -0.4367, -0.54, -0.6667},
     {0, -0.0173, -0.0383, -0.0623, -0.094, -0.135, -0.1913, -0.2533, -0.31, -0.3833},
     {0, -0.006, -0.0125, -0.016, -0.021, -0.0315, -0.051, -0.07, -0.08, -0.1},
     {0, 0.0053, 0.0133, 0.0303, 0.052, 0.072, 0.0893, 0.1133, 0.15, 0.1833},
     {0, 0.0167, 0.0392, 0.0767, 0.125, 0.1755, 0.2297, 0.2967, 0.38, 0.4667},
     {0, 0.028, 0.065, 0.123, 0.198, 0.279, 0.37, 0.48, 0.61, 0.75}},
    {0, 1}, {0, 1}};

// Rolling-moment factors of the side area and of the leading edge.
// chart-data: published
constexpr Chart1 fig_5_5_2_2_13{"5.5.2.2-13", "LOARWB",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.65, 0.7, 0.8, 0.9, 1.0},
    {0, 0.03, 0.09, 0.12, 0.16, 0.2, 0.26, 0.3, 0.38, 0.53, 0.8, 0.125}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_5_5_2_2_12A{"5.5.2.2-12A", "LOARWB",
    {0, 0.005, 0.01, 0.015, 0.02, 0.03, 0.035, 0.045, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11,
     0.12, 0.13, 0.14, 0.145},
    {1, 0.84, 0.76, 0.7, 0.66, 0.61, 0.61, 0.66, 0.7, 0.81, 0.94, 1.1, 1.24, 1.34, 1.42, 1.5,
     1.54, 1.6, 1.61},
    {0, 2}};
// chart-data: published
constexpr Chart1 fig_5_5_2_2_12B{"5.5.2.2-12B", "LOARWB", {0, 10, 20, 30, 40, 50, 60, 70},
    {1, 0.94, 0.83, 0.69, 0.5, 0.32, 0.19, 0.1}, {0, 2}};

namespace lb = supdw::lb;


// The per-angle array from word w of SUPDW into the result block at word r:
// straight when the camber angle is zero, else read at the case's angles from
// the curve over the shifted angles.
void to_block(Arr<lay::Supdw, 20> w, Arr<lay::Iom, 20> r, std::string_view tag) {
  State& s = st();
  const std::size_t n = static_cast<std::size_t>(angle_count());
  const bool shifted = s.supdw.r(lb::ALP0) != 0.0f;
  const Reals xs(s.supdw, lb::ALSH, n), ys(s.supdw, w, n);
  for (std::size_t i = 0; i < n; ++i) {
    const float v = shifted ? TBFUNX(s.flgtcd.r(flgtcd::ALSCHD + i), xs, ys, 0, 0, tag, "LOARWB").y
                            : s.supdw.r(w + i);
    s.ibw.set(r + i, v);
  }
}

}  // namespace

void LOARWB() {
  State& s = st();
  Supdw& d = s.supdw;
  const Power& in = s.power;
  const int n = angle_count();
  const float rad = s.consnt.r(consnt::RAD);
  const float sref = in.r(power::SREF), ar = in.r(power::AR), len = in.r(power::L);
  const float sfront = in.r(power::SFRONT), sbase = in.r(power::SBASE);
  const float hb = in.r(power::HB), bb = in.r(power::BB), theta = in.r(power::THETAD);
  const float xcg = in.r(power::XCG);
  const bool deltep = in.r(power::DELTEP) != UNUSED;
  const bool r3 = in.r(power::R3LEOB) != UNUSED;
  const bool round = in.lval(power::ROUNDN);
  const int im = s.overly.ival(overly::IMACH);
  const std::size_t km = static_cast<std::size_t>(im >= 1 && im <= 20 ? im : 1) - 1;
  const float mach = s.flgtcd.r(flgtcd::MACH + km);

  s.syntss.set(syntss::XCG, xcg);
  d.set(lb::ALP0, std::atan(in.r(power::ZB) / len) * rad);
  for (int i = 0; i < n; ++i)
    d.set(lb::ALSH + i, s.flgtcd.r(flgtcd::ALSCHD + i) - d.r(lb::ALP0));

  // Normal force.
  d.set(lb::CNA, (PI * ar / 2.0f + 2.0f * sfront / sref) * 4.0f / (ar + 4.0f));
  d.set(lb::KCF, (ar + 0.61f) / (ar + 4.0f) * 2.195f);
  float k;
  if (deltep) {
    const float e = in.r(power::DELTEP);
    d.set(lb::LE12, TBFUNX(e, fig_4_8_1_2_12A).y);
    d.set(lb::LE13, TBFUNX(e, fig_4_8_1_2_13A).y);
    d.set(lb::LE14, TBFUNX(e, fig_4_8_1_2_14A).y);
    k = d.r(lb::KCF);
  } else {
    const float e = in.r(power::R3LEOB);
    d.set(lb::LE12, TBFUNX(e, fig_4_8_1_2_12B).y);
    d.set(lb::LE13, TBFUNX(e, fig_4_8_1_2_13B).y);
    d.set(lb::LE14, TBFUNX(e, fig_4_8_1_2_14B).y);
    k = (1.0f + std::cos(in.r(power::DELTAL) * DEGRAD)) / 2.0f * d.r(lb::KCF);
  }
  d.set(lb::CCF, k * d.r(lb::LE13));
  d.set(lb::CNAP, d.r(lb::CNA) * d.r(lb::LE12));
  const float f14 = d.r(lb::LE14);
  for (int i = 0; i < n; ++i) {
    const float a = d.r(lb::ALSH + i) / rad;
    d.set(lb::ALRAD + i, a);
    d.set(lb::CN + i, d.r(lb::CNAP) * a + a * a * 8.21f *
                                             (d.r(lb::CCF) - 0.349f * d.r(lb::CNAP)) *
                                             (f14 + 2.81f * (1.0f - f14) * a));
  }

  // Base pressure and skin friction.
  d.set(lb::BPAR, 2.0f * sbase / (PI * len * (hb + bb)));
  d.set(lb::CPB, TBFUNX(d.r(lb::BPAR), fig_4_8_2_1_7).y);
  d.set(lb::CABASE, d.r(lb::CPB) * in.r(power::PERBAS) * sbase /
                        (2.0f * std::sqrt(PI * sbase) * sref));
  d.set(lb::RNL, s.flgtcd.r(flgtcd::RNNUB + km) * len);
  d.set(lb::RLK, len * 12.0f / s.option.r(option::ROUGFC));
  const float e = TBFUNX(mach, fig_27_intercept).y;
  const float rcut = std::pow(10.0f, e) * std::pow(d.r(lb::RLK), 1.0482f);
  if (rcut < d.r(lb::RNL)) d.set(lb::RNL, rcut);
  d.set(lb::CF, FIG26(d.r(lb::RNL), mach));
  d.set(lb::CA0, d.r(lb::CABASE) - d.r(lb::CF) * in.r(power::SWET) / sref);

  // Leading-edge suction and the base axial-force increment.
  d.set(lb::SFR, sfront / sref);
  d.set(lb::LEPAR, 2.0f * in.r(power::R3LEOB) * ar / d.r(lb::SFR));
  d.set(lb::F10, TLINEX(fig_4_8_2_2_10, d.r(lb::LEPAR), d.r(lb::SFR)));
  d.set(lb::SUCT, d.r(lb::F10) * 0.349f * (ar + 2.0f) / (ar + 4.0f));
  d.set(lb::BSHAPE, bb * bb / (std::sqrt(sbase) * hb));
  d.set(lb::F11, in.lval(power::BLF) ? TBFUNX(d.r(lb::BSHAPE), fig_4_8_2_2_11B).y
                                     : TBFUNX(d.r(lb::BSHAPE), fig_4_8_2_2_11A).y);
  d.set(lb::DCAB, (d.r(lb::F11) - 1.0f) * d.r(lb::CABASE));
  for (int i = 0; i < n; ++i) {
    const float al = d.r(lb::ALSH + i);
    d.set(lb::CA + i, -(d.r(lb::CN + i) * d.r(lb::SUCT) * std::sqrt(std::fabs(al) / 20.0f) +
                        d.r(lb::CA0) + (al / 20.0f) * (al / 20.0f) * d.r(lb::DCAB)));
  }

  // Centre of pressure and pitching moment.
  const float tth = std::tan(theta * DEGRAD);
  d.set(lb::CM0, d.r(lb::ALP0) * 0.0003333f);
  float xcp7a = 0.0f;
  if (round) {
    d.set(lb::XCPR, 1.0f - 4.0f * tth / ar);
    d.set(lb::XCP7A, TLINEX(fig_4_8_3_2_7A, theta, d.r(lb::XCPR)));
    xcp7a = d.r(lb::XCP7A);
  }
  d.set(lb::XCP6B, TBFUNX(theta, fig_4_8_3_2_6B).y);
  d.set(lb::XCPF, d.r(lb::SFR) * 0.102f);
  d.set(lb::XCP, d.r(lb::XCP6B) + xcp7a + d.r(lb::XCPF));
  d.set(lb::ROLLF, xcg / len - d.r(lb::XCP));
  for (int i = 0; i < n; ++i)
    d.set(lb::CM + i, d.r(lb::CN + i) * d.r(lb::ROLLF) + d.r(lb::CM0));

  // Longitudinal results at the case's angles.
  to_block(lb::CN, iom::CN, " CN ");
  to_block(lb::CA, iom::CA, " CA ");
  to_block(lb::CM, iom::CM, " CM ");
  Block& b = s.ibw;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) * DEGRAD;
    const float cn = b.r(iom::CN + i), ca = b.r(iom::CA + i);
    b.set(iom::CL + i, cn * std::cos(a) - ca * std::sin(a));
    b.set(iom::CD + i, ca * std::cos(a) + cn * std::sin(a));
    if (cn == 0.0f) b.set(iom::CN + i, 1.0e-20f);
    b.set(iom::CLQ + i, b.r(iom::CM + i) / b.r(iom::CN + i));
  }

  // Lateral factors.
  const float sbs = in.r(power::SBS) / sref;
  d.set(lb::F5511, TBFUNX(sbs, fig_5_5_1_1_6).y);
  d.set(lb::F5531, TBFUNX(in.r(power::SBSLB) / in.r(power::SBS), fig_5_5_3_1_6).y);
  const float pp = -(xcg - in.r(power::XCENW)) * 0.006f / (rad * bb);
  const float qq = (xcg - d.r(lb::F5531) * in.r(power::XCENSB)) / (rad * bb);
  d.set(lb::F8A, TBFUNX(theta, fig_5_5_2_1_8A).y);
  d.set(lb::F8B, round ? TLINEX(fig_5_5_2_1_8B, theta, 1.0f - 4.0f * tth / ar) : 0.0f);
  d.set(lb::FSUM, (d.r(lb::F8A) + d.r(lb::F8B)) / rad);
  d.set(lb::FSIDE, r3 ? TLINEX(fig_5_5_1_2_8, in.r(power::R3LEOB), sbs)
                      : TLINEX(fig_5_5_1_2_9, in.r(power::DELTEP), sbs));
  d.set(lb::F13, TBFUNX(sbs, fig_5_5_2_2_13).y);
  d.set(lb::F12, r3 ? TBFUNX(in.r(power::R3LEOB), fig_5_5_2_2_12A).y
                    : TBFUNX(in.r(power::DELTEP), fig_5_5_2_2_12B).y);
  d.set(lb::ROLLF, d.r(lb::F8A) / (1.0f + 0.152f / tth));
  for (int i = 0; i < n; ++i) {
    const float cn = d.r(lb::CN + i);
    const float t = (d.r(lb::ALSH + i) / 20.0f) * (d.r(lb::ALSH + i) / 20.0f);
    d.set(lb::CYB + i, (d.r(lb::FSIDE) * cn * cn + d.r(lb::F5511)) / rad);
    d.set(lb::CNB + i, (d.r(lb::CYB + i) + 0.006f) * qq + pp);
    d.set(lb::CLB + i, (t * (d.r(lb::ROLLF) * (d.r(lb::F13) + d.r(lb::F12)) + d.r(lb::F8B)) +
                        (1.0f - t) * d.r(lb::F8A)) * cn / rad);
  }
  to_block(lb::CYB, iom::CYB, "KYB ");
  to_block(lb::CNB, iom::CNB, "KNB ");
  to_block(lb::CLB, iom::CLB, "KLB ");
}

void M14O16() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 14);
  LOARWB();
  // Measured values given for the wing-body replace the computed ones, as
  // after every other method step: before the normal and axial force and the
  // slopes are formed from them, and again for the measured slopes.
  EXSUBT();
  resolve_forces(s.ibw, angle_count(), "M14O16");
  EXSUBT();
}

}  // namespace veldor
