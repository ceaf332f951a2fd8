// The subsonic driver: step order, the BUILD and PART fallback, the early
// return of fairing passes and the words it fills itself.
#include <gtest/gtest.h>

#include "subsonic/subsonic.hpp"
#include "subsonic_fixture.hpp"

namespace veldor {
namespace {

using namespace testing_subsonic;

// Every test calls case_with to write a Mach 0.3 case at 0, 4 and 8 degrees into the shared state,
// runs MAIN01, and reads the results back through st(). Overrides go between the two calls,
// because case_with writes the defaults. A null wing_type leaves out the wing and its flag.
void case_with(bool body, const char* wing_type, bool tail) {
  fresh_records();
  set_mach(0.3f);
  set_angles({0, 4, 8});
  State& s = st();
  Planform p;
  p.mach = 0.3f;
  p.type = wing_type;
  if (wing_type) {
    set_surface(s.wingd, s.wingi, p);
    s.flolog.seti(flolog::LWING, 1);
  }
  if (tail) {
    Planform t;
    t.mach = 0.3f;
    t.a = 4.0f;
    t.sexp = 25.0f;
    set_surface(s.htdata, s.hti, t);
    s.flolog.seti(flolog::LHT, 1);
  }
  if (body) s.flolog.seti(flolog::LBODY, 1);
  // Zero sine and tangent with a cosine of one describe a wing without incidence, so the expected
  // positions below reduce to plain sums.
  for (Wd<lay::Bdata> w : {bdata::XCGWB, bdata::ZWAX, bdata::ZCG, bdata::SINIW, bdata::TANIW})
    s.bdata.set(w, 0.0f);
  s.bdata.set(bdata::COSIW, 1.0f);
  s.syntss.set(syntss::XW, 10.0f);
  for (Wd<lay::Exper> e : {exper::IXQ, exper::IXEPS, exper::IXDEDA}) s.exper.seti(e, 0);
}

GTEST_TEST(SubsonicDriver, NonStraightWingWithBodyAndTailFallsBackToBuildAndPart) {
  case_with(true, "DOUB", true);
  MAIN01();
  EXPECT_EQ(st().flolog.ival(flolog::LBUILD), 1);
  EXPECT_EQ(st().flolog.ival(flolog::LPART), 1);
  // All three experimental downwash quantities replace the fallback; fewer do not.
  for (int given = 1; given <= 3; ++given) {
    // Set up again for each count, which clears the flags raised in the previous round.
    case_with(true, "DOUB", true);
    const Wd<lay::Exper> w[] = {exper::IXQ, exper::IXEPS, exper::IXDEDA};
    for (int k = 0; k < given; ++k) st().exper.seti(w[k], 1);
    MAIN01();
    EXPECT_EQ(st().flolog.ival(flolog::LBUILD), given == 3 ? 0 : 1) << given;
  }
  // Same body and tail, so the wing type alone decides the fallback.
  case_with(true, "STRA", true);
  MAIN01();
  EXPECT_EQ(st().flolog.ival(flolog::LBUILD), 0);
}

GTEST_TEST(SubsonicDriver, ComputesTheGivenSurfacesAndFillsItsOwnWords) {
  case_with(false, "STRA", true);
  st().wingd.set(surf::XMACQC, 2.5f);
  MAIN01();
  EXPECT_NE(st().iwing.r(iom::CL + 2), UNUSED);
  EXPECT_NE(st().iht.r(iom::CM + 2), UNUSED);
  EXPECT_EQ(st().ivt.r(iom::CD), UNUSED);  // no vertical panel step
  // XW of 10 plus XMACQC of 2.5.
  EXPECT_FLOAT_EQ(st().bdata.r(bdata::XMACW), 12.5f);
  // XAC is a fraction of CHRDRE, so the product is a length.
  const float xac = st().whaero.sub(whaero::C).r(whaero::XAC) * st().wingd.r(surf::CHRDRE);
  EXPECT_FLOAT_EQ(st().bdata.r(bdata::XACW), xac);
  EXPECT_FLOAT_EQ(st().bdata.r(bdata::XACCG), -xac);
  // Section data of the Mach index are copied for absent surfaces too.
  EXPECT_EQ(st().vtdata.sub(vtdata::VT).r(surf::CLASEC), UNUSED);
  EXPECT_EQ(st().vtdata.sub(vtdata::VF).r(surf::CLMSEC), UNUSED);
}

GTEST_TEST(SubsonicDriver, FairingPassReturnsBeforeTheDynamicPass) {
  for (int fair : {1, -2}) {
    case_with(false, "STRA", false);
    // Without LDAMP a full pass also leaves IPASS at 1, as the last case shows, and the early
    // return could not be told apart.
    st().flolog.seti(flolog::LDAMP, 1);
    st().overly.seti(overly::IFAIR, fair);
    MAIN01();
    EXPECT_EQ(st().overly.ival(overly::IPASS), fair < 0 ? 1 : 3) << fair;
  }
  case_with(false, "STRA", false);
  MAIN01();
  EXPECT_EQ(st().overly.ival(overly::IPASS), 1);
}

}  // namespace
}  // namespace veldor
