// Pages compared record by record with a file of tests/data (a line ending in
// '|' stands for the same line without it, to show trailing blanks).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "output/io.hpp"

namespace veldor::golden {

inline std::vector<std::string> expected(const char* file) {
  std::ifstream in(std::string(VELDOR_SOURCE_DIR) + "/tests/data/" + file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '|') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The listing so far against the lines of the file.
inline void compare(const std::vector<std::string>& want) {
  const auto got = st().units.records(kListing);
  ASSERT_FALSE(want.empty());
  for (std::size_t k = 0; k < std::max(want.size(), got.size()); ++k)
    EXPECT_EQ(k < got.size() ? got[k] : "<none>", k < want.size() ? want[k] : "<none>")
        << "record " << k + 1;
}

}  // namespace veldor::golden
