#include "blocks/state.hpp"

#include <memory>
#include <new>

namespace veldor {

namespace {
std::unique_ptr<State>& holder() {
  static std::unique_ptr<State> s = std::make_unique<State>();
  return s;
}
}  // namespace

State& st() { return *holder(); }

// The fresh state takes the place of the old one at the same address, so
// references to records taken before a reset see the fresh records.
void reset_state() {
  State* p = holder().get();
  p->~State();
  ::new (p) State();
}

void stop_run(int status, const char* reason) { throw RunStop{status, reason}; }

}  // namespace veldor
