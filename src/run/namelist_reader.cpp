// The namelist reader: one group of a namelist from a card file into the
// shared records, character by character.
#include <string>

#include "blocks/state.hpp"
#include "run/cards.hpp"
#include "run/listing.hpp"
#include "run/namelist.hpp"
#include "run/run.hpp"

namespace veldor {

namespace {

constexpr std::string_view kBadName = "  ILLEGAL/INCORRECT SPECIFICATION OF NAMELIST NAME.";
constexpr std::string_view kNoEquals = "  NO EQUALS FOLLOWING VARIABLE NAME.";
constexpr std::string_view kNoParen = "  NO CLOSING RIGHT PARENTHESIS IN ARRAY DEFINITION.";
constexpr std::string_view kBadSubscript = "  ILLEGAL/INVALID ARRAY SUBSCRIPT.";
constexpr std::string_view kBadConstant = "  CONSTANT DOES NOT MATCH TYPE OF INPUT REQUIRED.";
constexpr std::string_view kUnknownName = "  VARIABLE NAME NOT IN NAMELIST.";
constexpr std::string_view kRepeat = "  REPEAT COUNT EXCEEDS VARIABLE ARRAY DIMENSION.";
constexpr std::string_view kRecordSize =
    "  ARRAY SUBSCRIPT OR NUMBER OF CONSTANTS EXCEEDS VARIABLE DIMENSION OR COMMON BLOCK SIZE.";

// Prints the error with the card and a marker under column col, closes the
// files and stops the run.
[[noreturn]] void fail(std::string_view cause, const Card& card, int col) {
  list_line('0', std::string("*** NAMELIST INPUT ERROR.") + std::string(cause));
  list_card(card);
  Card marker;
  marker.set(col < 1 ? 1 : (col > kCardCols ? kCardCols : col), '^');
  list_card(marker);
  list_line('0', "*** EXECUTION TERMINATING DUE TO NAMELIST ERROR.");
  CLOSEFILES();
  stop_run(1, "namelist input error, see veldor.out");
}

// A group end card "$END" with its "$" in column col.
bool end_card_at(const Card& card, int col) { return TEST(card, col + 1, "END"); }

// The variable whose name fills the name text (blanks after it only).
const NlVar* FINDVN(const NameTable& t, std::string_view name_text) {
  for (const NlVar& v : t.vars) {
    if (name_text.substr(0, v.name.size()) != v.name) continue;
    bool rest_blank = true;
    for (std::size_t k = v.name.size(); k < name_text.size(); ++k)
      if (name_text[k] != ' ') rest_blank = false;
    if (rest_blank) return &v;
  }
  return nullptr;
}

// A character that goes on with the value list: a number, or a comma that
// leaves an empty value between two commas.
bool starts_value(char ch) { return is_digit(ch) || ch == '+' || ch == '-' || ch == '.' || ch == ','; }

}  // namespace

void NAMER(int unit, const NameTable& t, int& eof) {
  eof = 0;
  Card card;
  int col = 1;

  // The start card of the group.
  for (;;) {
    if (!READCD(unit, card)) {
      eof = 1;
      return;
    }
    col = SKIPBL(card, 1);
    if (col > kCardCols || card.at(col) != kLead) continue;
    // A group end met while looking for a start ends nothing: pass it over,
    // so that a stray "$END" never costs the next group its start card.
    if (end_card_at(card, col)) continue;
    const int name_col = col + 1;
    if (card.at(name_col) == ' ') fail(kBadName, card, name_col);
    if (NMTEST(card, name_col, t.name)) {
      col = FINDCH(card, ' ', name_col);
      break;
    }
    // Another namelist's group: pass over it up to its ending "$".
    int c = FINDCH(card, kLead, col + 1);
    while (c > kCardCols) {
      if (!READCD(unit, card)) {
        eof = 1;
        return;
      }
      c = FINDCH(card, kLead, 1);
    }
  }

  bool ended = false;
  for (;;) {  // one assignment
    int offset = 0;
    col = SKIPBL(card, col);
    // Blank cards inside a group are passed over.
    while (col > kCardCols) {
      if (!READCD(unit, card)) {
        eof = 1;
        return;
      }
      col = SKIPBL(card, 1);
    }
    if (card.at(col) == kLead || ended) return;

    const int name_col = col;
    const int eq = FINDCH(card, '=', col);
    if (eq > kCardCols) fail(kNoEquals, card, name_col);
    std::string name_text(card.cols(name_col, eq - 1));
    const std::size_t open = name_text.find('(');
    if (open != std::string::npos) {
      const std::size_t close = name_text.find(')', open + 1);
      if (close == std::string::npos) fail(kNoParen, card, name_col);
      const int sub_col = name_col + static_cast<int>(open) + 1;
      const IntResult sub = TOINT(std::string_view(name_text).substr(open + 1, close - open - 1));
      if (sub.err != 0 || sub.value < 1) fail(kBadSubscript, card, sub_col);
      offset = sub.value - 1;
      for (std::size_t k = open; k <= close; ++k) name_text[k] = ' ';
    }
    col = eq + 1;

    const NlVar* var = nullptr;
    for (;;) {  // one value of the list
      // A value ends at the first "," or at the "$" that ends the group,
      // whichever comes first, or at column 80.
      const int comma = FINDCH(card, ',', col);
      const int dollar = FINDCH(card, kLead, col);
      int stop = comma;
      if (dollar < comma) {
        ended = true;
        stop = dollar;
      }
      const int value_col = col;
      const std::string_view value_text = card.cols(col, stop - 1);
      const RepeatResult rep = REPTCT(value_text);
      if (rep.err != 0 || rep.count < 1) fail(kBadConstant, card, value_col);
      col = stop + 1;

      if (var == nullptr) {
        var = FINDVN(t, name_text);
        if (var == nullptr) fail(kUnknownName, card, name_col);
      }
      const int dim = var->dim;
      if (dim < offset + 1) fail(kBadSubscript, card, value_col);

      Word value;
      if (var->logical) {
        const LogResult r = TOLOG(rep.rest);
        if (r.err != 0) fail(kBadConstant, card, value_col);
        value.set_logical(r.value);
      } else {
        const RealResult r = TODEC(rep.rest);
        if (r.err != 0) fail(kBadConstant, card, value_col);
        value.set_real(r.value);
      }
      for (int i = 1; i <= rep.count; ++i) {
        if (dim < offset + i) fail(kRepeat, card, value_col);
        if (!var->stored()) continue;
        const WordSpan rec = rec_words(var->rec);
        const std::size_t w = static_cast<std::size_t>(var->word) + static_cast<std::size_t>(offset + i - 1);
        if (w >= rec.size()) fail(kRecordSize, card, value_col);
        rec[w] = value;
      }
      offset += rep.count;

      col = SKIPBL(card, col);
      if (ended) return;
      if (col > kCardCols) {
        if (!READCD(unit, card)) {
          eof = 1;
          return;
        }
        col = SKIPBL(card, 1);
        // A value that ran to the end of its card was ended there: a comma
        // leading the next card is its separator, not an empty value.
        if (stop > kCardCols && card.at(col) == ',') col = SKIPBL(card, col + 1);
      }
      if (!starts_value(card.at(col))) break;  // the next assignment begins
    }
  }
}

}  // namespace veldor
