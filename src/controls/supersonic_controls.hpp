// What the supersonic flap and the supersonic aileron share: the closed-form
// linear-theory coefficients of a trailing-edge control (DFLCON), the
// conical-flow pressure tables of a flap end region (PTCP) and the hinge-line
// geometry of the control.
#pragma once

#include <optional>

namespace veldor {

// The four coefficients of a trailing-edge control per degree of deflection,
// referred to the control: the lift over the control area, the spanwise
// moment of the lift about the control's inboard end over area and span, and
// the moment of the lift about the hinge line and the hinge moment, both over
// the control's chord squared times its span. Without side edges in the
// stream: 4 / (57.29578 sqrt(B^2 - tan^2)) and 1/2, -1/2 and -1/2 of it.
struct ControlCoefficients {
  float lift = 0.0f;         // POWR word 11
  float span_moment = 0.0f;  // word 12
  float chord_moment = 0.0f; // word 16
  float hinge = 0.0f;        // word 17
};

// DFLCON's closed forms. a = tan(hinge line) / B and b = tan(trailing edge) / B;
// c the control's taper ratio (tapered form, 0 taken as 0.0001) or
// B times its span over its chord (constant-chord form); B = sqrt(M^2 - 1).
// `between_ends`: the control ends inboard of the tip (its two side edges lie
// on the surface: two passes, no tip terms); otherwise its outboard end is the
// tip. Empty for a tapered control with |b| > 1, for |a| >= 1, and wherever
// the forms have no finite value (a vanishing divisor).
std::optional<ControlCoefficients> control_coefficients(float a, float b, float c, float B,
                                                        bool between_ends, bool tapered);

// The same, stored in POWR words 11, 12, 16 and 17 when it has a value;
// false (the words untouched) otherwise.
bool DFLCON(float a, float b, float c, float B, bool between_ends, bool tapered);

// Surface edges of an end-region pressure table: B and the tangents of the
// leading edge, the hinge line and the trailing edge (the inboard panel's).
struct EndEdges {
  float B = 0.0f;
  float tan_le = 0.0f;
  float tan_hl = 0.0f;
  float tan_te = 0.0f;
};

// PTCP: the two pressure functions P (the integral of the conical-flow
// pressure over the ray parameter up to X, over X) and Q (the ratio of that
// integral and its first moment) of end-region case `icase` (1 to 8) at X;
// mode 2 the inboard pass, any other the outboard pass. Both held at the
// grid's end values outside it (an extrapolation message under "PSTR" or
// "TCP ").
struct PressureFunctions {
  float p = 0.0f;
  float q = 0.0f;
};
PressureFunctions PTCP(float x, float mode, int icase, const EndEdges& e);

// The tables PTCP reads, at its grid stations t (19 for the cases 1, 2, 7, 8,
// 10 for the cases 3-6): r1 = I / t and r2; `count` stations.
struct PressureTables {
  float t[19] = {};
  float r1[19] = {};
  float r2[19] = {};
  int count = 0;
};
PressureTables pressure_tables(float mode, int icase, const EndEdges& e);

// The hinge-line geometry of a supersonic trailing-edge control and the
// section terms every supersonic control method starts from.
struct ControlGeometry {
  float B = 0.0f;        // sqrt(M^2 - 1)
  float C1 = 0.0f;       // 2 / B
  float C2 = 0.0f;       // (2.4 M^4 - 4 B^2) / (2 B^4), the second-order pressure coefficient
  float tan_hl = 0.0f;   // the line through the control's leading edges
  float tau = 0.0f;      // trailing-edge angle normal to the hinge line, degrees
  float tfac = 0.0f;     // thickness factor 1 - (tau / 57.29578)(C2 / C1)
  float area = 0.0f;     // (SPANFO - SPANFI)(CHRDFI + CHRDFO), both halves
  float mle = 0.0f, mhl = 0.0f, mte = 0.0f;  // edge tangents over B
  // Every edge ahead of its Mach lines (|m| < 1).
  bool supersonic_edges() const;
};
// Empty for a Mach number not above 1 or a control without span.
std::optional<ControlGeometry> control_geometry(float mach, float tan_le, float tan_te,
                                                float chrdfi, float chrdfo, float spanfi,
                                                float spanfo, float phete);
// Stores it in POWR words 0-2, 4-6, 13 and 31-33, and the hinge-line sweep in
// word 3 in degrees or in radians.
void store_control_geometry(const ControlGeometry& g, bool sweep_in_radians);

}  // namespace veldor
