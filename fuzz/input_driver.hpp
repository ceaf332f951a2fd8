// Runs an input file given as bytes through the input stages: the one-time
// check, then case after case the builder and the namelist pass, until the
// run ends. Shared by the fuzz target and the tests that replay its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/run.hpp"

namespace veldor::fuzzing {

// Fresh run state with the input file on unit 5 holding the given lines.
inline void open_run(std::string_view input) {
  reset_state();
  Units& u = st().units;
  u.open_scratch(kInput);
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    u.write(kInput, input.substr(start, end - start));
    start = end + 1;
  }
  u.rewind(kInput);
  for (int unit : {kExprCards, kCaseCards, kMachExpr, kChecked, kExtrap}) u.open_scratch(unit);
  if (!u.is_open(kListing)) u.open_scratch(kListing);
  State& s = st();
  s.caseid.seti(caseid::DIMSYS, 1);
  s.overly.seti(overly::NFLAGS, 34);
}

inline constexpr int kHung = -1;

// The check, then cases until the run stops; the run's status, or kHung
// when the input stages go on past every card of the input.
inline int run_input_stages() {
  const std::size_t cards = st().units.records(kInput).size();
  try {
    CONERR();
    for (std::size_t k = 0; k < 2 * cards + 4; ++k) {
      start_case_records();
      INPUT();
    }
  } catch (const RunStop& stop) {
    return stop.status;
  }
  return kHung;
}

}  // namespace veldor::fuzzing
