// Supersonic combinations: wing-body and body-tail with the vertical panels
// (M20O24), downwash and dynamic-pressure ratio at the horizontal tail
// (M21O25), wing-body-tail and complete configuration (M28O34).
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "run/run.hpp"
#include "subsonic/combos.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic/surface.hpp"
#include "supersonic/supersonic.hpp"

namespace veldor {

namespace supersonic {

namespace {

bool given(Wd<lay::Flolog> w) { return st().flolog.ival(w) == 1; }

// CN and CA of every angle from CL and CD; CLA of the later angles from the
// slope of the lift curve through the angles that have a lift, CMA not
// computed there.
void complete_rows(View<lay::Iom> r, int n) {
  const State& s = st();
  const auto nn = static_cast<std::size_t>(n);
  const Reals al(&s.flgtcd[flgtcd::ALSCHD], nn), cl(&r[iom::CL], nn);
  for (int i = 0; i < n; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    const float l = r.r(iom::CL + i), d = r.r(iom::CD + i);
    r.set(iom::CN + i, combo::resolve(d, l, std::sin(a), std::cos(a)));
    r.set(iom::CA + i, combo::resolve(d, l, std::cos(a), -std::sin(a)));
    if (i == 0) continue;
    const float slope = combo::slope_of_values(al[static_cast<std::size_t>(i)], al, cl, "CLA ", "M20O24");
    // Without a lift curve the slope has no method.
    r.set(iom::CLA + i, slope == NOTCMP ? UNUSED : slope);
    r.set(iom::CMA + i, NOTCMP);
  }
}

// A value that overflowed (input far outside the charts' ranges) is no
// result: the rows of the block keep none that is not a number.
void keep_finite(View<lay::Iom> r, int n) {
  for (auto a : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
    for (int i = 0; i < n; ++i) r.set(a + i, combo::finite_or_notcmp(r.r(a + i)));
}

// Row 1 of a vertical panel: its zero-lift drag (unless a measured value
// stands there) with no lift and no moment; the later rows not computed.
void panel_rows(View<lay::Iom> r, float cd0, int n) {
  if (r.r(iom::CD) == UNUSED) r.set(iom::CD, cd0);
  for (auto a : {iom::CL, iom::CM, iom::CN, iom::CLA, iom::CMA}) r.set(a, 0.0f);
  r.set(iom::CA, r.r(iom::CD));
  for (auto a : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
    for (int i = 1; i < n; ++i) r.set(a + i, NOTCMP);
}

}  // namespace
}  // namespace supersonic

void M20O24() {
  using namespace supersonic;
  State& s = st();
  s.overly.seti(overly::IOVLY, 20);
  const bool body = given(flolog::LBODY), wing = given(flolog::LWING), ht = given(flolog::LHT);
  const int n = angle_count();
  if (wing && body) SUPWB();
  if (ht && body) SUPHB();
  for (int i = 0; i < n; ++i) s.ibwv.set(iom::CD + i, s.ibw.r(iom::CD + i));
  const int im = s.overly.ival(overly::IMACH);
  if (given(flolog::LVTPLN)) VRTCDO(im);
  if (given(flolog::LVFPLN)) VFCDO(im);
  SUPCM0();

  panel_rows(s.ivt.part<lay::Iom>(), s.wbhcal.r(wbhcal::stp::CD0VT), n);
  panel_rows(s.ivf.part<lay::Iom>(), s.wbhcal.r(wbhcal::stp::CD0VF), n);

  if (body && wing) {
    complete_rows(s.ibw.part<lay::Iom>(), n);
    for (auto a : {iom::CL, iom::CM, iom::CLA, iom::CMA})
      for (int i = 0; i < n; ++i) s.ibwv.set(a + i, s.ibw.r(a + i));
    for (int i = 0; i < n; ++i) {
      const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
      const float l = s.ibwv.r(iom::CL + i), d = s.ibwv.r(iom::CD + i);
      s.ibwv.set(iom::CN + i, combo::resolve(d, l, std::sin(a), std::cos(a)));
      s.ibwv.set(iom::CA + i, combo::resolve(d, l, std::cos(a), -std::sin(a)));
    }
  }
  if (body && ht) complete_rows(s.ibh.part<lay::Iom>(), n);

  if (body && given(flolog::LVTPLN)) {
    const float panels = combo::value_or_zero(s.ivt.r(iom::CD)) + combo::value_or_zero(s.ivf.r(iom::CD));
    for (auto a : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
      for (int i = 0; i < n; ++i) s.ibv.set(a + i, s.ibody.r(a + i));
    for (int i = 0; i < n; ++i)
      if (!is_marker(s.ibv.r(iom::CD + i))) s.ibv.set(iom::CD + i, s.ibv.r(iom::CD + i) + panels);
  }
  for (Block* b : {&s.ibw, &s.ibh, &s.ibv, &s.ibwv, &s.ivt, &s.ivf}) keep_finite(b->part<lay::Iom>(), n);
}

void M21O25() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 21);
  const int leps = s.exper.ival(exper::IXEPS) != 0 ? 1 : 0;
  if (leps == 1) EXSUBT();
  supersonic::SDWASH(s.overly.ival(overly::IMACH), leps);
  const int n = angle_count();
  for (auto a : {idwash::QOQINF, idwash::EPSLON, idwash::DEODA})
    for (int i = 0; i < n; ++i) s.idwash.set(a + i, combo::finite_or_notcmp(s.idwash.r(a + i)));
  EXSUBT();
}

void M28O34() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 28);
  EXSUBT();
  const int lq = s.exper.ival(exper::IXQ) != 0 ? 1 : 0;
  const int ldeda = s.exper.ival(exper::IXDEDA) != 0 ? 1 : 0;
  supersonic::SUPWBT(ldeda, lq);
  const int n = angle_count();
  for (Block* b : {&s.ibwh, &s.ibwhv}) supersonic::keep_finite(b->part<lay::Iom>(), n);
  for (auto a : {whwb::EPSEFF, whwb::DEDAEF})
    for (int i = 0; i < n; ++i) s.whwb.set(a + i, combo::finite_or_notcmp(s.whwb.r(a + i)));
  for (auto a : {iom::CL, iom::CLA, iom::CMA})
    for (int i = 0; i < n; ++i) s.ibwhv.set(a + i, s.ibwh.r(a + i));
}

}  // namespace veldor
