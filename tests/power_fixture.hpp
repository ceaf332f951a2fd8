// A wing-body-tail configuration for the power-effect, low-aspect-ratio and
// ground-effect tests: input words as the namelists leave them, the planform
// geometry computed, and free-air results filled in by hand.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "blocks/state.hpp"
#include "case.hpp"
#include "geometry/geometry.hpp"
#include "output/io.hpp"
#include "run/run.hpp"

namespace veldor::powertest {

// The reference, synthesis, body and planform cards of a light trainer for
// the decks run through the program (the flight conditions and section
// cards, which differ per deck, go around them).
inline constexpr const char* kTrainerCards = R"( $OPTINS SREF=160.0,CBARR=5.2,BLREF=32.0$
 $SYNTHS XCG=8.6,ZCG=0.0,XW=6.9,ZW=-1.1,ALIW=1.5,XH=21.0,ZH=0.6,ALIH=-1.0$
 $BODY NX=10.0,X=0.0,1.0,2.5,4.5,7.0,10.0,14.0,18.0,21.5,24.0,
   R=0.0,0.8,1.3,1.7,1.9,1.9,1.6,1.1,0.7,0.4$
 $WGPLNF CHRDTP=4.2,SSPNE=14.2,SSPN=16.0,CHRDR=5.8,SAVSI=2.0,
   CHSTAT=0.25,TWISTA=-2.0,DHDADI=5.0,TYPE=1.0$
 $HTPLNF CHRDTP=2.2,SSPNE=5.6,SSPN=6.2,CHRDR=3.6,SAVSI=8.0,
   CHSTAT=0.25,TWISTA=0.0,TYPE=1.0$
)";

inline void set_planform(View<lay::SurfI> in, float ct, float sspne, float sspn, float cr, float sweep) {
  in.set(surfi::CHRDTP, ct);
  in.set(surfi::SSPNE, sspne);
  in.set(surfi::SSPN, sspn);
  in.set(surfi::CHRDR, cr);
  in.set(surfi::SAVSI, sweep);
  in.set(surfi::CHSTAT, 0.0f);
  in.set(surfi::TWISTA, 0.0f);
  in.set_text(surfi::TYPE, "STRA");
  in.set(surfi::TOVC, 0.12f);
  in.set(surfi::CM0, -0.04f);
}

// Mach 0.3, angles -4, 0, 4, 8, 12; SREF 200, CBARR 6; a straight-tapered
// wing of semi-span 18 (exposed 16) and root chord 8, with a horizontal tail
// when tail is set.
inline void configuration(bool tail, std::initializer_list<float> angles = {-4, 0, 4, 8, 12}) {
  testcase::fresh({kListing, kExtrap});
  State& s = st();
  const int n = testcase::condition({.mach = 0.3f, .alpha = angles, .rnnub = 3.0e6f});
  s.flgtcd.set(flgtcd::STMACH, 0.6f);
  s.flgtcd.set(flgtcd::TSMACH, 1.4f);
  testcase::references(200.0f, 6.0f, 0.00016f);
  s.syntss.set(syntss::SCALE, 1.0f);
  s.syntss.set(syntss::XCG, 12.0f);
  s.syntss.set(syntss::XW, 8.0f);
  s.syntss.set(syntss::ZW, -1.0f);
  s.syntss.set(syntss::ALIW, 0.0f);
  s.syntss.set(syntss::ZCG, 0.0f);
  s.syntss.set(syntss::XH, 30.0f);
  s.syntss.set(syntss::ZH, 2.0f);
  s.syntss.set(syntss::ALIH, 0.0f);
  set_planform(s.wingi, 4.0f, 16.0f, 18.0f, 8.0f, 10.0f);
  s.wingd.angle(surf::SAVSIR).set_deg(10.0f);
  s.flolog.seti(flolog::LWING, 1);
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.seti(flolog::LSUBS, 1);
  if (tail) {
    set_planform(s.hti, 2.0f, 5.0f, 6.0f, 3.0f, 15.0f);
    s.htdata.angle(surf::SAVSIR).set_deg(15.0f);
    s.flolog.seti(flolog::LHT, 1);
  }
  M02O02();
  testcase::dispatch(n);
  M51O63();
}

inline float alpha(std::size_t i) { return st().flgtcd.r(flgtcd::ALSCHD + i); }
inline int angles() { return st().overly.ival(overly::NALPHI); }

// Free-air results: the wing alone, the wing-body, and, with a tail, the
// downwash and the wing-body-tail configuration.
inline void free_air(bool tail) {
  State& s = st();
  for (std::size_t i = 0; i < static_cast<std::size_t>(angles()); ++i) {
    const float a = alpha(i);
    s.iwing.set(iom::CL + i, 0.075f * (a + 2.0f));
    s.iwing.set(iom::CD + i, 0.008f + 0.05f * s.iwing.r(iom::CL + i) * s.iwing.r(iom::CL + i));
    s.ibw.set(iom::CL + i, 0.08f * (a + 2.0f));
    s.ibw.set(iom::CD + i, 0.012f + 0.05f * s.ibw.r(iom::CL + i) * s.ibw.r(iom::CL + i));
    s.ibw.set(iom::CM + i, -0.02f - 0.01f * a);
    s.ibw.set(iom::CLA + i, 0.08f);
    s.ibw.set(iom::CMA + i, -0.01f);
    if (tail) {
      s.idwash.set(idwash::QOQINF + i, 0.95f);
      s.idwash.set(idwash::EPSLON + i, 0.4f * (a + 2.0f));
      s.idwash.set(idwash::DEODA + i, 0.4f);
      const float clh = 0.012f * (a - s.idwash.r(idwash::EPSLON + i));
      s.ibwh.set(iom::CL + i, s.ibw.r(iom::CL + i) + clh);
      s.ibwh.set(iom::CD + i, s.ibw.r(iom::CD + i) + 0.002f);
      s.ibwh.set(iom::CM + i, s.ibw.r(iom::CM + i) - 3.0f * clh);
      s.ibwh.set(iom::CLA + i, 0.087f);
      s.ibwh.set(iom::CMA + i, -0.03f);
    }
  }
}

inline std::string listing() {
  std::string out;
  for (const std::string& r : st().units.records(kListing)) out += r + "\n";
  return out;
}

}  // namespace veldor::powertest
