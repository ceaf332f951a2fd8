// A wing-alone and a tail-alone case run from their input words through the
// geometry, the zero-Mach pass and the subsonic pass to their pages.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "golden_page.hpp"
#include "pins.hpp"
#include "geometry/geometry.hpp"
#include "output/io.hpp"
#include "run/run.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

// The lifting-line slope per degree of the small case's planform (aspect
// ratio 8, section slope 0.1 per degree, Mach 0.3), from the half-chord sweep
// of its record g.
double lifting_line_cla(const Surfdata& g) {
  const double beta = std::sqrt(0.91), a = 8.0, kk = 2 * M_PI * a / (0.1 * 180 / M_PI);
  const double tc2 = g.angle(surf::SWC2).tan();
  const double cla = 2 * M_PI * a / (2 + std::sqrt(kk * kk * (1 + tc2 * tc2 / (beta * beta)) + 4));
  return cla * M_PI / 180;
}



GTEST_TEST(SubsonicPages, WingAlonePage) {
  pins::surface_alone(false);
  State& s = st();
  // The slope is the lifting-line value of the planform.
  EXPECT_NEAR(s.iwing.r(iom::CLA), lifting_line_cla(s.wingd), 1e-6);
  EXPECT_EQ(golden::check_force_rows(golden::listing(), "wing alone"), 7);
  golden::compare_listing("wing_alone_page.txt");
}

GTEST_TEST(SubsonicPages, TailAlonePage) {
  pins::surface_alone(true);
  State& s = st();
  // The tail alone: the same planform on the tail records, so the same
  // lifting-line slope as the wing's.
  EXPECT_NEAR(s.iht.r(iom::CLA), lifting_line_cla(s.htdata), 1e-6);
  EXPECT_EQ(golden::check_force_rows(golden::listing(), "tail alone"), 7);
  golden::compare_listing("tail_alone_page.txt");
}

}  // namespace
}  // namespace veldor
