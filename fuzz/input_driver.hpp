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

// The shared input records as a fresh case finds them: not given.
inline void fresh_case_records() {
  State& s = st();
  INITZE();
  s.flgtcd.fill(0, 159, UNUSED);
  s.option.fill(0, 3, UNUSED);
  s.syntss.fill(0, 18, UNUSED);
  s.syntss.setl(syntss::VERTUP, true);
  s.bodyi.fill(0, 128, UNUSED);
  s.wingi.fill(0, 100, UNUSED);
  s.hti.fill(0, 153, UNUSED);
  s.vti.fill(0, 315, UNUSED);
  for (std::size_t w : {surfi::SAVSI, surfi::SAVSO}) {
    s.wingi.set(w, 0.0f);
    s.hti.set(w, 0.0f);
    s.vti.set(w, 0.0f);
  }
  s.vti.set(vti::VF_SAVSI, 0.0f);
  s.vti.set(vti::VF_SAVSO, 0.0f);
  s.power.fill(0, 49, UNUSED);
  s.power.setl(power::BLF, false);
  s.power.setl(power::ROUNDN, false);
  s.flapin.fill(0, 137, UNUSED);
  for (Block* b : {&s.iht, &s.ivt, &s.ivf, &s.ibw, &s.ibh, &s.ibv}) b->fill(1, 380, UNUSED);
  s.ibody.fill(1, 400, UNUSED);
  s.iwing.fill(1, 400, UNUSED);
  s.idwash.fill(1, 60, UNUSED);
  s.error.seti(error::IERR, 0);
  for (std::size_t w = 0; w < Flolog::size; ++w)
    if (w != flolog::LDERAD) s.flolog.seti(w, 0);
  if (s.error.ival(error::KSAVE) == 0) {
    s.units.rewind(kExprCards);
    s.exper.fill_int(0, 111, 0);
    s.exper.fill(112, 115, UNUSED);
  }
}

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
}

inline constexpr int kHung = -1;

// The check, then cases until the run stops; the run's status, or kHung
// when the input stages go on past every card of the input.
inline int run_input_stages() {
  const std::size_t cards = st().units.records(kInput).size();
  try {
    CONERR();
    for (std::size_t k = 0; k < 2 * cards + 4; ++k) {
      fresh_case_records();
      INPUT();
    }
  } catch (const RunStop& stop) {
    return stop.status;
  }
  return kHung;
}

}  // namespace veldor::fuzzing
