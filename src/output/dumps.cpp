// Array dumps: n elements of a real array, five to a record, each labelled
// with its name and element number; the dumps the DUMP cards ask for at the
// end of each regime pass (work arrays, input records, result blocks) and
// after the high-lift pass (the device views).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "output/record_words.hpp"
#include "run/control_cards.hpp"

namespace veldor {

// Each entry takes 24 columns whatever the label length, because the blanks before the label
// shrink as it grows. For a three-letter label: 3X, A3, the bracket, I3, the two characters )= and
// E12.5 add up to 3 + 3 + 1 + 3 + 2 + 12 = 24, so five fill 120.
void DMPARY(WordSpan a, int n, std::string_view label, int l) {
  static constexpr std::string_view kLead[] = {"(5(5", "(5(4", "(5(3", "(5(2"};
  static constexpr std::string_view kLabel[] = {"X,A1", "X,A2", "X,A3", "X,A4"};
  // The length is forced into 1 to 4 before it indexes the two tables, which have four entries
  // each.
  if (l < 1) l = 1;
  if (l > 4) l = 4;
  std::string format(kLead[l - 1]);
  format += kLabel[l - 1];
  // The 2H takes just the two characters )= as text. The 1P straight after them is the scale
  // factor for E12.5, although it reads like part of the label.
  format += ",1H(,I3,2H)=1P  ,E12.5))";
  // l may be larger than the label, so the cut is limited to the characters there are.
  const std::string_view text = label.substr(0, label.size() < static_cast<std::size_t>(l)
                                                      ? label.size()
                                                      : static_cast<std::size_t>(l));
  // The blank record comes before the test for an empty array, so an empty dump still leaves its
  // spacing in the listing.
  put(kListing, "(1H )");
  // A count beyond the view is cut to the view and a negative one becomes 0, so the loop below
  // stays inside the array.
  const int count = n < 0 ? 0 : (static_cast<std::size_t>(n) > a.size() ? static_cast<int>(a.size()) : n);
  if (count == 0) return;
  // Each element gives three items: label, number and value. The whole array goes out in one call,
  // and the format starts again on a new record after each group of five, so 12 elements make
  // records of 5, 5 and 2.
  std::vector<fmt::Value> items;
  items.reserve(3 * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    items.push_back(fmt::A(text));
    // Element numbers start at 1, while the offsets used in the code start at 0.
    items.push_back(fmt::I(i + 1));
    items.push_back(fmt::R(a.r(static_cast<std::size_t>(i))));
  }
  put(kListing, format, items);
}

namespace {

// The ERROR flag word of a DUMP name.
consteval std::size_t flag(std::string_view name) { return dump_flag_of(name); }

// The configuration and regime of the condition, as the DUMP CASE rules
// read them.
struct Config {
  bool B, W, H, V, T, F;       // body, wing, horizontal tail, vertical tail, twin panels, ventral fin
  bool WS, HS, VS, FS;         // section input of wing, horizontal tail, vertical tail, ventral fin
  bool P, J, L;                // PROPWR, JETPWR, LARWB
  bool sub, tra, sup, hyp;     // regime of the condition; HYPERS
  bool sym, asy, trim, contab; // SYMFLP, ASYFLP, trim active, CONTAB
  // Kept as the stored real, because the FACT rule compares it with 2.5 rather than with a whole
  // code.
  float dwash;                 // downwash method of the wing
  // Also kept raw, so that the rules can tell a type that was not given from a real code; type_is
  // makes that test for them.
  float ftype, stype;          // device types (UNUSED when not given)
};

// Reads the flags once per dump call into plain bools, so the rules in the tables depend on this
// copy and not on the state. A new rule that needs another flag needs a field here too.
Config config_now() {
  const State& s = st();
  auto f = [&s](auto w) { return s.flolog.ival(w) != 0; };
  Config c{};
  c.B = f(flolog::LBODY);
  c.W = f(flolog::LWING);
  c.H = f(flolog::LHT);
  c.V = f(flolog::LVTPLN);
  c.T = f(flolog::LTVTPN);
  c.F = f(flolog::LVFPLN);
  c.WS = f(flolog::LWGSCH);
  c.HS = f(flolog::LHTSCH);
  c.VS = f(flolog::LVTSCH);
  c.FS = f(flolog::LVFSCH);
  c.P = f(flolog::LPROP);
  c.J = f(flolog::LJET);
  c.L = f(flolog::LLARWB);
  c.sub = f(flolog::LSUBS);
  c.tra = f(flolog::LTRANS);
  c.sup = f(flolog::LSUPER);
  c.hyp = f(flolog::HYPERS);
  c.sym = f(flolog::LSYMFL);
  c.asy = f(flolog::LASYM);
  c.trim = f(flolog::LTRIMA);
  c.contab = f(flolog::LCONTB);
  c.dwash = s.wingi.r(surfi::DWASH);
  c.ftype = s.flapin.r(flapin::FTYPE);
  c.stype = s.flapin.r(flapin::STYPE);
  return c;
}

// UNUSED is tested before the rounding, so a device type that was not given matches no code at
// all.
bool type_is(float t, int code) { return t != UNUSED && round_count(t) == code; }

// One dump: the DUMP name that asks for it, its label, the words it prints,
// and the condition under which DUMP CASE adds it.
struct Dump {
  // Index of the name's word in the error record, and so the index into Flags as well. The rows of
  // kDeviceBlocks hold 0, because no DUMP name asks for them.
  std::size_t flag;
  // At most four characters print, and the label can differ from the DUMP name: SEC prints as SECD
  // and OPTN as OPTI.
  std::string_view label;
  // A function instead of a stored view, so the words are looked up when the dump prints. The
  // lambdas in the tables capture nothing, which is what lets them convert to a plain function
  // pointer.
  WordSpan (*words)();
  // Used when a group of dumps is added by rule. A dump named on the card prints even where this
  // would say no, so a rule is not a guard on the contents. Several rows view the same block, FLA,
  // FLP, SPR and TRN among them, and the rule picks the view that fits the regime.
  bool (*when)(const Config&);
  bool planform = false;  // an input record whose planform code prints as its number
};

// Gives the table lambdas a short way to the state, since they cannot capture a local reference.
State& s() { return st(); }

// The work arrays of the regime passes, in print order.
const Dump kWork[] = {
    {flag("A"), "A", [] { return words(s().wingd, all_words<lay::SurfA>); }, [](const Config& c) { return c.W; }},
    {flag("AHT"), "AHT", [] { return words(s().htdata, all_words<lay::SurfA>); },
     [](const Config& c) { return c.H; }},
    {flag("AVF"), "AVF", [] { return words(s().vtdata.sub(vtdata::VF), all_words<lay::SurfA>); },
     [](const Config& c) { return c.F; }},
    {flag("AVT"), "AVT", [] { return words(s().vtdata.sub(vtdata::VT), all_words<lay::SurfA>); },
     [](const Config& c) { return c.V; }},
    {flag("B"), "B", [] { return words(s().wingd, all_words<lay::SurfB>); },
     [](const Config& c) { return c.W && c.sub; }},
    {flag("BD"), "BD", [] { return words(s().bdata, all_words<lay::Bdata>); }, [](const Config& c) { return c.B; }},
    {flag("BHT"), "BHT", [] { return words(s().htdata, all_words<lay::SurfB>); },
     [](const Config& c) { return c.H && c.sub; }},
    {flag("C"), "C", [] { return words(s().whaero.sub(whaero::C), all_words<lay::WhC>); },
     [](const Config& c) { return c.W && c.sub; }},
    {flag("CHT"), "CHT", [] { return words(s().whaero.sub(whaero::CHT), all_words<lay::WhC>); },
     [](const Config& c) { return c.H && c.sub; }},
    {flag("D"), "D", [] { return words(s().whaero.sub(whaero::D), all_words<lay::WhD>); },
     [](const Config& c) { return c.W && c.sub; }},
    {flag("DHT"), "DHT", [] { return words(s().whaero.sub(whaero::DHT), all_words<lay::WhD>); },
     [](const Config& c) { return c.H && c.sub; }},
    {flag("DVF"), "DVF", [] { return words(s().whaero.sub(whaero::DVF), all_words<lay::WhD>); },
     [](const Config& c) { return c.F && c.sub; }},
    {flag("DVT"), "DVT", [] { return words(s().whaero.sub(whaero::DVT), all_words<lay::WhD>); },
     [](const Config& c) { return c.V && c.sub; }},
    {flag("DWA"), "DWA", [] { return words(s().supdw, all_words<lay::Supdw>); },
     [](const Config& c) { return c.W && c.H && (c.sup || c.hyp); }},
    {flag("FACT"), "FACT", [] { return words(s().whwb, whwb::FACT); },
     [](const Config& c) { return (c.W || c.H) && (c.sub || (c.dwash > 2.5f && !c.tra)); }},
    {flag("HB"), "HB", [] { return words(s().whwb.sub(whwb::HB), all_words<lay::WhwbArea>); },
     [](const Config& c) { return c.B && c.H && (c.sub || c.tra); }},
    {flag("LB"), "LB", [] { return words(s().supdw, supdw::lb::ALL); }, [](const Config& c) { return c.L; }},
    {flag("PW"), "PW", [] { return words(s().powr, powr::ALL); },
     [](const Config& c) { return (c.P || c.J) && c.sub; }},
    {flag("SBD"), "SBD", [] { return words(s().supbod, all_words<lay::Supbod>); },
     [](const Config& c) { return c.B && (c.sup || c.hyp); }},
    {flag("SEC"), "SECD", [] { return words(s().level2, level2::ALL); }, [](const Config& c) { return c.tra; }},
    {flag("SHB"), "SHB", [] { return words(s().supwbb.sub(supwbb::BT), all_words<lay::SupwbbComb>); },
     [](const Config& c) { return c.B && c.H && !c.sub; }},
    {flag("SLA"), "SLA", [] { return words(s().sbeta.sub(sbeta::SLA), all_words<lay::SbetaSla>); },
     [](const Config& c) { return (c.W || c.V) && (c.sup || c.hyp); }},
    {flag("SLAH"), "SLAH", [] { return words(s().sbeta.sub(sbeta::SLAH), all_words<lay::SbetaSla>); },
     [](const Config& c) { return (c.H || c.F) && (c.sup || c.hyp); }},
    {flag("SLG"), "SLG", [] { return words(s().supwh.sub(supwh::WING), all_words<lay::SupwhSurf>); },
     [](const Config& c) { return c.W && !c.sub; }},
    {flag("STB"), "STB", [] { return words(s().sbeta.sub(sbeta::WSET), all_words<lay::SbetaSet>); },
     [](const Config& c) { return (c.B || c.W || c.V || c.T) && (c.sub || c.tra); }},
    {flag("STBH"), "STBH", [] { return words(s().sbeta.sub(sbeta::HSET), all_words<lay::SbetaSet>); },
     [](const Config& c) { return (c.H || c.V) && (c.sub || c.tra); }},
    {flag("STG"), "STG", [] { return words(s().supwh.sub(supwh::TAIL), all_words<lay::SupwhSurf>); },
     [](const Config& c) { return c.H && (c.sup || c.hyp); }},
    {flag("STP"), "STP", [] { return words(s().wbhcal, all_words<lay::Wbhcal>); },
     [](const Config& c) { return ((c.W && c.H) || c.V || c.F) && !c.sub; }},
    {flag("SWB"), "SWB", [] { return words(s().supwbb.sub(supwbb::WB), all_words<lay::SupwbbComb>); },
     [](const Config& c) { return c.B && c.W && !c.sub; }},
    {flag("TRA"), "TRA", [] { return words(s().sbeta.sub(sbeta::TRA), all_words<lay::SbetaTra>); },
     [](const Config& c) { return c.W && c.tra; }},
    {flag("TRAH"), "TRAH", [] { return words(s().sbeta.sub(sbeta::TRAH), all_words<lay::SbetaTra>); },
     [](const Config& c) { return c.H && c.tra; }},
    {flag("WB"), "WB", [] { return words(s().whwb.sub(whwb::WB), all_words<lay::WhwbArea>); },
     [](const Config& c) { return c.B && c.W && (c.sub || c.tra); }},
    {flag("WBT"), "WBT", [] { return words(s().wbhcal, all_words<lay::Wbhcal>); },
     [](const Config& c) { return c.W && c.H && c.sub; }},
};

// The input records, printed after their heading; the condition is the one
// under which an INPT request adds them.
const Dump kInputs[] = {
    {flag("FLC"), "FLC", [] { return words(s().flgtcd, flgtcd::INPUT); }, [](const Config&) { return true; }},
    {flag("OPTN"), "OPTI", [] { return words(s().option, option::INPUT); }, [](const Config&) { return true; }},
    {flag("SYNA"), "SYNA", [] { return words(s().syntss, all_words<lay::Syntss>); },
     [](const Config&) { return true; }},
    {flag("BDIN"), "BDIN", [] { return words(s().bodyi, all_words<lay::Bodyi>); },
     [](const Config& c) { return c.B; }},
    {flag("WGIN"), "WGIN", [] { return words(s().wingi, all_words<lay::Wingi>); },
     [](const Config& c) { return c.W || c.WS; }, true},
    {flag("HTIN"), "HTIN", [] { return words(s().hti, all_words<lay::Hti>); },
     [](const Config& c) { return c.H || c.HS; }, true},
    {flag("VTIN"), "VTIN", [] { return words(s().vti.sub(vti::VT), all_words<lay::VtI>); },
     [](const Config& c) { return c.V || c.VS; }, true},
    {flag("VFIN"), "VFIN", [] { return words(s().vti.sub(vti::VF), all_words<lay::VtI>); },
     [](const Config& c) { return c.F || c.FS; }, true},
    {flag("TVT"), "TVT", [] { return words(s().vti, vti::TVT); }, [](const Config& c) { return c.T; }},
    {flag("PWIN"), "PWIN", [] { return words(s().power, power::PWIN); },
     [](const Config& c) { return c.P || c.J; }},
    {flag("LBIN"), "LBIN", [] { return words(s().power, power::LBIN); }, [](const Config& c) { return c.L; }},
};

// The result blocks; the condition is the one under which an IOM request
// adds them.
const Dump kIom[] = {
    {flag("BODY"), "BODY", [] { return words(s().ibody, iom::BIG_ROWS); }, [](const Config& c) { return c.B; }},
    {flag("WING"), "WING", [] { return words(s().iwing, iom::BIG_ROWS); }, [](const Config& c) { return c.W; }},
    {flag("HT"), "HT", [] { return words(s().iht, iom::ROWS); }, [](const Config& c) { return c.H; }},
    {flag("VT"), "VT", [] { return words(s().ivt, iom::ROWS); }, [](const Config& c) { return c.V || c.T; }},
    {flag("VF"), "VF", [] { return words(s().ivf, iom::ROWS); }, [](const Config& c) { return c.F; }},
    {flag("BW"), "BW", [] { return words(s().ibw, iom::ROWS); }, [](const Config& c) { return c.B && c.W; }},
    {flag("BH"), "BH", [] { return words(s().ibh, iom::ROWS); }, [](const Config& c) { return c.B && c.H; }},
    {flag("BV"), "BV", [] { return words(s().ibv, iom::ROWS); },
     [](const Config& c) { return c.B && (c.V || c.F || c.T); }},
    {flag("BWH"), "BWH", [] { return words(s().ibwh, iom::ROWS); },
     [](const Config& c) { return c.B && c.W && c.H; }},
    {flag("BWV"), "BWV", [] { return words(s().ibwv, iom::ROWS); },
     [](const Config& c) { return c.B && c.W && (c.V || c.F || c.T); }},
    {flag("BWHV"), "BWHV", [] { return words(s().ibwhv, iom::ROWS); },
     [](const Config& c) { return c.B && c.W && c.H && (c.V || c.F || c.T); }},
    {flag("POWR"), "POWR", [] { return words(s().ipower, ipower::ROWS); },
     [](const Config& c) { return c.P || c.J; }},
    {flag("DWSH"), "DWSH", [] { return words(s().idwash, idwash::ROWS); },
     [](const Config& c) { return c.W && c.H; }},
};

// The device views of the high-lift pass, in print order.
const Dump kDevice[] = {
    {flag("F"), "F", [] { return words(s().flapin, all_words<lay::Flapin>); }, [](const Config&) { return true; }},
    {flag("FCM"), "FCM", [] { return words(s().supwh, supwh::fcm::ALL); },
     [](const Config& c) { return c.sub && c.sym; }},
    {flag("FHG"), "FHG", [] { return words(s().supdw, supdw::fhg::ALL); },
     [](const Config& c) { return c.sub && type_is(c.ftype, 1); }},
    {flag("FLA"), "FLA", [] { return words(s().powr, powr::fla::ALL); },
     [](const Config& c) { return (c.sub || c.tra) && c.asy; }},
    {flag("FLP"), "FLP", [] { return words(s().powr, powr::flp::ALL); },
     [](const Config& c) { return (c.sub || c.tra) && c.sym; }},
    {flag("SPR"), "SPR", [] { return words(s().powr, powr::spr::ALL); },
     [](const Config& c) { return c.sup || c.hyp; }},
    {flag("TCD"), "TCD", [] { return words(s().supdw, supdw::tcd::ALL); },
     [](const Config& c) {
       // The explicit UNUSED test is needed because a bare comparison with 6 would depend on how
       // the marker orders against real codes. In subsonic flight a flap type of 6 passes and 7
       // does not; spoiler code 5 passes in any regime except supersonic.
       return (c.sub && c.ftype != UNUSED && c.ftype <= 6.0f) || (!c.sup && type_is(c.stype, 5));
     }},
    {flag("TRM"), "TRM", [] { return words(s().powr, powr::trm::ALL); },
     [](const Config& c) { return c.trim && c.sym && c.sub; }},
    {flag("TRM2"), "TRM2", [] { return words(s().powr, powr::trm::ALL); },
     [](const Config& c) { return c.sub && c.trim && c.H && !c.sym && !c.asy; }},
    {flag("TRN"), "TRN", [] { return words(s().powr, powr::trn::ALL); }, [](const Config& c) { return c.tra; }},
};

// The device parts of the result blocks: only DUMP CASE asks for them.
const Dump kDeviceBlocks[] = {
    {0, "BODY", [] { return words(s().ibody, iom::BIG_UPPER); },
     [](const Config& c) { return c.sub || (c.tra && c.asy) || (c.sup && type_is(c.stype, 4)); }},
    {0, "WING", [] { return words(s().iwing, iom::BIG_UPPER); },
     [](const Config& c) { return c.sub || c.tra || ((c.sup || c.hyp) && (c.sym || type_is(c.stype, 5))); }},
    {0, "HT", [] { return words(s().iht, iom::UPPER); }, [](const Config& c) { return (c.trim && c.sub) || c.asy; }},
    {0, "VT", [] { return words(s().ivt, iom::UPPER); }, [](const Config& c) { return c.trim && c.sub; }},
    {0, "BW", [] { return words(s().ibw, iom::UPPER); }, [](const Config& c) { return c.contab; }},
    {0, "BH", [] { return words(s().ibh, iom::UPPER); }, [](const Config& c) { return c.contab; }},
    {0, "BV", [] { return words(s().ibv, iom::UPPER); }, [](const Config& c) { return c.contab; }},
    {0, "BWH", [] { return words(s().ibwh, iom::UPPER); }, [](const Config& c) { return c.contab; }},
    {0, "BWHV", [] { return words(s().ibwhv, iom::UPPER); }, [](const Config& c) { return c.contab; }},
};

// The flags of this condition: the DUMP names of the card, and under DUMP
// CASE the names fitting the condition and configuration. They hold for this
// call only, so a later condition of the case gets its own set.
using Flags = std::array<bool, lay::ErrorRec::size>;

// Returns a copy of the flag words. Names added to it later do not reach the error record, which
// keeps the card's own requests unchanged for the next condition.
Flags card_flags() {
  const ErrorRec& e = st().error;
  Flags on{};
  for (std::size_t w = 0; w < on.size(); ++w) on[w] = e.ival(error::ALL + w) != 0;
  return on;
}

// Switches flags on and leaves the others as they are, so names from the card survive. It serves
// DUMP CASE as well as the INPT and IOM groups, whose rules have the same form.
void add_case(Flags& on, std::span<const Dump> table, const Config& c) {
  for (const Dump& d : table)
    if (d.when(c)) on[d.flag] = true;
}

// Asked before a group heading is printed, so that no heading stands over an empty group.
bool any(const Flags& on, std::span<const Dump> table) {
  return std::any_of(table.begin(), table.end(), [&on](const Dump& d) { return on[d.flag]; });
}

// The planform code of an input record ("STRA" .. "CURV") as the number 1 to
// 4, in a copy, so the record keeps its code.
void dump_planform_input(WordSpan w, std::string_view label) {
  static constexpr std::string_view kCodes[] = {"STRA", "DOUB", "CRAN", "CURV"};
  // Sized for the largest of the three record layouts, so one buffer serves wing, horizontal tail
  // and both vertical records. A new record type marked as planform must be added to this list.
  std::array<Word, std::max({lay::Wingi::size, lay::Hti::size, lay::VtI::size})> copy{};
  const std::size_t n = std::min(w.size(), copy.size());
  std::copy_n(w.data(), n, copy.begin());
  // The offset comes from the common surface layout and is used for every record passed in, which
  // works as long as they all keep the type word at that place.
  Word& type = copy[surfi::TYPE.offset()];
  // CRAN, at k = 2, becomes 3.0. A word that matches none of the four codes is left as it was, so
  // a record with no planform code goes through unchanged.
  for (std::size_t k = 0; k < 4; ++k)
    if (type.is_text(kCodes[k])) type.set_real(static_cast<float>(k + 1));
  DMPARY(WordSpan(copy.data(), n), static_cast<int>(n), label, static_cast<int>(label.size()));
}

void print(std::span<const Dump> table, const Flags& on) {
  for (const Dump& d : table) {
    // A row with flag 0 has no name to ask for it and would print each time. That is why DUMP2
    // goes through kDeviceBlocks in a loop of its own.
    if (d.flag != 0 && !on[d.flag]) continue;
    // The length printed is the length of the view, so a record that grows is dumped in full
    // without a change here.
    const WordSpan w = d.words();
    if (d.planform)
      dump_planform_input(w, d.label);
    else
      DMPARY(w, static_cast<int>(w.size()), d.label, static_cast<int>(d.label.size()));
  }
}

}  // namespace

void DUMPRT() {
  ErrorRec& e = st().error;
  // Taken before the ALL request is looked at, so that branch has to read the flags again after it
  // fills them.
  Flags on = card_flags();
  const Config c = config_now();
  // ALL is tested first and leaves out the CASE rules, since the flags it sets do not depend on
  // the configuration. Unlike CASE, it writes into the error record.
  if (e.ival(error::DMPALL) != 0) {
    // DUMP ALL holds for the rest of the case, the dumps of the other passes included.
    e.fill_int(error::DUMPS1, 1);
    e.fill_int(error::DUMPS2, 1);
    // Without this second reading, the copy made above would still hold just the names on the
    // card, and this pass would miss the request.
    on = card_flags();
  } else if (e.ival(error::DMPCAS) != 0) {
    add_case(on, kWork, c);
    // CASE asks for the two groups by name, and the two tests below then turn each into its
    // members by rule. The order matters: a group flag set after those tests would have no effect.
    on[flag("INPT")] = true;
    on[flag("IOM")] = true;
  }
  // INPT and IOM are group names without rows of their own. A single record named on the card
  // prints without them.
  if (on[flag("INPT")]) add_case(on, kInputs, c);
  if (on[flag("IOM")]) add_case(on, kIom, c);

  // The work arrays have no heading of their own; the input and result groups below do.
  print(kWork, on);
  if (any(on, kInputs)) {
    put(kListing, "(52H0**** FOLLOWING ARE THE BASIC INPUT DATA BLOCKS ****)");
    print(kInputs, on);
  }
  // True for a single result block named on the card as well as for the whole group.
  if (any(on, kIom)) {
    put(kListing, "(44H0**** FOLLOWING ARE THE IOM DATA BLOCKS ****)");
    print(kIom, on);
  }
}

// Works on a local copy and writes nothing back, so the requests for the regime passes stay as
// they were.
void DUMP2() {
  const ErrorRec& e = st().error;
  Flags on = card_flags();
  const Config c = config_now();
  const bool all = e.ival(error::DMPALL) != 0;
  const bool by_case = e.ival(error::DMPCAS) != 0;
  // The flags are set here directly, so ALL covers the device views even if DUMPRT has not yet
  // filled the record. No rule is consulted, and views that do not fit the configuration print
  // too.
  if (all)
    for (const Dump& d : kDevice) on[d.flag] = true;
  // Under CASE the rules for TRM and TRM2 exclude each other through the symmetric flag, so the
  // words they share print once. Under ALL both rows are on and the same words print under each
  // label.
  if (by_case && !all) add_case(on, kDevice, c);
  print(kDevice, on);
  // Result blocks follow CASE alone. ALL by itself stops here, while a card with both requests
  // goes on.
  if (!by_case) return;
  // The rules are run once to decide on the heading and again in the loop to choose the rows. Both
  // passes read the same configuration copy, so they agree.
  const bool blocks = std::any_of(std::begin(kDeviceBlocks), std::end(kDeviceBlocks),
                                  [&c](const Dump& d) { return d.when(c); });
  if (!blocks) return;
  put(kListing, "(55H0**** THE FOLLOWING ARE IDEAL OUTPUT MATRIX ARRAYS ****)");
  for (const Dump& d : kDeviceBlocks) {
    if (!d.when(c)) continue;
    const WordSpan w = d.words();
    DMPARY(w, static_cast<int>(w.size()), d.label, static_cast<int>(d.label.size()));
  }
}

void M49O61() {
  st().overly.seti(overly::IOVLY, 49);
  // Called ahead of DUMPRT, so the dumps show the state as this call leaves it.
  forget_dynamic_words();
  DUMPRT();
}

}  // namespace veldor
