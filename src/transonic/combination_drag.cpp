// Wing-body and body-tail drag at a transonic Mach number (TRANCD): the
// pair's zero-lift drag left in CD(1) by the surface routine plus the drag
// due to lift of the wing-body regression, evaluated with the surface's
// place on the body at the condition's Mach number.
#include <cmath>

#include "subsonic/subsonic.hpp"
#include "transonic/step_common.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

using namespace trans;

void pair_drag(CView<lay::SurfA> g, CView<lay::SurfI> in, float xs, View<lay::Iom> pair) {
  State& s = st();
  const float cd0 = pair.r(iom::CD);
  // A pair without its zero-lift drag gets no drag due to lift on a marker.
  if (!value(cd0)) return;
  const int im = mach_index();
  float re = s.flgtcd.r(flgtcd::RNNUB + (im - 1)) * g.r(surf::MACTHE);
  // The body width at the surface; a surface whose root lies on the body's
  // axis has no position on it to regress on.
  const float b = 2.0f * (in.r(surfi::SSPN) - in.r(surfi::SSPNE));
  const float dmax = s.bdata.r(bdata::DMAX), xmax = s.bdata.r(bdata::XSMAX);
  if (!(b > 0.0f) || !values({xs, dmax, xmax}) || !(dmax > 0.0f)) return;
  const float xle = xs + b / 2.0f * g.angle(surf::SWLE).tan();
  const float xte = xs + in.r(surfi::CHRDR) + b / 2.0f * g.angle(surf::SWTE).tan();
  const float ratio1 = xle > xmax ? xle / dmax : xle / b;
  const float q = xmax > xte ? xte / dmax : xte / b;
  const float ratio2 = s.bdata.r(bdata::BODLEN) / b - q;
  const int n = angle_count();
  const auto nn = static_cast<std::size_t>(n);
  float cdl[20];
  for (float& v : cdl) v = UNUSED;
  int status = 1;
  WBCDL(g.r(surf::ARTHEO), g.angle(surf::SWLE).tan(), in.r(surfi::TOVC), ratio1, ratio2, g.r(surf::TAPTHE),
        in.r(surfi::LERI), in.r(surfi::TWISTA), in.r(surfi::YCM), in.r(surfi::CLD), re, s.flgtcd.r(flgtcd::TR),
        current_mach(), Reals(s.flgtcd, flgtcd::ALSCHD, nn), MutReals(cdl, nn), status);
  if (status != 0) return;
  for (int i = 0; i < n; ++i) pair.set(iom::CD + i, cdl[i] == UNUSED ? NOTCMP : cdl[i] + cd0);
}

}  // namespace

void TRANCD() {
  State& s = st();
  if (s.overly.ival(overly::IFAIR) < 0 || !given(flolog::LBODY)) return;
  if (given(flolog::LWING) && s.wingi.is_text(surfi::TYPE, "STRA"))
    pair_drag(s.wingd.sub(surf::A), s.wingi.part<lay::SurfI>(), s.syntss.r(syntss::XW), s.ibw.part<lay::Iom>());
  if (given(flolog::LHT) && s.hti.is_text(surfi::TYPE, "STRA"))
    pair_drag(s.htdata.sub(surf::A), s.hti.part<lay::SurfI>(), s.syntss.r(syntss::XH), s.ibh.part<lay::Iom>());
}

}  // namespace veldor
