// Input records filled from the namelists.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

using Flgtcd = Record<166>;
namespace flgtcd {
inline constexpr std::size_t NMACH = 0;
inline constexpr std::size_t NALPHA = 1;
inline constexpr std::size_t MACH = 2;     // MACH(i) is word 1 + i
inline constexpr std::size_t ALSCHD = 22;  // words 22-41
inline constexpr std::size_t RNNUB = 42;   // words 42-61
inline constexpr std::size_t PINF = 73;    // words 73-92
inline constexpr std::size_t ALT = 96;     // words 96-115
inline constexpr std::size_t TINF = 116;   // words 116-135
inline constexpr std::size_t VINF = 136;   // words 136-155
inline constexpr std::size_t NALT = 158;
inline constexpr std::size_t LOOP = 159;
inline constexpr std::size_t NGH = 62;
inline constexpr std::size_t GRDHT = 63;  // words 63-72
inline constexpr std::size_t STMACH = 93;
inline constexpr std::size_t TSMACH = 94;
inline constexpr std::size_t TR = 95;
inline constexpr std::size_t WT = 156;
inline constexpr std::size_t GAMMA = 157;
inline constexpr std::size_t ALPHA = 22;  // second name of ALSCHD
}  // namespace flgtcd

using Option = Record<5>;
namespace option {
inline constexpr std::size_t SREF = 0;
inline constexpr std::size_t CBARR = 1;
inline constexpr std::size_t ROUGFC = 2;
inline constexpr std::size_t BLREF = 3;
inline constexpr std::size_t NPLOT = 4;  // plot run counter
}  // namespace option

using Syntss = Record<19>;
namespace syntss {
inline constexpr std::size_t VERTUP = 9;
inline constexpr std::size_t SCALE = 12;
inline constexpr std::size_t XCG = 0;
inline constexpr std::size_t XW = 1;
inline constexpr std::size_t ZW = 2;
inline constexpr std::size_t ALIW = 3;
inline constexpr std::size_t ZCG = 4;
inline constexpr std::size_t XH = 5;
inline constexpr std::size_t ZH = 6;
inline constexpr std::size_t ALIH = 7;
inline constexpr std::size_t XV = 8;
inline constexpr std::size_t HINAX = 10;
inline constexpr std::size_t XVF = 11;
inline constexpr std::size_t ZV = 13;
inline constexpr std::size_t ZVF = 14;
inline constexpr std::size_t YV = 15;
inline constexpr std::size_t YF = 16;
inline constexpr std::size_t PHIV = 17;
inline constexpr std::size_t PHIF = 18;
}  // namespace syntss

using Bodyi = Record<129>;
namespace bodyi {
inline constexpr std::size_t METHOD = 127;
inline constexpr std::size_t NX = 0;
inline constexpr std::size_t X = 1;  // words 1-20
inline constexpr std::size_t S = 21;  // words 21-40
inline constexpr std::size_t P = 41;  // words 41-60
inline constexpr std::size_t R = 61;  // words 61-80
inline constexpr std::size_t ZU = 81;  // words 81-100
inline constexpr std::size_t ZL = 101;  // words 101-120
inline constexpr std::size_t BNOSE = 121;
inline constexpr std::size_t BTAIL = 122;
inline constexpr std::size_t BLN = 123;
inline constexpr std::size_t BLA = 124;
inline constexpr std::size_t DS = 125;
inline constexpr std::size_t ITYPE = 126;
inline constexpr std::size_t ELLIP = 128;
}  // namespace bodyi

// WINGI and HTI share the planform/section layout; VTI holds the vertical
// tail (from word 0) and the ventral fin (from word 162).
using Wingi = Record<101>;
using Hti = Record<154>;
using Vti = Record<316>;
namespace surfi {
inline constexpr std::size_t SSPNE = 2;
inline constexpr std::size_t SSPN = 3;
inline constexpr std::size_t SAVSI = 6;
inline constexpr std::size_t SAVSO = 7;
inline constexpr std::size_t TYPE = 14;
inline constexpr std::size_t CLALPA = 20;  // words 20-39, per Mach index
inline constexpr std::size_t CLMAX = 40;   // words 40-59
inline constexpr std::size_t CAMBER = 63;
inline constexpr std::size_t CLMAXL = 67;
inline constexpr std::size_t CLAMO = 68;
inline constexpr std::size_t ARCL = 91;
inline constexpr std::size_t DWASH = 100;  // WINGI only
inline constexpr std::size_t CHRDTP = 0;
inline constexpr std::size_t SSPNOP = 1;
inline constexpr std::size_t CHRDBP = 4;
inline constexpr std::size_t CHRDR = 5;
inline constexpr std::size_t CHSTAT = 8;
inline constexpr std::size_t ALPHA0 = 9;
inline constexpr std::size_t ALPHAO = 9;
inline constexpr std::size_t TWISTA = 10;
inline constexpr std::size_t SSPNDD = 11;
inline constexpr std::size_t DHDADI = 12;
inline constexpr std::size_t DHDADO = 13;
inline constexpr std::size_t TOVC = 15;
inline constexpr std::size_t DELTAY = 16;
inline constexpr std::size_t XOVC = 17;
inline constexpr std::size_t CLI = 18;
inline constexpr std::size_t ALPHAI = 19;
inline constexpr std::size_t CM0 = 60;
inline constexpr std::size_t CMO = 60;
inline constexpr std::size_t LERI = 61;
inline constexpr std::size_t LERO = 62;
inline constexpr std::size_t TOVCO = 64;
inline constexpr std::size_t XOVCO = 65;
inline constexpr std::size_t CM0T = 66;
inline constexpr std::size_t CMOT = 66;
inline constexpr std::size_t CLAM0 = 68;
inline constexpr std::size_t TCEFF = 69;
inline constexpr std::size_t KSHARP = 70;
inline constexpr std::size_t XAC = 71;  // words 71-90
inline constexpr std::size_t YCM = 92;  // WINGI and HTI
inline constexpr std::size_t CLD = 93;  // WINGI and HTI
inline constexpr std::size_t SLOPE = 94;  // WINGI only, words 94-99
inline constexpr std::size_t RLPH = 94;  // HTI only, words 94-113
inline constexpr std::size_t SHB = 114;  // HTI only, words 114-133
inline constexpr std::size_t SEXT = 134;  // HTI only, words 134-153
}  // namespace surfi
namespace vti {
inline constexpr std::size_t VF_SAVSI = 168;
inline constexpr std::size_t VF_SAVSO = 169;
inline constexpr std::size_t VF_CAMBER = 225;
inline constexpr std::size_t VF_ARCL = 253;
inline constexpr std::size_t SVWB = 94;  // words 94-113
inline constexpr std::size_t SVB = 114;  // words 114-133
inline constexpr std::size_t SVHB = 134;  // words 134-153
inline constexpr std::size_t BVP = 154;
inline constexpr std::size_t BV = 155;
inline constexpr std::size_t BDV = 156;
inline constexpr std::size_t BH = 157;
inline constexpr std::size_t SV = 158;
inline constexpr std::size_t VPHITE = 159;
inline constexpr std::size_t VLP = 160;
inline constexpr std::size_t ZP = 161;
inline constexpr std::size_t VF = 162;  // ventral-fin words are the vertical-tail words plus VF
inline constexpr std::size_t VF_CHRDTP = 162;
inline constexpr std::size_t VF_SSPNOP = 163;
inline constexpr std::size_t VF_SSPNE = 164;
inline constexpr std::size_t VF_SSPN = 165;
inline constexpr std::size_t VF_CHRDBP = 166;
inline constexpr std::size_t VF_CHRDR = 167;
inline constexpr std::size_t VF_CHSTAT = 170;
inline constexpr std::size_t VF_ALPHA0 = 171;
inline constexpr std::size_t VF_ALPHAO = 171;
inline constexpr std::size_t VF_TWISTA = 172;
inline constexpr std::size_t VF_SSPNDD = 173;
inline constexpr std::size_t VF_DHDADI = 174;
inline constexpr std::size_t VF_DHDADO = 175;
inline constexpr std::size_t VF_TYPE = 176;
inline constexpr std::size_t VF_TOVC = 177;
inline constexpr std::size_t VF_DELTAY = 178;
inline constexpr std::size_t VF_XOVC = 179;
inline constexpr std::size_t VF_CLI = 180;
inline constexpr std::size_t VF_ALPHAI = 181;
inline constexpr std::size_t VF_CLALPA = 182;
inline constexpr std::size_t VF_CLMAX = 202;
inline constexpr std::size_t VF_CM0 = 222;
inline constexpr std::size_t VF_CMO = 222;
inline constexpr std::size_t VF_LERI = 223;
inline constexpr std::size_t VF_LERO = 224;
inline constexpr std::size_t VF_TOVCO = 226;
inline constexpr std::size_t VF_XOVCO = 227;
inline constexpr std::size_t VF_CM0T = 228;
inline constexpr std::size_t VF_CMOT = 228;
inline constexpr std::size_t VF_CLMAXL = 229;
inline constexpr std::size_t VF_CLAM0 = 230;
inline constexpr std::size_t VF_CLAMO = 230;
inline constexpr std::size_t VF_TCEFF = 231;
inline constexpr std::size_t VF_KSHARP = 232;
inline constexpr std::size_t VF_XAC = 233;
inline constexpr std::size_t VF_SVWB = 256;
inline constexpr std::size_t VF_SVB = 276;
inline constexpr std::size_t VF_SVHB = 296;
}  // namespace vti

using Power = Record<50>;
namespace power {
inline constexpr std::size_t BLF = 42;
inline constexpr std::size_t ROUNDN = 45;
inline constexpr std::size_t AIETLP = 0;
inline constexpr std::size_t NENGSP = 1;
inline constexpr std::size_t THSTCP = 2;
inline constexpr std::size_t PHALOC = 3;
inline constexpr std::size_t PHVLOC = 4;
inline constexpr std::size_t PRPRAD = 5;
inline constexpr std::size_t ENGFCT = 6;
inline constexpr std::size_t BWAPR3 = 7;
inline constexpr std::size_t BWAPR6 = 8;
inline constexpr std::size_t BWAPR9 = 9;
inline constexpr std::size_t NOPBPE = 10;
inline constexpr std::size_t BAPR75 = 11;
inline constexpr std::size_t AIETLJ = 12;
inline constexpr std::size_t NENGSJ = 13;
inline constexpr std::size_t THSTCJ = 14;
inline constexpr std::size_t JIALOC = 15;
inline constexpr std::size_t JEVLOC = 16;
inline constexpr std::size_t JEALOC = 17;
inline constexpr std::size_t JINLTA = 18;
inline constexpr std::size_t JEANGL = 19;
inline constexpr std::size_t JEVELO = 20;
inline constexpr std::size_t AMBTMP = 21;
inline constexpr std::size_t JESTMP = 22;
inline constexpr std::size_t JELLOC = 23;
inline constexpr std::size_t JETOTP = 24;
inline constexpr std::size_t AMBSTP = 25;
inline constexpr std::size_t JERAD = 26;
inline constexpr std::size_t YP = 27;
inline constexpr std::size_t CROT = 28;
inline constexpr std::size_t ZB = 29;
inline constexpr std::size_t SREF = 30;
inline constexpr std::size_t DELTEP = 31;
inline constexpr std::size_t SFRONT = 32;
inline constexpr std::size_t AR = 33;
inline constexpr std::size_t R3LEOB = 34;
inline constexpr std::size_t DELTAL = 35;
inline constexpr std::size_t L = 36;
inline constexpr std::size_t SWET = 37;
inline constexpr std::size_t PERBAS = 38;
inline constexpr std::size_t SBASE = 39;
inline constexpr std::size_t HB = 40;
inline constexpr std::size_t BB = 41;
inline constexpr std::size_t XCG = 43;
inline constexpr std::size_t THETAD = 44;
inline constexpr std::size_t SBS = 46;
inline constexpr std::size_t SBSLB = 47;
inline constexpr std::size_t XCENSB = 48;
inline constexpr std::size_t XCENW = 49;
}  // namespace power

using Flapin = Record<138>;
// SYMFLP, ASYFLP, HYPEFF, TRNJET and CONTAB share this record.
namespace flapin {
inline constexpr std::size_t DELTA = 0;  // SYMFLP, words 0-8
inline constexpr std::size_t PHETE = 10;
inline constexpr std::size_t CHRDFI = 11;
inline constexpr std::size_t CHRDFO = 12;
inline constexpr std::size_t SPANFI = 13;
inline constexpr std::size_t SPANFO = 14;
inline constexpr std::size_t NDELTA = 15;
inline constexpr std::size_t FTYPE = 16;
inline constexpr std::size_t SCHA = 17;
inline constexpr std::size_t SCHD = 17;
inline constexpr std::size_t SCLD = 18;  // words 18-26
inline constexpr std::size_t SCMD = 28;  // words 28-36
inline constexpr std::size_t CPRMEI = 38;  // words 38-46
inline constexpr std::size_t CPRMEO = 48;  // words 48-56
inline constexpr std::size_t CB = 58;
inline constexpr std::size_t TC = 59;
inline constexpr std::size_t PHETEP = 60;
inline constexpr std::size_t NTYPE = 61;
inline constexpr std::size_t CMU = 62;
inline constexpr std::size_t DELJET = 63;  // words 63-71
inline constexpr std::size_t JETFLP = 73;
inline constexpr std::size_t EFFJET = 74;  // words 74-82
inline constexpr std::size_t CAPINB = 84;  // words 84-92
inline constexpr std::size_t CAPOUT = 94;  // words 94-102
inline constexpr std::size_t DOBDEF = 104;  // words 104-112
inline constexpr std::size_t DOBCIN = 114;
inline constexpr std::size_t DOBCOT = 115;
inline constexpr std::size_t DELTAD = 0;  // ASYFLP, words 0-8
inline constexpr std::size_t STYPE = 17;
inline constexpr std::size_t DELTAL = 18;  // words 18-26
inline constexpr std::size_t DELTAR = 28;  // words 28-36
inline constexpr std::size_t DELTAS = 38;  // words 38-46
inline constexpr std::size_t XSOC = 48;  // words 48-56
inline constexpr std::size_t XSPRME = 58;
inline constexpr std::size_t HSOC = 59;  // words 59-67
inline constexpr std::size_t ALITD = 0;  // HYPEFF
inline constexpr std::size_t XHL = 1;
inline constexpr std::size_t TWOTI = 2;
inline constexpr std::size_t CF = 3;
inline constexpr std::size_t HDELTA = 4;  // words 4-13
inline constexpr std::size_t LAMNR = 14;
inline constexpr std::size_t HNDLTA = 15;
inline constexpr std::size_t TIME = 0;  // TRNJET, words 0-9
inline constexpr std::size_t NT = 10;
inline constexpr std::size_t FC = 11;  // words 11-20
inline constexpr std::size_t ALPHA = 21;  // words 21-30
inline constexpr std::size_t ME = 31;
inline constexpr std::size_t ISP = 32;
inline constexpr std::size_t SPAN = 33;
inline constexpr std::size_t PHE = 34;
inline constexpr std::size_t GP = 35;
inline constexpr std::size_t CC = 36;
inline constexpr std::size_t LFP = 37;
inline constexpr std::size_t LAMNRJ = 38;  // words 38-47
inline constexpr std::size_t TTYPE = 116;  // CONTAB
inline constexpr std::size_t CFITC = 117;
inline constexpr std::size_t CFOTC = 118;
inline constexpr std::size_t BITC = 119;
inline constexpr std::size_t BOTC = 120;
inline constexpr std::size_t CFITT = 121;
inline constexpr std::size_t CFOTT = 122;
inline constexpr std::size_t BITT = 123;
inline constexpr std::size_t BOTT = 124;
inline constexpr std::size_t B1 = 125;
inline constexpr std::size_t B2 = 126;
inline constexpr std::size_t B3 = 127;
inline constexpr std::size_t B4 = 128;
inline constexpr std::size_t D1 = 129;
inline constexpr std::size_t D2 = 130;
inline constexpr std::size_t D3 = 131;
inline constexpr std::size_t GCMAX = 132;
inline constexpr std::size_t KS = 133;
inline constexpr std::size_t RL = 134;
inline constexpr std::size_t BGR = 135;
inline constexpr std::size_t DELR = 136;
}  // namespace flapin

// EXPER: experimental-data bookkeeping (116 integer and real words).
using Exper = Record<116>;
namespace exper {
inline constexpr std::size_t NEXPR = 0;
inline constexpr std::size_t EXPLST = 1;  // words 1-100
inline constexpr std::size_t NEXPRM = 101;
inline constexpr std::size_t IMEXPR = 102;
inline constexpr std::size_t IEXACT = 103;
inline constexpr std::size_t IXBODY = 104;
inline constexpr std::size_t IXWING = 105;
inline constexpr std::size_t IXHT = 106;
inline constexpr std::size_t IXVT = 107;
inline constexpr std::size_t IXBW = 108;
inline constexpr std::size_t IXQ = 109;
inline constexpr std::size_t IXEPS = 110;
inline constexpr std::size_t IXDEDA = 111;
inline constexpr std::size_t ALPOW = 112;
inline constexpr std::size_t ALPLW = 113;
inline constexpr std::size_t ALPOH = 114;
inline constexpr std::size_t ALPLH = 115;
}  // namespace exper

// Section-coordinate input of a user-defined section, held in the result
// block of the surface's body combination (IBW wing, IBH horizontal tail,
// IBV vertical tail, IVF ventral fin) until the first reset of the blocks.
namespace secin {
inline constexpr std::size_t TYPEIN = 131;
inline constexpr std::size_t NPTS = 212;
inline constexpr std::size_t XCORD = 213;   // words 213-262
inline constexpr std::size_t YUPPER = 263;  // words 263-312
inline constexpr std::size_t YLOWER = 313;  // words 313-362
inline constexpr std::size_t MEAN = 263;    // second name of YUPPER
inline constexpr std::size_t THICK = 313;   // second name of YLOWER
inline constexpr std::size_t NACA = 132;    // words 132-211: the surface's NACA card, one column a word
}  // namespace secin

}  // namespace veldor
