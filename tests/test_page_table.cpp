// The table row writer and the coefficient tables.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "pages_fixture.hpp"

using namespace veldor;
using namespace veldor::pagetest;

namespace {

// One column per array, one row per element.
std::vector<std::string> write_rows(std::string_view format, std::span<const int> widths,
                                    std::span<const std::vector<float>> cols, int& ndm, int& na) {
  fresh_case();
  std::vector<std::array<Word, 20>> store(cols.size());
  std::vector<WordSpan> spans;
  int rows = 0;
  for (std::size_t j = 0; j < cols.size(); ++j) {
    for (std::size_t i = 0; i < cols[j].size(); ++i) store[j][i].set_real(cols[j][i]);
    spans.emplace_back(store[j].data(), cols[j].size());
    rows = static_cast<int>(cols[j].size());
  }
  SWRITE(static_cast<int>(cols.size()), format, static_cast<int>(format.size() / 4), widths, rows,
         spans, ndm, na);
  return listing();
}

}  // namespace

GTEST_TEST(RowWriter, EachValueAgainstItsPrintedField) {
  // Two columns of width 8; the second column must never move.
  constexpr std::string_view f = "(0P 1X  ,1X,F6. 3,1X,1X ,1X,F6. 3,1X)   ";
  const std::array<int, 2> widths = {8, 8};
  struct Case {
    float v;
    const char* field;
    int ndm, na;
  };
  const Case cases[] = {
      {1.5f, "  1.500 ", 0, 0},    {-0.25f, " -0.250 ", 0, 0},  {UNUSED, "  NDM   ", 1, 0},
      {NOTCMP, "        ", 0, 0},  {NOTAPL, "  NA    ", 0, 1},  {12345.0f, " ****** ", 0, 0},
      {-0.0004f, " -0.000 ", 0, 0},  // keeps its sign when it rounds to zero
      {0.0625f, "  0.062 ", 0, 0},   // an exact tie rounds to even
  };
  for (const Case& c : cases) {
    int ndm = 0, na = 0;
    const std::vector<std::vector<float>> cols = {{c.v}, {2.0f}};
    const auto recs = write_rows(f, widths, cols, ndm, na);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0], std::string(" ") + c.field + " " + "  2.000") << c.field;
    EXPECT_EQ(ndm, c.ndm) << c.field;
    EXPECT_EQ(na, c.na) << c.field;
  }
}

GTEST_TEST(RowWriter, MarkersRowByRowKeepTheColumnsToTheRight) {
  constexpr std::string_view f = "(0P 1X  ,1X,F6. 3,1X,1X ,1X,F6. 3,1X)   ";
  const std::array<int, 2> widths = {8, 8};
  int ndm = 0, na = 0;
  const std::vector<std::vector<float>> cols = {{1.5f, UNUSED, UNUSED, 2.0f},
                                                {1.0f, 2.0f, 3.0f, 4.0f}};
  const auto recs = write_rows(f, widths, cols, ndm, na);
  ASSERT_EQ(recs.size(), 4u);
  EXPECT_EQ(recs[0], "   1.500    1.000");
  EXPECT_EQ(recs[1], "   NDM      2.000");
  EXPECT_EQ(recs[2], "   NDM      3.000");
  EXPECT_EQ(recs[3], "   2.000    4.000");
}

GTEST_TEST(RowWriter, MarkerInAScaledColumnLeavesLaterColumnsUnscaled) {
  // The middle column sets its own scale factor; the last relies on the
  // default. A marker in the middle must not let the 1P of the first column
  // reach the last one.
  constexpr std::string_view f = "(0P 1X  ,1P E10.3   ,3X ,0P F6.3,1X ,1X ,1X,F6. 3,1X)   ";
  const std::array<int, 3> widths = {10, 7, 8};
  int ndm = 0, na = 0;
  const std::vector<std::vector<float>> cols = {{0.5f, 0.5f}, {1.25f, NOTAPL}, {2.0f, 2.0f}};
  const auto recs = write_rows(f, widths, cols, ndm, na);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0], "  5.000E-01    1.250    2.000");
  EXPECT_EQ(recs[1], "  5.000E-01     NA      2.000");
  EXPECT_EQ(na, 1);
}

GTEST_TEST(RowWriter, FlagsAreSetNeverCleared) {
  constexpr std::string_view f = "(0P 1X  ,1X,F6. 3,1X)   ";
  const std::array<int, 1> widths = {8};
  int ndm = 1, na = 1;
  const std::vector<std::vector<float>> cols = {{1.0f, 2.0f}};
  write_rows(f, widths, cols, ndm, na);
  EXPECT_EQ(ndm, 1);
  EXPECT_EQ(na, 1);
  ndm = na = 0;
  const std::vector<std::vector<float>> marked = {{NOTAPL, 2.0f, NOTCMP}};
  write_rows(f, widths, marked, ndm, na);
  EXPECT_EQ(ndm, 0);  // a blank field asks for no footnote
  EXPECT_EQ(na, 1);
}

namespace {

// A static table of the IBODY block over n rows; returns the XCP fields.
std::vector<std::string> xcp_column(int n) {
  int ndm = 0, na = 0;
  INTERM(1, n, st().flgtcd.words(flgtcd::ALSCHD), st().ibody.words(iom::BIG_ROWS), ndm, na);
  std::vector<std::string> out;
  for (const auto& r : listing()) out.push_back(field(r, 54, 8));
  return out;
}

void set_rows(Arr<lay::Iom, 20> array, std::initializer_list<float> v) {
  std::size_t i = 0;
  for (float x : v) st().ibody.set(array + i++, x);
}

}  // namespace

GTEST_TEST(StaticTable, CentreOfPressureSwitchesToSlopesForGood) {
  fresh_case();
  set_rows(iom::CM, {0.1f, 0.1f, UNUSED, 0.2f, 0.2f});
  set_rows(iom::CN, {0.5f, 0.0f, 0.5f, 0.4f, 0.4f});
  set_rows(iom::CLA, {0.08f, 0.08f, 0.08f, 0.08f, 0.08f});
  set_rows(iom::CMA, {-0.01f, -0.01f, -0.01f, -0.02f, NOTAPL});
  const auto xcp = xcp_column(5);
  ASSERT_EQ(xcp.size(), 5u);
  EXPECT_EQ(xcp[0], "  0.200 ");  // CM/CN
  EXPECT_EQ(xcp[1], " ****** ");  // CN = 0
  EXPECT_EQ(xcp[2], " -0.125 ");  // CM without method: CMA/CLA from here on
  EXPECT_EQ(xcp[3], " -0.250 ");  // CM valid again, still CMA/CLA
  EXPECT_EQ(xcp[4], "  0.000 ");  // NA in CMA divides like a number
}

// A normal force so small that CM/CN overflows has no centre of pressure,
// like a zero normal force: asterisks, never the guard's NDM.
GTEST_TEST(StaticTable, CentreOfPressureOfAVanishingNormalForce) {
  fresh_case();
  set_rows(iom::CM, {10.0f, 10.0f});
  set_rows(iom::CN, {1.0e-38f, -1.0e-38f});  // CM/CN beyond the largest float
  set_rows(iom::CLA, {0.08f, 0.08f});
  set_rows(iom::CMA, {-0.01f, -0.01f});
  const auto xcp = xcp_column(2);
  ASSERT_EQ(xcp.size(), 2u);
  EXPECT_EQ(xcp[0], " ****** ");
  EXPECT_EQ(xcp[1], " ****** ");
  EXPECT_EQ(st().output.nonfinite_count, 0);
}

GTEST_TEST(StaticTable, CentreOfPressureMarkers) {
  fresh_case();
  set_rows(iom::CM, {NOTAPL, 0.1f, 0.1f, UNUSED, 0.1f, 0.1f});
  set_rows(iom::CN, {0.5f, NOTCMP, 0.5f, 0.5f, 0.5f, 0.5f});
  set_rows(iom::CLA, {0.08f, 0.08f, 0.08f, 0.08f, NOTCMP, 0.08f});
  set_rows(iom::CMA, {-0.01f, -0.01f, -0.01f, UNUSED, -0.01f, -0.01f});
  const auto xcp = xcp_column(6);
  ASSERT_EQ(xcp.size(), 6u);
  EXPECT_EQ(xcp[0], "  NA    ");
  EXPECT_EQ(xcp[1], "        ");
  EXPECT_EQ(xcp[2], "  0.200 ");
  EXPECT_EQ(xcp[3], "  NDM   ");
  EXPECT_EQ(xcp[4], "        ");
  EXPECT_EQ(xcp[5], " -0.125 ");
}

GTEST_TEST(StaticTable, FlagsOfStaticDownwashAndDynamicTables) {
  fresh_case();
  State& s = st();
  for (std::size_t k = 0; k < 200; ++k) s.ibody.set(iom::BIG_ROWS + k, 0.01f);
  int ndm = 1, na = 1;
  INTERM(1, 3, s.flgtcd.words(flgtcd::ALSCHD), s.ibody.words(iom::BIG_ROWS), ndm, na);
  EXPECT_EQ(ndm, 0);  // cleared, no marker printed
  EXPECT_EQ(na, 0);
  s.idwash.fill(idwash::ROWS, 0.5f);
  s.idwash.set(idwash::QOQINF + 1, UNUSED);
  INTERM(2, 3, s.flgtcd.words(flgtcd::ALSCHD), s.idwash.words(idwash::ROWS), ndm, na);
  EXPECT_EQ(ndm, 1);  // the downwash table adds to the static table's flags

  const std::size_t before = listing().size();
  ndm = na = 1;
  INTERM(2, 0, s.flgtcd.words(flgtcd::ALSCHD), s.idwash.words(idwash::ROWS), ndm, na);
  EXPECT_EQ(ndm, 1);
  EXPECT_EQ(na, 1);
  INTERM(3, 0, s.flgtcd.words(flgtcd::ALSCHD), s.ibody.words(iom::BIG_UPPER), ndm, na);
  EXPECT_EQ(ndm, 0);
  EXPECT_EQ(na, 0);
  EXPECT_EQ(listing().size(), before);  // no rows, no records
}

GTEST_TEST(StaticTable, DownwashAndDynamicRowLayout) {
  fresh_case();
  State& s = st();
  s.idwash.set(idwash::QOQINF, 0.95f);
  s.idwash.set(idwash::EPSLON, 1.234f);
  s.idwash.set(idwash::DEODA, NOTAPL);
  int ndm = 0, na = 0;
  INTERM(2, 1, s.flgtcd.words(flgtcd::ALSCHD), s.idwash.words(idwash::ROWS), ndm, na);
  const Wd<lay::Block> dynamic[] = {iom::CLQ, iom::CMQ, iom::CLAD, iom::CMAD, iom::CLP,
                                    iom::CYP, iom::CNP, iom::CNR, iom::CLR};
  for (std::size_t q = 0; q < 9; ++q) s.ibody.set(dynamic[q], 0.5f * static_cast<float>(q + 1));
  s.ibody.set(iom::CNP, NOTCMP);
  INTERM(3, 1, s.flgtcd.words(flgtcd::ALSCHD), s.ibody.words(iom::BIG_UPPER), ndm, na);
  const auto recs = listing();
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0], std::string(34, ' ') + "   -2.0      0.950      1.234        NA  ");
  EXPECT_EQ(recs[1],
            "    -2.00    5.000E-01    1.000E+00     1.500E+00    2.000E+00    2.500E+00    "
            "3.000E+00                 4.000E+00    4.500E+00");
  EXPECT_EQ(na, 0);  // the dynamic table cleared the downwash table's flag
}

GTEST_TEST(StaticTable, RowCountBeyondTheArraysPrintsTheArrays) {
  fresh_case();
  int ndm = 0, na = 0;
  INTERM(1, 25, st().flgtcd.words(flgtcd::ALSCHD), st().ibody.words(iom::BIG_ROWS), ndm, na);
  EXPECT_EQ(listing().size(), 20u);
}

// The last guard of the table writer: a value that is not a number or is
// infinite prints as NDM, sets the NDM footnote flag, and the page's warning
// names each such column once.
GTEST_TEST(RowWriter, NonNumbersPrintAsNdmAndThePageNamesTheirColumns) {
  fresh_case();
  State& s = st();
  for (std::size_t k = 0; k < 200; ++k) s.ibody.set(iom::BIG_ROWS + k, 0.01f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  s.ibody.set(iom::CL + 1, nan);
  s.ibody.set(iom::CL + 2, -inf);
  s.ibody.set(iom::CMA, inf);
  int ndm = 0, na = 0;
  INTERM(1, 3, s.flgtcd.words(flgtcd::ALSCHD), s.ibody.words(iom::BIG_ROWS), ndm, na);
  EXPECT_EQ(ndm, 1);
  auto recs = listing();
  ASSERT_EQ(recs.size(), 3u);
  // The rows print as they would with "no method" in those words.
  s.ibody.set(iom::CL + 1, UNUSED);
  s.ibody.set(iom::CL + 2, UNUSED);
  s.ibody.set(iom::CMA, UNUSED);
  INTERM(1, 3, s.flgtcd.words(flgtcd::ALSCHD), s.ibody.words(iom::BIG_ROWS), ndm, na);
  const auto markers = listing();
  ASSERT_EQ(markers.size(), 6u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(recs[k], markers[k + 3]);
  for (const std::string& r : recs) EXPECT_EQ(r.find("NaN"), std::string::npos) << r;
  for (const std::string& r : recs) EXPECT_EQ(r.find("Inf"), std::string::npos) << r;
  st().units.open_scratch(kListing);
  recs = listing();
  EXPECT_TRUE(recs.empty());
  page_guard_warning();
  recs = listing();
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0],
            "0*** WARNING *** A VALUE THAT IS NOT A NUMBER OR IS INFINITE PRINTS AS NDM ON THIS PAGE, IN CL, CMA");
  // Told once: the next page starts clean.
  page_guard_warning();
  EXPECT_EQ(listing().size(), 1u);
  // A column without a name is told by its number.
  int n1 = 0, n2 = 0;
  const std::vector<std::vector<float>> cols = {{1.0f}, {nan}};
  constexpr std::string_view f = "(0P 1X  ,1X,F6. 3,1X,1X ,1X,F6. 3,1X)   ";
  const std::array<int, 2> widths = {8, 8};
  write_rows(f, widths, cols, n1, n2);
  page_guard_warning();
  EXPECT_NE(listing().back().find("IN COLUMN 2"), std::string::npos) << listing().back();
}
