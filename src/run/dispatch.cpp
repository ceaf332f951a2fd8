// The flight-condition dispatcher: the special hypersonic-control and
// transverse-jet branch, else the regime of the condition, the regime pass,
// the high-lift and control pass and ground effect.
#include "run/dispatch.hpp"

#include <cmath>

#include "blocks/state.hpp"
#include "controls/controls.hpp"
#include "output/pages.hpp"
#include "run/checks.hpp"
#include "run/not_computed.hpp"
#include "run/run.hpp"
#include "subsonic/subsonic.hpp"
#include "supersonic/supersonic.hpp"
#include "transonic/transonic.hpp"

namespace veldor {

const DispatchRoutes& program_routes() {
  static constexpr DispatchRoutes kRoutes = {&M51O63, &M48O60, &MAIN01, &M14O16, &M49O61,
                                             &M12O14, &MAIN03, &MAIN04, &MAIN05, &MAIN06,
                                             &MAIN07, &M39O47, &M42O52, &M47O57, &MAIN02};
  return kRoutes;
}

RegimeFlags regime_of(float mach, float stmach, float tsmach) {
  RegimeFlags r;
  r.supersonic = mach >= tsmach;
  r.subsonic = stmach >= mach;
  r.transonic = !r.supersonic && !r.subsonic;
  return r;
}

void MAIN00() {
  State& s = st();
  const DispatchRoutes& call = s.run.routes ? *s.run.routes : program_routes();
  Flolog& f = s.flolog;
  const int imach = s.overly.ival(overly::IMACH);
  const std::size_t im = static_cast<std::size_t>(imach);
  const float mach = s.flgtcd.r(flgtcd::MACH + im - 1);

  // Hypersonic control effectiveness and transverse-jet control replace
  // everything else for the condition. The static pass is reset at every
  // condition but the first of the case, which the reset before the loops
  // serves (the first Mach index recurs at every altitude under LOOP 2).
  const bool hyper = f.ival(flolog::LHYPEF) == 1 && f.ival(flolog::HYPERS) == 1 && mach >= 5.0f;
  const bool trnjet = f.ival(flolog::LTRNJT) != 0;
  if (hyper || trnjet) {
    s.overly.seti(overly::IPASS, 1);
    if (imach != 1 || s.overly.ival(overly::IALT) != 1) call.M51O63();
    if (hyper) call.M42O52();
    if (trnjet) call.M47O57();
    not_computed(NotComputedStage::Special);
    return;
  }

  // Regime of the condition.
  const RegimeFlags r = regime_of(mach, s.flgtcd.r(flgtcd::STMACH), s.flgtcd.r(flgtcd::TSMACH));
  f.seti(flolog::LSUPER, r.supersonic ? 1 : 0);
  f.seti(flolog::LSUBS, r.subsonic ? 1 : 0);
  f.seti(flolog::LTRANS, r.transonic ? 1 : 0);
  f.seti(flolog::LTRIMA, 0);

  // The condition in the surface records.
  const float beta = std::sqrt(std::fabs(1.0f - mach * mach));
  const float rn = s.flgtcd.r(flgtcd::RNNUB + im - 1);
  for (Surfdata* d : {&s.wingd, &s.htdata}) {
    d->set(surf::CMACH, mach);
    d->set(surf::BETA, beta);
    d->set(surf::RNCUR, rn);
  }
  s.vtdata.sub(vtdata::VT).set(surf::RNCUR, rn);
  s.vtdata.sub(vtdata::VF).set(surf::RNCUR, rn);

  // A condition that no method can use is told and not run.
  if (not_computed(NotComputedStage::Before)) return;

  s.overly.seti(overly::IFAIR, 1);
  s.overly.seti(overly::IPASS, 1);
  if (s.exper.ival(exper::NEXPR) > 0) {
    call.M51O63();
    call.M48O60();
  }

  // The regime pass.
  const bool larwb = f.ival(flolog::LLARWB) != 0;
  if (f.ival(flolog::LSUBS) == 1) {
    if (larwb) {
      call.M14O16();
      call.M49O61();
      call.M12O14();
    } else {
      call.MAIN01();
    }
  }
  if (!larwb) {
    if (f.ival(flolog::LTRANS) == 1) call.MAIN03();
    if (f.ival(flolog::LSUPER) == 1) call.MAIN04();

    // The high-lift and control pass.
    f.seti(flolog::LTRIMA, f.ival(flolog::LTRIM));
    const bool trim = f.ival(flolog::LTRIMA) == 1 && f.ival(flolog::LHT) == 1 &&
                      f.ival(flolog::LSUBS) == 1;
    if (f.ival(flolog::LSYMFL) != 0 || f.ival(flolog::LASYM) != 0 || trim) {
      s.overly.seti(overly::IPASS, 2);
      call.M51O63();
      if (f.ival(flolog::LSUBS) == 1)
        call.MAIN05();
      else if (f.ival(flolog::LTRANS) == 1)
        call.MAIN06();
      else if (f.ival(flolog::LSUPER) == 1)
        call.MAIN07();
      call.M39O47();
    }

    // Ground effect, which starts from the free-air results of a wing and
    // tail that have their section slopes.
    if (f.ival(flolog::LSUBS) == 1 && s.flgtcd.r(flgtcd::NGH) != UNUSED && ground_needs_slopes() == 0)
      call.MAIN02();
  }
  not_computed(NotComputedStage::After);
}

}  // namespace veldor
