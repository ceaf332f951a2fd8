// Replays the fuzz corpus and the inputs that once crashed or hung the input
// stages: every one must end the run with a status, never hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../fuzz/input_driver.hpp"

namespace veldor {
namespace {

GTEST_TEST(FuzzCorpus, EveryInputEndsTheRun) {
  int files = 0;
  for (const char* dir : {"fuzz/corpus/input", "fuzz/regressions"}) {
    const std::filesystem::path d = std::filesystem::path(VELDOR_SOURCE_DIR) / dir;
    if (!std::filesystem::exists(d)) continue;
    for (const auto& e : std::filesystem::directory_iterator(d)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      SCOPED_TRACE(e.path().string());
      fuzzing::open_run(ss.str());
      EXPECT_NE(fuzzing::run_input_stages(), fuzzing::kHung);
      ++files;
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace veldor
