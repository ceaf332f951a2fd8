/*
 * Turns file records into 80-column cards, searches them by column and converts pieces of their
 * text to values. A search that finds nothing gives column 81, which reads as a blank, so the
 * result can be used as a column without a check. Conversions return a value with an error code
 * and leave the reaction to the caller; REPTCT uses TOINT, which uses TODEC, so one parser reads
 * all numbers.
 */
#include "run/cards.hpp"

#include <cfloat>
#include <cmath>

#include "blocks/state.hpp"

namespace veldor {

Card Card::of(std::string_view record) {
  if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
  Card k;
  const std::size_t n = record.size() < k.c.size() ? record.size() : k.c.size();
  for (std::size_t i = 0; i < n; ++i) k.c[i] = record[i];
  return k;
}

std::string_view Card::cols(int first, int last) const {
  if (first < 1) first = 1;
  if (last > kCardCols) last = kCardCols;
  if (last < first) return {};
  return text().substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

bool READCD(int unit, Card& card) {
  std::string rec;
  if (!st().units.read(unit, rec)) return false;
  card = Card::of(rec);
  return true;
}

void write_card(int unit, const Card& card) { st().units.write(unit, card.text()); }

// The column bound ends the loop on a blank rest of card, since at() gives blanks past column 80
// too.
int SKIPBL(const Card& card, int col) {
  if (col < 1) col = 1;
  while (col <= kCardCols && card.at(col) == ' ') ++col;
  return col > kCardCols ? kCardCols + 1 : col;
}

int FINDCH(const Card& card, char ch, int col) {
  if (col < 1) col = 1;
  for (; col <= kCardCols; ++col)
    if (card.at(col) == ch) return col;
  return kCardCols + 1;
}

bool NMTEST(const Card& card, int col, std::string_view key) {
  for (std::size_t i = 0; i < key.size(); ++i)
    if (card.at(col + static_cast<int>(i)) != key[i]) return false;
  return true;
}

bool TEST(const Card& card, int col, std::string_view key) {
  return NMTEST(card, col, key) && card.at(col + static_cast<int>(key.size())) == ' ';
}

namespace {

// Digits are accumulated in double (a card holds at most 80 of them) and the
// exponent is capped, so that every text stays finite; the result is then
// checked against the float range.
constexpr int kExponentCap = 9999;

}  // namespace

// Gathers the digits before and after the point separately, then scales: "-1.25E2" gives whole 1,
// frac 25 and nfrac 2, so the mantissa is -1.25 and the result -125. A blank text gives 0 without
// an error.
RealResult TODEC(std::string_view text) {
  RealResult res;
  int sign = 0;
  double whole = 0.0, frac = 0.0;
  int nfrac = 0;
  bool point = false;
  int exp_sign = 0, exponent = 0;
  std::size_t k = 0;
  for (; k < text.size(); ++k) {
    const char ch = text[k];
    if (ch == ' ') continue;
    if (ch == '+' || ch == '-') {
      if (sign != 0) break;
      sign = ch == '-' ? -1 : 1;
    } else if (ch == '.') {
      point = true;
    } else if (is_digit(ch)) {
      const int d = ch - '0';
      if (!point) {
        whole = 10.0 * whole + d;
      } else {
        frac = 10.0 * frac + d;
        ++nfrac;
      }
    } else if (ch == 'E') {
      bool digits = false;
      for (++k; k < text.size(); ++k) {
        const char e = text[k];
        if ((e == '+' || e == '-') && exp_sign == 0 && !digits) {
          exp_sign = e == '-' ? -1 : 1;
        } else if (is_digit(e)) {
          digits = true;
          // The cap is tested before the step, so exponent stays below 100000 and cannot overflow.
          if (exponent < kExponentCap) exponent = 10 * exponent + (e - '0');
        } else {
          break;
        }
      }
      break;
    } else {
      res.err = 1;
      break;
    }
  }
  double mant = whole + frac * std::pow(10.0, -nfrac);
  if (sign < 0) mant = -mant;
  const int ex = (exp_sign < 0 ? -1 : 1) * (exponent > 400 ? 400 : exponent);
  double v = 0.0;
  // A zero mantissa skips the power, as 0E999 would otherwise be 0 times infinity, which is not a
  // number.
  if (mant != 0.0) v = mant * std::pow(10.0, ex);
  if (!(std::fabs(v) <= static_cast<double>(FLT_MAX))) {
    res.err = 1;
    v = 0.0;
  }
  res.value = static_cast<float>(v);
  return res;
}

// A point sets error 1 but the number is still converted: "2.5" gives 3 with error 1, while
// "25E-1" gives 3 without error. A text that TODEC rejects or a number beyond kMaxWhole sets error
// 2 instead.
IntResult TOINT(std::string_view text) {
  IntResult res;
  for (char ch : text)
    if (ch == '.') res.err = 1;
  const RealResult r = TODEC(text);
  if (r.err) res.err = 2;
  const double v = r.value;
  // This limit also keeps the cast below within 32 bits.
  if (!(std::fabs(v) <= static_cast<double>(kMaxWhole))) {
    res.err = 2;
    return res;
  }
  res.value = static_cast<std::int32_t>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
  return res;
}

LogResult TOLOG(std::string_view text) {
  LogResult res;
  // An error is assumed until a prefix matches; text after the prefix is not looked at.
  res.err = 1;
  std::size_t k = 0;
  while (k < text.size() && text[k] == ' ') ++k;
  const std::string_view t = text.substr(k);
  auto starts = [&t](std::string_view s) { return t.substr(0, s.size()) == s; };
  if (starts(".TRUE.") || starts(".T.")) {
    res.value = true;
    res.err = 0;
  } else if (starts(".FALSE.") || starts(".F.")) {
    res.value = false;
    res.err = 0;
  }
  return res;
}

// "3*1.5" gives count 3 and rest "1.5"; a count of 0 or an empty one, as in "*5", leaves count at
// 1.
RepeatResult REPTCT(std::string_view text) {
  RepeatResult res;
  res.rest = text;
  const std::size_t star = text.find('*');
  if (star == std::string_view::npos) return res;
  const IntResult n = TOINT(text.substr(0, star));
  res.err = n.err;
  if (n.value != 0) res.count = n.value;
  res.rest = text.substr(star + 1);
  return res;
}

}  // namespace veldor
