// The formatted-record writer. Real values are edited from the exact decimal
// expansion of their binary value, rounded to nearest with exact ties to the
// even digit (as the common Fortran run-time library does), so a printed
// field never depends on intermediate floating-point arithmetic.
#include "output/format.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "output/format_parse.hpp"

namespace veldor::fmt {
namespace {

using detail::Node;
using detail::Op;

// |v| = 0.digits x 10^exp, digits without leading or trailing zeros; empty for 0.
struct Decimal {
  std::string digits;
  int exp = 0;
};

Decimal decimal_of(double v) {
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

std::string edit_i(long long v, int w, int m_digits, const Mode& m) {
  const bool neg = v < 0;
  unsigned long long a = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  std::string digits = (a == 0 && m_digits == 0) ? std::string() : std::to_string(a);
  if (m_digits > 0 && static_cast<int>(digits.size()) < m_digits)
    digits.insert(0, static_cast<std::size_t>(m_digits) - digits.size(), '0');
  if (digits.empty()) return std::string(static_cast<std::size_t>(w), ' ');
  return justify(sign_text(neg, m) + digits, w);
}

// The text of a value under an A descriptor: a numeric item is a word
// holding four characters, first character in the low byte.
std::string text_of(const Value& v) {
  if (v.kind == Kind::Text) return std::string(v.t);
  if (v.kind == Kind::Logical) return v.l ? "T" : "F";
  std::uint32_t bits = v.kind == Kind::Integer ? static_cast<std::uint32_t>(v.i) : std::bit_cast<std::uint32_t>(v.r);
  std::string s(4, ' ');
  for (int k = 0; k < 4; ++k) {
    const char c = static_cast<char>((bits >> (8 * k)) & 0xFFu);
    if (c >= ' ' && c <= '~') s[static_cast<std::size_t>(k)] = c;
  }
  return s;
}

double number_of(const Value& v) {
  switch (v.kind) {
    case Kind::Real: return static_cast<double>(v.r);
    case Kind::Integer: return static_cast<double>(v.i);
    case Kind::Logical: return v.l ? 1.0 : 0.0;
    case Kind::Text: break;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

std::string edit(const Node& n, const Value& v, const Mode& m) {
  const int w = n.w;
  if (n.op == Op::A) {
    std::string s = text_of(v);
    if (w < 0) return s;
    const std::size_t uw = static_cast<std::size_t>(w);
    if (uw <= s.size()) return s.substr(0, uw);
    return std::string(uw - s.size(), ' ') + s;
  }
  if (n.op == Op::L) {
    const bool t = v.kind == Kind::Text ? (!v.t.empty() && (v.t[0] == 'T' || v.t[0] == 't')) : number_of(v) != 0.0;
    return justify(t ? "T" : "F", w);
  }
  if (v.kind == Kind::Text) return stars(w);
  if (n.op == Op::G && v.kind != Kind::Real) {
    if (v.kind == Kind::Logical) return justify(v.l ? "T" : "F", w);
    return edit_i(v.i, w, -1, m);
  }
  const double x = number_of(v);
  switch (n.op) {
    case Op::I: {
      if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) return stars(w);
      return edit_i(static_cast<long long>(x), w, n.d, m);
    }
    case Op::F: return edit_f(x, w, n.d, m.scale, m);
    case Op::E: return edit_e(x, w, n.d, n.e, m.scale, false, 'E', m);
    case Op::D: return edit_e(x, w, n.d, n.e, m.scale, false, 'D', m);
    case Op::ES: return edit_e(x, w, n.d, n.e, 0, true, 'E', m);
    case Op::G: return edit_g(x, w, n.d, n.e, m.scale, m);
    default: break;
  }
  return stars(w);
}

class Writer {
 public:
  Writer(std::span<const Value> items, std::vector<std::string>& out) : items_(items), out_(out) {}

  bool more() const { return next_ < items_.size(); }
  bool item(const Node& n) { return put(edit(n, items_[next_++], mode_)); }
  bool control(const Node& n) {
    switch (n.op) {
      case Op::Lit: return put(n.text);
      case Op::X:
      case Op::TR: pos_ += static_cast<std::size_t>(n.w); break;
      case Op::TL: pos_ -= std::min(pos_, static_cast<std::size_t>(n.w)); break;
      case Op::T: pos_ = static_cast<std::size_t>(n.w - 1); break;
      case Op::P: mode_.scale = n.w; break;
      case Op::SP: mode_.plus = true; break;
      case Op::SS: mode_.plus = false; break;
      default: break;  // BN and BZ act on input only
    }
    return true;
  }
  bool next_record() {
    out_.push_back(std::move(rec_));
    rec_.clear();
    pos_ = 0;
    return true;
  }
  void finish() { out_.push_back(std::move(rec_)); }

 private:
  // Writes s at the current position; the record grows only by what is written.
  // False once the statement has written an unreasonable amount of text.
  bool put(const std::string& s) {
    constexpr std::size_t kMaxText = 4000000;
    written_ += s.size() + (rec_.size() < pos_ ? pos_ - rec_.size() : 0);
    if (written_ > kMaxText) return false;
    if (s.empty()) return true;
    if (rec_.size() < pos_) rec_.resize(pos_, ' ');
    rec_.replace(pos_, std::min(s.size(), rec_.size() - pos_), s);
    pos_ += s.size();
    return true;
  }

  std::span<const Value> items_;
  std::vector<std::string>& out_;
  std::size_t next_ = 0;
  std::string rec_;
  std::size_t pos_ = 0;
  std::size_t written_ = 0;
  Mode mode_;
};

std::string fault_record(std::string_view format, const std::string& what) {
  std::string s = " *** FORMAT ERROR: ";
  s += what;
  s += " IN ";
  s += format;
  return s;
}

}  // namespace

void write(std::string_view format, std::span<const Value> items, std::vector<std::string>& out) {
  const detail::Format& f = detail::parsed(format);
  if (!f.error.empty()) {
    out.push_back(fault_record(format, f.error));
    return;
  }
  Writer w(items, out);
  detail::Walk<Writer> walk(f, w);
  const detail::WalkResult r = walk.run();
  w.finish();
  if (r == detail::WalkResult::NoData)
    out.push_back(fault_record(format, "NO DATA DESCRIPTOR FOR THE REMAINING ITEMS"));
  else if (r != detail::WalkResult::Done)
    out.push_back(fault_record(format, "REPEAT COUNTS TOO LARGE"));
}

std::string write_string(std::string_view format, std::span<const Value> items) {
  std::vector<std::string> recs;
  write(format, items, recs);
  std::string s;
  for (std::size_t k = 0; k < recs.size(); ++k) {
    if (k) s.push_back('\n');
    s += recs[k];
  }
  return s;
}

std::string write_string(std::string_view format, std::initializer_list<Value> items) {
  return write_string(format, std::span<const Value>(items.begin(), items.size()));
}

std::string field(std::string_view descriptors, const Value& v) {
  std::string text = "(";
  text += descriptors;
  text += ')';
  std::vector<std::string> recs;
  write(text, std::span<const Value>(&v, 1), recs);
  return recs.empty() ? std::string() : recs.front();
}

}  // namespace veldor::fmt
