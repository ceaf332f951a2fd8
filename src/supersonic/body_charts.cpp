// The charts of the supersonic body method SYPBOD: nose and boattail or
// flare normal-force slopes and centres of pressure, cross-flow drag, wave
// drag of the nose, afterbody and boattail or flare, and base pressure.
#include "lookup/lookup.hpp"
#include "supersonic/body_charts.hpp"

namespace veldor::supersonic {
namespace {

// Nose normal-force slope per radian on the nose base against beta / f_N,
// curves of f_A / f_N: the slender-body 2 of any nose without afterbody,
// raised by the lift the afterbody carries, 2 + c s q with s = x / (x + 0.5)
// and q = y / (y + 1) (c 1.0 for an ogive, 0.8 for a cone).
template <std::size_t N>
constexpr XChart2<N, 8> make_21(const float (&x1)[N], std::string_view fig, double c, Ends e1) {
  XChart2<N, 8> t{fig, "SUPBOD", {}, {0, 0.4, 0.8, 1.2, 2, 3, 4, 5}, {}, e1, {0, 2}};
  for (std::size_t i = 0; i < N; ++i) t.x1[i] = x1[i];
  for (int j = 0; j < 8; ++j)
    for (std::size_t i = 0; i < N; ++i) {
      const double s = x1[i] / (x1[i] + 0.5), q = t.x2[j] / (t.x2[j] + 1.0);
      t.y[j][i] = static_cast<float>(2.0 + c * s * q);
    }
  return t;
}
constexpr float k21A[11] = {0, 0.4, 0.6, 0.8, 1, 1.1, 1.25, 1.43, 1.667, 2, 10};
constexpr float k21B[10] = {0, 0.4, 0.6, 0.678, 0.8, 0.9, 1, 1.25, 2, 10};
// chart-data: interpolated
constexpr XChart2<11, 8> fig_4_2_1_1_21A = make_21(k21A, "4.2.1.1-21A", 1.0, {1, 2});
// chart-data: interpolated
constexpr XChart2<10, 8> fig_4_2_1_1_21B = make_21(k21B, "4.2.1.1-21B", 0.8, {1, 1});

// chart-data: published
constexpr Chart1 fig_4_2_1_1_22A{"4.2.1.1-22A", "SUPBOD", {0, 0.5, 1, 1.25, 1.5, 1.75, 2, 2.5},
    {0, -0.88, -1.44, -1.64, -1.8, -1.9, -1.97, -2}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_4_2_1_1_22B{"4.2.1.1-22B", "SUPBOD", {1, 1.4, 1.8, 2.2, 2.6, 3},
    {0, 2, 4.5, 7.7, 11.6, 16}, {0, 2}};

// chart-data: published
constexpr Chart1 fig_4_2_1_2_35B{"4.2.1.2-35B", "SUPBOD",
    {0, 0.25, 0.3, 0.35, 0.4, 0.5, 0.6, 0.7, 0.75, 0.8, 0.85, 1, 1.111, 1.25, 1.666, 2.5, 3.33, 10},
    {1.2, 1.2, 1.215, 1.235, 1.265, 1.36, 1.5, 1.67, 1.735, 1.77, 1.79, 1.785, 1.74, 1.65, 1.47,
     1.355, 1.315, 1.255},
    {0, 0}};

// Nose centre of pressure over the nose and afterbody length; left tables
// against beta / f_N, right tables against f_N / beta.
// chart-data: published
constexpr XChart2<6, 9> fig_4_2_2_1_23A_left{"4.2.2.1-23A", "SUPBOD", {0, 0.2, 0.4, 0.6, 0.8, 1},
    {0, 0.4, 0.8, 1.2, 1.6, 2, 3, 4, 5},
    {{0.543, 0.542, 0.541, 0.54, 0.534, 0.526}, {0.4, 0.409, 0.418, 0.43, 0.441, 0.45},
     {0.305, 0.328, 0.35, 0.369, 0.387, 0.4}, {0.238, 0.265, 0.295, 0.318, 0.339, 0.356},
     {0.198, 0.221, 0.246, 0.274, 0.298, 0.32}, {0.16, 0.185, 0.21, 0.239, 0.262, 0.288},
     {0.065, 0.095, 0.122, 0.15, 0.177, 0.21}, {0, 0.005, 0.035, 0.062, 0.089, 0.13},
     {0, 0, 0, 0, 0.002, 0.05}},
    {1, 0}, {0, 2}};
// chart-data: published
constexpr XChart2<6, 9> fig_4_2_2_1_23A_right{"4.2.2.1-23A", "SUPBOD", {0, 0.2, 0.4, 0.6, 0.8, 1},
    {0, 0.4, 0.8, 1.2, 1.6, 2, 3, 4, 5},
    {{0.445, 0.464, 0.485, 0.5, 0.518, 0.526}, {0.448, 0.455, 0.46, 0.46, 0.459, 0.45},
     {0.46, 0.449, 0.438, 0.424, 0.412, 0.4}, {0.45, 0.43, 0.412, 0.394, 0.375, 0.356},
     {0.432, 0.41, 0.388, 0.365, 0.343, 0.32}, {0.42, 0.394, 0.369, 0.34, 0.314, 0.288},
     {0.388, 0.354, 0.322, 0.278, 0.244, 0.21}, {0.357, 0.314, 0.273, 0.216, 0.171, 0.13},
     {0.325, 0.274, 0.225, 0.154, 0.1, 0.05}},
    {1, 0}, {0, 2}};
// chart-data: published
constexpr XChart2<6, 7> fig_4_2_2_1_23B_left{"4.2.2.1-23B", "SUPBOD", {0, 0.2, 0.4, 0.6, 0.8, 1},
    {0, 0.5, 1, 2, 3, 4, 5},
    {{0.665, 0.665, 0.665, 0.665, 0.665, 0.665}, {0.425, 0.492, 0.539, 0.55, 0.55, 0.55},
     {0.33, 0.37, 0.405, 0.438, 0.459, 0.47}, {0.184, 0.215, 0.25, 0.284, 0.318, 0.35},
     {0.06, 0.097, 0.133, 0.17, 0.206, 0.24}, {0, 0, 0.044, 0.083, 0.127, 0.17},
     {0, 0, 0, 0.02, 0.063, 0.105}},
    {1, 0}, {0, 2}};
// chart-data: published
constexpr XChart2<6, 7> fig_4_2_2_1_23B_right{"4.2.2.1-23B", "SUPBOD", {0, 0.2, 0.4, 0.6, 0.8, 1},
    {0, 0.5, 1, 2, 3, 4, 5},
    {{0.665, 0.665, 0.665, 0.665, 0.665, 0.665}, {0.48, 0.5, 0.519, 0.536, 0.546, 0.55},
     {0.338, 0.388, 0.43, 0.458, 0.471, 0.47}, {0.338, 0.372, 0.394, 0.394, 0.375, 0.35},
     {0.41, 0.375, 0.341, 0.308, 0.272, 0.24}, {0.377, 0.338, 0.294, 0.251, 0.211, 0.17},
     {0.342, 0.3, 0.246, 0.194, 0.146, 0.1}},
    {1, 0}, {0, 2}};

// Boattail centre of pressure over the boattail length from its start,
// against beta tan(boattail angle), curves of d_B / d_A: the slender-body
// load of a conical boattail (proportional to r dr/dx) has its centroid at
// (1 + 2 rho) / (3 (1 + rho)) of the length, the same at every beta tan.
constexpr XChart2<11, 7> make_24() {
  XChart2<11, 7> t{"4.2.2.1-24", "SUPBOD", {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5},
                   {0, 0.2, 0.4, 0.6, 0.8, 0.9, 1}, {}, {0, 2}, {0, 0}};
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 11; ++i) {
      const double r = t.x2[j];
      t.y[j][i] = static_cast<float>((1.0 + 2.0 * r) / (3.0 * (1.0 + r)));
    }
  return t;
}
// chart-data: interpolated
constexpr XChart2<11, 7> fig_4_2_2_1_24 = make_24();

// Flare moment term against the flare angle, curves of d_A / d_B: the
// slender-body flare load centred (1 + 2 rho) / (3 (1 + rho)) of the flare
// length aft of its start, in the body method's moment form
// -(1 - u)^2 (u + 2) / (3 tan angle) (scripts/charts/body_charts.py).
// chart-data: interpolated
constexpr XChart2<18, 11> fig_4_2_2_1_25A{"4.2.2.1-25A", "SUPBOD",
    {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90},
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {{-7.62, -3.781, -2.488, -1.832, -1.43, -1.155, -0.9521, -0.7945, -0.6667, -0.5594, -0.4668, -0.3849, -0.3109, -0.2426, -0.1786, -0.1176, -0.05833, 0},
     {-6.481, -3.216, -2.116, -1.558, -1.216, -0.9821, -0.8098, -0.6757, -0.567, -0.4758, -0.397, -0.3274, -0.2644, -0.2064, -0.1519, -0.09998, -0.04961, 0},
     {-5.365, -2.662, -1.752, -1.289, -1.006, -0.8129, -0.6703, -0.5593, -0.4693, -0.3938, -0.3286, -0.271, -0.2189, -0.1708, -0.1258, -0.08276, -0.04106, 0},
     {-4.294, -2.131, -1.402, -1.032, -0.8056, -0.6507, -0.5365, -0.4477, -0.3757, -0.3152, -0.263, -0.2169, -0.1752, -0.1367, -0.1007, -0.06624, -0.03287, 0},
     {-3.292, -1.633, -1.075, -0.7913, -0.6176, -0.4988, -0.4113, -0.3432, -0.288, -0.2417, -0.2017, -0.1663, -0.1343, -0.1048, -0.07717, -0.05078, -0.0252, 0},
     {-2.381, -1.182, -0.7775, -0.5724, -0.4468, -0.3608, -0.2975, -0.2483, -0.2083, -0.1748, -0.1459, -0.1203, -0.09715, -0.07583, -0.05582, -0.03673, -0.01823, 0},
     {-1.585, -0.7864, -0.5175, -0.381, -0.2974, -0.2402, -0.198, -0.1653, -0.1387, -0.1164, -0.0971, -0.08006, -0.06466, -0.05047, -0.03716, -0.02445, -0.01213, 0},
     {-0.9258, -0.4594, -0.3023, -0.2225, -0.1737, -0.1403, -0.1157, -0.09653, -0.081, -0.06797, -0.05672, -0.04677, -0.03777, -0.02948, -0.0217, -0.01428, -0.007087, 0},
     {-0.4267, -0.2117, -0.1393, -0.1026, -0.08006, -0.06466, -0.05332, -0.04449, -0.03733, -0.03133, -0.02614, -0.02155, -0.01741, -0.01359, -0.01, -0.006583, -0.003266, 0},
     {-0.1105, -0.05482, -0.03608, -0.02656, -0.02073, -0.01674, -0.01381, -0.01152, -0.009667, -0.008111, -0.006769, -0.005581, -0.004508, -0.003518, -0.00259, -0.001704, -0.0008457, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, 0}, {0, 0}};

// Wave drag over (d_max / 2L)^2 of an ogival shape: the slender-body value of
// the parabolic ogive, 4.6667, times the frustum factor (1 - k)^2 (1 - k^2)
// of the first variable k^2 = (d_min / d_max)^2, the same at every second
// variable (scripts/charts/body_charts.py).
constexpr XChart2<12, 10> make_27() {
  XChart2<12, 10> t{"4.2.3.1-27", "SUPBOD", {0, 0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.7, 0.8, 0.9, 1},
                    {1, 2, 3, 4, 5, 6, 8, 10, 16, 20}, {}, {0, 0}, {2, 2}};
  constexpr float f[12] = {4.667, 2.672, 1.489, 0.875, 0.5059, 0.2781,
                           0.1402, 0.06133, 0.03735, 0.0104, 0.001229, 0};
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 12; ++i) t.y[j][i] = f[i];
  return t;
}
// chart-data: interpolated
constexpr XChart2<12, 10> fig_4_2_3_1_27 = make_27();

// Wave drag over (d_max / 2L)^2 of a conical shape: the slender cone's
// surface pressure delta^2 (2 ln(2 / (beta delta)) - 1) on the frustum from
// d_min to d_max (delta = (1 - k) d_max / 2L) over the annulus 1 - k^2
// (scripts/charts/body_charts.py).
// chart-data: interpolated
constexpr XChart2<10, 10> fig_4_2_3_1_28{"4.2.3.1-28", "SUPBOD",
    {0, 0.05, 0.15, 0.3, 0.4, 0.5, 0.6, 0.75, 0.85, 1}, {1, 2, 3, 4, 5, 6, 8, 10, 15, 20},
    {{0.3863, 0.5111, 0.4359, 0.2825, 0.1936, 0.1219, 0.06841, 0.01977, 0.005013, 0},
     {1.773, 1.305, 0.8783, 0.481, 0.3059, 0.1814, 0.09658, 0.02599, 0.00628, 0},
     {2.584, 1.769, 1.137, 0.5972, 0.3717, 0.2162, 0.1131, 0.02963, 0.007021, 0},
     {3.159, 2.099, 1.321, 0.6795, 0.4183, 0.2408, 0.1248, 0.03221, 0.007547, 0},
     {3.605, 2.354, 1.463, 0.7434, 0.4545, 0.26, 0.1338, 0.03422, 0.007954, 0},
     {3.97, 2.563, 1.579, 0.7957, 0.484, 0.2756, 0.1412, 0.03585, 0.008288, 0},
     {4.545, 2.893, 1.763, 0.878, 0.5307, 0.3003, 0.1529, 0.03844, 0.008813, 0},
     {4.991, 3.148, 1.905, 0.9419, 0.5668, 0.3194, 0.162, 0.04044, 0.009221, 0},
     {5.802, 3.613, 2.164, 1.058, 0.6326, 0.3542, 0.1785, 0.04408, 0.009962, 0},
     {6.378, 3.942, 2.348, 1.14, 0.6792, 0.3789, 0.1902, 0.04666, 0.01049, 0}},
    {0, 0}, {0, 2}};

// chart-data: published
constexpr XChart2<6, 3> fig_4_2_3_1_44A{"4.2.3.1-44A", "SUPBOD", {0, 0.05, 0.1, 0.2, 0.4, 1},
    {0.5, 1, 2},
    {{2.4, 2.12, 1.94, 1.63, 1.16, 0}, {1.3, 1.18, 1.08, 0.9, 0.65, 0}, {0.64, 0.58, 0.53, 0.44, 0.31, 0}},
    {0, 0}, {0, 0}};

// chart-data: published
constexpr Chart1 fig_4_2_3_1_60{"4.2.3.1-60", "SUPBOD",
    {1, 1.125, 1.25, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6},
    {0.178, 0.215, 0.2, 0.178, 0.144, 0.118, 0.097, 0.08, 0.068, 0.057, 0.049, 0.042, 0.037},
    {0, 0}};

// Base pressure coefficient behind a boattail or flare against Mach, sheets
// of d_B / d_max and of boattail fineness: the cylinder base pressure
// (minus chart 4.2.3.1-60 at the same Mach) held for every ratio and fineness,
// so that the base drag scales with the base area. A fineness below the first
// sheet (2) holds the end sheet.
constexpr XChart3<11, 5, 5> make_base(std::string_view fig) {
  XChart3<11, 5, 5> t{fig, "SUPBOD", {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6}, {0.2, 0.4, 0.6, 0.8, 1},
                      {2, 3, 4, 5, 6}, {}, {0, 0}, {0, 0}, {0, 2}};
  constexpr float cyl[11] = {0.178, 0.178, 0.144, 0.118, 0.097, 0.08, 0.068, 0.057, 0.049, 0.042, 0.037};
  for (int k = 0; k < 5; ++k)
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 11; ++i) t.y[k][j][i] = -cyl[i];
  return t;
}
// chart-data: interpolated
constexpr XChart3<11, 5, 5> fig_4_2_3_1_50 = make_base("4.2.3.1-50");
// chart-data: interpolated
constexpr XChart3<11, 5, 5> fig_4_2_3_1_55 = make_base("4.2.3.1-55");

}  // namespace

float nose_slope_chart(bool cone, float x1, float x2) {
  return cone ? INTERX(fig_4_2_1_1_21B, x1, x2) : INTERX(fig_4_2_1_1_21A, x1, x2);
}
float boattail_slope_chart(float x) { return INTERX(fig_4_2_1_1_22A, x); }
float flare_slope_chart(float x) { return INTERX(fig_4_2_1_1_22B, x); }
float crossflow_drag_chart(float mc) { return INTERX(fig_4_2_1_2_35B, mc); }

float nose_cp_chart(bool cone, float x1, float x2) {
  if (x1 <= 1.0f)
    return cone ? INTERX(fig_4_2_2_1_23B_left, x1, x2) : INTERX(fig_4_2_2_1_23A_left, x1, x2);
  const float r = 1.0f / x1;
  return cone ? INTERX(fig_4_2_2_1_23B_right, r, x2) : INTERX(fig_4_2_2_1_23A_right, r, x2);
}

float boattail_cp_chart(float beta_tan, float ratio) { return INTERX(fig_4_2_2_1_24, beta_tan, ratio); }
float flare_cp_chart(float angle_deg, float ratio) { return INTERX(fig_4_2_2_1_25A, angle_deg, ratio); }

float wave_drag_chart(bool conical, float x1, float x2) {
  return conical ? INTERX(fig_4_2_3_1_28, x1, x2) : INTERX(fig_4_2_3_1_27, x1, x2);
}
float afterbody_wave_chart(float x1, float x2) { return INTERX(fig_4_2_3_1_44A, x1, x2); }

float base_pressure_chart(bool conical, float mach, float ratio, float fineness) {
  return conical ? INTERX(fig_4_2_3_1_55, mach, ratio, fineness)
                 : INTERX(fig_4_2_3_1_50, mach, ratio, fineness);
}
float base_drag_chart(float mach) { return INTERX(fig_4_2_3_1_60, mach); }

}  // namespace veldor::supersonic
