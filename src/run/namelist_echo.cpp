// The namelist echo writer: every stored variable of a name table with its
// current values, in table order, eight values to a line.
#include <string>
#include <vector>

#include "output/io.hpp"
#include "run/listing.hpp"
#include "run/namelist.hpp"

namespace veldor {

namespace {

constexpr std::size_t kPerLine = 8;

// First line: blank line, label, values; further lines: 8 blanks, values.
void write_values(std::string_view label, WordSpan w, std::size_t n, bool logical) {
  const char* first = logical ? "(1H0,A8,8(L14,','))" : "(1H0,A8,8(G14.7,','))";
  const char* more = logical ? "(1X,8X,8(L14,','))" : "(1X,8X,8(G14.7,','))";
  std::vector<fmt::Value> items;
  for (std::size_t k = 0; k < n; k += kPerLine) {
    items.clear();
    if (k == 0) items.push_back(fmt::A(label));
    for (std::size_t j = k; j < n && j < k + kPerLine; ++j)
      items.push_back(logical ? fmt::L(w[j].logical()) : fmt::R(w[j].real()));
    put(kListing, k == 0 ? first : more, items);
  }
}

}  // namespace

void FORREA(std::string_view label, WordSpan w, std::size_t n) { write_values(label, w, n, false); }

void FORLOG(std::string_view label, WordSpan w, std::size_t n) { write_values(label, w, n, true); }

void NAMEW(const NameTable& t) {
  list_line('1', std::string(1, kLead) + std::string(t.name));
  for (const NlVar& v : t.vars) {
    // A variable that is accepted but not stored has no value to show.
    if (!v.stored()) continue;
    std::string label(v.name);
    label.resize(7, ' ');
    label += '=';
    const WordSpan w = rec_words(v.rec).sub(v.word, v.dim);
    if (v.logical) FORLOG(label, w, v.dim);
    else FORREA(label, w, v.dim);
  }
  list_line('0', "$END");
}

}  // namespace veldor
