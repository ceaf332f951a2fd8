#include "blocks/state.hpp"

#include <memory>

namespace veldor {

namespace {
std::unique_ptr<State>& holder() {
  static std::unique_ptr<State> s = std::make_unique<State>();
  return s;
}
}  // namespace

State& st() { return *holder(); }

void reset_state() { holder() = std::make_unique<State>(); }

void stop_run(int status) { throw RunStop{status}; }

}  // namespace veldor
