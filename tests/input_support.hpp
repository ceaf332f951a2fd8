// Runs card decks through the input stages for the tests, with the listing
// in a file of its own so that it survives the closing of the files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "../fuzz/input_driver.hpp"
#include "blocks/state.hpp"
#include "run/cards.hpp"
#include "run/run.hpp"

namespace veldor::testing {

inline std::string join_cards(std::initializer_list<std::string_view> cards) {
  std::string s;
  for (std::string_view c : cards) {
    s += c;
    s += '\n';
  }
  return s;
}

class InputRun {
 public:
  explicit InputRun(std::string_view input) {
    fuzzing::open_run(input);
    path_ = (std::filesystem::temp_directory_path() /
             ("veldor_input_" + std::to_string(::getpid()) + "_" + std::to_string(++serial()) + ".out"))
                .string();
    st().units.open_replace(kListing, path_);
  }
  explicit InputRun(std::initializer_list<std::string_view> cards) : InputRun(join_cards(cards)) {}
  ~InputRun() { std::filesystem::remove(path_); }
  InputRun(const InputRun&) = delete;
  InputRun& operator=(const InputRun&) = delete;

  void check() { CONERR(); }
  // Reads the next case; false when the run ended (its status in status()).
  bool next_case() {
    if (ended_) return false;
    try {
      start_case_records();
      INPUT();
      return true;
    } catch (const RunStop& s) {
      status_ = s.status;
      ended_ = true;
      return false;
    }
  }
  int run_all() {
    check();
    for (int k = 0; k < 1000 && next_case(); ++k) {
    }
    return status_;
  }
  int status() const { return status_; }
  bool ended() const { return ended_; }

  std::vector<std::string> listing() const {
    st().units.flush();
    std::vector<std::string> lines;
    std::ifstream in(path_);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  std::string listing_text() const {
    std::string s;
    for (const auto& l : listing()) s += l + "\n";
    return s;
  }
  // The listing lines from the one holding first on.
  bool has_line(std::string_view line) const {
    for (const auto& l : listing())
      if (l == line) return true;
    return false;
  }

 private:
  static int& serial() {
    static int n = 0;
    return n;
  }
  std::string path_;
  int status_ = -1;
  bool ended_ = false;
};

// Writes the cards to the case namelist file, ready for the name-table routines.
inline void case_cards(std::initializer_list<std::string_view> cards) {
  Units& u = st().units;
  u.rewind(kCaseCards);
  for (std::string_view c : cards) u.write(kCaseCards, c);
  u.rewind(kCaseCards);
}

// The text without its trailing blanks.
inline std::string rstrip(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A card image of 80 columns: text from column 1, blanks after.
inline std::string card80(std::string_view text) {
  std::string s(text);
  s.resize(80, ' ');
  return s;
}

}  // namespace veldor::testing
