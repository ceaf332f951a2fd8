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
  return st().flgtcd.r(flgtcd::MACH + static_cast<std::size_t>(im) - 1);
}

void panel_drag(std::size_t rec, std::size_t inp, std::size_t area, int im, const char* routid) {
  WordSpan g = st().vtdata.sub(rec, 195);
  WordSpan in = st().vti.from(inp);
  zero_lift_drag(g, st().whaero.sub(area, 55), in, in[surfi::TYPE].is_text("STRA"),
                 panel_mach(im), kPanelEnds, routid);
}

void first_row(WordSpan r, float cd0, int n) {
  for (std::size_t q : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA}) {
    r.set(q, 0.0f);
    for (int i = 1; i < n; ++i) r.set(q + static_cast<std::size_t>(i), NOTCMP);
  }
  r.set(iom::CD, cd0);
  r.set(iom::CA, cd0);
}

}  // namespace

void VTDRAG(int& im) { panel_drag(vtdata::VT, 0, 212, im, "VTDRAG"); }
void VFDRAG(int& im) { panel_drag(vtdata::VF, vti::VF, 267, im, "VFDRAG"); }

void M08O10() {
  st().overly.seti(overly::IOVLY, 8);
  int im = st().overly.ival(overly::IMACH);
  if (st().flolog.ival(flolog::LVTPLN) == 1) VTDRAG(im);
  if (st().flolog.ival(flolog::LVFPLN) == 1) VFDRAG(im);
  const int n = nangles();
  first_row(st().ivt.span(), st().whaero.r(231), n);
  first_row(st().ivf.span(), st().whaero.r(286), n);
}

}  // namespace veldor
