// The bracket search, the out-of-range decision and the parabola shared by
// every chart lookup.
#include <cmath>

#include "lookup/lookup_core.hpp"

namespace veldor::lookup {

// Needs n of at least 1, since both ends of xa are read. Order is judged from the two ends only,
// and equal ends count as ascending.
LookState SWITCH(int lt, int rt, float x, Reals xa, int n) {
  LookState s;
  s.ascending = !(xa[0] > xa[n - 1]);
  if (s.ascending) {
    s.beyond = x > xa[n - 1];
    s.before = x < xa[0];
  } else {
    s.before = x > xa[0];
    s.beyond = x < xa[n - 1];
  }
  if (!s.beyond && !s.before) return s;
  // A negative code stays silent and holds, 0 asks for a message only, and a positive code asks
  // for both message and extrapolation.
  int t = s.beyond ? rt : lt;
  s.message = t >= 0;
  s.extrap = t > 0;
  return s;
}

void GLOOK(int n, float x, Reals xa, bool ascending, LookState& s, int& k, float& frac) {
  bool stopped = false;
  for (int i = 1; i <= n; ++i) {
    k = i;
    float d = x - xa[i - 1];
    // The match is relative to x: 1000 hits a breakpoint at 1000.5, as 0.5 / 1000 is below 0.001.
    // Near zero the scale becomes 1, making the tolerance absolute.
    float scale = x == 0.0f ? std::fabs(xa[i - 1]) : std::fabs(x);
    if (scale <= 0.0001f) scale = 1.0f;
    if (std::fabs(d) / scale < 0.001f) {
      s.point = true;
      return;
    }
    if (ascending ? d < 0.0f : d > 0.0f) {
      stopped = true;
      break;
    }
  }
  // No bracket exists before the first breakpoint or past the last, so k names that end point and
  // frac is left unset.
  if (!stopped || k == 1) {
    s.point = true;
    return;
  }
  // Between breakpoints 2 and 4, x = 2.5 gives 0.25, with k at the upper one.
  frac = (x - xa[k - 2]) / (xa[k - 1] - xa[k - 2]);
}

namespace {
float det3(float a11, float a12, float a13, float a21, float a22, float a23, float a31, float a32,
           float a33) {
  return a11 * (a22 * a33 - a23 * a32) - a12 * (a21 * a33 - a23 * a31) +
         a13 * (a21 * a32 - a22 * a31);
}
}  // namespace

float QUAD(const float (&xx)[3], const float (&yy)[3], float x, bool slope) {
  const float x1 = xx[0], x2 = xx[1], x3 = xx[2];
  // Determinant of the rows (x squared, x, 1); the coefficients below follow by Cramer's rule.
  const float d = x1 * x1 * (x2 - x3) - x2 * x2 * (x1 - x3) + x3 * x3 * (x1 - x2);
  if (d == 0.0f) {
    // Coincident abscissae: the line through points 1 and 3, else 1 and 2.
    int j = x1 != x3 ? 2 : 1;
    // All three abscissae coincide here, so no line exists either.
    if (x1 == xx[j]) return slope ? 0.0f : yy[2];
    float m = (yy[j] - yy[0]) / (xx[j] - x1);
    return slope ? m : yy[0] + m * (x - x1);
  }
  const float a = det3(yy[0], x1, 1.0f, yy[1], x2, 1.0f, yy[2], x3, 1.0f) / d;
  const float b = det3(x1 * x1, yy[0], 1.0f, x2 * x2, yy[1], 1.0f, x3 * x3, yy[2], 1.0f) / d;
  if (slope) return 2.0f * a * x + b;
  const float c = det3(x1 * x1, x1, yy[0], x2 * x2, x2, yy[1], x3 * x3, x3, yy[2]) / d;
  return x * (a * x + b) + c;
}

void report(const Caller& caller, const Fig& fig, const ExtrapRecord& rec, Reals xa1, Reals xa2,
            Reals xa3, Reals xa4) {
  // A nested lookup only raises the marker, leaving the message to the routine that owns it.
  if (caller.is_nested()) {
    caller.marker()->extrapolated = true;
    return;
  }
  MESSGE(caller.routine(), fig.text.substr(0, 4 * static_cast<std::size_t>(fig.nfig)), xa1, xa2,
         xa3, xa4, rec);
}

}  // namespace veldor::lookup
