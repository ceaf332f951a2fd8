// Distance between the moment reference and the aerodynamic centre of a wing
// or horizontal tail for the pitch-rate methods (CMALPO): the aerodynamic
// centre of a straight-tapered planform from its mean aerodynamic chord or
// the aerodynamic-centre charts read at beta 1, and of a two-panel planform
// as the slope-weighted mean of its two panels.
#include <cmath>

#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

constexpr const char* kRoutine = "CMALPO";

// Aerodynamic centre of one panel, fraction of its root chord: p aspect
// ratio times leading-edge tangent r, at Mach number m.
float panel_centre(float p, float r, float taper, float m) {
  if (r < 0.0f) return FWDXAC(p, taper, r, m, kRoutine);
  return XACAFT(p, r, taper, kRoutine);
}

// Lift-curve slope per degree of a panel of aspect ratio a and half-chord
// tangent t with the section slope of Mach index 1.
float panel_slope(float a, float t, float cla1, float mach1) {
  const float g = 2.0f * PI * a * DEGRAD;
  const float r = g / cla1;
  return g / (2.0f + std::sqrt(r * r * std::fabs(1.0f - mach1 * mach1) * (1.0f + t * t) + 4.0f));
}

}  // namespace

void CMALPO(View<lay::SurfA> g, CView<lay::SurfB> b, CView<lay::SurfI> in, View<lay::Dyn> w) {
  const float cr = g.r(surf::CHRDRE);
  const float cref = st().option.r(option::CBARR);
  if (!(cr > 0.0f) || !(cref > 0.0f)) return;
  const float xcg = g.r(surf::XCGEXP) / cr;
  const float a = g.r(surf::AREXP), taper = g.r(surf::TAPEXP);
  const float m = b.r(surf::CMACH);
  float xac = UNUSED;
  if (in.is_text(surfi::TYPE, "STRA")) {
    if (a > g.r(surf::ARCLIM)) {
      const float dspan = in.r(surfi::SSPN) - in.r(surfi::SSPNE);
      xac = (g.r(surf::XMACQC) - dspan * g.angle(surf::SWLEI).tan()) / cr;
    } else {
      const float t = g.angle(surf::SWLE).tan();
      xac = panel_centre(a * t, t, taper, m);
    }
  } else {
    // A zero inboard tangent reads the charts at 1.0E-15 (the record keeps 0).
    float ti = g.angle(surf::SWLEI).tan();
    if (ti == 0.0f) ti = 1.0e-15f;
    const float to = g.angle(surf::SWLEO).tan();
    const float xi = panel_centre(g.r(surf::AREXIN) * ti, ti, g.r(surf::TAPIEX), m);
    // Each panel by the sign of its own leading-edge tangent.
    const float xeq = panel_centre(g.r(surf::EQAR) * to, to, g.r(surf::EQTAP), m);
    const float xo = xeq * g.r(surf::EQCR) / cr - g.r(surf::EQSPH) * to / cr +
                     g.r(surf::SSPNIE) * ti / cr;
    const float cla1 = in.r(surfi::CLALPA);
    const float mach1 = st().flgtcd.r(flgtcd::MACH);
    if (is_marker(cla1) || cla1 == 0.0f) return;
    const float ci = panel_slope(g.r(surf::AREXIN), g.angle(surf::SWC2I).tan(), cla1, mach1);
    const float co = panel_slope(g.r(surf::EQAR), g.angle(surf::SWC2O).tan(), cla1, mach1);
    const float wi = g.r(surf::SEXIN) * ci, wo = g.r(surf::EQAREA) * co;
    if (wi + wo == 0.0f) return;
    xac = (wi * xi + wo * xo) / (wi + wo);
  }
  w.set(dyn::ARM, (xcg - xac) * cr / cref);
}

}  // namespace veldor
