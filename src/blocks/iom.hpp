// The result blocks in the IOM layout: IBODY and IWING (401 words), IHT, IVT,
// IVF, IBW, IBH, IBV, IBWH, IBWV and IBWHV (381 words). Word 0 is the
// selection flag; then 20 reals per quantity, one per angle of attack:
// iom::CD + i is the word of CD at angle i (i from 0), and so on. The static
// quantities (words 0-200) are the layout Iom, which IPOWER shares.
#pragma once

#include "blocks/select.hpp"

namespace veldor {

namespace lay {
struct Iom { static constexpr std::size_t base = 0, size = 201; };
struct Block { static constexpr std::size_t base = 0, size = 381; };
struct BigBlock { static constexpr std::size_t base = 0, size = 401; };
// The section-coordinate input of one surface (words 131-362 of IBW, IBH, IBV
// and IVF; copied elsewhere by the section module).
struct SecIn { static constexpr std::size_t base = 131, size = 232; };
template <> inline constexpr bool embeds<Iom, Select> = true;
template <> inline constexpr bool embeds<Block, Select> = true;
template <> inline constexpr bool embeds<Block, Iom> = true;
template <> inline constexpr bool embeds<BigBlock, Select> = true;
template <> inline constexpr bool embeds<BigBlock, Iom> = true;
template <> inline constexpr bool embeds<BigBlock, Block> = true;
template <> inline constexpr bool embeds<Block, SecIn> = true;
template <> inline constexpr bool embeds<BigBlock, SecIn> = true;
}  // namespace lay

using BigBlock = Store<lay::BigBlock>;  // IBODY, IWING
using Block = Store<lay::Block>;        // IHT, IVT, IVF, IBW, IBH, IBV, IBWH, IBWV, IBWHV

namespace iom {
inline constexpr Arr<lay::Iom, 20> CD{1};
inline constexpr Arr<lay::Iom, 20> CL{21};
inline constexpr Arr<lay::Iom, 20> CM{41};
inline constexpr Arr<lay::Iom, 20> CN{61};
inline constexpr Arr<lay::Iom, 20> CA{81};
inline constexpr Arr<lay::Iom, 20> CLA{101};
inline constexpr Arr<lay::Iom, 20> CMA{121};
inline constexpr Arr<lay::Iom, 20> CYB{141};
inline constexpr Arr<lay::Iom, 20> CNB{161};
inline constexpr Arr<lay::Iom, 20> CLB{181};
// Dynamic derivatives (words 201-380; CLQ to CMAD carry the first angle only).
inline constexpr Arr<lay::Block, 20> CLQ{201};
inline constexpr Arr<lay::Block, 20> CMQ{221};
inline constexpr Arr<lay::Block, 20> CLAD{241};
inline constexpr Arr<lay::Block, 20> CMAD{261};
inline constexpr Arr<lay::Block, 20> CLP{281};
inline constexpr Arr<lay::Block, 20> CYP{301};
inline constexpr Arr<lay::Block, 20> CNP{321};
inline constexpr Arr<lay::Block, 20> CNR{341};
inline constexpr Arr<lay::Block, 20> CLR{361};
// The ranges the pass resets clear: every quantity (words 1-380, IBODY and
// IWING 1-400) and the dynamic or device part (201-380, 201-400).
inline constexpr Arr<lay::Block, 380> ROWS{1};
inline constexpr Arr<lay::BigBlock, 400> BIG_ROWS{1};
inline constexpr Arr<lay::Block, 180> UPPER{201};
inline constexpr Arr<lay::BigBlock, 200> BIG_UPPER{201};

// Device view of the high-lift and control pass (words 201 on). A row is ten
// words, entry k for deflection index k.
namespace dev {
// Symmetric device: IWING.
inline constexpr Arr<lay::Block, 10> DCL{201};     // D(CL) per deflection
inline constexpr Arr<lay::Block, 10> DCM{211};     // D(CM)
inline constexpr Arr<lay::Block, 10> DCLMAX{221};  // D(CL MAX)
inline constexpr Arr<lay::Block, 10> DCDMIN{231};  // D(CD MIN)
inline constexpr Arr<lay::Block, 10> CLAD{241};    // (CLA)D, lift-curve slope with the device deflected
inline constexpr Wd<lay::Block> CHA{251};          // (CH)A; words 252-260 NOTCMP
inline constexpr Arr<lay::Block, 10> CHD{261};     // (CH)D per deflection
// Symmetric device: IBODY, induced-drag increment (angle i, deflection k)
// at word 200 + NALPHA (k - 1) + i.
inline constexpr Arr<lay::BigBlock, 200> DCDI{201};
// Control tabs: IBW stick force, IBH hinge moment tab free, IBV tab locked,
// IBWH due to gearing, IBWHV trim-tab deflection; entry (angle i,
// deflection k) at word 200 + 20 (k - 1) + i.
inline constexpr Arr<lay::Block, 180> TAB{201};
// Asymmetric controls: IHT.
inline constexpr Arr<lay::Block, 10> DLR{201};     // DELTAL - DELTAR per deflection
inline constexpr Arr<lay::Block, 10> CLROLL{211};  // (CL)ROLL; UNUSED first word: no output
inline constexpr Arr<lay::Block, 10> CNYAW{221};   // CN
// STYPE 4: IBODY yawing moment, (angle i, deflection k) with k fastest;
// STYPE 5: IWING rolling moment at word 200 + 10 (i - 1) + k.
inline constexpr Arr<lay::BigBlock, 200> CNTAB{201};
inline constexpr Arr<lay::BigBlock, 200> CLTAB{201};
// Trim with the flap device, one entry per angle: IHT untrimmed values,
// IVT values at the trim deflection.
inline constexpr Arr<lay::Block, 20> UCL{201};
inline constexpr Arr<lay::Block, 20> UCD{221};
inline constexpr Arr<lay::Block, 20> UCM{241};
inline constexpr Arr<lay::Block, 20> DELTAT{201};   // trim deflection, degrees
inline constexpr Arr<lay::Block, 20> TDCL{221};     // D(CL), D(CL MAX), D(CDI), D(CD MIN) at trim
inline constexpr Arr<lay::Block, 20> TDCLMX{241};
inline constexpr Arr<lay::Block, 20> TDCDI{261};
inline constexpr Arr<lay::Block, 20> TDCDMN{281};
inline constexpr Arr<lay::Block, 20> TCHA{301};     // copy of IWING CHA, rows 2 on NOTCMP
inline constexpr Arr<lay::Block, 20> TCHD{321};     // CH(D) at the trim deflection
// Trim with the all-movable stabilizer: IHT, and IVT wing-body-tail values.
inline constexpr Arr<lay::Block, 20> HM{201};       // untrimmed stabilizer hinge moment
inline constexpr Arr<lay::Block, 20> ALIHT{221};    // trim incidence, degrees; -1000 no trim
inline constexpr Arr<lay::Block, 20> SCD{241};      // CD, CL, CM and hinge moment at the trim incidence
inline constexpr Arr<lay::Block, 20> SCL{261};
inline constexpr Arr<lay::Block, 20> SCM{281};
inline constexpr Arr<lay::Block, 20> SHM{301};
inline constexpr Arr<lay::Block, 20> WBTCD{201};    // IVT: wing-body-tail CD and CL at trim
inline constexpr Arr<lay::Block, 20> WBTCL{221};
}  // namespace dev

// Transverse-jet view of IBODY: 15 rows of ten time points, entry i of row r
// at word 10 (r - 1) + i.
namespace tj {
inline constexpr Arr<lay::Block, 10> ML{1};      // local Mach number
inline constexpr Arr<lay::Block, 10> RL{11};     // local Reynolds number
inline constexpr Arr<lay::Block, 10> PL{21};     // local pressure
inline constexpr Arr<lay::Block, 10> QL{31};     // local dynamic pressure
inline constexpr Arr<lay::Block, 10> CF{41};     // control-force coefficient
inline constexpr Arr<lay::Block, 10> CFC{51};    // corrected force coefficient
inline constexpr Arr<lay::Block, 10> KS{61};     // sonic amplification factor
inline constexpr Arr<lay::Block, 10> K{71};      // amplification factor
inline constexpr Arr<lay::Block, 10> TVAC{81};   // vacuum thrust
inline constexpr Arr<lay::Block, 10> PRMIN{91};  // minimum pressure ratio
inline constexpr Arr<lay::Block, 10> PJMIN{101}; // minimum jet pressure
inline constexpr Arr<lay::Block, 10> PJ{111};    // jet pressure
inline constexpr Arr<lay::Block, 10> MDOT{121};  // mass-flow rate
inline constexpr Arr<lay::Block, 10> WPROP{131}; // cumulative propellant weight
inline constexpr Arr<lay::Block, 10> KSEP{141};  // amplification corrected for separation (not printed)
inline constexpr Arr<lay::Block, 150> ROWS{1};   // the 15 rows
inline constexpr Arr<lay::Block, 200> DUMP{1};   // words 1-200, the " IOM" dump of the jet
}  // namespace tj

// Hypersonic-control view: increments per spanwise foot of control, entry
// (angle i, deflection k) at word 10 (i - 1) + k of IBODY (normal force),
// IWING (axial force), IHT and IVT (pitching moment of the normal- and of the
// axial-force increment).
namespace hyc {
inline constexpr Arr<lay::Block, 200> TABLE{1};
}  // namespace hyc
}  // namespace iom

// Section-coordinate input of a user-defined section (layout lay::SecIn,
// words 131-362 of the block): held in the result block of the surface's
// body combination (IBW wing, IBH horizontal tail, IBV vertical tail, IVF
// ventral fin) until the first reset of the blocks; the section module copies
// the tail's, the vertical tail's and the fin's to the areas of namespace sec.
namespace secin {
inline constexpr Area<lay::Block, lay::SecIn, 131> INPUT{};  // where the namelists store it
inline constexpr Wd<lay::SecIn> TYPEIN{131};
inline constexpr Arr<lay::SecIn, 80> NACA{132};    // words 132-211: the surface's NACA card, one column a word
inline constexpr Wd<lay::SecIn> NPTS{212};
inline constexpr Arr<lay::SecIn, 50> XCORD{213};   // words 213-262
inline constexpr Arr<lay::SecIn, 50> YUPPER{263};  // words 263-312
inline constexpr Arr<lay::SecIn, 50> YLOWER{313};  // words 313-362
inline constexpr Arr<lay::SecIn, 50> MEAN{263};    // second name of YUPPER
inline constexpr Arr<lay::SecIn, 50> THICK{313};   // second name of YLOWER
}  // namespace secin

// The section module's work view of the result blocks: words that nothing
// else needs between the case input and the first flight condition (the
// static reset clears them before that). Station and Mach-index arrays name
// the word of index 1 minus one where the index counts from 1 (word + i).
namespace sec {
// IBW
inline constexpr Wd<lay::Block> N{1};          // number of stations (integer)
inline constexpr Arr<lay::Block, 11> DIGIT{1};  // designation digit d_p is DIGIT + p, p = 1..10
// IWING
inline constexpr Arr<lay::Block, 60> X{1};     // chord station i is X + i - 1
// IBH
inline constexpr Arr<lay::Block, 60> YT{1};    // half thickness at station i: YT + i - 1
inline constexpr Arr<lay::Block, 60> YC{61};   // mean line at station i: YC + i - 1
inline constexpr Wd<lay::Block> SQ2R{121};     // sqrt(2 r)
inline constexpr Wd<lay::Block> XCREST{122};
inline constexpr Wd<lay::Block> MCRIT{123};    // crest-critical Mach number
inline constexpr Wd<lay::Block> CLACR{124};    // lift-curve slope at the crest-critical Mach number
inline constexpr Arr<lay::Block, 21> XAC{124};  // aerodynamic centre at Mach index i: XAC + i
inline constexpr Arr<lay::Block, 144> IBH_WORK{1};  // words 1-144, cleared per surface
// IHT (abscissae) and IVT (ordinates) of the surface points
inline constexpr Arr<lay::Block, 60> UP{1};     // upper surface, station i: UP + i - 1
inline constexpr Arr<lay::Block, 60> LO{61};    // lower surface, station i: LO + i - 1
inline constexpr Arr<lay::Block, 60> YUIN{121};  // IHT: given upper ordinates before conversion
inline constexpr Arr<lay::Block, 60> YLIN{181};  // IHT: given lower ordinates before conversion
// IBWH
inline constexpr Wd<lay::Block> ALPHAI{1};
inline constexpr Wd<lay::Block> ALPHA0{2};
inline constexpr Wd<lay::Block> CLI{3};
inline constexpr Wd<lay::Block> CM0{5};
inline constexpr Arr<lay::Block, 21> CLA0{6};    // Mach-zero slope; slope at Mach index i: CLA0 + i
inline constexpr Arr<lay::Block, 21> CLMAXL{27};  // low-speed maximum lift; CLMAX(i): CLMAXL + i
inline constexpr Arr<lay::Block, 47> IBWH_WORK{1};  // words 1-47, cleared per surface
inline constexpr Area<lay::Block, lay::SecIn, 48> HT_BLOCK{};  // the tail's section input
// IBWHV
inline constexpr Wd<lay::Block> LER{1};     // leading-edge radius
inline constexpr Wd<lay::Block> TC{2};      // thickness ratio
inline constexpr Wd<lay::Block> DELY{3};    // leading-edge sharpness, percent chord
inline constexpr Wd<lay::Block> XT{4};      // position of maximum thickness
inline constexpr Wd<lay::Block> YTMAX{5};   // maximum half thickness
inline constexpr Wd<lay::Block> YCMAX{6};   // maximum camber
inline constexpr Wd<lay::Block> XC{7};      // position of maximum camber
inline constexpr Wd<lay::Block> CAMB{8};    // camber flag (integer 0 or 1)
inline constexpr Arr<lay::Block, 7> IBWHV_WORK{1};  // words 1-7, cleared per surface
inline constexpr Area<lay::Block, lay::SecIn, 9> VT_BLOCK{};  // the vertical tail's section input
// IBODY
inline constexpr Arr<lay::Block, 80> CARD{1};  // card column c is CARD + c - 1
inline constexpr Wd<lay::Block> LETTER{6};
inline constexpr Wd<lay::Block> SERIES{8};
inline constexpr Area<lay::BigBlock, lay::SecIn, 81> VF_BLOCK{};  // the ventral fin's section input
inline constexpr Wd<lay::BigBlock> REFCHORD{313};
}  // namespace sec

// Section theory grid and sums in IBV: the value at grid point k (1 to 32) is
// word base + k.
namespace grid {
inline constexpr int N = 32;
inline constexpr Arr<lay::Block, 33> ZTHK{0};
inline constexpr Arr<lay::Block, 33> ZCAM{32};
inline constexpr Arr<lay::Block, 33> SUMT1{64};
inline constexpr Arr<lay::Block, 33> SUMT2{96};
inline constexpr Arr<lay::Block, 33> SUMT3{128};
inline constexpr Arr<lay::Block, 33> SUMC1{160};
inline constexpr Arr<lay::Block, 33> SUMC2{192};
inline constexpr Arr<lay::Block, 33> XPTS{224};
inline constexpr Arr<lay::Block, 33> PHIPTS{256};
inline constexpr Arr<lay::Block, 33> THEPTS{288};
}  // namespace grid

}  // namespace veldor
