// Experimental data. The case builder copies the EXPR cards of the case to the
// experimental card file and records each namelist's Mach index; per flight
// condition the namelists of the current Mach index go to the per-Mach card
// file, from which every substitution replays them in card order, so an
// element given twice takes the later value.
#include "run/experimental.hpp"

#include <array>
#include <string>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/cards.hpp"
#include "run/name_tables.hpp"
#include "run/namelist.hpp"
#include "run/run.hpp"

namespace veldor {

namespace {

constexpr int kMaxNamelists = 100;

const NameTable& expr_table() { return *table_of_kind(nlkind::EXPR); }

// The start card of an EXPR namelist: "$EXPR" in columns 2-6, column 7 blank.
bool expr_start(const Card& c) { return c.at(2) == kLead && TEST(c, 3, "EXPR"); }

// A card onto the per-Mach card file as twenty 4-character words.
void copy_card(const Card& card) {
  std::array<fmt::Value, 20> words;
  for (std::size_t k = 0; k < words.size(); ++k) words[k] = fmt::A(card.text().substr(4 * k, 4));
  put(kMachExpr, "(20A4)", words);
}

}  // namespace

void XPERNM() {
  State& s = st();
  Units& u = s.units;
  Exper& e = s.exper;
  u.rewind(kExprCards);
  int count = 0, cards = 0;
  bool first = true, over = false;
  // The card count of namelist k goes into its entry unless one is there
  // already (an entry carried over a SAVE series keeps its count).
  auto close_entry = [&](int k) {
    if (k < 1 || k > kMaxNamelists) return;
    const Wd<lay::Exper> w = exper::EXPLST + (k - 1);
    if (e.ival(w) <= 999) e.seti(w, e.ival(w) + 1000 * cards);
  };
  Card card;
  while (READCD(kExprCards, card)) {
    if (expr_start(card)) {
      if (!first && !over) close_entry(count);
      ++count;
      cards = 0;
      first = false;
      if (count > kMaxNamelists) over = true;
    }
    ++cards;
  }
  if (!over) close_entry(count);
  e.seti(exper::NEXPR, count);
  if (over) {
    put(kListing, "(1H0,A,I4,A/1H ,14X,A//)",
        {fmt::A(" **WARNING** THERE ARE"), fmt::I(count),
         fmt::A(" EXPERIMENTAL DATA NAMELISTS FOR THIS CASE, THE MAXIMUM IS 100"),
         fmt::A("THE FIRST 100 WILL BE USED")});
    e.seti(exper::NEXPR, kMaxNamelists);
  }
}

void M34O42() {
  st().overly.seti(overly::IOVLY, 34);
  if (st().exper.ival(exper::NEXPR) > 0) XPERNM();
}

void EXPDAT() {
  State& s = st();
  Exper& e = s.exper;
  Units& u = s.units;
  e.fill_int(exper::IEXACT, exper::IXDEDA, 0);
  u.rewind(kExprCards);
  u.rewind(kMachExpr);
  e.seti(exper::NEXPRM, 0);
  e.fill(exper::ALPOW, exper::ALPLH, UNUSED);

  const int imach = s.overly.ival(overly::IMACH);
  int n = e.ival(exper::NEXPR);
  n = n < 0 ? 0 : (n > kMaxNamelists ? kMaxNamelists : n);
  std::string record;
  for (int k = 1; k <= n; ++k) {
    const std::int32_t entry = e.ival(exper::EXPLST + (k - 1));
    const std::int32_t cards = entry / 1000, nn = entry - 1000 * cards;
    e.seti(exper::IMEXPR, nn);
    const bool here = nn == imach;
    if (here) e.seti(exper::NEXPRM, e.ival(exper::NEXPRM) + 1);
    for (std::int32_t c = 0; c < cards && u.read(kExprCards, record); ++c)
      if (here) copy_card(Card::of(record));
  }

  if (e.ival(exper::NEXPRM) > 0) {
    e.seti(exper::IEXACT, 1);
    EXSUBT();
    // The blocks hold UNUSED after the reset before this call, so a value at
    // the first angle of attack tells which kinds of data are given.
    auto flag = [&](Wd<lay::Exper> w, const auto& b, auto at) {
      if (b.r(at.first()) != UNUSED) e.seti(w, 1);
    };
    for (Arr<lay::Iom, 20> at : {iom::CD, iom::CL, iom::CM, iom::CLA, iom::CMA}) {
      flag(exper::IXBODY, s.ibody, at);
      flag(exper::IXWING, s.iwing, at);
      flag(exper::IXHT, s.iht, at);
      flag(exper::IXVT, s.ivt, at);
      flag(exper::IXBW, s.ibw, at);
    }
    flag(exper::IXQ, s.idwash, idwash::QOQINF);
    flag(exper::IXEPS, s.idwash, idwash::EPSLON);
    flag(exper::IXDEDA, s.idwash, idwash::DEODA);
  }
  if (e.ival(exper::IEXACT) == 1 && s.error.ival(error::INMLST) != 0) {
    XNAM23(1);  // the echo starts on a new page
    put(kListing, "(1H1)");
  }
}

void M48O60() {
  st().overly.seti(overly::IOVLY, 48);
  EXPDAT();
}

void EXSUBT() {
  State& s = st();
  if (s.overly.ival(overly::IFAIR) < 0 || s.exper.ival(exper::IEXACT) == 0) return;
  s.units.rewind(kMachExpr);
  const int n = s.exper.ival(exper::NEXPRM);
  for (int k = 0; k < n; ++k) XNAM23(0);
}

void XNAM23(int mode) {
  // The name table stores every EXPR variable straight into its target words,
  // so elements a namelist does not name keep their values.
  if (mode == 0) {
    int eof = 0;
    NAMER(kMachExpr, expr_table(), eof);
  } else {
    NAMEW(expr_table());
  }
}

}  // namespace veldor
