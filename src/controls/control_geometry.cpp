// The hinge-line geometry and section terms of a supersonic trailing-edge
// control, shared by the supersonic flap and the supersonic aileron.
#include <cmath>

#include "blocks/state.hpp"
#include "controls/supersonic_controls.hpp"

namespace veldor {

// True when the flow normal to each of the three edges is supersonic: M cos(sweep) > 1 is the same
// as |tan(sweep)| < B. An edge exactly on the Mach line fails.
bool ControlGeometry::supersonic_edges() const {
  return std::fabs(mle) < 1.0f && std::fabs(mhl) < 1.0f && std::fabs(mte) < 1.0f;
}

std::optional<ControlGeometry> control_geometry(float mach, float tan_le, float tan_te,
                                                float chrdfi, float chrdfo, float spanfi,
                                                float spanfo, float phete) {
  const float dy = spanfo - spanfi;
  // The negated comparisons also reject NaN; past them B and dy are positive, so the divisions
  // below are defined.
  if (!(mach > 1.0f) || !(dy > 0.0f) || !std::isfinite(dy) || !std::isfinite(chrdfi) ||
      !std::isfinite(chrdfo) || !std::isfinite(tan_le) || !std::isfinite(tan_te))
    return {};
  ControlGeometry g;
  const float b2 = mach * mach - 1.0f;
  g.B = std::sqrt(b2);
  g.C1 = 2.0f / g.B;
  g.C2 = (2.4f * mach * mach * mach * mach - 4.0f * b2) / (2.0f * b2 * b2);
  // The hinge line lies one local chord ahead of the trailing edge: chords 2 and 1, dy 4 and
  // tan_te 0.5 give (2 + 2 - 1) / 4 = 0.75.
  g.tan_hl = (chrdfi + dy * tan_te - chrdfo) / dy;
  const float cos_hl = 1.0f / std::sqrt(1.0f + g.tan_hl * g.tan_hl);
  g.tau = 2.0f * std::atan((std::isfinite(phete) ? phete : 0.0f) / cos_hl) * RAD;
  g.tfac = 1.0f - (g.tau / RAD) * (g.C2 / g.C1);
  // Without the half of the trapezoid rule this is twice one panel's area.
  g.area = dy * (chrdfi + chrdfo);
  g.mle = tan_le / g.B;
  g.mhl = g.tan_hl / g.B;
  g.mte = tan_te / g.B;
  return g;
}

void store_control_geometry(const ControlGeometry& g, bool sweep_in_radians) {
  Powr& w = st().powr;
  namespace spr = powr::spr;
  w.set(spr::B, g.B);
  w.set(spr::C1, g.C1);
  w.set(spr::C2, g.C2);
  const float sweep = std::atan(g.tan_hl);
  // The flag changes the unit of this word only; TAU stays in degrees.
  w.set(spr::HLSWP, sweep_in_radians ? sweep : sweep * RAD);
  w.set(spr::TAU, g.tau);
  w.set(spr::TFAC, g.tfac);
  w.set(spr::AREA, g.area);
  w.set(spr::TANHL, g.tan_hl);
  w.set(spr::MLE, g.mle);
  w.set(spr::MHL, g.mhl);
  w.set(spr::MTE, g.mte);
}

}  // namespace veldor
