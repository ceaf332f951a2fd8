// The transonic methods of one straight-tapered lifting surface as functions
// of plain values: the supersonic slope near Mach 1.4, the force-break Mach
// numbers and the faired lift-curve slope, maximum lift, zero-lift drag, and
// the transonic body values. The surface routines read their inputs from the
// records, call these and store what they return; the tail runs the same
// functions on its own records.
#pragma once

#include <array>

#include "blocks/constants.hpp"

namespace veldor::trans {

// ---------------------------------------------------------------------------
// Supersonic lift-curve slope at Mach 1.3, 1.4 and 1.5 and its Mach
// derivative at 1.4.

struct SupersonicInput {
  float aspect = 0;         // exposed aspect ratio
  float taper = 0;          // exposed taper ratio
  float taper_inboard = 0;  // theoretical taper ratio of the inboard panel
  float sweep_deg = 0;      // inboard leading-edge sweep, degrees
  float tan_le = 0;         // its tangent (never 0: a zero tangent is taken as 1.0E-5)
  float cos_le = 1;         // its cosine
  float deltay = 0;         // leading-edge sharpness parameter
  float sexp_sref = 1;      // exposed over reference area
};

struct SupersonicSlope {
  std::array<float, 3> cla{};  // per degree, on the reference area, at 1.3, 1.4, 1.5
  float cla14 = 0;             // the computed value at 1.4
  float dcladm = 0;            // d(CLA)/dM at 1.4 of the fit beta^2 CLA = a beta^2 + b beta + c
};

// Leading-edge factor (charts 4.1.3.2-60A/B), normal-force slope per radian
// (4.1.3.2-56A, or the rectangular wing), the slope at Mach m.
float supersonic_cla(const SupersonicInput& in, float m);
SupersonicSlope supersonic_slope(const SupersonicInput& in);

// ---------------------------------------------------------------------------
// Force-break Mach numbers and the five-point lift-curve-slope table.

struct ForceBreak {
  float mfb0 = 0;  // at zero sweep (chart 4.1.3.2-53A)
  float mfb = 0;   // with the half-chord sweep (chart 4.1.3.2-53B)
};
ForceBreak force_break(float tovc, float aspect, float sweep_c2);

struct SlopeInput {
  float aspect = 0;     // exposed aspect ratio
  float tovc = 0;       // thickness ratio
  float kappa = 1;      // section slope over 2 pi (per radian)
  float tan_c2 = 0;     // tangent of the inboard half-chord sweep
  float sexp_sref = 1;  // exposed over reference area
};

// 2 + sqrt((A / kappa)^2 (beta^2 + tan^2 of the half-chord sweep) + 4), the
// denominator of the subsonic lift-curve slope 2 pi A / F; the root term is
// taken as 2 where its argument is not positive.
float subsonic_denominator(const SlopeInput& in, float beta);

struct SlopeTable {
  float loss07 = 0;    // chart 4.1.3.2-54B
  float factor = 0;    // chart 4.1.3.2-54A
  float beta_fb = 0;   // beta at the force break, 0 above Mach 0.98
  float cla_sub = 0;   // subsonic-formula slope at the force break, exposed area
  float cla_fb = 0;    // CLA at the force break
  float cla_07 = 0;    // at MFB + 0.07
  float loss14 = 0;    // chart 4.1.3.2-54C
  float cla_14 = 0;    // at MFB + 0.14
  float cla06 = 0;     // slope at Mach 0.6
  float s1 = 0;        // Mach slope of the first point
  std::array<float, 5> mach{};
  std::array<float, 5> cla{};
  float faired = 0;    // CLA(1) at the current Mach number
};
// The table from the first Mach number ML (0.75, or MFB - 0.1 when lower, or
// the current Mach number when lower still) to Mach 1.4 (slope cla14 and
// derivative dcladm there), faired at mach.
SlopeTable slope_table(const SlopeInput& in, float mfb, float cla14, float dcladm, float mach);

// ---------------------------------------------------------------------------
// Maximum lift of a low-aspect-ratio surface.

struct MaxLiftInput {
  float aspect = 0;     // exposed aspect ratio
  float taper = 0;      // exposed taper ratio
  float cos_le = 1;     // inboard leading-edge sweep
  float tan_le = 0;
  float arcl = 0;       // ARCL of the surface
  float ml = 0;         // first Mach number of the slope table
  float mach = 0;       // current Mach number
  float xovc = 0;       // section maximum-thickness position
  float deltay = 0;     // leading-edge sharpness parameter
  float sexp_sref = 1;  // exposed over reference area
};

struct MaxLift {
  float c1 = 0;        // chart 4.1.3.4-24B C1
  float limit = 0;     // aspect-ratio limit
  bool low = false;    // the surface is of low aspect ratio (limit > A); the rest only then
  float param = 0;     // (C1 + 1) A cos LE / 0.8
  float p = 0;         // (C2 + 1) A tan LE
  float clmax_base = 0;
  float alpha_base = 0;  // chart 4.1.3.4-25A
  float dalpha = 0;      // chart 4.1.3.4-25B1 or -25B2
  float factor = 0;      // chart 4.1.3.4-26B
  float dalpha_mach = 0; // chart 4.1.3.4-26C
  float dclmax_mach = 0; // chart 4.1.3.4-26A
  float alpha_sum = 0;   // alpha_base + dalpha
  float alpha_max = 0;   // angle of attack of maximum lift, degrees
  float clmax = 0;       // maximum lift coefficient
};

// Base maximum lift of the low-aspect-ratio surface at parameter x, with
// p = (C2 + 1) A tan LE (charts 4.1.3.4-16A/B, -17A).
float CLMXB1(float x, float p, float xovc, float deltay, float sexp_sref);
MaxLift max_lift(const MaxLiftInput& in);

// ---------------------------------------------------------------------------
// Zero-lift drag of the surface: friction and faired wave drag.

struct FrictionInput {
  float mac = 0;        // exposed mean aerodynamic chord, ft
  float rougfc = 0;     // surface roughness, in
  float rn = 0;         // Reynolds number per ft
  float xovc = 0;       // maximum-thickness position
  float tovc = 0;       // thickness ratio
  float sexp_sref = 1;
};
struct Friction {
  float re_cut = 0;  // cutoff Reynolds number
  float re = 0;      // Reynolds number on the exposed mean aerodynamic chord, at most re_cut
  float tfac = 0;    // thickness factor
  float cf = 0;      // skin-friction coefficient at Mach 0.6
  float cd = 0;      // friction drag on the reference area
};
Friction friction_drag(const FrictionInput& in);

struct WaveInput {
  float tovc = 0;       // thickness ratio
  float aspect = 0;     // exposed aspect ratio
  float cos_c4 = 1;     // cosine of the inboard quarter-chord sweep
  float sexp_sref = 1;
};
struct WaveDrag {
  std::array<float, 15> mach{};  // table Mach numbers c(k) / sqrt(cos)
  std::array<float, 15> cd{};    // wave drag there, on the reference area
  float faired = 0;              // at the current Mach number
};
// A zero (or negative) thickness has no wave drag.
WaveDrag wave_drag(const WaveInput& in, float mach);

// ---------------------------------------------------------------------------
// Transonic body values.

struct BodyInput {
  float mach = 0;
  float sref = 1;
  float cla_sub = 0, cma_sub = 0;  // first-angle slopes of the subsonic body
  float cla_sup = 0, cma_sup = 0;  // of the supersonic body record
  float cf = 0, swet = 0;          // skin-friction coefficient and wetted area
  float cd0_sub = 0;               // subsonic zero-lift drag
  float cd_base_sub = 0;           // subsonic base drag
  float base_area = 0;             // base area
  float length = 0;                // body length
  float d_base = 0;                // base diameter (raised to 0.3 d_max)
  float d_max = 0;                 // largest diameter
  float cd0_sup = 0;               // supersonic zero-lift drag
};
struct Body {
  float cla = 0, cma = 0;   // blended first-angle slopes
  float d_base = 0;         // base diameter, at least 0.3 of the largest
  float friction = 0;       // friction drag
  float pressure = 0;       // pressure drag
  float base_chart = 0;     // chart 4.2.3.1-24 value
  float base = 0;           // base drag
  float wave = 0;           // wave drag
  float cd0 = 0;            // zero-lift drag
};
Body body_values(const BodyInput& in);
// Drag of the body at angle of attack alpha (degrees): the zero-lift drag
// plus (alpha / 57.29578)^2 Sbase / Sref.
float body_drag(float cd0, float alpha_deg, float base_area, float sref);

}  // namespace veldor::trans
