// Writes the input reference on standard output; scripts/input-doc.sh puts
// it in docs/input.md.
#include <iostream>

#include "input_doc/input_doc.hpp"

int main() {
  std::cout << veldor::inputdoc::input_reference();
  return std::cout.good() ? 0 : 1;
}
