// Named ranges of record words as the dump and table writers take them.
#pragma once

#include <cstddef>

#include "blocks/word.hpp"

namespace veldor {

// Every word of layout L as one named range.
template <class L>
inline constexpr Arr<L, L::size> all_words{L::base};

// The untyped window onto a named range of a record or view, for the
// writers that print arrays (DMPARY, SWRITE).
template <class R, class M, std::size_t N>
WordSpan words(R&& rec, Arr<M, N> a) {
  return WordSpan(&rec[a.first()], N);
}

}  // namespace veldor
