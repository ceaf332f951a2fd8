// Card images and the conversion of constants written on cards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "run/cards.hpp"

namespace veldor {
namespace {

GTEST_TEST(Cards, ImageFromRecord) {
  const Card shortc = Card::of(" $FLTCON");
  EXPECT_EQ(shortc.at(2), '$');
  EXPECT_EQ(shortc.at(9), ' ');
  EXPECT_EQ(shortc.at(80), ' ');

  std::string longr(90, 'X');
  longr[79] = 'Y';
  const Card longc = Card::of(longr);
  EXPECT_EQ(longc.at(80), 'Y');
  EXPECT_EQ(longc.at(81), ' ');  // column 81 does not exist
  // Column 81, one past the card, is the answer for "not found": FINDCH gives it when the
  // character is absent, SKIPBL when nothing but blanks remain.
  EXPECT_EQ(FINDCH(longc, 'Z', 1), 81);
  EXPECT_EQ(SKIPBL(Card::of(""), 1), 81);

  // A carriage return that ends the record is dropped, so decks with CRLF line ends read like
  // those with LF.
  EXPECT_EQ(Card::of(" A=1.\r").text(), Card::of(" A=1.").text());
  // A CR elsewhere and bytes above 127 are ordinary characters.
  EXPECT_EQ(Card::of("\r\xe9 ").at(2), '\xe9');
  EXPECT_EQ(Card::of("\r\xe9 ").at(1), '\r');

  // A key ending in column 80 is followed by a blank.
  std::string k(77, ' ');
  // 77 blanks put the three letters in columns 78 to 80.
  k += "END";
  EXPECT_TRUE(TEST(Card::of(k), 78, "END"));
}

struct RealCase {
  const char* text;
  float value;
  // Compared only as zero or nonzero; in rows with 1 the value above is not compared.
  int err;  // 0 no error, 1 error
};

GTEST_TEST(Cards, RealConstants) {
  // Blanks inside a constant are skipped and so is a second decimal point: "0.5 0.6" gives the
  // digits 5, 0, 6 after the first point, 0.506. A sign may trail, and a letter after the exponent
  // ends the number, but a lower-case e is an error.
  const RealCase cases[] = {
      {"1", 1.0f, 0},        {"1.", 1.0f, 0},          {".5", 0.5f, 0},
      {"-2.5E-3", -2.5e-3f, 0}, {"1.E5", 1.0e5f, 0},   {"+3", 3.0f, 0},
      {"1.5-", -1.5f, 0},    {"0.5 0.6", 0.506f, 0},   {" 1 . 5 ", 1.5f, 0},
      {"", 0.0f, 0},         {"1.5E3", 1500.0f, 0},    {"1.5E3X", 1500.0f, 0},
      {"2E+", 2.0f, 0},      {"1.5D3", 1.5f, 1},       {"1.5e3", 1.5f, 1},
      {"$", 0.0f, 1},        {"1E50", 0.0f, 1},        {"-1E39", 0.0f, 1},
      {"0E99", 0.0f, 0},     {"1E-50", 0.0f, 0},       {"3.4E38", 3.4e38f, 0},
      {"1E-9999999999999", 0.0f, 0},
  };
  for (const RealCase& c : cases) {
    const RealResult r = TODEC(c.text);
    EXPECT_EQ(r.err != 0, c.err != 0) << c.text;
    if (c.err == 0) {
      EXPECT_FLOAT_EQ(r.value, c.value) << c.text;
    }
    // Holds for the error rows too: an overflow such as 1E50 must not leave an infinity behind.
    EXPECT_TRUE(std::isfinite(r.value)) << c.text;
  }
  // Eighty digits stay finite; as a real constant they overflow the range.
  const std::string digits(80, '9');
  EXPECT_NE(TODEC(digits).err, 0);
  EXPECT_EQ(TODEC("." + std::string(79, '0')).value, 0.0f);
  // The digits alone are 1E-61, which a float would flush to zero, so the exponent must be applied
  // before narrowing.
  EXPECT_EQ(TODEC("0." + std::string(60, '0') + "1E61").value, 1.0f);
}

GTEST_TEST(Cards, WholeNumbersAndRepeats) {
  EXPECT_EQ(TOINT("12").value, 12);
  EXPECT_EQ(TOINT(" 3 ").value, 3);
  EXPECT_EQ(TOINT("1E2").value, 100);
  EXPECT_EQ(TOINT("1E2").err, 0);
  EXPECT_NE(TOINT("2.").err, 0);
  EXPECT_NE(TOINT("X").err, 0);
  EXPECT_NE(TOINT("99999999999").err, 0);  // beyond any count or subscript
  EXPECT_NE(TOINT("1E50").err, 0);
  EXPECT_EQ(TOINT("-4").value, -4);

  RepeatResult r = REPTCT("3*0.5");
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.rest, "0.5");
  // A count of zero is taken as one, while a negative count keeps its sign.
  r = REPTCT("0*0.5");
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(REPTCT("-3*1.").count, -3);
  EXPECT_EQ(REPTCT("0.5").count, 1);
  EXPECT_EQ(REPTCT("0.5").rest, "0.5");
  EXPECT_NE(REPTCT("2.*1.").err, 0);
  EXPECT_NE(REPTCT("99999999999*1.").err, 0);
}

GTEST_TEST(Cards, LogicalConstants) {
  struct LogCase {
    const char* text;
    bool value;
    bool ok;
  };
  // The closing point is required and text after it is ignored; between the points only the full
  // word or its first letter counts, in capitals.
  const LogCase cases[] = {
      {".TRUE.", true, true},  {".T.", true, true},      {"  .FALSE.", false, true},
      {".F.", false, true},    {".TRUE.XYZ", true, true}, {".TRUE", false, false},
      {"T", false, false},     {"", false, false},        {".t.", false, false},
      {".TR.", false, false},
  };
  for (const LogCase& c : cases) {
    const LogResult r = TOLOG(c.text);
    EXPECT_EQ(r.err == 0, c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace veldor
