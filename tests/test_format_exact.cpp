// Real editing against an independent oracle: the writer converts each value
// once at the precision its field shows; the oracle below expands the exact
// binary value to all of its (at most 120) significant digits with printf
// and rounds that decimal string by hand, ties to even. Both must agree on
// every field, over some 100,000 seeded values of every kind: exact ties,
// floats next to decimal ties, values next to powers of ten, denormals, huge
// values and integers, under F, E, D, ES, 1PE and G at many widths,
// precisions, scale factors and exponent widths.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "output/format.hpp"

namespace veldor::fmt {
namespace {
namespace oracle {

// |v| = 0.digits x 10^exp, digits without leading or trailing zeros; empty for 0.
struct Decimal {
  std::string digits;
  int exp = 0;
};

Decimal expand(double v) {
  Decimal d;
  v = std::fabs(v);
  if (v == 0.0) return d;
  // Every float (and every int32) has an exact expansion of fewer than 120
  // significant digits, so this conversion is exact.
  char buf[160];
  std::snprintf(buf, sizeof buf, "%.120e", v);
  const char* e = buf;
  while (*e && *e != 'e') ++e;
  for (const char* c = buf; c < e; ++c)
    if (*c >= '0' && *c <= '9') d.digits.push_back(*c);
  d.exp = std::atoi(e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The expansion of the last value asked for is kept, as every value is
// edited under many descriptors in a row.
Decimal decimal_of(double v) {
  static std::uint64_t last_bits = ~std::uint64_t{0};
  static Decimal last;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(v));
  if (bits != last_bits) {
    last = expand(v);
    last_bits = bits;
  }
  return last;
}

// The value rounded to n significant digits (n may be 0 or negative: rounding
// at a position left of the first digit). Returns max(n, 1) digits when the
// rounding carries into the next power of ten (exp raised by one), else
// max(n, 0) digits; a result of zero has all digits '0'.
Decimal round_sig(const Decimal& x, int n) {
  Decimal r;
  r.exp = x.exp;
  if (n < 0 || x.digits.empty()) {
    r.digits.assign(n > 0 ? static_cast<std::size_t>(n) : 0, '0');
    return r;
  }
  const std::size_t keep = static_cast<std::size_t>(n);
  r.digits = x.digits.substr(0, keep);
  r.digits.resize(keep, '0');
  bool up = false;
  if (x.digits.size() > keep) {
    const char first = x.digits[keep];
    const bool rest = x.digits.size() > keep + 1;  // nonzero digits follow (no trailing zeros kept)
    if (first > '5' || (first == '5' && rest)) up = true;
    else if (first == '5') up = keep == 0 ? false : ((r.digits[keep - 1] - '0') % 2 == 1);
  }
  if (up) {
    std::size_t k = keep;
    while (k > 0 && r.digits[k - 1] == '9') r.digits[--k] = '0';
    if (k == 0) {  // all nines: the next power of ten
      r.digits.assign(keep > 0 ? keep : 1, '0');
      r.digits[0] = '1';
      ++r.exp;
    } else {
      ++r.digits[k - 1];
    }
  }
  if (r.digits.find_first_not_of('0') == std::string::npos) r.exp = x.exp;
  return r;
}

struct Mode {
  int scale = 0;
  bool plus = false;
};

std::string stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

// Right-justifies s in w columns; w = 0 means the minimal width.
std::string justify(const std::string& s, int w) {
  if (w == 0) return s;
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

const char* sign_text(bool negative, const Mode& m) { return negative ? "-" : (m.plus ? "+" : ""); }

// Infinity and NaN as the Fortran run-time library prints them.
std::string non_finite(double v, int w, const Mode& m) {
  if (std::isnan(v)) return justify("NaN", w);
  const bool neg = std::signbit(v);
  std::string s = sign_text(neg, m);
  const int room = w == 0 ? 9 : w - static_cast<int>(s.size());
  if (room >= 8) return justify(s + "Infinity", w);
  if (room >= 3) return justify(s + "Inf", w);
  return stars(w);
}

// Fw.d with scale factor k: the value times 10^k, d decimals.
std::string edit_f(double v, int w, int d, int k, const Mode& m) {
  if (!std::isfinite(v)) return non_finite(v, w, m);
  Decimal x = decimal_of(v);
  if (!x.digits.empty()) x.exp += k;
  Decimal r = round_sig(x, x.exp + d);
  // The digits of round(|v| 10^(k+d)) as an integer.
  std::string n = r.digits;
  if (n.empty() || n.find_first_not_of('0') == std::string::npos) n.clear();
  else if (r.exp + d > static_cast<int>(n.size())) n.append(static_cast<std::size_t>(r.exp + d) - n.size(), '0');
  std::string whole, frac;
  if (static_cast<int>(n.size()) > d) {
    whole = n.substr(0, n.size() - static_cast<std::size_t>(d));
    frac = n.substr(n.size() - static_cast<std::size_t>(d));
  } else {
    frac = std::string(static_cast<std::size_t>(d) - n.size(), '0') + n;
  }
  std::string s = sign_text(std::signbit(v), m);
  const bool need_zero = whole.empty() && d == 0;
  s += whole.empty() ? (need_zero ? "0" : "") : whole;
  s += '.';
  s += frac;
  if (whole.empty() && !need_zero && (w == 0 || static_cast<int>(s.size()) < w)) {
    std::size_t at = s.size() - static_cast<std::size_t>(d) - 1;
    s.insert(at, "0");
  }
  return justify(s, w);
}

// The exponent part of E, D and ES editing; empty when it cannot be shown.
std::string exponent_text(int x, int e, char letter) {
  const int ax = x < 0 ? -x : x;
  std::string digits = std::to_string(ax);
  std::string s;
  if (e < 0) {
    if (ax <= 99) {
      s = letter;
      s += x < 0 ? '-' : '+';
      if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    } else if (ax <= 999) {
      s = x < 0 ? "-" : "+";
    } else {
      return {};
    }
  } else {
    if (static_cast<int>(digits.size()) > e) return {};
    s = letter;
    s += x < 0 ? '-' : '+';
    digits.insert(0, static_cast<std::size_t>(e) - digits.size(), '0');
  }
  return s + digits;
}

// Ew.dEe and Dw.d with scale factor k, or ESw.dEe (sci).
std::string edit_e(double v, int w, int d, int e, int k, bool sci, char letter, const Mode& m) {
  if (!std::isfinite(v)) return non_finite(v, w, m);
  if (sci) k = 1;
  if (!sci && (k <= -d || k > d + 1)) return stars(w);
  const int sig = k <= 0 ? d + k : d + 1;
  Decimal x = decimal_of(v);
  Decimal r = round_sig(x, sig);
  const bool zero = x.digits.empty();
  const int shown = zero ? 0 : r.exp - k;
  std::string ex = exponent_text(shown, e, letter);
  if (ex.empty()) return stars(w);
  std::string mant;
  if (k <= 0) {
    mant = ".";
    mant.append(static_cast<std::size_t>(-k), '0');
    mant += r.digits;
  } else {
    mant = r.digits.substr(0, static_cast<std::size_t>(k)) + "." + r.digits.substr(static_cast<std::size_t>(k));
  }
  std::string s = std::string(sign_text(std::signbit(v), m)) + mant + ex;
  if (k <= 0 && (w == 0 || static_cast<int>(s.size()) < w)) s.insert(s.size() - mant.size() - ex.size(), "0");
  return justify(s, w);
}

// Gw.dEe: F editing followed by blanks when the rounded magnitude lies in
// [0.1, 10^d), E editing (with the scale factor) otherwise.
std::string edit_g(double v, int w, int d, int e, int k, const Mode& m) {
  if (!std::isfinite(v)) return non_finite(v, w, m);
  const int n = e < 0 ? 4 : e + 2;
  int decimals = -1;
  if (d > 0) {
    Decimal x = decimal_of(v);
    if (x.digits.empty()) {
      decimals = d - 1;
    } else {
      Decimal r = round_sig(x, d);
      if (r.exp >= 0 && r.exp <= d) decimals = d - r.exp;
    }
  }
  if (decimals < 0) return edit_e(v, w, d, e, k, false, 'E', m);
  if (w == 0) return edit_f(v, 0, decimals, 0, m);
  if (w - n <= 0) return stars(w);
  std::string f = edit_f(v, w - n, decimals, 0, m);
  if (f[0] == '*') return stars(w);
  return f + std::string(static_cast<std::size_t>(n), ' ');
}

}  // namespace oracle

// One real field, with its scale factor and sign mode given explicitly so
// that the fields of one format text do not depend on each other.
struct Spec {
  char kind;   // F, E, D, S (ES) or G
  int w, d, e, k;
  bool plus;

  std::string text() const {
    std::string s = plus ? "SP," : "SS,";
    s += std::to_string(k) + "P,";
    s += kind == 'S' ? std::string("ES") : std::string(1, kind);
    s += std::to_string(w) + "." + std::to_string(d);
    if (e > 0) s += "E" + std::to_string(e);
    return s;
  }
  std::string expected(double v) const {
    oracle::Mode m;
    m.scale = k;
    m.plus = plus;
    switch (kind) {
      case 'F': return oracle::edit_f(v, w, d, k, m);
      case 'E': return oracle::edit_e(v, w, d, e < 0 ? -1 : e, k, false, 'E', m);
      case 'D': return oracle::edit_e(v, w, d, -1, k, false, 'D', m);
      case 'S': return oracle::edit_e(v, w, d, e < 0 ? -1 : e, 0, true, 'E', m);
      default: return oracle::edit_g(v, w, d, e < 0 ? -1 : e, k, m);
    }
  }
};

// Narrow and wide fields, few and many digits, positive and negative scale
// factors (also beyond the decimals of an F field), three-digit exponents
// and fields wider than the exact expansion of any float.
const std::vector<Spec>& specs() {
  static const std::vector<Spec> s = {
      {'F', 8, 2, -1, 0, false},    {'F', 8, 4, -1, 0, false},   {'F', 12, 5, -1, 0, false},
      {'F', 6, 1, -1, 0, false},    {'F', 5, 0, -1, 0, false},   {'F', 4, 2, -1, 0, false},
      {'F', 0, 3, -1, 0, false},    {'F', 0, 0, -1, 0, false},   {'F', 15, 0, -1, 0, false},
      {'F', 48, 30, -1, 0, false},  {'F', 60, 50, -1, 0, true},  {'F', 200, 160, -1, 0, false},
      {'F', 10, 3, -1, 2, false},   {'F', 9, 2, -1, -1, false},  {'F', 9, 1, -1, -3, false},
      {'F', 12, 2, -1, -6, true},   {'F', 0, 0, -1, -5, false},  {'F', 50, 3, -1, 40, false},
      {'E', 12, 4, -1, 0, false},   {'E', 10, 3, -1, 0, false},  {'E', 9, 2, -1, 0, false},
      {'E', 7, 1, -1, 0, false},    {'E', 12, 4, 3, 0, false},   {'E', 10, 3, 1, 0, false},
      {'E', 0, 5, -1, 0, false},    {'E', 40, 30, -1, 0, false}, {'E', 140, 125, -1, 0, false},
      {'E', 12, 4, -1, -2, false},  {'E', 12, 4, -1, 2, false},  {'E', 11, 3, -1, 0, true},
      {'E', 14, 4, -1, 5, false},   {'D', 12, 4, -1, 0, false},  {'D', 13, 5, -1, -1, false},
      {'S', 12, 4, -1, 0, false},   {'S', 6, 0, -1, 0, false},   {'S', 14, 7, 3, 0, false},
      {'S', 0, 6, -1, 0, true},     {'S', 140, 125, -1, 0, false},
      {'E', 12, 4, -1, 1, false},   {'E', 10, 3, -1, 1, false},  {'E', 14, 6, 3, 1, false},
      {'E', 9, 1, -1, 1, true},     {'E', 8, 0, -1, 1, false},
      {'G', 12, 5, -1, 0, false},   {'G', 10, 3, -1, 0, false},  {'G', 8, 1, -1, 0, false},
      {'G', 15, 7, 3, 0, false},    {'G', 0, 4, -1, 0, false},   {'G', 12, 4, -1, 1, false},
      {'G', 13, 4, -1, 2, true},    {'G', 20, 9, -1, 0, false},  {'G', 140, 125, -1, 0, false},
      {'G', 7, 3, -1, 0, false},    {'G', 9, 0, -1, 0, false},
  };
  return s;
}

// All the fields of one value, one record each.
std::string format_text(bool with_g) {
  std::string f = "(";
  for (const Spec& s : specs()) {
    if (s.kind == 'G' && !with_g) continue;
    if (f.size() > 1) f += '/';
    f += s.text();
  }
  return f + ")";
}

// The values: each a float, or an int32 where integer is set.
struct Sample {
  double v;
  bool integer;
};

std::vector<Sample> samples(std::size_t count) {
  std::mt19937 g(20240629u);  // the engine's output is fixed by the standard
  auto bits = [&g](int n) { return static_cast<std::uint32_t>(g()) >> (32 - n); };
  auto of_bits = [](std::uint32_t b) { return static_cast<double>(std::bit_cast<float>(b)); };
  std::vector<Sample> out;
  // A few fixed values first: zeros, the ties named in the test table and
  // the extremes of the float range.
  for (double v : {0.0, -0.0, 0.125, 0.375, 2.5, 2.5e-5, 0.5, 1.5, 9.999996, 99999.5, 0.0999999, 5.0, 50.0,
                   500.0, 5000.0, 50000.0, 15.0, 25.0, 250.0, 2500.0, 35000.0, 45000.0, 55000.0,
                   static_cast<double>(std::numeric_limits<float>::max()),
                   static_cast<double>(std::numeric_limits<float>::min()),
                   static_cast<double>(std::numeric_limits<float>::denorm_min())}) {
    out.push_back({static_cast<double>(static_cast<float>(v)), false});
    out.push_back({-static_cast<double>(static_cast<float>(v)), false});
  }
  while (out.size() < count) {
    const std::uint32_t kind = bits(4);
    const bool neg = bits(1) != 0;
    double v = 0.0;
    bool integer = false;
    switch (kind) {
      case 0:
      case 1:
      case 2: {  // any finite float, denormals and huge values included
        std::uint32_t b = bits(31);
        if ((b >> 23) == 0xFF) b &= ~(1u << 30);
        v = of_bits(b);
        break;
      }
      case 3: v = of_bits(bits(23)); break;                    // denormal
      case 4: v = of_bits((0xC8u + bits(6) % 55) << 23 | bits(23)); break;  // above 1e22
      case 5:
      case 6: {  // an exact binary fraction: a tie at some decimal place
        const int j = 1 + static_cast<int>(bits(5) % 24);
        v = std::ldexp(static_cast<double>(bits(20) | 1u), -j);
        break;
      }
      case 7:
      case 8:
      case 9: {  // the float nearest a decimal tie such as 2.5E-5, or one beside it
        const int n = static_cast<int>(bits(6) % 50) - 12;
        const double t = (10.0 * static_cast<double>(bits(12)) + 5.0) * std::pow(10.0, -n);
        float f = static_cast<float>(t);
        const int step = static_cast<int>(bits(2)) - 1;
        if (step < 0) f = std::nextafter(f, 0.0f);
        if (step > 0) f = std::nextafter(f, std::numeric_limits<float>::infinity());
        v = f;
        break;
      }
      case 10:
      case 11: {  // next to a power of ten, or to one less a half unit (9.9995)
        const int n = static_cast<int>(bits(7) % 84) - 45;
        double t = std::pow(10.0, n);
        if (bits(1)) t *= 1.0 - 0.5 * std::pow(10.0, -static_cast<int>(1 + bits(3)));
        float f = static_cast<float>(t);
        for (std::uint32_t s = bits(2); s > 0; --s)
          f = std::nextafter(f, bits(1) ? 0.0f : std::numeric_limits<float>::infinity());
        v = f;
        break;
      }
      case 12: {  // a short decimal as read from a card
        char text[32];
        std::snprintf(text, sizeof text, "%u.%ue%d", bits(10), bits(8), static_cast<int>(bits(4)) - 8);
        v = std::strtof(text, nullptr);
        break;
      }
      case 13: {  // a whole float, often a few digits followed by zeros (a tie left of the point)
        v = static_cast<double>(static_cast<float>(bits(24)));
        if (bits(1)) v = static_cast<float>(static_cast<double>(bits(10)) * std::pow(10.0, bits(3)));
        break;
      }
      default:  // an int32 item
        v = static_cast<double>(static_cast<std::int32_t>(g()));
        integer = true;
        break;
    }
    out.push_back({neg ? -v : v, integer});
  }
  return out;
}

std::string hex(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%a", v);
  return b;
}

// The sanitizer build checks the memory use of the same fields on fewer
// values: it runs some twenty times slower.
#ifdef VELDOR_CHECKED
constexpr std::size_t kSamples = 10000;
#else
constexpr std::size_t kSamples = 100000;
#endif

GTEST_TEST(FormatExact, EveryFieldAgreesWithTheExactExpansion) {
  const std::vector<Spec>& all = specs();
  std::vector<const Spec*> without_g;
  for (const Spec& s : all)
    if (s.kind != 'G') without_g.push_back(&s);
  const std::string with_g_text = format_text(true), without_g_text = format_text(false);
  int failures = 0;
  std::size_t fields = 0;
  std::vector<std::string> recs;
  const std::string text(300, '#');
  std::size_t index = 0;
  for (const Sample& x : samples(kSamples)) {
    // An integer item under G is integer edited, so integers go without G.
    const std::int32_t i = static_cast<std::int32_t>(x.v);
    const Value item = x.integer ? I(i) : R(static_cast<float>(x.v));
    const std::size_t n = x.integer ? without_g.size() : all.size();
    const std::vector<Value> items(n, item);
    recs.clear();
    write(x.integer ? without_g_text : with_g_text, items, recs);
    ASSERT_EQ(recs.size(), n);
    for (std::size_t k = 0; k < n; ++k) {
      const Spec& s = x.integer ? *without_g[k] : all[k];
      const std::string want = s.expected(x.v);
      ++fields;
      if (recs[k] != want && ++failures <= 20)
        ADD_FAILURE() << "(" << s.text() << ") of " << hex(x.v) << (x.integer ? " (integer)" : "") << ": got '"
                      << recs[k] << "', exact '" << want << "'";
    }
    // Now and then one of the fields written over text already in the
    // record: it replaces just as many characters as it has.
    if (++index % 5 == 0) {
      const Spec& s = x.integer ? *without_g[index % without_g.size()] : all[index % all.size()];
      std::string want = s.expected(x.v);
      if (want.size() < text.size()) want += text.substr(want.size());
      const std::string got = write_string("(A,TL300," + s.text() + ")", {A(text), item});
      ++fields;
      if (got != want && ++failures <= 20)
        ADD_FAILURE() << "(" << s.text() << ") over text, of " << hex(x.v) << ": got '" << got << "', exact '" << want
                      << "'";
    }
  }
  EXPECT_EQ(failures, 0) << "of " << fields << " fields";
  EXPECT_GT(fields, 40 * kSamples);
}

}  // namespace
}  // namespace veldor::fmt
