// High-lift and control passes called by the dispatcher.
#pragma once

namespace veldor {

void MAIN05();  // subsonic high-lift and control pass
void MAIN06();  // transonic form
void MAIN07();  // supersonic form
void M42O52();  // hypersonic control effectiveness
void M47O57();  // transverse-jet control

// ---------------------------------------------------------------------------
// Overlays of the high-lift and control pass (called by MAIN05-MAIN07 only).
void M36O44();  // symmetric-device lift, hinge moments and tabs
void M37O45();  // flap pitching moment, or the stabilizer span load
void M38O46();  // flap drag and trim
void M40O50();  // transonic scaling
void M41O51();  // supersonic symmetric device
void M52O64();  // subsonic and transonic asymmetric controls
void M53O65();  // supersonic asymmetric controls
void M55O67();  // jet flap

// Device methods.
void LIFTFP();  // symmetric flap lift
void HINGE();   // hinge moments of plain and split flaps
void CTABS();   // control and trim tabs
void FLAPCM();  // flap pitching moment
void DRAGFP();  // flap drag
void TRIMRT();  // trim with the flap device
void TRIMR2();  // trim with the all-movable horizontal stabilizer
void JETFP();   // jet and blown flaps
void LATFLP();  // subsonic and transonic spoilers, ailerons, differential stabilizer
void TRNYRL();  // transonic scaling of the symmetric and asymmetric results
void SSHING();  // supersonic symmetric flaps and hinge moments
void SPRYAW();  // supersonic spoilers, ailerons and differential stabilizer
// The span load of the differentially deflected horizontal stabilizer at the
// compressible quarter-chord sweep (degrees), into the stabilizer loads of
// the span-load view (the stabilizer form of the span-load solution).
void GDELTA_STAB(float sweep_deg);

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
