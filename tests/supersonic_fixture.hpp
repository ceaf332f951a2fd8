// Runs a one-condition deck through the input stages, the per-case geometry
// and the dispatcher in this process, so that the records of the condition
// can be read afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "geometry/geometry.hpp"
#include "input_support.hpp"
#include "run/dispatch.hpp"
#include "run/run.hpp"
#include "run/checks.hpp"
#include "run/veldor.hpp"

namespace veldor::testing_supersonic {

// The deck's first case at its single flight condition; the records hold its
// results while the object lives.
class Condition {
 public:
  explicit Condition(std::initializer_list<std::string_view> cards) : run_(cards) {
    run_.check();
    State& s = st();
    ok_ = run_.next_case() && s.error.ival(error::IRUN) != 0;
    if (!ok_) return;
    CHECK();
    ok_ = s.error.ival(error::IERR) == 0;
    if (!ok_) return;
    M50O62();
    s.overly.seti(overly::NALPHI, round_count(s.flgtcd.r(flgtcd::NALPHA)));
    s.overly.seti(overly::NMACHI, round_count(s.flgtcd.r(flgtcd::NMACH)));
    if (s.option.r(option::ROUGFC) < 1.0e-10f) s.option.set(option::ROUGFC, 0.16e-3f);
    if (s.option.r(option::BLREF) == UNUSED) s.option.set(option::BLREF, 2.0f * s.wingi.r(surfi::SSPN));
    M02O02();
    s.overly.seti(overly::IPASS, 1);
    M51O63();
    flight_conditions(&MAIN00);
  }
  bool ok() const { return ok_; }
  std::vector<std::string> listing() const { return run_.listing(); }

 private:
  testing::InputRun run_;
  bool ok_ = false;
};

}  // namespace veldor::testing_supersonic
