// Formatted records: exact output text of edit-descriptor texts, and reading.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "output/format.hpp"

namespace veldor::fmt {
namespace {

// Checks the edit-descriptor engine in both directions by exact comparison. The write tests list a
// format, its values and the full text expected, and check_cases runs such a table through
// write_string. The read tests hand records out one at a time through Lines and check the returned
// status together with what reached the caller's variables through the targets. Broken formats are
// tested as well: writing must answer with a fault record in the output, reading with an error
// status.
struct Case {
  const char* format;
  // Consumed from left to right by the data descriptors; the list may be shorter than the format
  // asks for, or longer, in which case the format is gone through again.
  std::vector<Value> items;
  // An expected text that ends in '\n' therefore stands for a last record that is empty, as in
  // "(2(I3,2X),/,A)" with two items.
  std::string expected;  // records joined by '\n'
};

// Record source for read(). It keeps its place in next, so it is passed by std::ref; a copy would
// advance its own counter and leave this one at 0.
struct Lines {
  std::vector<std::string> recs;
  // Index of the record to hand out next, which is also the number already consumed; the last read
  // test relies on that.
  std::size_t next = 0;
  // Returning false means the input is exhausted and leaves r untouched; read() reports this as
  // ReadStatus::End when it still needs a record.
  bool operator()(std::string& r) {
    if (next >= recs.size()) return false;
    r = recs[next++];
    return true;
  }
};

void check_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the format goes
    // into the message because the rows of a table share this source line.
    EXPECT_EQ(write_string(c.format, std::span<const Value>(c.items)), c.expected) << "format " << c.format;
  }
}

// Expected texts confirmed against the GNU Fortran run-time library.
GTEST_TEST(FormatWrite, IntegerFields) {
  // A number too wide for its field turns the whole field into asterisks: -17 needs three columns,
  // so I2 gives "**". In I5.3 the 3 is a minimum of digits without the sign, hence " -007", and a
  // minimum of 0 prints zero as blanks. 1.0e20 lies beyond the 32-bit integer range and also gives
  // asterisks.
  check_cases({
      {"(I5)", {I(42)}, "   42"},
      {"(I3)", {I(-7)}, " -7"},
      {"(I2)", {I(-17)}, "**"},
      {"(I3)", {I(1000)}, "***"},
      {"(I5.3)", {I(7)}, "  007"},
      {"(I5.3)", {I(-7)}, " -007"},
      {"(I3.0)", {I(0)}, "   "},
      {"(I3)", {I(0)}, "  0"},
      {"(I0)", {I(-42)}, "-42"},
      {"(SP,I4,SS,I4,SP,I3,S,I3)", {I(5), I(5), I(0), I(1)}, "  +5   5 +0  1"},
      {"(I4)", {R(12.9f)}, "  12"},   // a real under I: its truncated value
      {"(I4)", {R(-12.9f)}, " -12"},
      {"(I4)", {R(1.0e20f)}, "****"},
  });
}

GTEST_TEST(FormatWrite, FixedFields) {
  // The zero before the point is given up first when columns are short: 0.5 fits F3.2 as ".50",
  // but -0.5 would need the four columns of "-.50" and overflows. With no decimals that zero is
  // the sole digit, so F2.0 keeps "0.". Width 0 takes as many columns as the value needs.
  check_cases({
      {"(F8.4)", {R(3.14159265f)}, "  3.1416"},
      {"(F5.2)", {R(0.5f)}, " 0.50"},
      {"(F4.2)", {R(0.5f)}, "0.50"},
      {"(F3.2)", {R(0.5f)}, ".50"},           // leading zero only when room
      {"(F3.2)", {R(-0.5f)}, "***"},
      {"(F5.0)", {R(0.4f)}, "   0."},
      {"(F2.0)", {R(0.4f)}, "0."},
      {"(F5.1)", {R(1.0e10f)}, "*****"},
      {"(F6.1)", {R(1.0e-8f)}, "   0.0"},
      {"(F0.2)", {R(3.14159f)}, "3.14"},
      {"(F12.3)", {R(1234567.0f)}, " 1234567.000"},
      {"(F8.2)", {I(-42)}, "  -42.00"},   // an integer under F: its value
      {"(SP,F6.2)", {R(1.5f)}, " +1.50"},
  });
}

// 0.125 and 0.375 are exact in binary, so at two decimals they are true ties and go to the even
// digit, 0.12 and 0.38. 0.35f is stored slightly below 0.35, so it is no tie and rounds down to
// 0.3.
GTEST_TEST(FormatWrite, TiesRoundToEvenOnTheExactBinaryValue) {
  check_cases({
      {"(F5.2)", {R(0.125f)}, " 0.12"},
      {"(F5.2)", {R(0.375f)}, " 0.38"},
      {"(F4.2)", {R(0.625f)}, "0.62"},
      {"(F4.2)", {R(0.875f)}, "0.88"},
      {"(F3.0)", {R(0.5f)}, " 0."},
      {"(F3.0)", {R(1.5f)}, " 2."},
      {"(F3.0)", {R(2.5f)}, " 2."},
      {"(F5.2)", {R(-0.125f)}, "-0.12"},
      {"(E9.1)", {R(0.25f)}, "  0.2E+00"},
      {"(E9.1)", {R(0.75f)}, "  0.8E+00"},
      // 0.3f lies above 0.3 and 2.675f below 2.675: no tie, nearest wins.
      {"(F3.0)", {R(0.5000001f)}, " 1."},
      {"(F5.2)", {R(2.675f)}, " 2.67"},
      {"(F4.1)", {R(0.35f)}, " 0.3"},
  });
}

GTEST_TEST(FormatWrite, NegativeValuesRoundingToZeroKeepTheirSign) {
  // The sign costs a column even when the digits round away: -0.001 fits F5.2 as "-0.00", while
  // F4.2 must drop the leading zero and gives "-.00".
  check_cases({
      {"(F5.2)", {R(-0.001f)}, "-0.00"},
      {"(F4.2)", {R(-0.001f)}, "-.00"},
      {"(F6.3)", {R(-1.0e-5f)}, "-0.000"},
      {"(F5.1)", {R(-0.04f)}, " -0.0"},
      {"(F3.0)", {R(-0.0f)}, "-0."},
      {"(F5.2)", {R(0.0f)}, " 0.00"},
      {"(E12.4)", {R(-0.0f)}, " -0.0000E+00"},
  });
}

GTEST_TEST(FormatWrite, ExponentFields) {
  // The mantissa is rounded before the exponent is settled: 9.999996 at five digits becomes
  // 1.00000 times ten and prints as 0.10000E+02. E8.4 fails for 0.5 because ".5000E+00" already
  // takes nine columns, and E10.3E1 fails because exponent 31 does not fit one digit.
  check_cases({
      {"(E12.4)", {R(12.34f)}, "  0.1234E+02"},
      {"(E12.4)", {R(-0.001f)}, " -0.1000E-02"},
      {"(E12.4)", {R(0.0f)}, "  0.0000E+00"},
      {"(E12.4)", {R(1.0e38f)}, "  0.1000E+39"},
      {"(E10.3)", {R(1.0e-30f)}, " 0.100E-29"},
      {"(E12.4E3)", {R(1.0e30f)}, " 0.1000E+031"},
      {"(E10.3E1)", {R(1.0e30f)}, "**********"},
      {"(E12.5)", {R(9.999996f)}, " 0.10000E+02"},  // rounding carries into the exponent
      {"(E8.4)", {R(0.5f)}, "********"},
      {"(E7.1)", {R(0.5f)}, "0.5E+00"},
      {"(E6.1)", {R(0.5f)}, ".5E+00"},
      {"(D12.4)", {R(1.2345f)}, "  0.1235D+01"},
      {"(SP,E11.3)", {R(1.5f)}, " +0.150E+01"},
      {"(ES12.4)", {R(123.45f)}, "  1.2345E+02"},
      {"(ES12.4)", {R(9.99996f)}, "  1.0000E+01"},
      {"(ES12.4)", {R(0.0f)}, "  0.0000E+00"},
      {"(ES12.4E3)", {R(123.45f)}, " 1.2345E+002"},
      {"(ES6.0)", {R(1.5f)}, "2.E+00"},
      {"(ES10.3E1)", {R(1.0e5f)}, "  1.000E+5"},
      {"(E9.2)", {R(-1.0e-10f)}, "-0.10E-09"},
      // A three-digit exponent drops the letter.
      {"(-61PE75.65)", {R(3.0e38f)}, "    0." + std::string(61, '0') + "3000+100"},
      {"(2P,ES12.4)", {R(123.45f)}, "  1.2345E+02"},  // ES ignores the scale factor
  });
}

GTEST_TEST(FormatWrite, ScaleFactor) {
  // Under E the factor moves the point and corrects the exponent, so the value stays: 1.2345 under
  // 2PE12.4 is 12.345E-01, with one decimal fewer. Under F there is no exponent to correct and the
  // printed number is multiplied by ten to the factor: 2PF8.3 turns 1.2345 into 123.450.
  check_cases({
      {"(1PE12.4)", {R(12.34f)}, "  1.2340E+01"},
      {"(1P,E12.4)", {R(-0.001f)}, " -1.0000E-03"},
      {"(2PE12.4)", {R(1.2345f)}, "  12.345E-01"},
      {"(-1PE12.4)", {R(1.2345f)}, "  0.0123E+02"},
      {"(1PE12.4)", {R(0.0f)}, "  0.0000E+00"},
      {"(2PE12.4)", {R(0.0f)}, "  00.000E+00"},
      {"(6PE12.4)", {R(1.0f)}, "************"},   // k beyond d+1
      {"(2PF8.3)", {R(1.2345f)}, " 123.450"},
      {"(-1PF8.3)", {R(1.2345f)}, "   0.123"},
      {"(6PF12.3)", {R(1.234567f)}, " 1234567.046"},  // the exact binary value, shifted
      // The factor persists through the statement until changed, also into F.
      {"(1PE12.4,F8.3,0P,F8.3)", {R(1.2345f), R(1.2345f), R(1.2345f)}, "  1.2345E+00  12.345   1.235"},
      {"(1PE10.3/E10.3)", {R(1.0f), R(2.0f)}, " 1.000E+00\n 2.000E+00"},
  });
}

GTEST_TEST(FormatWrite, GeneralFields) {
  // Between 0.1 and 10 to the power d, G prints d significant digits in F form and leaves the
  // exponent's columns blank. For 2.5 under G12.5 that is eight columns with four decimals, then
  // four blanks. An exponent width of 3 leaves five blanks instead, so 5.0 under G10.3E3 has five
  // columns for " 5.00".
  check_cases({
      {"(G12.5)", {R(2.5f)}, "  2.5000    "},
      {"(G12.5)", {R(0.125f)}, " 0.12500    "},
      {"(G12.5)", {R(-0.001f)}, "-0.10000E-02"},
      {"(G12.5)", {R(1.0e10f)}, " 0.10000E+11"},
      {"(G12.5)", {R(99999.4f)}, "  99999.    "},
      {"(G12.5)", {R(99999.5f)}, " 0.10000E+06"},   // rounds up to 10^5: E form
      {"(G12.5)", {R(0.099999f)}, " 0.99999E-01"},
      {"(G12.5)", {R(0.0999999f)}, " 0.10000    "},  // rounds up to 0.1: F form
      {"(G10.3)", {R(999.4f)}, "  999.    "},
      {"(G10.3)", {R(999.6f)}, " 0.100E+04"},
      {"(G10.3)", {R(1.0f)}, "  1.00    "},
      {"(G12.5E3)", {R(1.0e-3f)}, "0.10000E-002"},
      {"(G10.3E3)", {R(5.0f)}, " 5.00     "},
      {"(G8.2)", {R(0.5f)}, "0.50    "},
      {"(G5.1)", {R(1.0e8f)}, "*****"},
      {"(G6.3)", {R(-5.0f)}, "******"},    // F part too narrow: the whole field
      {"(G7.3)", {R(5.0f)}, "*******"},
      // The scale factor acts only when the E form is chosen.
      {"(1PG12.4)", {R(1234.5f)}, "   1234.    "},
      {"(1PG12.4)", {R(0.01234f)}, "  1.2340E-02"},
      {"(G8.3)", {I(42)}, "      42"},   // an integer under G: integer editing
  });
}

// Zero lies below the 0.1 limit of the F form, yet it is printed in that form with d-1 decimals,
// and a scale factor does not change it.
GTEST_TEST(FormatWrite, GeneralFieldOfZero) {
  check_cases({
      {"(G12.5)", {R(0.0f)}, "  0.0000    "},
      {"(G12.5)", {R(-0.0f)}, " -0.0000    "},
      {"(1PG12.5)", {R(0.0f)}, "  0.0000    "},
      {"(G10.3)", {R(0.0f)}, "  0.00    "},
  });
}

GTEST_TEST(FormatWrite, NonFiniteValues) {
  // The longer spelling "Infinity" appears in the field of twelve columns and "Inf" in the one of
  // six; two columns cannot hold even the short form and fill with asterisks.
  const float inf = std::numeric_limits<float>::infinity();
  check_cases({
      {"(F6.2)", {R(inf)}, "   Inf"},
      {"(F6.2)", {R(-inf)}, "  -Inf"},
      {"(E10.3)", {R(std::nanf(""))}, "       NaN"},
      {"(E12.4)", {R(inf)}, "    Infinity"},
      {"(F2.0)", {R(inf)}, "**"},
  });
}

GTEST_TEST(FormatWrite, LogicalAndTextFields) {
  // Text shorter than its field is set to the right, and text longer than its field keeps its
  // leftmost characters. A Word holds four characters, so "CR" comes out with two blanks behind
  // it.
  check_cases({
      {"(L3,L1)", {L(true), L(false)}, "  TF"},
      {"(L2)", {I(0)}, " F"},
      {"(A6)", {A("abc")}, "   abc"},
      {"(A2)", {A("abc")}, "ab"},
      {"(A)", {A("abc  ")}, "abc  "},    // text keeps its trailing blanks
      {"(A4)", {A(Word::of_text("STRA"))}, "STRA"},
      {"(A)", {A(Word::of_text("CR"))}, "CR  "},
      {"(I3)", {A("x")}, "***"},          // text cannot print as a number
  });
}

GTEST_TEST(FormatWrite, LiteralsAndHollerith) {
  // Hollerith text is delimited by its count alone, so the search for the closing parenthesis has
  // to skip it: in "2H)=" the parenthesis is data. The count also ends the text, so 1PE10.3 may
  // follow without a comma.
  check_cases({
      {"(3HA B,2X,\"it\"\"s\",1X,'d''e')", {}, "A B  it\"s d'e"},
      {"(12H TWO  BLANKS)", {}, " TWO  BLANKS"},
      {"(2H)=,1PE10.3)", {R(1.0f)}, ")= 1.000E+00"},   // ")" inside Hollerith text
      {"(1X,2H)=1PE10.3)", {R(1.0f)}, " )= 1.000E+00"},
      {"(5H1PAGE)", {}, "1PAGE"},
      {"(4HAB  )", {}, "AB  "},                     // Hollerith keeps trailing blanks
      {"('A  ',1X)", {}, "A  "},
  });
}

GTEST_TEST(FormatWrite, PositioningAndRecordLength) {
  // X, T, TL and TR move the position without writing; the record grows when something is written
  // later. In the fourth row y lands in column 10, TL3 goes back from 11 to 8 for z, and TR2 goes
  // from 9 to 11 for w.
  check_cases({
      {"(A,3X)", {A("q")}, "q"},                     // a trailing X writes nothing
      {"(A,T20)", {A("q")}, "q"},
      {"(A,3X,/,A)", {A("q"), A("r")}, "q\nr"},
      {"(A,T10,A,TL3,A,TR2,A)", {A("x"), A("y"), A("z"), A("w")}, "x      z yw"},
      {"(A,T20,A,T2,A)", {A("qqqq"), A("s"), A("a")}, "qaqq               s"},
      {"(T5,A)", {A("x")}, "    x"},
      {"(A,TL9,A)", {A("abc"), A("X")}, "Xbc"},      // TL stops at the first column
      {"(1H1,10X,A4,3X)", {A("abcd")}, "1          abcd"},
  });
}

GTEST_TEST(FormatWrite, RecordsAndCarriageControl) {
  check_cases({
      {"(1H1,5HTITLE/1H0,3HTWO/1H ,5HTHREE/1H+,4HOVER)", {}, "1TITLE\n0TWO\n THREE\n+OVER"},
      {"(I2/I2//I2)", {I(1), I(2), I(3)}, " 1\n 2\n\n 3"},
      {"(2(I3,2X),/,A)", {I(1), I(2)}, "  1    2\n"},
      {"()", {}, ""},
      {"(1X)", {}, ""},
  });
}

GTEST_TEST(FormatWrite, ItemsExhaustedStopAtTheNextDataDescriptorOrColon) {
  // Literal text after the last item is still written, up to the next descriptor that would need
  // an item; a colon stops the output before that text.
  check_cases({
      {"(I3,'x',I3,'y')", {I(1)}, "  1x"},
      {"(I3,:,'x',I3,'y')", {I(1)}, "  1"},
      {"(I3,'x',I3,'y')", {I(1), I(2)}, "  1x  2y"},
      {"('head',I3)", {}, "head"},
  });
}

GTEST_TEST(FormatWrite, RepeatedAndNestedGroups) {
  check_cases({
      {"(3(I3,2X))", {I(1), I(2), I(3)}, "  1    2    3"},
      {"(2(1X,3(F5.1)))", {R(1), R(2), R(3), R(4), R(5), R(6)}, "   1.0  2.0  3.0   4.0  5.0  6.0"},
      {"(3I2,2F4.1)", {I(1), I(2), I(3), R(1.5f), R(2.5f)}, " 1 2 3 1.5 2.5"},
      {"(2(2(A,'-'),'|'))", {A("a"), A("b"), A("c"), A("d")}, "a-b-|c-d-|"},
  });
}

GTEST_TEST(FormatWrite, FormatReversion) {
  // In the second row the first pass takes three items. Reversion then resumes at 2(I2,1X), not at
  // the leading 1X, so the later records start one column further left. The third record ends at
  // I4 because no item is left.
  check_cases({
      // No group: start again from the beginning, on a new record.
      {"(I3,I3)", {I(1), I(2), I(3), I(4), I(5)}, "  1  2\n  3  4\n  5"},
      // Resume at the last top-level group with its repeat count, then the rest.
      {"(1X,2(I2,1X),I4)", {I(1), I(2), I(3), I(4), I(5), I(6), I(7), I(8)}, "  1  2    3\n 4  5    6\n 7  8"},
      {"(2(I3),(I4,I2))", {I(1), I(2), I(3), I(4), I(5), I(6), I(7), I(8)}, "  1  2   3 4\n   5 6\n   7 8"},
      {"(2(1X,3(F5.1)))", {R(1), R(2), R(3), R(4), R(5), R(6), R(7)}, "   1.0  2.0  3.0   4.0  5.0  6.0\n   7.0"},
      {"(1H0,'A=',F4.1)", {R(1), R(2)}, "0A= 1.0\n0A= 2.0"},
      // The scale factor survives reversion.
      {"(1PE10.3)", {R(1.0f), R(2.0f)}, " 1.000E+00\n 2.000E+00"},
  });
}

GTEST_TEST(FormatWrite, OldListingSpellings) {
  // Blanks outside literal text carry no meaning, even inside a descriptor, and letter case is
  // ignored. In the last row F8.4 fills columns 16 to 23, then T20 goes back and 'TEXT' overwrites
  // the last four of them, which leaves "  1.TEXT".
  check_cases({
      {"(A, 0P 1X, F5. 1, E 12.4, 1 X, I3)", {A("z"), R(1.5f), R(2.5f), I(7)}, "z   1.5  0.2500E+01   7"},
      {"(10X'A')", {}, "          A"},
      {"(1PE12.4)", {R(1.5f)}, "  1.5000E+00"},
      {"(1pe12.4,i3,f5.1,a,l2)", {R(1.5f), I(2), R(3.0f), A("x"), L(true)}, "  1.5000E+00  2 30.0x T"},
      {"(F8.4 2X,I3)", {R(1.0f), I(5)}, "  1.0000    5"},
      {"  ( I3 , 2 X , I3 )  ", {I(1), I(2)}, "  1    2"},
      {"(1H1,10X,A4,F8.4,1P,E12.4,3(I3,2X),G12.5,L2,T20,'TEXT',/,2X)",
       {A("CASE"), R(1.5f), R(12.34f), I(1), I(2), I(3), R(0.5f), L(true)},
       "1          CASE  1.TEXT  1.2340E+01  1    2    3   0.50000     T\n"},
  });
}

GTEST_TEST(FormatWrite, MalformedTextGivesOneFaultRecord) {
  const char* bad[] = {"I3", "(I3", "(Q3)", "(F8)", "(F8.)", "('abc)", "(5Habc)", "(I)", "(0I3)",
                       "(3(I3)", "(T0,I2)", "(E12.4E0)", "(-P)", "(-2X)", "(2'x')", "(SP3)", ""};
  for (const char* f : bad) {
    std::vector<std::string> recs;
    const Value v = I(1);
    write(f, std::span<const Value>(&v, 1), recs);
    // ASSERT stops the test here on an empty result, because the next check indexes recs[0].
    ASSERT_EQ(recs.size(), 1u) << f;
    EXPECT_NE(recs[0].find("FORMAT ERROR"), std::string::npos) << f << ": " << recs[0];
  }
  // Items left over with no data descriptor to take them, also when the
  // group that reversion resumes at has none.
  EXPECT_EQ(write_string("('x')", {I(1)}), "x\n *** FORMAT ERROR: NO DATA DESCRIPTOR FOR THE REMAINING ITEMS IN ('x')");
  // The first pass writes 1; reversion resumes at (1X) with 2 still waiting and finds no
  // descriptor for it. The record already begun stays in the output, empty, ahead of the fault.
  EXPECT_EQ(write_string("(I2,(1X))", {I(1), I(2)}),
            " 1\n\n *** FORMAT ERROR: NO DATA DESCRIPTOR FOR THE REMAINING ITEMS IN (I2,(1X))");
  // Repeat counts that would run for ever end with a fault record.
  for (const char* f : {"(99999(99999(99999(1X))))", "(99999(99999('abcdefghij')))", "(99999(99999(/)))"}) {
    std::vector<std::string> recs;
    write(f, {}, recs);
    ASSERT_FALSE(recs.empty());
    // The nested counts multiply to between ten to the 10th and ten to the 15th steps, so this
    // returns quickly only if the engine limits its work. Records written before the limit may
    // precede the fault, hence the look at the last one.
    EXPECT_NE(recs.back().find("FORMAT ERROR"), std::string::npos) << f;
  }
}

GTEST_TEST(FormatWrite, DamagedTextsNeverCrash) {
  // Every truncation and every single-character deletion of real texts.
  const std::string texts[] = {
      "(1H1,10X,A4,F8.4,1P,E12.4,3(I3,2X),G12.5,L2,T20,'TEXT',/,2X)",
      "(2(1X,3(F5.1)),:,\"it\"\"s\",TL3,TR2,SP,ES10.3E2,BZ,I5.3,D9.2,-2P,F6.2)",
  };
  // The kinds are mixed so that a damaged format often meets an item of the wrong kind.
  const std::vector<Value> items = {A("CASE"), R(1.5f), R(-12.34f), I(1), I(2), L(true), R(0.0f)};
  for (const std::string& t : texts) {
    for (std::size_t k = 0; k <= t.size(); ++k) {
      // The first text is cut before position k, the second lacks just the character at k. The min
      // keeps the start of the second substr within the string; at k equal to the size, size + 1
      // would throw. There both texts are the undamaged format.
      for (const std::string& f : {t.substr(0, k), t.substr(0, k) + t.substr(std::min(k + 1, t.size()))}) {
        std::vector<std::string> recs;
        write(f, items, recs);
        EXPECT_FALSE(recs.empty()) << f;
        float x = 0.0f;
        std::int32_t i = 0;
        char c[4];
        const Target tg[] = {TA(c, 4), TR(&x), TR(&x), TI(&i), TI(&i)};
        // A new source for each read, with a single record, so a format that goes on to a second
        // record also runs into the end of the input. The status is ignored: the read merely has
        // to return.
        Lines l{{"CASE  1.5000 -12.3     1    2 T"}};
        (void)read(f, std::ref(l), tg);
      }
    }
  }
}

GTEST_TEST(FormatWrite, ParsedTextsAreReusedAndDistinct) {
  // The same text twice and texts assembled at run time give consistent results.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(write_string("(F6.2)", {R(1.0f)}), "  1.00");
  for (int w = 4; w <= 8; ++w) {
    // This local string may occupy the same storage on each pass with other characters in it, so
    // the result has to follow from the text and not from its address.
    std::string f = "(F" + std::to_string(w) + ".1)";
    EXPECT_EQ(write_string(f, {R(2.0f)}), std::string(static_cast<std::size_t>(w - 3), ' ') + "2.0");
  }
}

GTEST_TEST(FormatField, OneValueInOneDescriptor) {
  EXPECT_EQ(field("F8.4", R(1.5f)), "  1.5000");
  EXPECT_EQ(field("1PE12.4", R(12.34f)), "  1.2340E+01");
  // The descriptors come without the outer parentheses, and a position edit may stand in front of
  // the one that takes the value.
  EXPECT_EQ(field("2X,I3", I(5)), "    5");
  EXPECT_EQ(field("A4", A("NA")), "  NA");
  // Each field is edited on its own: no scale factor carries over.
  EXPECT_EQ(field("F8.2", R(1.5f)), "    1.50");
  EXPECT_NE(field("F8", R(1.5f)).find("FORMAT ERROR"), std::string::npos);
}

// ---------------------------------------------------------------- reading

ReadStatus read_lines(const char* f, std::vector<std::string> recs, std::span<const Target> t) {
  Lines l{std::move(recs)};
  // Values come back through the targets, which point into the caller's variables, so those must
  // outlive this call; the records themselves live just as long as l.
  return read(f, std::ref(l), t);
}

GTEST_TEST(FormatRead, NumericFields) {
  struct RealCase {
    const char* format;
    const char* record;
    float expected;
  };
  // Without a point in the field, the last d digits are decimals: "12345" under F5.2 is 123.45.
  // With 2P and F5.1 it is 1234.5 divided by 100, or 12.345. For " 1 2 3", BN drops the blanks and
  // gives 1.23, while BZ reads the inner ones as zeros, 10203, and gives 102.03.
  const RealCase cases[] = {
      {"(F7.0)", " -3.5e1", -35.0f},
      {"(F5.2)", "12345", 123.45f},       // no point: d implied decimals
      {"(F5.2)", "1.5  ", 1.5f},
      {"(F6.0)", ".5+2", 50.0f},          // exponent without its letter
      {"(E6.0)", " 1.5D2", 150.0f},
      {"(G8.0)", "-2.5E-1", -0.25f},
      {"(F10.3)", "", 0.0f},              // short record: blank field reads as zero
      {"(2PF5.1)", "12345", 12.345f},     // the scale factor divides without an exponent
      {"(2PF7.1)", "12345E1", 12345.0f},  // and is ignored with one
      {"(BN,F6.2)", " 1 2 3", 1.23f},
      {"(BZ,F6.2)", " 1 2 3", 102.03f},
      {"(F4.1)", "1E", 0.1f},
      {"(F8.3)", "   +0.75", 0.75f},
  };
  for (const RealCase& c : cases) {
    // No row expects -99, so a target that was never written shows up, even in the row where a
    // blank field must give 0.
    float x = -99.0f;
    const Target t = TR(&x);
    EXPECT_EQ(read_lines(c.format, {c.record}, std::span<const Target>(&t, 1)), ReadStatus::Ok) << c.format;
    EXPECT_FLOAT_EQ(x, c.expected) << c.format << " '" << c.record << "'";
  }
}

GTEST_TEST(FormatRead, MixedRecord) {
  std::int32_t i = 0, j = 0;
  float x = 0.0f;
  bool q = false;
  char s[6];
  // The fields take 4, 7, 3, 8 and 3 columns. The last one is " 1 ", and BZ turns its trailing
  // blank into a zero, which makes 10.
  const Target t[] = {TI(&i), TR(&x), TL(&q), TA(s, 6), TI(&j)};
  EXPECT_EQ(read_lines("(I4,F7.0,L3,A8,BZ,I3)", {"  12 -3.5e1  T  hellox 1 "}, t), ReadStatus::Ok);
  EXPECT_EQ(i, 12);
  EXPECT_FLOAT_EQ(x, -35.0f);
  EXPECT_TRUE(q);
  // The characters are stored without a terminating null, so the length has to be given.
  EXPECT_EQ(std::string(s, 6), "hellox");
  EXPECT_EQ(j, 10);
}

GTEST_TEST(FormatRead, TextAndLogicalFields) {
  char a[3], b[3];
  const Target t[] = {TA(a, 3), TA(b, 3)};
  // A4 takes "abcd" for three characters and 2X skips "ef". A without a width takes the length of
  // its target, three, and finds two characters left in the record.
  EXPECT_EQ(read_lines("(A4,2X,A)", {"abcdefgh"}, t), ReadStatus::Ok);
  EXPECT_EQ(std::string(a, 3), "bcd");   // a wide field gives its rightmost characters
  EXPECT_EQ(std::string(b, 3), "gh ");
  char c[5];
  const Target tc = TA(c, 5);
  EXPECT_EQ(read_lines("(A2)", {"xyz"}, std::span<const Target>(&tc, 1)), ReadStatus::Ok);
  EXPECT_EQ(std::string(c, 5), "xy   ");  // a narrow one is blank padded
  EXPECT_EQ(read_lines("(A8)", {"  hello"}, std::span<const Target>(&tc, 1)), ReadStatus::Ok);
  EXPECT_EQ(std::string(c, 5), "ello ");  // the short record reads as blank padded
  std::int32_t word = 0;
  const Target tw = TI(&word);
  // An integer target under A receives the four character codes themselves, not a number, so it is
  // compared as a Word.
  EXPECT_EQ(read_lines("(A4)", {"STRA"}, std::span<const Target>(&tw, 1)), ReadStatus::Ok);
  EXPECT_TRUE(Word::of_integer(word).is_text("STRA"));

  // Each starts at the opposite of its expected value, so a target left unwritten fails.
  bool l1 = false, l2 = true;
  const Target tl[] = {TL(&l1), TL(&l2)};
  EXPECT_EQ(read_lines("(L4,L7)", {"  .t.FALSE."}, tl), ReadStatus::Ok);
  EXPECT_TRUE(l1);
  EXPECT_FALSE(l2);
  EXPECT_EQ(read_lines("(L4)", {"  x"}, std::span<const Target>(tl, 1)), ReadStatus::Error);
  // A blank logical field is an error, unlike a blank numeric field, which reads as zero.
  EXPECT_EQ(read_lines("(L4)", {"    "}, std::span<const Target>(tl, 1)), ReadStatus::Error);
}

GTEST_TEST(FormatRead, PositioningRecordsAndReversion) {
  std::int32_t v[4] = {};
  const Target t[] = {TI(&v[0]), TI(&v[1]), TI(&v[2]), TI(&v[3])};
  EXPECT_EQ(read_lines("(I1,1X,I1,T10,I2,TL4,I1)", {"1 2      34"}, t), ReadStatus::Ok);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[2], 34);
  EXPECT_EQ(v[3], 0);   // column 8 is blank
  // On input, literal and Hollerith text skip as many columns as they are long, whatever stands
  // there. The record "44" must stay unread, since no item remains for it.
  EXPECT_EQ(read_lines("(4HXXXX,I2/I2,'ab',I2)", {"    11", "22ab33", "44"}, std::span<const Target>(t, 3)),
            ReadStatus::Ok);
  EXPECT_EQ(v[0], 11);
  EXPECT_EQ(v[1], 22);
  EXPECT_EQ(v[2], 33);
  // Reversion reads a new record for the remaining items.
  EXPECT_EQ(read_lines("(2I3)", {"  1  2", "  3  4"}, t), ReadStatus::Ok);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[3], 4);
}

GTEST_TEST(FormatRead, NonFiniteValuesReadBackAsWritten) {
  // A record written with an infinite or undefined value (a chart variable
  // gone infinite) reads back, so the records after it are not lost.
  const float inf = std::numeric_limits<float>::infinity();
  for (const char* f : {"(E12.5)", "(1PE12.4)", "(F10.3)", "(G12.4)"}) {
    for (float v : {inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
      const std::string rec = write_string(f, {R(v)});
      float x = 0.0f;
      const Target t = TR(&x);
      ASSERT_EQ(read_lines(f, {rec}, std::span<const Target>(&t, 1)), ReadStatus::Ok) << f << " '" << rec << "'";
      // A NaN compares unequal to itself, so it needs isnan instead of EXPECT_EQ.
      if (std::isnan(v)) EXPECT_TRUE(std::isnan(x)) << rec;
      else EXPECT_EQ(x, v) << rec;
    }
  }
  float x = 0.0f;
  const Target t = TR(&x);
  const std::span<const Target> one(&t, 1);
  EXPECT_EQ(read_lines("(F6.0)", {"  +inf"}, one), ReadStatus::Ok);
  EXPECT_EQ(x, inf);
  EXPECT_EQ(read_lines("(F6.0)", {" NaN()"}, one), ReadStatus::Ok);
  EXPECT_TRUE(std::isnan(x));
  // Just the spellings "inf" and "infinity" are accepted; a part of the longer word is an error.
  EXPECT_EQ(read_lines("(F6.0)", {" infin"}, one), ReadStatus::Error);
  std::int32_t i = 0;
  const Target ti = TI(&i);
  EXPECT_EQ(read_lines("(I8)", {"Infinity"}, std::span<const Target>(&ti, 1)), ReadStatus::Error);
}

GTEST_TEST(FormatRead, EndAndErrors) {
  // A value other than zero, to show that reaching the end of the input leaves the target alone.
  std::int32_t i = 5;
  const Target t = TI(&i);
  const std::span<const Target> one(&t, 1);
  EXPECT_EQ(read_lines("(I3)", {}, one), ReadStatus::End);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(read_lines("(I3)", {" 1x"}, one), ReadStatus::Error);
  EXPECT_EQ(read_lines("(I3)", {"1.5"}, one), ReadStatus::Error);
  EXPECT_EQ(read_lines("(F5.1)", {"1..5"}, one), ReadStatus::Error);
  EXPECT_EQ(read_lines("(F5.1)", {"--1"}, one), ReadStatus::Error);
  EXPECT_EQ(read_lines("(I3", {"  1"}, one), ReadStatus::Error);
  EXPECT_EQ(read_lines("('x')", {"  1"}, one), ReadStatus::Error);  // nothing can take the item
  EXPECT_EQ(read_lines("(99999(99999(1X)),I2)", {"  1"}, one), ReadStatus::Error);
  // The input ends before every item is read.
  std::int32_t v[2] = {};
  const Target two[] = {TI(&v[0]), TI(&v[1])};
  EXPECT_EQ(read_lines("(I3/I3)", {"  1"}, two), ReadStatus::End);
  // Items read before the input ran out keep their values, although the status is End.
  EXPECT_EQ(v[0], 1);
  // A format with no items still reads (skips) one record.
  Lines l{{"a", "b"}};
  EXPECT_EQ(read("(A)", std::ref(l), {}), ReadStatus::Ok);
  EXPECT_EQ(l.next, 1u);
}

}  // namespace
}  // namespace veldor::fmt
