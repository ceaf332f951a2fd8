// The control cards: keyword recognition shared by the input check and the
// case builder, the DUMP table, and the case builder's own routines.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "run/cards.hpp"

namespace veldor {

enum class Control {
  NextCase, DumpAll, DumpCase, DumpNames, Save, Caseid, Trim, Damp, Part, PrintExtrap, Build,
  Naca, DerivDeg, DerivRad, Dim, Namelist, Plot, Unknown,
};

// The control cards in the order the case builder tests them: the keyword,
// compared from column 1, and for a card that must be blank after it the
// first column that must be blank (0: the rest of the card is free).
struct ControlCard {
  std::string_view keyword;
  Control kind;
  int blank_from;
};
inline constexpr ControlCard kControlCards[] = {
    {"NEXT CASE", Control::NextCase, 0}, {"DUMP ALL", Control::DumpAll, 9},
    {"DUMP CASE", Control::DumpCase, 10}, {"DUMP ", Control::DumpNames, 0},
    {"SAVE", Control::Save, 0},           {"CASEID", Control::Caseid, 0},
    {"TRIM", Control::Trim, 0},           {"DAMP", Control::Damp, 0},
    {"PART", Control::Part, 0},           {"PRINT EXTRAP", Control::PrintExtrap, 0},
    {"BUILD", Control::Build, 0},         {"NACA", Control::Naca, 0},
    {"DERIV DEG", Control::DerivDeg, 0},  {"DERIV RAD", Control::DerivRad, 0},
    {"DIM", Control::Dim, 0},             {"NAMELIST", Control::Namelist, 0},
    {"PLOT", Control::Plot, 0},
};

// The keyword of a card whose column 1 is not blank: the first card of the
// table that it matches.
Control classify_control(const Card& card);
// The dimension system of a DIM card: 1 FT, 2 IN, 3 M, 4 CM, 0 any other unit.
int dim_unit(const Card& card);

// The DUMP table: the k-th name (k from 1) sets ERROR word k + 3 for k up to
// 15 and word k + 5 from 16 on.
inline constexpr std::array<std::string_view, 75> kDumpNames = {
    "B",    "A",    "BD",   "AVF",  "FACT", "WBT",  "BHT",  "AVT",  "AHT",  "C",    "D",
    "WB",   "CHT",  "DHT",  "DYNH", "DVT",  "GR",   "LB",   "PW",   "STB",  "SBD",  "SLG",
    "SWB",  "STP",  "DWA",  "STG",  "SLA",  "TRA",  "XPD",  "DVF",  "FLP",  "FHG",  "FCM",
    "TCD",  "FLA",  "TRM",  "SPR",  "TRN",  "TRM2", "HYP",  "DYN",  "JET",  "HB",   "SHB",
    "TRAH", "STBH", "SEC",  "SLAH", "INPT", "FLC",  "OPTN", "SYNA", "BDIN", "WGIN", "VTIN",
    "TVT",  "VFIN", "HTIN", "PWIN", "LBIN", "F",    "IOM",  "BODY", "WING", "HT",   "VT",
    "VF",   "BW",   "BH",   "BV",   "BWH",  "BWV",  "BWHV", "POWR", "DWSH"};
constexpr std::size_t dump_flag_word(std::size_t k) { return k <= 15 ? k + 3 : k + 5; }
// The ERROR flag word of a DUMP name.
consteval std::size_t dump_flag_of(std::string_view name) {
  for (std::size_t k = 0; k < kDumpNames.size(); ++k)
    if (kDumpNames[k] == name) return dump_flag_word(k + 1);
  throw "not a DUMP name";
}

// One name of a DUMP card: its text and its DUMP table index (0: not a name
// of the table, or longer than 6 characters).
struct DumpName {
  std::string_view name;
  std::size_t k;
};
// The names of a DUMP card from column 6, separated by blanks or commas.
std::vector<DumpName> dump_names(const Card& card);

// Interprets one control card of the case (see INPUT). Status: 1 done,
// 2 NACA card, 3 NEXT CASE, 4 error card; kind is 24 for a NACA card.
void INPUTC(int& status, int& kind, const Card& card, int dim_at_start, bool save_at_start);

}  // namespace veldor
