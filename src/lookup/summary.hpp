// The extrapolation summary's own routines: the figure-number sort key and
// the matrix sorter.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace veldor {

// Sort key of a figure number: the digits before the dash from the highest
// places down, then the dash number and a following letter.
std::int64_t DECFIG(std::string_view t);

// Sorts the rows of the nr x nc matrix a (column-major) by column kc and, when
// kr is above 0, its columns by row kr (kc, kr counted from 1), both stable,
// into b; ir and ic receive the row and column order (counted from 1).
// Returns 1 when nothing moved, else 0.
int SORTER(std::span<const std::int64_t> a, int nr, int nc, int kc, int kr,
           std::span<std::int64_t> b, std::span<int> ir, std::span<int> ic);

}  // namespace veldor
