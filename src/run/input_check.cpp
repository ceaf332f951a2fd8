// The one-time input check: reads the whole input file once, lists every
// card with the errors found in it counted by kind, closes a group left open
// before the next group, section card or case, and writes every card to the
// checked card file, from which the case builder reads all cases.
#include <cstdint>
#include <string>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/cards.hpp"
#include "run/control_cards.hpp"
#include "run/listing.hpp"
#include "run/name_tables.hpp"
#include "run/run.hpp"

namespace veldor {

namespace {

constexpr int kEndGroup = 0;  // group index of a "$END" card

// Error counters of one card: A unknown variable name, B missing "=",
// C subscript on a non-array variable, D several values for a non-array
// variable, E more values than the array holds, F syntax error.
struct Counts {
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  bool any() const { return a || b || c || d || e || f; }
};

// State carried from card to card.
struct CheckState {
  const NameTable* table = nullptr;  // of the last group start card
  int group = kEndGroup;
  bool name_error = false;
  bool ended = true;  // no group is open
  const NlVar* last_var = nullptr;
  std::int64_t last_count = 0;  // elements given so far to last_var
};

enum class CardClass { Control, Start, Continuation };

CardClass class_of(const Card& card) {
  if (!card.blank_col1()) return CardClass::Control;
  return card.at(2) == kLead ? CardClass::Start : CardClass::Continuation;
}

bool value_char(char ch) { return is_digit(ch) || ch == '+' || ch == '-' || ch == '.' || ch == '*'; }

std::int64_t add_capped(std::int64_t n, std::int64_t k) {
  const std::int64_t s = n + k;
  return s > kMaxWhole ? kMaxWhole : s;
}

// The length of a logical constant written at col, or 0.
int logical_at(const Card& card, int col) {
  for (std::string_view s : {".TRUE.", ".FALSE.", ".T.", ".F."})
    if (NMTEST(card, col, s)) return static_cast<int>(s.size());
  return 0;
}

// After an unknown name or an empty value list: pass over what may belong to
// values (number characters and logical constants), stepping back onto an
// "E" that may begin the next name.
int resync(const Card& card, int col) {
  const int from = col;
  while (col <= kCardCols) {
    const char ch = card.at(col);
    if (const int n = logical_at(card, col)) {
      col += n;
    } else if (ch == ' ' || ch == '=' || ch == ',' || value_char(ch) || ch == 'E') {
      ++col;
    } else {
      if (col - 1 >= from && card.at(col - 1) == 'E') --col;
      break;
    }
  }
  return col;
}

struct NameAt {
  const NlVar* var = nullptr;
  bool subscript = false;
  std::int64_t offset = 0;
};

// A variable name of the table at col (followed by blank, "=" or "("), with
// its subscript; col moves past them.
NameAt VNAME(const Card& card, int& col, const NameTable& t, Counts& n) {
  NameAt r;
  for (const NlVar& v : t.vars) {
    const char next = card.at(col + static_cast<int>(v.name.size()));
    if (NMTEST(card, col, v.name) && (next == ' ' || next == '=' || next == '(')) {
      r.var = &v;
      break;
    }
  }
  if (r.var == nullptr) return r;
  col += static_cast<int>(r.var->name.size());
  if (card.at(col) != '(') return r;
  r.subscript = true;
  ++col;
  std::int64_t sub = 0;
  for (;; ++col) {
    const char ch = card.at(col);
    if (col > kCardCols) {
      ++n.f;
      return r;
    }
    if (ch == ' ') continue;
    if (is_digit(ch)) {
      sub = add_capped(10 * sub, ch - '0');
      continue;
    }
    if (ch == ')') {
      ++col;
      break;
    }
    ++n.f;
    col = FINDCH(card, '=', col);
    return r;
  }
  if (sub == 0) ++n.f;
  else r.offset = sub - 1;
  return r;
}

// The values of a real variable's list from col: their number (repeat
// counts included); col moves to where the list stopped.
std::int64_t RVALUE(const Card& card, int& col, Counts& n) {
  std::int64_t values = 0;
  for (;;) {
    col = SKIPBL(card, col);
    if (col > kCardCols) break;
    std::int64_t count = 1, lead = 0;
    bool lead_only = true, any = false, sign_m = false, sign_e = false, point = false, expo = false,
         exp_digits = false;
    char prev = 0;  // previous non-blank character of the value
    enum { Comma, Dollar, EndOfCard, Other } end = EndOfCard;
    int c = col;
    for (; c <= kCardCols; ++c) {
      const char ch = card.at(c);
      if (ch == ',') {
        end = Comma;
        ++c;
        break;
      }
      if (ch == kLead) {
        end = Dollar;
        break;
      }
      if (ch == ' ') {
        ++n.f;
        continue;
      }
      if (is_digit(ch)) {
        if (expo) exp_digits = true;
        if (lead_only) lead = add_capped(10 * lead, ch - '0');
      } else if (ch == '+' || ch == '-') {
        // A sign stands at the start of the value, after "*" or after "E".
        lead_only = false;
        bool& seen = prev == 'E' ? sign_e : sign_m;
        if ((prev != 0 && prev != 'E' && prev != '*') || seen) ++n.f;
        seen = true;
      } else if (ch == '.') {
        lead_only = false;
        if (point || expo) ++n.f;
        point = true;
      } else if (ch == '*') {
        // The digits before "*" are the repeat count.
        if (prev == '+' || prev == '-' || prev == '.' || prev == 'E' || prev == '*' || !(lead_only && any)) ++n.f;
        else count = lead == 0 ? 1 : lead;
        lead_only = false;
        sign_m = sign_e = point = expo = exp_digits = false;
      } else if (ch == 'E' && any) {
        lead_only = false;
        if (!point || expo) ++n.f;
        expo = true;
      } else {
        end = Other;
        break;
      }
      any = true;
      prev = ch;
    }
    if (end == Other) {
      col = c;
      break;
    }
    values = add_capped(values, count);
    if (!point && !expo) ++n.f;
    if (expo && !exp_digits) ++n.f;
    col = c;
    if (end != Comma) break;
  }
  if (values == 0) ++n.f;
  return values;
}

// The values of a logical variable's list from col.
std::int64_t LVALUE(const Card& card, int& col, Counts& n) {
  std::int64_t values = 0;
  for (;;) {
    col = SKIPBL(card, col);
    if (col > kCardCols) break;
    int c = col;
    std::int64_t count = 0;
    bool digits = false;
    while (is_digit(card.at(c))) {
      digits = true;
      count = add_capped(10 * count, card.at(c) - '0');
      ++c;
    }
    if (card.at(c) == '*') {
      if (!digits) ++n.f;
      for (++c; is_digit(card.at(c)) || card.at(c) == '*'; ++c) ++n.f;
    } else if (digits) {
      ++n.f;
    }
    if (count == 0) count = 1;
    int len = 0;
    if (NMTEST(card, c, ".TRUE.")) len = 6;
    else if (NMTEST(card, c, ".FALSE.")) len = 7;
    if (len == 0) {
      col = c;
      break;
    }
    c += len;
    values = add_capped(values, count);
    while (c <= kCardCols && card.at(c) == ' ') {
      ++n.f;
      ++c;
    }
    col = c;
    if (c > kCardCols || card.at(c) == kLead) break;
    if (card.at(c) != ',') {
      ++n.f;
      break;
    }
    ++col;
  }
  if (values == 0) ++n.f;
  return values;
}

void value_list(CheckState& cs, const NlVar& v, std::int64_t offset, bool continued, const Card& card, int& col,
                Counts& n) {
  const std::int64_t k = v.logical ? LVALUE(card, col, n) : RVALUE(card, col, n);
  if (k == 0) {
    col = resync(card, col);
    return;
  }
  if (v.dim == 1) {
    if (continued ? offset + k > 1 : k > 1) ++n.d;
  } else if (offset + k > v.dim) {
    ++n.e;
  }
  cs.last_var = &v;
  cs.last_count = add_capped(offset, k);
}

void list_checked(const Card& card, const Counts& n) {
  if (!n.any()) {
    list_card(card);
    return;
  }
  put(kListing, "(1X,A80,3X,'** ERROR **',I3,'*A',I3,'*B',I3,'*C',I3,'*D',I3,'*E',I3,'*F')",
      {fmt::A(card.text()), fmt::I(n.a), fmt::I(n.b), fmt::I(n.c), fmt::I(n.d), fmt::I(n.e), fmt::I(n.f)});
}

// Closes the open group: lists and writes a " $END" card.
void close_group(CheckState& cs) {
  constexpr char kEndCard[] = {' ', kLead, 'E', 'N', 'D'};
  const Card end = Card::of(std::string_view(kEndCard, sizeof kEndCard));
  list_card(end, "** MISSING NAMELIST TERMINATION ADDED **");
  write_card(kChecked, end);
  cs.ended = true;
}

void TESTOR(CheckState& cs, const Card& card, int col, CardClass cls) {
  if (cs.name_error) {
    list_card(card, "** ERROR ** UNKNOWN NAMELIST NAME");
    write_card(kChecked, card);
    return;
  }
  if (cls == CardClass::Start && cs.group == kEndGroup) {
    list_card(card);
    cs.ended = true;
    write_card(kChecked, card);
    return;
  }
  if (cls == CardClass::Start && !cs.ended) close_group(cs);
  if (cls == CardClass::Continuation && cs.ended) {
    list_card(card, "** ERROR ** NO NAMELIST NAME FOLLOWING $");
    write_card(kChecked, card);
    return;
  }
  if (cls == CardClass::Start) {
    cs.ended = false;
    cs.last_var = nullptr;
    cs.last_count = 0;
  }
  Counts n;
  for (;;) {
    col = SKIPBL(card, col);
    if (col > kCardCols) break;
    const int start = col;
    if (card.at(col) == kLead) {
      cs.ended = true;
      break;
    }
    const NameAt name = VNAME(card, col, *cs.table, n);
    if (name.var != nullptr) {
      if (name.subscript && name.var->dim == 1) ++n.c;
      col = SKIPBL(card, col);
      if (card.at(col) == '=') ++col;
      else ++n.b;
      value_list(cs, *name.var, name.offset, false, card, col, n);
    } else if (cls == CardClass::Continuation && cs.last_var != nullptr && value_char(card.at(col))) {
      value_list(cs, *cs.last_var, cs.last_count, true, card, col, n);
    } else {
      ++n.a;
      while (col <= kCardCols && card.at(col) != ' ' && card.at(col) != '=' && card.at(col) != ',' &&
             card.at(col) != kLead)
        ++col;
      col = resync(card, col);
    }
    if (col <= start) col = start + 1;
  }
  list_checked(card, n);
  write_card(kChecked, card);
}

void CCARD(const Card& card) {
  const Control kind = classify_control(card);
  if (kind == Control::Unknown || (kind == Control::Dim && dim_unit(card) == 0)) {
    list_card(card, "** ILLEGAL CONTROL CARD");
  } else if (kind == Control::DumpNames) {
    int bad = 0;
    for (const DumpName& d : dump_names(card))
      if (d.k == 0) ++bad;
    if (bad == 0) list_card(card);
    else put(kListing, "(1X,A80,3X,'** ERROR **',I4,' INCORRECT ARRAY NAMES')", {fmt::A(card.text()), fmt::I(bad)});
  } else if (kind == Control::Naca && card.at(6) != 'W' && card.at(6) != 'H' && card.at(6) != 'V' &&
             card.at(6) != 'F') {
    list_card(card, "** ERROR ** INCORRECT LIFTING");
    list_line(' ', std::string(83, ' ') + " SURFACE DESIGNATION ON NACA CARD");
  } else {
    list_card(card);
  }
  write_card(kChecked, card);
}

// The group of a start card: END, a namelist, or EXPR with its Mach index
// 01-20; col becomes the blank after the name.
const NameTable* start_group(const Card& card, int& group, int& col) {
  if (TEST(card, 3, "END")) {
    group = kEndGroup;
    col = 6;
    return table_of_kind(nlkind::FLTCON);
  }
  for (const NameTable& t : kNameTables) {
    if (t.kind == nlkind::EXPR) {
      if (!NMTEST(card, 3, "EXPR") || !is_digit(card.at(7)) || !is_digit(card.at(8)) || card.at(9) != ' ') continue;
      const int nn = 10 * (card.at(7) - '0') + (card.at(8) - '0');
      if (nn < 1 || nn > 20) continue;
      group = t.kind;
      col = 9;
      return &t;
    }
    if (TEST(card, 3, t.name)) {
      group = t.kind;
      col = 3 + static_cast<int>(t.name.size());
      return &t;
    }
  }
  return nullptr;
}

void header() {
  list_line('1', std::string(25, ' ') + "CONERR - INPUT ERROR CHECKING");
  for (std::string_view s : {" ERROR CODES - N* DENOTES THE NUMBER OF OCCURENCES OF EACH ERROR",
                             " A - UNKNOWN VARIABLE NAME", " B - MISSING EQUAL SIGN FOLLOWING VARIABLE NAME",
                             " C - NON-ARRAY VARIABLE HAS AN ARRAY ELEMENT DESIGNATION - (N)",
                             " D - NON-ARRAY VARIABLE HAS MULTIPLE VALUES ASSIGNED",
                             " E - ASSIGNED VALUES EXCEED ARRAY DIMENSION", " F - SYNTAX ERROR"})
    list_line('0', s);
  list_line(' ', "");
  const std::string stars(30, '*');
  list_line('0', stars + "  INPUT DATA CARDS  " + stars);
  list_line(' ', "");
}

// True when the record holds text past column 80, which the card drops.
bool text_past_column_80(std::string_view record) {
  if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
  return record.size() > static_cast<std::size_t>(kCardCols) &&
         record.find_first_not_of(' ', static_cast<std::size_t>(kCardCols)) != std::string_view::npos;
}

}  // namespace

void CONERR() {
  header();
  CheckState cs;
  Card card;
  std::string record;
  while (st().units.read(kInput, record)) {
    card = Card::of(record);
    switch (class_of(card)) {
      case CardClass::Control: {
        // A group still open at the end of a case or before a section card
        // is closed here, so that neither card is read as part of it.
        const Control kind = classify_control(card);
        if (!cs.ended && (kind == Control::NextCase || kind == Control::Naca)) close_group(cs);
        CCARD(card);
        break;
      }
      case CardClass::Start: {
        int col = 3;
        const NameTable* t = start_group(card, cs.group, col);
        cs.name_error = t == nullptr;
        if (t != nullptr) cs.table = t;
        TESTOR(cs, card, col, CardClass::Start);
        break;
      }
      case CardClass::Continuation:
        TESTOR(cs, card, 2, CardClass::Continuation);
        break;
    }
    if (text_past_column_80(record))
      list_line(' ', std::string(83, ' ') + "** WARNING ** TEXT PAST COLUMN 80 IS IGNORED");
  }
  st().units.rewind(kChecked);
}

}  // namespace veldor
