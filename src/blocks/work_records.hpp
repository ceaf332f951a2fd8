// Geometry and method work records.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

// SURFDATA: the per-surface record of the wing (WINGD) and horizontal tail
// (HTDATA): part A (geometry and per-case method values) then part B from
// word 195 (current Mach number and beta, zero-Mach lift curve, lift chain).
using Surfdata = Record<244>;
// Sweep angles are six-word angle records (degrees, radians, sine, cosine,
// tangent, radians of the last completion); the constants name their first
// word. VTDATA's ventral-fin record uses the same words + vtdata::VF.
namespace surf {
inline constexpr std::size_t PARTB = 195;
inline constexpr std::size_t CMACH = 195;
inline constexpr std::size_t BETA = 196;
inline constexpr std::size_t RNNUB = 128;  // Reynolds number per foot of the condition
// Part A: planform geometry.
inline constexpr std::size_t PARTA_SIZE = 195;
inline constexpr std::size_t SEXIN = 0;    // exposed inboard panel area
inline constexpr std::size_t SOUTB = 1;    // outboard panel area
inline constexpr std::size_t SEXP = 2;     // exposed area
inline constexpr std::size_t STHEO = 3;    // theoretical area
inline constexpr std::size_t AREXIN = 4;   // exposed inboard aspect ratio
inline constexpr std::size_t AROUTB = 5;   // outboard aspect ratio
inline constexpr std::size_t AREXP = 6;    // exposed aspect ratio
inline constexpr std::size_t XCUNSW = 7;   // chord fraction of the wing's unswept line
inline constexpr std::size_t XEXTAP = 8;   // exposed wing extent from the theoretical-root LE
inline constexpr std::size_t CHRDRE = 9;   // exposed root chord
inline constexpr std::size_t ANGWHT = 10;  // radians, wing root TE to tail MAC quarter chord
inline constexpr std::size_t ZWHT = 11;    // tail height above the wing root chord line
inline constexpr std::size_t DYNOTE = 12;  // wing dynamic-derivative note flag
inline constexpr std::size_t MACEXI = 14;  // exposed inboard MAC
inline constexpr std::size_t MACEXP = 15;  // exposed MAC
inline constexpr std::size_t MACOUT = 16;  // outboard MAC
inline constexpr std::size_t XTIPOF = 17;  // tip LE offset / CHRDRE
inline constexpr std::size_t SSRATI = 18;  // SSPNIE / SSPNI
inline constexpr std::size_t XVORTX = 19;  // downwash vortex run (wing)
inline constexpr std::size_t SSPNI = 20;   // inboard theoretical semi-span
inline constexpr std::size_t XMACTE = 21;  // CHRDR - XMACLE (wing)
inline constexpr std::size_t SSPNIE = 22;  // inboard exposed semi-span
inline constexpr std::size_t XWHT = 23;    // wing root TE to tail MAC quarter chord, wing axes
inline constexpr std::size_t TAPITH = 24;
inline constexpr std::size_t TAPIEX = 25;
inline constexpr std::size_t TAPEXP = 26;
inline constexpr std::size_t TAPOUT = 27;
inline constexpr std::size_t XEXTNT = 28;  // chordwise extent of the exposed planform
inline constexpr std::size_t XCENEX = 29;  // exposed MAC LE + MACEXP/2, from the exposed-root LE
inline constexpr std::size_t YMACEX = 30;
inline constexpr std::size_t YMACEI = 31;
inline constexpr std::size_t YMACOB = 32;
inline constexpr std::size_t SWLE = 33;    // combined sweep records
inline constexpr std::size_t SWC4 = 39;
inline constexpr std::size_t SWC2 = 45;
inline constexpr std::size_t SWTE = 51;
inline constexpr std::size_t SWLEI = 57;   // inboard panel
inline constexpr std::size_t SWC4I = 63;
inline constexpr std::size_t SWC2I = 69;
inline constexpr std::size_t SWTEI = 75;
inline constexpr std::size_t SWLEO = 81;   // outboard panel
inline constexpr std::size_t SWC4O = 87;
inline constexpr std::size_t SWC2O = 93;
inline constexpr std::size_t SWTEO = 99;
inline constexpr std::size_t SAVSIR = 105; // input inboard sweep
inline constexpr std::size_t SAVSOR = 111; // input outboard sweep
inline constexpr std::size_t TAPTHE = 117;
inline constexpr std::size_t STHIN = 118;
inline constexpr std::size_t ARTHEO = 119;
inline constexpr std::size_t MACTHI = 120;
inline constexpr std::size_t MACTHE = 121;
inline constexpr std::size_t C1TAPR = 122;
inline constexpr std::size_t C1COSL = 123;
inline constexpr std::size_t ARCLIM = 124;
inline constexpr std::size_t ALZM0 = 125;
inline constexpr std::size_t ALCLM0 = 126;
inline constexpr std::size_t ARCL = 127;
inline constexpr std::size_t RNCUR = 128;  // Reynolds number per foot, current condition
inline constexpr std::size_t YMACTI = 129;
inline constexpr std::size_t CLASEC = 130;
inline constexpr std::size_t CLMSEC = 131;
inline constexpr std::size_t YMACTO = 132;
inline constexpr std::size_t ALPH0 = 133;
inline constexpr std::size_t ALTWST = 134;
inline constexpr std::size_t YMACTH = 135;
inline constexpr std::size_t ALMRAT = 136;
inline constexpr std::size_t SWAUX = 137;  // further angle record (degrees set to 0 on input)
inline constexpr std::size_t DALCMX = 143;
inline constexpr std::size_t CLMRAT = 144;
inline constexpr std::size_t CLMXBA = 145;
inline constexpr std::size_t C2TAPR = 158;
inline constexpr std::size_t C2PARM = 159;
inline constexpr std::size_t XMACQC = 160;
inline constexpr std::size_t SSRATE = 161;
inline constexpr std::size_t ARTHIN = 162;
inline constexpr std::size_t EQPANL = 163; // 163-168 equivalent outer panel
inline constexpr std::size_t EQSPH = 163;  // SSPNIE / 2
inline constexpr std::size_t EQSPAN = 164; // SSPNIE / 2 + SSPNOP
inline constexpr std::size_t EQCR = 165;   // root chord
inline constexpr std::size_t EQAREA = 166;
inline constexpr std::size_t EQAR = 167;
inline constexpr std::size_t EQTAP = 168;
inline constexpr std::size_t XCGCRE = 169;
inline constexpr std::size_t CLAINB = 170;
inline constexpr std::size_t CLAOUT = 171;
inline constexpr std::size_t XCGEXP = 172;
inline constexpr std::size_t XOVC = 173;
inline constexpr std::size_t SWTM = 174;   // maximum-thickness line: combined
inline constexpr std::size_t SWTMO = 180;  // outboard
inline constexpr std::size_t SWTMI = 186;  // inboard
inline constexpr std::size_t XWTHT = 192;  // 192 to the tail apex, 193 to its MAC quarter chord
inline constexpr std::size_t XMACLE = 194;
// Part B (wing and horizontal tail only).
inline constexpr std::size_t CLMZRO = 197; // 197-216 Mach-0 CL per angle
inline constexpr std::size_t ALOCAL = 217; // 217-236 local angle of attack
inline constexpr std::size_t ALCLMX = 237;
inline constexpr std::size_t CLMXSF = 238;
inline constexpr std::size_t CNAA = 239;
inline constexpr std::size_t CD0SRF = 240;
inline constexpr std::size_t CM0SRF = 241;
inline constexpr std::size_t CLAM0P = 242;
inline constexpr std::size_t ALZERO = 243;
}  // namespace surf

// VTDATA: two part-A records, vertical tail (words 0-194) and ventral fin
// (words 195-389).
using Vtdata = Record<390>;
namespace vtdata {
inline constexpr std::size_t VT = 0;
inline constexpr std::size_t VF = 195;
}  // namespace vtdata

using Bdata = Record<762>;
namespace bdata {
inline constexpr std::size_t X1 = 10;    // first body station before the origin shift
inline constexpr std::size_t XCG = 32;   // copies of SYNTHS XCG, XW, ZW, ALIW, ZCG
inline constexpr std::size_t XW = 64;
inline constexpr std::size_t ZW = 73;
inline constexpr std::size_t ALIW = 76;
inline constexpr std::size_t ZCG = 81;
inline constexpr std::size_t XLEWB = 65;   // theoretical- to exposed-root LE of the wing, body axis
inline constexpr std::size_t XCGWB = 66;   // XCG from the wing exposed-root LE
inline constexpr std::size_t ZWAX = 67;    // ZW - XW tan(ALIW)
inline constexpr std::size_t SINIW = 77;   // sine, cosine and tangent of ALIW
inline constexpr std::size_t COSIW = 78;
inline constexpr std::size_t TANIW = 79;
inline constexpr std::size_t XACW = 68;    // wing aerodynamic centre behind the exposed-root LE
inline constexpr std::size_t ZACW = 69;    // its height offset from the moment reference centre
inline constexpr std::size_t XACCG = 70;   // its distance ahead of the moment reference centre
inline constexpr std::size_t XARMW = 71;   // words 70, 69 along and normal to the wing root chord
inline constexpr std::size_t ZARMW = 72;
inline constexpr std::size_t XMACW = 82;   // x of the wing's theoretical MAC quarter chord
inline constexpr std::size_t ALBOFF = 80;  // body incidence offset
inline constexpr std::size_t BWING = 86;   // body width at the wing, 2 (SSPN - SSPNE)
inline constexpr std::size_t ALPHAB = 254; // 254-273 body angle of attack per angle
// The body record as the body-alone methods fill it (per-angle and
// per-station arrays name their first word: word + i - 1 for index i).
inline constexpr std::size_t BODLEN = 0;   // body length l
inline constexpr std::size_t XSMAX = 1;    // x of the largest cross-section area
inline constexpr std::size_t SMAX = 2;     // largest cross-section area
inline constexpr std::size_t SLEND = 3;    // area at x = l
inline constexpr std::size_t BLEN = 4;     // l
inline constexpr std::size_t S0 = 5;       // area at x0
inline constexpr std::size_t X0 = 6;       // start of the viscous region
inline constexpr std::size_t K2MK1 = 8;    // apparent-mass factor k2 - k1
inline constexpr std::size_t CD0B = 9;     // zero-lift drag (copy of word 60)
inline constexpr std::size_t VOLB = 33;    // body volume (elliptic method)
inline constexpr std::size_t XCENTR = 34;  // x of the planform-area centroid (elliptic method)
inline constexpr std::size_t RLOK = 54;    // 12 l / ROUGFC
inline constexpr std::size_t SMAXB = 55;   // largest cross-section area
inline constexpr std::size_t SBASE = 56;   // base area, at least 0.3 SMAX
inline constexpr std::size_t CDFRIC = 58;  // friction and pressure drag, SREF based
inline constexpr std::size_t CDBASE = 59;  // base drag, SREF based
inline constexpr std::size_t CD0 = 60;     // zero-lift drag
inline constexpr std::size_t CM0 = 61;     // zero-lift pitching moment
inline constexpr std::size_t FINE = 74;    // fineness ratio l / dmax
inline constexpr std::size_t ETA = 75;     // cross-flow drag proportionality factor
inline constexpr std::size_t DMAX = 84;    // sqrt(4 SMAX / pi)
inline constexpr std::size_t DBASE = 85;   // sqrt(4 SBASE / pi)
inline constexpr std::size_t RAFT = 87;    // integral of the half-width from x0 to l
inline constexpr std::size_t RNBODY = 89;  // Reynolds number on the body length
inline constexpr std::size_t RNCUT = 90;   // cutoff Reynolds number
inline constexpr std::size_t CFBODY = 91;  // turbulent skin-friction coefficient
inline constexpr std::size_t SWETB = 92;   // wetted area
inline constexpr std::size_t RNALPH = 93;  // copy of NALPHA
inline constexpr std::size_t CMVIS = 114;  // 114-133 viscous moment (section data)
inline constexpr std::size_t CDCF = 134;   // 134-153 cross-flow drag coefficient cdc
inline constexpr std::size_t CNPOTR = 154; // 154-173 potential normal force (revolution)
inline constexpr std::size_t DSDX = 174;   // 174-193 -dS/dx per station
inline constexpr std::size_t CNVISR = 194; // 194-213 viscous normal force (revolution)
inline constexpr std::size_t CNSIN = 214;  // 214-233 drag increment due to angle of attack
inline constexpr std::size_t CMPOT = 234;  // 234-253 potential moment (section data)
inline constexpr std::size_t SPLAN = 274;  // planform area (elliptic method)
inline constexpr std::size_t REQ = 535;    // 535-554 equivalent radius per station
inline constexpr std::size_t JCNP = 555;   // 555-574 elliptic potential normal force
inline constexpr std::size_t JCNV = 575;   // 575-594 elliptic viscous normal force
inline constexpr std::size_t JCMP = 595;   // 595-614 elliptic potential moment
inline constexpr std::size_t JCMV = 615;   // 615-634 elliptic viscous moment
inline constexpr std::size_t CNVSP = 660;  // 660-679 viscous normal force, planform based
inline constexpr std::size_t CNPSP = 680;  // 680-699 potential normal force, planform based
inline constexpr std::size_t XOL = 700;    // 700-719 x / l per station
inline constexpr std::size_t ZCOL = 720;   // 720-739 mean-line offset / l
inline constexpr std::size_t ZCB = 740;    // 740-759 mean-line offset
// Tail geometry that the wing-body-tail step writes, and the radius at the wing.
inline constexpr std::size_t XOFFH = 57;   // tail exposed-root LE aft of the tail apex
inline constexpr std::size_t HTARM = 62;   // XCG - tail aerodynamic centre, negative when aft
inline constexpr std::size_t VTARM = 63;   // ZH - ZCG
inline constexpr std::size_t XCGH = 83;    // XCG - tail exposed-root LE
inline constexpr std::size_t CDWBA = 94;   // 94-113 slope of the wing-body CD per angle
inline constexpr std::size_t REQW = 534;   // equivalent body radius at the wing
inline constexpr std::size_t XACH = 760;   // tail aerodynamic centre aft of its exposed-root LE
inline constexpr std::size_t ZHT = 761;    // copy of ZH
}  // namespace bdata
using Whaero = Record<322>;
// The work areas of the surface methods: moment areas C (wing) and CHT, drag
// areas D (wing), DHT, DVT and DVF; a word of an area is area + offset.
namespace whaero {
inline constexpr std::size_t C = 0;
inline constexpr std::size_t D = 51;
inline constexpr std::size_t CHT = 106;
inline constexpr std::size_t DHT = 157;
inline constexpr std::size_t DVT = 212;
inline constexpr std::size_t DVF = 267;
inline constexpr std::size_t C_SIZE = 51;
inline constexpr std::size_t D_SIZE = 55;
inline constexpr std::size_t XAC = 5;   // in C: aerodynamic centre / exposed root chord
inline constexpr std::size_t CD0 = 19;  // in D: zero-lift drag
inline constexpr std::size_t CDL = 35;  // in D: 35-54 drag due to lift per angle
}  // namespace whaero
using Whwb = Record<260>;
// FACT (words 0-181), the wing-body area WB (182-220) and the body-tail area
// HB (221-259); WB and HB share one layout, word k of an area is area + k.
namespace whwb {
inline constexpr std::size_t RATIOW = 0;   // (SSPN - SSPNE) / SSPN of the wing
inline constexpr std::size_t IVW = 1;      // 1-20 body-vortex factor on the wing
inline constexpr std::size_t GAMW = 21;    // 21-40 body-vortex strength at the wing
inline constexpr std::size_t TIPIV = 41;   // 41-60 wing tip-vortex factor on the tail
inline constexpr std::size_t HVORT = 61;   // 61-80 wing vortex height at the tail
inline constexpr std::size_t BVORT = 81;   // 81-100 wing vortex span at the tail
inline constexpr std::size_t EPSEFF = 101; // 101-120 effective downwash (tip-vortex option)
inline constexpr std::size_t DEDAEF = 121; // 121-140 its slope
inline constexpr std::size_t RATIOH = 141; // (SSPN - SSPNE) / SSPN of the horizontal tail
inline constexpr std::size_t IVH = 142;    // 142-161 body-vortex factor on the tail
inline constexpr std::size_t GAMH = 162;   // 162-181 body-vortex strength at the tail
inline constexpr std::size_t WB = 182;
inline constexpr std::size_t HB = 221;
inline constexpr std::size_t AREA_SIZE = 39;
inline constexpr std::size_t KWB = 1;      // in WB/HB: K_W(B)
inline constexpr std::size_t KBW = 2;      // K_B(W)
inline constexpr std::size_t CD0WB = 16;   // zero-lift drag of the combination
}  // namespace whwb
using Wbhcal = Record<156>;
// The wing-body-tail work ("WBT").
namespace wbhcal {
inline constexpr std::size_t KHB = 0;      // K_H(B)
inline constexpr std::size_t KBH = 1;      // K_B(H)
inline constexpr std::size_t KHBCLA = 2;   // K_H(B) times the tail CLA(1)
inline constexpr std::size_t KBHCLA = 3;   // K_B(H) times the tail CLA(1)
inline constexpr std::size_t DCLAV = 25;   // 25-44 tail lift-slope increment, tip-vortex option
inline constexpr std::size_t GAMT = 45;    // 45-64 body-vortex strength at the tail
inline constexpr std::size_t CD0VT = 65;   // vertical tail plus ventral fin zero-lift drag
inline constexpr std::size_t CD0ALL = 66;  // zero-lift drag of the complete configuration
inline constexpr std::size_t IVT = 67;     // 67-86 body-vortex factor on the tail
inline constexpr std::size_t CMAT = 87;    // 87-106 tail contribution to CMA
inline constexpr std::size_t REQT = 107;   // equivalent body radius at the tail
inline constexpr std::size_t XQCT = 108;   // XH + XMACQC of the tail
inline constexpr std::size_t CLTB = 109;   // 109-128 tail lift in presence of the body
inline constexpr std::size_t CLTV = 129;   // 129-148 tail lift induced by the body vortices
inline constexpr std::size_t KIHB = 149;   // k_H(B)
inline constexpr std::size_t KIBH = 150;   // k_B(H)
}  // namespace wbhcal
using Powr = Record<315>;
using Sbeta = Record<486>;
// SBETA, subsonic view: the lateral-directional words of the wing set (wing,
// body, vertical tail, twin panels; from word WSET) and of the
// horizontal-tail set (horizontal tail, body, ventral fin; from word HSET),
// counted from the start of the set. Per-angle arrays name the word of the
// first angle (word + i - 1 for angle index i).
namespace sbeta {
inline constexpr std::size_t WSET = 0;
inline constexpr std::size_t HSET = 351;
inline constexpr std::size_t SETLEN = 135;
inline constexpr std::size_t ZROOT = 0;    // height term of the exposed root
inline constexpr std::size_t FBREAK = 1;   // span fraction inboard of the dihedral break
inline constexpr std::size_t FSPAN = 2;    // full-span fraction, 1
inline constexpr std::size_t ZC4R = 3;     // height of the root quarter chord, positive below
inline constexpr std::size_t CLAV = 4;     // panel lift-curve slope at its effective aspect ratio, per radian
inline constexpr std::size_t ARTWIN = 5;   // twin panels' aspect ratio BV^2 / SV
inline constexpr std::size_t SECK = 6;     // section slope over 2 pi, per radian
inline constexpr std::size_t FUSCOR = 7;   // fuselage correction of the sweep term
inline constexpr std::size_t XHTV = 8;     // panel LE to the tail's MAC quarter chord, at the tail height
inline constexpr std::size_t CHTV = 9;     // panel chord at the tail height
inline constexpr std::size_t ARMV = 10;    // panel arm behind the moment reference centre
inline constexpr std::size_t HGTV = 11;    // panel height above the moment reference centre
inline constexpr std::size_t DCLDIH = 12;  // body increment of the dihedral term
inline constexpr std::size_t DCLZW = 13;   // rolling-moment increment of the surface height
inline constexpr std::size_t KNBODY = 14;  // body yawing-moment factor
inline constexpr std::size_t CYB0 = 15;    // 15-34 side force before the Mach correction
inline constexpr std::size_t CYBCL = 35;   // 35-54 CYB / CL with the Mach correction
inline constexpr std::size_t KRL = 55;     // Reynolds-number factor of the body yawing moment
inline constexpr std::size_t KZW = 56;     // side-force interference factor of the surface height
inline constexpr std::size_t CLSUM = 57;   // two-panel lift weighting
inline constexpr std::size_t DMAX = 58;    // largest body depth
inline constexpr std::size_t D75 = 59;     // body depth at 0.75 l
inline constexpr std::size_t D25 = 60;     // body depth at 0.25 l
inline constexpr std::size_t SIDEA = 61;   // body side area
inline constexpr std::size_t XTIP = 62;    // x of the tip mid-chord point
inline constexpr std::size_t C31I = 63;    // partial-span dihedral chart at the break
inline constexpr std::size_t C31F = 64;    // the same at the full span
inline constexpr std::size_t C30A = 65;    // Mach factor of the dihedral effect
inline constexpr std::size_t C29 = 66;     // dihedral effect per degree
inline constexpr std::size_t C27 = 67;     // sweep term CLB / CL
inline constexpr std::size_t C30B = 68;    // twist term
inline constexpr std::size_t C28B = 69;    // aspect-ratio term CLB / CL
inline constexpr std::size_t C28A = 70;    // Mach factor of the sweep term
inline constexpr std::size_t BWIDTH = 71;  // body width at the surface
inline constexpr std::size_t C24B = 72;    // twin-panel lift factor
inline constexpr std::size_t C24C = 73;    // twin-panel body factor
inline constexpr std::size_t C24A = 74;    // twin-panel span-ratio factor
inline constexpr std::size_t CNBCL2 = 75;  // 75-94 CNB / CL^2 per degree
inline constexpr std::size_t CLBSW = 95;   // 95-114 sweep, aspect-ratio and twist part of CLB
inline constexpr std::size_t AREFF = 115;  // panel effective aspect ratio
inline constexpr std::size_t SIDEW = 116;  // sidewash and dynamic-pressure factor
inline constexpr std::size_t KPANEL = 117; // empirical side-force factor of the panel
inline constexpr std::size_t KAREA = 118;  // area factor of the end-plate effect
inline constexpr std::size_t KBODYV = 119; // effective-aspect-ratio factor of the panel on the body
inline constexpr std::size_t KENDP = 120;  // end-plate factor of the horizontal tail
inline constexpr std::size_t DIHED = 121;  // mean dihedral, degrees
inline constexpr std::size_t BMAXW = 122;  // largest body width
inline constexpr std::size_t POUT = 125;   // outer-panel rolling term
inline constexpr std::size_t PINB = 126;   // inboard-panel rolling term
inline constexpr std::size_t C27O = 127;   // outer panel: sweep term
inline constexpr std::size_t C28BO = 128;  //   aspect-ratio term
inline constexpr std::size_t C28AO = 129;  //   Mach factor of the sweep term
inline constexpr std::size_t LOWARO = 130; //   low-aspect-ratio form -2 / (3 RAD A)
inline constexpr std::size_t C27I = 131;   // inboard panel: the same four
inline constexpr std::size_t C28BI = 132;
inline constexpr std::size_t C28AI = 133;
inline constexpr std::size_t LOWARI = 134;
}  // namespace sbeta
using Supbod = Record<229>;
using Supwh = Record<303>;
namespace supwh {
inline constexpr std::size_t HGRND = 15;  // current ground height (UNUSED in free air)
inline constexpr std::size_t CD0W = 79;   // supersonic wing zero-lift drag
}  // namespace supwh
using Supwbb = Record<122>;
using Supdw = Record<237>;
namespace supdw {
inline constexpr std::size_t NDWROW = 236;  // integer: angles with a valid downwash, -1 all, 0 none
}  // namespace supdw
using Level2 = Record<23>;

namespace level2 {
inline constexpr std::size_t IFLAG1 = 14;  // integer fairing flags
inline constexpr std::size_t IFLAG2 = 15;
}  // namespace level2

}  // namespace veldor
