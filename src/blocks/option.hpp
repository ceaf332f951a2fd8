// OPTION: the reference values of the case (namelist OPTINS).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Option { static constexpr std::size_t base = 0, size = 5; };
}  // namespace lay

using Option = Store<lay::Option>;

namespace option {
// The input words, as the case reset clears them (NPLOT is kept).
inline constexpr Arr<lay::Option, 4> INPUT{0};
inline constexpr Wd<lay::Option> SREF{0};
inline constexpr Wd<lay::Option> CBARR{1};
inline constexpr Wd<lay::Option> ROUGFC{2};
inline constexpr Wd<lay::Option> BLREF{3};
inline constexpr Wd<lay::Option> NPLOT{4};  // plot run counter
}  // namespace option

}  // namespace veldor
