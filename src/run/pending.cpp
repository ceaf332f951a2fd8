// Routines of this subsystem that are empty until built.
#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/run.hpp"

namespace veldor {

void CONERR() {}
// Until the case builder reads cases, the end of the input is reached at once.
void INPUT() {
  put(kListing, "(1H1,11HEND OF JOB.)");
  CLOSEFILES();
  stop_run(0);
}
void M34O42() {}
void M48O60() {}
void EXSUBT() {}

}  // namespace veldor
