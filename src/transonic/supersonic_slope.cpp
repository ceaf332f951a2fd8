// Lift-curve slope of a straight-tapered surface at Mach 1.3, 1.4 and 1.5 by
// the supersonic lifting-surface charts, and the Mach derivative at 1.4 of
// the curve beta^2 CLA = a beta^2 + b beta + c through the three points: the
// upper end of the transonic lift-curve-slope table.
#include <cmath>

#include "supersonic/methods.hpp"
#include "transonic/surface_methods.hpp"

namespace veldor::trans {

float supersonic_cla(const SupersonicInput& in, float m) {
  const float beta = std::sqrt(m * m - 1.0f);
  const float t = in.tan_le, c = in.cos_le;
  const float r = beta / t;
  // Leading-edge factor: the subsonic-edge chart at DELTAY / cos, the
  // supersonic-edge chart at the edge angle atan(DELTAY / (5.85 cos)).
  const float f = supersonic::leading_edge_chart(r, in.deltay / c,
                                                 RAD * std::atan(in.deltay / (5.85f * c)), 2, 0,
                                                 2, 2, "TRANWG");
  float h;
  if (in.taper_inboard == 1.0f && in.sweep_deg == 0.0f) {
    // Unswept rectangle: linear theory with its tip cones, or the chart
    // below beta A = 1.
    const float ab = in.aspect * beta;
    h = ab > 1.0f ? (4.0f - 2.0f / ab) / beta
                  : supersonic::rectangle_slope_chart(ab, "TRANWG") * in.aspect;
  } else {
    const float y = supersonic::lift_slope_chart(r, in.aspect * t, in.taper, "4.1.3.2-56A", "TRANWG");
    h = r <= 1.0f ? y / t : y / beta;
  }
  return f * h * in.sexp_sref / RAD;
}

SupersonicSlope supersonic_slope(const SupersonicInput& in) {
  SupersonicSlope s;
  constexpr float kMach[3] = {1.3f, 1.4f, 1.5f};
  float b[3];
  for (int k = 0; k < 3; ++k) {
    s.cla[k] = supersonic_cla(in, kMach[k]);
    b[k] = std::sqrt(kMach[k] * kMach[k] - 1.0f);
  }
  // beta^2 CLA = a beta^2 + b beta + c through the three points.
  const float y1 = b[0] * b[0] * s.cla[0], y2 = b[1] * b[1] * s.cla[1], y3 = b[2] * b[2] * s.cla[2];
  const float c1 = (y2 - y1) / (b[1] - b[0]);
  const float c2 = (y3 - y1) / (b[2] - b[0]);
  const float fa = (c2 - c1) / (b[2] - b[1]);
  const float fb = c1 - (b[0] + b[1]) * fa;
  const float fc = y2 - fa * b[1] * b[1] - fb * b[1];
  s.cla14 = s.cla[1];
  const float b2 = b[1] * b[1];
  s.dcladm = -2.0f * fc * 1.4f / (b2 * b2) - 1.4f * fb / (b2 * b[1]);
  return s;
}

}  // namespace veldor::trans
