// High-lift and control passes called by the dispatcher.
#pragma once

namespace veldor {

void MAIN05();  // subsonic high-lift and control pass
void MAIN06();  // transonic form
void MAIN07();  // supersonic form
void M42O52();  // hypersonic control effectiveness
void M47O57();  // transverse-jet control

// ---------------------------------------------------------------------------
// Span loading of a symmetric lifting surface.

// The 12 fixed span stations (fractions of the semi-span) of the span-load
// integration and the induced-drag quadrature.
inline constexpr float kSpanStations[12] = {0.0f,    0.1423f, 0.2817f, 0.4153f,
                                            0.5407f, 0.6549f, 0.7557f, 0.8412f,
                                            0.9097f, 0.9595f, 0.9898f, 1.0f};

// Influence matrix of the four solution stations, row by row (row nu, column n
// at 4 nu + n, from 0), for the station parameters s (span over local chord,
// outboard first) and the compressible quarter-chord sweep in degrees.
void AGENR(const float (&s)[4], float sweep_deg, float (&a)[16]);
// Determinant of a 4 x 4 matrix of that layout.
float DET4(const float (&a)[16]);
// Solves a x = b by Cramer's rule; false (x unusable) when the determinant is
// zero or a result is not finite.
bool SIMUL4(const float (&a)[16], const float (&b)[4], float (&x)[4]);

// Loads due to unit angle of attack at the 12 fixed stations followed by the
// flap ends eta_i and eta_o: p over the whole span, q over the span from the
// root to eta_i, r from the root to eta_o.
struct SpanLoads {
  float p[14];
  float q[14];
  float r[14];
};
// The flap form of the solution; false (out unusable) for station parameters
// that are not positive and finite or a singular system.
bool span_loads(const float (&s)[4], float sweep_deg, float eta_i, float eta_o, SpanLoads& out);
// The whole-span load at the solution stations 0, 0.383, 0.707 and 0.924 (the
// stabilizer form); false as above.
bool full_span_load(const float (&s)[4], float sweep_deg, float (&root_first)[4]);

// Induced-drag sum of a span load g at the first 11 fixed stations (the tip
// load is zero): the induced drag is this sum times pi A / 22 and the area
// ratio of the surface.
float span_drag_sum(const float (&g)[11]);

}  // namespace veldor
