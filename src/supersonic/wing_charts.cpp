// The charts of the supersonic lifting-surface method SUPLNG (and its tail
// twin SUPLTG): thickness factor, lift-curve slope, aerodynamic centre,
// composite-panel factors, the non-linear normal force with attached,
// detached or subsonic-edge flow, and the shock-detachment deflection.
#include <algorithm>
#include <cmath>

#include "blocks/constants.hpp"
#include "lookup/lookup.hpp"
#include "supersonic/methods.hpp"

namespace veldor::supersonic {
namespace {

// ---------------------------------------------------------------------------
// 4.1.3.2-56A: tan L CLA (p <= 1) or beta CLA (p > 1) of a straight-tapered
// panel against p = beta / tan L, curves of A tan L, sheets of taper; linear
// lifting-surface theory (scripts/charts/supersonic_lift_grid.cpp) with the
// published values as given (the rows taper 0 at A tan L 0.25 and 4, taper 1
// at A tan L 4, the arrow's 6.32 at p = 0, 4 at p = 30). The slender-wing
// pi A tan L / 2 at p = 0 wherever the tip leading edge lies at or ahead of
// the root trailing edge; the delta 2 pi / E(sqrt(1 - p^2)) below p = 1.
// chart-data: computed (linear supersonic lifting-surface theory)
constexpr XChart3<23, 8, 6> fig_4_1_3_2_56A{
    "4.1.3.2-56A", "SUPLNG",
    {0,   0.1, 0.2, 0.3, 0.33,  0.4,  0.5,   0.6,   0.7,   0.8,    0.9,   1.0,
     1.111, 1.25, 1.429, 1.667, 2, 2.5, 2.941, 4.167, 7.143, 14.286, 30},
    {0.25, 0.5, 1, 2, 3, 4, 5, 6},
    {0, 0.2, 0.25, 0.3333, 0.5, 1},
    {
     {// taper 0
      {0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.41, 0.44, 0.5, 0.58, 0.65, 0.8, 1, 1.15, 1.55, 2.4, 3.92, 4},
      {0.7854, 0.7851, 0.7843, 0.7831, 0.7827, 0.8248, 0.8206, 0.8268, 0.8506, 0.8514, 0.8545, 0.841, 0.9268, 1.036, 1.175, 1.352, 1.587, 1.919, 2.197, 2.833, 3.866, 3.955, 4},
      {1.571, 1.569, 1.594, 1.639, 1.692, 1.708, 1.724, 1.739, 1.749, 1.761, 1.761, 1.746, 1.904, 2.091, 2.325, 2.599, 2.942, 3.361, 3.712, 3.823, 3.929, 3.98, 4},
      {3.142, 3.217, 3.394, 3.469, 3.5, 3.548, 3.584, 3.587, 3.52, 3.493, 3.446, 3.395, 3.464, 3.537, 3.606, 3.678, 3.75, 3.822, 3.86, 3.92, 3.969, 3.991, 4},
      {4.712, 4.915, 5.204, 5.296, 5.331, 5.098, 4.82, 4.577, 4.339, 4.119, 3.909, 3.713, 3.752, 3.789, 3.827, 3.863, 3.898, 3.929, 3.949, 3.972, 3.991, 4, 4},
      {6.29, 6.2, 5.99, 5.72, 5.61, 5.42, 5.18, 4.9, 4.64, 4.42, 4.2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
      {6.449, 6.449, 6.448, 6.124, 6.043, 5.854, 5.543, 5.262, 4.974, 4.728, 4.48, 4.269, 4.22, 4.178, 4.139, 4.106, 4.079, 4.052, 4.04, 4.02, 4.008, 4.002, 4},
      {6.32, 6.331, 6.309, 6.299, 6.315, 6.134, 5.808, 5.511, 5.232, 4.979, 4.731, 4.512, 4.423, 4.334, 4.256, 4.193, 4.138, 4.092, 4.065, 4.035, 4.014, 4.005, 4}
     },
     {// taper 0.2
      {0.3927, 0.3913, 0.3913, 0.3915, 0.3885, 0.3886, 0.389, 0.3905, 0.3902, 0.3768, 0.3837, 0.3969, 0.4306, 0.499, 0.5916, 0.6874, 0.8668, 1.118, 1.316, 1.83, 2.817, 3.876, 4},
      {0.7854, 0.7866, 0.7858, 0.7895, 0.7826, 0.7823, 0.7871, 0.8152, 0.8312, 0.847, 0.8637, 0.8635, 0.975, 1.112, 1.287, 1.518, 1.819, 2.24, 2.556, 3.245, 3.778, 3.93, 4},
      {1.571, 1.572, 1.577, 1.636, 1.635, 1.671, 1.731, 1.776, 1.814, 1.843, 1.864, 1.864, 2.069, 2.308, 2.598, 2.938, 3.255, 3.522, 3.637, 3.791, 3.915, 3.972, 4},
      {3.142, 3.151, 3.388, 3.59, 3.602, 3.668, 3.69, 3.651, 3.58, 3.475, 3.355, 3.222, 3.374, 3.512, 3.637, 3.725, 3.794, 3.857, 3.886, 3.931, 3.976, 3.993, 4},
      {4.712, 5.17, 5.19, 5.07, 4.982, 4.865, 4.667, 4.458, 4.256, 4.063, 3.878, 3.699, 3.814, 3.9, 3.947, 3.967, 3.974, 3.981, 3.981, 3.984, 3.997, 4, 4},
      {5.696, 5.725, 5.676, 5.644, 5.564, 5.406, 5.178, 4.915, 4.67, 4.464, 4.255, 4.06, 4.147, 4.174, 4.157, 4.122, 4.085, 4.054, 4.035, 4.013, 4.009, 4.004, 4},
      {5.964, 5.987, 5.83, 5.784, 5.723, 5.735, 5.612, 5.334, 5.07, 4.828, 4.593, 4.369, 4.429, 4.389, 4.315, 4.235, 4.162, 4.103, 4.07, 4.031, 4.016, 4.006, 4},
      {5.99, 6.013, 5.909, 5.877, 5.828, 5.82, 5.814, 5.692, 5.408, 5.147, 4.896, 4.658, 4.676, 4.566, 4.438, 4.321, 4.219, 4.139, 4.096, 4.044, 4.02, 4.007, 4}
     },
     {// taper 0.25
      {0.3927, 0.3916, 0.3916, 0.3919, 0.3881, 0.3882, 0.3888, 0.3907, 0.3906, 0.3774, 0.3825, 0.3936, 0.4267, 0.4917, 0.581, 0.6794, 0.8641, 1.126, 1.332, 1.871, 2.879, 3.841, 4},
      {0.7854, 0.787, 0.7862, 0.7906, 0.7825, 0.7809, 0.8032, 0.805, 0.8145, 0.8296, 0.8525, 0.8586, 0.9738, 1.114, 1.3, 1.536, 1.85, 2.277, 2.604, 3.252, 3.753, 3.919, 4},
      {1.571, 1.573, 1.576, 1.623, 1.613, 1.644, 1.718, 1.777, 1.822, 1.857, 1.884, 1.887, 2.096, 2.335, 2.623, 2.933, 3.243, 3.498, 3.614, 3.773, 3.906, 3.968, 4},
      {3.142, 3.149, 3.342, 3.614, 3.621, 3.68, 3.691, 3.636, 3.548, 3.437, 3.317, 3.187, 3.34, 3.482, 3.62, 3.72, 3.793, 3.855, 3.881, 3.927, 3.974, 3.993, 4},
      {4.712, 5.163, 5.13, 5.02, 4.92, 4.809, 4.619, 4.415, 4.218, 4.031, 3.853, 3.678, 3.8, 3.896, 3.956, 3.977, 3.981, 3.986, 3.982, 3.982, 3.997, 4.001, 4},
      {5.59, 5.623, 5.521, 5.475, 5.383, 5.377, 5.146, 4.889, 4.649, 4.447, 4.242, 4.048, 4.146, 4.19, 4.178, 4.14, 4.094, 4.061, 4.039, 4.012, 4.008, 4.005, 4},
      {5.742, 5.77, 5.694, 5.658, 5.576, 5.573, 5.534, 5.319, 5.059, 4.819, 4.591, 4.373, 4.441, 4.418, 4.342, 4.255, 4.173, 4.109, 4.073, 4.031, 4.016, 4.007, 4},
      {5.826, 5.854, 5.787, 5.756, 5.676, 5.704, 5.684, 5.685, 5.405, 5.147, 4.901, 4.663, 4.699, 4.603, 4.469, 4.342, 4.23, 4.145, 4.099, 4.044, 4.021, 4.009, 4}
     },
     {// taper 0.3333
      {0.3927, 0.3922, 0.3921, 0.3925, 0.3874, 0.3877, 0.3883, 0.3903, 0.3909, 0.3797, 0.3839, 0.3923, 0.4243, 0.4846, 0.5682, 0.6623, 0.848, 1.128, 1.352, 1.923, 2.953, 3.786, 4},
      {0.7854, 0.7877, 0.7868, 0.7916, 0.7816, 0.7816, 0.7986, 0.7947, 0.7992, 0.81, 0.8275, 0.8355, 0.9608, 1.113, 1.311, 1.563, 1.889, 2.331, 2.658, 3.238, 3.71, 3.897, 4},
      {1.571, 1.574, 1.581, 1.609, 1.588, 1.609, 1.678, 1.759, 1.827, 1.878, 1.913, 1.921, 2.13, 2.358, 2.626, 2.919, 3.21, 3.457, 3.574, 3.744, 3.891, 3.961, 4},
      {3.142, 3.151, 3.362, 3.651, 3.646, 3.694, 3.677, 3.595, 3.49, 3.377, 3.26, 3.134, 3.289, 3.433, 3.587, 3.703, 3.783, 3.849, 3.873, 3.918, 3.969, 3.99, 4},
      {4.712, 4.95, 4.933, 4.907, 4.823, 4.728, 4.545, 4.348, 4.159, 3.98, 3.811, 3.641, 3.772, 3.877, 3.962, 3.989, 3.989, 3.989, 3.982, 3.978, 3.995, 4, 4},
      {5.318, 5.358, 5.291, 5.251, 5.138, 5.119, 5.097, 4.843, 4.611, 4.415, 4.217, 4.028, 4.137, 4.2, 4.204, 4.162, 4.109, 4.067, 4.04, 4.009, 4.008, 4.005, 4},
      {5.564, 5.6, 5.516, 5.444, 5.338, 5.357, 5.321, 5.286, 5.032, 4.801, 4.578, 4.362, 4.447, 4.452, 4.378, 4.281, 4.189, 4.117, 4.077, 4.029, 4.016, 4.007, 4},
      {5.649, 5.685, 5.624, 5.583, 5.478, 5.498, 5.497, 5.464, 5.393, 5.142, 4.899, 4.668, 4.72, 4.651, 4.512, 4.37, 4.246, 4.153, 4.101, 4.042, 4.021, 4.009, 4}
     },
     {// taper 0.5
      {0.3927, 0.3933, 0.3931, 0.3938, 0.3861, 0.3865, 0.3891, 0.3887, 0.3896, 0.3827, 0.3973, 0.3948, 0.4284, 0.4818, 0.5548, 0.6427, 0.8112, 1.1, 1.363, 2.006, 2.955, 3.686, 4},
      {0.7854, 0.789, 0.7881, 0.7923, 0.7773, 0.7797, 0.7983, 0.7883, 0.7809, 0.7838, 0.7974, 0.8042, 0.9207, 1.077, 1.307, 1.595, 1.946, 2.374, 2.666, 3.189, 3.636, 3.856, 4},
      {1.571, 1.577, 1.586, 1.602, 1.561, 1.564, 1.629, 1.723, 1.83, 1.902, 1.947, 1.953, 2.158, 2.369, 2.615, 2.871, 3.127, 3.381, 3.504, 3.687, 3.857, 3.943, 4},
      {3.142, 3.267, 3.447, 3.693, 3.704, 3.667, 3.601, 3.497, 3.385, 3.273, 3.166, 3.047, 3.202, 3.344, 3.51, 3.658, 3.756, 3.828, 3.852, 3.896, 3.956, 3.984, 4},
      {4.576, 4.62, 4.572, 4.53, 4.42, 4.407, 4.346, 4.229, 4.053, 3.888, 3.732, 3.574, 3.713, 3.828, 3.946, 3.995, 3.991, 3.986, 3.972, 3.965, 3.988, 3.997, 4},
      {4.994, 5.046, 4.94, 4.89, 4.757, 4.738, 4.707, 4.633, 4.534, 4.346, 4.165, 3.984, 4.107, 4.187, 4.232, 4.19, 4.123, 4.07, 4.035, 3.999, 4.004, 4.003, 4},
      {5.19, 5.24, 5.136, 5.117, 5, 4.99, 4.96, 4.89, 4.893, 4.751, 4.544, 4.339, 4.439, 4.476, 4.429, 4.319, 4.206, 4.123, 4.074, 4.021, 4.014, 4.007, 4},
      {5.349, 5.401, 5.283, 5.264, 5.156, 5.155, 5.145, 5.137, 5.135, 5.108, 4.88, 4.657, 4.733, 4.707, 4.574, 4.411, 4.264, 4.159, 4.1, 4.035, 4.02, 4.01, 4}
     },
     {// taper 1
      {0.3927, 0.3966, 0.3963, 0.3976, 0.3823, 0.3842, 0.3864, 0.3853, 0.3965, 0.3974, 0.4012, 0.3968, 0.4408, 0.4872, 0.5497, 0.6369, 0.788, 1.091, 1.369, 2.068, 2.889, 3.466, 4},
      {0.7854, 0.7928, 0.7945, 0.7974, 0.767, 0.7908, 0.7913, 0.7784, 0.7694, 0.7708, 0.7863, 0.7998, 0.9308, 1.09, 1.317, 1.612, 1.985, 2.373, 2.594, 3.009, 3.474, 3.75, 4},
      {1.571, 1.591, 1.587, 1.622, 1.57, 1.62, 1.712, 1.78, 1.847, 1.908, 1.971, 2.005, 2.156, 2.303, 2.499, 2.704, 2.925, 3.186, 3.33, 3.549, 3.77, 3.893, 4},
      {3.142, 3.297, 3.294, 3.293, 3.175, 3.153, 3.095, 3.046, 2.986, 2.943, 2.915, 2.872, 3.026, 3.157, 3.336, 3.508, 3.655, 3.755, 3.777, 3.823, 3.917, 3.965, 4},
      {3.909, 3.985, 3.752, 3.787, 3.599, 3.655, 3.639, 3.544, 3.522, 3.464, 3.451, 3.426, 3.576, 3.69, 3.844, 3.954, 3.965, 3.951, 3.926, 3.914, 3.966, 3.989, 4},
      {4.12, 4.2, 4.19, 4.09, 4.06, 4.03, 3.99, 3.95, 3.92, 3.9, 3.88, 3.87, 4.01, 4.1, 4.21, 4.21, 4.12, 4.05, 4, 3.96, 3.99, 4, 4},
      {4.58, 4.669, 4.392, 4.38, 4.299, 4.238, 4.206, 4.229, 4.2, 4.234, 4.235, 4.256, 4.381, 4.437, 4.479, 4.364, 4.213, 4.108, 4.046, 3.987, 4.005, 4.007, 4},
      {4.75, 4.842, 4.774, 4.508, 4.459, 4.48, 4.436, 4.46, 4.476, 4.502, 4.553, 4.603, 4.708, 4.72, 4.662, 4.466, 4.276, 4.148, 4.074, 4.006, 4.015, 4.012, 4}
     }
    },
    {0, 0}, {2, 2}, {0, 0}};

// chart-data: published
constexpr Chart1 fig_4_1_3_2_56G{"4.1.3.2-56G", "SUPLNG",
    {0, 0.2, 0.4, 0.45, 0.5, 0.6, 0.8, 0.9, 1}, {1.61, 1.58, 1.55, 1.57, 1.62, 1.75, 1.94, 2, 2},
    {0, 0}};

// ---------------------------------------------------------------------------
// Thickness factors. 4.1.3.2-60A against p, curves of DELTAY / cos L; the
// curves between the given 0.41 and 16.1 ones blended by the logarithm of the
// curve parameter (weights ln(d / 0.41) / ln(16.1 / 0.41)).

constexpr float k60A041[9] = {1.05, 1.05, 1.05, 1.05, 0.985, 0.945, 0.915, 0.9, 0.9};
constexpr float k60A161[9] = {1.14, 1.14, 0.975, 0.857, 0.772, 0.717, 0.675, 0.65, 0.632};

constexpr XChart2<9, 8> make_60A() {
  XChart2<9, 8> c{"4.1.3.2-60A", "SUPLNG", {0, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0001},
                  {0, 0.41, 0.82, 1.24, 2.12, 3.18, 6.95, 16.1}, {}, {0, 0}, {0, 2}};
  constexpr double w[8] = {0, 0, 0.18885, 0.30153, 0.44764, 0.55811, 0.77113, 1};
  for (int i = 0; i < 9; ++i) {
    c.y[0][i] = 1.0f;
    for (int j = 1; j < 8; ++j)
      c.y[j][i] = static_cast<float>(k60A041[i] + w[j] * (k60A161[i] - k60A041[i]));
  }
  return c;
}
// chart-data: interpolated
constexpr XChart2<9, 8> fig_4_1_3_2_60A = make_60A();

// 4.1.3.2-60B against 1 / p, curves of the leading-edge angle; between the
// given 4 and 70 degree curves by ln(angle / 4) / ln(70 / 4).
constexpr float k60B4[11] = {1.15, 1.15, 1.15, 1.15, 1.095, 1.04, 0.99, 0.96, 0.935, 0.915, 0.9};
constexpr float k60B70[11] = {1, 0.92, 0.87, 0.825, 0.79, 0.755, 0.728, 0.7, 0.678, 0.655, 0.632};

constexpr XChart2<11, 8> make_60B() {
  XChart2<11, 8> c{"4.1.3.2-60B", "SUPLNG",
                   {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0001},
                   {0, 4, 8, 12, 20, 30, 50, 70}, {}, {0, 0}, {0, 2}};
  constexpr double w[8] = {0, 0, 0.24217, 0.38384, 0.56231, 0.70397, 0.88244, 1};
  for (int i = 0; i < 11; ++i) {
    c.y[0][i] = 1.0f;
    for (int j = 1; j < 8; ++j)
      c.y[j][i] = static_cast<float>(k60B4[i] + w[j] * (k60B70[i] - k60B4[i]));
  }
  return c;
}
// chart-data: interpolated
constexpr XChart2<11, 8> fig_4_1_3_2_60B = make_60B();

// ---------------------------------------------------------------------------
// Composite-panel charts.

// chart-data: published
constexpr Chart1 fig_4_1_3_2_62_sharp{"4.1.3.2-62", "SUPLNG",
    {0, 0.5, 0.94, 1, 1.05, 1.5, 2, 2.5, 3, 3.5, 4, 20},
    {1.08, 1.013, 0.94, 0.942, 0.948, 1.005, 1.03, 1.04, 1.048, 1.05, 1.055, 1.055}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_4_1_3_2_62_round{"4.1.3.2-62", "SUPLNG",
    {0, 0.5, 0.94, 1, 1.05, 1.5, 2, 2.5, 3, 3.5, 4, 20},
    {1.043, 0.97, 0.893, 0.89, 0.894, 0.987, 1.005, 1.02, 1.025, 1.03, 1.034, 1.034}, {0, 0}};

// chart-data: published
constexpr Chart1 fig_4_1_3_2_61{"4.1.3.2-61", "SUPLNG",
    {0.015, 0.03, 0.05, 0.075, 0.11, 0.16, 0.23, 0.45, 0.9, 1.2, 1.7, 2},
    {0.963, 0.94, 0.92, 0.9, 0.88, 0.86, 0.84, 0.8, 0.76, 0.74, 0.72, 0.709}, {2, 2}};

// 4.1.3.2-63 against beta / tan L_i, curves of tan L_te / tan L_i: linear in
// the curve parameter between the given -1 and 0.8 curves.
constexpr float k63m1[14] = {1.57,  1.69,  1.752, 1.78,  1.774, 1.7,  1.472,
                             1.288, 1.15,  1.034, 0.938, 0.795, 0.69, 0.605};
constexpr float k63p8[14] = {0.31,  0.315, 0.327, 0.347, 0.391, 0.35,  0.23,
                             0.177, 0.147, 0.129, 0.112, 0.09,  0.073, 0.062};

constexpr XChart2<14, 10> make_63() {
  XChart2<14, 10> c{"4.1.3.2-63", "SUPLNG",
                    {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.4, 2.8, 3.2},
                    {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8}, {}, {2, 2}, {2, 2}};
  for (int j = 0; j < 10; ++j) {
    const double u = (c.x2[j] + 1.0) / 1.8;
    for (int i = 0; i < 14; ++i)
      c.y[j][i] = static_cast<float>(k63m1[i] + u * (k63p8[i] - k63m1[i]));
  }
  return c;
}
// chart-data: interpolated
constexpr XChart2<14, 10> fig_4_1_3_2_63 = make_63();

// ---------------------------------------------------------------------------
// 4.1.4.2-26A-F: aerodynamic centre over the root chord of an aft-swept
// panel. At 1/p = 0 the load is uniform (the area centroid); at p = 0 it
// grows with the square of the local span up to the tip leading edge
// (slender wing, two thirds of the tip leading-edge station); at the sonic
// edge the value lies at the given fraction 0.7133 of the way from the
// slender to the uniform value; along each table the given curve (taper 0,
// A tan L 1) fixes the shape between these ends. Both ends are exact for the
// delta wing (two thirds of the root chord at every p).

constexpr float k26Sup[6] = {0.415, 0.41, 0.4, 0.385, 0.37, 0.345};
constexpr float k26Sub[6] = {0.165, 0.21, 0.25, 0.29, 0.31, 0.345};

constexpr XChart3<6, 6, 6> make_26(bool supersonic) {
  XChart3<6, 6, 6> c{"4.1.4.2-26A-F", "SUPLNG", {0, 0.2, 0.4, 0.6, 0.8, 1}, {1, 2, 3, 4, 5, 6},
                     {0, 0.2, 0.25, 0.33, 0.5, 1}, {}, {0, 0}, {2, 2}, {0, 0}};
  constexpr double kappa = (0.345 - 1.0 / 6.0) / (5.0 / 12.0 - 1.0 / 6.0);
  for (int k = 0; k < 6; ++k) {
    const double l = c.x3[k];
    for (int j = 0; j < 6; ++j) {
      const double xt = c.x2[j] * (1.0 + l) / 4.0;  // tip leading edge over root chord
      const double xc = (xt * (1.0 + 2.0 * l) + 1.0 + l + l * l) / (3.0 * (1.0 + l));
      const double xs = 2.0 * xt / 3.0;
      const double x1 = xs + kappa * (xc - xs);
      for (int i = 0; i < 6; ++i) {
        double v;
        if (supersonic) {
          const double s = (k26Sup[i] - 0.345) / (0.415 - 0.345);
          v = x1 + (xc - x1) * s;
        } else {
          const double s = (k26Sub[i] - 0.165) / (0.345 - 0.165);
          v = xs + (x1 - xs) * s;
        }
        c.y[k][j][i] = static_cast<float>(v);
      }
    }
  }
  for (int i = 0; i < 6; ++i) c.y[0][0][i] = supersonic ? k26Sup[i] : k26Sub[i];
  return c;
}
// chart-data: interpolated
constexpr XChart3<6, 6, 6> fig_4_1_4_2_26_sup = make_26(true);
// chart-data: interpolated
constexpr XChart3<6, 6, 6> fig_4_1_4_2_26_sub = make_26(false);

// ---------------------------------------------------------------------------
// Non-linear normal force.

// 4.1.3.3-59A: high-sweep correction against the leading-edge angle, curves
// of word 9 x CLA'; 0 at a sharp edge, rising linearly in both variables to
// the given 7.85 at (80 degrees, 3.25).
constexpr XChart2<9, 11> make_59A() {
  XChart2<9, 11> c{"4.1.3.3-59A", "SUPLNG", {0, 10, 20, 30, 40, 50, 60, 70, 80},
                   {0.7, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 2, 2.5, 3, 3.25}, {}, {0, 2}, {2, 2}};
  for (int j = 0; j < 11; ++j)
    for (int i = 0; i < 9; ++i)
      c.y[j][i] = static_cast<float>(7.85 * (c.x1[i] / 80.0) * (c.x2[j] / 3.25));
  return c;
}
// chart-data: interpolated
constexpr XChart2<9, 11> fig_4_1_3_3_59A = make_59A();

// 4.1.3.3-59B, subsonic leading edge: 1.6 at P x word 10 = 0.6 rising
// linearly to 1.8 at 3, the same at every r (both parts meet at r = 1).
template <std::size_t N>
constexpr XChart2<N, 10> make_59B(const float (&x1)[N]) {
  XChart2<N, 10> c{"4.1.3.3-59B", "SUPLNG", {}, {0.6, 0.8, 1, 1.2, 1.6, 2, 2.4, 2.6, 2.8, 3}, {},
                   {2, 0}, {2, 0}};
  for (std::size_t i = 0; i < N; ++i) c.x1[i] = x1[i];
  for (int j = 0; j < 10; ++j)
    for (std::size_t i = 0; i < N; ++i)
      c.y[j][i] = static_cast<float>(1.6 + 0.2 * (c.x2[j] - 0.6) / 2.4);
  return c;
}
constexpr float k59BLeft[5] = {0.5, 0.6, 0.7, 0.8, 1};
constexpr float k59BRight[11] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
// chart-data: interpolated
constexpr XChart2<5, 10> fig_4_1_3_3_59B_left = make_59B(k59BLeft);
// chart-data: interpolated
constexpr XChart2<11, 10> fig_4_1_3_3_59B_right = make_59B(k59BRight);

// 4.1.3.3-60A, shock detached: the given first curve (normal-force slope 1)
// for every slope; the left part (r above 1) holds its value at r = 1.
constexpr float k60ANl[13] = {1.68, 1.46, 1.45, 1.4, 1.31, 1.23, 1.16, 1.05, 1, 0.88, 0.72, 0.64, 0.68};
constexpr float k60ASlope[12] = {1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.26, 2.4, 2.6, 2.8, 3};

constexpr XChart2<6, 12> make_60A_left() {
  XChart2<6, 12> c{"4.1.3.3-60A", "SUPLNG", {0, 0.2, 0.4, 0.6, 0.8, 1}, {}, {}, {0, 0}, {0, 0}};
  for (int j = 0; j < 12; ++j) {
    c.x2[j] = k60ASlope[j];
    for (int i = 0; i < 6; ++i) c.y[j][i] = k60ANl[12];
  }
  return c;
}
constexpr XChart2<13, 12> make_60A_right() {
  XChart2<13, 12> c{"4.1.3.3-60A", "SUPLNG",
                    {0, 0.2, 0.22, 0.24, 0.27, 0.3, 0.32, 0.375, 0.4, 0.471, 0.6, 0.8, 1}, {}, {},
                    {2, 0}, {0, 0}};
  for (int j = 0; j < 12; ++j) {
    c.x2[j] = k60ASlope[j];
    for (int i = 0; i < 13; ++i) c.y[j][i] = k60ANl[i];
  }
  return c;
}
// chart-data: interpolated
constexpr XChart2<6, 12> fig_4_1_3_3_60A_left = make_60A_left();
// chart-data: interpolated
constexpr XChart2<13, 12> fig_4_1_3_3_60A_right = make_60A_right();

// chart-data: published
constexpr Chart1 fig_4_1_3_3_61A{"4.1.3.3-61A", "SUPLNG", {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7},
    {59.375, 41.667, 33, 27.778, 23.611, 16.667, 12.5, 8.75, 6}, {0, 2}};

// 4.1.3.3-60B: beta tan(angle) against the non-linear normal-force
// coefficient CN'' (0 to 2.4), curves of beta; two-dimensional
// shock-expansion theory of a flat plate (scripts/charts/nonlinear_normal_force.py),
// continued beyond the attached-shock range with the last slope.
// chart-data: computed (shock-expansion)
constexpr Chart2 fig_4_1_3_3_60B{"4.1.3.3-60B", "FIG60B",
    {1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5, 20},
    {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4},
    {{0, 0.03998, 0.07886, 0.1158, 0.1501, 0.1811, 0.2086, 0.2324, 0.2526, 0.2695, 0.2833, 0.2945, 0.3034},
     {0, 0.07126, 0.141, 0.2077, 0.2699, 0.326, 0.3749, 0.4157, 0.4485, 0.4738, 0.4924, 0.5056, 0.5145},
     {0, 0.1012, 0.2016, 0.2998, 0.3938, 0.4806, 0.5573, 0.6211, 0.6706, 0.7062, 0.7297, 0.7435, 0.7501},
     {0, 0.1269, 0.2547, 0.3826, 0.5086, 0.6293, 0.7397, 0.8335, 0.9061, 0.9559, 0.9853, 0.999, 1.013},
     {0, 0.1656, 0.336, 0.5124, 0.695, 0.882, 1.067, 1.239, 1.38, 1.477, 1.528, 1.542, 1.557},
     {0, 0.1917, 0.3916, 0.6028, 0.8283, 1.07, 1.325, 1.583, 1.818, 1.992, 2.085, 2.179, 2.272},
     {0, 0.2223, 0.4576, 0.7116, 0.9917, 1.306, 1.664, 2.068, 2.502, 2.902, 3.165, 3.255, 3.345},
     {0, 0.2385, 0.4928, 0.7702, 1.081, 1.437, 1.856, 2.358, 2.952, 3.597, 4.125, 4.368, 4.611},
     {0, 0.2693, 0.5601, 0.8828, 1.253, 1.693, 2.242, 2.963, 3.985, 5.592, 8.473, 13.82, 18.89}},
    {1, 0}, {0, 0}};

constexpr bool strictly_rising_curves() {
  for (const auto& row : fig_4_1_3_3_60B.y)
    for (int k = 1; k < 13; ++k)
      if (!(row[k] > row[k - 1])) return false;
  return true;
}
static_assert(strictly_rising_curves(), "every 4.1.3.3-60B curve must rise (FIG60B inverts it)");

}  // namespace

// ---------------------------------------------------------------------------

float ANGDET(float m) {
  constexpr float g = 1.4f;
  const float m2 = m * m;
  if (!(m2 > 1.0f)) return 0.0f;
  const float root =
      std::sqrt((g + 1.0f) * ((g + 1.0f) * m2 * m2 + 8.0f * (g - 1.0f) * m2 + 16.0f));
  // Rounding can carry sin^2 of the wave angle to 1 or just past it near
  // m = 1, where the shock is normal and turns the flow by nothing.
  const float s2 = std::min(((g + 1.0f) * m2 - 4.0f + root) / (4.0f * g * m2), 1.0f);
  const float den = m2 * s2 - 1.0f;
  if (!(den > 0.0f) || s2 >= 1.0f) return 0.0f;
  const float theta = ARCSIN(std::sqrt(s2));
  const float cot_delta = ((g + 1.0f) * m2 / (2.0f * den) - 1.0f) * std::tan(theta);
  return std::atan(1.0f / cot_delta);
}

float FIG60B(float beta, float v) {
  constexpr auto& c = fig_4_1_3_3_60B;
  float y[13];
  y[0] = 0.0f;
  for (int k = 1; k < 13; ++k) y[k] = TLINEX(c, beta, c.x2[k]);
  v = std::min(v, y[12]);
  return TBFUNX(v, Reals(y), Reals(c.x2), 0, 0, c.fig, "FIG60B").y;
}

float leading_edge_factor(float p, float deltay_over_cos, float edge_angle_deg,
                          std::string_view routine) {
  const float f = p > 1.0f ? INTERX(fig_4_1_3_2_60B, 1.0f / p, edge_angle_deg, routine)
                           : INTERX(fig_4_1_3_2_60A, p, deltay_over_cos, routine);
  return std::min(f, 1.0f);
}

float leading_edge_chart(float p, float deltay_over_cos, float edge_angle_deg, int ep_lt,
                         int ep_rt, int ec_lt, int ec_rt, std::string_view routine) {
  auto read = [&](const auto& c, float x1, float x2) {
    return INTERX(2, {Reals(c.x1), Reals(c.x2)}, {x1, x2}, c.values(), {ep_lt, ec_lt},
                  {ep_rt, ec_rt}, c.fig, routine);
  };
  return p > 1.0f ? read(fig_4_1_3_2_60B, 1.0f / p, edge_angle_deg)
                  : read(fig_4_1_3_2_60A, p, deltay_over_cos);
}

float lift_slope_chart(float p, float a_tan, float taper, std::string_view fig,
                       std::string_view routine) {
  constexpr auto& c = fig_4_1_3_2_56A;
  return INTERX(3, {Reals(c.x1), Reals(c.x2), Reals(c.x3)}, {p, a_tan, taper}, c.values(),
                {c.e1.lt, c.e2.lt, c.e3.lt}, {c.e1.rt, c.e2.rt, c.e3.rt}, fig, routine);
}

float rectangle_slope_chart(float beta_a, std::string_view routine) {
  return INTERX(fig_4_1_3_2_56G, beta_a, routine);
}

float aerodynamic_centre_chart(float p, float a_tan, float taper, std::string_view routine) {
  return p > 1.0f ? INTERX(fig_4_1_4_2_26_sup, 1.0f / p, a_tan, taper, routine)
                  : INTERX(fig_4_1_4_2_26_sub, p, a_tan, taper, routine);
}

float composite_edge_factor(float p, bool sharp, std::string_view routine) {
  return sharp ? INTERX(fig_4_1_3_2_62_sharp, p, routine) : INTERX(fig_4_1_3_2_62_round, p, routine);
}

float trailing_edge_break_chart(float p, float te_ratio, std::string_view routine) {
  return INTERX(fig_4_1_3_2_63, p, te_ratio, routine);
}

float composite_factor_chart(float x, std::string_view routine) {
  return INTERX(fig_4_1_3_2_61, x, routine);
}

float high_sweep_chart(float edge_angle_deg, float x, std::string_view routine) {
  return INTERX(fig_4_1_3_3_59A, edge_angle_deg, x, routine);
}

float subsonic_edge_normal_force(float r, float x, std::string_view routine) {
  return r > 1.0f ? INTERX(fig_4_1_3_3_59B_left, 1.0f / r, x, routine)
                  : INTERX(fig_4_1_3_3_59B_right, r, x, routine);
}

float detached_normal_force(float r, float slope, std::string_view routine) {
  return r > 1.0f ? INTERX(fig_4_1_3_3_60A_left, 1.0f / r, slope, routine)
                  : INTERX(fig_4_1_3_3_60A_right, r, slope, routine);
}

float detachment_increment_chart(float beta, std::string_view routine) {
  return INTERX(fig_4_1_3_3_61A, beta, routine);
}

}  // namespace veldor::supersonic
