// Arbitrary bytes as the input file: through the input stages alone, then
// through the whole program (case checks, geometry, methods and pages) with
// a bounded number of flight conditions. Every input must end the run
// cleanly, and no page may hold a value that is not a number.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "input_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veldor::fuzzing;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  open_run(input);
  if (run_input_stages() == kHung) std::abort();
  open_run(input);
  if (run_whole_program() == kHung) std::abort();
  // The listing echoes the cards, so a card of the input may hold the text itself.
  const bool echoed = input.find("NaN") != std::string_view::npos || input.find("Inf") != std::string_view::npos;
  if (!echoed && listing_holds_nonfinite()) std::abort();
  return 0;
}
