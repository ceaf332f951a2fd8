// Runs an input deck through the program in a fresh folder and reads back
// its listing.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace veldor::testing_deck {

// The records of a text file; a trailing '|' (which keeps trailing blanks
// visible in expected listings) is dropped.
inline std::vector<std::string> lines_of(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '|') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The listing of the deck, or nothing when the program did not end normally.
inline std::vector<std::string> run_deck(std::string_view deck, std::string_view tag) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("veldor_" + std::string(tag) + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "deck.inp") << deck;
  std::ofstream(dir / "answers.txt") << "deck.inp\n";
  const std::string cmd =
      "cd '" + dir.string() + "' && '" + VELDOR_BINARY + "' < answers.txt > terminal.txt 2>&1";
  std::vector<std::string> out;
  if (std::system(cmd.c_str()) == 0) out = lines_of(dir / "veldor.out");
  fs::remove_all(dir);
  return out;
}

}  // namespace veldor::testing_deck
