// Parsing of edit-descriptor texts. Blanks are ignored outside literal and
// Hollerith text, commas between descriptors may be omitted, and letters may
// be in either case, so texts copied from old listings parse as they stand.
#include "output/format_parse.hpp"

#include <functional>
#include <memory>
#include <unordered_map>

namespace veldor::fmt::detail {
namespace {

// The bound also keeps repeat counts and widths well inside int, so the casts and the negation for
// P cannot overflow.
constexpr int kMaxCount = 100000;  // larger counts and widths are treated as faults
// list() calls itself once per group level, and has_data() and the walk recurse over the same
// tree, so this bound limits their stack use too. The outer parentheses are depth 0.
constexpr int kMaxDepth = 32;      // group nesting

// Recursive descent over one text: list() reads up to the closing parenthesis, item() builds one
// node and goes back to list() for a group. A fault sets err_ and the false results unwind the
// calls. An object serves one text, since p_ and err_ are not reset.
class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  Format parse() {
    Format f;
    skip_blanks();
    if (!eat('(')) {
      fail("FORMAT MUST START WITH (");
    } else {
      f.top = list(0);
    }
    if (!err_.empty()) {
      // A fault leaves a half-built tree, so it is dropped and error never comes with nodes to
      // walk.
      f.top.clear();
      f.error = err_;
      return f;
    }
    // The last match wins. In (I3,2(F8.4),3(A4)) the groups are nodes 1 and 2, so leftover items
    // resume at 3(A4), repeat count included. Without a group, revert stays 0 and the whole text
    // runs again.
    for (std::size_t k = 0; k < f.top.size(); ++k)
      if (f.top[k].op == Op::Group) f.revert = k;
    f.has_data = has_data(f.top);
    return f;
  }

 private:
  static bool has_data(const std::vector<Node>& v) {
    for (const Node& n : v)
      if (is_data(n.op) || (n.op == Op::Group && has_data(n.kids))) return true;
    return false;
  }

  // Only the first fault is kept, so a caller can report its own without hiding the cause: for
  // I999999 number() reports NUMBER TOO LARGE, and the WIDTH REQUIRED that follows is dropped.
  void fail(const char* what) {
    if (err_.empty()) {
      err_ = what;
      err_ += " AT COLUMN ";
      err_ += std::to_string(p_ + 1);
    }
  }
  bool ok() const { return err_.empty(); }
  void skip_blanks() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t')) ++p_;
  }
  // The next non-blank character in upper case, or 0 at the end.
  char peek() {
    skip_blanks();
    if (p_ >= s_.size()) return 0;
    char c = s_[p_];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  bool eat(char c) {
    if (peek() != c) return false;
    ++p_;
    return true;
  }
  static bool digit(char c) { return c >= '0' && c <= '9'; }
  // An unsigned number of contiguous digits after optional blanks; -1 if none.
  int number() {
    if (!digit(peek())) return -1;
    long v = 0;
    while (p_ < s_.size() && digit(s_[p_])) {
      v = v * 10 + (s_[p_] - '0');
      // Tested after each digit, so v stays below 1000010 however many digits follow.
      if (v > kMaxCount) {
        fail("NUMBER TOO LARGE");
        return -1;
      }
      ++p_;
    }
    return static_cast<int>(v);
  }
  int required_number(const char* what) {
    int n = number();
    if (n < 0) fail(what);
    return n;
  }

  std::vector<Node> list(int depth) {
    std::vector<Node> out;
    if (depth > kMaxDepth) {
      fail("GROUPS NESTED TOO DEEPLY");
      return out;
    }
    while (ok()) {
      char c = peek();
      if (c == 0) {
        fail("MISSING )");
        break;
      }
      if (c == ')') {
        ++p_;
        break;
      }
      if (c == ',') {
        ++p_;
        continue;
      }
      Node n;
      if (!item(n, depth)) break;
      out.push_back(std::move(n));
    }
    return out;
  }

  bool item(Node& n, int depth) {
    bool neg = false;
    if (peek() == '-' || peek() == '+') {
      neg = peek() == '-';
      ++p_;
      if (!digit(peek())) {
        fail("SIGN WITHOUT SCALE FACTOR");
        return false;
      }
    }
    const int count = number();
    // A result of -1 means either no digits or a number over the limit; only err_ tells them
    // apart.
    if (!ok()) return false;
    const char c = peek();
    if (c == 0) {
      fail("MISSING )");
      return false;
    }
    // P is handled ahead of the sign and zero checks because its number is a value, not a repeat:
    // -2P gives w = -2, and 0P is valid.
    if (c == 'P') {
      ++p_;
      if (count < 0) {
        fail("P WITHOUT SCALE FACTOR");
        return false;
      }
      n.op = Op::P;
      n.w = neg ? -count : count;
      return true;
    }
    if (neg) {
      fail("SIGN WITHOUT P");
      return false;
    }
    if (count == 0 && c != 'X') {
      fail("ZERO REPEAT COUNT");
      return false;
    }
    const int rep = count < 0 ? 1 : count;
    // A plain increment, because Hollerith and quoted text start at the very next character;
    // calling peek() here would swallow their leading blanks.
    ++p_;  // past c
    switch (c) {
      case 'H': return hollerith(n, count);
      case '\'':
      case '"':
        if (count >= 0) {
          fail("COUNT BEFORE LITERAL");
          return false;
        }
        return literal(n, c);
      case '(':
        n.op = Op::Group;
        n.rep = rep;
        n.kids = list(depth + 1);
        return ok();
      case 'X':
        n.op = Op::X;
        n.w = count < 0 ? 1 : count;
        return true;
      case '/':
        n.op = Op::Slash;
        n.rep = rep;
        return true;
      case ':':
        n.op = Op::Colon;
        return no_count(count);
      case 'T': return tab(n, count);
      case 'S':
        // A bare S acts as SS; eat('S') below merely consumes the second letter if there is one.
        n.op = Op::SS;
        if (eat('P')) n.op = Op::SP;
        else eat('S');
        return no_count(count);
      case 'B':
        if (eat('N')) n.op = Op::BN;
        else if (eat('Z')) n.op = Op::BZ;
        else {
          fail("UNKNOWN DESCRIPTOR B");
          return false;
        }
        return no_count(count);
      default: break;
    }
    n.rep = rep;
    switch (c) {
      case 'I':
        n.op = Op::I;
        n.w = required_number("WIDTH REQUIRED");
        if (eat('.')) n.d = required_number("DIGITS REQUIRED AFTER .");
        break;
      case 'L':
        n.op = Op::L;
        n.w = required_number("WIDTH REQUIRED");
        break;
      case 'A':
        n.op = Op::A;
        // The width is optional here: w stays -1 for a bare A, and the reader then uses the length
        // of the target.
        n.w = number();
        break;
      case 'F':
      case 'D':
        n.op = c == 'F' ? Op::F : Op::D;
        real_field(n, false);
        break;
      case 'E':
        n.op = Op::E;
        if (eat('S')) n.op = Op::ES;
        real_field(n, true);
        break;
      case 'G':
        n.op = Op::G;
        real_field(n, true);
        break;
      default:
        // Step back so that the column reported is that of the letter: in (Q5) p_ returns to 1 and
        // the message says column 2.
        --p_;
        fail("UNKNOWN DESCRIPTOR");
        return false;
    }
    return ok();
  }

  void real_field(Node& n, bool exponent) {
    n.w = required_number("WIDTH REQUIRED");
    if (!ok()) return;
    if (!eat('.')) {
      fail(". REQUIRED");
      return;
    }
    n.d = required_number("DIGITS REQUIRED AFTER .");
    if (ok() && exponent && peek() == 'E') {
      ++p_;
      n.e = required_number("EXPONENT DIGITS REQUIRED");
      if (n.e == 0) fail("ZERO EXPONENT DIGITS");
    }
  }

  bool no_count(int count) {
    if (count >= 0) fail("COUNT NOT ALLOWED HERE");
    return ok();
  }

  bool tab(Node& n, int count) {
    if (!no_count(count)) return false;
    n.op = Op::T;
    if (eat('L')) n.op = Op::TL;
    else if (eat('R')) n.op = Op::TR;
    n.w = required_number("POSITION REQUIRED");
    // Columns count from 1. The reader turns w - 1 into an unsigned offset, which would wrap for
    // 0.
    if (ok() && n.op == Op::T && n.w == 0) fail("T0 NOT ALLOWED");
    return ok();
  }

  // nH: the next n characters exactly, blanks included.
  bool hollerith(Node& n, int count) {
    if (count <= 0) {
      fail("H WITHOUT COUNT");
      return false;
    }
    if (s_.size() - p_ < static_cast<std::size_t>(count)) {
      fail("HOLLERITH TEXT RUNS PAST THE END");
      return false;
    }
    n.op = Op::Lit;
    // Taken by count alone, so commas, quotes and parentheses are plain characters: 4HA,B) yields
    // the text A,B) with its parenthesis.
    n.text.assign(s_.substr(p_, static_cast<std::size_t>(count)));
    p_ += static_cast<std::size_t>(count);
    return true;
  }

  // '...' or "...": a doubled quote stands for one quote.
  bool literal(Node& n, char q) {
    n.op = Op::Lit;
    while (p_ < s_.size()) {
      char c = s_[p_++];
      if (c == q) {
        if (p_ < s_.size() && s_[p_] == q) {
          n.text.push_back(q);
          ++p_;
          continue;
        }
        return true;
      }
      n.text.push_back(c);
    }
    fail("UNTERMINATED LITERAL");
    return false;
  }

  std::string_view s_;
  std::size_t p_ = 0;
  std::string err_;
};

}  // namespace

// The reference holds until a call with a new text finds the cache full and empties it, so do not
// keep it beyond the statement. Malformed texts are cached too, with their error. The map is
// shared by all callers and has no lock, so calls from several threads must not overlap.
const Format& parsed(std::string_view text) {
  // Page writers assemble texts at run time; the cache is bounded so that a
  // stream of distinct texts cannot grow it without limit.
  constexpr std::size_t kMaxCached = 4096;
  // Looked up by the text itself, so a text already parsed costs no copy.
  struct Hash {
    using is_transparent = void;
    // find() accepts a string_view only if both this hash and equal_to<> are transparent. Equal
    // string and string_view contents hash alike, so stored keys are found.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static std::unordered_map<std::string, std::unique_ptr<Format>, Hash, std::equal_to<>> cache;
  auto it = cache.find(text);
  if (it != cache.end()) return *it->second;
  if (cache.size() >= kMaxCached) cache.clear();
  auto f = std::make_unique<Format>(Parser(text).parse());
  return *cache.emplace(std::string(text), std::move(f)).first->second;
}

}  // namespace veldor::fmt::detail
