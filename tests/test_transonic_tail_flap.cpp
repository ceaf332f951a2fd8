// A flap on the horizontal tail at a transonic condition, through the whole
// program: the transonic pass leaves the tail's Mach-0.6 lift-curve slope in
// its transonic record, and the device pass computes the flap's lift from
// it. Checked against the lifting-line slope of the exposed tail at Mach 0.6
// and against the same flap at a subsonic Mach 0.6 condition, of which the
// transonic increment is the rescaling by the ratio of the two slopes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "program_fixture.hpp"
#include "run/dispatch.hpp"

namespace veldor {
namespace {

using testing_program::run_program;

// A body, a wing and a horizontal tail with a flap on the tail given by its
// section lift increments; the condition's Mach number and the tail's
// section slope at that Mach number are the deck's parameters.
std::string deck(const char* mach, const char* tail_clalpa) {
  return std::string(
             "CASEID TAIL FLAP\n"
             " $FLTCON NMACH=1.0,MACH=") +
         mach +
         ",NALPHA=3.0,ALSCHD=0.0,2.0,4.0,\n"
         "   NALT=1.0,ALT=20000.0$\n"
         " $OPTINS SREF=160.0,CBARR=5.2,BLREF=32.0$\n"
         " $SYNTHS XCG=8.6,ZCG=0.0,XW=6.9,ZW=-1.1,ALIW=1.5,XH=21.0,ZH=0.6,\n"
         "   ALIH=-1.0$\n"
         " $BODY NX=10.0,X=0.0,1.0,2.5,4.5,7.0,10.0,14.0,18.0,21.5,24.0,\n"
         "   R=0.0,0.8,1.3,1.7,1.9,1.9,1.6,1.1,0.7,0.4,\n"
         "   BNOSE=1.0,BTAIL=1.0,BLN=7.0,BLA=10.0$\n"
         " $WGPLNF CHRDTP=4.2,SSPNE=14.2,SSPN=16.0,CHRDR=5.8,SAVSI=20.0,\n"
         "   CHSTAT=0.25,TWISTA=0.0,TYPE=1.0$\n"
         " $WGSCHR TOVC=0.08,XOVC=0.35,DELTAY=2.0,CLAMO=0.105,\n"
         "   CLALPA=0.105,CLMAX=1.2,CLMAXL=1.3$\n"
         " $HTPLNF CHRDTP=2.2,SSPNE=5.6,SSPN=6.2,CHRDR=3.6,SAVSI=25.0,\n"
         "   CHSTAT=0.25,TWISTA=0.0,TYPE=1.0$\n"
         " $HTSCHR TOVC=0.07,XOVC=0.35,DELTAY=1.8,CLAMO=0.100,\n"
         "   CLALPA=" +
         tail_clalpa +
         ",CLMAX=1.0,CLMAXL=1.0$\n"
         " $SYMFLP FTYPE=1.0,NDELTA=2.0,DELTA=-10.0,10.0,SCLD=-0.6,0.6,\n"
         "   PHETE=0.05,PHETEP=0.05,CHRDFI=1.1,CHRDFO=0.7,SPANFI=0.6,SPANFO=5.8$\n"
         "NEXT CASE\n";
}

struct Flap {
  float dcl[2] = {UNUSED, UNUSED};  // D(CL) at -10 and 10 degrees
  float cla = UNUSED;               // the surface slope the device pass rescales by
  float cla_here = UNUSED;          // the tail's slope at the condition itself
  double closed = 0;                // the lifting-line slope of the exposed tail at Mach 0.6
};

Flap seen;
bool transonic_run = false;

// Before the device pages print: what the regime and device passes left.
void observe_then_print() {
  const State& s = st();
  for (int k = 0; k < 2; ++k) seen.dcl[k] = s.iwing.r(iom::dev::DCL + k);
  seen.cla = transonic_run ? s.sbeta.sub(sbeta::TRAH).r(sbeta::tra::CLA06) : s.iht.r(iom::CLA);
  seen.cla_here = s.iht.r(iom::CLA);
  // 2 pi A / (2 + sqrt((A / kappa)^2 (beta^2 + tan^2 of the half-chord
  // sweep) + 4)) per radian at beta 0.8 on the exposed tail, kappa the
  // Mach-0 section slope over 2 pi.
  const double a = s.htdata.r(surf::AREXP);
  const double t = s.htdata.angle(surf::SWC2I).tan();
  const double kappa = 0.100 * 57.29578 / (2 * M_PI);
  const double f08 = 2 + std::sqrt(a * a / (kappa * kappa) * (0.64 + t * t) + 4);
  seen.closed = 2 * M_PI * a / f08 / 57.29578 * s.htdata.r(surf::SEXP) / 160.0;
  program_routes().M39O47();
}

Flap run(const char* mach, bool transonic) {
  seen = Flap{};
  transonic_run = transonic;
  const auto r = run_program(deck(mach, "0.125"), [] {
    static DispatchRoutes routes = program_routes();
    routes.M39O47 = &observe_then_print;
    st().run.routes = &routes;
  });
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_EQ(r.listing.find("NOT COMPUTED"), std::string::npos);
  EXPECT_NE(r.listing.find("TAIL PLAIN TRAILING-EDGE FLAP CONFIGURATION"), std::string::npos);
  return seen;
}

GTEST_TEST(TransonicTailFlap, LiftFromTheTailSlopeAtMachPointSix) {
  // The transonic condition: the tail's Mach-0.6 slope is in its record and
  // is the closed form; the flap's lift increments are values, odd in the
  // deflection.
  const Flap tr = run("0.9", true);
  ASSERT_NE(tr.cla, UNUSED);
  EXPECT_NEAR(tr.cla, tr.closed, 1e-6 * tr.closed);
  for (float v : tr.dcl) {
    ASSERT_NE(v, UNUSED);
    ASSERT_TRUE(std::isfinite(v));
  }
  EXPECT_LT(tr.dcl[0], 0.0f);
  EXPECT_NEAR(tr.dcl[1], -tr.dcl[0], 1e-6);

  // The same flap at a subsonic Mach 0.6 with the section slope CLAMO / 0.8
  // that the transonic device pass takes: its increments scaled by the
  // ratio of the transonic record's slope to the subsonic tail's own, then
  // carried to the condition by the tail's slope there over its Mach-0.6
  // slope.
  const Flap sub = run("0.6", false);
  ASSERT_NE(sub.cla, UNUSED);
  ASSERT_NE(sub.dcl[1], UNUSED);
  // The subsonic chain's own tail slope at Mach 0.6 is the transonic
  // record's: the transonic table starts where the subsonic method ends.
  EXPECT_NEAR(sub.cla, tr.cla, 1e-5 * tr.cla);
  for (int k = 0; k < 2; ++k)
    EXPECT_NEAR(tr.dcl[k], sub.dcl[k] * tr.cla / sub.cla * (tr.cla_here / tr.cla), 1e-5 * std::fabs(tr.dcl[k]))
        << k;
}

}  // namespace
}  // namespace veldor
