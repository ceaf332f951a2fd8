// Pitching moment of a body-surface combination about the moment reference
// centre: body alone, surface zero-lift moment, the lift carried by the
// surface and by the body each at its own aerodynamic centre, the body-vortex
// lift and the axial force at the height of the surface root. The centre of
// the body-carried lift is faired by a quarter ellipse in beta times aspect
// ratio between its low-speed and high-speed values.
#include <cmath>

#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "run/run.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/subsonic.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {


// Low-speed centre of the body-carried lift, fraction of the exposed root chord.
// chart-data: published
constexpr Chart1 fig_4_3_2_2_36_B{"4.3.2.2-36-B", "WBCM", {0, 1, 1e6}, {0, 0.5, 0.5}, {0, 0}};
// High-speed shift of that centre against body width over span.
// chart-data: published
constexpr Chart1 fig_21C{"21C ", "WBCM",
    {0, 0.025, 0.05, 0.075, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8},
    {0, 0.056, 0.101, 0.13, 0.152, 0.19, 0.22, 0.266, 0.301, 0.33, 0.348, 0.365, 0.375}, {0, 0}};

// The quarter ellipse from xl at beta A = 0 to xh at beta A = 4. Below 0 it
// has no point: the run stops.
float ellipse(float xl, float xh, float ba) {
  float x = xl;
  if (!quarter_ellipse(xl, xh, ba, x)) {
    put(kListing, "(30X,' ELLIPSE CURVE FIT IN ERROR, WBCM SUBROUTINE  ')");
    CLOSEFILES();
    stop_run(1, "wing-body pitching-moment curve fit failed, see veldor.out");
  }
  return x;
}

}  // namespace

bool quarter_ellipse(float xl, float xh, float ba, float& x) {
  const float d = std::fabs(xh - xl);
  const float u = 1.0f - ba / 4.0f;
  const float root = 1.0f - u * u;
  if (!(root >= 0.0f)) return false;
  const float rise = d * std::sqrt(root);
  x = xh < xl ? xl - rise : xl + rise;
  return true;
}

float carried_lift_low_speed(float p, std::string_view routid) {
  return p < 1.0f ? TBFUNX(p, fig_4_3_2_2_36_B, routid).y : 0.5f;
}

float carried_lift_shift(float k, std::string_view routid) { return TBFUNX(k, fig_21C, routid).y; }

void WBCM(const WbcmArgs& a) {
  State& s = st();
  const int n = angle_count();
  const View<lay::Surf> g = a.g;
  const View<lay::WhwbArea> w = a.w;
  const float cbarr = s.option.r(option::CBARR);
  const float ssp = a.in.r(surfi::SSPN);
  const float chrdre = g.r(surf::CHRDRE);
  const float arexp = g.r(surf::AREXP);
  const float tle = g.angle(surf::SWLE).tan();

  // Low-speed and high-speed centres of the body-carried lift, and the fairing.
  const float p = arexp * (1.0f + g.r(surf::TAPEXP)) * tle / 4.0f;
  w.set(whwb::XACB0, carried_lift_low_speed(p, "WBCM"));
  const float k = a.width / (2.0f * ssp);
  const float f = carried_lift_shift(k, "WBCM");
  const float xh = f * g.angle(surf::SWC4).tan() * (2.0f * ssp - a.width) / (2.0f * chrdre) + 0.25f;
  const float ba = arexp * g.r(surf::BETA);
  w.set(whwb::XACBR, ba >= 4.0f ? xh : ellipse(w.r(whwb::XACB0), xh, ba));
  w.set(whwb::XACB, chrdre * w.r(whwb::XACBR) / cbarr);

  // Exposed-root leading edge to the moment reference centre.
  const float d =
      a.xcg - (a.apex + a.cosinc * g.angle(surf::SWLEI).tan() * a.width / 2.0f);
  const std::size_t nn = static_cast<std::size_t>(n);
  const Reals al(s.flgtcd, flgtcd::ALSCHD, nn);
  const float al0 = TBFUNX(0.0f, Reals(a.comb, iom::CL, nn), al, 1, 1, "ALWB", "WBCM").y;

  // First estimate of the zero-lift moment, then the regression.
  const float cm0b = a.cm0b == UNUSED ? 0.0f : a.cm0b;
  const float cm0s = g.r(surf::CM0SRF);
  float cm0 = (a.inc + al0 - g.r(surf::ALZERO)) * a.m +
              (al0 - a.alboff) * a.body.r(iom::CMA) + cm0s + cm0b;
  const float width = a.width;
  const float x1 = (a.apex + tle * width / 2.0f) / width;
  const float x2 = s.bdata.r(bdata::BODLEN) / width -
                   (a.apex + a.in.r(surfi::CHRDR) + g.angle(surf::SWTEI).tan() * width / 2.0f) /
                       width;
  const float dmax = 2.0f * std::sqrt(s.bdata.r(bdata::SMAX) / PI);
  const int im = s.overly.ival(overly::IMACH);
  const int km = im >= 1 && im <= 20 ? im - 1 : 0;
  float re = g.r(surf::MACTHE) * s.flgtcd.r(flgtcd::RNNUB + km);
  WBCM0(g.r(surf::ARTHEO), tle, a.in.r(surfi::TOVC), x1, x2, g.r(surf::TAPTHE),
        a.in.r(surfi::LERI), a.in.r(surfi::TWISTA) / RAD, a.in.r(surfi::YCM), a.in.r(surfi::CLD),
        re, s.flgtcd.r(flgtcd::TR), a.zs / dmax + 0.5f, 0.0f, 0.5f, (dmax / 2.0f) / ssp,
        surfm::mach_now(), cm0);
  if (std::fabs(cm0) <= UNUSED) cm0 = 0.0f;
  w.set(whwb::CM0R, cm0);

  // Aerodynamic centre of the combination at the first angle.
  const float clab = a.body.r(iom::CLA), cmab = a.body.r(iom::CMA);
  const float xac = (w.r(whwb::KBWCLA) * w.r(whwb::XACB) +
                     w.r(whwb::KWBCLA) * chrdre * a.c.r(whaero::XAC) / cbarr +
                     clab * (d / cbarr - cmab / clab)) /
                    (w.r(whwb::KWBCLA) + w.r(whwb::KBWCLA) + clab);
  w.set(whwb::XACC, combo::finite_or_notcmp(xac));

  // The moment at every angle.
  const float cla = a.surf.r(iom::CLA);
  const float li = a.inc * cla;
  // Incidence factors exist only for a surface at incidence.
  const float kwi = a.inc != 0.0f ? w.r(whwb::KIWB) : 0.0f;
  const float kbi = a.inc != 0.0f ? w.r(whwb::KIBW) : 0.0f;
  const float gg = g.r(surf::XCGEXP) / cbarr - w.r(whwb::XACB);
  const float ratio = a.fact.r(whwb::RATIO);
  for (int i = 0; i < n; ++i) {
    const float cms = a.surf.r(iom::CM + i);
    if (cms == NOTAPL) {
      a.comb.set(iom::CM + i, NOTAPL);
      continue;
    }
    const float cns = a.surf.r(iom::CN + i);
    const float e = cns == 0.0f ? 0.0f : (cms - cm0s) / cns;
    const float la = cns - li;
    const float iv = a.fact.r(whwb::IV + i);
    const float v =
        iv == 0.0f ? 0.0f : cla * ratio * g.r(surf::ALOCAL + i) * a.fact.r(whwb::GAM + i) * iv;
    const float cm = a.body.r(iom::CM + i) + cm0s + (w.r(whwb::KWB) * la + kwi * li + v) * e +
                     (w.r(whwb::KBW) * la + kbi * li) * gg +
                     a.surf.r(iom::CA + i) * (a.zs - a.zcg) / cbarr;
    a.comb.set(iom::CM + i, combo::finite_or_notcmp(cm));
  }
}

}  // namespace veldor
