// Replays the fuzz corpus and the inputs that once crashed or hung the input
// stages: every one must end the run with a status, never hang, and, run
// through the whole program, print no value that is not a number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../fuzz/input_driver.hpp"

namespace veldor {
namespace {

// The inputs of the corpus and of the regressions, with their paths.
std::vector<std::pair<std::string, std::string>> corpus() {
  std::vector<std::pair<std::string, std::string>> inputs;
  for (const char* dir : {"fuzz/corpus/input", "fuzz/regressions"}) {
    const std::filesystem::path d = std::filesystem::path(VELDOR_SOURCE_DIR) / dir;
    if (!std::filesystem::exists(d)) continue;
    for (const auto& e : std::filesystem::directory_iterator(d)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      inputs.emplace_back(e.path().string(), ss.str());
    }
  }
  return inputs;
}

GTEST_TEST(FuzzCorpus, EveryInputEndsTheRun) {
  const auto inputs = corpus();
  for (const auto& [path, text] : inputs) {
    SCOPED_TRACE(path);
    fuzzing::open_run(text);
    EXPECT_NE(fuzzing::run_input_stages(), fuzzing::kHung);
  }
  EXPECT_GT(inputs.size(), 0u);
}

GTEST_TEST(FuzzCorpus, EveryInputRunsThroughThePagesWithoutANonNumber) {
  int paged = 0;
  for (const auto& [path, text] : corpus()) {
    SCOPED_TRACE(path);
    fuzzing::open_run(text);
    EXPECT_NE(fuzzing::run_whole_program(), fuzzing::kHung);
    EXPECT_FALSE(fuzzing::listing_holds_nonfinite());
    for (const std::string& r : st().units.records(kListing))
      if (r.find("CHARACTERISTICS AT ANGLE OF ATTACK") != std::string::npos) {
        ++paged;
        break;
      }
  }
  EXPECT_GT(paged, 5);  // the corpus reaches the methods and their pages
}

}  // namespace
}  // namespace veldor
