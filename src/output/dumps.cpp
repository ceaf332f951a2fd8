// Array dumps: n elements of a real array, five to a record, each labelled
// with its name and element number.
#include <string>
#include <vector>

#include "output/io.hpp"
#include "output/pages.hpp"

namespace veldor {

void DMPARY(WordSpan a, int n, std::string_view label, int l) {
  static constexpr std::string_view kLead[] = {"(5(5", "(5(4", "(5(3", "(5(2"};
  static constexpr std::string_view kLabel[] = {"X,A1", "X,A2", "X,A3", "X,A4"};
  if (l < 1) l = 1;
  if (l > 4) l = 4;
  std::string format(kLead[l - 1]);
  format += kLabel[l - 1];
  format += ",1H(,I3,2H)=1P  ,E12.5))";
  const std::string_view text = label.substr(0, label.size() < static_cast<std::size_t>(l)
                                                      ? label.size()
                                                      : static_cast<std::size_t>(l));
  put(kListing, "(1H )");
  const int count = n < 0 ? 0 : (static_cast<std::size_t>(n) > a.size() ? static_cast<int>(a.size()) : n);
  if (count == 0) return;
  std::vector<fmt::Value> items;
  items.reserve(3 * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    items.push_back(fmt::A(text));
    items.push_back(fmt::I(i + 1));
    items.push_back(fmt::R(a.r(static_cast<std::size_t>(i))));
  }
  put(kListing, format, items);
}

}  // namespace veldor
