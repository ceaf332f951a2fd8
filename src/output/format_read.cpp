// The formatted-record reader. Records shorter than the format reaches are
// read as if padded with blanks; numeric fields ignore blanks unless BZ is in
// force, and an all-blank numeric field reads as zero.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>

#include "output/format.hpp"
#include "output/format_parse.hpp"

namespace veldor::fmt {
namespace {

using detail::Node;
using detail::Op;

// A numeric field: sign, digits, optional point and digits, optional exponent
// ("E+02", "D2", "+2"). Without a point the last d digits are decimals; without
// an exponent the scale factor k divides by 10^k. Returns false if malformed.
bool parse_real(std::string_view f, bool zero_blanks, int d, int k, double& out) {
  // With BZ each blank becomes 0, so s keeps the length of f and the leading blanks counted in f
  // can be cut from s. The field "  1 2 " gives 001020, then 1020; without BZ it gives 12.
  std::string s;
  for (char c : f) {
    if (c == ' ') {
      if (zero_blanks) s.push_back('0');
    } else {
      s.push_back(c);
    }
  }
  // Leading blanks are never significant.
  if (zero_blanks) {
    std::size_t first = f.find_first_not_of(' ');
    s.erase(0, first == std::string_view::npos ? s.size() : first);
  }
  if (s.empty()) {
    out = 0.0;
    return true;
  }
  std::size_t p = 0;
  bool neg = false;
  if (s[p] == '+' || s[p] == '-') neg = s[p++] == '-';
  // The writer's infinite and undefined values: "Infinity" or "Inf", "NaN".
  std::string word = s.substr(p);
  for (char& c : word) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  if (word == "INF" || word == "INFINITY") {
    out = neg ? -HUGE_VAL : HUGE_VAL;
    return true;
  }
  if (word == "NAN" || (word.size() > 4 && word.starts_with("NAN(") && word.back() == ')')) {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  std::string mant;
  // Counts the mantissa digits before the decimal point; -1 means no point was seen.
  int point = -1;
  for (; p < s.size(); ++p) {
    const char c = s[p];
    if (c >= '0' && c <= '9') mant.push_back(c);
    else if (c == '.' && point < 0) point = static_cast<int>(mant.size());
    else break;
  }
  // Without digits, a lone sign reads as zero, while a bare point or other text is malformed.
  if (mant.empty()) return p == s.size() && point < 0 ? (out = 0.0, true) : false;
  long exp = 0;
  bool has_exp = false;
  if (p < s.size()) {
    char c = s[p];
    // The letter may be left out when a sign is present: 1.5+2 reads as 150.
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') {
      ++p;
    } else if (c != '+' && c != '-') {
      return false;
    }
    bool eneg = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) eneg = s[p++] == '-';
    for (; p < s.size(); ++p) {
      if (s[p] < '0' || s[p] > '9') return false;
      // Growth stops at six digits so that exp cannot overflow; later digits are still checked for
      // validity.
      if (exp < 100000) exp = exp * 10 + (s[p] - '0');
    }
    if (eneg) exp = -exp;
    has_exp = true;
  }
  // The digits are taken as a whole number and the power of ten makes up for it. 1.25E2 is 125
  // with 2 - 2 = 0, so 125; 12345 under F5.2 is 12345e-2, so 123.45; 12.5 under 1P is 125e-2, so
  // 1.25.
  long scale10 = exp;
  if (point >= 0) scale10 -= static_cast<long>(mant.size()) - point;
  else scale10 -= d;
  if (!has_exp) scale10 -= k;
  std::string text = mant + "e" + std::to_string(scale10);
  double v = 0.0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars gives the same code for overflow and underflow, so the sign of the exponent
  // decides: 1E400 becomes infinity and 1E-400 zero.
  if (res.ec == std::errc::result_out_of_range) v = scale10 > 0 ? HUGE_VAL : 0.0;
  else if (res.ec != std::errc()) return false;
  out = neg ? -v : v;
  return true;
}

bool parse_integer(std::string_view f, bool zero_blanks, long long& out) {
  double v = 0.0;
  for (char c : f)
    if (c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd') return false;
  if (!parse_real(f, zero_blanks, 0, 0, v)) return false;
  // The negated test refuses NaN as well as infinity. The bound lies just below 2^63, which keeps
  // the cast in range.
  if (!(std::fabs(v) < 9.2e18)) return false;
  out = static_cast<long long>(v);
  return true;
}

// The input side of Walk, which calls more(), item(), control() and next_record(). start() must
// load the first record before the walk. The scale factor and blank mode carry over from record to
// record until a descriptor changes them. A false result leaves its cause in status_. The supplier
// and targets are only referred to, so they must outlive the reader.
class Reader {
 public:
  Reader(const std::function<bool(std::string&)>& next, std::span<const Target> targets)
      : next_(next), targets_(targets) {}

  bool start() {
    if (!next_(rec_)) {
      status_ = ReadStatus::End;
      return false;
    }
    return true;
  }
  ReadStatus status() const { return status_; }
  bool more() const { return k_ < targets_.size(); }
  bool failed() const { return status_ != ReadStatus::Ok; }

  bool item(const Node& n) {
    // Walk asks more() before each item, so the index is in range.
    const Target& t = targets_[k_++];
    if (n.op == Op::A) return read_text(n, t);
    if (n.w <= 0) return fail();
    const std::string f = take(static_cast<std::size_t>(n.w));
    if (n.op == Op::L) return read_logical(f, t);
    if (t.kind == Kind::Text) return fail();
    // Field and target kinds may differ: both parsers deliver a double, and store() converts it
    // for the target.
    double v = 0.0;
    if (n.op == Op::I) {
      long long i = 0;
      if (!parse_integer(f, zero_blanks_, i)) return fail();
      v = static_cast<double>(i);
    } else if (!parse_real(f, zero_blanks_, n.d, scale_, v)) {
      return fail();
    }
    store(t, v);
    return true;
  }

  bool control(const Node& n) {
    switch (n.op) {
      // Literal text skips as many columns as it has characters; the record is not compared with
      // it.
      case Op::Lit: pos_ += n.text.size(); break;
      case Op::X:
      case Op::TR: pos_ += static_cast<std::size_t>(n.w); break;
      // Clamped at the first column because pos_ is unsigned. Moves to the right need no limit, as
      // take() supplies blanks there.
      case Op::TL: pos_ -= std::min(pos_, static_cast<std::size_t>(n.w)); break;
      case Op::T: pos_ = static_cast<std::size_t>(n.w - 1); break;
      case Op::P: scale_ = n.w; break;
      case Op::BN: zero_blanks_ = false; break;
      case Op::BZ: zero_blanks_ = true; break;
      default: break;  // sign control acts on output only
    }
    return true;
  }

  bool next_record() {
    pos_ = 0;
    if (!next_(rec_)) {
      status_ = ReadStatus::End;
      return false;
    }
    return true;
  }

  void format_fault() { status_ = ReadStatus::Error; }

 private:
  bool fail() {
    status_ = ReadStatus::Error;
    return false;
  }

  // The next w characters of the record, blank padded past its end.
  std::string take(std::size_t w) {
    std::string f(w, ' ');
    // After X or T the position may lie past the record, where the unsigned subtraction below
    // would wrap.
    if (pos_ < rec_.size()) {
      const std::size_t n = std::min(w, rec_.size() - pos_);
      std::memcpy(f.data(), rec_.data() + pos_, n);
    }
    pos_ += w;
    return f;
  }

  bool read_text(const Node& n, const Target& t) {
    const std::size_t len = t.kind == Kind::Text ? t.tlen : 4;
    const std::size_t w = n.w < 0 ? len : static_cast<std::size_t>(n.w);
    // For a four-character word, A6 on ABCDEF keeps CDEF, and A2 on AB gives AB and two blanks.
    std::string f = take(w);
    // A wide field gives its rightmost characters; a narrow one is blank padded.
    std::string s = w >= len ? f.substr(w - len) : f + std::string(len - w, ' ');
    if (t.kind == Kind::Text) {
      if (t.t) std::memcpy(t.t, s.data(), len);
      return true;
    }
    // Four characters into a numeric word, first character in the low byte.
    Word word;
    word.set_text(s);
    if (t.kind == Kind::Real && t.r) *t.r = word.real();
    if (t.kind == Kind::Integer && t.i) *t.i = word.integer();
    if (t.kind == Kind::Logical && t.l) *t.l = word.logical();
    return true;
  }

  // Only the first character after blanks and an optional point counts, so T, .TRUE. and TX are
  // all true. Unlike a numeric field, a blank one is an error.
  bool read_logical(const std::string& f, const Target& t) {
    std::size_t p = f.find_first_not_of(' ');
    if (p != std::string::npos && f[p] == '.') ++p;
    if (p == std::string::npos || p >= f.size()) return fail();
    const char c = f[p];
    bool v = false;
    if (c == 'T' || c == 't') v = true;
    else if (c != 'F' && c != 'f') return fail();
    if (t.kind == Kind::Text) return fail();
    store(t, v ? 1.0 : 0.0);
    if (t.kind == Kind::Logical && t.l) *t.l = v;
    return true;
  }

  // A null pointer discards the value, but its field has been consumed all the same.
  static void store(const Target& t, double v) {
    switch (t.kind) {
      case Kind::Real:
        if (t.r) {
          // Infinity is set explicitly for values beyond the float range; NaN fails the comparison
          // and goes through the cast.
          constexpr double kMax = std::numeric_limits<float>::max();
          constexpr float kInf = std::numeric_limits<float>::infinity();
          *t.r = std::fabs(v) > kMax ? (v > 0 ? kInf : -kInf) : static_cast<float>(v);
        }
        break;
      case Kind::Integer:
        if (t.i) {
          // Out-of-range values saturate, since casting them would be undefined; NaN ends up as
          // INT32_MAX. Others truncate toward zero, so -2.9 gives -2.
          if (!(std::fabs(v) < 2147483648.0)) *t.i = v < 0 ? INT32_MIN : INT32_MAX;
          else *t.i = static_cast<std::int32_t>(v);
        }
        break;
      case Kind::Logical:
        if (t.l) *t.l = v != 0.0;
        break;
      case Kind::Text: break;
    }
  }

  const std::function<bool(std::string&)>& next_;
  std::span<const Target> targets_;
  std::size_t k_ = 0;
  std::string rec_;
  std::size_t pos_ = 0;
  int scale_ = 0;
  bool zero_blanks_ = false;
  ReadStatus status_ = ReadStatus::Ok;
};

}  // namespace

ReadStatus read(std::string_view format, const std::function<bool(std::string&)>& next_record,
                std::span<const Target> targets) {
  const detail::Format& f = detail::parsed(format);
  if (!f.error.empty()) return ReadStatus::Error;
  Reader r(next_record, targets);
  // One record is consumed even when there are no targets.
  if (!r.start()) return ReadStatus::End;
  detail::Walk<Reader> walk(f, r);
  // An aborted walk has already set End or Error, which must stand. Running out of data
  // descriptors or steps is found by the walk itself, so the status is still Ok and becomes Error
  // here.
  if (walk.run() != detail::WalkResult::Done && !r.failed()) r.format_fault();
  return r.status();
}

}  // namespace veldor::fmt
