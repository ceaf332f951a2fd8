// A fresh run state with the listing and the extrapolation message file held
// in memory, and the messages read back grouped one per vector.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "output/io.hpp"

namespace veldor::testing_lookup {

class LookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    st().units.open_scratch(kListing);
    st().units.open_scratch(kExtrap);
    st().overly.seti(overly::IOVLY, 15);
    st().overly.seti(overly::IFAIR, 1);
  }
  static const std::vector<std::string>& listing() { return st().units.records(kListing); }
  // The messages on the message file, each as its 3 + NDIM records.
  static std::vector<std::vector<std::string>> messages() {
    const auto& r = st().units.records(kExtrap);
    std::vector<std::vector<std::string>> out;
    for (std::size_t i = 0; i + 2 < r.size();) {
      const int ndim = std::atoi(r[i].substr(6, 3).c_str());
      const std::size_t n = 3 + static_cast<std::size_t>(ndim > 0 ? ndim : 0);
      out.emplace_back(r.begin() + static_cast<long>(i),
                       r.begin() + static_cast<long>(std::min(i + n, r.size())));
      i += n;
    }
    return out;
  }
};

}  // namespace veldor::testing_lookup
