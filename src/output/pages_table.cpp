// The table row writer and the coefficient tables of the result blocks.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"

namespace veldor {

namespace {

constexpr int kMaxColumns = 14;

constexpr std::string_view kNDM = "NDM ";
constexpr std::string_view kNA = "NA  ";
constexpr std::string_view kBLANK = "    ";

// Field groups that print a 4-character marker text centred in a column of
// width 7 to 13 (entry width - 7).
constexpr std::array<std::string_view, 7> kFORSUB = {
    ",2X ,A4,1X  ", ",2X ,A4,2X  ", ",3X ,A4,2X  ", ",3X ,A4,3X  ",
    ",4X ,A4,3X  ", ",4X ,A4,4X  ", ",5X ,A4,4X  "};

constexpr std::size_t kHeadChars = 8;    // two words
constexpr std::size_t kGroupChars = 12;  // three words
constexpr std::size_t kColumnChars = 16; // field group and separator

// A column without a name is told by its number.
constexpr std::array<std::string_view, kMaxColumns> kColumnNumbers = {
    "COLUMN 1", "COLUMN 2",  "COLUMN 3",  "COLUMN 4",  "COLUMN 5",  "COLUMN 6",  "COLUMN 7",
    "COLUMN 8", "COLUMN 9", "COLUMN 10", "COLUMN 11", "COLUMN 12", "COLUMN 13", "COLUMN 14"};

// Column names of the tables, as their headings print them.
constexpr std::array<std::string_view, 12> kStaticNames = {"ALPHA", "CD",  "CL",  "CM",  "CN",  "CA",
                                                           "XCP",   "CLA", "CMA", "CYB", "CNB", "CLB"};
constexpr std::array<std::string_view, 4> kDownwashNames = {"ALPHA", "Q/QINF", "EPSLON", "D(EPSLON)/D(ALPHA)"};
constexpr std::array<std::string_view, 10> kDynamicNames = {"ALPHA", "CLQ", "CMQ", "CLAD", "CMAD",
                                                            "CLP",   "CYP", "CNP", "CNR",  "CLR"};

std::string_view substitution_group(int width) {
  return kFORSUB[static_cast<std::size_t>(std::clamp(width, 7, 13) - 7)];
}

// Row formats of the coefficient tables.
constexpr std::string_view kStaticRow =
    "(0P 1X  ,1X,F5. 1,1X,1X ,1X,F6. 3,1X,1X ,1X,F6. 3,1X,1X ,1X,F7. 4,1X    "
    ",1X,F6. 3,1X,1X ,1X,F6. 3,1X,1X ,1X,F6. 3,1X,2X ,1P E10.3   ,3X ,1P E10.3   "
    ",3X ,1P E10.3   ,3X ,1P E10.3   ,3X ,1P E10.3   )   ";
constexpr std::array<int, 12> kStaticWidths = {7, 8, 8, 9, 8, 8, 8, 10, 10, 10, 10, 10};
static_assert(kStaticRow.size() == 4 * 50);

constexpr std::string_view kDownwashRow =
    "(   34X ,2X,F5. 1,2X,2X ,2X,F5. 3,2X,1X ,1X,F7. 3,1X,4X ,2X,F6. 3,2X)   ";
constexpr std::array<int, 4> kDownwashWidths = {9, 9, 9, 10};
static_assert(kDownwashRow.size() == 4 * 18);

constexpr std::string_view kDynamicRow =
    "(0P 1X  ,1X,F7. 2,1X,2X ,1P E10.3   ,3X ,1P E10.3   ,4X ,1P E10.3   ,3X ,1P E10.3   "
    ",3X ,1P E10.3   ,3X ,1P E10.3   ,3X ,1P E10.3   ,3X ,1P E10.3   ,3X ,1P E10.3   )   ";
constexpr std::array<int, 10> kDynamicWidths = {9, 10, 10, 10, 10, 10, 10, 10, 10, 10};
static_assert(kDynamicRow.size() == 4 * 42);

// The centre of pressure of a row without one (no normal force): too large
// for its field, it prints as asterisks.
constexpr float kNoCentre = 1.0e20f;

// Centre of pressure per row: CM/CN until the first row where CM or CN has no
// method, CMA/CLA from that row to the end of the table.
void centre_of_pressure(int nrows, WordSpan data, std::array<Word, kMaxRows>& xcp) {
  bool slopes = false;
  for (int i = 0; i < nrows; ++i) {
    const float cm = data.r(40 + i), cn = data.r(60 + i);
    const float cla = data.r(100 + i), cma = data.r(120 + i);
    float v;
    if (!slopes && (cm == UNUSED || cn == UNUSED)) slopes = true;
    if (!slopes) {
      if (cm == NOTAPL) v = NOTAPL;
      else if (cm == NOTCMP || cn == NOTCMP) v = NOTCMP;
      else v = cn == 0.0f ? kNoCentre : cm / cn;
    } else {
      if (cma == UNUSED || cla == UNUSED) v = UNUSED;
      else if (cma == NOTCMP || cla == NOTCMP) v = NOTCMP;
      else v = cla == 0.0f ? kNoCentre : cma / cla;
    }
    // A quotient too large for a number (a normal force or slope next to
    // zero) has no centre of pressure either.
    if (!std::isfinite(v)) v = kNoCentre;
    xcp[static_cast<std::size_t>(i)].set_real(v);
  }
}

}  // namespace

void SWRITE(int n, std::string_view format, int nwords, std::span<const int> widths, int nrows,
            std::span<const WordSpan> columns, int& ndm, int& na, std::span<const std::string_view> names) {
  n = std::min({n, kMaxColumns, static_cast<int>(widths.size()), static_cast<int>(columns.size())});
  if (n <= 0 || nrows <= 0) return;
  const std::size_t cols = static_cast<std::size_t>(n);
  const std::string_view text = format.substr(0, 4 * static_cast<std::size_t>(std::max(nwords, 0)));
  if (text.size() < kHeadChars + kColumnChars * cols) return;
  for (std::size_t j = 0; j < cols; ++j)
    nrows = std::min(nrows, static_cast<int>(columns[j].size()));

  std::array<fmt::Value, kMaxColumns> items{};
  std::string work;
  unsigned nonfinite = 0;  // columns that met a value that is not a number
  for (int i = 0; i < nrows; ++i) {
    // Every field starts from scale factor 0, as if it were written on its own,
    // so a marker in one column never changes how the columns after it print.
    work.assign(text.substr(0, kHeadChars));
    for (std::size_t j = 0; j < cols; ++j) {
      const std::size_t at = kHeadChars + kColumnChars * j;
      std::string_view group = text.substr(at, kGroupChars);
      const float v = columns[j].r(static_cast<std::size_t>(i));
      if (v == UNUSED) {
        items[j] = fmt::A(kNDM);
        ndm = 1;
      } else if (v == NOTCMP) {
        items[j] = fmt::A(kBLANK);
      } else if (v == NOTAPL) {
        items[j] = fmt::A(kNA);
        na = 1;
      } else if (!std::isfinite(v)) {
        items[j] = fmt::A(kNDM);
        ndm = 1;
        nonfinite |= 1u << j;
      } else {
        items[j] = fmt::R(v);
      }
      if (items[j].kind == fmt::Kind::Text) group = substitution_group(widths[j]);
      work.append(",0P");
      work.append(group);
      work.append(text.substr(at + kGroupChars, 4));
    }
    put(kListing, work, std::span<const fmt::Value>(items.data(), cols));
  }
  for (std::size_t j = 0; j < cols; ++j)
    if ((nonfinite & (1u << j)) != 0) page_nonfinite(j < names.size() ? names[j] : kColumnNumbers[j]);
}

void page_nonfinite(std::string_view name) {
  OutputState& o = st().output;
  for (int k = 0; k < o.nonfinite_count; ++k)
    if (o.nonfinite[static_cast<std::size_t>(k)] == name) return;
  if (o.nonfinite_count < static_cast<int>(o.nonfinite.size()))
    o.nonfinite[static_cast<std::size_t>(o.nonfinite_count++)] = name;
}

void page_guard_warning() {
  OutputState& o = st().output;
  if (o.nonfinite_count == 0) return;
  std::string names;
  for (int k = 0; k < o.nonfinite_count; ++k) {
    if (k > 0) names += ", ";
    names += o.nonfinite[static_cast<std::size_t>(k)];
  }
  o.nonfinite_count = 0;
  const std::string text =
      "*** WARNING *** A VALUE THAT IS NOT A NUMBER OR IS INFINITE PRINTS AS NDM ON THIS PAGE, IN " + names;
  put(kListing, "(1H0,A" + std::to_string(text.size()) + ")", {fmt::A(text)});
}

void INTERM(int kind, int nrows, WordSpan alschd, WordSpan data, int& ndm, int& na) {
  if (kind != 2) {
    ndm = 0;
    na = 0;
  }
  nrows = clamp_rows(nrows);
  if (nrows == 0) return;
  const WordSpan alpha = alschd.sub(0, kMaxRows);
  auto array = [&data](std::size_t k) { return data.sub(20 * k, kMaxRows); };
  if (kind == 2) {
    const std::array<WordSpan, 4> c = {alpha, array(0), array(1), array(2)};
    SWRITE(4, kDownwashRow, 18, kDownwashWidths, nrows, c, ndm, na, kDownwashNames);
  } else if (kind == 3) {
    const std::array<WordSpan, 10> c = {alpha,    array(0), array(1), array(2), array(3),
                                        array(4), array(5), array(6), array(7), array(8)};
    SWRITE(10, kDynamicRow, 42, kDynamicWidths, nrows, c, ndm, na, kDynamicNames);
  } else {
    std::array<Word, kMaxRows> xcp{};
    centre_of_pressure(nrows, data, xcp);
    const WordSpan xc(xcp.data(), xcp.size());
    const std::array<WordSpan, 12> c = {alpha,    array(0), array(1), array(2), array(3), array(4),
                                        xc,       array(5), array(6), array(7), array(8), array(9)};
    SWRITE(12, kStaticRow, 50, kStaticWidths, nrows, c, ndm, na, kStaticNames);
  }
}

}  // namespace veldor
