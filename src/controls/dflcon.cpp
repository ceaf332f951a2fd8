// Closed-form linear-theory coefficients of a supersonic trailing-edge control
// (DFLCON): lift, spanwise and chordwise moments and hinge moment per degree,
// in a constant-chord and a tapered form, each for a control whose outboard
// end is the surface tip and for one between two ends on the surface.
#include <cmath>

#include "blocks/state.hpp"
#include "controls/supersonic_controls.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace {

// The terms of one pass (the control's own parameters, or the mirrored ones).
struct Pass {
  // A, D, C and B are quotients over G, F, E and H in that order, and later products multiply
  // those back in, so a pass must set each divisor first. The constant-chord pass leaves B at
  // zero, since only the tapered form reads it.
  float G = 0, F = 0, E = 0, A = 0, D = 0, C = 0, B = 0, H = 0;
};

// One NaN or infinity discards the whole set, so a caller never gets a valid lift beside an
// unusable hinge moment.
bool finite(const ControlCoefficients& k) {
  return std::isfinite(k.lift) && std::isfinite(k.span_moment) &&
         std::isfinite(k.chord_moment) && std::isfinite(k.hinge);
}

// The quantities of a form that the assembly combines: the base parts (W, Z),
// the second-pass terms (V, end flag set), the end terms (U, N, Hend, end
// flag clear), the two passes and the switch conditions.
struct Terms {
  // k2 and the V terms are filled only for a control between two ends, the U, N and Hend terms
  // only for one that ends at the tip. The unused group stays zero and assemble does not read it.
  Pass k1, k2;
  float W1 = 0, W2 = 0, W3 = 0, W4 = 0, W5 = 0, W6 = 0, W7 = 0, W8 = 0, W9 = 0, W10 = 0;
  float Z1 = 0, Z2 = 0, Z3 = 0;
  float V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0, V6 = 0;
  float U1 = 0, U2 = 0, U3 = 0, U4 = 0, U5 = 0, N1 = 0, N2 = 0, Hend = 0;
  bool cond1 = false, cond2 = false;
};

// Adds the end contributions to the base parts that both cases share. Chord and hinge moments are
// summed as positive quantities and negated as they are stored, so the later corrections to them
// are subtracted while those to lift and span moment are added.
ControlCoefficients assemble(const Terms& t, bool between) {
  const Pass& k1 = t.k1;
  const Pass& k2 = t.k2;
  const float L0 = k1.H * t.W1 + t.Z1, M16 = k1.H * t.W7 + t.Z3, M12 = k1.H * t.W4 + t.Z2;
  const float C17 = k1.E * t.W10 + t.Z3;
  ControlCoefficients o;
  if (between) {
    o.lift = L0 + k2.H * t.V1;
    o.chord_moment = -(M16 + k2.H * t.V3);
    o.span_moment = M12 + k2.H * t.V2;
    o.hinge = -(C17 + k2.E * t.V6);
    // Between two ends the switched terms change the hinge moment alone; lift and the other
    // moments are already complete.
    if (t.cond1) o.hinge -= k1.G * t.W9 - k1.F * t.W8;
    if (t.cond2) o.hinge -= k2.G * t.V4 - k2.F * t.V5;
  } else {
    o.lift = L0 + t.Hend * t.U1;
    o.chord_moment = -(M16 + t.Hend * t.U3);
    o.span_moment = M12 + t.Hend * t.U2;
    o.hinge = -(C17 + t.Hend * t.U3);
    // At a tip the first switch corrects all four results, with the same amount taken from chord
    // and hinge moment. W5, W8 and W9 can be non-finite when the switch is off, so they must stay
    // behind it.
    if (t.cond1) {
      o.lift += k1.G * t.W2 - k1.F * t.W3;
      o.chord_moment -= k1.G * t.W9 - k1.F * t.W8;
      o.hinge -= k1.G * t.W9 - k1.F * t.W8;
      o.span_moment += k1.G * t.W5 - k1.F * t.W6;
    }
    if (t.cond2) o.hinge -= t.N1 * t.U4 - t.N2 * t.U5;
  }
  return o;
}

// Constant-chord form. al is the signed hinge parameter of the pass; a the
// unsigned one, p = 1 - a^2, s = sqrt|p|.
Pass constant_pass(float al, float a, float c, float p, float s) {
  Pass k;
  const float a2 = a * a, a4 = a2 * a2;
  // u equals (1 + (1 + al) c)(1 - (1 - al) c), so for positive c it is positive exactly when 1/c >
  // 1 - al, the switch condition of this pass. With a = 0.5 and c = 1 the first pass gives 1.25
  // and the mirrored one -0.75; the absolute values below keep the roots real there, and the
  // switches drop the results.
  const float u = 2.0f * al * c + 1.0f - p * c * c;
  const float w = p * c - al;
  const float th = ARCCOS(w);
  const float r = 1.0f / (PI * (1.0f - (1.0f - al) * c));
  const float v = std::sqrt(std::fabs(u)), z = std::sqrt(std::fabs(p * u));
  const float lam = std::log(std::fabs(al * c + 1.0f - v) / c);
  const float phi = ARCCOS(al);
  const float h7 = 7.0f * a2 - 2.0f * a4 + 1.0f;
  const float h8 = 2.0f * al + (1.0f + a2) * c;
  const float h10 = (7.0f - a2) * al;
  k.G = (z - w * th) * r / (1.0f + al);
  k.F = (c * s * lam + th) * r;
  k.E = ((al / PI) * phi + 1.0f - s / PI) / (1.0f + al);
  k.A = (r / ((1.0f + al) * 4.0f * p * k.G)) *
        ((h7 - h8 * 2.0f * c * p * p) * th + ((1.0f - a4) * c + h10) * z);
  k.D = (r / (2.0f * k.F)) * ((2.0f * al * c + 1.0f) * th / c - z + al * c * s * lam);
  k.C = (1.0f / ((1.0f + al) * p * 4.0f * k.E)) *
        (8.0f * al + 1.0f + a2 + (h7 / PI) * phi - (h10 / PI) * s);
  k.H = 0.5f;
  return k;
}

// For a control between two ends, lift before scaling reduces to 1 and chord moment to -0.5. With
// a = 0.5 and c = 1, W1 is 1.3333 and Z1 is -0.3333, so 0.5 W1 + Z1 + 0.5 V1 = 0.6667 - 0.3333 +
// 0.6667 = 1. This makes a quick check after a change.
ControlCoefficients constant_chord(float a, float c, float p, float s, bool between) {
  Terms t;
  t.k1 = constant_pass(a, a, c, p, s);
  if (between) t.k2 = constant_pass(-a, a, c, p, s);
  const float cp = c * p;
  t.W1 = 1.0f / cp;
  t.W2 = (1.0f - c * (1.0f - a)) / (2.0f * c * (1.0f - a));
  t.W3 = (1.0f - c * (1.0f - a)) / 2.0f;
  t.W4 = (4.0f * a + 1.0f) * t.W1 / (6.0f * cp);
  t.W5 = (2.0f / 3.0f) * t.W2 * (t.k1.A - a) / (c * (1.0f + a * a));
  t.W6 = (2.0f / 3.0f) * t.W3;
  t.W7 = (2.0f / 3.0f) * t.W1;
  t.W8 = (2.0f / 3.0f) * t.W3 * c * (t.k1.D - a);
  t.W9 = (2.0f / 3.0f) * t.W2;
  t.W10 = 1.0f / (3.0f * c * (1.0f - a));
  t.Z1 = (cp - 1.0f) / cp;
  t.Z2 = (3.0f * c * (1.0f - a) * p * (c * (1.0f + a) - 1.0f) - 4.0f * a) / (6.0f * c * c * p * p);
  t.Z3 = (3.0f * cp - 4.0f) / (6.0f * cp);
  // The Mach line from one end reaches the other end's region.
  const float ci = 1.0f / c;
  // With a = 0.5 and c = 1, 1/c = 1 exceeds 0.5 but not 1.5, so only the first switch is on.
  t.cond1 = ci > 1.0f - a;
  t.cond2 = ci > 1.0f + a;
  if (between) {
    t.V1 = t.W1;
    t.V2 = (1.0f - (1.0f - 4.0f * a) / (6.0f * cp)) * t.W1;
    t.V3 = (2.0f / 3.0f) * t.W1;
    t.V4 = (1.0f - c * (1.0f + a)) / (3.0f * c * (1.0f + a));
    t.V5 = (t.k2.D + a) * c * (1.0f - c * (1.0f + a)) / 3.0f;
    t.V6 = 1.0f / (3.0f * c * (1.0f + a));
  } else {
    // e is positive exactly when cond2 holds, which also puts g below 1. For a = 0.2 and c = 0.5,
    // e is 0.4 and g is 0.2. N1, N2 and N3 divide by e and count only behind that switch.
    const float e = 1.0f - (1.0f + a) * c;
    const float g = 2.0f * c * (1.0f + a) - 1.0f;
    const float l = std::sqrt(std::fabs((1.0f + a) * e * c));
    const float psi = ARCCOS(g);
    t.N1 = (0.5f / (PI * e)) * (2.0f * l - g * psi);
    t.N2 = (1.0f / (PI * e)) * (psi - 2.0f * l);
    const float N3 = (3.0f * (1.0f - 2.0f * a * c) * psi -
                      2.0f * (2.0f * c * (1.0f - 2.0f * a) + 1.0f) * l) /
                     (6.0f * PI * t.N2 * c * e);
    t.U1 = 1.0f / (2.0f * c * (1.0f + a));
    t.U2 = (1.0f - 5.0f / (12.0f * c * (1.0f + a))) * t.U1;
    t.U3 = (2.0f / 3.0f) * t.U1;
    t.U4 = (1.0f - c * (1.0f + a)) / (3.0f * c * (1.0f + a));
    t.U5 = (a + N3) * c * (1.0f - c * (1.0f + a)) / 3.0f;
    t.Hend = 0.5f;
  }
  return assemble(t, between);
}

// Tapered form, one pass with the signed parameters (al, be, ga); a2, b2sq,
// p, q, s of the unsigned inputs.
Pass tapered_pass(float al, float be, float ga, float b2sq, float p, float q, float s) {
  Pass k;
  const float s1 = std::sqrt(std::fabs(p * q)), s2 = std::sqrt(std::fabs(p / q));
  const float b2 = 1.0f + b2sq;
  const float d = al - be;
  const float eps = d >= 0.0f ? -1.0f : 1.0f;
  const float ab = al * be;
  const float L = 1.0f / (ga * (1.0f - be) - (1.0f - al));
  const float th1 = (ga / PI) * ARCCOS((p - ga * (1.0f - ab)) / (ga * d));
  const float th2 = (s2 / PI) * ARCCOS(((1.0f - ab) - ga * q) / d);
  // y is zero at ga = (1 - al) / (1 - be) and at ga = (1 + al) / (1 + be), and positive between
  // them. The denominator of L vanishes at the first of these, where the switch of the pass
  // changes over.
  const float y = 2.0f * ga * (1.0f - ab) - ga * ga * q - p;
  const float lam = ((1.0f - ga) * s / PI) *
                    std::log(std::fabs((al - be * ga + eps * std::sqrt(std::fabs(y))) / (1.0f - ga)));
  const float nu1 = ARCCOS(be) / PI, nu2 = ARCCOS(al) / PI;
  const float h4 = 3.0f * (ab - b2sq) + 1.0f - ab * b2sq;
  const float h5 = ((1.0f - al) * (1.0f - al) * (-2.0f * be) + p * q) * (1.0f + be) / (1.0f - be);
  const float h6 = std::sqrt(std::fabs(p * y)) / PI;
  k.H = (s1 - (1.0f - al) * (1.0f + be)) * 0.5f / d;
  k.G = (1.0f - be) * L * (th1 - th2);
  k.F = (d * th1 + lam) * L;
  k.E = ((1.0f - be) / d) * ((1.0f - nu1) * s2 + nu2 - (1.0f - al) / (1.0f - be));
  // H, G, F and E must be set before this point, because B, A, D and C divide by them.
  k.B = (0.25f / (k.H * d * d)) * (s2 * h4 - h5);
  k.A = (0.5f * L / ((1.0f + be) * k.G * d)) *
        ((2.0f * (1.0f + ab) - ga * b2) * q * th1 - th2 * h4 + eps * b2 * h6);
  k.D = (0.5f * L / k.F) *
        ((2.0f * al - ga * (al + be)) * d * th1 / (1.0f - ga) + eps * h6 + al * lam);
  k.C = (0.5f / ((1.0f + be) * d * d * k.E)) *
        (h4 * (1.0f - nu1) * s2 + d * b2 * s / PI - h5 + (2.0f * ab + 1.0f - b2sq) * q * nu2);
  return k;
}

ControlCoefficients tapered(float a, float b, float c, float p, float s, bool between) {
  const float b2sq = b * b, q = 1.0f - b2sq, b2 = 1.0f + b2sq;
  Terms t;
  t.k1 = tapered_pass(a, b, c, b2sq, p, q, s);
  // The mirrored pass reverses the signs of a and b and inverts c, which views the control from
  // its other end. The H values of the two passes add up to 1: a = 0.5 and b = 0.2 give 0.414 and
  // 0.586.
  if (between) t.k2 = tapered_pass(-a, -b, 1.0f / c, b2sq, p, q, s);
  const Pass& k1 = t.k1;
  const Pass& k2 = t.k2;
  const float d = a - b, ab = a * b;
  const float eps = d >= 0.0f ? -1.0f : 1.0f;
  const float c2 = c * c, c3 = c2 * c;
  t.W1 = 2.0f * d / ((1.0f - c2) * q);
  t.V1 = c2 * t.W1;
  t.W3 = (c * (1.0f - b) - (1.0f - a)) / ((1.0f + c) * d);
  t.W2 = (c * (1.0f - b) - (1.0f - a)) / ((1.0f - c2) * (1.0f - b));
  t.U1 = 0.5f * q * t.V1 / (1.0f + b);
  const float ra = (1.0f - a) / (1.0f - b), rb = (1.0f + a) / (1.0f + b);
  t.Z1 = (ra - c2 * rb) / (1.0f - c2);
  const float R = (2.0f / 3.0f) * d / ((1.0f - c) * b2);
  t.W4 = t.W1 * R * (k1.B - b);
  t.W5 = t.W2 * R * (k1.A - b);
  t.W6 = (2.0f / 3.0f) * t.W3;
  // m changes sign at c = (1 + b) / (1 + a), the limit of cond2, so the terms carrying it fade to
  // zero as that switch turns off.
  const float m = c * (1.0f + a) - (1.0f + b);
  const float t1 = d / ((1.0f - c) * (1.0f - b));
  const float t2 = -m / ((1.0f - c) * (1.0f + b));
  t.Z2 = ((1.0f + a) * (1.0f - c) - d * t1 * t1 + m * t2 * t2) / (3.0f * d * (1.0f + c));
  t.Z3 = 0.5f * (ra * ra - rb * rb * c3) / (1.0f - c3);
  const float d4 = (1.0f - c2) / (1.0f - c3), d5 = d4 / b2, d6 = d / ((1.0f - c3) * b2);
  const float d7 = 1.0f / ((1.0f - c3) * (1.0f + b) * b2);
  t.W7 = t.W1 * d5 * ((1.0f + ab) - k1.B * d);
  t.W9 = t.W2 * d5 * ((1.0f + ab) - k1.A * d);
  t.W8 = t.W3 * d4 * (k1.D - a) * (1.0f - c) / d;
  t.W10 = ((1.0f + ab) - k1.C * d) * d6 / (1.0f - b);
  // Switch values: which end regions the Mach lines from the other end reach.
  const float s1 = ra, s2 = (1.0f + b) / (1.0f + a);
  // The comparison reverses above c = 1 because 1 - c2 changes sign there. With a = 0.5, b = 0.2
  // and c = 0.7, s1 is 0.625 and s2 is 0.8, so cond1 holds and cond2 does not.
  t.cond1 = c < 1.0f ? c > s1 : c < s1;
  t.cond2 = c < 1.0f ? c > s2 : c < s2;
  if (between) {
    t.V2 = (1.0f - R * c * (k2.B + b)) * t.V1;
    t.V3 = t.V1 * c * d4 * (k2.B * d + 1.0f + ab) / b2;
    t.V4 = c2 * m * (k2.A * d + 1.0f + ab) * d7;
    t.V5 = (1.0f - c) * (1.0f - c) * m * (k2.D + a) / (d * d * (1.0f - c3));
    t.V6 = c3 * d * (k2.C * d + 1.0f + ab) * d7;
  } else {
    const float tt = a + 2.0f + b;
    const float oo = std::sqrt(std::fabs((1.0f + a) * (1.0f + b)));
    const float L2 = 1.0f / ((1.0f + b) - c * (1.0f + a));
    const float ka1 = ARCCOS((tt - 2.0f * c * (1.0f + a)) / d) / PI;
    const float ka2 = (c / PI) * ARCCOS((2.0f * (1.0f + b) - tt * c) / (c * d));
    const float j = m * (1.0f - c);
    const float ka3 = 2.0f * std::sqrt(std::fabs((1.0f + a) * j)) / PI;
    const float x = (2.0f - d) * q + 2.0f * (ab * (1.0f + b) + b * (1.0f + a));
    // Hend, N1 and N2 come first because X1, X2 and N3 divide by them; assemble multiplies them
    // back in.
    t.Hend = ((1.0f + a) - oo) / d;
    t.N1 = ((1.0f + b) * ka1 - oo * ka2) * L2;
    t.N2 = -(d * ka1 + eps * ka3) * L2;
    const float X1 = (-2.0f * ((1.0f + a) * (1.0f + a) * 2.0f * b + p * q) + oo * x) * 0.25f /
                     ((1.0f + b) * d * d * t.Hend);
    const float X2 = -(0.25f * L2 / d) *
                     ((2.0f * (1.0f + b) / c) * (2.0f * c * (ab + 1.0f) - b2) * ka1 -
                      eps * b2 * ka3 - std::sqrt(std::fabs((1.0f + a) / (1.0f + b))) * ka2 * x) /
                     t.N1;
    const float N3 = (3.0f * d * (2.0f * a * c - (a + b)) * ka1 -
                      (2.0f * c * (1.0f - 2.0f * a) - (2.0f - 3.0f * a - b)) * eps * ka3) /
                     (6.0f * t.N2 * j);
    t.U2 = (1.0f - R * c * (b + X1)) * t.U1;
    t.U3 = c3 * d6 * (d * X1 + 1.0f + ab) / (1.0f + b);
    t.U4 = d7 * c2 * m * (d * X2 + 1.0f + ab);
    t.U5 = (1.0f - c) * (1.0f - c) * m * (a + N3) / (d * d * (1.0f - c3));
  }
  return assemble(t, between);
}

}  // namespace

// Checks the parameters, evaluates the chosen form and scales it to values per degree. An empty
// result means an input out of range or a form that breaks down, such as the tapered one at c = 1
// or a = b, where its divisors vanish.
std::optional<ControlCoefficients> control_coefficients(float a, float b, float c, float B,
                                                        bool between_ends, bool tapered_form) {
  // Writing the test as !(B > 0) rejects NaN as well as zero and negative values.
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !(B > 0.0f)) return {};
  if (std::fabs(a) >= 1.0f) return {};
  if (tapered_form && std::fabs(b) > 1.0f) return {};
  // The tapered form divides by c and passes 1/c to the mirrored pass, so an exact zero becomes a
  // small positive number. A negative c is still refused below.
  if (tapered_form && c == 0.0f) c = 0.0001f;
  if (!(c > 0.0f)) return {};
  const float p = 1.0f - a * a, s = std::sqrt(std::fabs(p));
  // RAD turns the slope per radian into one per degree: a = 0 and B = 1 give 4 / 57.3 = 0.0698.
  // The limit on a above keeps s from being zero.
  const float K = 4.0f / (RAD * B * s);
  ControlCoefficients o = tapered_form ? tapered(a, b, c, p, s, between_ends)
                                       : constant_chord(a, c, p, s, between_ends);
  o.lift *= K;
  o.span_moment *= K;
  o.chord_moment *= K;
  o.hinge *= K;
  if (!finite(o)) return {};
  return o;
}

// Stores the coefficients in POWR for later readers. On false the four words keep their earlier
// contents, so the caller must test the result before reading them.
bool DFLCON(float a, float b, float c, float B, bool between_ends, bool tapered_form) {
  const std::optional<ControlCoefficients> k =
      control_coefficients(a, b, c, B, between_ends, tapered_form);
  if (!k) return false;
  Powr& w = st().powr;
  w.set(powr::spr::DFL1, k->lift);
  w.set(powr::spr::DFL2, k->span_moment);
  w.set(powr::spr::DFL3, k->chord_moment);
  w.set(powr::spr::DFL4, k->hinge);
  return true;
}

}  // namespace veldor
