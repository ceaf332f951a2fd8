// The formatted-record writer. Real values are edited from the exact decimal
// expansion of their binary value, rounded to nearest with exact ties to the
// even digit (as the common Fortran run-time library does), so a printed
// field never depends on intermediate floating-point arithmetic.
//
// std::to_chars with a precision rounds the exact binary value in just this
// way, so each field converts its value once, at the precision the field
// shows. The digits stay in fixed buffers and a field is composed in place at
// the end of its record, so editing a number allocates nothing.
#include "output/format.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "output/format_parse.hpp"

namespace veldor::fmt {
namespace {

using detail::Node;
using detail::Op;

// Every value edited is a float or an int32 (number_of). Its exact decimal
// expansion has at most 149 decimals (2^-149 is the smallest denormal) and
// at most 112 significant digits, so a conversion at these precisions is
// exact and every further digit is zero.
constexpr int kExactDecimals = 149;
constexpr int kExactSignificant = 120;

// A digit string of `size` digits of which the first `n` are held in the
// buffer and the rest are zeros.
struct Digits {
  Digits() = default;
  Digits(const Digits&) = delete;  // p points into buf
  Digits& operator=(const Digits&) = delete;
  // Room for any double in fixed form with kExactDecimals decimals.
  char buf[320 + kExactDecimals];
  const char* p = buf;
  int n = 0;
  int size = 0;
};

// Appends digits [from, to) of d.
void append_digits(std::string& f, const Digits& d, int from, int to) {
  if (from >= to) return;
  const int held = std::clamp(d.n, from, to);
  f.append(d.p + from, static_cast<std::size_t>(held - from));
  f.append(static_cast<std::size_t>(to - held), '0');
}

// The digits of round(a 10^p), a >= 0 and p >= 0, as an integer without
// leading zeros (no digits when it rounds to zero).
void fixed_digits(double a, int p, Digits& d) {
  const int held = std::min(p, kExactDecimals);
  const auto r = std::to_chars(d.buf, d.buf + sizeof d.buf, a, std::chars_format::fixed, held);
  int n = 0;
  for (const char* c = d.buf; c < r.ptr; ++c) {
    if (*c == '.' || (n == 0 && *c == '0')) continue;
    d.buf[n++] = *c;
  }
  d.p = d.buf;
  d.n = n;
  d.size = n == 0 ? 0 : n + (p - held);
}

// a > 0 rounded to n >= 1 significant digits, 0.d1 d2 ... dn x 10^exp;
// returns exp (raised by one when the rounding carries into the next power
// of ten, the digits then being 1 and zeros).
int significant_digits(double a, int n, Digits& d) {
  const int held = std::min(n, kExactSignificant);
  const auto r = std::to_chars(d.buf, d.buf + sizeof d.buf, a, std::chars_format::scientific, held - 1);
  // "D.DDDDe+XX", or "De+XX" for one digit: the digits are made contiguous
  // by moving the first one over the point.
  const char* e = d.buf + (held > 1 ? held + 1 : 1);
  if (held > 1) d.buf[1] = d.buf[0];
  d.p = held > 1 ? d.buf + 1 : d.buf;
  d.n = held;
  d.size = n;
  int x = 0;
  for (const char* c = e + 2; c < r.ptr; ++c) x = 10 * x + (*c - '0');
  return (e[1] == '-' ? -x : x) + 1;
}

// The digits of round(a / 10^m), a > 0 and m > 0: rounding left of the
// units digit, which to_chars cannot do directly. (Only a negative scale
// factor larger than the decimals of an F field gets here.)
void scaled_down_digits(double a, int m, Digits& d) {
  Digits exact;
  const int x = significant_digits(a, kExactSignificant, exact);
  const int sig = x - m;  // significant digits kept
  if (sig >= 1) {
    const int rounded = significant_digits(a, sig, d);
    d.size = sig + (rounded - x);  // a carry adds a digit
    return;
  }
  // Rounding at the place just above the first digit gives 1 when a lies
  // above half that place (a tie goes to the even 0), further above gives 0.
  bool above_half = false;
  if (sig == 0) {
    above_half = exact.p[0] > '5';
    for (int k = 1; k < exact.n && !above_half && exact.p[0] == '5'; ++k) above_half = exact.p[k] != '0';
  }
  d.p = d.buf;
  d.buf[0] = '1';
  d.n = d.size = above_half ? 1 : 0;
}

struct Mode {
  int scale = 0;
  bool plus = false;
};

std::string_view sign_text(bool negative, const Mode& m) { return negative ? "-" : (m.plus ? "+" : ""); }

void stars(std::string& f, int w) { f.append(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

// Leading blanks that right-justify a text of len characters in w columns
// (w = 0: the minimal width); false when it does not fit (asterisks written).
bool pad(std::string& f, int len, int w) {
  if (w == 0) return true;
  if (len > w) {
    stars(f, w);
    return false;
  }
  f.append(static_cast<std::size_t>(w - len), ' ');
  return true;
}

// a followed by b, right-justified in w columns.
void justify(std::string& f, int w, std::string_view a, std::string_view b = {}) {
  if (!pad(f, static_cast<int>(a.size() + b.size()), w)) return;
  f.append(a);
  f.append(b);
}

// Infinity and NaN as the Fortran run-time library prints them.
void non_finite(std::string& f, double v, int w, const Mode& m) {
  if (std::isnan(v)) return justify(f, w, "NaN");
  const std::string_view sign = sign_text(std::signbit(v), m);
  const int room = w == 0 ? 9 : w - static_cast<int>(sign.size());
  if (room >= 8) return justify(f, w, sign, "Infinity");
  if (room >= 3) return justify(f, w, sign, "Inf");
  stars(f, w);
}

// Fw.d with scale factor k: the value times 10^k, d decimals.
void edit_f(std::string& f, double v, int w, int d, int k, const Mode& m) {
  if (!std::isfinite(v)) return non_finite(f, v, w, m);
  // The digits of round(|v| 10^(k+d)) as an integer.
  Digits n;
  const double a = std::fabs(v);
  if (a != 0.0) {
    if (k + d >= 0) fixed_digits(a, k + d, n);
    else scaled_down_digits(a, -(k + d), n);
  }
  const int whole = n.size > d ? n.size - d : 0;
  const bool need_zero = whole == 0 && d == 0;
  const std::string_view sign = sign_text(std::signbit(v), m);
  int len = static_cast<int>(sign.size()) + (whole > 0 ? whole : need_zero ? 1 : 0) + 1 + d;
  // The zero before the point of a value below one only when there is room.
  const bool lead = whole == 0 && !need_zero && (w == 0 || len < w);
  if (lead) ++len;
  if (!pad(f, len, w)) return;
  f.append(sign);
  if (whole > 0) append_digits(f, n, 0, whole);
  else if (need_zero || lead) f.push_back('0');
  f.push_back('.');
  if (whole > 0) {
    append_digits(f, n, whole, n.size);
  } else {
    f.append(static_cast<std::size_t>(d - n.size), '0');
    append_digits(f, n, 0, n.size);
  }
}

// The exponent part of E, D and ES editing.
struct Exponent {
  char head[2] = {};
  int nhead = 0;   // letter and sign, or the sign alone
  int zeros = 0;
  char digits[12] = {};
  int ndigits = 0;
  int size() const { return nhead + zeros + ndigits; }
  void append_to(std::string& f) const {
    f.append(head, static_cast<std::size_t>(nhead));
    f.append(static_cast<std::size_t>(zeros), '0');
    f.append(digits, static_cast<std::size_t>(ndigits));
  }
};

// False when the exponent x cannot be shown in e digits (e < 0: the default).
bool exponent_of(int x, int e, char letter, Exponent& out) {
  const unsigned ax = x < 0 ? 0u - static_cast<unsigned>(x) : static_cast<unsigned>(x);
  out.ndigits = static_cast<int>(std::to_chars(out.digits, out.digits + sizeof out.digits, ax).ptr - out.digits);
  const char sign = x < 0 ? '-' : '+';
  out.head[0] = letter;
  out.head[1] = sign;
  out.nhead = 2;
  if (e < 0) {
    if (ax <= 99) {
      out.zeros = 2 - out.ndigits;
    } else if (ax <= 999) {
      out.head[0] = sign;  // a three-digit exponent drops the letter
      out.nhead = 1;
    } else {
      return false;
    }
  } else {
    if (out.ndigits > e) return false;
    out.zeros = e - out.ndigits;
  }
  return true;
}

// Ew.dEe and Dw.d with scale factor k, or ESw.dEe (sci).
void edit_e(std::string& f, double v, int w, int d, int e, int k, bool sci, char letter, const Mode& m) {
  if (!std::isfinite(v)) return non_finite(f, v, w, m);
  if (sci) k = 1;
  if (!sci && (k <= -d || k > d + 1)) return stars(f, w);
  const int sig = k <= 0 ? d + k : d + 1;
  Digits r;
  r.size = sig;  // all zeros for a zero value
  int shown = 0;
  const double a = std::fabs(v);
  if (a != 0.0) shown = significant_digits(a, sig, r) - k;
  Exponent ex;
  if (!exponent_of(shown, e, letter, ex)) return stars(f, w);
  const std::string_view sign = sign_text(std::signbit(v), m);
  const int mant = k <= 0 ? 1 - k + sig : sig + 1;
  int len = static_cast<int>(sign.size()) + mant + ex.size();
  const bool lead = k <= 0 && (w == 0 || len < w);
  if (lead) ++len;
  if (!pad(f, len, w)) return;
  f.append(sign);
  if (lead) f.push_back('0');
  if (k <= 0) {
    f.push_back('.');
    f.append(static_cast<std::size_t>(-k), '0');
    append_digits(f, r, 0, sig);
  } else {
    append_digits(f, r, 0, k);
    f.push_back('.');
    append_digits(f, r, k, sig);
  }
  ex.append_to(f);
}

// Gw.dEe: F editing followed by blanks when the rounded magnitude lies in
// [0.1, 10^d), E editing (with the scale factor) otherwise.
void edit_g(std::string& f, double v, int w, int d, int e, int k, const Mode& m) {
  if (!std::isfinite(v)) return non_finite(f, v, w, m);
  const int n = e < 0 ? 4 : e + 2;
  int decimals = -1;
  if (d > 0) {
    const double a = std::fabs(v);
    if (a == 0.0) {
      decimals = d - 1;
    } else {
      Digits r;
      const int x = significant_digits(a, d, r);
      if (x >= 0 && x <= d) decimals = d - x;
    }
  }
  if (decimals < 0) return edit_e(f, v, w, d, e, k, false, 'E', m);
  if (w == 0) return edit_f(f, v, 0, decimals, 0, m);
  if (w - n <= 0) return stars(f, w);
  const std::size_t at = f.size();
  edit_f(f, v, w - n, decimals, 0, m);
  if (f[at] == '*') {
    f.resize(at);
    return stars(f, w);
  }
  f.append(static_cast<std::size_t>(n), ' ');
}

void edit_i(std::string& f, long long v, int w, int m_digits, const Mode& m) {
  const bool neg = v < 0;
  const unsigned long long a = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  char digits[24];
  const int nd = (a == 0 && m_digits == 0) ? 0 : static_cast<int>(std::to_chars(digits, digits + sizeof digits, a).ptr - digits);
  const int zeros = m_digits > nd ? m_digits - nd : 0;
  if (nd + zeros == 0) {
    f.append(static_cast<std::size_t>(w), ' ');
    return;
  }
  const std::string_view sign = sign_text(neg, m);
  if (!pad(f, static_cast<int>(sign.size()) + zeros + nd, w)) return;
  f.append(sign);
  f.append(static_cast<std::size_t>(zeros), '0');
  f.append(digits, static_cast<std::size_t>(nd));
}

// The text of a value under an A descriptor: a numeric item is a word
// holding four characters, first character in the low byte (kept in word).
std::string_view text_of(const Value& v, char (&word)[4]) {
  if (v.kind == Kind::Text) return v.t;
  if (v.kind == Kind::Logical) return v.l ? "T" : "F";
  std::uint32_t bits = v.kind == Kind::Integer ? static_cast<std::uint32_t>(v.i) : std::bit_cast<std::uint32_t>(v.r);
  for (int k = 0; k < 4; ++k) {
    const char c = static_cast<char>((bits >> (8 * k)) & 0xFFu);
    word[k] = (c >= ' ' && c <= '~') ? c : ' ';
  }
  return std::string_view(word, 4);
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

// Appends the field of one item under one data descriptor to f.
void edit(const Node& n, const Value& v, const Mode& m, std::string& f) {
  const int w = n.w;
  if (n.op == Op::A) {
    char word[4];
    const std::string_view s = text_of(v, word);
    if (w < 0) {
      f.append(s);
    } else {
      const std::size_t uw = static_cast<std::size_t>(w);
      if (uw <= s.size()) {
        f.append(s.substr(0, uw));
      } else {
        f.append(uw - s.size(), ' ');
        f.append(s);
      }
    }
    return;
  }
  if (n.op == Op::L) {
    const bool t = v.kind == Kind::Text ? (!v.t.empty() && (v.t[0] == 'T' || v.t[0] == 't')) : number_of(v) != 0.0;
    return justify(f, w, t ? "T" : "F");
  }
  if (v.kind == Kind::Text) return stars(f, w);
  if (n.op == Op::G && v.kind != Kind::Real) {
    if (v.kind == Kind::Logical) return justify(f, w, v.l ? "T" : "F");
    return edit_i(f, v.i, w, -1, m);
  }
  const double x = number_of(v);
  switch (n.op) {
    case Op::I: {
      if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) return stars(f, w);
      return edit_i(f, static_cast<long long>(x), w, n.d, m);
    }
    case Op::F: return edit_f(f, x, w, n.d, m.scale, m);
    case Op::E: return edit_e(f, x, w, n.d, n.e, m.scale, false, 'E', m);
    case Op::D: return edit_e(f, x, w, n.d, n.e, m.scale, false, 'D', m);
    case Op::ES: return edit_e(f, x, w, n.d, n.e, 0, true, 'E', m);
    case Op::G: return edit_g(f, x, w, n.d, n.e, m.scale, m);
    default: break;
  }
  stars(f, w);
}

// The buffer a field written over text already in the record is composed
// in; it keeps its capacity from one number to the next.
std::string& field_buffer() {
  thread_local std::string f;
  f.clear();
  return f;
}

class Writer {
 public:
  Writer(std::span<const Value> items, const RecordSink& sink) : items_(items), sink_(sink) {}

  bool more() const { return next_ < items_.size(); }
  bool item(const Node& n) {
    const Value& v = items_[next_++];
    if (pos_ < rec_.size()) {
      // Over text already written (after T or TL): composed apart, then laid over it.
      std::string& f = field_buffer();
      edit(n, v, mode_, f);
      return put(f);
    }
    // At or past the end of the record (the common case): composed in place.
    const std::size_t end = rec_.size(), gap = pos_ - end;
    if (written_ + gap > kMaxText) return false;
    // The field's width where it is known beforehand, so the record grows once.
    std::size_t width = n.w > 0 ? static_cast<std::size_t>(n.w) : 0;
    if (n.op == Op::A && n.w < 0 && v.kind == Kind::Text) width = v.t.size();
    room(pos_ + width);
    rec_.resize(pos_, ' ');
    edit(n, v, mode_, rec_);
    const std::size_t len = rec_.size() - pos_;
    written_ += gap + len;
    if (written_ > kMaxText) {
      rec_.resize(end);
      return false;
    }
    if (len == 0) rec_.resize(end);  // nothing written: the record does not grow
    else pos_ += len;
    return true;
  }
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
    sink_(rec_);
    rec_.clear();  // keeps its capacity for the next record
    pos_ = 0;
    return true;
  }
  void finish() { sink_(rec_); }

 private:
  // Writes s at the current position; the record grows only by what is written.
  // False once the statement has written an unreasonable amount of text.
  bool put(std::string_view s) {
    written_ += s.size() + (rec_.size() < pos_ ? pos_ - rec_.size() : 0);
    if (written_ > kMaxText) return false;
    if (s.empty()) return true;
    room(pos_ + s.size());
    if (rec_.size() <= pos_) {
      rec_.resize(pos_, ' ');
      rec_.append(s);
    } else {
      rec_.replace(pos_, std::min(s.size(), rec_.size() - pos_), s);
    }
    pos_ += s.size();
    return true;
  }
  // Room for a whole line of the listing at once rather than by doublings.
  void room(std::size_t end) {
    constexpr std::size_t kLine = 160;
    if (end > rec_.capacity()) rec_.reserve(std::max(end, kLine));
  }

  static constexpr std::size_t kMaxText = 4000000;  // characters one statement may write

  std::span<const Value> items_;
  const RecordSink& sink_;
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

void write(std::string_view format, std::span<const Value> items, const RecordSink& sink) {
  const detail::Format& f = detail::parsed(format);
  if (!f.error.empty()) {
    sink(fault_record(format, f.error));
    return;
  }
  Writer w(items, sink);
  detail::Walk<Writer> walk(f, w);
  const detail::WalkResult r = walk.run();
  w.finish();
  if (r == detail::WalkResult::NoData)
    sink(fault_record(format, "NO DATA DESCRIPTOR FOR THE REMAINING ITEMS"));
  else if (r != detail::WalkResult::Done)
    sink(fault_record(format, "REPEAT COUNTS TOO LARGE"));
}

void write(std::string_view format, std::span<const Value> items, std::vector<std::string>& out) {
  write(format, items, [&out](std::string_view r) { out.emplace_back(r); });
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
