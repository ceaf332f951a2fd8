// Vertical tail and ventral fin alone: their zero-lift drag, which is all
// they add to the longitudinal tables.
#include "subsonic/steps.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

using namespace surfm;

// Ends of the correction charts as the vertical-panel drag reads them.
constexpr ZeroLiftEnds kPanelEnds{0, 0, 0, 0, 0, 0, 0, 0};

float panel_mach(int im) {
  if (im < 1 || im > 20) return 0.0f;
  return st().flgtcd.r(flgtcd::MACH + (im - 1));
}

void panel_drag(View<lay::SurfA> g, CView<lay::SurfI> in, View<lay::WhD> d, int im,
                const char* routid) {
  zero_lift_drag(g, d, in, in.is_text(surfi::TYPE, "STRA"), panel_mach(im), kPanelEnds, routid);
}

void first_row(View<lay::Block> r, float cd0, int n) {
  for (Arr<lay::Iom, 20> q : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA}) {
    r.set(q, 0.0f);
    for (int i = 1; i < n; ++i) r.set(q + i, NOTCMP);
  }
  r.set(iom::CD, cd0);
  r.set(iom::CA, cd0);
}

}  // namespace

void VTDRAG(int& im) {
  State& s = st();
  panel_drag(s.vtdata.sub(vtdata::VT), s.vti.sub(vti::VT), s.whaero.sub(whaero::DVT), im, "VTDRAG");
}
void VFDRAG(int& im) {
  State& s = st();
  panel_drag(s.vtdata.sub(vtdata::VF), s.vti.sub(vti::VF), s.whaero.sub(whaero::DVF), im, "VFDRAG");
}

void M08O10() {
  st().overly.seti(overly::IOVLY, 8);
  int im = st().overly.ival(overly::IMACH);
  if (st().flolog.ival(flolog::LVTPLN) == 1) VTDRAG(im);
  if (st().flolog.ival(flolog::LVFPLN) == 1) VFDRAG(im);
  const int n = angle_count();
  first_row(st().ivt, st().whaero.sub(whaero::DVT).r(whaero::CD0), n);
  first_row(st().ivf, st().whaero.sub(whaero::DVF).r(whaero::CD0), n);
}

}  // namespace veldor
