// Writes every pinned page of tests/data from the build it is part of: the
// deck pages named by the tests/data/<name>.page files (first line a text of
// the page's title, second line the deck tests/data/<deck>.inp when it is not
// <name>.inp), and the pages of tests/pins.hpp. A record that ends in a blank
// gets a '|' so that the blank stays visible. Run by scripts/pin-pages.sh;
// never by a test.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "pins.hpp"

namespace {

namespace fs = std::filesystem;
using veldor::pins::Records;

void write(const std::string& file, const Records& records) {
  if (records.empty()) {
    std::cerr << "pin_pages: no page for " << file << "\n";
    std::exit(1);
  }
  std::ofstream out(veldor::golden::data_path(file));
  for (const std::string& r : records) out << r << (!r.empty() && r.back() == ' ' ? "|" : "") << "\n";
  std::cout << "pinned tests/data/" << file << "\n";
}

}  // namespace

int main() {
  std::vector<fs::path> pages;
  for (const auto& e : fs::directory_iterator(veldor::golden::data_path("")))
    if (e.path().extension() == ".page") pages.push_back(e.path());
  std::sort(pages.begin(), pages.end());
  for (const fs::path& page : pages) {
    const std::string name = page.stem().string();
    std::ifstream in(page);
    std::string title, deck;
    std::getline(in, title);
    std::getline(in, deck);
    if (deck.empty()) deck = name;
    const Records listing =
        veldor::testing_deck::run_deck(veldor::golden::data(deck + ".inp"), "pin_" + name);
    write(name + "_page.txt", veldor::testing_deck::page_of(listing, title));
  }
  for (const veldor::pins::Pin& p : veldor::pins::pins()) write(p.file, p.make());
  return 0;
}
