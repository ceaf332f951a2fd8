// A fresh case for the tests of the case checks, the conversion and the
// dispatcher: every input word not given, no namelist flag set, the default
// Mach limits, the listing and plot file as scratch files.
#pragma once

#include <string>

#include "blocks/state.hpp"
#include "case.hpp"
#include "output/io.hpp"
#include "run/run.hpp"

namespace veldor::fixture {

inline void fresh_case() {
  testcase::fresh({kListing, kPlot13});
  State& s = st();
  s.flgtcd.set(flgtcd::STMACH, 0.6f);
  s.flgtcd.set(flgtcd::TSMACH, 1.4f);
}

// The listing so far, one record a line.
inline std::string listing() {
  std::string out;
  for (const std::string& r : st().units.records(kListing)) out += r + "\n";
  return out;
}

inline int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace veldor::fixture
