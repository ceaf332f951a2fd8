// CONSNT: the five constant words fixed at load.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Consnt { static constexpr std::size_t base = 0, size = 5; };
}  // namespace lay

namespace consnt {
inline constexpr Wd<lay::Consnt> PI{0};      // 3.1415927
inline constexpr Wd<lay::Consnt> DEGRAD{1};  // radians per degree
inline constexpr Wd<lay::Consnt> UNUSED_W{2};
inline constexpr Wd<lay::Consnt> RAD{3};     // degrees per radian
inline constexpr Wd<lay::Consnt> DOLLAR{4};  // "$   "
}  // namespace consnt

inline constexpr float PI = 3.1415927f;
inline constexpr float DEGRAD = 0.01745329f;
inline constexpr float RAD = 57.29578f;

struct Consnt {
  static constexpr std::size_t size = 5;
  std::array<Word, 5> w{Word::of_real(PI), Word::of_real(DEGRAD), Word::of_real(UNUSED),
                        Word::of_real(RAD), Word::of_text("$")};
  float r(Wd<lay::Consnt> k) const { return w[k.i].real(); }
  const Word& operator[](Wd<lay::Consnt> k) const { return w[k.i]; }
};

}  // namespace veldor
