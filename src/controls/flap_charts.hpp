// Section and span charts of trailing-edge flaps that several device methods
// read: the flap lift, the hinge moments, the jet flap and the lateral
// controls. Each figure is held once here; every caller passes its own
// routine name and, where its end types differ, its own end types (see
// TLINEX with Ends in lookup/lookup.hpp).
#pragma once

#include "lookup/chart.hpp"

namespace veldor::flapchart {

// Flap-span factor Kb: the share of a full-span flap's lift carried by a flap
// from the root to the span station eta, one curve per taper ratio (0, 0.5,
// 1) against eta.
// chart-data: interpolated
inline constexpr Chart2 fig_6_1_4_1_15{"6.1.4.1-15", "LIFTFP",
    {0, 0.5, 1},
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 1},
    {{0, 0.16, 0.305, 0.44, 0.56, 0.67, 0.772, 0.86, 0.93, 0.96, 0.981, 1},
     {0, 0.14, 0.28, 0.4, 0.52, 0.629, 0.73, 0.82, 0.91, 0.944, 0.97, 1},
     {0, 0.13, 0.26, 0.38, 0.491, 0.597, 0.7, 0.8, 0.89, 0.928, 0.96, 1}},
    {0, 0}, {0, 0}};

// Ratio of the section lift-curve slope to its theoretical value, one curve
// per log10 of the Reynolds number on the mean aerodynamic chord (6, 7, 8),
// against the trailing-edge angle parameter PHETE.
// chart-data: interpolated
inline constexpr Chart2 fig_4_1_1_2_8A{"4.1.1.2-8A", "LIFTFP",
    {6, 7, 8},
    {0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12, 0.14, 0.16, 0.18, 0.2},
    {{0.9, 0.878, 0.858, 0.836, 0.815, 0.794, 0.772, 0.75, 0.728, 0.708, 0.685},
     {0.937, 0.923, 0.91, 0.897, 0.883, 0.87, 0.856, 0.842, 0.828, 0.816, 0.801},
     {0.96, 0.951, 0.943, 0.935, 0.926, 0.918, 0.909, 0.9, 0.892, 0.884, 0.875}},
    {1, 0}, {0, 1}};

// Theoretical section lift effectiveness of a plain flap per radian, one curve
// per thickness ratio, against the flap-chord ratio. The zero-thickness curve
// is thin-airfoil theory, 2 pi tau.
// chart-data: interpolated
inline constexpr Chart2 fig_6_1_1_1_39A{"6.1.1.1-39A", "LIFTFP",
    {0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12, 0.15},
    {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5},
    {{1.77, 2.5, 3, 3.46, 3.82, 4.16, 4.69, 5.14},
     {1.77, 2.513, 3.029, 3.497, 3.869, 4.221, 4.775, 5.249},
     {1.77, 2.527, 3.059, 3.535, 3.919, 4.283, 4.861, 5.359},
     {1.77, 2.54, 3.088, 3.572, 3.968, 4.344, 4.946, 5.468},
     {1.77, 2.553, 3.117, 3.609, 4.017, 4.405, 5.031, 5.577},
     {1.77, 2.567, 3.147, 3.647, 4.067, 4.467, 5.117, 5.687},
     {1.77, 2.58, 3.176, 3.684, 4.116, 4.528, 5.202, 5.796},
     {1.77, 2.6, 3.22, 3.74, 4.19, 4.62, 5.33, 5.96}},
    {0, 0}, {0, 0}};

// Correction of the theoretical flap lift effectiveness, one curve per ratio
// of chart 4.1.1.2-8A (0.7 to 1 step 0.02), against the flap-chord ratio.
// chart-data: interpolated
inline constexpr Chart2 fig_6_1_1_1_39B{"6.1.1.1-39B", "LIFTFP",
    {0.7, 0.72, 0.74, 0.76, 0.78, 0.8, 0.82, 0.84, 0.86, 0.88, 0.9, 0.92, 0.94, 0.96, 0.98, 1},
    {0.05, 0.1, 0.15, 0.2, 0.25, 0.5},
    {{0.356, 0.382, 0.409, 0.431, 0.452, 0.548},
     {0.399, 0.423, 0.448, 0.469, 0.489, 0.578},
     {0.442, 0.464, 0.488, 0.507, 0.525, 0.608},
     {0.485, 0.506, 0.527, 0.545, 0.562, 0.638},
     {0.528, 0.547, 0.567, 0.583, 0.598, 0.669},
     {0.571, 0.588, 0.606, 0.621, 0.635, 0.699},
     {0.614, 0.629, 0.645, 0.659, 0.671, 0.729},
     {0.657, 0.67, 0.685, 0.697, 0.708, 0.759},
     {0.699, 0.712, 0.724, 0.734, 0.744, 0.789},
     {0.742, 0.753, 0.764, 0.772, 0.781, 0.819},
     {0.785, 0.794, 0.803, 0.81, 0.817, 0.849},
     {0.828, 0.835, 0.842, 0.848, 0.854, 0.879},
     {0.871, 0.876, 0.882, 0.886, 0.89, 0.91},
     {0.914, 0.918, 0.921, 0.924, 0.927, 0.94},
     {0.957, 0.959, 0.961, 0.962, 0.963, 0.97},
     {1, 1, 1, 1, 1, 1}},
    {0, 0}, {0, 0}};

// Lift-effectiveness factor K' of a plain flap at large deflections, one curve
// per flap-chord ratio, against the deflection in degrees.
// chart-data: interpolated
inline constexpr Chart2 fig_6_1_1_1_40{"6.1.1.1-40", "LIFTFP",
    {0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5},
    {0, 10, 12, 14, 16, 18, 20, 23, 27, 30, 35, 40, 50, 60},
    {{1, 1, 0.994, 0.989, 0.97, 0.938, 0.9, 0.829, 0.755, 0.722, 0.672, 0.641, 0.596, 0.562},
     {1, 1, 0.993, 0.988, 0.967, 0.931, 0.889, 0.811, 0.729, 0.692, 0.637, 0.603, 0.553, 0.515},
     {1, 1, 0.993, 0.987, 0.964, 0.926, 0.881, 0.797, 0.709, 0.669, 0.61, 0.573, 0.52, 0.479},
     {1, 1, 0.992, 0.986, 0.962, 0.922, 0.874, 0.785, 0.692, 0.65, 0.588, 0.549, 0.492, 0.449},
     {1, 1, 0.992, 0.986, 0.961, 0.918, 0.868, 0.775, 0.678, 0.634, 0.568, 0.528, 0.468, 0.424},
     {1, 1, 0.992, 0.984, 0.958, 0.912, 0.859, 0.758, 0.654, 0.607, 0.536, 0.492, 0.429, 0.381},
     {1, 1, 0.991, 0.984, 0.955, 0.907, 0.85, 0.744, 0.634, 0.584, 0.51, 0.463, 0.396, 0.345}},
    {0, 0}, {0, 0}};

}  // namespace veldor::flapchart
