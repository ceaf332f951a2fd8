// Planform and synthesis geometry routines used only inside this subsystem.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "blocks/word.hpp"

namespace veldor {

// Members of a six-word angle record, counted from its first word.
namespace angrec {
inline constexpr std::size_t DEG = 0;
inline constexpr std::size_t RADN = 1;
inline constexpr std::size_t SIN = 2;
inline constexpr std::size_t COS = 3;
inline constexpr std::size_t TAN = 4;
inline constexpr std::size_t SIZE = 6;
}  // namespace angrec

// Wing-body synthesis values (BDATA words 65-67, 77-79, 86, WINGD word 172).
void SYNDIM();

// The chord fraction of the unswept line of a surface from the degrees of its
// combined leading-edge, quarter-chord, half-chord and trailing-edge sweeps.
float unswept_line(float sle, float sc4, float sc2, float ste);

// One lifting surface as the geometry step sees it.
struct SurfaceRef {
  std::string_view name;  // as printed in messages
  std::size_t given;      // FLOLOG word of its planform namelist
  WordSpan g;             // part-A record
  WordSpan p;             // planform input block
};
// Wing, horizontal tail, vertical tail, ventral fin.
std::array<SurfaceRef, 4> surfaces();

}  // namespace veldor
