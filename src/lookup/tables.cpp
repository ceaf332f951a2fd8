// Chart lookups on real ordinates: one variable with and without the slope,
// two to four variables by recursion on the outer variable, the general
// lookup in one to three variables and the five-sheet Reynolds-number chart.
#include <algorithm>

#include "blocks/word.hpp"
#include "lookup/lookup_core.hpp"
#include "output/io.hpp"

namespace veldor {

namespace lookup {
namespace {

// Uses the shorter length, so unequal arrays never lead to a read past the end of either.
int common(Reals a, Reals b) { return static_cast<int>(std::min(a.size(), b.size())); }

// Text of exactly `width` characters: the given text cut or blank-padded.
struct Padded {
  // Width must not exceed 20, which allows a figure text of at most five 4-character words.
  char buf[20];
  std::size_t n;
  Padded(std::string_view s, std::size_t width) : n(width) {
    for (std::size_t i = 0; i < width; ++i) buf[i] = i < s.size() ? s[i] : ' ';
  }
  // The view points into this object, so the object must outlive every use of it.
  std::string_view view() const { return std::string_view(buf, n); }
};

void warn_duplicate(float x, std::string_view routid, const Fig& fig) {
  // Both texts are named locals, so their buffers last until the put call has finished.
  Padded r(routid, 8), f(fig.text, 4 * static_cast<std::size_t>(fig.nfig));
  put(kListing,
      "(1X,'WARNING - DUPLICATE X VALUES AT X = ',1PE14.7,' IN TBFUNX, CALLED FROM ',A,"
      "' FOR FIGURE ',A)",
      {fmt::R(x), fmt::A(r.view()), fmt::A(f.view())});
}

}  // namespace

float tlin1x(Reals xa, Reals ya, float x, int lt, int rt, const Fig& fig, const Caller& caller) {
  const int n = common(xa, ya);
  bool msg = false;
  // lin1 numbers points from 1, hence the shift by one.
  float y = lin1(xa, [&ya](int i) { return ya[i - 1]; }, n, x, lt, rt, msg);
  if (msg) {
    ExtrapRecord rec{"TLIN1X", fig.nfig, y, 1, {{x, n, lt, rt}}};
    report(caller, fig, rec, xa.first(n));
  }
  return y;
}

float tlinex(Reals xa1, Reals xa2, Reals ya, float x1, float x2, int lt1, int lt2, int rt1,
             int rt2, const Fig& fig, const Caller& caller) {
  const std::size_t n1 = xa1.size(), n2 = xa2.size();
  // Too few ordinates for the full grid gives 0 silently; surplus ones are ignored.
  if (n1 == 0 || n2 == 0 || ya.size() < n1 * n2) return 0.0f;
  auto curve = [&](int k, const Caller& c) {
    // The second variable varies fastest: with n2 = 5, curve 3 begins at offset 10 and runs for
    // five ordinates.
    return tlin1x(xa2, ya.sub(n2 * (k - 1), n2), x2, lt2, rt2, fig, c);
  };
  bool msg = false;
  float y = outer(xa1, x1, lt1, rt1, curve, msg);
  if (msg) {
    ExtrapRecord rec{"TLINEX", fig.nfig, y, 2,
                     {{x1, int(n1), lt1, rt1}, {x2, int(n2), lt2, rt2}}};
    report(caller, fig, rec, xa1, xa2);
  }
  return y;
}

float tlin3x(Reals xa1, Reals xa2, Reals xa3, Reals ya, float x1, float x2, float x3, int lt1,
             int lt2, int lt3, int rt1, int rt2, int rt3, const Fig& fig, const Caller& caller) {
  const std::size_t n1 = xa1.size(), n2 = xa2.size(), n3 = xa3.size();
  const std::size_t sheet = n1 * n2;
  if (sheet == 0 || n3 == 0 || ya.size() < sheet * n3) return 0.0f;
  auto inner = [&](int k, const Caller& c) {
    // Each value of the third variable owns one contiguous sheet of n1 * n2 ordinates, which
    // tlinex then splits into curves.
    return tlinex(xa1, xa2, ya.sub(sheet * (k - 1), sheet), x1, x2, lt1, lt2, rt1, rt2, fig, c);
  };
  bool msg = false;
  float y = outer(xa3, x3, lt3, rt3, inner, msg);
  if (msg) {
    ExtrapRecord rec{"TLIN3X", fig.nfig, y, 3,
                     {{x1, int(n1), lt1, rt1}, {x2, int(n2), lt2, rt2}, {x3, int(n3), lt3, rt3}}};
    report(caller, fig, rec, xa1, xa2, xa3);
  }
  return y;
}

}  // namespace lookup

using lookup::fig_of;

ValueSlope TBFUNX(float x, Reals xa, Reals ya, int lt, int rt, std::string_view figtext,
                  std::string_view routid) {
  using lookup::QUAD;
  const int n = lookup::common(xa, ya);
  if (n <= 0) return {};
  // A single point gives a constant with zero slope and no message, however far away x lies.
  if (n == 1) return {ya[0], 0.0f};
  // A descending table is read as the same table in ascending order; lt still
  // rules beyond its first breakpoint and rt beyond its last.
  const bool rev = xa[0] > xa[n - 1];
  // Maps ascending position i to storage: in a descending table of 4 points, position 1 reads
  // xa[3]. The code below can then assume ascending order throughout.
  auto X = [&](int i) { return xa[rev ? n - i : i - 1]; };
  auto Y = [&](int i) { return ya[rev ? n - i : i - 1]; };
  // The lowest breakpoint of a descending table is its last one, which rt governs, so the codes
  // swap along with the points.
  const int tlow = rev ? rt : lt, thigh = rev ? lt : rt;
  // Coincident breakpoints divide by UNUSED instead of zero.
  auto spacing = [](float d) { return d == 0.0f ? UNUSED : d; };

  ValueSlope v;
  bool msg = false, dup = false;
  float dupx = 0.0f;
  // Two points always give the straight line through them, even outside the table, so the end
  // codes are not consulted. Coincident points give the mean ordinate.
  if (n == 2) {
    float dx = X(2) - X(1);
    if (dx == 0.0f) {
      v.y = 0.5f * (Y(1) + Y(2));
    } else {
      v.dydx = (Y(2) - Y(1)) / dx;
      v.y = Y(1) + v.dydx * (x - X(1));
    }
    // Reported outside the range whatever the end codes say.
    msg = x < X(1) || x > X(2);
  } else if (X(1) < x && x < X(n)) {
    int j = 1;
    for (int i = 1; i <= n - 1; ++i)
      if (X(i) <= x) j = i;
    // The parabola needs a point on each side of j, so j starts at 2; the search stops at n - 1,
    // which keeps j + 1 within the table.
    if (j == 1) j = 2;
    // The value is linear while the slope comes from a parabola. For breakpoints 1, 2, 3, 4 and x
    // = 1.5, the value uses points 1 and 2 but the slope uses 1, 2 and 3.
    const int a = x < X(2) ? 1 : j;
    v.y = Y(a) + (Y(a + 1) - Y(a)) * (x - X(a)) / spacing(X(a + 1) - X(a));
    const float xx[3] = {X(j - 1), X(j), X(j + 1)};
    const float yy[3] = {Y(j - 1), Y(j), Y(j + 1)};
    v.dydx = QUAD(xx, yy, x, true);
    dup = X(j) - X(j - 1) == 0.0f;
    dupx = X(j);
  } else {
    // An x exactly on an end breakpoint also comes here, and the three points nearest that end are
    // used.
    const bool upper = x >= X(n);
    const int t = upper ? thigh : tlow;
    const int e = upper ? n - 2 : 1;
    const float xx[3] = {X(e), X(e + 1), X(e + 2)};
    const float yy[3] = {Y(e), Y(e + 1), Y(e + 2)};
    // Code 1 extends the last segment as a line, 0 or below holds the end ordinate, and above 1
    // follows the parabola.
    if (t == 1) {
      const int a = upper ? n - 1 : 1, end = upper ? n : 1;
      v.dydx = (Y(a + 1) - Y(a)) / spacing(X(a + 1) - X(a));
      v.y = Y(end) + v.dydx * (x - X(end));
    } else {
      v.y = t <= 0 ? Y(upper ? n : 1) : QUAD(xx, yy, x, false);
      // The slope is the parabola's at x even when the value is held at the end ordinate.
      v.dydx = QUAD(xx, yy, x, true);
    }
    // Only code 1 keeps an out-of-range x quiet here; a negative code is reported too, unlike in
    // SWITCH.
    msg = (x < X(1) || x > X(n)) && t != 1;
    dup = X(n) - X(n - 1) == 0.0f;
    dupx = X(n);
  }
  const lookup::Fig fig = fig_of(figtext);
  if (msg) {
    // The record takes lt, rt and xa as the caller passed them, not in the reversed view.
    lookup::ExtrapRecord rec{"TBFUNX", fig.nfig, v.y, 1, {{x, n, lt, rt}}};
    lookup::report(Caller(routid), fig, rec, xa.first(n));
  }
  if (dup) lookup::warn_duplicate(dupx, routid, fig);
  return v;
}

float TLIN1X(Reals xa, Reals ya, float x, int lt, int rt, std::string_view fig, Caller caller) {
  return lookup::tlin1x(xa, ya, x, lt, rt, fig_of(fig), caller);
}

float TLINEX(Reals xa1, Reals xa2, Reals ya, float x1, float x2, int lt1, int lt2, int rt1,
             int rt2, std::string_view fig, Caller caller) {
  return lookup::tlinex(xa1, xa2, ya, x1, x2, lt1, lt2, rt1, rt2, fig_of(fig), caller);
}

float TLIN3X(Reals xa1, Reals xa2, Reals xa3, Reals ya, float x1, float x2, float x3, int lt1,
             int lt2, int lt3, int rt1, int rt2, int rt3, std::string_view fig, Caller caller) {
  return lookup::tlin3x(xa1, xa2, xa3, ya, x1, x2, x3, lt1, lt2, lt3, rt1, rt2, rt3, fig_of(fig),
                        caller);
}

float TLIN4X(Reals xa1, Reals xa2, Reals xa3, Reals xa4, Reals ya, float x1, float x2, float x3,
             float x4, int lt1, int lt2, int lt3, int lt4, int rt1, int rt2, int rt3, int rt4,
             std::string_view figtext, Caller caller) {
  const std::size_t n1 = xa1.size(), n2 = xa2.size(), n3 = xa3.size(), n4 = xa4.size();
  const std::size_t block = n1 * n2 * n3;
  // An empty axis or an incomplete ordinate array ends the lookup before any block is cut out.
  if (block == 0 || n4 == 0 || ya.size() < block * n4) return 0.0f;
  const lookup::Fig fig = fig_of(figtext);
  auto inner = [&](int k, const Caller& c) {
    // Block k holds n1 * n2 * n3 ordinates, so the fourth variable varies slowest.
    return lookup::tlin3x(xa1, xa2, xa3, ya.sub(block * (k - 1), block), x1, x2, x3, lt1, lt2,
                          lt3, rt1, rt2, rt3, fig, c);
  };
  bool msg = false;
  float y = lookup::outer(xa4, x4, lt4, rt4, inner, msg);
  if (msg) {
    lookup::ExtrapRecord rec{"TLIN4X", fig.nfig, y, 4,
                             {{x1, int(n1), lt1, rt1},
                              {x2, int(n2), lt2, rt2},
                              {x3, int(n3), lt3, rt3},
                              {x4, int(n4), lt4, rt4}}};
    lookup::report(caller, fig, rec, xa1, xa2, xa3, xa4);
  }
  return y;
}

float INTERX(int ndim, const std::array<Reals, 4>& xa, const std::array<float, 4>& x, Reals ya,
             const std::array<int, 4>& lt, const std::array<int, 4>& rt, std::string_view figtext,
             std::string_view routid) {
  const lookup::Fig fig = fig_of(figtext);
  // The inner lookup only marks m, so one message appears, under this routine's name and with
  // every variable. m must stay alive while inner is in use.
  Nested m;
  const Caller inner = Caller::nested(m);
  float y;
  switch (ndim) {
    case 1:
      y = lookup::tlin1x(xa[0], ya, x[0], lt[0], rt[0], fig, inner);
      break;
    case 2:
      // Here axis 0 varies fastest, whereas tlinex varies its second axis fastest, so axes 0 and 1
      // trade places along with their codes. The three-variable case does the same and leaves axis
      // 2 outermost.
      y = lookup::tlinex(xa[1], xa[0], ya, x[1], x[0], lt[1], lt[0], rt[1], rt[0], fig, inner);
      break;
    case 3:
      y = lookup::tlin3x(xa[1], xa[0], xa[2], ya, x[1], x[0], x[2], lt[1], lt[0], lt[2], rt[1],
                         rt[0], rt[2], fig, inner);
      break;
    // Any other count, 4 included, gives 0 without a message.
    default:
      return 0.0f;
  }
  if (m.extrapolated) {
    lookup::ExtrapRecord rec{"INTERX", fig.nfig, y, ndim, {}};
    for (int k = 0; k < ndim; ++k) {
      // In one variable the lookup stops at the shorter of breakpoints and ordinates, and the
      // recorded count matches that.
      int n = static_cast<int>(k == 0 && ndim == 1 ? std::min(xa[0].size(), ya.size())
                                                    : xa[k].size());
      // The record lists the variables in the caller's order, not in the swapped order used for
      // the lookup.
      rec.v[k] = {x[k], n, lt[k], rt[k]};
    }
    lookup::report(Caller(routid), fig, rec, xa[0], xa[1], xa[2], xa[3]);
  }
  return y;
}

float INTER3(float x1, float x2, float z, const Sheet& s1e5, const Sheet& s1e6, const Sheet& s1e7,
             const Sheet& s1e8, const Sheet& s1e9) {
  const Sheet* s[5] = {&s1e5, &s1e6, &s1e7, &s1e8, &s1e9};
  static constexpr float kZ[5] = {1.0e5f, 1.0e6f, 1.0e7f, 1.0e8f, 1.0e9f};
  auto at = [&](int i) {
    // End codes of 0 hold x1 and x2 at the sheet's edge and report it; z itself never raises a
    // message.
    return lookup::tlinex(s[i]->x1, s[i]->x2, s[i]->y, x1, x2, 0, 0, 0, 0,
                          lookup::Fig{s[i]->fig, 3}, Caller("INTER3"));
  };
  // Above the last sheet its value is held, not extrapolated.
  if (z > kZ[4]) return at(4);
  int hi = 0;
  while (hi < 4 && z > kZ[hi]) ++hi;
  // At or below 1.0e5 both indices are 0 and the first sheet is used alone.
  const int lo = hi > 0 ? hi - 1 : 0;
  const float vlo = at(lo), vhi = at(hi);
  if (lo == hi) return vhi;
  // Linear in z itself, not in its logarithm: z = 5.5e6 lies halfway between the 1.0e6 and 1.0e7
  // sheets.
  return vlo + (vhi - vlo) * (z - kZ[lo]) / (kZ[hi] - kZ[lo]);
}

}  // namespace veldor
