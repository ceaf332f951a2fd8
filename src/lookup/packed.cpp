// Packed chart tables: the element fetch and the one- to three-variable
// lookups that read their ordinates through it, with the five-sheet chart
// over a taper ratio.
#include <cstdint>
#include <cstdlib>

#include "lookup/lookup_core.hpp"

namespace veldor {

namespace {

// Element m (counted from 1) of the table; 0 outside it.
float element(std::int64_t m, Packed table) {
  // Element numbers count from 1, so zero and negative ones give 0 before any word is located.
  if (m < 1) return 0.0f;
  // Each word carries two elements: 1 and 2 sit in word 1, 3 and 4 in word 2.
  const std::int64_t word = (m + 1) / 2;
  if (word > static_cast<std::int64_t>(table.size())) return 0.0f;
  // Widened to 64 bits before the sign is dropped, so negating the most negative 32-bit word
  // cannot overflow.
  const std::int64_t w = table[static_cast<std::size_t>(word - 1)];
  const std::int64_t a = w < 0 ? -w : w;
  const int d7 = static_cast<int>(a / 1000000 % 10);
  const int d8 = static_cast<int>(a / 10000000 % 10);
  const int d9 = static_cast<int>(a / 100000000 % 10);
  const int d10 = static_cast<int>(a / 1000000000 % 10);
  static constexpr float kTen[10] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f};
  // Digit 9, counted from the right, picks which exponents divide: 0 neither, 1 both, 2 the even
  // element's only, anything higher the odd element's only.
  const bool even_neg_exp = d9 == 1 || d9 == 2;
  const bool odd_neg_exp = d9 == 1 || (d9 != 0 && d9 != 2);
  float v;
  if (m % 2 == 1) {
    // For the word 1321250125 the odd element is 250 with exponent digit 2; the 3 in digit 9 makes
    // it divide, giving 2.5. The sign of the word belongs to this element alone.
    v = static_cast<float>(a / 1000 % 1000);
    v = odd_neg_exp ? v / kTen[d8] : v * kTen[d8];
    if (w < 0) v = -v;
  } else {
    // In the same word the even element is 125 with exponent digit 1, which multiplies to 1250.
    // Its sign cannot come from the word, so a 1 in digit 10 makes it -1250.
    v = static_cast<float>(a % 1000);
    v = even_neg_exp ? v / kTen[d7] : v * kTen[d7];
    if (d10 == 1) v = -v;
  }
  return v;
}

// The element index of n within the current curve, sheet and block of a shape.
std::int64_t shifted(int n, const Shape& sh) {
  // A negative sh[0] holds the points per curve, and sh[4] to sh[6] select curve, sheet and block
  // from 1. With {-5, 3, 2, 0, 2, 2, 0}, point 4 becomes 4 + 5 + 15 = 24. A zero extent skips its
  // step.
  std::int64_t m = n;
  if (sh[0] > 0) return m;
  const std::int64_t p = -static_cast<std::int64_t>(sh[0]), c = sh[1], s = sh[2], b = sh[3];
  if (c != 0) m += p * (sh[4] - 1);
  if (s != 0) m += p * c * (sh[5] - 1);
  if (b != 0) m += p * c * s * (sh[6] - 1);
  return m;
}

// Either sign of sh[0] gives the same point count; the sign only decides whether the index is
// shifted.
int points_of(const Shape& sh) { return sh[0] < 0 ? -sh[0] : sh[0]; }

float tlip1x(Reals xa, Packed table, const Shape* shape, float x, int lt, int rt,
             const lookup::Fig& fig, const Caller& caller) {
  int n = static_cast<int>(xa.size());
  // The shape can shorten the curve but never lengthen it beyond the breakpoints in xa.
  if (shape && points_of(*shape) < n) n = points_of(*shape);
  bool msg = false;
  // Ordinates are decoded one at a time by index from 1; a null shape reads the table from its
  // first element.
  auto ya = [&](int i) { return shape ? YUP(i, *shape, table) : YUP(i, table); };
  float y = lookup::lin1(xa, ya, n, x, lt, rt, msg);
  if (msg) {
    lookup::ExtrapRecord rec{"TLIP1X", fig.nfig, y, 1, {{x, n, lt, rt}}};
    lookup::report(caller, fig, rec, xa.first(static_cast<std::size_t>(n)));
  }
  return y;
}

// TLIP2X over n1 curves of the table; `base` is the caller's descriptor, or
// null for a plain table of n1 curves of xa2.size() points.
float tlip2x(Reals xa1, Reals xa2, Packed table, int n1, const Shape* base, float x1, float x2,
             int lt1, int lt2, int rt1, int rt2, const lookup::Fig& fig, const Caller& caller) {
  const int n2 = static_cast<int>(xa2.size());
  if (n1 > static_cast<int>(xa1.size())) n1 = static_cast<int>(xa1.size());
  if (n1 <= 0 || n2 <= 0) return 0.0f;
  // A private copy, because the curve index is overwritten for each curve. The sheet index set by
  // TLIP3X and the block index survive in it.
  Shape d = base ? *base : Shape{-n2, n1, 0, 0, 0, 0, 0};
  // The Caller handed over by the outer step goes straight down, so it decides whether an inner
  // message is written or only marked.
  auto curve = [&](int k, const Caller& c) {
    d[4] = k;
    return tlip1x(xa2, table, &d, x2, lt2, rt2, fig, c);
  };
  bool msg = false;
  float y = lookup::outer(xa1.first(static_cast<std::size_t>(n1)), x1, lt1, rt1, curve, msg);
  if (msg) {
    lookup::ExtrapRecord rec{"TLIP2X", fig.nfig, y, 2, {{x1, n1, lt1, rt1}, {x2, n2, lt2, rt2}}};
    lookup::report(caller, fig, rec, xa1, xa2);
  }
  return y;
}

}  // namespace

float YUP(int n, const Shape& shape, Packed table) { return element(shifted(n, shape), table); }
float YUP(int n, Packed table) { return element(n, table); }

float TLIP1X(Reals xa, Packed table, float x, int lt, int rt, std::string_view fig,
             Caller caller) {
  return tlip1x(xa, table, nullptr, x, lt, rt, lookup::fig_of(fig), caller);
}

float TLIP1X(Reals xa, Packed table, const Shape& shape, float x, int lt, int rt,
             std::string_view fig, Caller caller) {
  return tlip1x(xa, table, &shape, x, lt, rt, lookup::fig_of(fig), caller);
}

float TLIP2X(Reals xa1, Reals xa2, Packed table, float x1, float x2, int lt1, int lt2, int rt1,
             int rt2, std::string_view fig, Caller caller) {
  return tlip2x(xa1, xa2, table, static_cast<int>(xa1.size()), nullptr, x1, x2, lt1, lt2, rt1,
                rt2, lookup::fig_of(fig), caller);
}

float TLIP2X(Reals xa1, Reals xa2, Packed table, const Shape& nsh, float x1, float x2, int lt1,
             int lt2, int rt1, int rt2, std::string_view fig, Caller caller) {
  const lookup::Fig f = lookup::fig_of(fig);
  // A sh[0] that is not negative means the number of curves here, whereas TLIP1X takes it as a
  // point count. A negative one makes nsh[1] the curve count and passes the whole descriptor on.
  if (nsh[0] >= 0)
    return tlip2x(xa1, xa2, table, nsh[0], nullptr, x1, x2, lt1, lt2, rt1, rt2, f, caller);
  return tlip2x(xa1, xa2, table, nsh[1], &nsh, x1, x2, lt1, lt2, rt1, rt2, f, caller);
}

float TLIP3X(Reals xa1, Reals xa2, Reals xa3, Packed table, float x1, float x2, float x3, int lt1,
             int lt2, int lt3, int rt1, int rt2, int rt3, std::string_view figtext,
             Caller caller) {
  const int n1 = static_cast<int>(xa1.size()), n2 = static_cast<int>(xa2.size());
  const int n3 = static_cast<int>(xa3.size());
  if (n1 == 0 || n2 == 0 || n3 == 0) return 0.0f;
  const lookup::Fig fig = lookup::fig_of(figtext);
  auto sheet = [&](int k, const Caller& c) {
    // The curve index stays 0 here because tlip2x fills it in. With n2 = 4 and n1 = 3, sheet 2
    // starts at element 13.
    const Shape d{-n2, n1, n3, 0, 0, k, 0};
    return tlip2x(xa1, xa2, table, n1, &d, x1, x2, lt1, lt2, rt1, rt2, fig, c);
  };
  bool msg = false;
  float y = lookup::outer(xa3, x3, lt3, rt3, sheet, msg);
  if (msg) {
    lookup::ExtrapRecord rec{"TLIP3X", fig.nfig, y, 3,
                             {{x1, n1, lt1, rt1}, {x2, n2, lt2, rt2}, {x3, n3, lt3, rt3}}};
    lookup::report(caller, fig, rec, xa1, xa2, xa3);
  }
  return y;
}

float INTEP3(float x1, float x2, float z, const PackedSheet& s0, const PackedSheet& s25,
             const PackedSheet& s50, const PackedSheet& s75, const PackedSheet& s100) {
  const PackedSheet* s[5] = {&s0, &s25, &s50, &s75, &s100};
  static constexpr float kZ[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  // The 0.75 sheet counts as supplied only with more than one x2 breakpoint.
  const bool has75 = s75.x2.size() > 1;
  auto at = [&](int i) {
    // End codes of 0 hold the edge value and ask for a message when x1 or x2 leaves the sheet.
    return tlip2x(s[i]->x1, s[i]->x2, s[i]->table, static_cast<int>(s[i]->x1.size()), nullptr,
                  x1, x2, 0, 0, 0, 0, lookup::Fig{s[i]->fig, 3}, Caller("INTEP3"));
  };
  // z outside 0 to 1 takes the sheet at the nearer end.
  if (z > 1.0f) return at(4);
  int hi = 0;
  while (hi < 4 && z > kZ[hi]) ++hi;
  // At or below 0 both indices are 0, which leads to the first sheet alone.
  int lo = hi > 0 ? hi - 1 : 0;
  // Without the 0.75 sheet, its neighbours at 0.5 and 1 form the bracket: z = 0.6 moves hi from 3
  // to 4, and z = 0.8 moves lo from 3 to 2.
  if (!has75) {
    if (hi == 3) hi = 4;
    if (lo == 3) lo = 2;
  }
  const float vlo = at(lo), vhi = at(hi);
  // Equal indices would make the divisor below zero.
  if (lo == hi) return vhi;
  return vlo + (vhi - vlo) * (z - kZ[lo]) / (kZ[hi] - kZ[lo]);
}

}  // namespace veldor
