// Whole-program number mutants of the example decks: one value of a deck at
// a time is made zero, negated, ten times smaller or larger, a thousand times
// larger (a misplaced decimal point) or left empty, and the deck run through
// the program (a sample spread over every value of every deck). Whatever the
// program makes of it, no page may hold a value that is not a number, the
// table writer's last guard may not be what caught it, and the run ends
// normally or with its reason on the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "program_fixture.hpp"

namespace veldor {
namespace {

using namespace testing_program;

// Every deck of examples/, in name order.
std::vector<std::string> example_decks() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VELDOR_SOURCE_DIR) / "examples"))
    if (e.path().extension() == ".inp") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Number {
  std::size_t at, size;
  double value;
};

bool starts_value(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.'; }

// The numeric values of the namelist cards of a deck (cards with a blank
// column 1), as positions in the deck text.
std::vector<Number> numbers_of(const std::string& deck) {
  std::vector<Number> out;
  std::size_t line = 0;
  while (line < deck.size()) {
    const std::size_t end = std::min(deck.find('\n', line), deck.size());
    if (deck[line] == ' ') {
      for (std::size_t k = line; k < end; ++k) {
        const char prev = k > line ? deck[k - 1] : ' ';
        if (!starts_value(deck[k]) || !(prev == '=' || prev == ',' || prev == ' ')) continue;
        std::size_t e = k;
        while (e < end && deck[e] != ',' && deck[e] != '$' && deck[e] != ' ') ++e;
        const std::string text = deck.substr(k, e - k);
        char* stop = nullptr;
        const double v = std::strtod(text.c_str(), &stop);
        if (stop != nullptr && *stop == '\0' && text.find('.') != std::string::npos) out.push_back({k, e - k, v});
        k = e;
      }
    }
    line = end + 1;
  }
  return out;
}

// A value as a card writes it: always with a decimal point or an exponent.
std::string card_value(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6G", v);
  std::string t = buf;
  if (t.find_first_of(".E") == std::string::npos) t += ".0";
  return t;
}

// Mutant k of a number: the kinds take turns along the sample.
std::string mutant(const Number& n, std::size_t k) {
  switch (k % 6) {
    case 0: return "0.0";
    case 1: return card_value(-n.value);
    case 2: return card_value(n.value * 10.0);
    case 3: return card_value(n.value / 10.0);
    case 4: return card_value(n.value * 1000.0);
    default: return "";
  }
}

GTEST_TEST(Mutants, NoMutantOfAnExampleDeckPrintsANonNumber) {
  // About this many runs, spread evenly over every value of every deck, so
  // that the test stays a few seconds long as decks are added.
#ifdef VELDOR_CHECKED
  constexpr std::size_t kRuns = 80;  // the sanitizer build
#else
  constexpr std::size_t kRuns = 400;
#endif
  struct Site {
    std::string deck;  // name
    Number n;
  };
  std::vector<std::pair<std::string, std::string>> decks;
  std::vector<Site> sites;
  for (const std::string& name : example_decks()) {
    decks.emplace_back(name, example(name));
    const std::vector<Number> numbers = numbers_of(decks.back().second);
    EXPECT_GT(numbers.size(), 10u) << name;
    for (const Number& n : numbers) sites.push_back({name, n});
  }
  ASSERT_GE(decks.size(), 10u);
  const std::size_t stride = std::max<std::size_t>(1, sites.size() / kRuns);
  std::size_t runs = 0;
  for (std::size_t i = 0; i < sites.size(); i += stride, ++runs) {
    const Site& site = sites[i];
    const std::string& deck =
        std::find_if(decks.begin(), decks.end(), [&](const auto& d) { return d.first == site.deck; })->second;
    const std::string text = mutant(site.n, runs);
    std::string m = deck;
    m.replace(site.n.at, site.n.size, text);
    const ProgramRun r = run_program(m);
    SCOPED_TRACE(site.deck + ": " + deck.substr(site.n.at, site.n.size) + " -> '" + text + "' at " +
                 std::to_string(site.n.at));
    EXPECT_FALSE(holds_nonfinite(r.listing));
    EXPECT_FALSE(guard_spoke(r.listing));
    // A value that makes a card run past column 80 may cut a namelist.
    if (r.status != 0) {
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.terminal.find(" namelist input error, see veldor.out\n"), std::string::npos) << r.terminal;
    }
  }
  EXPECT_GE(runs, kRuns / 2);
}

}  // namespace
}  // namespace veldor
