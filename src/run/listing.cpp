/*
 * Writes the input stages' listing lines by building a format that fits each text and handing both
 * to put.
 */
#include "run/listing.hpp"

#include "output/io.hpp"

namespace veldor {

std::string text_format(char cc, std::size_t width) {
  std::string f = cc == '1' ? "(1H1" : cc == '0' ? "(1H0" : "(1X";
  if (width > 0) f += ",A" + std::to_string(width);
  f += ")";
  return f;
}

void list_line(char cc, std::string_view text) {
  // An empty text gets a record with carriage control only, since an A field needs a width of at
  // least 1.
  if (text.empty()) {
    put(kListing, text_format(cc, 0));
    return;
  }
  put(kListing, text_format(cc, text.size()), {fmt::A(text)});
}

void new_page() { put(kListing, "(1H1)"); }

void list_card(const Card& card, std::string_view msg) {
  if (msg.empty()) {
    put(kListing, "(1X,A80)", {fmt::A(card.text())});
    return;
  }
  put(kListing, "(1X,A80,3X,A" + std::to_string(msg.size()) + ")", {fmt::A(card.text()), fmt::A(msg)});
}

}  // namespace veldor
