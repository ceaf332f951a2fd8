// A wing-alone and a tail-alone case run from their input words through the
// geometry, the zero-Mach pass and the subsonic pass to their pages.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "golden_page.hpp"
#include "geometry/geometry.hpp"
#include "output/io.hpp"
#include "run/run.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

// The case as its namelists and the section module leave the input records:
// FLTCON Mach 0.3, seven angles, RNNUB 3.0E6; OPTINS SREF 200; a straight
// tapered planform of root chord 6, tip chord 4, semi-span 20, unswept at the
// quarter chord, with a cambered 12 % section.
void small_case(bool tail) {
  reset_state();
  State& s = st();
  s.units.open_scratch(kListing);
  s.units.open_scratch(kExtrap);
  INITZE();
  s.caseid.seti(caseid::DIMSYS, 1);
  s.flgtcd.set(flgtcd::NMACH, 1.0f);
  s.flgtcd.set(flgtcd::MACH, 0.3f);
  s.flgtcd.set(flgtcd::RNNUB, 3.0e6f);
  const float al[] = {-2, 0, 2, 4, 6, 8, 10};
  s.flgtcd.set(flgtcd::NALPHA, 7.0f);
  for (int i = 0; i < 7; ++i) s.flgtcd.set(flgtcd::ALSCHD + i, al[i]);
  s.option.set(option::SREF, 200.0f);
  s.option.set(option::CBARR, 5.0f);
  s.option.set(option::ROUGFC, 0.00016f);
  s.syntss.set(syntss::SCALE, 1.0f);
  s.flolog.seti(flolog::LFLTCN, 1);
  s.flolog.seti(flolog::LOPTNS, 1);
  s.flolog.seti(tail ? flolog::LHT : flolog::LWING, 1);
  WordSpan in = tail ? s.hti.span() : s.wingi.span();
  s.flolog.seti(flolog::LSUBS, 1);
  in.set(surfi::CHRDTP, 4.0f);
  in.set(surfi::SSPNE, 20.0f);
  in.set(surfi::SSPN, 20.0f);
  in.set(surfi::CHRDR, 6.0f);
  in.set(surfi::SAVSI, 0.0f);
  in.set(surfi::CHSTAT, 0.25f);
  in.set(surfi::TWISTA, 0.0f);
  in[surfi::TYPE].set_text("STRA");
  in.set(surfi::CLALPA, 0.1f);
  in.set(surfi::CLMAX, 1.5f);
  in.set(surfi::CLMAXL, 1.55f);
  in.set(surfi::CLAMO, 0.098f);
  in.set(surfi::ALPHA0, -2.0f);
  in[surfi::CAMBER].set_logical(true);
  in.set(surfi::TOVC, 0.12f);
  in.set(surfi::TOVCO, 0.12f);
  in.set(surfi::XOVC, 0.3f);
  in.set(surfi::XOVCO, 0.3f);
  in.set(surfi::DELTAY, 3.2f);
  in.set(surfi::LERI, 0.0158f);
  in.set(surfi::LERO, 0.0158f);
  in.set(surfi::CM0, -0.05f);
  in.set(surfi::ARCL, 3.0f);
  // The namelist reader's sweep degrees, the geometry step, the zero-Mach
  // pass, the per-case reset, then the condition as the dispatcher sets it.
  for (Surfdata* g : {&s.wingd, &s.htdata}) g->set(surf::SAVSIR, 0.0f);
  M02O02();
}

void run_condition(WordSpan block) {
  State& s = st();
  block[0].set_integer(1);
  for (Surfdata* g : {&s.wingd, &s.htdata}) {
    g->set(surf::CMACH, 0.3f);
    g->set(surf::BETA, std::sqrt(1.0f - 0.09f));
    g->set(surf::RNCUR, 3.0e6f);
  }
  s.overly.seti(overly::IMACH, 1);
  s.overly.seti(overly::IALT, 1);
  s.overly.seti(overly::IFAIR, 1);
  MAIN01();
}

using golden::compare;
using golden::expected;

GTEST_TEST(SubsonicPages, WingAlonePage) {
  small_case(false);
  State& s = st();
  CLMCH0(s.wingd, s.wingd.sub(surf::B), s.wingi.r(surfi::CLALPA),
         s.wingi.r(surfi::CLMAX), s.wingi.r(surfi::CLMAXL), s.wingi.r(surfi::CLAMO),
         s.iwing, 0);
  s.overly.seti(overly::IPASS, 1);
  M51O63();
  run_condition(s.iwing);
  // The slope is the lifting-line value of the planform (A = 8, section slope
  // 0.1 per degree at Mach 0.3) and the zero-lift drag that of its skin friction.
  const double beta = std::sqrt(0.91), a = 8.0, kk = 2 * M_PI * a / (0.1 * 180 / M_PI);
  const double tc2 = s.wingd.angle(surf::SWC2).tan();
  const double cla = 2 * M_PI * a / (2 + std::sqrt(kk * kk * (1 + tc2 * tc2 / (beta * beta)) + 4));
  EXPECT_NEAR(s.iwing.r(iom::CLA), cla * M_PI / 180, 1e-6);
  compare(expected("wing_alone_page.txt"));
}

GTEST_TEST(SubsonicPages, TailAlonePage) {
  small_case(true);
  State& s = st();
  s.option.set(option::CBARR, 5.0f);
  CLMCH0(s.htdata, s.htdata.sub(surf::B), s.hti.r(surfi::CLALPA),
         s.hti.r(surfi::CLMAX), s.hti.r(surfi::CLMAXL), s.hti.r(surfi::CLAMO), s.iht, 1);
  s.overly.seti(overly::IPASS, 1);
  M51O63();
  run_condition(s.iht);
  compare(expected("tail_alone_page.txt"));
}

}  // namespace
}  // namespace veldor
