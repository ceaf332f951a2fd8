// Planform re-set-up of a supersonic pass (and of a transonic condition) and
// the supersonic zero-lift drag of a lifting surface (SUPDRG for the wing;
// the horizontal tail's method computes its own with the same routine).
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/geometry.hpp"
#include "supersonic/methods.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic/surface.hpp"

namespace veldor {
namespace supersonic {

// Prepares the surfaces for a Mach number and builds the zero-lift drag of one as skin friction
// plus wave drag. M18O22 sets up the geometry, fills in missing reference values, then runs
// SUPDRG, which holds a ZeroSweep while zero_lift_drag works. The guard puts 1.0E-5 in place of a
// leading-edge tangent that is exactly zero, so divisions by it stay finite, and its destructor
// puts the zero back. Results go to the surface's work record, so a caller reads them there.
ZeroSweep::ZeroSweep(View<lay::SurfA> g) : g_(g) {
  for (int k = 0; k < 2; ++k) {
    auto a = g_.angle(k == 0 ? surf::SWLEI : surf::SWLEO);
    set_[k] = a.tan() == 0.0f;
    if (set_[k]) a.set_tan(1.0e-5f);
  }
}

ZeroSweep::~ZeroSweep() {
  for (int k = 0; k < 2; ++k) {
    auto a = g_.angle(k == 0 ? surf::SWLEI : surf::SWLEO);
    if (set_[k] && a.tan() == 1.0e-5f) a.set_tan(0.0f);
  }
}

float current_mach() {
  const State& s = st();
  // IMACH counts from 1; an index outside 1 to 20 reads the nearest end of the table.
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  return s.flgtcd.r(flgtcd::MACH + (im - 1));
}

// Carries the outboard edges inboard to the exposed root and returns the area of both sides, hence
// no division by 2. With SSPNE 10, SSPNOP 6, break chord 5, tip chord 2 and tangents 1 and 0.5,
// the root chord is 5 + 0.5 * 4 = 7 and the area 9 * 10 = 90.
float extended_outer_area(View<lay::SurfA> g, CView<lay::SurfI> in) {
  const float sspne = in.r(surfi::SSPNE), si = sspne - in.r(surfi::SSPNOP);
  const float cx = in.r(surfi::CHRDBP) + (g.angle(surf::SWLEO).tan() - g.angle(surf::SWTEO).tan()) * si;
  return (cx + in.r(surfi::CHRDTP)) * sspne;
}

void zero_lift_drag(View<lay::SurfA> g, CView<lay::SurfI> in, View<lay::SupwhSurf> w, float mach,
                    float rn, std::string_view routine) {
  const State& s = st();
  const float sref = s.option.r(option::SREF), rougfc = s.option.r(option::ROUGFC);
  // Needs mach above 1: beta is zero at 1 and not a number below it.
  const float beta = std::sqrt(mach * mach - 1.0f);
  w.set(supwh::BETA, beta);

  // Skin friction, one evaluation per chord.
  auto friction = [&](float c) {
    const Friction f = skin_friction(rn, c, mach, rougfc, routine);
    // Each call overwrites these three, so a composite surface ends with its outboard values here.
    w.set(supwh::RNL, f.re);
    w.set(supwh::RCUTL, f.rcut);
    w.set(supwh::CFL, f.cf);
    return f;
  };
  const bool straight = in.is_text(surfi::TYPE, "STRA");
  float cdf;
  if (straight) {
    // The factor 2 counts the upper and lower faces.
    cdf = 2.0f * friction(g.r(surf::MACEXI)).cf * g.r(surf::SEXP) / sref;
  } else {
    const Friction fi = friction(g.r(surf::MACEXI));
    w.set(supwh::RNI, fi.re);
    w.set(supwh::CFI, fi.cf);
    const Friction fo = friction(g.r(surf::MACOUT));
    w.set(supwh::RNO, fo.re);
    w.set(supwh::CFO, fo.cf);
    cdf = 2.0f * (fi.cf * g.r(surf::SEXIN) + fo.cf * g.r(surf::SOUTB)) / sref;
  }
  w.set(supwh::CDF, cdf);

  // Leading edge and wave drag.
  const float ctip = in.r(surfi::CHRDTP), croot = in.r(surfi::CHRDR), sspne = in.r(surfi::SSPNE);
  float tan_l, cos_l, sw, r;
  if (straight) {
    tan_l = g.angle(surf::SWLEI).tan();
    cos_l = g.angle(surf::SWLEI).cos();
    sw = g.r(surf::SEXP);
    r = (croot + ctip) / 2.0f * in.r(surfi::LERI);
  } else {
    tan_l = g.angle(surf::SWLEO).tan();
    cos_l = g.angle(surf::SWLEO).cos();
    sw = extended_outer_area(g, in);
    // Plain mean of the two panels' mean chords, not weighted by span: chords 10, 6 and 2 give 24
    // / 4 = 6.
    r = (croot + ctip + 2.0f * in.r(surfi::CHRDBP)) / 4.0f * in.r(surfi::LERO);
  }
  // Below 1 the leading edge is subsonic. The caller's ZeroSweep keeps the divisor from being
  // zero.
  w.set(supwh::LEPAR, beta / std::fabs(tan_l));
  const float ksharp = in.r(surfi::KSHARP);
  const bool sharp = ksharp != UNUSED;
  const float cdw = wave_drag(mach, beta, tan_l, cos_l, in.r(surfi::TCEFF), ksharp, sharp, sw, sref,
                              r, sspne);
  w.set(supwh::CDWAVE, cdw);
  w.set(supwh::CD0, cdf + cdw);

  // Other planforms leave SRATIO and F58 as they were.
  if (straight) {
    const float xt = g.r(surf::XTIPOF) * g.r(surf::CHRDRE) + ctip;
    w.set(supwh::SRATIO, g.r(surf::SEXP) / (2.0f * xt * sspne));
    w.set(supwh::F58, drag_due_to_lift_chart(beta * sspne / xt, sharp, routine));
  }
}

}  // namespace supersonic

namespace {

// The wing's supersonic zero-lift drag.
void SUPDRG() {
  State& s = st();
  View<lay::SurfA> g = s.wingd.sub(surf::A);
  const supersonic::ZeroSweep zero(g);
  supersonic::zero_lift_drag(g, s.wingi.part<lay::SurfI>(), s.supwh.sub(supwh::WING),
                             supersonic::current_mach(), g.r(surf::RNCUR), "SUPDRG");
}

}  // namespace

void M18O22() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 18);
  SETUP1();
  surface_planforms();
  Option& op = s.option;
  // The defaults must be in place before SUPDRG, which divides by SREF and takes its roughness
  // cut-off from ROUGFC.
  if (op.r(option::SREF) == UNUSED) op.set(option::SREF, s.wingd.r(surf::STHEO));
  if (op.r(option::CBARR) == UNUSED) op.set(option::CBARR, s.wingd.r(surf::MACTHE));
  if (op.r(option::ROUGFC) < 1.0e-10f) op.set(option::ROUGFC, 0.00016f);
  if (s.flolog.ival(flolog::LTRANS) == 0 && s.flolog.ival(flolog::LWING) == 1) SUPDRG();
}

}  // namespace veldor
