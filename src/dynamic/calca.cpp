// Closed-form supersonic angle-of-attack-rate functions of a tapered wing
// whose leading edge is subsonic and whose tips are streamwise (linearised
// theory): the four functions from which CLAD and CMAD of the wing or the
// horizontal tail are formed.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dynamic/methods.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

// Elliptic-integral functions of the trailing-edge parameter n and of the
// leading-edge parameter m.
// chart-data: published
constexpr Chart1 fig_egin{"QEGIN", "CALCA",
    {0, 0.025, 0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {1, 1, 0.996, 0.984, 0.969, 0.951, 0.912, 0.868, 0.827, 0.782, 0.743, 0.706, 0.669, 0.637},
    {1, 1}};
// chart-data: published
constexpr Chart1 fig_gm{"QGM", "CALCA",
    {0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {1, 0.984, 0.96, 0.883, 0.802, 0.728, 0.657, 0.595, 0.54, 0.495, 0.459, 0.425}, {1, 1}};
// chart-data: published
constexpr Chart1 fig_kgin{"QKGIN", "CALCA",
    {0, 0.025, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {0.14, 0.198, 0.229, 0.272, 0.305, 0.334, 0.358, 0.381, 0.401, 0.424, 0.444, 0.464, 0.501,
     0.537, 0.571, 0.605, 0.637},
    {1, 1}};
// chart-data: published
constexpr Chart1 fig_edm{"QEDM", "CALCA",
    {0, 0.025, 0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {1, 1, 0.997, 0.985, 0.969, 0.952, 0.913, 0.87, 0.827, 0.782, 0.743, 0.707, 0.669, 0.637},
    {1, 1}};

double sq(double x) { return x * x; }
double cu(double x) { return x * x * x; }
double p4(double x) { return sq(sq(x)); }
double p5(double x) { return p4(x) * x; }
double root(double x) { return std::sqrt(x); }
// Half-integer powers 3/2, 5/2 and 7/2, formed with one square root: for 4 they are 8, 32 and 128.
// The argument must not be negative, which the range checks on m, r and D ensure for the calls
// below.
double p15(double x) { return x * std::sqrt(x); }
double p25(double x) { return x * x * std::sqrt(x); }
double p35(double x) { return x * x * x * std::sqrt(x); }

// The expressions hold terms singular at m = 1 and r = 1 that cancel in the
// sum; they are evaluated in double precision, in which the cancellation
// keeps four figures down to these distances from 1 (single precision loses
// every figure within 0.2 of m = 1).
constexpr double kNearSonicEdge = 0.003;
// r reaches 1 as the taper ratio reaches 1, so this limit excludes untapered and almost untapered
// wings.
constexpr double kNearUnitR = 1.0e-4;
// An inverse-sine argument this close beyond 1 is taken as rounding.
constexpr double kRounding = 1.0e-5;

}  // namespace

// Reduces the planform to the parameters m, q and r, evaluates the long sums Y1 to Y15 from them
// and combines these into four words. A false return at whatever stage leaves out unchanged,
// because it is written only after all the checks.
bool calca_functions(float mach, float aspect, float taper, float le_deg, CalcaWords& out) {
  const double pi = std::numbers::pi;
  const double M = mach, A = aspect, lam = taper;
  // The negated tests also reject arguments that are not numbers. Taper must exceed -1 because 1 +
  // lam is a divisor.
  if (!(M > 1.0) || !(A > 0.0) || !(lam > -1.0)) return false;
  const double B = std::sqrt(M * M - 1.0);
  const double tL = std::tan(static_cast<double>(le_deg) * std::numbers::pi / 180.0);
  // An unswept or forward-swept leading edge is turned away here, since m divides by its tangent.
  if (!(tL > 0.0)) return false;
  // Below 1 the leading edge lies inside the Mach cone. Mach 1.5 gives B = 1.118, and a sweep of
  // 60 degrees gives tL = 1.732, so m is 0.6455.
  const double m = B / tL;
  const double te = tL - (4.0 / A) * (1.0 - lam) / (1.0 + lam);
  const double q = 4.0 * m / ((lam + 1.0) * A * B);
  // Equals te / tL, the ratio of the trailing-edge to the leading-edge tangent. With the same
  // edge, aspect ratio 2 and taper 0.25, te is 0.532, q is 0.924 and r is 0.307. A swept-forward
  // trailing edge makes r negative.
  const double r = 1.0 - (1.0 - lam) * q;
  const double m1 = m + 1.0, mm = 1.0 - m, r1 = r + 1.0, mr = m + r;
  const double P = m * q + r * m1;
  const double rq1 = r + 1.0 + q, r1q = r + 1.0 - q, m1q = m + 1.0 - q;
  // The first factor equals lam * q, so D is zero for a pointed tip and the terms with root(D) or
  // p15(D) drop out. In the example above D is about 0.231 * 1.82 = 0.42.
  const double D = (r + q - 1.0) * ((m - 1.0) * q + m1 * r1);
  // Since 1 - r is (1 - lam) * q, this is q squared times (1 + lam + lam squared). It is therefore
  // positive for the accepted planforms and can serve as a divisor; for taper 0.25 it is 1.3125 q
  // squared.
  const double Q = sq(1.0 - r) - 3.0 * (1.0 - r) * q + 3.0 * q * q;

  // Trailing-edge parameter: B over the trailing-edge tangent; an unswept
  // trailing edge has none, and the terms that need it vanish.
  const bool has_n = te != 0.0;
  const double n = has_n ? B / te : 0.0;
  // True when the trailing edge is inside the Mach cone as well. Only then do V1, V2 and V3 add
  // anything; in the example n is 2.10 and all three are zero.
  const bool vn = n > 0.0 && n < 1.0;
  const double EGIN = has_n ? INTERX(fig_egin, static_cast<float>(n)) : 1.0;
  const double GM = INTERX(fig_gm, static_cast<float>(m));
  const double KGIN = has_n ? INTERX(fig_kgin, static_cast<float>(n)) : 1.0;
  const double EDM = INTERX(fig_edm, static_cast<float>(m));

  // These limits come before the first square root and inverse sine. They require a trailing edge
  // that is not swept forward, a taper ratio below 1, and a D that has a real root.
  if (!(r1 >= 0.0 && D >= 0.0 && r >= 0.0 && r < 1.0)) return false;
  // The first test also removes m of 1 and above, that is a sonic or supersonic leading edge, for
  // which the roots of mm would fail.
  if (mm < kNearSonicEdge || 1.0 - r < kNearUnitR) return false;

  // An argument beyond 1 by more than rounding has no angle: the planform
  // is rejected (ARCSIN says so on the listing).
  bool angles_ok = true;
  // On a bad argument the lambda reports, sets the flag and returns zero, so evaluation runs on
  // and the planform is refused at the final test. An argument of 1.000004 is clamped to 1,
  // whereas 1.00002 is refused.
  auto asinc = [&](double x) {
    if (std::fabs(x) > 1.0 + kRounding) {
      ARCSIN(static_cast<float>(x));
      angles_ok = false;
      return 0.0;
    }
    return std::asin(std::clamp(x, -1.0, 1.0));
  };

  const double a0 = 3.0 * (1.0 - (pi / 2.0) * KGIN);
  // The denominator vanishes when both charts give the same value, as at n = 1 where each reads
  // 0.637, or when there is no trailing-edge parameter and both are set to 1. The quotient is used
  // only under vn, which is false in these cases.
  const double a4 = (1.0 / EGIN - n * n * (1.0 / KGIN)) / (1.0 / KGIN - 1.0 / EGIN);
  const double F = r * 23.0 + cu(r) * -12.0 + p5(r) * 4.0;
  // T1, T2 and T3 are the angles shared by the sums below. For a pointed tip, where q = 1 - r,
  // their arguments come to -1, so T2 and T3 are zero and T1 is -pi / 2 minus the inverse sine of
  // r.
  const double T1 = asinc(((m * r + 1.0) * q + m1 * (sq(r) - 1.0)) / (q * mr)) - asinc(r);
  const double T2 = asinc((q - 1.0 - m * (r + q)) / mr) + pi / 2.0;
  // Kept by itself because it is needed twice: over rq1 * mr as the sine in T3, and over mr
  // squared beside root(D) in Y3, Y6 and Y8.
  const double S = 2.0 * (q - 1.0) + ((r - m) * (r + q) - mr);
  const double T3 = asinc(S / (rq1 * mr)) + pi / 2.0;
  // Trailing-edge correction that is subtracted in Y1; V2 does the same in Y5, and V3 is added in
  // Y8. The division by n is reached only when vn holds, so n is not zero there.
  const double V1 = vn ? ((2.0 - KGIN / EGIN - a4) * (r / q) + a0 +
                          (pi * (1.0 - n * n) / ((1.0 / KGIN - 1.0 / EGIN) * -4.0) + 1.0) *
                              (sq(r) / (2.0 * sq(q)))) *
                             (m * 8.0 * sq(q) / n)
                       : 0.0;
  const double V2 = vn ? (r * (1.0 - a4) + q * a0) * ((2.0 * m) / (n * 3.0)) : 0.0;
  const double V3 = vn ? (r * (1.0 - KGIN / EGIN) + q * a0) * (m / n) : 0.0;
  // Collects the leading-edge part, with powers of 1 - m and T2, and the trailing-edge part, with
  // powers of r squared - 1 and T1. Each part grows without limit near its own singular point, so
  // the terms should not be split off or reduced to single precision.
  const double Y1 =
      (((sq(m1q) * (-12.0 * cu(m) - 2.0 * p5(m) - m) +
         ((-23.0 * m + 12.0 * cu(m) - 4.0 * p5(m)) * P + (sq(m) * -27.0 - 3.0) * m1q) * P) /
            (cu(mr) * (sq(m1))) * root(D) +
        (2.0 * sq(m) + 3.0) * 3.0 / root(mm) * T2) *
           (root(m1) / cu(mm)) +
       p4(q) / cu(sq(r) - 1.0) *
           (3.0 * (3.0 + 2.0 * sq(r)) / root(1.0 - sq(r)) * T1 +
            ((P * F + (sq(r) * -27.0 - 3.0) * m1q) * P +
             sq(m1q) * (r + 2.0 * p5(r) + 12.0 * cu(r))) /
                (cu(mr) * cu(q)) * (root(D) * root(m1)) -
            F) -
       V1) *
      (GM * 3.0);
  // Y2 and Y3 supply the remaining parts of Y4: this one carries T2 and p15(D), the next one T3.
  // For a pointed tip both come to zero and Y4 rests on Y1 alone.
  const double Y2 =
      p15(D) *
          (((((2.0 - r) * m1 + m * q) * (m * 20.0) +
             (r * 9.0 - 1.0) * (2.0 * m + 3.0) * (q * 8.0)) *
                (r1 * -2.0 * mr) +
            (r1 * -6.0 * m1q + mr * -5.0 * r1q) *
                ((r - 2.0) * (sq(m)) * 5.0 + (2.0 * m + 3.0) * (sq(r) * 9.0 + r * -2.0 + 4.0))) /
           (p4(mr) * (sq(r1) * -6.0))) +
      ((mm * 8.0 * mr * (13.0 * cu(m) + (m * 27.0 + 3.0 + sq(m) * 37.0)) +
        (-3.0 * mm * m1q + 5.0 * m * mr) * (sq(m) * 21.0 + m * 14.0 + 12.0 + 13.0 * cu(m))) /
           (p4(mr) * (sq(mm) * 3.0)) * p15(D) +
       (-1.0 / root(mm) * T2 + (q - 1.0 - m * (r + q)) / -(sq(mr)) * root(D)) *
           (15.0 * (sq(m) * 3.0 + m * 6.0 + 8.0 + 3.0 * cu(m)) / (2.0 * cu(mm))));
  const double Y3 =
      (sq(rq1) / (-2.0 * root(r1)) * T3 + S / -(sq(mr)) * root(D)) *
      ((((2.0 - r) * m1 + m * q) * (m * 20.0) + (r * 9.0 - 1.0) * (2.0 * m + 3.0) * (q * 8.0)) *
           ((2.0 * r1) * r1q) +
       ((2.0 * m + 3.0) * (r * -2.0 + 4.0 + sq(r) * 9.0) + (r - 2.0) * (sq(m)) * 5.0) *
           (q * 4.0 * r1 + sq(r1q) * 5.0) +
       (m * -5.0 * m1 + (2.0 * m + 3.0) * (q * 9.0)) * (q * 16.0) * (sq(r1)));
  // Joins Y1, Y2 and Y3 under one common scale. The result goes only into w25, where it is added
  // after the factor with B squared, since its own scale already contains the division by B
  // squared.
  const double Y4 = ((1.0 / (-16.0 * cu(r1)) * Y3 + Y2) * (8.0 / (pi * 5.0 * p15(m1))) + Y1) *
                    (-(2.0 * sq(m)) / (sq(B) * A * Q * Q));
  // Counterpart of Y6: this sum is weighted with the GM chart value and Y6 with 8 / (pi *
  // p15(m1)), and Y7 adds the two.
  const double Y5 = root(D * m1) * ((1.0 + 2.0 * sq(m) + m * r * 5.0 + r * -2.0 * cu(m) -
                                     (m - 1.0) * (2.0 * sq(m) - 1.0) * q) /
                                    (-3.0 * sq(m - 1.0) * (sq(mr)))) +
                    (((sq(r) - 1.0) * (2.0 * sq(r) - 1.0) * m1 -
                      (m * r * 5.0 + 1.0 + (1.0 - m * r) * (2.0 * sq(r))) * q) *
                         q / (sq(sq(r) - 1.0) * 3.0 * (sq(mr))) * root(D * m1) +
                     cu(q) * (-5.0 * r + 2.0 * cu(r)) / (-3.0 * sq(sq(r) - 1.0)) -
                     cu(q) / (root(1.0 - sq(r)) * sq(sq(r) - 1.0)) * T1 + root(m1) / p25(mm) * T2) -
                    V2;
  const double Y6 =
      (3.0 - m) * mr * m1 / (cu(mr) * (r1 * 3.0 * mm)) * p15(D) +
      (1.0 / (-2.0 * root(mm)) * T2 + (q - 1.0 - m * (r + q)) / -(2.0 * sq(mr)) * root(D)) *
          ((m + 3.0) / (sq(mm))) -
      (sq(rq1) / (-16.0 * root(r1)) * T3 + S / -(sq(mr) * 8.0) * root(D)) *
          ((((2.0 * m + 3.0) * q - m * m1) * (2.0 * r1) + (m * (2.0 * r) + r * 3.0 + sq(m)) * r1q) /
           (sq(r1)));
  const double Y7 = (8.0 / (pi * p15(m1)) * Y6 + GM * 3.0 * Y5) * (m * 4.0 / (Q * B));
  // Same split as in Y7, but with EDM as the chart weight. Y8 enters w21 twice and Y7 once.
  const double Y8 =
      ((-p15(D) / (sq(mr) * mm * r1) -
        (sq(rq1) / (-16.0 * p15(r1)) * T3 + S / -(r1 * 8.0 * (sq(mr))) * root(D)) *
            ((q * -2.0 * r1 + (2.0 - r) * r1q) / r1) -
        (1.0 / (-2.0 * p15(mm)) * T2 +
         (q - 1.0 - m * (r + q)) / -((2.0 * mm) * (sq(mr))) * root(D)) *
            ((2.0 * m + 1.0) / mm)) *
           (8.0 / (pi * root(m1))) +
       EDM * (((m * q * mm + (m * 3.0 + r * 4.0 - r * sq(m))) * (sq(sq(r) - 1.0) * m) +
               (r * q * 3.0 - m * q * (sq(r) - 4.0) - r * (sq(r) - 1.0) * m1) * (r * q) *
                   sq(m - 1.0)) /
                  (sq(sq(r) - 1.0) * sq(m - 1.0) * (sq(mr))) * root(D * m1) +
              (2.0 + sq(r)) * cu(q) / (root(1.0 - sq(r)) * sq(sq(r) - 1.0)) * T1 +
              (-4.0 * r + cu(r)) * cu(q) / sq(sq(r) - 1.0) -
              (2.0 + sq(m)) * root(m1) / p25(mm) * T2 + V3)) *
      ((2.0 * m) / (Q * B));
  // Sole source of w15. The scale divides by B cubed, and the later factor B squared leaves 4 m /
  // (Q * B).
  const double Y9 = ((-1.0 / p15(mm) * T2 + ((((m - 1.0) * q + m * r + 1.0) * (r1 * 4.0) +
                                              ((2.0 * r1) * m1q - r1q * mr) * ((m - 1.0) * rq1)) /
                                                 (r1 * 4.0 * mm * (sq(mr))) * root(D) +
                                             cu(rq1) / (8.0 * p15(r1)) * T3)) *
                         (8.0 / (pi * root(m1))) +
                     EDM * ((((sq(r) - 1.0) * m1 + sq(q) * (m - 1.0)) * (m * r + 1.0) +
                             (sq(r) - 1.0) * (sq(m) - 1.0) * (2.0 * q)) /
                                ((m - 1.0) * (sq(r) - 1.0) * (sq(mr))) * root(D * m1) +
                            cu(q) / (root(1.0 - sq(r)) * (sq(r) - 1.0)) * T1 -
                            r * cu(q) / (sq(r) - 1.0) + p15(m1 / mm) * T2)) *
                    (m * 4.0 / (Q * cu(B)));
  // Common scale of Y11 and Y12, applied with a minus sign in Y13. Together with the factor B
  // squared in w26 it becomes 6 m squared / (B squared * A * Q squared).
  const double Y10 = sq(m) * 6.0 / (p4(B) * A * (Q * Q));
  // The chart-weighted part of the constant moment term. Its prefactor divides by the cubes of r
  // squared - 1 and m - 1, and the polynomials multiplied by these cubes restore the balance, so
  // signs and grouping must stay together.
  const double Y11 = (1.0 / (3.0 * cu(sq(r) - 1.0) * cu(m - 1.0) * p15(m1) * cu(mr)) *
                          (((5.0 * m + 2.0 * p5(m) - 7.0 * cu(m)) * cu(sq(r) - 1.0) +
                            sq(m1) * cu(m - 1.0) * q * (5.0 * r + 2.0 * p5(r) - 7.0 * cu(r))) *
                               (sq(P)) +
                           (sq(m1q) * (sq(m1) * cu(m - 1.0) * q * (r + cu(r) - 2.0 * p5(r)) -
                                       (2.0 * p5(m) - cu(m) - m) * cu(sq(r) - 1.0)) +
                            (sq(m1) * cu(m - 1.0) * q * (3.0 * p4(r) - 3.0) -
                             (3.0 * p4(m) - 3.0) * cu(sq(r) - 1.0)) *
                                (P * m1q))) *
                          root(D) +
                      p15(m1) / p25(mm) * T2 +
                      p4(q) * (5.0 * r + 2.0 * p5(r) - 7.0 * cu(r)) / (-3.0 * cu(sq(r) - 1.0)) -
                      p4(q) / p25(1.0 - sq(r)) * T1) *
                     (EDM * 3.0);
  // The part of the constant moment term without a chart value; each addend carries T3, T2,
  // root(D) or p15(D), so it vanishes for a pointed tip.
  const double Y12 =
      ((sq(rq1) / (-2.0 * root(r1)) * T3 + (r1 * -2.0 * m1q + mr * r1q) / -(sq(mr)) * root(D)) *
           (5.0 *
            ((sq(r) + q) * (6.0 * q + 4.0) -
             (-3.0 * r * (sq(q)) + (r * -10.0 * q + (r + 2.0)) - 3.0 * cu(r))) /
            (-8.0 * (sq(r1)))) +
       ((m * 10.0 + ((r + q) * mm + m1) * (r * 5.0)) * p15(D) / (cu(mr) * (r1 * mm)) +
        (-1.0 / root(mm) * T2 + (q * mm - (m * r + 1.0)) / -(sq(mr)) * root(D)) *
            ((m + 2.0) * 5.0 / (sq(mm))))) *
      (8.0 / (pi * 5.0 * root(m1)));
  const double Y13 = -((Y11 + Y12) * Y10);
  // The Mach number cancels in w25: at Mach 1.5, Y14 is 3.6, division by M squared gives 1.6, and
  // multiplication by B squared, 1.25, gives 2.
  const double Y14 = (2.0 * sq(M)) / (sq(B));
  // Enters w25 inside the bracket that is doubled by the factors of Y14, while Y4 stands outside
  // it.
  const double Y15 = ((sq(m) * 3.0 + 2.0) * root(m1) / p35(mm) * T2 +
                      (1.0 / (3.0 * cu(mr) * cu(sq(r) - 1.0) * cu(m - 1.0) * p15(m1)) *
                           ((sq(m1) * cu(m - 1.0) * q * (18.0 * r + 2.0 * p5(r) - 5.0 * cu(r)) -
                             (-2.0 * p5(m) + (-18.0 * m + 5.0 * cu(m))) * cu(sq(r) - 1.0)) *
                                (sq(P)) +
                            (sq(m1q) * ((4.0 * p5(m) + 11.0 * cu(m)) * cu(sq(r) - 1.0) +
                                        sq(m1) * cu(m - 1.0) * q * (4.0 * p5(r) + 11.0 * cu(r))) -
                             (sq(m1) * cu(m - 1.0) * q * (3.0 * p4(r) + sq(r) * 27.0) -
                              (3.0 * p4(m) + sq(m) * 27.0) * cu(sq(r) - 1.0)) *
                                 (P * m1q))) *
                           root(D) +
                       p4(q) * (18.0 * r + 2.0 * p5(r) - 5.0 * cu(r)) / (-3.0 * cu(sq(r) - 1.0)) +
                       (2.0 + sq(r) * 3.0) * p4(q) / (root(1.0 - sq(r)) * cu(sq(r) - 1.0)) * T1)) *
                     (3.0 * EDM) * (sq(m) * 3.0 / (sq(B) * A * Q * Q));
  const double w15 = sq(B) * Y9;
  const double w21 = Y8 + Y8 + Y7;
  const double w25 =
      sq(B) *
          (Y15 +
           ((-1.0 / root(mm) * T2 + (q * mm - (m * r + 1.0)) / -(sq(mr)) * root(D)) *
                ((sq(m) * 7.0 + m * 4.0 + 4.0) * 5.0 / cu(mm)) +
            ((((sq(r) * 3.0 + r * -4.0 + 8.0) * mm - (sq(m) * 3.0 + m * 4.0 + 8.0) * r1) *
                  (r1 * 6.0 * mm * m1q) +
              ((r * -3.0 + 2.0) * (q * -16.0 * r1) + (sq(r) * 3.0 + r * -4.0 + 8.0) * (r1q * 5.0)) *
                  (sq(mm) * mr) +
              (-9.0 * cu(m) + (sq(m) * 4.0 + m * 64.0 + 16.0)) * ((2.0 * sq(r1)) * mr)) /
                 (p4(mr) * (sq(mm) * (sq(r1)) * 3.0)) * p15(D) +
             (sq(rq1) / (-2.0 * root(r1)) * T3 +
              (r1 * -2.0 * m1q + r1q * mr) / -(sq(mr)) * root(D)) *
                 (((sq(r) * 3.0 + r * -4.0 + 8.0) * (sq(r1q)) +
                   (q * 4.0 + sq(r) * 3.0) * (q * 4.0 * r1)) *
                  5.0 / (-8.0 * cu(r1))))) *
               (4.0 / (pi * 5.0 * root(m1)))) *
          Y14 / (sq(M)) +
      Y4;
  const double w26 = sq(B) * Y13;
  if (!angles_ok || !std::isfinite(w15) || !std::isfinite(w21) || !std::isfinite(w25) ||
      !std::isfinite(w26))
    return false;
  // Narrowed to single precision only here, after the cancellation is done. The moment words come
  // in the order Mach term w25, then constant term w26, the reverse of the lift words.
  out.clad_const = static_cast<float>(w15);
  out.clad_mach = static_cast<float>(w21);
  out.cmad_mach = static_cast<float>(w25);
  out.cmad_const = static_cast<float>(w26);
  return true;
}

}  // namespace veldor
