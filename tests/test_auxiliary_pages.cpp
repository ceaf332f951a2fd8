// The auxiliary and partial output pages, and the dynamic derivatives the
// page sets of the ground-effect passes print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "pages_fixture.hpp"

using namespace veldor;
using namespace veldor::pagetest;

namespace {

int count_text(const std::vector<std::string>& recs, const std::string& text) {
  int n = 0;
  for (const std::string& r : recs)
    for (std::size_t p = r.find(text); p != std::string::npos; p = r.find(text, p + 1)) ++n;
  return n;
}

}  // namespace

GTEST_TEST(GroundEffectPages, DynamicPagePrintsTheDynamicPassValuesNotTheDeviceWords) {
  fresh_case();
  State& s = st();
  s.flolog.seti(flolog::LWING, 1);
  s.flolog.seti(flolog::LDAMP, 1);
  s.iwing.seti(iom::SELECT, 1);
  s.iwing.set(iom::CLQ, 4.5f);
  s.iwing.set(iom::CMQ, -7.25f);
  for (int i = 1; i < 3; ++i) {
    s.iwing.set(iom::CLQ + i, NOTCMP);
    s.iwing.set(iom::CMQ + i, NOTCMP);
  }
  // The regime pass: dumps, dynamic pass, pages.
  M49O61();
  M12O14();
  EXPECT_EQ(count_text(listing(), "4.500E+00"), 1);
  // The high-lift pass writes its device results over words 201 on.
  s.iwing.fill(iom::dev::DCL, 99.0f);
  s.powr.fill(powr::ALL, 55.0f);
  // A ground-effect pass of the same condition: its dynamic page shows the
  // dynamic pass's values, and the device words are back after the pages.
  s.units.open_scratch(kListing);
  s.overly.seti(overly::IOVLY, 11);
  M12O14();
  EXPECT_EQ(count_text(listing(), "4.500E+00"), 1);
  EXPECT_EQ(count_text(listing(), "-7.250E+00"), 1);
  EXPECT_EQ(count_text(listing(), "9.900E+01"), 0);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(s.iwing.r(iom::dev::DCL + k), 99.0f);
  EXPECT_EQ(s.powr.sub(powr::DYN).r(powr::dyn::CLP0), 55.0f);
  // A ground-effect page set of a condition whose regime pass printed no
  // pages has no dynamic derivatives to show: NDM, never device words.
  M49O61();
  s.units.open_scratch(kListing);
  s.overly.seti(overly::IOVLY, 11);
  M12O14();
  EXPECT_EQ(count_text(listing(), "9.900E+01"), 0);
  EXPECT_EQ(count_text(listing(), "4.500E+00"), 0);
  EXPECT_GE(count_text(listing(), "NDM"), 3);
  EXPECT_EQ(s.iwing.r(iom::dev::DCL), 99.0f);
}
