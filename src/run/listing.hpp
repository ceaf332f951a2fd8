// Listing lines of the input stages: texts and card images on unit 6.
#pragma once

#include <string>
#include <string_view>

#include "run/cards.hpp"

namespace veldor {

// The edit-descriptor text of one record: carriage control cc ('1' new
// page, '0' blank line first, ' ' next line), then the text in an A field
// of its own width. Texts with numbers are written with their own formats.
std::string text_format(char cc, std::size_t width);
// Writes one listing line holding text after the carriage control cc.
void list_line(char cc, std::string_view text);
// Starts a new page.
void new_page();
// Lists a card in print positions 1-80, followed by msg from position 84.
void list_card(const Card& card, std::string_view msg = {});

}  // namespace veldor
