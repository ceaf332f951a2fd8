// Unit conversion of the case input: every dimensional input word is
// converted in place to feet, square feet, feet per second, pounds per square
// foot, degrees Rankine, pounds and Reynolds number per foot; then the
// longitudinal origin moves to the first body station.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/checks.hpp"
#include "run/name_tables.hpp"

namespace veldor {

namespace {

// Unit classes of the dimensional inputs.
enum class Unit : std::uint8_t {
  L,  // length, scaled
  A,  // area, scaled
  G,  // length or speed, not scaled
  S,  // area, not scaled
  P,  // pressure
  T,  // temperature
  F,  // force or weight
  R,  // Reynolds number per unit length
  K,  // per unit length
  U,  // roughness height
};

// How a class converts: multiply or divide by the factor of the system
// (FT, IN, M, CM), after multiplying by SCALE (L) or SCALE squared (A).
struct Factor {
  bool divide;
  int scale_power;
  std::array<float, 4> f;
};
constexpr std::array<Factor, 10> kFactors = {{
    {true, 1, {1.0f, 12.0f, 0.3048f, 30.48f}},              // L
    {true, 2, {1.0f, 144.0f, 0.09290304f, 929.0304f}},      // A
    {true, 0, {1.0f, 12.0f, 0.3048f, 30.48f}},              // G
    {true, 0, {1.0f, 144.0f, 0.09290304f, 929.0304f}},      // S
    {false, 0, {1.0f, 144.0f, 0.0208854f, 208.854f}},       // P
    {false, 0, {1.0f, 1.0f, 1.8f, 1.8f}},                   // T
    {false, 0, {1.0f, 1.0f, 0.2248089f, 0.2248089f}},       // F
    {false, 0, {1.0f, 1.0f, 0.3048f, 0.3048f}},             // R
    {false, 0, {1.0f, 12.0f, 0.3048f, 30.48f}},             // K
    {true, 0, {1.0f, 1.0f, 2.54f, 2.54f}},                  // U
}};

// When a range is converted: always, or only when the namelist that owns
// these shared words was given.
enum class When : std::uint8_t { Always, Symflp, Asyflp, Trnjet, Hypeff };

struct Range {
  std::uint16_t first;
  std::uint16_t last;
  Unit unit;
  When when = When::Always;
};

template <std::size_t N, std::size_t M>
constexpr bool inside(const std::array<Range, M>& table) {
  for (const Range& r : table)
    if (r.first > r.last || r.last >= N) return false;
  return true;
}

using enum Unit;

constexpr std::array<Range, 7> kFlgtcd = {{
    {42, 61, R},     // RNNUB
    {63, 72, G},     // GRDHT
    {73, 92, P},     // PINF
    {96, 115, G},    // ALT
    {116, 135, T},   // TINF
    {136, 155, G},   // VINF
    {156, 156, F},   // WT
}};
constexpr std::array<Range, 4> kOption = {{
    {0, 0, A},  // SREF
    {1, 1, L},  // CBARR
    {2, 2, U},  // ROUGFC
    {3, 3, L},  // BLREF
}};
constexpr std::array<Range, 5> kSyntss = {{
    {0, 2, L},    // XCG, XW, ZW
    {4, 6, L},    // ZCG, XH, ZH
    {8, 8, L},    // XV
    {10, 11, L},  // HINAX, XVF
    {13, 16, L},  // ZV, ZVF, YV, YF
}};
constexpr std::array<Range, 4> kBdata = {{
    {32, 32, L},  // copies of XCG, XW, ZW, ZCG
    {64, 64, L},
    {73, 73, L},
    {81, 81, L},
}};
constexpr std::array<Range, 4> kBodyi = {{
    {1, 20, L},     // X
    {21, 40, A},    // S
    {41, 120, L},   // P, R, ZU, ZL
    {123, 125, L},  // BLN, BLA, DS
}};
constexpr std::array<Range, 2> kWingi = {{
    {0, 5, L},    // CHRDTP, SSPNOP, SSPNE, SSPN, CHRDBP, CHRDR
    {11, 11, L},  // SSPNDD
}};
constexpr std::array<Range, 4> kHti = {{
    {0, 5, L},
    {11, 11, L},
    {94, 113, L},   // RLPH
    {114, 153, A},  // SHB, SEXT
}};
constexpr std::array<Range, 9> kVti = {{
    {0, 5, L},      // vertical-tail planform
    {11, 11, L},
    {94, 153, A},   // SVWB, SVB, SVHB
    {154, 157, L},  // BVP, BV, BDV, BH
    {158, 158, A},  // SV
    {160, 161, L},  // VLP, ZP
    {162, 167, L},  // ventral-fin planform
    {173, 173, L},
    {256, 315, A},  // ventral-fin SVWB, SVB, SVHB
}};
constexpr std::array<Range, 20> kPower = {{
    {3, 5, L},    // PHALOC, PHVLOC, PRPRAD
    {7, 9, L},    // BWAPR3, BWAPR6, BWAPR9
    {15, 17, L},  // JIALOC, JEVLOC, JEALOC
    {23, 23, L},  // JELLOC
    {26, 27, L},  // JERAD, YP
    {18, 18, A},  // JINLTA
    {20, 20, G},  // JEVELO
    {21, 22, T},  // AMBTMP, JESTMP
    {24, 25, P},  // JETOTP, AMBSTP
    {29, 29, G},  // LARWB: ZB
    {36, 36, G},  // L
    {38, 38, G},  // PERBAS
    {40, 41, G},  // HB, BB
    {43, 43, G},  // XCG
    {48, 49, G},  // XCENSB, XCENW
    {30, 30, S},  // SREF
    {32, 32, S},  // SFRONT
    {37, 37, S},  // SWET
    {39, 39, S},  // SBASE
    {46, 47, S},  // SBS, SBSLB
}};
constexpr std::array<Range, 8> kFlapin = {{
    {11, 14, L, When::Symflp},    // CHRDFI, CHRDFO, SPANFI, SPANFO
    {38, 59, L, When::Symflp},    // CPRMEI ... TC
    {84, 103, L, When::Symflp},   // CAPINB, CAPOUT
    {114, 115, L, When::Symflp},  // DOBCIN, DOBCOT
    {117, 124, L, When::Symflp},  // control tabs: chords and spans
    {132, 133, K, When::Symflp},  // GCMAX, KS
    {134, 134, P, When::Symflp},  // RL
    {11, 14, L, When::Asyflp},    // CHRDFI, CHRDFO, SPANFI, SPANFO
}};
// The HYPEFF and TRNJET inputs, each in its own record.
constexpr std::array<Range, 2> kFlapinHyp = {{
    {0, 1, G, When::Hypeff},  // ALITD, XHL
    {3, 3, G, When::Hypeff},  // CF
}};
constexpr std::array<Range, 3> kFlapinTj = {{
    {11, 20, F, When::Trnjet},  // FC
    {33, 33, G, When::Trnjet},  // SPAN
    {37, 37, G, When::Trnjet},  // LFP
}};

static_assert(inside<Flgtcd::size>(kFlgtcd));
static_assert(inside<Option::size>(kOption));
static_assert(inside<Syntss::size>(kSyntss));
static_assert(inside<Bdata::size>(kBdata));
static_assert(inside<Bodyi::size>(kBodyi));
static_assert(inside<Wingi::size>(kWingi));
static_assert(inside<Hti::size>(kHti));
static_assert(inside<Vti::size>(kVti));
static_assert(inside<Power::size>(kPower));
static_assert(inside<Flapin::size>(kFlapin));
static_assert(inside<FlapinHyp::size>(kFlapinHyp));
static_assert(inside<FlapinTj::size>(kFlapinTj));

bool applies(When when, const Flolog& f) {
  switch (when) {
    case When::Always: return true;
    case When::Symflp: return f.ival(flolog::LSYMFL) != 0;
    case When::Asyflp: return f.ival(flolog::LASYM) != 0;
    case When::Trnjet: return f.ival(flolog::LTRNJT) != 0;
    case When::Hypeff: return f.ival(flolog::LHYPEF) != 0;
  }
  return false;
}

// Converts the given words of one record; words not given stay UNUSED.
template <std::size_t N, std::size_t M>
void convert(Record<N>& rec, const std::array<Range, M>& table, int sys, float scale,
             const Flolog& flags) {
  for (const Range& r : table) {
    if (!applies(r.when, flags)) continue;
    const Factor& c = kFactors[static_cast<std::size_t>(r.unit)];
    const float f = c.f[static_cast<std::size_t>(sys)];
    const float s = c.scale_power == 0 ? 1.0f : c.scale_power == 1 ? scale : scale * scale;
    for (std::size_t i = r.first; i <= r.last; ++i) {
      float v = rec.r(i);
      if (v == UNUSED) continue;
      if (c.scale_power != 0) v *= s;
      v = c.divide ? v / f : v * f;
      rec.set(i, v);
    }
  }
}

// Names of the systems, two characters each.
constexpr std::array<char, 8> kUnitChars = {'F', 'T', 'I', 'N', 'M', ' ', 'C', 'M'};

template <class R, class M>
void shift(R& rec, Wd<M> w, float x1) { rec.set(w, rec.r(w) - x1); }

}  // namespace

namespace {

// The class letter of a word in one record's table: a range that is always
// converted, or converted when the namelist that owns the shared words is given.
template <std::size_t M>
char class_in(const std::array<Range, M>& table, std::size_t word, When when) {
  static constexpr char kLetters[] = "LAGSPTFRKU";
  for (const Range& r : table)
    if (word >= r.first && word <= r.last && (r.when == When::Always || r.when == when))
      return kLetters[static_cast<std::size_t>(r.unit)];
  return 0;
}

}  // namespace

char conversion_class(Rec rec, std::size_t word, int kind) {
  const When when = kind == nlkind::SYMFLP || kind == nlkind::CONTAB ? When::Symflp
                    : kind == nlkind::ASYFLP                          ? When::Asyflp
                    : kind == nlkind::TRNJET                          ? When::Trnjet
                    : kind == nlkind::HYPEFF                          ? When::Hypeff
                                                                      : When::Always;
  switch (rec) {
    case Rec::FLGTCD: return class_in(kFlgtcd, word, when);
    case Rec::OPTION: return class_in(kOption, word, when);
    case Rec::SYNTSS: return class_in(kSyntss, word, when);
    case Rec::BODYI: return class_in(kBodyi, word, when);
    case Rec::WINGI: return class_in(kWingi, word, when);
    case Rec::HTI: return class_in(kHti, word, when);
    case Rec::VTI: return class_in(kVti, word, when);
    case Rec::POWER: return class_in(kPower, word, when);
    case Rec::FLAPIN: return class_in(kFlapin, word, when);
    case Rec::FLAPHY: return class_in(kFlapinHyp, word, when);
    case Rec::FLAPTJ: return class_in(kFlapinTj, word, when);
    default: return 0;
  }
}

void CONV(int dim, float scale) {
  State& s = st();
  // Systems other than 1 to 4 (a DIM card with an unknown unit) convert as FT.
  const int sys = dim >= 1 && dim <= 4 ? dim - 1 : 0;

  if (dim != 1 || scale != 1.0f) {
    convert(s.flgtcd, kFlgtcd, sys, scale, s.flolog);
    convert(s.option, kOption, sys, scale, s.flolog);
    convert(s.syntss, kSyntss, sys, scale, s.flolog);
    convert(s.bdata, kBdata, sys, scale, s.flolog);
    convert(s.bodyi, kBodyi, sys, scale, s.flolog);
    convert(s.wingi, kWingi, sys, scale, s.flolog);
    convert(s.hti, kHti, sys, scale, s.flolog);
    convert(s.vti, kVti, sys, scale, s.flolog);
    convert(s.power, kPower, sys, scale, s.flolog);
    convert(s.flapin, kFlapin, sys, scale, s.flolog);
    convert(s.flapin_hyp, kFlapinHyp, sys, scale, s.flolog);
    convert(s.flapin_tj, kFlapinTj, sys, scale, s.flolog);
  }

  // Measure every longitudinal position from the first body station.
  const float x1 = s.bodyi.r(bodyi::X);
  s.bdata.set(bdata::X1, x1);
  if (std::fabs(x1) > UNUSED) {
    const int nx = std::clamp(round_count(s.bodyi.r(bodyi::NX)), 0, kMaxStations);
    for (int i = 0; i < nx; ++i) shift(s.bodyi, bodyi::X + i, x1);
    for (Wd<lay::Syntss> w : {syntss::XCG, syntss::XW, syntss::XH, syntss::XV}) shift(s.syntss, w, x1);
    shift(s.bdata, bdata::XCG, x1);
    shift(s.bdata, bdata::XW, x1);
    for (Wd<lay::Syntss> w : {syntss::HINAX, syntss::XVF})
      if (s.syntss.r(w) != UNUSED) shift(s.syntss, w, x1);
    for (Wd<lay::Power> w : {power::PHALOC, power::JIALOC, power::JEALOC}) shift(s.power, w, x1);
  }

  const std::size_t u = 2 * static_cast<std::size_t>(sys);
  const char name[2] = {kUnitChars[u], kUnitChars[u + 1]};
  put(kListing, "(1H0,A,2A1,A,F6.4/)",
      {fmt::A(" INPUT DIMENSIONS ARE IN "), fmt::A({&name[0], 1}), fmt::A({&name[1], 1}),
       fmt::A(", SCALE FACTOR IS "), fmt::R(scale)});
}

}  // namespace veldor
