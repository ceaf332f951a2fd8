// Runs an input file given as bytes through the program: the input stages
// alone (the one-time check, then case after case the builder and the
// namelist pass), or the whole program (case checks, geometry, methods and
// pages) with a bounded number of flight conditions. Shared by the fuzz
// target and the tests that replay its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/run.hpp"
#include "run/veldor.hpp"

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

// The flight conditions one input may run through the methods and pages.
inline constexpr int kConditionBudget = 40;

namespace detail {
inline int conditions_left = 0;
inline void budgeted_condition() {
  if (--conditions_left < 0) stop_run(0);
  MAIN00();
}
}  // namespace detail

// The whole program after its files are open, up to kConditionBudget flight
// conditions; the run's status (the budget spent ends it with status 0).
inline int run_whole_program() {
  detail::conditions_left = kConditionBudget;
  st().units.keep_after_close(kListing);
  try {
    run_cases(&detail::budgeted_condition);
  } catch (const RunStop& stop) {
    return stop.status;
  }
  return kHung;  // the case loop ends only by a stop
}

// A value that is not a number, or an infinity, as the editor prints them.
inline bool listing_holds_nonfinite() {
  for (const std::string& r : st().units.records(kListing))
    if (r.find("NaN") != std::string::npos || r.find("Inf") != std::string::npos) return true;
  return false;
}

}  // namespace veldor::fuzzing
