// Runs an input deck through the program in a fresh folder and reads back
// its listing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "golden_page.hpp"

namespace veldor::testing_deck {

// The records of a text file (the one reader of tests/golden_page.hpp).
inline std::vector<std::string> lines_of(const std::filesystem::path& file) {
  return golden::read_records(file);
}

// The listing and the two plot files of the deck (all empty when the
// program did not end normally).
struct DeckFiles {
  std::vector<std::string> listing, plot13, plot14;
};
inline DeckFiles run_deck_files(std::string_view deck, std::string_view tag) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("veldor_" + std::string(tag) + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "deck.inp") << deck;
  std::ofstream(dir / "answers.txt") << "deck.inp\n";
  const std::string cmd =
      "cd '" + dir.string() + "' && '" + VELDOR_BINARY + "' < answers.txt > terminal.txt 2>&1";
  DeckFiles out;
  if (std::system(cmd.c_str()) == 0)
    out = {lines_of(dir / "veldor.out"), lines_of(dir / "for013.dat"), lines_of(dir / "for014.dat")};
  fs::remove_all(dir);
  return out;
}

// The listing of the deck, or nothing when the program did not end normally.
inline std::vector<std::string> run_deck(std::string_view deck, std::string_view tag) {
  return run_deck_files(deck, tag).listing;
}

// A file of the source tree, by its path from the top.
inline std::string source_file(const char* rel) { return std::string(VELDOR_SOURCE_DIR) + "/" + rel; }

// The text of a deck of the source tree.
inline std::string deck_text(const char* rel) {
  std::ifstream in(source_file(rel));
  std::stringstream deck;
  deck << in.rdbuf();
  return deck.str();
}

// The page whose title holds `title`: from its new-page record to the "NDM
// PRINTED" note, or on a page without one to its last record before the next
// new page or the end of the case (the rule of scripts/pin-pages.sh).
inline std::vector<std::string> page_of(const std::vector<std::string>& listing,
                                        const std::string& title) {
  std::size_t start = 0;
  bool have = false, found = false;
  for (std::size_t k = 0; k < listing.size(); ++k) {
    const bool ends = (!listing[k].empty() && listing[k][0] == '1') ||
                      listing[k].find("Return to main program") != std::string::npos;
    if (found && ends)
      return {listing.begin() + static_cast<long>(start), listing.begin() + static_cast<long>(k)};
    if (!listing[k].empty() && listing[k][0] == '1') {
      start = k;
      have = true;
    }
    if (have && listing[k].find(title) != std::string::npos) found = true;
    if (found && listing[k].find("NDM PRINTED WHEN NO VELDOR METHODS EXIST") != std::string::npos)
      return {listing.begin() + static_cast<long>(start), listing.begin() + static_cast<long>(k) + 1};
  }
  return {};
}

// The page of the deck (a file of the source tree) whose title holds
// `title`, compared line by line with its pin (a file of the source tree,
// written by scripts/pin-pages.sh).
inline std::vector<std::string> pinned_page(const char* deck, const char* tag,
                                            const std::string& title, const char* pin) {
  const auto page = page_of(run_deck(deck_text(deck), tag), title);
  EXPECT_FALSE(page.empty()) << title;
  golden::compare(page, lines_of(source_file(pin)), pin);
  return page;
}

}  // namespace veldor::testing_deck
