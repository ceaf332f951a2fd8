// Lift chain of a lifting surface: zero-lift angle, lift-curve slope, maximum
// lift and its angle, then the lift curve.
#include <cmath>

#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

using namespace surfm;

// Change of the zero-lift angle per degree of linear twist, against taper
// (0, 0.5, 1), exposed aspect ratio (1.5, 3.5, 6, 10) and quarter-chord sweep
// (-45 to 60 degrees step 5). Curves: taper 0 with aspect ratios 1.5, 3.5, 6;
// taper 0.5 with 1.5, 3.5, 6; taper 1 with 1.5, 3.5, 6, 10.
// chart-data: interpolated
constexpr float kTwistTaper[3] = {0.0f, 0.5f, 1.0f};
constexpr float kTwistAspect[4] = {1.5f, 3.5f, 6.0f, 10.0f};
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

// Taper-ratio factor C2 against the exposed taper ratio.
// chart-data: published
constexpr Chart1 fig_4_1_3_4_24B{"4.1.3.4-24B", "WTLIFT",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {0, 0.21, 0.5, 0.9, 1.08, 1.05, 1, 0.94, 0.9, 0.86, 0.85}, {0, 0}};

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

// Base angle of maximum lift of a low-aspect-ratio surface, degrees.
// chart-data: published
constexpr Chart1 fig_4_1_3_4_25A{"4.1.3.4-25A", "WTLIFT",
    {0, 0.4, 0.8, 1.2, 1.6, 2, 2.4, 2.8, 3.2, 3.6},
    {35, 35, 35, 32, 28, 25, 23.2, 22, 21.5, 21}, {0, 0}};

// Increment of the angle of maximum lift, degrees, for C2PARM above 4.5:
// Mach curves against C2PARM.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_4_25B_high{"4.1.3.4-25B", "WTLIFT",
    {0.2, 0.4, 0.6},
    {4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 12.5, 13, 13.5, 14},
    {     {0, 0.789, 1.579, 2.368, 3.158, 3.947, 4.737, 5.526, 6.316, 7.105, 7.895, 8.684, 9.474, 10.263, 11.053, 11.842, 12.632, 13.421, 14.211, 15},
     {0, 0.711, 1.421, 2.132, 2.842, 3.553, 4.263, 4.974, 5.684, 6.395, 7.105, 7.816, 8.526, 9.237, 9.947, 10.658, 11.368, 12.079, 12.789, 13.5},
     {0, 0.447, 0.895, 1.342, 1.789, 2.237, 2.684, 3.132, 3.579, 4.026, 4.474, 4.921, 5.368, 5.816, 6.263, 6.711, 7.158, 7.605, 8.053, 8.5}}, {-1, 2}, {0, 0}};

// The same increment for C2PARM up to 4.5: curves of
// AREXP cos(leading-edge sweep) (1 + 4 TAPEXP^2) against C2PARM.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_4_25B_low{"4.1.3.4-25B", "WTLIFT",
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 30}, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5},
    {     {10, 8.889, 7.778, 6.667, 5.556, 4.444, 3.333, 2.222, 1.111, 0},
     {8.767, 7.793, 6.819, 5.844, 4.87, 3.896, 2.922, 1.948, 0.974, 0},
     {8.15, 7.244, 6.339, 5.433, 4.528, 3.622, 2.717, 1.811, 0.906, 0},
     {7.533, 6.696, 5.859, 5.022, 4.185, 3.348, 2.511, 1.674, 0.837, 0},
     {6.917, 6.148, 5.38, 4.611, 3.843, 3.074, 2.306, 1.537, 0.769, 0},
     {6.3, 5.6, 4.9, 4.2, 3.5, 2.8, 2.1, 1.4, 0.7, 0},
     {5.683, 5.052, 4.42, 3.789, 3.157, 2.526, 1.894, 1.263, 0.631, 0},
     {5.067, 4.504, 3.941, 3.378, 2.815, 2.252, 1.689, 1.126, 0.563, 0},
     {4.45, 3.956, 3.461, 2.967, 2.472, 1.978, 1.483, 0.989, 0.494, 0},
     {-8.5, -7.556, -6.611, -5.667, -4.722, -3.778, -2.833, -1.889, -0.944, 0}}, {0, 2}, {0, 0}};

// Mach increment of the low-aspect-ratio maximum lift: Mach curves against C2PARM.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_4_24A{"4.1.3.4-24A", "CLMXBS",
    {0.2, 0.4, 0.6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {     {-0.11, -0.0825, -0.055, -0.0275, 0, 0.0633, 0.1182, 0.1703, 0.2206, 0.2696, 0.3177, 0.365, 0.4116, 0.4576, 0.5032},
     {-0.11, -0.0825, -0.055, -0.0275, 0, 0.0573, 0.1069, 0.1539, 0.1994, 0.2438, 0.2873, 0.33, 0.3721, 0.4138, 0.4549},
     {-0.11, -0.0825, -0.055, -0.0275, 0, 0.039, 0.0729, 0.105, 0.136, 0.1662, 0.1959, 0.225, 0.2537, 0.2821, 0.3102}}, {-1, 0}, {2, 2}};

// Base maximum lift of a low-aspect-ratio surface: DELTAY curves against the
// low-aspect-ratio parameter; sections with maximum thickness at most 35 %
// chord, and further aft.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_4_23A{"4.1.3.4-23A", "CLMXBS",
    {0, 0.25, 0.5, 0.75, 1, 1.35},
    {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4, 2.6, 2.8, 3, 3.2, 3.4, 3.6},
    {     {0.9, 1.187, 1.4303, 1.5929, 1.65, 1.6453, 1.6312, 1.6079, 1.5757, 1.535, 1.4864, 1.4303, 1.3676, 1.299, 1.2254, 1.1477, 1.0669, 0.984, 0.9},
     {0.9, 1.1926, 1.4414, 1.6096, 1.6722, 1.6731, 1.6645, 1.6468, 1.6202, 1.585, 1.5419, 1.4859, 1.4232, 1.3546, 1.281, 1.2033, 1.1224, 1.0395, 0.9556},
     {0.9, 1.1981, 1.4526, 1.6262, 1.6944, 1.7008, 1.6979, 1.6857, 1.6646, 1.635, 1.5975, 1.5414, 1.4787, 1.4101, 1.3365, 1.2588, 1.178, 1.0951, 1.0111},
     {0.9, 1.2037, 1.4637, 1.6429, 1.7167, 1.7286, 1.7312, 1.7246, 1.7091, 1.685, 1.653, 1.597, 1.5343, 1.4657, 1.3921, 1.3144, 1.2336, 1.1506, 1.0667},
     {0.9, 1.2092, 1.4748, 1.6596, 1.7389, 1.7564, 1.7645, 1.7635, 1.7535, 1.735, 1.7086, 1.6526, 1.5898, 1.5212, 1.4476, 1.3699, 1.2891, 1.2062, 1.1222},
     {0.9, 1.217, 1.4903, 1.6829, 1.77, 1.7953, 1.8112, 1.8179, 1.8157, 1.805, 1.7864, 1.7303, 1.6676, 1.599, 1.5254, 1.4477, 1.3669, 1.284, 1.2}}, {0, -1}, {0, 0}};
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_4_23B{"4.1.3.4-23B", "CLMXBS",
    {0, 0.25, 0.5, 0.75, 1, 1.35},
    {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4, 2.6, 2.8, 3, 3.2, 3.4, 3.6},
    {     {0.68, 0.9708, 1.2174, 1.3821, 1.44, 1.4365, 1.426, 1.4086, 1.3845, 1.3542, 1.3178, 1.276, 1.2292, 1.1779, 1.123, 1.065, 1.0046, 0.9427, 0.88},
     {0.68, 0.9764, 1.2285, 1.3988, 1.4622, 1.4643, 1.4593, 1.4475, 1.429, 1.4042, 1.3734, 1.3315, 1.2847, 1.2335, 1.1785, 1.1205, 1.0602, 0.9983, 0.9356},
     {0.68, 0.982, 1.2396, 1.4155, 1.4844, 1.492, 1.4926, 1.4864, 1.4734, 1.4542, 1.4289, 1.3871, 1.3403, 1.289, 1.2341, 1.1761, 1.1157, 1.0538, 0.9911},
     {0.68, 0.9875, 1.2507, 1.4321, 1.5067, 1.5198, 1.526, 1.5252, 1.5179, 1.5042, 1.4845, 1.4426, 1.3958, 1.3446, 1.2896, 1.2316, 1.1713, 1.1094, 1.0467},
     {0.68, 0.9931, 1.2618, 1.4488, 1.5289, 1.5476, 1.5593, 1.5641, 1.5623, 1.5542, 1.54, 1.4982, 1.4514, 1.4002, 1.3452, 1.2872, 1.2268, 1.1649, 1.1022},
     {0.68, 1.0008, 1.2774, 1.4721, 1.56, 1.5865, 1.606, 1.6186, 1.6245, 1.6242, 1.6178, 1.576, 1.5292, 1.4779, 1.423, 1.365, 1.3046, 1.2427, 1.18}}, {0, -1}, {0, 0}};

// One variable of the in-place twist lookup: the index of the breakpoint
// above x and the fraction from the one below, or the breakpoint taken.
struct Bracket {
  int k = 0;        // breakpoint taken, or the first breakpoint above x
  float f = 0.0f;   // fraction from breakpoint k-1 to k
  bool exact = true;
};
template <std::size_t N>
Bracket snap(const float (&xa)[N], float x) {
  Bracket b;
  for (std::size_t i = 0; i < N; ++i) {
    if (std::fabs(x - xa[i]) < 0.02f) {
      b.k = static_cast<int>(i);
      return b;
    }
  }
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
  auto curve = [&](int ka) {
    const float* c = kTwist[3 * ts + ka];
    if (sw.exact) return c[sw.k];
    return c[sw.k - 1] + (c[sw.k] - c[sw.k - 1]) * sw.f;
  };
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
  Bracket tb = snap(kTwistTaper, taper);
  Bracket ab = snap(kTwistAspect, aspect);
  Bracket sb = snap(kSweeps, sweep);
  float up = twist_set(tb.k, ab, sb);
  if (tb.exact) return up;
  float lo = twist_set(tb.k - 1, ab, sb);
  return lo + (up - lo) * tb.f;
}

// Mach ratio of the zero-lift angle: the thickness curves bracketing t (per
// cent), each read at x.
float mach_ratio(float t, float x) {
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
  if (t > kThick[0]) return curve(0);
  if (t < kThick[6]) return curve(6);
  for (int k = 1; k < 7; ++k) {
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
  float k = 2.0f * PI * a * DEGRAD / cla;
  k *= k;
  return 2.0f * PI * a * DEGRAD / (2.0f + std::sqrt(k * (1.0f + t * t / (beta * beta)) + 4.0f));
}

void lift_chain(WordSpan g, WordSpan in, WordSpan r) {
  WordSpan b = g.from(surf::PARTB);
  CALCA0(g, b, in);
  WTLIFT(g, b, in, r);
  LIFTCF(g, b, in, r);
}

}  // namespace

void CALCA0(WordSpan g, WordSpan b, WordSpan in) {
  float alph0 = in.r(surfi::ALPHA0);
  if (alph0 == UNUSED)
    alph0 = in.r(surfi::ALPHAI) - in.r(surfi::CLI) / g.r(surf::CLASEC);
  float twist = in.r(surfi::TWISTA);
  if (std::fabs(twist) >= 0.5f) {
    float d = twist_chart(g.r(surf::TAPEXP), g.r(surf::AREXP), g.r(surf::SWC4));
    g.set(surf::ALTWST, d);
    alph0 += twist * d;
  }
  g.set(surf::ALPH0, alph0);
  if (!in[surfi::CAMBER].logical()) {
    set_pb(b, surf::ALZERO, alph0);
    return;
  }
  float x = pb(b, surf::CMACH) * g.r(surf::SWC4 + 3);
  float ratio = mach_ratio(100.0f * in.r(surfi::TOVC), x);
  g.set(surf::ALMRAT, ratio);
  set_pb(b, surf::ALZERO, alph0 * ratio);
}

void WTLIFT(WordSpan g, WordSpan b, WordSpan in, WordSpan r) {
  const float arexp = g.r(surf::AREXP);
  const bool lowar = g.r(surf::ARCLIM) > arexp;
  const float beta = pb(b, surf::BETA);
  const float cla_sec = g.r(surf::CLASEC);
  const float ratio = g.r(surf::SEXP) / sref();
  if (!is_type(in, "STRA")) {
    g.set(surf::CLAOUT, panel_slope(g.r(surf::EQAR), g.r(surf::SWC2O + 4), cla_sec, beta));
    g.set(surf::CLAINB, panel_slope(g.r(surf::AREXIN), g.r(surf::SWC2I + 4), cla_sec, beta));
  }
  if (is_type(in, "CURV")) {
    char buf[4];
    put(kListing, "(1X,'NO CLALPHA COMPUTATION- WING IS ',A4,' LOW ASPECT RATIO=',L1)",
        {fmt::A(type_text(in, buf)), fmt::L(lowar)});
    return;
  }
  float cla = panel_slope(arexp, g.r(surf::SWC2 + 4), cla_sec, beta) * ratio;
  if (is_type(in, "CRAN")) cla *= TBFUNX(beta * arexp, fig_4_1_3_2_52).y;
  r.set(iom::CLA, cla);

  const float tape = g.r(surf::TAPEXP);
  const float swle = g.r(surf::SWLE);
  const float deltay = in.r(surfi::DELTAY);
  const float c2 = TBFUNX(tape, fig_4_1_3_4_24B).y;
  const float c2parm = (c2 + 1.0f) * g.r(surf::SWLE + 4) * arexp;
  g.set(surf::C2TAPR, c2);
  g.set(surf::C2PARM, c2parm);
  const float clmrat = TLINEX(fig_4_1_3_4_21A, deltay, swle);
  const float dalcmx = TLINEX(fig_4_1_3_4_21B, deltay, swle);
  g.set(surf::CLMRAT, clmrat);
  g.set(surf::DALCMX, dalcmx);

  if (!lowar) {
    float dcl = TLIN3X(fig_4_1_3_4_22, deltay, pb(b, surf::CMACH), swle);
    float clmxba = clmrat * g.r(surf::CLMSEC);
    g.set(surf::CLMXBA, clmxba);
    float clmxsf = (clmxba + dcl) * ratio;
    set_pb(b, surf::CLMXSF, clmxsf);
    set_pb(b, surf::ALCLMX, clmxsf / cla + pb(b, surf::ALZERO) + dalcmx);
    return;
  }
  const float x = arexp * g.r(surf::C1COSL) / beta;
  set_pb(b, surf::CLMXSF, CLMXBS(x, g, b, in));
  float base = TBFUNX(x, fig_4_1_3_4_25A).y;
  float dal;
  if (c2parm > 4.5f) {
    dal = TLINEX(fig_4_1_3_4_25B_high, pb(b, surf::CMACH), c2parm);
  } else {
    float xp = arexp * g.r(surf::SWLE + 3) * (1.0f + 4.0f * tape * tape);
    dal = TLINEX(fig_4_1_3_4_25B_low, xp, c2parm);
  }
  set_pb(b, surf::ALCLMX, base + dal);
}

float CLMXBS(float x, WordSpan g, WordSpan b, WordSpan in) {
  float dcl = TLINEX(fig_4_1_3_4_24A, pb(b, surf::CMACH), g.r(surf::C2PARM));
  float deltay = in.r(surfi::DELTAY);
  float base = in.r(surfi::XOVC) <= 0.35f ? TLINEX(fig_4_1_3_4_23A, deltay, x)
                                          : TLINEX(fig_4_1_3_4_23B, deltay, x);
  return (base + dcl) * g.r(surf::SEXP) / sref();
}

void M15O17() {
  st().overly.seti(overly::IOVLY, 15);
  lift_chain(st().wingd.span(), st().wingi.span(), st().iwing.span());
}

void M16O20() {
  st().overly.seti(overly::IOVLY, 16);
  lift_chain(st().htdata.span(), st().hti.span(), st().iht.span());
}

}  // namespace veldor
