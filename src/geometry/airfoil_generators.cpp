// Section coordinate generators: the NACA 4-digit, modified 4-digit, 5-digit,
// modified 5-digit, 1-series, 6- and 6A-series sections on the 60 standard
// stations by the standard NACA construction, and the symmetric supersonic
// shapes.
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/airfoil.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace {

int dig(int p) { return st().ibw.ival(sec::DIGIT + p); }

// Surface points of station i from the half thickness laid off normal to the
// mean line; the stored mean line is zero below 0.00001.
void put_station(int i, float x, float yt, float yc, float s) {
  State& st_ = st();
  float th = std::atan(s);
  float sn = std::sin(th), cs = std::cos(th);
  st_.iht.set(sec::UP + i - 1, x - yt * sn);
  st_.ivt.set(sec::UP + i - 1, yc + yt * cs);
  st_.iht.set(sec::LO + i - 1, x + yt * sn);
  st_.ivt.set(sec::LO + i - 1, yc - yt * cs);
  st_.ibh.set(sec::YT + i - 1, yt);
  st_.ibh.set(sec::YC + i - 1, yc < 0.00001f ? 0.0f : yc);
}

// Closed ends: no thickness or camber at the first and last stations, and
// the surfaces meet at (0, 0) and (1, 0).
void close_section(int n) {
  State& s = st();
  s.ibh.set(sec::YT, 0.0f);
  s.ibh.set(sec::YT + n - 1, 0.0f);
  s.ibh.set(sec::YC, 0.0f);
  s.ibh.set(sec::YC + n - 1, 0.0f);
}

float station(int i) { return st().iwing.r(sec::X + i - 1); }

// The published NACA 4-digit thickness distribution (finite trailing edge).
float thickness4(float t, float x) {
  return 5.0f * t *
         (0.2969f * std::sqrt(x) - 0.126f * x - 0.3516f * x * x + 0.2843f * x * x * x -
          0.1015f * x * x * x * x);
}

// The NACA 4-digit mean line: maximum camber m at chord position p.
struct FourDigitLine {
  float m = 0, p = 0;
  float y(float x) const {
    if (m == 0.0f) return 0.0f;
    if (x < p) return m * (2.0f * p * x - x * x) / (p * p);
    if (x > p) return m * ((1.0f - 2.0f * p) + 2.0f * p * x - x * x) / ((1.0f - p) * (1.0f - p));
    return m;
  }
  float slope(float x) const {
    if (m == 0.0f) return 0.0f;
    if (x < p) return 2.0f * m * (p - x) / (p * p);
    if (x > p) return 2.0f * m * (p - x) / ((1.0f - p) * (1.0f - p));
    return 0.0f;
  }
};

// The NACA modified 4-digit thickness form: a0 sqrt(x) + a1 x + a2 x^2 + a3 x^3
// ahead of the maximum thickness at mt, d0 + d1 (1-x) + d2 (1-x)^2 + d3 (1-x)^3
// behind it, joined with zero slope and equal curvature.
struct ModifiedThickness {
  float t = 0, mt = 0, d0 = 0, d1 = 0, d2 = 0, d3 = 0, a0 = 0, a1 = 0, a2 = 0, a3 = 0;

  bool fit() {
    float u = 1.0f - mt;
    float m1[6] = {-2.0f * u, u * u, -3.0f * u * u, u * u * u, 0.0f, 0.0f};
    float r1[2] = {d1, t / 2.0f - d0 - u * d1};
    float x1[2] = {0.0f, 0.0f};
    if (!SLEQ(m1, x1, r1, 2, 3)) return false;
    d2 = x1[0];
    d3 = x1[1];
    float m2[12] = {0.0f, 1.0f, mt, 2.0f, 2.0f * mt, mt * mt, 6.0f * mt, 3.0f * mt * mt,
                    mt * mt * mt, 0.0f, 0.0f, 0.0f};
    float r2[3] = {a0 / (4.0f * std::pow(mt, 1.5f)) + 2.0f * d2 + 6.0f * d3 * u,
                   -a0 / (2.0f * std::sqrt(mt)), t / 2.0f - a0 * std::sqrt(mt)};
    float x2[3] = {0.0f, 0.0f, 0.0f};
    if (!SLEQ(m2, x2, r2, 3, 4)) return false;
    a1 = x2[0];
    a2 = x2[1];
    a3 = x2[2];
    return true;
  }
  float y(float x) const {
    if (x < mt) return a0 * std::sqrt(x) + a1 * x + a2 * x * x + a3 * x * x * x;
    if (x > mt) {
      float u = 1.0f - x;
      return d0 + d1 * u + d2 * u * u + d3 * u * u * u;
    }
    return t / 2.0f;
  }
};

// Trailing-edge factor of the modified 4-digit form by position of maximum
// thickness; 0 outside the five bands.
float trailing_factor(float mt) {
  if (mt > 0.18f && mt < 0.22f) return 1.0f;
  if (mt > 0.28f && mt < 0.32f) return 1.17f;
  if (mt > 0.38f && mt < 0.42f) return 1.575f;
  if (mt > 0.48f && mt < 0.52f) return 2.325f;
  if (mt > 0.58f && mt < 0.62f) return 3.5f;
  return 0.0f;
}

// The modified form with the 4-digit leading edge of index I.
ModifiedThickness modified4(float t, int index, float mt) {
  ModifiedThickness th;
  th.t = t;
  th.mt = mt;
  th.d0 = 0.01f * t;
  th.d1 = t * trailing_factor(mt);
  th.a0 = std::sqrt(2.2038f) * t * static_cast<float>(index) / 6.0f;
  return th;
}

const SectionFault kUnfitted{"THICKNESS DISTRIBUTION CANNOT BE FITTED"};

void preset(float r, float t) {
  st().ibwhv.set(sec::LER, r);
  st().ibwhv.set(sec::TC, t);
}

template <class Thickness, class Line>
void generate(int first, int last, const Thickness& yt, const Line& line) {
  for (int i = first; i <= last; ++i) {
    float x = station(i);
    put_station(i, x, yt(x), line.y(x), line.slope(x));
  }
  int n = st().ibw.ival(sec::N);
  close_section(n);
  close_surface_points(n);
}

// The uniform-load (a = 1) and a-series mean lines of design lift cli.
struct SixSeriesLine {
  float a = 1, cli = 0, g = 0, h = 0;
  SixSeriesLine(float a_, float cli_) : a(a_), cli(cli_) {
    if (a < 1.0f) {
      g = -(1.0f / (1.0f - a)) * (a * a * (std::log(a) / 2.0f - 0.25f) + 0.25f);
      h = (1.0f / (1.0f - a)) *
              ((1.0f - a) * (1.0f - a) * std::log(1.0f - a) / 2.0f - (1.0f - a) * (1.0f - a) / 4.0f) +
          g;
    }
  }
  float y(float x) const {
    if (a >= 1.0f)
      return -(cli / (4.0f * PI)) * (x * std::log(x) + (1.0f - x) * std::log(1.0f - x));
    float w = a - x;
    if (w == 0.0f) w = 1.0e-10f;
    float c = cli / (2.0f * PI * (a + 1.0f));
    float u = 1.0f - x;
    return c * ((1.0f / (1.0f - a)) * (w * w * std::log(std::fabs(w)) / 2.0f -
                                       u * u * std::log(u) / 2.0f + u * u / 4.0f - w * w / 4.0f) -
                x * std::log(x) + g - h * x);
  }
  float slope(float x) const {
    if (a >= 1.0f) return -(cli / (4.0f * PI)) * (std::log(x) - std::log(1.0f - x));
    float w = a - x;
    if (w == 0.0f) w = 1.0e-10f;
    float c = cli / (2.0f * PI * (a + 1.0f));
    float u = 1.0f - x;
    return c * ((1.0f / (1.0f - a)) * (u * std::log(u) - w * std::log(std::fabs(w))) -
                std::log(x) - 1.0f - h);
  }
};

// The 6A trailing edge: behind the first station whose upper abscissa reaches
// 0.8 both surfaces run straight to the trailing edge.
void straight_trailing_edge(int n) {
  State& s = st();
  int ref = 0;
  for (int i = 2; i <= n - 1; ++i) {
    if (s.iht.r(sec::UP + i - 1) >= 0.8f) {
      ref = i;
      break;
    }
  }
  if (ref == 0) return;
  float xu0 = s.iht.r(sec::UP + ref - 1), yu0 = s.ivt.r(sec::UP + ref - 1);
  float xl0 = s.iht.r(sec::LO + ref - 1), yl0 = s.ivt.r(sec::LO + ref - 1);
  for (int i = ref + 1; i <= n - 1; ++i) {
    float xu = s.iht.r(sec::UP + i - 1), xl = s.iht.r(sec::LO + i - 1);
    s.ivt.set(sec::UP + i - 1, yu0 - yu0 * (xu - xu0) / (1.0f - xu0));
    s.ivt.set(sec::LO + i - 1, yl0 - yl0 * (xl - xl0) / (1.0f - xl0));
  }
}

}  // namespace

void close_surface_points(int n) {
  State& s = st();
  s.iht.set(sec::UP, 0.0f);
  s.ivt.set(sec::UP, 0.0f);
  s.iht.set(sec::LO, 0.0f);
  s.ivt.set(sec::LO, 0.0f);
  s.iht.set(sec::UP + n - 1, 1.0f);
  s.ivt.set(sec::UP + n - 1, 0.0f);
  s.iht.set(sec::LO + n - 1, 1.0f);
  s.ivt.set(sec::LO + n - 1, 0.0f);
}

// ---------------------------------------------------------------------------
// The 5-digit mean lines.

namespace {

// Integrals over theta of (x - m)^2 cos(theta) and (x - m)^2 cos(2 theta),
// x = (1 - cos theta) / 2, from 0 to th: the thin-airfoil coefficients A1 and
// A2 of the quadratic part of the mean-line slope.
struct QuadMoments {
  float m;
  float alpha() const { return (0.5f - m) * (0.5f - m) + 0.125f; }
  float beta() const { return -(0.5f - m); }
  static constexpr float gamma = 0.125f;
  float j1(float th) const {
    return alpha() * std::sin(th) + beta() * (th / 2.0f + std::sin(2.0f * th) / 4.0f) +
           gamma / 2.0f * (std::sin(th) + std::sin(3.0f * th) / 3.0f);
  }
  float j2(float th) const {
    return alpha() * std::sin(2.0f * th) / 2.0f +
           beta() / 2.0f * (std::sin(th) + std::sin(3.0f * th) / 3.0f) +
           gamma * (th / 2.0f + std::sin(4.0f * th) / 8.0f);
  }
};

// Ratio k2/k1 of the reflexed line that puts its maximum at p.
float reflex_ratio(float m, float p) {
  return (3.0f * (m - p) * (m - p) - m * m * m) / ((1.0f - m) * (1.0f - m) * (1.0f - m));
}

// Thin-airfoil moment about the quarter chord of the reflexed line, as
// A1 - A2 per unit k1 (zero for the reflexed line's own parameter).
float reflex_moment(float m, float p) {
  QuadMoments q{m};
  float th = std::acos(1.0f - 2.0f * m);
  float k = reflex_ratio(m, p);
  float fwd = q.j1(th) - q.j2(th);
  float aft = (q.beta() * PI / 2.0f - q.j1(th)) - (QuadMoments::gamma * PI / 2.0f - q.j2(th));
  return fwd + k * aft;
}

}  // namespace

float FiveDigitLine::y(float x) const {
  float c = m * m * m;
  if (!reflexed) {
    if (x < m) return (k1 / 6.0f) * (x * x * x - 3.0f * m * x * x + m * m * (3.0f - m) * x);
    return (k1 / 6.0f) * c * (1.0f - x);
  }
  float e = k * (1.0f - m) * (1.0f - m) * (1.0f - m);
  float d = (x - m) * (x - m) * (x - m);
  if (x < m) return (k1 / 6.0f) * (d - e * x - c * x + c);
  return (k1 / 6.0f) * (k * d - e * x - c * x + c);
}

float FiveDigitLine::slope(float x) const {
  float c = m * m * m;
  if (!reflexed) {
    if (x < m) return (k1 / 6.0f) * (3.0f * x * x - 6.0f * m * x + m * m * (3.0f - m));
    return -(k1 / 6.0f) * c;
  }
  float e = k * (1.0f - m) * (1.0f - m) * (1.0f - m);
  float q = 3.0f * (x - m) * (x - m);
  if (x < m) return (k1 / 6.0f) * (q - e - c);
  return (k1 / 6.0f) * (k * q - e - c);
}

SectionFault five_digit_line(int d1, int d2, int d3, FiveDigitLine& line) {
  if (d2 < 1 || d2 > 8) return {"5-DIGIT CAMBER POSITION DIGIT MUST BE 1 TO 8"};
  float p = 0.05f * static_cast<float>(d2);
  line = FiveDigitLine{};
  line.p = p;
  line.reflexed = d3 != 0;
  // The standard line's parameter: the root of m^3 - 3 m^2 + 6 p m - 3 p^2 = 0.
  float a = 6.0f * p - 3.0f;
  float b = 6.0f * p - 2.0f - 3.0f * p * p;
  float phi = ARCCOS((-b / 2.0f) / std::sqrt(-a * a * a / 27.0f));
  line.m = 2.0f * std::sqrt(-a / 3.0f) * std::cos(phi / 3.0f + 4.18879f) + 1.0f;
  if (line.reflexed) {
    // The reflexed line's own parameter: zero moment about the quarter chord.
    float lo = p + 1.0e-4f, hi = 0.999f;
    if (!(reflex_moment(lo, p) > 0.0f && reflex_moment(hi, p) < 0.0f))
      return {"NO REFLEXED MEAN LINE FOR THIS CAMBER POSITION"};
    for (int it = 0; it < 60 && hi - lo > 1.0e-7f; ++it) {
      float mid = 0.5f * (lo + hi);
      if (reflex_moment(mid, p) > 0.0f)
        lo = mid;
      else
        hi = mid;
    }
    line.m = 0.5f * (lo + hi);
    line.k = reflex_ratio(line.m, p);
  }
  // k1 for the design lift coefficient 0.15 d1: cl_i = pi A1 at the ideal angle.
  QuadMoments q{line.m};
  float th = std::acos(1.0f - 2.0f * line.m);
  float a1 = q.j1(th) + line.k * (q.beta() * PI / 2.0f - q.j1(th));
  line.k1 = 0.15f * static_cast<float>(d1) / a1;
  if (!std::isfinite(line.m) || !std::isfinite(line.k1) || !(line.m > p && line.m < 1.0f))
    return {"5-DIGIT MEAN LINE CANNOT BE FORMED"};
  return {};
}

// ---------------------------------------------------------------------------
// Generators.

namespace {

// Camber presets of a 5-digit section: the mean-line parameter and the
// position of maximum camber, which the scan of the mean line replaces. A
// first digit 0 gives a flat mean line: no camber.
void preset_camber(const FiveDigitLine& line, int d1) {
  st().ibwhv.set(sec::YCMAX, d1 == 0 ? 0.0f : line.m);
  st().ibwhv.set(sec::XC, line.p);
}

}  // namespace

SectionFault COORD4() {
  FourDigitLine line{0.01f * dig(1), 0.1f * dig(2)};
  float t = 0.1f * dig(3) + 0.01f * dig(4) + 0.001f * dig(5) + 0.0001f * dig(6);
  preset(1.1019f * t * t, t);
  st().ibwhv.set(sec::YCMAX, line.m);
  st().ibwhv.set(sec::XC, line.p);
  generate(1, sec::kStations, [t](float x) { return thickness4(t, x); }, line);
  return {};
}

SectionFault CORD4M() {
  FourDigitLine line{0.01f * dig(1), 0.1f * dig(2)};
  float t = 0.1f * dig(3) + 0.01f * dig(4);
  ModifiedThickness th = modified4(t, dig(6), 0.1f * dig(7));
  if (!th.fit()) return kUnfitted;
  preset(th.a0 * th.a0 / 2.0f, t);
  st().ibwhv.set(sec::YCMAX, line.m);
  st().ibwhv.set(sec::XC, line.p);
  generate(1, sec::kStations, [&th](float x) { return th.y(x); }, line);
  return {};
}

SectionFault COORD5() {
  FiveDigitLine line;
  SectionFault f = five_digit_line(dig(1), dig(2), dig(3), line);
  if (f.failed()) return f;
  float t = 0.1f * dig(4) + 0.01f * dig(5) + 0.001f * dig(6) + 0.0001f * dig(7);
  preset(1.1019f * t * t, t);
  preset_camber(line, dig(1));
  generate(1, sec::kStations, [t](float x) { return thickness4(t, x); }, line);
  return {};
}

SectionFault CORD5M() {
  FiveDigitLine line;
  SectionFault f = five_digit_line(dig(1), dig(2), dig(3), line);
  if (f.failed()) return f;
  float t = 0.1f * dig(4) + 0.01f * dig(5);
  ModifiedThickness th = modified4(t, dig(7), 0.1f * dig(8));
  if (!th.fit()) return kUnfitted;
  preset(th.a0 * th.a0 / 2.0f, t);
  preset_camber(line, dig(1));
  generate(1, sec::kStations, [&th](float x) { return th.y(x); }, line);
  return {};
}

SectionFault COORD1() {
  State& s = st();
  float t = 0.1f * dig(5) + 0.01f * dig(6) + 0.001f * dig(7) + 0.0001f * dig(8);
  float cli = 0.1f * dig(4);
  float mt = 0.4f, d1 = 2.157f, index = 4.0f;
  if (dig(2) == 8) {
    mt = 0.7f;
    d1 = 3.6833f;
    index = 3.0f;
  } else if (dig(2) == 9) {
    mt = 0.8f;
    d1 = 5.5283f;
    index = 3.0f;
  }
  ModifiedThickness th;
  th.t = t;
  th.mt = mt;
  th.d1 = d1 * t;
  th.a0 = std::sqrt(2.2038f) * t * index / 6.0f;
  if (!th.fit()) return kUnfitted;
  preset(th.a0 * th.a0 / 2.0f, t);
  s.ibwh.set(sec::CLI, cli);
  s.ibwh.set(sec::ALPHAI, 0.0f);
  s.ibwh.set(sec::ALPHA0, -s.consnt.r(consnt::RAD) * cli / (2.0f * s.consnt.r(consnt::PI)));
  generate(2, sec::kStations - 1, [&th](float x) { return th.y(x); }, SixSeriesLine(1.0f, cli));
  return {};
}

SectionFault COORD6() {
  State& s = st();
  float t = 0.1f * dig(6) + 0.01f * dig(7);
  float cli = 0.1f * dig(5);
  bool six_a = dig(4) > 0;
  float a = dig(8) < 1 ? 1.0f : 0.1f * dig(8);
  ModifiedThickness th;
  th.t = t;
  float dt = t - 0.06f;
  switch (dig(2)) {
    case 3:
      th.mt = 0.35f;
      th.d1 = six_a ? t : t * (0.46f - 0.6116f * dt);
      break;
    case 4:
      th.mt = 0.40f;
      th.d1 = six_a ? 1.04f * t : t * (0.523f - 0.6888f * dt);
      break;
    case 5:
      th.mt = 0.40f;
      th.d1 = six_a ? 1.17f * t : t * (0.65f - 0.8833f * dt);
      break;
    default:
      th.mt = 0.45f;
      th.d1 = t * (0.873f - 1.268f * dt);
      break;
  }
  float r = 0.01f * (68.682f * t * t + 0.0182f * t + 0.0014f);
  th.a0 = std::sqrt(2.0f * r);
  if (!th.fit()) return kUnfitted;
  preset(r, t);
  SixSeriesLine line(a, cli);
  float e = -s.consnt.r(consnt::RAD) * cli / (2.0f * s.consnt.r(consnt::PI));
  s.ibwh.set(sec::CLI, cli);
  s.ibwh.set(sec::ALPHAI, 0.0f);
  s.ibwh.set(sec::ALPHA0, e);
  if (a != 1.0f) {
    s.ibwh.set(sec::ALPHAI, e * line.h / (a + 1.0f));
    s.ibwh.set(sec::ALPHA0, e + s.ibwh.r(sec::ALPHAI));
  }
  generate(2, sec::kStations - 1, [&th](float x) { return th.y(x); }, line);
  if (six_a) straight_trailing_edge(sec::kStations);
  return {};
}

SectionFault CORDSP(View<lay::SurfI> rec) {
  State& s = st();
  int shape = dig(1);
  float f = (100 * dig(2) + 10 * dig(3) + dig(4)) / 1000.0f;
  float t = (100 * dig(5) + 10 * dig(6) + dig(7)) / 1000.0f;
  float h = (100 * dig(8) + 10 * dig(9) + dig(10)) / 1000.0f;
  preset(0.0f, t);
  float xmax = f, ksharp = 0.0f;
  float radius = (t * t + 1.0f) / (4.0f * t);
  if (shape == 1) {
    ksharp = 1.0f / (f * (1.0f - f));
  } else if (shape == 3) {
    ksharp = (1.0f - h) / (f * (1.0f - f - h));
  } else {
    xmax = 0.5f;
    ksharp = 5.3333335f;
  }
  for (int i = 1; i <= sec::kStations; ++i) {
    float x = station(i), y;
    if (shape == 1)
      y = x <= f ? x * t / (2.0f * f) : t / 2.0f - (x - f) * t / (2.0f * (1.0f - f));
    else if (shape == 3)
      y = x < f          ? x * t / (2.0f * f)
          : x < f + h    ? t / 2.0f
                         : t / 2.0f - (x - f - h) * t / (2.0f * (1.0f - f - h));
    else
      y = t / 2.0f - radius + std::sqrt(radius * radius - (x - 0.5f) * (x - 0.5f));
    s.iht.set(sec::YUIN + i - 1, y);
    s.iht.set(sec::YLIN + i - 1, -y);
  }
  auto fill = [&rec](Wd<lay::SurfI> w, float v) {
    if (rec.r(w) == UNUSED) rec.set(w, v);
  };
  fill(surfi::TOVC, t);
  fill(surfi::XOVC, xmax);
  fill(surfi::TCEFF, t);
  fill(surfi::KSHARP, ksharp);
  fill(surfi::LERI, 0.0f);
  if (!rec.is_text(surfi::TYPE, "STRA")) fill(surfi::LERO, 0.0f);
  return {};
}

}  // namespace veldor
