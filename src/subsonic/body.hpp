// The body alone at subsonic speeds: the body given by upper and lower
// ordinates (section data), the body of revolution with its elliptic-section
// form, and the resampling of body tables at equal spacing that they share.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "blocks/state.hpp"
#include "lookup/chart.hpp"

namespace veldor {

// The two body overlays M04O04 (section data) and M06O06 (body of
// revolution, also called by the transonic pass) are declared with the other
// method steps in subsonic/steps.hpp.

// The section-data body method.
void BODOPT();
// The body-of-revolution method.
void BODYRT();
// The elliptic-section method; rebuilds the per-angle coefficients of BODYRT.
void BODYJM();

// Cross-flow drag of an elliptic section over that of a circle, for the ratio
// e of its axes (ELLIP); 1 for a circle. The supersonic body shares it.
float crossflow_ratio(float e);

// Resamples n points of three curves over x (ascending) at m equally spaced
// stations; dy3e receives the slope of the resampled third curve.
// Outputs shorter than m points limit m.
void EQSPCE(Reals x, Reals y1, Reals y2, Reals y3, int n, std::span<float> xe,
            std::span<float> y1e, std::span<float> y2e, std::span<float> y3e, int m,
            std::span<float> dy3e);
// The one-curve form of EQSPCE.
void EQSPC1(Reals x, Reals y, int n, std::span<float> xe, std::span<float> ye, int m,
            std::span<float> dye);

namespace body {

inline constexpr int kStations = 20;  // body stations and resampled stations

// The station count NX rounded, kept within the 20 stations of the record.
int station_count();
// The Mach number of the current flight condition.
float mach_now();

// Whether the body can be computed: at least two stations, a positive length
// and a positive largest cross-section. With report set, a body that cannot
// is named on the listing.
bool body_defined(bool report);

// Zero-lift drag of the body from its skin friction, form factor and base:
// fills the Reynolds-number, friction, diameter, fineness and drag words of
// the body record. The length (word 0), the wetted area (word 92) and the
// largest and base areas (words 55, 56) are filled already; mach is the Mach
// number of the cutoff chart, cf_mach that of the skin friction.
void zero_lift_drag(float mach, float cf_mach, std::string_view routine);

// Lift from the normal force cn and the drag cd at the angle of attack alpha
// (degrees), (cn - cd sin alpha) / cos alpha. The body's drag keeps its
// zero-lift part at every angle, so at a right angle the lift has no value
// (NOTAPL, printed "NA").
float lift_from_normal(float cn, float cd, float alpha);
// Axial force from the drag cd and the lift cl at alpha (degrees); not
// applicable where the lift is not.
float axial_force(float cd, float cl, float alpha);

// The zero-lift moment from experimental data: CM at CL = 0 of the body curve.
void cm0_from_data(std::string_view routine);

// The per-angle completion of the body-alone block: slopes (from the second
// angle, or from the first with experimental data), the sideslip derivatives
// and the normal and axial forces from CL and CD.
void complete_block(std::string_view routine);

}  // namespace body
}  // namespace veldor
