// Arbitrary bytes as the input file, through the check, the case builder and
// the namelist pass. Every input must end the run cleanly.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "input_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  veldor::fuzzing::open_run(std::string_view(reinterpret_cast<const char*>(data), size));
  if (veldor::fuzzing::run_input_stages() == veldor::fuzzing::kHung) std::abort();
  return 0;
}
