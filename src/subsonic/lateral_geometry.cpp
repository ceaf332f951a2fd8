// Geometry of the sideslip derivatives, once per flight condition: heights of
// the lifting surfaces on the body, the body's side-view depths and side area,
// the arm and height of each vertical panel, the horizontal tail's place on
// the panel, the mean dihedral and the largest body width.
#include <cmath>

#include "lookup/lookup.hpp"
#include "subsonic/lateral.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

constexpr const char* kRoutine = "M29O35";

float tan_deg(float deg) { return std::tan(deg / RAD); }

// Depths, side area and width of the body: of radii when no upper ordinate is
// given (depth 2R), else of the upper and lower ordinates (depth ZU - ZL).
void body_tables(View<lay::SbetaSet> sb) {
  State& s = st();
  const auto nn = static_cast<std::size_t>(clamp_rows(round_count(s.bodyi.r(bodyi::NX))));
  const float l = s.bdata.r(bdata::BODLEN);
  const Reals x(s.bodyi, bodyi::X, nn), r(s.bodyi, bodyi::R, nn);
  if (s.bodyi.r(bodyi::ZU) == UNUSED) {
    sb.set(sbeta::SIDEA, 2.0f * TRAPZ(r, x, MutReals(), 1));
    sb.set(sbeta::D25, 2.0f * TBFUNX(0.25f * l, x, r, 0, 0, "QL  ", kRoutine).y);
    sb.set(sbeta::D75, 2.0f * TBFUNX(0.75f * l, x, r, 0, 0, "TFL ", kRoutine).y);
    sb.set(sbeta::DMAX, 2.0f * GETMAX(x, r).ymax);
  } else {
    const Reals zu(s.bodyi, bodyi::ZU, nn), zl(s.bodyi, bodyi::ZL, nn);
    float h[20] = {};
    for (std::size_t k = 0; k < nn; ++k) h[k] = zu[k] - zl[k];
    const Reals depth(h, nn);
    sb.set(sbeta::SIDEA, TRAPZ(zu, x, MutReals(), 1) - TRAPZ(zl, x, MutReals(), 1));
    sb.set(sbeta::D25, TBFUNX(0.25f * l, x, depth, 0, 0, "QL  ", kRoutine).y);
    sb.set(sbeta::D75, TBFUNX(0.75f * l, x, depth, 0, 0, "TFL ", kRoutine).y);
    sb.set(sbeta::DMAX, GETMAX(x, depth).ymax);
  }
  sb.set(sbeta::BMAXW, 2.0f * GETMAX(x, r).ymax);
}

// A lifting surface on the body. offset is x from the surface's theoretical
// to its exposed root leading edge along the body axis, chre its exposed root
// chord, x0, z0 and ali (degrees) its apex position and incidence.
void surface_on_body(View<lay::SbetaSet> sb, CView<lay::SurfA> g, CView<lay::SurfI> in, float x0,
                     float z0, float ali, float offset, float chre) {
  const float s = std::sin(ali / RAD);
  const float inside = in.r(surfi::SSPN) - in.r(surfi::SSPNE);
  sb.set(sbeta::ZROOT, (offset + chre / 4.0f) * s - z0 - tan_deg(in.r(surfi::DHDADI)) * inside);
  sb.set(sbeta::ZC4R, in.r(surfi::CHRDR) / 4.0f * s - z0);
  sb.set(sbeta::BWIDTH, 2.0f * inside);
  sb.set(sbeta::XTIP, x0 + offset + in.r(surfi::SSPNOP) * g.angle(surf::SWLEO).tan() +
                          g.r(surf::SSPNIE) * g.angle(surf::SWLEI).tan() + in.r(surfi::CHRDTP) / 2.0f);
  body_tables(sb);
}

// Span fractions of the dihedral break and the mean dihedral; a dihedral or
// break not given is completed in the input record for the rest of the case.
void dihedral(View<lay::SbetaSet> sb, CView<lay::SurfI> in) {
  sb.set(sbeta::FBREAK, (in.r(surfi::SSPN) - in.r(surfi::SSPNDD)) / in.r(surfi::SSPN));
  sb.set(sbeta::FSPAN, 1.0f);
}
void mean_dihedral(View<lay::SbetaSet> sb, View<lay::SurfI> in) {
  if (in.r(surfi::DHDADI) == UNUSED) in.set(surfi::DHDADI, 0.0f);
  if (in.r(surfi::SSPNDD) == UNUSED) in.set(surfi::SSPNDD, 0.0f);
  if (in.r(surfi::DHDADO) == UNUSED) in.set(surfi::DHDADO, in.r(surfi::DHDADI));
  const float dd = in.r(surfi::SSPNDD);
  sb.set(sbeta::DIHED, (in.r(surfi::DHDADI) * (in.r(surfi::SSPNE) - dd) +
                        in.r(surfi::DHDADO) * dd) / in.r(surfi::SSPNE));
}

// Arm and height of a vertical panel (v its planform record, vi its input
// record, xp its apex), and the horizontal tail's chordwise place and the
// panel chord at the tail's height.
void panel(View<lay::SbetaSet> sb, CView<lay::SurfA> v, CView<lay::SurfI> vi, float xp, bool fin) {
  State& s = st();
  const float xcg = s.syntss.r(syntss::XCG), zcg = s.syntss.r(syntss::ZCG);
  sb.set(sbeta::ARMV, v.r(surf::MACTHE) / 4.0f + v.r(surf::XMACLE) + xp - xcg);
  const bool up = s.syntss.lval(syntss::VERTUP);
  const float ym = v.r(surf::YMACTH);
  sb.set(sbeta::HGTV, (fin ? up : !up) ? -zcg - ym : ym - zcg);

  const float zh = s.syntss.r(syntss::ZH);
  if (!flag_set(flolog::LHT) || zh < 0.0f) return;
  const float f = s.htdata.r(surf::XMACQC) + s.syntss.r(syntss::XH) - xp;
  const float tin = v.angle(surf::SWLEI).tan(), tout = v.angle(surf::SWLEO).tan();
  const float cr = vi.r(surfi::CHRDR), ct = vi.r(surfi::CHRDTP), cb = vi.r(surfi::CHRDBP);
  const float span = vi.r(surfi::SSPN), outer = vi.r(surfi::SSPNOP);
  if (vi.is_text(surfi::TYPE, "STRA")) {
    sb.set(sbeta::XHTV, f - zh * tin);
    sb.set(sbeta::CHTV, cr - (cr - ct) * zh / span);
  } else if (zh <= span - outer) {
    sb.set(sbeta::XHTV, f - zh * tin);
    sb.set(sbeta::CHTV, cr - (cr - cb) * zh / (span - outer));
  } else {
    sb.set(sbeta::XHTV, f - (span - outer) * tin - (zh + outer - span) * tout);
    sb.set(sbeta::CHTV, ct + (cb - ct) * (span - zh) / outer);
  }
}

}  // namespace

void M29O35() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 29);
  const View<lay::SbetaSet> w = s.sbeta.sub(sbeta::WSET), h = s.sbeta.sub(sbeta::HSET);
  const bool body = flag_set(flolog::LBODY);

  dihedral(w, s.wingi);
  if (flag_set(flolog::LWING) && body)
    surface_on_body(w, s.wingd, s.wingi, s.syntss.r(syntss::XW),
                    s.syntss.r(syntss::ZW), s.syntss.r(syntss::ALIW), s.bdata.r(bdata::XLEWB),
                    s.wingd.r(surf::CHRDRE));
  if (flag_set(flolog::LWING)) mean_dihedral(w, s.wingi);

  // Each given panel has its arm and height, with or without a wing or body:
  // the panel's yawing and rolling moments need them wherever it is computed.
  if (flag_set(flolog::LVTPLN))
    panel(w, s.vtdata.sub(vtdata::VT), s.vti.sub(vti::VT), s.syntss.r(syntss::XV), false);
  if (flag_set(flolog::LVFPLN))
    panel(h, s.vtdata.sub(vtdata::VF), s.vti.sub(vti::VF), s.syntss.r(syntss::XVF), true);

  if (flag_set(flolog::LHT)) {
    dihedral(h, s.hti);
    if (body) {
      // The tail's own offset from its theoretical to its exposed root
      // leading edge, and its own exposed root chord.
      const float alih = s.syntss.r(syntss::ALIH);
      const float offset = (s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE)) *
                           s.htdata.angle(surf::SWLEI).tan() * std::cos(alih / RAD);
      surface_on_body(h, s.htdata, s.hti, s.syntss.r(syntss::XH),
                      s.syntss.r(syntss::ZH), alih, offset, s.htdata.r(surf::CHRDRE));
    }
    mean_dihedral(h, s.hti);
  }
}

}  // namespace veldor
