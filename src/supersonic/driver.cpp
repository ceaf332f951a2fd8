// The supersonic pass of one flight condition: a pure sequencer of the
// method steps, each when its components were given, then the dumps, the
// dynamic derivatives and the coefficient pages. The transonic fairing
// passes (pass code -6 at Mach 1.4, -7 at Mach 1.1) stop before the output.
#include "blocks/state.hpp"
#include "dynamic/dynamic.hpp"
#include "output/pages.hpp"
#include "run/run.hpp"
#include "supersonic/supersonic.hpp"

namespace veldor {

const SupersonicSteps& program_supersonic_steps() {
  static constexpr SupersonicSteps kSteps = {
      &M51O63, &EXSUBT, &M26O32, &M19O23, &M18O22, &M27O33, &M22O26,
      &M20O24, &M21O25, &M28O34, &M56O70, &M32O40, &M23O27, &M49O61,
      &M43O53, &M44O54, &M54O66, &M45O55, &M46O56, &M12O14};
  return kSteps;
}

namespace {

bool given(Wd<lay::Flolog> w) { return st().flolog.ival(w) == 1; }

}  // namespace

void MAIN04() {
  State& s = st();
  const SupersonicSteps& call = s.run.supersonic_steps ? *s.run.supersonic_steps
                                                        : program_supersonic_steps();
  // 1. Fresh static pass, then measured data of this Mach index.
  s.overly.seti(overly::IPASS, 1);
  call.M51O63();
  call.EXSUBT();

  // 2. The supersonic methods have no ground-effect or power form (the
  // dispatcher's not-computed line tells the user).
  if (s.flgtcd.r(flgtcd::NGH) != UNUSED || given(flolog::LPROP) || given(flolog::LJET)) return;

  const bool body = given(flolog::LBODY), wing = given(flolog::LWING), ht = given(flolog::LHT);
  const bool vt = given(flolog::LVTPLN), vf = given(flolog::LVFPLN);

  // 3-6. Components alone.
  if (body) {
    if (s.flolog.ival(flolog::HYPERS) == 1 && round_count(s.bodyi.r(bodyi::METHOD)) == 1)
      call.M26O32();
    else
      call.M19O23();
  }
  if (wing || ht || vt || vf) call.M18O22();
  if (wing) call.M27O33();
  if (ht) call.M22O26();
  call.EXSUBT();

  // 7. Combinations and vertical panels.
  if (vt || vf || (body && (wing || ht))) {
    call.M20O24();
    call.EXSUBT();
  }

  // 8. Downwash and the wing-body-tail configuration: a straight-tapered wing
  // or any one measured downwash quantity of this Mach index.
  if (body && wing && ht) {
    const bool measured = s.exper.ival(exper::IXQ) != 0 || s.exper.ival(exper::IXEPS) != 0 ||
                          s.exper.ival(exper::IXDEDA) != 0;
    if (measured || s.wingi.is_text(surfi::TYPE, "STRA")) {
      call.M21O25();
      call.M28O34();
    } else {
      s.flolog.seti(flolog::LBUILD, 1);
      s.flolog.seti(flolog::LPART, 1);
      s.supdw.seti(supdw::NDWROW, 0);
    }
  }

  // 9-11. Panel areas, then the lateral step unless the panel areas deleted it.
  call.M56O70();
  s.overly.seti(overly::IHTOFF, 0);
  if (s.overly.ival(overly::IPASS) != 1) {
    if (vt || vf) call.M32O40();
    if (wing || ht || vt || vf) call.M23O27();
  }

  // 12. A transonic fairing pass keeps the results and prints nothing.
  if (s.overly.ival(overly::IFAIR) < 0) return;

  // 13-15. Dumps, dynamic derivatives, pages.
  call.M49O61();
  if (given(flolog::LDAMP)) {
    s.overly.seti(overly::IPASS, 3);
    call.M51O63();
    if (s.flolog.ival(flolog::HYPERS) != 1 && wing) {
      call.M43O53();
      call.M44O54();
      call.M54O66();
      call.M45O55();
    }
    call.M46O56();
  }
  call.M12O14();
}

}  // namespace veldor
