// The body-alone page of a cone-cylinder body of revolution: its values from
// the input words (as the case checks and unit conversion leave them) through
// the subsonic pass, and its page from the input deck through the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "deck_fixture.hpp"
#include "pins.hpp"
#include "output/io.hpp"
#include "run/checks.hpp"
#include "run/run.hpp"
#include "run/veldor.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

// DIM IN; FLTCON MACH 0.5, ALT 10000, ALSCHD 0 to 20 by 4; BODY X 0, 6, 12,
// 18, 24, 36, 48, 60 with R 0 to 6 over the cone and 6 on the cylinder;
// OPTINS SREF 113.1, CBARR 12, BLREF 12. Lengths in feet after conversion.
void cone_cylinder_case() {
  reset_state();
  State& s = st();
  s.units.open_scratch(kListing);
  s.units.open_scratch(kExtrap);
  INITZE();
  s.caseid.seti(caseid::DIMSYS, 2);
  s.flgtcd.set(flgtcd::NMACH, 1.0f);
  s.flgtcd.set(flgtcd::MACH, 0.5f);
  s.flgtcd.set(flgtcd::NALPHA, 6.0f);
  for (int i = 0; i < 6; ++i) s.flgtcd.set(flgtcd::ALSCHD + i, 4.0f * static_cast<float>(i));
  s.flgtcd.set(flgtcd::NALT, 1.0f);
  s.flgtcd.set(flgtcd::ALT, 10000.0f / 12.0f);
  float t = 0.0f, p = 0.0f;
  ATMOS(s.flgtcd.r(flgtcd::ALT), t, p);
  s.flgtcd.set(flgtcd::TINF, t);
  s.flgtcd.set(flgtcd::PINF, p);
  complete_condition(1, 1, true, false, true);
  s.option.set(option::SREF, 113.1f / 144.0f);
  s.option.set(option::CBARR, 1.0f);
  s.option.set(option::BLREF, 1.0f);
  s.option.set(option::ROUGFC, 0.16e-3f);
  const float x[] = {0, 6, 12, 18, 24, 36, 48, 60}, r[] = {0, 1.5f, 3, 4.5f, 6, 6, 6, 6};
  s.bodyi.set(bodyi::NX, 8.0f);
  for (std::size_t i = 0; i < 8; ++i) {
    const float rf = r[i] / 12.0f;
    s.bodyi.set(bodyi::X + i, x[i] / 12.0f);
    s.bodyi.set(bodyi::R + i, rf);
    s.bodyi.set(bodyi::S + i, PI * rf * rf);
    s.bodyi.set(bodyi::P + i, 2.0f * PI * rf);
  }
  s.syntss.set(syntss::SCALE, 1.0f);
  s.bodyi.set(bodyi::BNOSE, 1.0f);
  s.bodyi.set(bodyi::ELLIP, 1.0f);
  s.flolog.seti(flolog::LFLTCN, 1);
  s.flolog.seti(flolog::LOPTNS, 1);
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.seti(flolog::LSUBS, 1);
  s.flolog.seti(flolog::LCASID, 1);
  const std::string_view title = "CONE-CYLINDER BODY OF REVOLUTION";
  for (std::size_t k = 0; k < 74; ++k)
    s.caseid[caseid::IDTEXT + k].set_text(k < title.size() ? title.substr(k, 1) : " ");
  s.bdata.set(bdata::ALBOFF, 0.0f);
  for (std::size_t i = 0; i < 6; ++i) s.bdata.set(bdata::ALPHAB + i, s.flgtcd.r(flgtcd::ALSCHD + i));
  // The per-pass reset, then the condition as the dispatcher sets it.
  s.overly.seti(overly::NALPHI, 6);
  s.overly.seti(overly::IPASS, 1);
  M51O63();
  s.ibody.seti(iom::SELECT, 1);
  s.wingd.set(surf::CMACH, 0.5f);
  s.overly.seti(overly::IMACH, 1);
  s.overly.seti(overly::IALT, 1);
  s.overly.seti(overly::IFAIR, 1);
}

GTEST_TEST(BodyAlonePage, ConeCylinderValues) {
  cone_cylinder_case();
  MAIN01();
  const State& s = st();
  // Independent values for this body (l = 5 ft, d = 1 ft, a 2 ft cone): the
  // slender-body slope 2 (k2 - k1) Smax / SREF with k2 - k1 = 0.825 at
  // fineness 5; the zero-lift drag from the skin friction at Re = 1.727E7 and
  // Mach 0.5, the form factor and the base drag of the full base; and at 20
  // degrees the potential plus the cross-flow force of the part behind
  // x0 = 0.905 l, with eta = 0.615 and cdc = 1.2.
  const float sref = 113.1f / 144.0f, smax = PI / 4.0f;
  EXPECT_NEAR(s.ibody.r(iom::CLA) * RAD, 2.0f * 0.825f * smax / sref, 1e-5f);
  EXPECT_NEAR(s.bdata.r(bdata::CD0), 0.17862f, 0.005f * 0.17862f);
  const float cnv = 2.0f * std::pow(std::sin(20.0f / RAD), 2.0f) * 0.615f * 1.2f * 0.5f * 0.475f / sref;
  EXPECT_NEAR(s.ibody.r(iom::CN + 5), s.ibody.r(iom::CLA) * 20.0f + cnv, 1e-5f);
  // The lift is the normal and axial force resolved: at 20 degrees
  // CD = CD0 + CN sin(alpha), CL = (CN - CD sin(alpha)) / cos(alpha).
  const float a = 20.0f / RAD, cn = s.ibody.r(iom::CN + 5);
  const float cd = s.bdata.r(bdata::CD0) + cn * std::sin(a);
  EXPECT_NEAR(s.ibody.r(iom::CD + 5), cd, 1e-6f);
  EXPECT_NEAR(s.ibody.r(iom::CL + 5), (cn - cd * std::sin(a)) / std::cos(a), 1e-6f);
}


GTEST_TEST(BodyAlonePage, ConeCylinderDeckPrintsItsPage) {
  const auto out = testing_deck::run_deck(golden::data("body_alone.inp"), "body_page");
  ASSERT_FALSE(out.empty()) << "the program did not end normally";
  const auto page = pins::body_alone_page(out);
  ASSERT_FALSE(page.empty()) << "no body-alone page";
  EXPECT_GE(golden::check_force_rows(page, "body alone"), 1);
  golden::compare(page, golden::pin("body_alone_page.txt"), "body_alone_page.txt");
}

}  // namespace
}  // namespace veldor
