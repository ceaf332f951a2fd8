// The pieces every chart lookup shares: the bracket search, the out-of-range
// decision, the parabola through three points, the recursion of a lookup on
// its outer variable, and the hand-over of an extrapolation message.
#pragma once

#include <cstddef>
#include <string_view>

#include "lookup/lookup.hpp"

namespace veldor::lookup {

// A figure text and the number of 4-character words it occupies in a message.
struct Fig {
  std::string_view text;
  int nfig = 1;
};
// Words of a figure text: as many as its characters fill, 1 to 5.
constexpr int fig_words(std::string_view text) {
  int n = static_cast<int>((text.size() + 3) / 4);
  return n < 1 ? 1 : (n > 5 ? 5 : n);
}
constexpr Fig fig_of(std::string_view text) { return Fig{text, fig_words(text)}; }

// The state of one lookup in one variable.
struct LookState {
  bool point = false;      // x taken as a table point (match, or clamped to an end)
  bool beyond = false;     // x beyond the last breakpoint
  bool before = false;     // x before the first breakpoint
  bool message = false;    // outside at an end of end type 0 or above
  bool extrap = false;     // outside at an end of end type above 0
  bool ascending = true;   // breakpoints ascend
};

// Out-of-range decision for x against the n breakpoints of xa (n >= 1).
LookState SWITCH(int lt, int rt, float x, Reals xa, int n);

// Bracket search: k (counted from 1) and, unless s.point is set, the fraction
// of the way from breakpoint k-1 to k. x within 0.1 % of a breakpoint is that
// breakpoint.
void GLOOK(int n, float x, Reals xa, bool ascending, LookState& s, int& k, float& frac);

// Parabola through (xx[i], yy[i]): its value at x, or its slope when `slope`.
// Abscissae that coincide, where the parabola does not exist, give the straight
// line through two distinct points among them, or the last ordinate and slope 0
// when all three coincide.
float QUAD(const float (&xx)[3], const float (&yy)[3], float x, bool slope);

// One variable of an extrapolation message.
struct ExtrapVar {
  float x = 0.0f;
  int n = 0;
  int lt = 0;
  int rt = 0;
};

// The particulars of one evaluation outside a chart.
struct ExtrapRecord {
  std::string_view name;  // the lookup routine, up to 8 characters
  int nfig = 1;
  float y = 0.0f;
  int ndim = 1;
  ExtrapVar v[4]{};
};

// Appends the message to the extrapolation message file, unless a transonic
// fairing pass is running. xa[k] are the breakpoints of variable k.
void MESSGE(std::string_view routid, std::string_view fig, Reals xa1, Reals xa2, Reals xa3,
            Reals xa4, const ExtrapRecord& rec);

// The message step of a lookup: the caller's marker takes the message when the
// caller is an outer lookup; otherwise the message is written.
void report(const Caller& caller, const Fig& fig, const ExtrapRecord& rec, Reals xa1,
            Reals xa2 = {}, Reals xa3 = {}, Reals xa4 = {});

// Straight line through (x0, y0) and (x1, y1) at x; the value at (x1, y1) when the
// two abscissae coincide.
inline float line_at(float x0, float y0, float x1, float y1, float x) {
  float dx = x1 - x0;
  if (dx == 0.0f) return y1;
  return y1 + (y1 - y0) * (x - x1) / dx;
}

// One-variable lookup over n points of xa and the ordinates ya(i), i counted
// from 1. Sets `message` when the message step is reached.
template <class Ya>
float lin1(Reals xa, const Ya& ya, int n, float x, int lt, int rt, bool& message) {
  message = false;
  if (n <= 0) return 0.0f;
  LookState s = SWITCH(lt, rt, x, xa, n);
  float y;
  if (s.extrap) {
    if (n < 2) {
      y = ya(1);
    } else if (s.beyond) {
      if (rt <= 1 || n <= 2) {
        y = line_at(xa[n - 2], ya(n - 1), xa[n - 1], ya(n), x);
      } else {
        const float xx[3] = {xa[n - 3], xa[n - 2], xa[n - 1]};
        const float yy[3] = {ya(n - 2), ya(n - 1), ya(n)};
        y = QUAD(xx, yy, x, false);
      }
    } else {
      if (lt <= 1 || n <= 2) {
        y = line_at(xa[1], ya(2), xa[0], ya(1), x);
      } else {
        const float xx[3] = {xa[0], xa[1], xa[2]};
        const float yy[3] = {ya(1), ya(2), ya(3)};
        y = QUAD(xx, yy, x, false);
      }
    }
    message = true;
    return y;
  }
  int k = 1;
  float frac = 0.0f;
  GLOOK(n, x, xa, s.ascending, s, k, frac);
  if (s.point) {
    y = ya(k);
  } else {
    float y0 = ya(k - 1);
    y = y0 + (ya(k) - y0) * frac;
  }
  message = s.message;
  return y;
}

// Recursion on the outer variable v of a multi-variable lookup: `inner(k, c)`
// evaluates sub-table k (counted from 1) with the caller c. Sets `message`
// when v itself asks for one or the last inner evaluation would have written one.
template <class Inner>
float outer(Reals xv, float x, int lt, int rt, const Inner& inner, bool& message) {
  message = false;
  const int n = static_cast<int>(xv.size());
  if (n <= 0) return 0.0f;
  LookState s = SWITCH(lt, rt, x, xv, n);
  int k = 1;
  float frac = 0.0f;
  if (s.extrap && n >= 2) {
    float dx;
    if (s.beyond) {
      k = n;
      dx = xv[n - 1] - xv[n - 2];
      frac = dx == 0.0f ? 0.0f : (x - xv[n - 1]) / dx;
    } else {
      k = 2;
      dx = xv[1] - xv[0];
      frac = dx == 0.0f ? 0.0f : (x - xv[0]) / dx;
    }
  } else if (s.extrap) {
    s.point = true;  // a single sub-table cannot be extended
  } else {
    GLOOK(n, x, xv, s.ascending, s, k, frac);
  }
  Nested m;
  float vk = inner(k, Caller::nested(m));
  float y;
  if (s.point) {
    y = vk;
  } else {
    m = Nested{};
    float vk1 = inner(k - 1, Caller::nested(m));
    int t = s.beyond ? rt : lt;
    if (s.extrap && n > 2 && t > 1) {
      m = Nested{};
      int third = s.beyond ? n - 2 : 3;
      float v3 = inner(third, Caller::nested(m));
      // The three end sub-tables in breakpoint order.
      if (s.beyond) {
        const float xx[3] = {xv[n - 3], xv[n - 2], xv[n - 1]};
        const float yy[3] = {v3, vk1, vk};
        y = QUAD(xx, yy, x, false);
      } else {
        const float xx[3] = {xv[0], xv[1], xv[2]};
        const float yy[3] = {vk1, vk, v3};
        y = QUAD(xx, yy, x, false);
      }
    } else if (s.beyond && s.extrap) {
      y = vk + (vk - vk1) * frac;
    } else {
      y = vk1 + (vk - vk1) * frac;
    }
  }
  message = s.message || m.extrapolated;
  return y;
}

}  // namespace veldor::lookup
