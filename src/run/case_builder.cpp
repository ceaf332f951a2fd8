// The case builder: reads one case from the checked card file, lists its
// cards, interprets the control cards, routes the namelist cards to the case
// namelist file and the EXPR groups to the experimental card file, keeps the
// namelist kinds of a SAVE series, and hands a runnable case to the
// namelist pass.
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/cards.hpp"
#include "run/control_cards.hpp"
#include "run/input.hpp"
#include "run/listing.hpp"
#include "run/name_tables.hpp"
#include "run/run.hpp"

namespace veldor {

namespace {

constexpr std::size_t kMaxKinds = 300;
constexpr std::size_t kMaxExprList = 100;
// The two digits of an EXPR group's number, in columns 7 and 8 of its card.
constexpr int kExprNumberCol = 7;

[[noreturn]] void end_of_job() {
  list_line('1', " END OF JOB.");
  CLOSEFILES();
  stop_run(0);
}

void error_card(const Card& card) {
  list_line(' ', "ERROR IN CARD BELOW");
  list_card(card);
  st().error.seti(error::IRUN, 0);
}

void dim_warning() {
  list_line('0', "*** WARNING *** THIS IS A SAVE CASE AND THE DIMENSION SYSTEM HAS BEEN CHANGED");
  list_line(' ', "");
}

// Moves a card file to its end, so that what is written next follows every
// card already on it.
void to_end(int unit) {
  std::string rec;
  while (st().units.read(unit, rec)) {
  }
}

// The kind list of a SAVE series, three kinds to a CASEID word.
void pack_kinds(const std::vector<int>& kinds) {
  Caseid& c = st().caseid;
  for (std::size_t i = 0; i < kinds.size(); i += 3) {
    std::int32_t w = 0, scale = 1;
    for (std::size_t j = i; j < i + 3; ++j, scale *= 1000)
      if (j < kinds.size()) w += kinds[j] * scale;
    c.seti(caseid::SAVLST + i / 3, w);
  }
}

std::vector<int> unpack_kinds(std::size_t n) {
  const Caseid& c = st().caseid;
  std::vector<int> kinds;
  for (std::size_t i = 0; i < n && i < kMaxKinds; ++i) {
    std::int32_t w = c.ival(caseid::SAVLST + i / 3);
    for (std::size_t j = 0; j < i % 3; ++j) w /= 1000;
    kinds.push_back(w % 1000);
  }
  return kinds;
}

// The namelist kind of a group start card (other than EXPR), or 0.
int group_kind(const Card& card) {
  for (const NameTable& t : kNameTables)
    if (t.kind != nlkind::EXPR && TEST(card, 3, t.name)) return t.kind;
  return 0;
}

}  // namespace

void INPUTC(int& status, int& kind, const Card& card, int dim_at_start, bool save_at_start) {
  State& s = st();
  status = 1;
  kind = 0;
  switch (classify_control(card)) {
    case Control::NextCase:
      status = 3;
      return;
    case Control::DumpAll:
      s.error.seti(error::DMPALL, 1);
      return;
    case Control::DumpCase:
      s.error.seti(error::DMPCAS, 1);
      return;
    case Control::DumpNames:
      for (const DumpName& d : dump_names(card)) {
        if (d.k != 0) {
          s.error.seti(error::ALL + dump_flag_word(d.k), 1);
          continue;
        }
        list_line(' ', "ERROR-THE CARD BELOW");
        list_card(card);
        list_line(' ', "CONTAINS ILLEGAL VARIABLE NAME TO BE DUMPED.NAME IS " + std::string(d.name));
      }
      return;
    case Control::Save:
      s.error.seti(error::KSAVE, 1);
      return;
    case Control::Caseid:
      for (int col = 7; col <= kCardCols; ++col)
        s.caseid[caseid::IDTEXT + static_cast<std::size_t>(col - 7)].set_text(std::string_view(&card.c[col - 1], 1));
      s.flolog.seti(flolog::LCASID, 1);
      return;
    case Control::Trim:
      s.flolog.seti(flolog::LTRIM, 1);
      return;
    case Control::Damp:
      s.flolog.seti(flolog::LDAMP, 1);
      return;
    case Control::Part:
      s.flolog.seti(flolog::LPART, 1);
      return;
    case Control::PrintExtrap:
      s.error.seti(error::IXTRAP, 1);
      return;
    case Control::Build:
      s.flolog.seti(flolog::LBUILD, 1);
      return;
    case Control::Naca:
      status = 2;
      kind = nlkind::NACA;
      return;
    case Control::DerivDeg:
      s.flolog.seti(flolog::LDERAD, 0);
      return;
    case Control::DerivRad:
      s.flolog.seti(flolog::LDERAD, 1);
      return;
    case Control::Dim: {
      const int unit = dim_unit(card);
      if (save_at_start && unit != dim_at_start) dim_warning();
      if (unit == 0) {
        // An unknown unit is an error card; the dimension system in force
        // stays in force for the cases that follow.
        error_card(card);
        status = 4;
        return;
      }
      s.caseid.seti(caseid::DIMSYS, unit);
      return;
    }
    case Control::Namelist:
      s.error.seti(error::INMLST, 1);
      return;
    case Control::Plot:
      s.flolog.seti(flolog::LPLOT, 1);
      return;
    case Control::Unknown:
      break;
  }
  error_card(card);
  status = 4;
}

void INPUT() {
  State& s = st();
  Units& u = s.units;
  if (s.error.ival(error::IEOF) != 0) end_of_job();

  // Every request flag from DUMP ALL to the last DUMP name, SAVE kept.
  const std::int32_t ksave = s.error.ival(error::KSAVE);
  s.error.fill_int(error::DMPALL, error::DUMPS2.last(), 0);
  s.error.seti(error::KSAVE, ksave);
  s.error.seti(error::INMLST, 0);
  s.error.seti(error::IXTRAP, 0);
  s.flolog.seti(flolog::LTRIMA, 0);
  s.flolog.seti(flolog::LDAMP, 0);
  const int dim_at_start = s.caseid.ival(caseid::DIMSYS);
  const bool save_at_start = s.error.ival(error::KSAVE) != 0;

  list_line('1', "          THE FOLLOWING IS A LIST OF ALL INPUT CARDS FOR THIS CASE.");
  list_line(' ', "");

  std::vector<int> kinds;
  if (!save_at_start) {
    u.rewind(kCaseCards);
    s.caseid.seti(caseid::NSAVNL, 0);
  } else {
    const std::int32_t n = s.caseid.ival(caseid::NSAVNL);
    kinds = unpack_kinds(n > 0 ? static_cast<std::size_t>(n) : 0);
    s.caseid.seti(caseid::NSAVNL, static_cast<std::int32_t>(kinds.size()));
    to_end(kCaseCards);
    to_end(kExprCards);
  }
  s.error.seti(error::KSAVE, 0);
  s.bdata.set(bdata::ALBOFF, 0.0f);
  for (Word* w : {&s.wingi[surfi::CAMBER], &s.hti[surfi::CAMBER], &s.vti[surfi::CAMBER], &s.vti.sub(vti::VF)[surfi::CAMBER]})
    w->set_logical(false);
  s.error.seti(error::IRUN, 1);
  bool expr_mode = false;

  auto add_kind = [&](int kind) {
    if (kinds.size() + 1 > kMaxKinds) return false;
    kinds.push_back(kind);
    s.caseid.seti(caseid::NSAVNL, static_cast<std::int32_t>(kinds.size()));
    return true;
  };

  Card card;
  for (;;) {
    if (!READCD(kChecked, card)) {
      s.error.seti(error::IEOF, 1);
      if (kinds.empty()) end_of_job();
      break;
    }
    list_card(card);
    bool added = true;
    if (!card.blank_col1()) {
      int status = 0, kind = 0;
      INPUTC(status, kind, card, dim_at_start, save_at_start);
      if (status == 3) break;
      if (status == 2) {
        added = add_kind(kind);
        if (added) {
          expr_mode = false;
          write_card(kCaseCards, card);
        }
      }
    } else if (card.at(2) == kLead && !TEST(card, 3, "END")) {
      if (NMTEST(card, 3, "EXPR")) {
        if (!is_digit(card.at(kExprNumberCol)) || !is_digit(card.at(kExprNumberCol + 1))) {
          error_card(card);
          continue;
        }
        const std::int32_t n = s.exper.ival(exper::NEXPR) + 1;
        s.exper.seti(exper::NEXPR, n);
        if (static_cast<std::size_t>(n) <= kMaxExprList)
          s.exper.seti(exper::EXPLST + static_cast<std::size_t>(n) - 1,
                       10 * (card.at(kExprNumberCol) - '0') + (card.at(kExprNumberCol + 1) - '0'));
        card.set(kExprNumberCol, ' ');
        card.set(kExprNumberCol + 1, ' ');
        expr_mode = true;
        write_card(kExprCards, card);
        continue;
      }
      const int kind = group_kind(card);
      if (kind == 0) {
        error_card(card);
        continue;
      }
      expr_mode = false;
      added = add_kind(kind);
      if (added) write_card(kCaseCards, card);
    } else {
      write_card(expr_mode ? kExprCards : kCaseCards, card);
    }

    if (!added) {
      // The SAVE series holds too many namelists: the rest of the case is
      // passed over, nothing of it runs, and the series ends here.
      list_line(' ', "-ERROR--NUMBER OF NAMELISTS IN A SERIES OF SAVE CASES EXCEEDS 300");
      s.error.seti(error::IRUN, 0);
      bool next_case = false;
      while (!next_case && READCD(kChecked, card)) {
        list_card(card);
        next_case = !card.blank_col1() && classify_control(card) == Control::NextCase;
      }
      if (!next_case) s.error.seti(error::IEOF, 1);
      s.error.seti(error::KSAVE, 0);
      s.caseid.seti(caseid::NSAVNL, 0);
      u.rewind(kCaseCards);
      return;
    }
  }

  if (s.error.ival(error::IRUN) == 0) {
    list_line(' ', "ERROR(S),THIS CASE NOT RUN");
    new_page();
  } else {
    u.rewind(kCaseCards);
    INPUTB(kinds);
  }
  if (s.error.ival(error::KSAVE) != 0) pack_kinds(kinds);
}

}  // namespace veldor
