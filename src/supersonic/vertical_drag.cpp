// Supersonic zero-lift drag of the vertical tail and the ventral fin (skin
// friction with the roughness cut-off, thickness wave drag and the
// leading-edge bluntness term; VRTCDO, VFCDO), and the zero-lift pitching
// moment of the wing-body and body-tail combinations by regression (SUPCM0).
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/subsonic.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic/surface.hpp"
#include "supersonic/methods.hpp"

namespace veldor::supersonic {
namespace {

// Zero-lift drag of one vertical panel, referred to SREF.
float panel_drag(View<lay::SurfA> g, CView<lay::SurfI> in, float mach, const char* routine) {
  const State& s = st();
  const float sref = s.option.r(option::SREF), rougfc = s.option.r(option::ROUGFC);
  const float rn = s.wingd.r(surf::RNCUR);  // the condition's copy serves both panels
  const float beta = std::sqrt(mach * mach - 1.0f);
  auto cf = [&](float c) {
    if (!(rougfc > 0.0f)) return rn * c > 0.0f ? FIG26(rn * c, std::fmin(mach, 3.0f)) : 0.0f;
    return skin_friction(rn, c, mach, rougfc, routine).cf;
  };

  const bool straight = in.is_text(surfi::TYPE, "STRA");
  const float ctip = in.r(surfi::CHRDTP), croot = in.r(surfi::CHRDR), sspne = in.r(surfi::SSPNE);
  float cdf, tan_l, cos_l, area, r;
  if (straight) {
    cdf = 2.0f * cf(g.r(surf::MACEXI)) * g.r(surf::SEXP) / sref;
    tan_l = g.angle(surf::SWLEI).tan();
    cos_l = g.angle(surf::SWLEI).cos();
    area = in.r(surfi::SSPN) * (ctip + croot) / 2.0f;
    r = in.r(surfi::LERI) * (ctip + croot) / 2.0f;
  } else {
    const float cfi = cf(g.r(surf::MACEXI)), cfo = cf(g.r(surf::MACOUT));
    cdf = 2.0f * (cfo * g.r(surf::SOUTB) + cfi * g.r(surf::SEXIN)) / sref;
    tan_l = g.angle(surf::SWLEO).tan();
    cos_l = g.angle(surf::SWLEO).cos();
    const float chrdbp = in.r(surfi::CHRDBP);
    const float cb = chrdbp + (tan_l - g.angle(surf::SWTEO).tan()) * (sspne - in.r(surfi::SSPNOP));
    area = sspne * (ctip + cb) / 2.0f;
    r = in.r(surfi::LERO) * (2.0f * chrdbp + ctip + croot) / 4.0f;
  }
  // An unswept edge is a supersonic edge; a forward-swept one has the wave
  // drag of the aft-swept edge of the same sweep.
  if (std::fabs(tan_l) < UNUSED) tan_l = UNUSED;
  const float ksharp = in.r(surfi::KSHARP);
  // The panel's bluntness term is half that of a wing of both panels: one
  // leading edge of the span SSPNE (the radius length is halved here).
  const float cdw = wave_drag(mach, beta, tan_l, cos_l, in.r(surfi::TCEFF), ksharp, ksharp != UNUSED,
                              area, sref, r / 2.0f, sspne);
  return cdf + cdw;
}

// The panel's drag into WBHCAL and, for a straight-tapered panel, into the
// wing-body-vertical tail.
void vertical_panel(View<lay::SurfA> g, CView<lay::SurfI> in, Wd<lay::Wbhcal> word, int imach,
                    const char* routine) {
  State& s = st();
  const float mach = s.flgtcd.r(flgtcd::MACH + (std::clamp(imach, 1, 20) - 1));
  const float cd0 = panel_drag(g, in, mach, routine);
  s.wbhcal.set(word, cd0);
  if (!in.is_text(surfi::TYPE, "STRA")) return;
  const int n = angle_count();
  for (int i = 0; i < n; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    const float cd = s.ibwv.r(iom::CD + i);
    if (is_marker(cd)) continue;
    s.ibwv.set(iom::CD + i, cd + cd0);
    const float cl = s.ibw.r(iom::CL + i);
    s.ibwv.set(iom::CN + i, combo::resolve(cd + cd0, cl, std::sin(a), std::cos(a)));
    s.ibwv.set(iom::CA + i, combo::resolve(cd + cd0, cl, std::cos(a), -std::sin(a)));
  }
}


}  // namespace

// The zero-lift moment of a surface S on the body, into CM(1) of the
// combination when every argument lies inside the regression's range.
void pair_zero_lift_moment(View<lay::SurfA> g, CView<lay::SurfI> in, View<lay::Iom> comb, float xs, float zs,
                           float body_length) {
  const State& s = st();
  const float sspn = in.r(surfi::SSPN);
  const float d = 2.0f * (sspn - in.r(surfi::SSPNE));
  const float db = s.supbod.r(supbod::DMAX);
  if (!(d > 0.0f) || !(db > 0.0f) || is_marker(db)) return;
  const float tle = g.angle(surf::SWLE).tan();
  const float x1 = (xs + tle * d / 2.0f) / d;
  const float x2 = body_length / d -
                   (g.angle(surf::SWTEI).tan() * d / 2.0f + xs + in.r(surfi::CHRDR)) / d;
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  float re = s.flgtcd.r(flgtcd::RNNUB + (im - 1)) * g.r(surf::MACTHE);
  float cm0 = comb.r(iom::CM);
  // The regression was fitted to the twist in radians, as the subsonic
  // wing-body moment gives it.
  WBCM0(g.r(surf::ARTHEO), tle, in.r(surfi::TOVC), x1, x2, g.r(surf::TAPTHE), in.r(surfi::LERI),
        in.r(surfi::TWISTA) / RAD, in.r(surfi::YCM), in.r(surfi::CLD), re, s.flgtcd.r(flgtcd::TR),
        zs / (2.0f * db), 0.0f, 0.0f, db / (2.0f * sspn), current_mach(), cm0);
  comb.set(iom::CM, cm0);
}

void VRTCDO(int imach) {
  State& s = st();
  vertical_panel(s.vtdata.sub(vtdata::VT), s.vti.sub(vti::VT).part<lay::SurfI>(), wbhcal::stp::CD0VT, imach, "VRTCDO");
}

void VFCDO(int imach) {
  State& s = st();
  vertical_panel(s.vtdata.sub(vtdata::VF), s.vti.sub(vti::VF).part<lay::SurfI>(), wbhcal::stp::CD0VF, imach, "VFCDO");
}

void SUPCM0() {
  State& s = st();
  if (s.flolog.ival(flolog::LWING) == 1) {
    // The body length of this pass's body (the subsonic body's word is not
    // set in a supersonic case, or is left from another condition).
    pair_zero_lift_moment(s.wingd.sub(surf::A), s.wingi.part<lay::SurfI>(), s.ibw.part<lay::Iom>(),
                          s.syntss.r(syntss::XW), s.syntss.r(syntss::ZW), s.supbod.r(supbod::BODL));
    s.sbeta.sub(sbeta::TRA).set(sbeta::tra::CM0S, s.ibw.r(iom::CM));
  }
  if (s.flolog.ival(flolog::LHT) == 1) {
    pair_zero_lift_moment(s.htdata.sub(surf::A), s.hti.part<lay::SurfI>(), s.ibh.part<lay::Iom>(),
                          s.syntss.r(syntss::XH), s.syntss.r(syntss::ZH), s.supbod.r(supbod::BODL));
    s.sbeta.sub(sbeta::TRAH).set(sbeta::tra::CM0S, s.ibh.r(iom::CM));
  }
}

}  // namespace veldor::supersonic
