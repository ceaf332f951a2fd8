/*
 * Matches card text against fixed keywords, units and DUMP names; unmatched text yields Unknown or
 * 0 instead of stopping.
 */
#include "run/control_cards.hpp"

namespace veldor {

namespace {

bool blank_from(const Card& card, int col) { return SKIPBL(card, col) > kCardCols; }

}  // namespace

Control classify_control(const Card& card) {
  // Table order matters: "DUMP ALL" with text from column 9 on fails the blank test and falls
  // through to "DUMP ".
  for (const ControlCard& c : kControlCards)
    if (NMTEST(card, 1, c.keyword) && (c.blank_from == 0 || blank_from(card, c.blank_from))) return c.kind;
  return Control::Unknown;
}

int dim_unit(const Card& card) {
  if (NMTEST(card, 5, "FT")) return 1;
  if (NMTEST(card, 5, "IN")) return 2;
  // The trailing blank keeps units such as MM from passing as metres.
  if (NMTEST(card, 5, "M ")) return 3;
  if (NMTEST(card, 5, "CM")) return 4;
  return 0;
}

std::vector<DumpName> dump_names(const Card& card) {
  std::vector<DumpName> out;
  int col = 6;
  while (col <= kCardCols) {
    const char ch = card.at(col);
    if (ch == ' ' || ch == ',') {
      ++col;
      continue;
    }
    // "DUMP A,BD" gives A (column 6, k 2) and BD (columns 8-9, k 3).
    const int first = col;
    while (col <= kCardCols && card.at(col) != ' ' && card.at(col) != ',') ++col;
    const std::string_view name = card.cols(first, col - 1);
    std::size_t k = 0;
    if (name.size() <= 6)
      for (std::size_t i = 0; i < kDumpNames.size() && k == 0; ++i)
        if (kDumpNames[i] == name) k = i + 1;
    out.push_back({name, k});
  }
  return out;
}

}  // namespace veldor
