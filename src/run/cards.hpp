// 80-column card images and the text routines of the card reader: reading a
// card, blank skipping, character search, keyword tests and the conversion
// of constants written on a card.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace veldor {

inline constexpr int kCardCols = 80;
inline constexpr char kLead = '$';  // the namelist lead character (CONSNT word 4)

// One card image. Columns are counted from 1; every column outside 1 to 80
// reads as a blank, so a text ending in column 80 is followed by a blank.
struct Card {
  std::array<char, kCardCols> c{};

  Card() { c.fill(' '); }
  // From a record: a record shorter than 80 characters is padded with blanks,
  // a longer one is cut at column 80, and a line end of CR LF reads as LF.
  static Card of(std::string_view record);

  char at(int col) const { return col >= 1 && col <= kCardCols ? c[col - 1] : ' '; }
  void set(int col, char ch) {
    if (col >= 1 && col <= kCardCols) c[col - 1] = ch;
  }
  std::string_view text() const { return std::string_view(c.data(), c.size()); }
  // Columns first..last (empty when last < first), clipped to the card.
  std::string_view cols(int first, int last) const;
  bool blank_col1() const { return c[0] == ' '; }
};

// Reads the next card of the unit; false at the end of the file.
bool READCD(int unit, Card& card);
// Writes the card as one record of 80 characters.
void write_card(int unit, const Card& card);

// The first non-blank column from col on, or 81.
int SKIPBL(const Card& card, int col);
// The first column from col on that holds ch, or 81.
int FINDCH(const Card& card, char ch, int col);
// True when the card from column col holds key and the column after it is blank.
bool TEST(const Card& card, int col, std::string_view key);
// True when the card from column col holds key.
bool NMTEST(const Card& card, int col, std::string_view key);

inline bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// Conversions of a text of up to 80 columns; a non-zero error code is an error.
struct RealResult {
  float value = 0.0f;
  int err = 0;
};
struct IntResult {
  std::int32_t value = 0;
  int err = 0;
};
struct LogResult {
  bool value = false;
  int err = 0;
};
// Real constant: sign, digits, decimal point and an E exponent; blanks ignored.
RealResult TODEC(std::string_view text);
// Whole number: no decimal point allowed; rounded to nearest, halves away from 0.
IntResult TOINT(std::string_view text);
// Logical constant: .T., .TRUE., .F. or .FALSE. after optional blanks.
LogResult TOLOG(std::string_view text);
// Splits a repeat count "n*" off the front of the value text.
struct RepeatResult {
  std::int32_t count = 1;
  int err = 0;
  std::string_view rest;
};
RepeatResult REPTCT(std::string_view text);

// Whole numbers written by hand on a card (subscripts, repeat counts) are
// capped here: anything larger is a conversion error.
inline constexpr std::int32_t kMaxWhole = 999999999;

}  // namespace veldor
