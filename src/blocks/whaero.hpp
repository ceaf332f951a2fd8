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
// Moment area C / CHT (the pitching-moment work of the surface).
inline constexpr Wd<lay::WhC> CM0USE{0};   // section zero-lift moment used
inline constexpr Wd<lay::WhC> CM0T{1};     // CM0T of the section input
inline constexpr Wd<lay::WhC> KMACH{2};    // Mach and reference factor K
inline constexpr Wd<lay::WhC> TWTERM{3};   // twist term of chart 4.1.4.1-5, per degree of twist
inline constexpr Wd<lay::WhC> CM0{4};      // CM0 of the surface (also surface word CM0SRF)
inline constexpr Wd<lay::WhC> XAC{5};      // aerodynamic centre / exposed root chord, from its LE
inline constexpr Wd<lay::WhC> DCMDCL{6};   // (CHRDRE / CBARR)(XCGCRE - XAC)
inline constexpr Wd<lay::WhC> CMA1{7};     // CMA(1), per degree
inline constexpr Wd<lay::WhC> ATANLE{8};   // AREXP x tangent of the leading-edge sweep
inline constexpr Wd<lay::WhC> TLEB{9};     // tan(leading-edge sweep) / BETA ("STRA")
inline constexpr Wd<lay::WhC> TLEBI{10};   // its inverse
inline constexpr Wd<lay::WhC> ATANI{11};   // AREXIN x tangent of the inboard sweep (other codes)
inline constexpr Wd<lay::WhC> TIB{12};     // that tangent / BETA
inline constexpr Wd<lay::WhC> TIBI{13};    // its inverse
inline constexpr Wd<lay::WhC> ATANO{14};   // EQAR x tangent of the outboard sweep (other codes)
inline constexpr Wd<lay::WhC> TOB{15};     // that tangent / BETA
inline constexpr Wd<lay::WhC> TOBI{16};    // its inverse
inline constexpr Wd<lay::WhC> XACI{17};    // inboard-panel aerodynamic centre / its root chord
inline constexpr Wd<lay::WhC> XACO{18};    // outboard-panel aerodynamic centre / its root chord
inline constexpr Wd<lay::WhC> XACO19{19};  // outboard-panel aerodynamic centre / CHRDRE from the exposed-root LE
// Work of the low-aspect-ratio (nonlinear) moment method, words 20-50.
inline constexpr Wd<lay::WhC> XT{20};      // AREXP (TAPEXP + 1) tan(LE sweep) / 4
inline constexpr Wd<lay::WhC> X90{21};     // centre of pressure at 90 degrees / CHRDRE
inline constexpr Wd<lay::WhC> C2{22};      // chart 4.1.4.3-21B
inline constexpr Wd<lay::WhC> P2{23};      // P (C2 + 1)
inline constexpr Wd<lay::WhC> XA{24};      // first chart 4.1.4.3-22A value
inline constexpr Wd<lay::WhC> XD{25};      // chart 4.1.4.3-21A
inline constexpr Wd<lay::WhC> XM{26};      // centre of pressure at the angle of maximum lift (XA + XD)
inline constexpr Wd<lay::WhC> SINAM{27};   // sine of ALCLMX
inline constexpr Wd<lay::WhC> TANAM{28};   // tangent of ALCLMX
inline constexpr Wd<lay::WhC> KCP{29};     // XM / sin(ALCLMX) - XAC / tan(ALCLMX)
inline constexpr Wd<lay::WhC> SINAL{30};   // sine, cosine, tangent of the current ALOCAL(i)
inline constexpr Wd<lay::WhC> COSAL{31};
inline constexpr Wd<lay::WhC> TANAL{32};
inline constexpr Wd<lay::WhC> ACOSLE{33};  // AREXP cos(leading-edge sweep)
inline constexpr Wd<lay::WhC> TRATIO{34};  // |tan alpha / tan ALCLMX|
inline constexpr Wd<lay::WhC> A6{35};      // angle whose tangent is tan(ALCLMX) / 0.6, radians
inline constexpr Wd<lay::WhC> G24{36};     // chart 4.1.4.3-24A
inline constexpr Wd<lay::WhC> D1{37};      // the two chart increments of the current angle
inline constexpr Wd<lay::WhC> D2{38};
inline constexpr Wd<lay::WhC> G22{39};     // second chart 4.1.4.3-22A value
inline constexpr Wd<lay::WhC> X90M6{40};   // X90 - X6
inline constexpr Wd<lay::WhC> SPAN6{41};   // pi/2 - A6
inline constexpr Wd<lay::WhC> RAT6{42};    // X90M6 / SPAN6
inline constexpr Wd<lay::WhC> XCPA{43};    // centre of pressure of the current angle
inline constexpr Wd<lay::WhC> TRINV{45};   // tan(ALCLMX) / tan alpha beyond ALCLMX
inline constexpr Wd<lay::WhC> Q0{46};
inline constexpr Wd<lay::WhC> CRCBAR{47};  // CHRDRE / CBARR
inline constexpr Wd<lay::WhC> X6{48};      // centre of pressure at A6
inline constexpr Wd<lay::WhC> E23{49};     // chart 4.1.4.3-23B at Q0
inline constexpr Wd<lay::WhC> E24{50};     // chart 4.1.4.3-24B-2 at Q0
// Drag area D / DHT / DVT / DVF (the drag work of the surface).
inline constexpr Wd<lay::WhD> SUCT{0};     // span-weighted leading-edge suction parameter ("CRAN")
inline constexpr Wd<lay::WhD> LROUGH{1};   // 12 MACEXP / ROUGFC
inline constexpr Wd<lay::WhD> ONE{2};      // 1.0
inline constexpr Wd<lay::WhD> SUCTO{3};    // suction parameter of the outboard and inboard panel ("CRAN")
inline constexpr Wd<lay::WhD> SUCTI{4};
inline constexpr Wd<lay::WhD> LEPARO{5};   // leading-edge parameter of the outboard and inboard panel ("CRAN")
inline constexpr Wd<lay::WhD> LEPARI{6};
inline constexpr Wd<lay::WhD> RLERO{7};    // MACOUT x LERO x RNCUR
inline constexpr Wd<lay::WhD> RLERI{8};    // MACEXI x LERI x RNCUR
inline constexpr Wd<lay::WhD> CF{9};       // skin-friction coefficient ("STRA")
inline constexpr Wd<lay::WhD> CFI{10};     // skin friction of the inboard and outboard panel
inline constexpr Wd<lay::WhD> CFO{11};
inline constexpr Wd<lay::WhD> RLS{12};     // lifting-surface correction factor ("STRA")
inline constexpr Wd<lay::WhD> RCUT{13};    // cutoff Reynolds number ("STRA")
inline constexpr Wd<lay::WhD> RCUTI{14};   // cutoff Reynolds number (15 a copy of 14), two panels
inline constexpr Wd<lay::WhD> RCUTO{15};
inline constexpr Wd<lay::WhD> RN{16};      // Reynolds number used ("STRA")
inline constexpr Wd<lay::WhD> RNI{17};     // Reynolds numbers used, inboard and outboard
inline constexpr Wd<lay::WhD> RNO{18};
inline constexpr Wd<lay::WhD> CD0{19};     // zero-lift drag
inline constexpr Wd<lay::WhD> CD0I{20};    // zero-lift drag of the inboard and outboard panel
inline constexpr Wd<lay::WhD> CD0O{21};
inline constexpr Wd<lay::WhD> RLSI{22};    // lifting-surface correction of the inboard and outboard panel
inline constexpr Wd<lay::WhD> RLSO{23};
inline constexpr Wd<lay::WhD> DCD54{24};   // drag increment of chart 4.1.5.2-54 (last angle, "CRAN")
inline constexpr Wd<lay::WhD> RLER{25};    // MACEXP x LERI x RNCUR ("STRA")
inline constexpr Wd<lay::WhD> LEPAR{26};   // leading-edge parameter ("STRA")
inline constexpr Wd<lay::WhD> TAPAR{27};   // TAPEXP AREXP / cos(leading-edge sweep)
inline constexpr Wd<lay::WhD> SUCTS{28};   // suction parameter ("STRA")
inline constexpr Wd<lay::WhD> E{29};       // span-efficiency factor
inline constexpr Wd<lay::WhD> BAREXP{30};  // BETA AREXP
inline constexpr Wd<lay::WhD> TWW{31};     // twist-drag factors w and v
inline constexpr Wd<lay::WhD> TWV{32};
inline constexpr Wd<lay::WhD> CDILST{33};  // CDi and CD of the last angle computed
inline constexpr Wd<lay::WhD> CDLST{34};
inline constexpr Arr<lay::WhD, 20> CDL{35};  // 35-54 drag due to lift per angle
}  // namespace whaero

}  // namespace veldor
