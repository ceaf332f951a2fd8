// WHAERO: the work areas of the surface methods: the moment areas C (wing)
// and CHT (horizontal tail), the drag areas D (wing), DHT (horizontal tail),
// DVT (vertical tail) and DVF (ventral fin).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Whaero { static constexpr std::size_t base = 0, size = 322; };
struct WhC { static constexpr std::size_t base = 0, size = 51; };  // a moment area
struct WhD { static constexpr std::size_t base = 0, size = 55; };  // a drag area
}  // namespace lay

using Whaero = Store<lay::Whaero>;

namespace whaero {
inline constexpr Area<lay::Whaero, lay::WhC, 0> C{};      // wing moment area
inline constexpr Area<lay::Whaero, lay::WhD, 51> D{};     // wing drag area
inline constexpr Area<lay::Whaero, lay::WhC, 106> CHT{};  // horizontal-tail moment area
inline constexpr Area<lay::Whaero, lay::WhD, 157> DHT{};  // horizontal-tail drag area
inline constexpr Area<lay::Whaero, lay::WhD, 212> DVT{};  // vertical-tail drag area
inline constexpr Area<lay::Whaero, lay::WhD, 267> DVF{};  // ventral-fin drag area
// TRANSITIONAL extents of the areas (lay::WhC::size, lay::WhD::size).
inline constexpr std::size_t C_SIZE = 51;
inline constexpr std::size_t D_SIZE = 55;
// Moment area.
inline constexpr Wd<lay::WhC> XAC{5};   // aerodynamic centre / exposed root chord
// Drag area.
inline constexpr Wd<lay::WhD> CD0{19};  // zero-lift drag
inline constexpr Arr<lay::WhD, 20> CDL{35};  // 35-54 drag due to lift per angle
}  // namespace whaero

}  // namespace veldor
