// The extrapolation message summary: batches by overlay, the figure-number
// sort, compact entries, page breaks and the emptying of the message file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/lookup.hpp"
#include "lookup/summary.hpp"
#include "lookup_fixture.hpp"

namespace veldor {
namespace {

// Fixture whose messages come from real lookups beyond a table end, so the tests cover the path
// from TLIN1X or TLINEX through the message file to the pages M57O71 prints. The helpers then read
// those pages back from the listing.
class SummaryTest : public testing_lookup::LookupTest {
 protected:
  // The base set-up runs first, so that the summary flag is set on the state it leaves behind.
  void SetUp() override {
    LookupTest::SetUp();
    st().error.seti(error::IXTRAP, 1);
  }
  // One message of the one-variable chart of the given figure at overlay ov.
  static void message(int ov, std::string_view fig, float x = 2.0f, std::string_view rout = "WTLIFT") {
    // The overlay number is set before the lookup, because the message records the overlay current
    // at that moment. With the default x = 2 the line through 3 and 5 is carried on beyond x = 1
    // and gives 7.
    st().overly.seti(overly::IOVLY, ov);
    const float xa[] = {0, 1}, ya[] = {3, 5};
    TLIN1X(xa, ya, x, 0, 1, fig, Caller(rout));
  }
  // The figure column of every entry that prints its figure, in print order.
  static std::vector<std::string> figures() {
    // An entry opens with 0 in column 1 and holds its figure in 20 characters from offset 10. The
    // length test keeps substr within the line, and the closing note, which also opens with 0, is
    // left out.
    std::vector<std::string> f;
    for (const std::string& r : listing())
      if (r.size() > 30 && r[0] == '0' && r.compare(1, 6, "*NOTE*") != 0)
        f.push_back(r.substr(10, 20));
    return f;
  }
  static int count(std::string_view prefix) {
    int n = 0;
    // Searching backwards from position 0 can match at the start of the line and nowhere else;
    // each match adds 1.
    for (const std::string& r : listing()) n += r.rfind(prefix, 0) == 0;
    return n;
  }
};

// The section digits lead the key. A plain figure number is then multiplied by 100, so 58 gives
// 05800. With a letter it is multiplied by 1000 and 101 is added for A or 202 for B, so 56A gives
// 56101.
GTEST_TEST(Decfig, KeysOfFigureNumbers) {
  EXPECT_EQ(DECFIG("4.1.5.2-58"), 415205800);
  EXPECT_EQ(DECFIG("4.1.3.2-56A"), 413256101);
  EXPECT_EQ(DECFIG("4.1.3.2-60B"), 413260202);
  EXPECT_EQ(DECFIG("4.1.3.3-60A"), 413360101);
  EXPECT_EQ(DECFIG("4.1.3.4-24B         "), 413424202);
  EXPECT_EQ(DECFIG("4.1.3.2-5"), 413200500);
  EXPECT_EQ(DECFIG("4.1.3.2-56"), 413205600);
  // A figure without a letter sorts before a lettered one of the same section even when its number
  // is higher: 05600 against 10101.
  EXPECT_LT(DECFIG("4.1.3.2-56"), DECFIG("4.1.3.2-10A"));
}

GTEST_TEST(Sorter, StableRowsAndColumns) {
  // The array is stored by columns. Sorting rows on column 1 puts the keys 5, 1, 5, 0 in the order
  // 0, 1, 5, 5, and ir lists the old row numbers from 1, with row 1 ahead of row 3 for the equal
  // keys.
  const std::int64_t a[] = {5, 1, 5, 0,  // column 1
                            9, 8, 7, 6}; // column 2
  std::int64_t b[8];
  int ir[4], ic[2];
  EXPECT_EQ(SORTER(a, 4, 2, 1, 0, b, ir, ic), 0);
  EXPECT_EQ(std::vector<int>(ir, ir + 4), (std::vector<int>{4, 2, 1, 3}));
  EXPECT_EQ(b[4], 6);
  const std::int64_t s[] = {1, 2, 2, 3};
  // Keys that are already in order return 1 instead of 0.
  EXPECT_EQ(SORTER(s, 4, 1, 1, 0, b, ir, ic), 1);
  const std::int64_t m[] = {3, 1, 2, 4};  // 2 x 2, row 1 = (3, 2)
  EXPECT_EQ(SORTER(m, 2, 2, 0, 1, b, ir, ic), 0);
  EXPECT_EQ(ic[0], 2);
  EXPECT_EQ(b[0], 2);
}

// M57O71 has to empty the file even when it prints nothing; otherwise the last lookup would leave
// three messages, not one.
TEST_F(SummaryTest, WithoutTheCardNothingPrintsAndTheFileEmpties) {
  st().error.seti(error::IXTRAP, 0);
  message(15, "4.1.3.2-56A");
  message(15, "4.1.3.2-56B");
  M57O71();
  EXPECT_TRUE(listing().empty());
  message(3, "4.1");
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(SummaryTest, NoMessagesNoPage) {
  M57O71();
  EXPECT_TRUE(listing().empty());
}

TEST_F(SummaryTest, PageOfASmallSet) {
  // The messages are written out of figure order on purpose. The two calls for 56A must come out
  // under one entry, with a result line each.
  message(15, "4.1.3.4-24B");
  message(15, "4.1.3.2-56A", 2.0f);
  message(15, "4.1.3.2-56A", 3.0f);
  st().overly.seti(overly::IOVLY, 15);
  // The first pair of codes, {-1, 2}, prints as NOT REQD and QUADTRIC, the second, {0, 1}, as LAST
  // VAL and LINEAR. At 20 the two curves extend to 3 and 5, and halfway between them the result is
  // 4. The second variable alone is marked, since 0.5 lies inside its table.
  constexpr Chart2 c{"4.1.3.2-60B", "HTLIFT", {0, 1}, {0, 10}, {{1, 2}, {3, 4}}, {-1, 2}, {0, 1}};
  TLINEX(c, 0.5f, 20.0f);
  M57O71();
  const std::vector<std::string> want = {
      "1" + std::string(50, ' ') + "EXTRAPOLATION MESSAGE SUMMARY",
      "",
      " OVERLAY  FIGURE NUMBER                          TYPE OF EXTRAPOLATION (LOWER UPPER)",
      "           SUBROUTINES                                FIGURE LIMITS (LOWER UPPER)",
      "                         FINAL RESULT                    INDEPENDENT VARIABLES",
      "0  15     4.1.3.2-56A                 LAST VAL   LINEAR ",
      "          TLIN1X  WTLIFT              0.00E+00  1.00E+00",
      "                           7.0000E+00      2.0000E+00 ** ",
      "                           9.0000E+00      3.0000E+00 ** ",
      "0         4.1.3.2-60B                 NOT REQD  QUADTRIC  LAST VAL   LINEAR ",
      "          TLINEX  HTLIFT              0.00E+00  1.00E+00  0.00E+00  1.00E+01",
      "                           4.0000E+00      5.0000E-01          2.0000E+01 ** ",
      "0         4.1.3.4-24B                 LAST VAL   LINEAR ",
      "          TLIN1X  WTLIFT              0.00E+00  1.00E+00",
      "                           7.0000E+00      2.0000E+00 ** ",
      "0*NOTE*   MESSAGES HAVE BEEN SORTED WITHIN EACH OVERLAY BY FIGURE NUMBER AND DO NOT "
      "NECESSARILY CORRESPOND",
      "          TO THE PROGRAM EXECUTION SEQUENCE.",
      "          ** DENOTES THE INDEPENDENT VARIABLE EXCEEDED IN CALL",
  };
  EXPECT_EQ(listing(), want);
  // The file is emptied for the next case.
  message(3, "4.1");
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(SummaryTest, BatchesFollowOverlayChanges) {
  message(15, "4.1.5.2-58");
  message(15, "4.1.3.2-56A");
  message(3, "4.4.1-80");
  message(15, "4.1.3.3-60A");
  M57O71();
  EXPECT_EQ(figures(), (std::vector<std::string>{"4.1.3.2-56A         ", "4.1.5.2-58          ",
                                                 "4.4.1-80            ", "4.1.3.3-60A         "}));
  EXPECT_EQ(count("0  15"), 2);
  EXPECT_EQ(count("0   3"), 1);
  EXPECT_EQ(count("1"), 1);
}

// 130 messages of one overlay: batches of 119 and 11, each opened by a full
// entry; a page ends with the note below the entry that passes line 53.
TEST_F(SummaryTest, LargeBatchesAndPageBreaks) {
  for (int i = 0; i < 130; ++i) message(15, i % 2 ? "4.1.3.2-56A" : "4.1.3.2-60B", 2.0f + i);
  M57O71();
  const auto& l = listing();
  const std::string heading = "                         FINAL RESULT                    INDEPENDENT VARIABLES";
  int pages = 0, batch_starts = 0, lc = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i][0] == '1') {
      ++pages;
      if (i > 0) {
        // The closing note is three records long, so it starts three records above the next page
        // heading.
        ASSERT_GE(i, 3u);
        EXPECT_EQ(l[i - 3].rfind("0*NOTE*", 0), 0u);  // the note closes every full page
        EXPECT_GT(lc, 53);
      }
      lc = 6;
      // The heading has five records: four are skipped here and one by the loop.
      i += 4;
      continue;
    }
    if (l[i].rfind("0*NOTE*", 0) == 0) {
      i += 2;
      continue;
    }
    // A 0 in column 1 spaces two lines before printing, so such a record takes two lines of the
    // page.
    lc += l[i][0] == '0' ? 2 : 1;
    // The overlay number also appears in the first entry below a page heading, so those entries
    // are not counted as batch starts.
    if (l[i].rfind("0  15", 0) == 0 && l[i - 1] != heading) ++batch_starts;
  }
  EXPECT_EQ(pages, 4);
  EXPECT_EQ(batch_starts, 1);  // the batch of 11 starts inside a page
  EXPECT_EQ(l.back(), "          ** DENOTES THE INDEPENDENT VARIABLE EXCEEDED IN CALL");
  // 130 result lines.
  int results = 0;
  // Result lines open with at least 24 blanks, unlike the limit lines, and hold an exponent,
  // unlike the column headings.
  for (const std::string& r : l) results += r.size() > 40 && r.compare(0, 24, std::string(24, ' ')) == 0 && r.find("E+") != std::string::npos;
  EXPECT_EQ(results, 130);
}

}  // namespace
}  // namespace veldor
