// A fresh case for the tests of the case checks, the conversion and the
// dispatcher: every input word not given, no namelist flag set, the default
// Mach limits, the listing and plot file as scratch files.
#pragma once

#include <string>

#include "blocks/state.hpp"
#include "output/io.hpp"

namespace veldor::fixture {

inline void fresh_case() {
  reset_state();
  State& s = st();
  s.flgtcd.fill(0, 159, UNUSED);
  s.flgtcd.set(flgtcd::STMACH, 0.6f);
  s.flgtcd.set(flgtcd::TSMACH, 1.4f);
  s.option.fill(0, 3, UNUSED);
  s.syntss.fill(0, Syntss::size - 1, UNUSED);
  s.bodyi.fill(0, Bodyi::size - 1, UNUSED);
  s.wingi.fill(0, Wingi::size - 1, UNUSED);
  s.hti.fill(0, Hti::size - 1, UNUSED);
  s.vti.fill(0, Vti::size - 1, UNUSED);
  s.power.fill(0, Power::size - 1, UNUSED);
  s.flapin.fill(0, Flapin::size - 1, UNUSED);
  s.bdata.fill(0, Bdata::size - 1, UNUSED);
  s.wingd.fill(0, Surfdata::size - 1, UNUSED);
  s.htdata.fill(0, Surfdata::size - 1, UNUSED);
  s.vtdata.fill(0, Vtdata::size - 1, UNUSED);
  s.caseid.seti(caseid::DIMSYS, 1);
  s.units.open_scratch(kListing);
  s.units.open_scratch(kPlot13);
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
