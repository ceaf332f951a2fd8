// The transonic pass of one flight condition: the once-per-case fairing
// passes of a straight-tapered configuration, then the transonic method
// steps, the dumps, the dynamic derivatives and the coefficient pages.
#include <algorithm>

#include "dynamic/dynamic.hpp"
#include "lookup/lookup.hpp"
#include "output/pages.hpp"
#include "run/run.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"
#include "supersonic/supersonic.hpp"
#include "transonic/transonic.hpp"

namespace veldor {

const TransonicSteps& program_transonic_steps() {
  static constexpr TransonicSteps kSteps = {
      &M51O63, &EXSUBT, &MAIN01, &MAIN04, &M18O22, &M06O06, &M19O23, &M24O30, &M25O31,
      &M29O35, &M17O21, &M35O43, &M49O61, &M43O53, &M46O56, &M12O14, &TRANWB, &TRANHB,
      &TRANCD, &TRANCM, &TRHTCM, &TRACM0, &SETUP2, &WBTRA,  &SECLEV};
  return kSteps;
}

const TransonicSteps& transonic_steps() {
  const State& s = st();
  return s.run.transonic_steps ? *s.run.transonic_steps : program_transonic_steps();
}

namespace {

bool given(Wd<lay::Flolog> w) { return st().flolog.ival(w) == 1; }

// The transonic body presets: the first-angle side force and yawing moment
// from the lift and moment slopes, no normal or axial force yet, the later
// angles blank and no rolling moment. A slope without a value gives its
// marker to the sideslip derivative.
void body_presets() {
  State& s = st();
  View<lay::Iom> b = s.ibody.part<lay::Iom>();
  const float cla = b.r(iom::CLA), cma = b.r(iom::CMA);
  const float cbarr = s.option.r(option::CBARR), blref = s.option.r(option::BLREF);
  b.set(iom::CYB, is_marker(cla) ? cla : -cla);
  if (is_marker(cma))
    b.set(iom::CNB, cma);
  else if (is_marker(cbarr) || is_marker(blref) || blref == 0.0f)
    b.set(iom::CNB, UNUSED);
  else
    b.set(iom::CNB, -cma * cbarr / blref);
  const int n = angle_count();
  for (int i = 0; i < n; ++i) {
    b.set(iom::CN + i, UNUSED);
    b.set(iom::CA + i, UNUSED);
    if (i > 0) {
      for (const auto& a : {iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA, iom::CYB,
                            iom::CNB})
        b.set(a + i, NOTCMP);
    }
  }
  for (int i = 0; i < 20; ++i) b.set(iom::CLB + i, 0.0f);
}

}  // namespace

void M24O30() {
  State& s = st();
  const TransonicSteps& call = transonic_steps();
  s.overly.seti(overly::IOVLY, 24);
  if (given(flolog::LWING)) call.TRANWB();
  if (given(flolog::LHT)) call.TRANHB();
  call.EXSUBT();
  body_presets();
  call.TRANCD();
}

void M25O31() {
  const TransonicSteps& call = transonic_steps();
  st().overly.seti(overly::IOVLY, 25);
  if (given(flolog::LWING)) call.TRANCM();
  if (given(flolog::LHT)) call.TRHTCM();
  if (given(flolog::LBODY)) call.TRACM0();
}

void M35O43() {
  State& s = st();
  const TransonicSteps& call = transonic_steps();
  s.overly.seti(overly::IOVLY, 35);
  if (s.overly.ival(overly::IFAIR) < 0) call.SETUP2();
  if (s.overly.ival(overly::IFAIR) > 0) {
    call.WBTRA();
    call.SECLEV();
  }
}

void MAIN03() {
  State& s = st();
  const TransonicSteps& call = transonic_steps();
  const bool body = given(flolog::LBODY), wing = given(flolog::LWING), ht = given(flolog::LHT);

  // 1. The second-level method applies unless a given surface is of another
  // planform type.
  const bool straight = (!wing || s.wingi.is_text(surfi::TYPE, "STRA")) &&
                        (!ht || s.hti.is_text(surfi::TYPE, "STRA"));
  s.level2.seti(level2::IFLAG2, straight ? 1 : 0);

  // 2. Fairing passes, once per case: the force-break Mach numbers, then each
  // pass SETUP2 prepares, the subsonic ones (codes -2 to -5) by MAIN01 and the
  // supersonic ones (-6, -7) by MAIN04, until SETUP2 has closed the passes
  // (-8). The code SETUP2 chose is put back after each pass, so that a step
  // of the pass that uses the word for its own ends cannot derail the loop.
  if (s.level2.ival(level2::IFLAG1) == 0 && straight) {
    s.overly.seti(overly::IFAIR, -1);
    call.M24O30();
    for (int guard = 0; guard < 8; ++guard) {
      call.M35O43();
      const int code = s.overly.ival(overly::IFAIR);
      if (code < -7 || code >= 0) break;
      if (code >= -5) call.MAIN01();
      if (code == -6 || code == -7) call.MAIN04();
      s.overly.seti(overly::IFAIR, code);
    }
  }

  // 3-8. The condition itself.
  s.overly.seti(overly::IFAIR, 1);
  s.overly.seti(overly::IPASS, 1);
  call.M51O63();
  call.EXSUBT();
  call.M18O22();
  if (body) {
    call.M06O06();
    call.M19O23();
  }
  call.M24O30();
  if (s.level2.ival(level2::IFLAG2) == 1) call.M25O31();
  call.EXSUBT();

  // 9-10. Sideslip, downwash and the second-level fairing.
  if (body && (wing || ht)) {
    call.M29O35();
    call.M17O21();
  }
  call.M35O43();

  // 11-13. Dumps, dynamic derivatives, pages.
  call.M49O61();
  if (given(flolog::LDAMP)) {
    s.overly.seti(overly::IPASS, 3);
    call.M51O63();
    if (wing) call.M43O53();
    call.M46O56();
  }
  call.M12O14();
  s.level2.seti(level2::IFLAG2, 0);
}

}  // namespace veldor
