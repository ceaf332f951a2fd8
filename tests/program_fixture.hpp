// The whole program run in this process on a deck, in a fresh folder, with
// its listing and terminal read back; the example decks and edits of them.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "blocks/state.hpp"
#include "run/veldor.hpp"

namespace veldor::testing_program {

struct ProgramRun {
  int status = 0;
  std::string listing;
  std::string terminal;
};

// prepare, when given, runs on the fresh state before the program starts
// (a test substitutes recorders there).
inline ProgramRun run_program(std::string_view deck, void (*prepare)() = nullptr) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("veldor_program_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "deck.inp") << deck;
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  reset_state();
  if (prepare != nullptr) prepare();
  std::istringstream in("deck.inp\n");
  std::ostringstream term;
  ProgramRun r;
  r.status = VELDOR(in, term);
  fs::current_path(here);
  r.terminal = term.str();
  std::stringstream ss;
  ss << std::ifstream(dir / "veldor.out").rdbuf();
  r.listing = ss.str();
  fs::remove_all(dir);
  return r;
}

inline std::string example(std::string_view name) {
  std::stringstream ss;
  ss << std::ifstream(std::filesystem::path(VELDOR_SOURCE_DIR) / "examples" / name).rdbuf();
  return ss.str();
}

// The deck with the first occurrence of from replaced by to; empty when from
// does not occur (the edit no longer fits the deck).
inline std::string edited(std::string deck, std::string_view from, std::string_view to) {
  const std::size_t at = deck.find(from);
  if (at == std::string::npos) return {};
  return deck.replace(at, from.size(), to);
}

// A number that is not a number, or an infinity, as the editor prints them.
inline bool holds_nonfinite(const std::string& listing) {
  static const std::regex kNonFinite("NaN|Inf");
  return std::regex_search(listing, kNonFinite);
}

// The table writer's last guard spoke: a value reached a page unchecked.
inline bool guard_spoke(const std::string& listing) {
  return listing.find("IS INFINITE PRINTS AS NDM") != std::string::npos;
}

inline int count_of(const std::string& text, std::string_view what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace veldor::testing_program
