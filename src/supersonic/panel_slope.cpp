// Supersonic lift-curve slope of the vertical tail and the ventral fin
// (M32O40 running VTLIFT and VFLIFT, one method on two records): each panel
// and its image in the body side taken as a lifting surface of twice the
// panel's aspect ratio, the slope referred to SREF and applied to the panel's
// own exposed area.
#include <cmath>
#include <string_view>

#include "blocks/state.hpp"
#include "lookup/chart.hpp"
#include "supersonic/methods.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic/surface.hpp"

namespace veldor {
namespace supersonic {
namespace {

constexpr std::string_view kFigComposite = "4.1.3.2-56A-F";

// Normal-force slope per radian of a panel from chart 56A at (p, a_tan, taper).
float chart_slope(float p, float a_tan, float taper, float t, float beta, std::string_view fig,
                  std::string_view routine) {
  return slope_from_reading(lift_slope_chart(p, a_tan, taper, fig, routine), p, t, beta);
}

// Straight-tapered panel: thickness factor times the slope of the panel and
// its image, on the panel's exposed area.
float straight_panel(CView<lay::SurfA> g, CView<lay::VtI> in, float beta, float a,
                     std::string_view routine) {
  const auto le = g.angle(surf::SWLEI);
  // A forward-swept edge reads the charts at |tan L|, as the wing does.
  const float t = std::fabs(le.tan()), cos_l = le.cos();
  const float p = beta / t;
  const float deltay = in.r(surfi::DELTAY);
  const float angle = p > 1.0f ? std::atan(deltay / (5.85f * cos_l)) * RAD : 0.0f;
  const float f = leading_edge_chart(p, deltay / cos_l, angle, kEndParabola, kEndHold,
                                     kEndParabola, kEndParabola, routine);
  float cna;
  if (g.r(surf::TAPITH) == 1.0f && le.deg() == 0.0f) {
    const float ba = beta * a;
    cna = ba > 1.0f ? (4.0f - 2.0f / ba) / beta : a * rectangle_slope_chart(ba, routine);
  } else {
    cna = chart_slope(p, a * t, g.r(surf::TAPEXP), t, beta, "4.1.3.2-56A", routine);
  }
  return g.r(surf::SEXP) * f * cna / (RAD * st().option.r(option::SREF));
}

// Composite panel: the outboard panel carried inboard to the exposed root
// (less the triangle it shares with the inboard apex triangle when the
// inboard edge is not more swept), the inboard apex triangle and the
// trailing-edge break. The construction takes the areas of the panel and of
// its image, as for a whole wing; the result is halved so that it refers to
// the panel's own area like that of a straight-tapered panel.
float composite_panel(CView<lay::SurfA> g, CView<lay::VtI> in, float beta,
                      std::string_view routine) {
  const float sref = st().option.r(option::SREF);
  const bool sharp = in.r(surfi::KSHARP) != UNUSED;
  const float sspne = in.r(surfi::SSPNE), b = sspne - in.r(surfi::SSPNOP);
  const float tlo = g.angle(surf::SWLEO).tan(), tli = g.angle(surf::SWLEI).tan();
  const float ao = std::fabs(tlo), ai = std::fabs(tli);

  const float c = in.r(surfi::CHRDBP) + (tlo - g.angle(surf::SWTEO).tan()) * b;
  const float se = sspne * (in.r(surfi::CHRDTP) + c);
  const float ae = 4.0f * sspne * sspne / se;
  const float po = beta / ao;
  const float cnae = chart_slope(po, ae * ao, in.r(surfi::CHRDTP) / c, ao, beta, kFigComposite,
                                 routine);
  const float ke = composite_edge_factor(po, sharp, routine);
  float lo = ke * cnae * se / sref;
  if (tli <= tlo) {
    const float st_ = ao * b * b, at = 4.0f * b * b / st_;
    const float cnat = chart_slope(po, at * ao, 0.0f, ao, beta, kFigComposite, routine);
    lo = ke * (cnae * se / sref - cnat * st_ / sref);
  }

  const float pi_ = beta / ai;
  const float si = ai * b * b, aii = 4.0f * b * b / si;
  const float cnai = chart_slope(pi_, aii * ai, 0.0f, ai, beta, kFigComposite, routine);
  const float ki = composite_edge_factor(pi_, sharp, routine);
  const float li = cnai * ki * si / sref;

  float d = 0.0f;
  const auto tei = g.angle(surf::SWTEI), teo = g.angle(surf::SWTEO);
  if (!(std::fabs(tei.deg() - teo.deg()) < 4.0f)) {
    const float g1 = trailing_edge_break_chart(pi_, tei.tan() / tli, routine);
    const float g2 = trailing_edge_break_chart(pi_, teo.tan() / tli, routine);
    d = (g1 - g2) * 4.0f * b * b / sref;
  }
  const float h = composite_factor_chart(li / (beta * ki), routine);
  return h * (lo + li + d) / RAD / 2.0f;
}

// VTLIFT / VFLIFT: Mach number, beta and the panel's slope per degree into
// its lateral view. A zero leading-edge tangent stands at 1.0E-5 while the
// method runs.
void panel_lift(View<lay::SurfA> g, CView<lay::VtI> in, View<lay::SbetaSla> out,
                std::string_view routine) {
  const ZeroSweep zero(g);
  const float mach = current_mach();
  const float beta = std::sqrt(mach * mach - 1.0f);
  out.set(sbeta::sla::MACH, mach);
  out.set(sbeta::sla::BETA, beta);
  // The panel with its image: twice the aspect ratio held for the panel.
  const float a = 2.0f * g.r(surf::AREXP);
  out.set(sbeta::sla::CLAV, in.is_text(surfi::TYPE, "STRA") ? straight_panel(g, in, beta, a, routine)
                                                            : composite_panel(g, in, beta, routine));
}

}  // namespace
}  // namespace supersonic

void M32O40() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 32);
  if (s.flolog.ival(flolog::LVTPLN) == 1)
    supersonic::panel_lift(s.vtdata.sub(vtdata::VT), s.vti.sub(vti::VT), s.sbeta.sub(sbeta::SLA),
                           "VTLIFT");
  if (s.flolog.ival(flolog::LVFPLN) == 1)
    supersonic::panel_lift(s.vtdata.sub(vtdata::VF), s.vti.sub(vti::VF), s.sbeta.sub(sbeta::SLAH),
                           "VFLIFT");
}

}  // namespace veldor
