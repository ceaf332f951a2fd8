// The namelist pass of a case: every group in card order through its
// name-table routine, the namelist-given flags, the FLTCON limits, the body
// definition, the echo of the final inputs, the planform codes and the Mach
// regimes of the case.
#include <cmath>
#include <optional>
#include <string>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/cards.hpp"
#include "run/checks.hpp"
#include "run/input.hpp"
#include "run/listing.hpp"
#include "run/namelist.hpp"

namespace veldor {

namespace {

using Routine = void (*)(int);

// Name-table routine and namelist-given flag of each kind (index = kind).
struct KindEntry {
  // Null marks a kind that INPUTB passes over; the two such slots keep the position in the table
  // equal to the kind number.
  Routine routine;
  std::optional<Wd<lay::Flolog>> flag;  // FLOLOG word, none for a kind without one
};
constexpr KindEntry kKinds[] = {
    {nullptr, std::nullopt},
    {XNAM1, flolog::LFLTCN},  {XNAM2, flolog::LOPTNS},  {XNAM3, flolog::LBODY},
    {XNAM4, flolog::LWING},   {XNAM5, flolog::LWGSCH},  {XNAM6, flolog::LSYNTH},
    {XNAM7, flolog::LHT},     {XNAM8, flolog::LHTSCH},  {XNAM9, flolog::LVTPLN},
    {XNAM10, flolog::LVTSCH}, {XNAM11, flolog::LPROP},  {XNAM12, flolog::LJET},
    {XNAM13, flolog::LLARWB}, {XNAM14, std::nullopt},   {XNAM15, flolog::LTVTPN},
    {nullptr, std::nullopt},  // EXPR groups are not read here
    {XNAM16, flolog::LSYMFL}, {XNAM17, flolog::LASYM},  {XNAM18, flolog::LHYPEF},
    {XNAM19, flolog::LTRNJT}, {XNAM20, flolog::LVFPLN}, {XNAM21, flolog::LVFSCH},
    {XNAM22, flolog::LCONTB},
};
// Guards the length only: two entries in the wrong order would still compile and read a group into
// the wrong record.
static_assert(std::size(kKinds) == nlkind::COUNT + 1);

bool given(Wd<lay::Flolog> flag) { return st().flolog.ival(flag) != 0; }
void set_flag(Wd<lay::Flolog> flag, int v) { st().flolog.seti(flag, v); }

// Runs after a FLTCON group is read. TR is reduced to 0 or 1, and STMACH is held within 0.6 to
// 0.99 and TSMACH within 1.01 to 1.4. The two limits therefore cannot meet or cross, which
// mach_regimes relies on.
void fltcon_limits() {
  Flgtcd& f = st().flgtcd;
  f.set(flgtcd::TR, f.r(flgtcd::TR) <= UNUSED ? 0.0f : 1.0f);
  const float stm = f.r(flgtcd::STMACH);
  if (stm < 0.6f) f.set(flgtcd::STMACH, 0.6f);
  else if (stm > 0.99f) f.set(flgtcd::STMACH, 0.99f);
  float tsm = f.r(flgtcd::TSMACH);
  // The unset value is replaced before the range test, so it gets 1.4 rather than being clamped
  // like a typed number. Given values of 0.5, 1.2 and 3.0 end as 1.01, 1.2 and 1.4.
  if (tsm <= UNUSED) tsm = 1.4f;
  if (tsm <= 1.01f) tsm = 1.01f;
  else if (tsm > 1.4f) tsm = 1.4f;
  f.set(flgtcd::TSMACH, tsm);
}

// Flaps: SYMFLP and ASYFLP share FLAPIN, so a later one of the two clears
// the earlier one's words.
void switch_flaps(Wd<lay::Flolog> clear_flag, Wd<lay::Flolog> set) {
  State& s = st();
  // Clearing happens only when the other kind was active, so a second group of the same kind adds
  // to the words already stored. INPUTB calls this before the group is read; clearing afterwards
  // would wipe the new values.
  if (given(clear_flag)) {
    set_flag(clear_flag, 0);
    s.flapin.fill(flapin::SYMASY, UNUSED);
  }
  set_flag(set, 1);
}

// The next NACA card of the case namelist file, stored for its surface.
void store_naca_card() {
  State& s = st();
  Card card;
  // Cards before the next NACA card are consumed and dropped, so the kinds must be handled in the
  // order of the cards. At the end of the file nothing is stored and no flag is set.
  bool found = false;
  while (!found && READCD(kCaseCards, card)) found = NMTEST(card, 1, "NACA");
  if (!found) return;
  Block* block = nullptr;
  std::optional<Wd<lay::Flolog>> flag;
  // Column 6 names the surface: a card starting NACA-W goes to the wing section block. With
  // another letter the card is used up without effect.
  switch (card.at(6)) {
    case 'W': block = &s.ibw; flag = flolog::LWGSCH; break;
    case 'H': block = &s.ibh; flag = flolog::LHTSCH; break;
    case 'V': block = &s.ibv; flag = flolog::LVTSCH; break;
    case 'F': block = &s.ivf; flag = flolog::LVFSCH; break;
    default: return;
  }
  // The whole card is kept, one character to a word: column 1 goes to word NACA, column 2 to the
  // word after it.
  for (int col = 1; col <= kCardCols; ++col)
    (*block)[secin::NACA + static_cast<std::size_t>(col - 1)].set_text(std::string_view(&card.c[col - 1], 1));
  // This is the flag the surface's section namelist sets too, so the NPTS check and the echo also
  // apply when only a NACA card was given.
  set_flag(*flag, 1);
}

// Counts given in the input that size the use of an array: a count beyond
// its array stops the case.
struct CountLimit {
  std::string_view name;
  Rec rec;
  WordNo word;
  int size;
  std::string_view array;
  std::optional<Wd<lay::Flolog>> flag;  // FLOLOG word that must be set, if any
  int least{};                          // the smallest count a run can use
};
// The two NDELTA rows test the same word; the flag decides which array name appears in the
// message.
constexpr CountLimit kCounts[] = {
    {"NMACH", Rec::FLGTCD, flgtcd::NMACH, 20, "MACH", std::nullopt},
    {"NALPHA", Rec::FLGTCD, flgtcd::NALPHA, 20, "ALSCHD", std::nullopt},
    {"NALT", Rec::FLGTCD, flgtcd::NALT, 20, "ALT", std::nullopt},
    {"NGH", Rec::FLGTCD, flgtcd::NGH, 10, "GRDHT", std::nullopt},
    {"NX", Rec::BODYI, bodyi::NX, 20, "X", flolog::LBODY},
    {"NPTS", Rec::IBW, secin::NPTS, 50, "XCORD", flolog::LWGSCH},
    {"NPTS", Rec::IBH, secin::NPTS, 50, "XCORD", flolog::LHTSCH},
    {"NPTS", Rec::IBV, secin::NPTS, 50, "XCORD", flolog::LVTSCH},
    {"NPTS", Rec::IVF, secin::NPTS, 50, "XCORD", flolog::LVFSCH},
    {"NDELTA", Rec::FLAPIN, flapin::NDELTA, 9, "DELTA", flolog::LSYMFL},
    {"NDELTA", Rec::FLAPIN, flapin::NDELTA, 9, "DELTAL", flolog::LASYM},
    // The hypersonic-flap and transverse-jet tables need one deflection or
    // time point at least.
    {"HNDLTA", Rec::FLAPHY, flapin::HNDLTA, 10, "HDELTA", flolog::LHYPEF, 1},
    {"NT", Rec::FLAPTJ, flapin::NT, 10, "TIME", flolog::LTRNJT, 1},
};

// Goes through the whole table instead of stopping at the first bad count, so one run lists them
// all. A bad count sets IRUN to 0, but the rest of the pass still runs.
void check_counts() {
  for (const CountLimit& c : kCounts) {
    if (c.flag && !given(*c.flag)) continue;
    const float v = rec_words(c.rec).r(c.word);
    // Tested before rounding, so that a value such as -0.3 is refused and not taken as a zero
    // count.
    if (v < 0.0f) {
      put(kListing, "(1H0,'*** ERROR *** " + std::string(c.name) + " =',G14.7,' IS NEGATIVE - THIS CASE IS NOT RUN')",
          {fmt::R(v)});
      st().error.seti(error::IRUN, 0);
      continue;
    }
    if (round_count(v) < c.least) {
      put(kListing, "(1H0,'*** ERROR *** " + std::string(c.name) + " =',G14.7,' IS LESS THAN',I2," +
                        "' OR NOT GIVEN - THIS CASE IS NOT RUN')",
          {fmt::R(v), fmt::I(c.least)});
      st().error.seti(error::IRUN, 0);
      continue;
    }
    // The limit itself is allowed: NMACH = 20 passes, 21 is reported.
    if (round_count(v) <= c.size) continue;
    const std::string f = "(1H0,'*** ERROR *** " + std::string(c.name) + " =',G14.7,' IS MORE THAN THE',I3," +
                          "' ELEMENTS OF " + std::string(c.array) + " - THIS CASE IS NOT RUN')";
    put(kListing, f, {fmt::R(v), fmt::I(c.size)});
    st().error.seti(error::IRUN, 0);
  }
}

void body_not_defined() {
  st().error.seti(error::IRUN, 0);
  list_line('1', "***** THE BODY IS NOT ADEQUATELY DEFINED *****");
  list_line(' ', "IN NAMELIST BODY, ONLY THE FOLLOWING COMBINATIONS OF VARIABLES CAN BE USED");
  list_line(' ', "FOR A CIRCULAR BODY, SPECIFY X AND R OR X AND S");
  list_line(' ', "FOR AN ELLIPTICAL BODY, SPECIFY X AND R OR X AND S, AND THE VARIABLE ELLIP");
  list_line(' ', "FOR OTHER BODY SHAPES X, R, S, AND P MUST ALL BE SPECIFIED");
  list_line(' ', "");
}

// Completes R, S and P at each station from whichever were given. R ends as the radius of the
// circle of equal area. For ELLIP = 4 and R = 1, S becomes 12.57, P 18.32 and R 2; giving S =
// 12.57 instead leads to the same R and P.
void define_body() {
  Bodyi& b = st().bodyi;
  const float pi = st().consnt.r(consnt::PI);
  int n = round_count(b.r(bodyi::NX));
  if (n > 20) n = 20;
  // A zero ELLIP is treated as not given, and both become 1, a circle. The S branch below divides
  // by this value.
  if (b.r(bodyi::ELLIP) == 0.0f) b.set(bodyi::ELLIP, UNUSED);
  if (b.r(bodyi::ELLIP) == UNUSED) b.set(bodyi::ELLIP, 1.0f);
  const float e = b.r(bodyi::ELLIP);
  // The first element of each array decides for all stations. This is settled before the loop,
  // because the first pass fills in the missing arrays and a later test would find all three
  // given.
  const bool r_given = b.r(bodyi::R) != UNUSED;
  const bool s_given = b.r(bodyi::S) != UNUSED;
  const bool p_given = b.r(bodyi::P) != UNUSED;
  for (int k = 0; k < n; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    const float r = b.r(bodyi::R + i);
    const float s = b.r(bodyi::S + i);
    if (r_given && !s_given && !p_given) {
      b.set(bodyi::S + i, pi * e * r * r);
      b.set(bodyi::P + i, 2.0f * pi * r * std::sqrt((e * e + 1.0f) / 2.0f));
      b.set(bodyi::R + i, std::sqrt(e) * r);
    } else if (s_given && !r_given && !p_given) {
      b.set(bodyi::R + i, std::sqrt(s / pi));
      b.set(bodyi::P + i, 2.0f * pi * std::sqrt((e * e + 1.0f) * s / (2.0f * pi * e)));
    } else if (r_given && s_given && p_given) {
      // S and P stay as read; only R is scaled, and not at all when ELLIP is 1.
      b.set(bodyi::R + i, std::sqrt(e) * r);
    } else {
      // Reached for mixes such as R and S without P. It stops at the first station, so the message
      // appears once; with no stations it is not reached.
      body_not_defined();
      return;
    }
  }
}

void echo_final_inputs() {
  State& s = st();
  list_line('1', "          THE FOLLOWING IS A LIST OF FINAL INPUTS FOR THIS CASE");
  list_line(' ', "");
  struct Echo {
    Routine routine;
    std::optional<Wd<lay::Flolog>> flag;  // none: GRNDEF, echoed when NGH is given
  };
  static constexpr Echo kOrder[] = {
      {XNAM1, flolog::LFLTCN},  {XNAM2, flolog::LOPTNS},  {XNAM6, flolog::LSYNTH},
      {XNAM3, flolog::LBODY},   {XNAM4, flolog::LWING},   {XNAM5, flolog::LWGSCH},
      {XNAM7, flolog::LHT},     {XNAM8, flolog::LHTSCH},  {XNAM9, flolog::LVTPLN},
      {XNAM10, flolog::LVTSCH}, {XNAM20, flolog::LVFPLN}, {XNAM21, flolog::LVFSCH},
      {XNAM15, flolog::LTVTPN}, {XNAM11, flolog::LPROP},  {XNAM12, flolog::LJET},
      {XNAM14, std::nullopt},   {XNAM13, flolog::LLARWB}, {XNAM16, flolog::LSYMFL},
      {XNAM17, flolog::LASYM},  {XNAM18, flolog::LHYPEF}, {XNAM19, flolog::LTRNJT},
  };
  for (const Echo& e : kOrder) {
    // GRNDEF has no flag word, so a given NGH stands in for one.
    const bool on = e.flag ? given(*e.flag) : s.flgtcd.r(flgtcd::NGH) != UNUSED;
    if (on) e.routine(1);
  }
}

// Overwrites the numeric TYPE of each given surface with a four-letter code, for example 3 with
// CRAN. An unset or out-of-range number counts as 1, STRA.
void planform_codes() {
  State& s = st();
  static constexpr std::string_view kCodes[] = {"STRA", "DOUB", "CRAN", "CURV"};
  struct Surface {
    Wd<lay::Flolog> flag;
    Word* type;
  };
  const Surface surfaces[] = {{flolog::LWING, &s.wingi[surfi::TYPE]},
                              {flolog::LHT, &s.hti[surfi::TYPE]},
                              {flolog::LVTPLN, &s.vti[surfi::TYPE]},
                              {flolog::LVFPLN, &s.vti.sub(vti::VF)[surfi::TYPE]}};
  for (const Surface& p : surfaces) {
    if (!given(p.flag)) continue;
    const float t = p.type->real();
    int index = t == UNUSED ? 1 : round_count(t);
    if (index < 1 || index > 4) index = 1;
    p.type->set_text(kCodes[index - 1]);
  }
}

// Sorts each Mach number by the two limits; both limits belong to the outer bands. With 0.6 and
// 1.4, Mach 0.6 sets LSUBS, 1.0 sets LTRANS and 1.4 sets LSUPER. One case can set several flags,
// and none is cleared here.
void mach_regimes() {
  State& s = st();
  const Flgtcd& f = s.flgtcd;
  int n = round_count(f.r(flgtcd::NMACH));
  if (n > 20) n = 20;
  for (int i = 0; i < n; ++i) {
    const float m = f.r(flgtcd::MACH + static_cast<std::size_t>(i));
    if (m <= f.r(flgtcd::STMACH)) set_flag(flolog::LSUBS, 1);
    else if (m >= f.r(flgtcd::TSMACH)) set_flag(flolog::LSUPER, 1);
    else set_flag(flolog::LTRANS, 1);
  }
}

}  // namespace

// The kinds must follow the card order, since each routine reads on from where the previous one
// left the file. Checks and derived values wait until all groups are in, because a later group may
// change earlier values.
void INPUTB(std::span<const int> kinds) {
  State& s = st();
  for (const int kind : kinds) {
    if (kind == nlkind::NACA) {
      store_naca_card();
      continue;
    }
    if (kind < 1 || kind > nlkind::COUNT || kKinds[kind].routine == nullptr) continue;
    const KindEntry& k = kKinds[kind];
    if (kind == nlkind::SYMFLP) switch_flaps(flolog::LASYM, flolog::LSYMFL);
    else if (kind == nlkind::ASYFLP) switch_flaps(flolog::LSYMFL, flolog::LASYM);
    else if (k.flag) set_flag(*k.flag, 1);
    // Propeller and jet power exclude each other: the later group in the cards keeps its flag.
    if (kind == nlkind::PROPWR) set_flag(flolog::LJET, 0);
    if (kind == nlkind::JETPWR) set_flag(flolog::LPROP, 0);
    k.routine(0);
    if (kind == nlkind::FLTCON) fltcon_limits();
    // Only reports; the stored TYPE is left alone until planform_codes turns it into a code.
    if (kind == nlkind::WGPLNF && type_out_of_range(s.wingi.r(surfi::TYPE)))
      put(kListing, "(1X,'ERROR TYPE CANNOT BE GREATER THAN 4.TYPE=',E12.5,'SET TO 1.')",
          {fmt::R(s.wingi.r(surfi::TYPE))});
  }
  check_counts();
  if (!magnitudes_usable(kinds)) st().error.seti(error::IRUN, 0);
  if (given(flolog::LBODY)) {
    if (usable_body()) define_body();
    else st().error.seti(error::IRUN, 0);
  }
  // The echo must follow define_body to show the completed body, and precede planform_codes, after
  // which TYPE holds letters that would be printed as a real number.
  if (s.error.ival(error::INMLST) != 0) echo_final_inputs();
  planform_codes();
  mach_regimes();
}

}  // namespace veldor
