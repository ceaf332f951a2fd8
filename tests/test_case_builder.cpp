#include <gtest/gtest.h>

#include "input_support.hpp"

namespace veldor {
namespace {

using testing::InputRun;

GTEST_TEST(CaseBuilder, Smoke) {
  InputRun run({"CASEID TEST RUN 1", " $FLTCON NMACH=1.,MACH=.5,ALT=0.$END", "NEXT CASE"});
  run.check();
  EXPECT_TRUE(run.next_case());
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.5f);
  EXPECT_FALSE(run.next_case());
  EXPECT_EQ(run.status(), 0);
  std::printf("%s", run.listing_text().c_str());
}

}  // namespace
}  // namespace veldor
