// The section designation card: decoding the designation into a series code
// and digits, the standard chord stations, the generator of each series, the
// designation page, and the small linear solver of the generators.
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/airfoil.hpp"
#include "output/io.hpp"

namespace veldor {

namespace {

// The -1 for a non-digit keeps 0 usable as a real digit, so callers test for d >= 0.
int digit_of(char c) { return (c >= '0' && c <= '9') ? c - '0' : -1; }

// Digits go to the shared work area, numbered from 1; the generators read them back by the same
// positions, so a change of position in a decoder must be matched there.
void set_digit(int p, int d) { st().ibw.seti(sec::DIGIT + p, d); }
int dig(int p) { return st().ibw.ival(sec::DIGIT + p); }

// Codes 1 to 5: one position per column, blanks and points use none; the
// first hyphen turns the 4-digit and 5-digit codes into their modified codes.
SectionFault decode_digits(WordSpan card, int& code) {
  // A hyphen keeps its position without storing anything. 0012-64 fills positions 1-4, skips 5 and
  // puts 6 and 4 in positions 6 and 7; 0012.25 puts 2 and 5 in positions 5 and 6, which COORD4
  // reads as thickness 0.1225.
  int p = 0;
  bool hyphen = false;
  for (int col = 10; col <= 80; ++col) {
    ++p;
    if (p > 10) break;
    char c = card[col - 1].ch(0);
    int d = digit_of(c);
    if (d >= 0) {
      set_digit(p, d);
    } else if (c == ' ' || c == '.') {
      --p;
    } else if (c == '-') {
      // The 1-series is exempt because adding 1 to its code would select the 6-series. Its hyphen
      // just fills position 3, so 16-212 has its lift digit in position 4.
      if (code != 5) {
        if (hyphen) return {"DESIGNATION HOLDS MORE THAN ONE HYPHEN"};
        ++code;
      }
      hyphen = true;
    }
  }
  return {};
}

// Code 6: "A" marks the 6A section, a comma introduces the low-drag-range
// digit, and the mean-line digit follows "A=0." in position 8.
void decode_six(WordSpan card) {
  // Positions are fixed whatever parts the card gives: 3 is the low-drag digit, 4 the A flag, 5-7
  // lift and thickness, 8 the mean-line digit. Both 64-218 and 64A218 therefore put 2, 1, 8 in
  // positions 5-7.
  int p = 0;
  bool mean_part = false;
  for (int col = 10; col <= 80; ++col) {
    ++p;
    if (p > 8) break;
    char c = card[col - 1].ch(0);
    int d = digit_of(c);
    if (d >= 0 && p >= 1) set_digit(p, d);
    // This test must precede the next one: with no low-drag digit the A falls on position 3, and
    // moving to 4 first lets the flag be set.
    if (c == 'A' && p == 3) p = 4;
    if (c == 'A' && p == 4) set_digit(4, 1);
    if (c == 'A' && p > 4) --p;
    if (c == ' ') --p;
    if (c == ',') --p;
    if (c == '-' && p == 3) p = 4;
    if (c == '=') mean_part = true;
    // From the equals sign to the point no position is used up. In A=0.5 the 0 lands in position 8
    // and the 5 then replaces it. When no digit is given, position 8 stays 0 and COORD6 takes a =
    // 1.
    if (mean_part) {
      --p;
      // The blank was already backed off above, so this undoes the second decrement.
      if (c == ' ') ++p;
      if (c == '.') mean_part = false;
    }
    if (p < 0) p = 0;
  }
}

// Code 7: the shape number, then numbers of the form ##.# separated by
// hyphens, each stored right-justified in three positions.
void decode_shape(WordSpan card) {
  int pos = 0;
  bool first = true, have_shape = false;
  int idig[3] = {0, 0, 0};
  int nint = 0, frac = 0;
  bool point = false, have_frac = false;
  auto close_field = [&]() {
    int out[3];
    // With up to two digits before the point, the last one is the units digit: 2.5 is stored as 0,
    // 2, 5. Three digits are taken as they stand, so 300 equals 30.0.
    if (nint <= 2) {
      out[0] = nint == 2 ? idig[0] : 0;
      out[1] = nint >= 1 ? idig[nint - 1] : 0;
      out[2] = frac;
    } else {
      out[0] = idig[0];
      out[1] = idig[1];
      out[2] = idig[2];
    }
    for (int k = 0; k < 3 && pos < 10; ++k) set_digit(++pos, out[k]);
    nint = 0;
    frac = 0;
    point = have_frac = false;
  };
  for (int col = 10; col <= 80 && pos < 10; ++col) {
    char c = card[col - 1].ch(0);
    int d = digit_of(c);
    if (first) {
      if (d >= 0 && !have_shape) {
        set_digit(++pos, d);
        have_shape = true;
      } else if (c == '-' && have_shape) {
        first = false;
      }
      continue;
    }
    if (d >= 0) {
      if (!point) {
        if (nint < 3) idig[nint++] = d;
      } else if (!have_frac) {
        frac = d;
        have_frac = true;
      }
    } else if (c == '.') {
      point = true;
    } else if (c == '-') {
      close_field();
    }
  }
  // The last number has no hyphen behind it to close it.
  if (!first && pos < 10) close_field();
}

// Digits outside the method of the series.
SectionFault check_digits(int code) {
  auto band = [](int d) { return d >= 2 && d <= 6; };
  // Scratch only: the mean line is solved here for its fault, and the generator solves it again
  // for its values.
  FiveDigitLine line;
  switch (code) {
    case 2:
      if (!band(dig(7))) return {"MODIFIED 4-DIGIT THICKNESS POSITION DIGIT MUST BE 2 TO 6"};
      break;
    case 3:
      return five_digit_line(dig(1), dig(2), dig(3), line);
    case 4:
      if (!band(dig(8))) return {"MODIFIED 5-DIGIT THICKNESS POSITION DIGIT MUST BE 2 TO 6"};
      return five_digit_line(dig(1), dig(2), dig(3), line);
    case 5:
      if (dig(2) != 6 && dig(2) != 8 && dig(2) != 9)
        return {"1-SERIES PRESSURE-MINIMUM DIGIT MUST BE 6, 8 OR 9"};
      break;
    case 7: {
      int shape = dig(1);
      // Three digits hold tenths of a percent of chord: 3, 0, 0 gives 0.300.
      float f = (100 * dig(2) + 10 * dig(3) + dig(4)) / 1000.0f;
      float t = (100 * dig(5) + 10 * dig(6) + dig(7)) / 1000.0f;
      float h = (100 * dig(8) + 10 * dig(9) + dig(10)) / 1000.0f;
      if (!(t > 0.0f)) return {"SUPERSONIC SHAPE THICKNESS MUST BE ABOVE 0"};
      // CORDSP divides by f and by 1 - f for these shapes. Shape 2 is not tested, since its ridge
      // is fixed at mid-chord.
      if ((shape == 1 || shape == 3) && !(f > 0.0f && f < 1.0f))
        return {"SUPERSONIC SHAPE RIDGE POSITION MUST LIE BETWEEN 0 AND 100 PERCENT CHORD"};
      if (shape == 3 && !(f + h < 1.0f))
        return {"SUPERSONIC SHAPE FLAT PART MUST END BEFORE THE TRAILING EDGE"};
      break;
    }
    default:
      break;
  }
  return {};
}

// Hyphen positions are left out of the lists, and decimal thickness digits of the 4-digit and
// 5-digit series are not printed.
void designation_line(int code) {
  auto I = [](int p) { return fmt::I(dig(p)); };
  switch (code) {
    case 2:
      put(kListing, "(61X,'NACA ',4I1,' - ',2I1)", {I(1), I(2), I(3), I(4), I(6), I(7)});
      break;
    case 3:
      put(kListing, "(63X,'NACA ',5I1)", {I(1), I(2), I(3), I(4), I(5)});
      break;
    case 4:
      put(kListing, "(61X,'NACA ',5I1,' - ',2I1)", {I(1), I(2), I(3), I(4), I(5), I(7), I(8)});
      break;
    case 5:
      put(kListing, "(62X,'NACA ',2I1,' - ',3I1)", {I(1), I(2), I(4), I(5), I(6)});
      break;
    case 6:
      if (dig(3) == 0 && dig(4) == 0)
        put(kListing, "(63X,'NACA ',2I1,'-',3I1)", {I(1), I(2), I(5), I(6), I(7)});
      else if (dig(4) == 0)
        put(kListing, "(61X,'NACA ',2I1,',',I1,'-',3I1)", {I(1), I(2), I(3), I(5), I(6), I(7)});
      else if (dig(3) == 0)
        put(kListing, "(62X,'NACA ',2I1,'A',3I1)", {I(1), I(2), I(5), I(6), I(7)});
      else
        put(kListing, "(61X,'NACA ',2I1,',',I1,'A',3I1)", {I(1), I(2), I(3), I(5), I(6), I(7)});
      if (dig(8) > 0) put(kListing, "(65X,'A=0.',I1)", {I(8)});
      break;
    case 7:
      put(kListing,
          "(55X,'NACA S-',I1,'-',2I1,'.',I1,'-',2I1,'.',I1,'-',2I1,'.',I1)",
          {I(1), I(2), I(3), I(4), I(5), I(6), I(7), I(8), I(9), I(10)});
      break;
    default:
      put(kListing, "(63X,'NACA ',4I1)", {I(1), I(2), I(3), I(4)});
      break;
  }
}

}  // namespace

// Codes 2 and 4 are not chosen by the series character; they arise only from a hyphen met in
// decode_digits.
SectionFault DECODE(WordSpan card, int& code) {
  State& s = st();
  switch (card[7].ch(0)) {
    case '1': code = 5; break;
    case '4': code = 1; break;
    case '5': code = 3; break;
    case '6': code = 6; break;
    case 'S': code = 7; break;
    default: return {"SERIES CHARACTER IN CARD COLUMN 8 MUST BE 1, 4, 5, 6 OR S"};
  }
  // The decoders write only the positions they meet, so digits of an earlier card would otherwise
  // remain.
  for (int p = 1; p <= 10; ++p) set_digit(p, 0);
  SectionFault f;
  if (code == 6)
    decode_six(card);
  else if (code == 7)
    decode_shape(card);
  else
    f = decode_digits(card, code);
  for (int i = 0; i < sec::kStations; ++i) s.iwing.set(sec::X + i, kSectionStations[i]);
  s.ibw.seti(sec::N, sec::kStations);
  return f;
}

void section_table() {
  State& s = st();
  put(kListing,
      "(4X,'UPPER ABSCISSA',5X,'UPPER ORDINATE',5X,'LOWER ABSCISSA',5X,'LOWER ORDINATE',6X,"
      "'X-FRACTION CHORD',4X,'MEAN LINE',4X,'THICKNESS')");
  int n = s.ibw.ival(sec::N);
  for (int i = 1; i <= n; ++i) {
    // The work area holds half thickness, hence the doubling in the last column.
    put(kListing, "(8X,F8.5,11X,F8.5,10X,F8.5,10X,F8.5,13X,F8.5,10X,F8.5,6X,F8.5)",
        {fmt::R(s.iht.r(sec::UP + i - 1)), fmt::R(s.ivt.r(sec::UP + i - 1)),
         fmt::R(s.iht.r(sec::LO + i - 1)), fmt::R(s.ivt.r(sec::LO + i - 1)),
         fmt::R(s.iwing.r(sec::X + i - 1)), fmt::R(s.ibh.r(sec::YC + i - 1)),
         fmt::R(2.0f * s.ibh.r(sec::YT + i - 1))});
  }
}

void section_heading(bool theory) {
  State& s = st();
  if (theory)
    put(kListing,
        "(1H1,29X,'AUTOMATED STABILITY AND CONTROL METHODS PER APRIL 1976 VERSION OF VELDOR    ')");
  else
    put(kListing,
        "(1H1,29X,'AUTOMATED STABILITY AND CONTROL METHODS PER APRIL 1976 VERSION OF VELDOR   ')");
  const Word& letter = s.ibody[sec::LETTER];
  if (letter.is_text("W"))
    put(kListing, "(55X,'WING SECTION DEFINITION')");
  else if (letter.is_text("H"))
    put(kListing, "(50X,'HORIZONTAL TAIL SECTION DEFINITION')");
  else if (letter.is_text("V"))
    put(kListing, "(51X,'VERTICAL TAIL SECTION DEFINITION')");
  else if (letter.is_text("F"))
    put(kListing, "(52X,'VENTRAL FIN SECTION DEFINITION')");
}

SectionFault AIRFOL(View<lay::SurfI> rec) {
  State& s = st();
  int code = 1;
  SectionFault f = DECODE(s.ibody.words(sec::CARD), code);
  if (!f.failed()) f = check_digits(code);
  if (f.failed()) return f;
  // Shape 2 gets a ridge at 50.0 percent whatever the card says, before the designation is
  // printed.
  if (code == 7 && dig(1) == 2) {
    set_digit(2, 5);
    set_digit(3, 0);
    set_digit(4, 0);
  }
  // The designation is printed ahead of the generator, so a section that fails there still shows
  // its heading but no table.
  bool part = s.flolog.ival(flolog::LPART) != 0;
  if (part) {
    section_heading(false);
    designation_line(code);
  }
  switch (code) {
    case 2: f = CORD4M(); break;
    case 3: f = COORD5(); break;
    case 4: f = CORD5M(); break;
    case 5: f = COORD1(); break;
    case 6: f = COORD6(); break;
    case 7:
      // CORDSP stores only upper and lower ordinates; XYCORD converts them, with surface 0 to keep
      // it from printing.
      f = CORDSP(rec);
      if (!f.failed()) XYCORD(0, 0);
      break;
    default: f = COORD4(); break;
  }
  if (f.failed()) return f;
  if (part) section_table();
  return {};
}

bool SLEQ(float* a, float* x, const float* b, int n, int np1) {
  auto A = [a, n](int i, int j) -> float& { return a[(j - 1) * n + (i - 1)]; };
  // The right side becomes column n + 1, so callers need not fill it. The matrix is overwritten by
  // the solution.
  for (int i = 1; i <= n; ++i) A(i, n + 1) = b[i - 1];
  int rotations = 0;
  for (;;) {
    bool zero_pivot = false;
    for (int p = 1; p <= n; ++p) {
      float piv = A(p, p);
      // Only an exact zero counts as a bad pivot. The thickness fit needs this path, as its 3 by 3
      // system starts with a zero in the first row and column.
      if (piv == 0.0f) {
        zero_pivot = true;
        break;
      }
      for (int k = p + 1; k <= n + 1; ++k) A(p, k) /= piv;
      A(p, p) = 1.0f;
      for (int g = 1; g <= n; ++g) {
        if (g == p) continue;
        float f = A(g, p);
        for (int k = p + 1; k <= n + 1; ++k) A(g, k) -= f * A(p, k);
        A(g, p) = 0.0f;
      }
    }
    if (!zero_pivot) break;
    // At most n rotations are tried; for n = 3 the fourth zero pivot gives up.
    if (++rotations > n) {
      put(kListing, "(1H0,'*** WARNING - SLEQ ERRORS ***',/)");
      return false;
    }
    // Moves the last row to the top, right side included, and elimination restarts. Row operations
    // already done leave an equivalent system, and row order does not change the order of the
    // unknowns.
    for (int j = 1; j <= np1; ++j) {
      float last = A(n, j);
      for (int r = n; r > 1; --r) A(r, j) = A(r - 1, j);
      A(1, j) = last;
    }
  }
  // Overflow or NaN is caught before x is written, so x is unchanged whenever the result is false.
  for (int l = 1; l <= n; ++l) {
    if (!std::isfinite(A(l, n + 1))) {
      put(kListing, "(1H0,'*** WARNING - SLEQ ERRORS ***',/)");
      return false;
    }
  }
  for (int l = 1; l <= n; ++l) x[l - 1] = A(l, n + 1);
  return true;
}

}  // namespace veldor
