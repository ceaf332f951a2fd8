#include "run/control_cards.hpp"

namespace veldor {

namespace {

bool blank_from(const Card& card, int col) { return SKIPBL(card, col) > kCardCols; }

}  // namespace

Control classify_control(const Card& card) {
  if (NMTEST(card, 1, "NEXT CASE")) return Control::NextCase;
  if (NMTEST(card, 1, "DUMP ALL") && blank_from(card, 9)) return Control::DumpAll;
  if (NMTEST(card, 1, "DUMP CASE") && blank_from(card, 10)) return Control::DumpCase;
  if (NMTEST(card, 1, "DUMP ")) return Control::DumpNames;
  if (NMTEST(card, 1, "SAVE")) return Control::Save;
  if (NMTEST(card, 1, "CASEID")) return Control::Caseid;
  if (NMTEST(card, 1, "TRIM")) return Control::Trim;
  if (NMTEST(card, 1, "DAMP")) return Control::Damp;
  if (NMTEST(card, 1, "PART")) return Control::Part;
  if (NMTEST(card, 1, "PRINT EXTRAP")) return Control::PrintExtrap;
  if (NMTEST(card, 1, "BUILD")) return Control::Build;
  if (NMTEST(card, 1, "NACA")) return Control::Naca;
  if (NMTEST(card, 1, "DERIV DEG")) return Control::DerivDeg;
  if (NMTEST(card, 1, "DERIV RAD")) return Control::DerivRad;
  if (NMTEST(card, 1, "DIM")) return Control::Dim;
  if (NMTEST(card, 1, "NAMELIST")) return Control::Namelist;
  if (NMTEST(card, 1, "PLOT")) return Control::Plot;
  return Control::Unknown;
}

int dim_unit(const Card& card) {
  if (NMTEST(card, 5, "FT")) return 1;
  if (NMTEST(card, 5, "IN")) return 2;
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
