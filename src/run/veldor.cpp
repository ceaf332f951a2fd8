#include "run/veldor.hpp"

#include "blocks/state.hpp"

namespace veldor {

int VELDOR() {
  try {
    return 0;
  } catch (const RunStop& s) {
    return s.status;
  }
}

}  // namespace veldor
