// Supersonic symmetric flaps (SSHING, SSSYM): the hinge-moment derivatives of
// a plain trailing-edge flap by linear theory with the conical-flow regions
// of its ends, its lift and pitching-moment increments from the closed-form
// control coefficients, and the lift-curve slope of chord-extending devices.
//
// Span stations are measured from the centre line, so the planform's own
// chords and tip station (CHRDR at the centre line, SSPN at the tip) go with
// them; without a body these are the exposed values.
#include <algorithm>
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"
#include "controls/supersonic_controls.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace dev = iom::dev;
namespace spr = powr::spr;

namespace {

// Taper ratios this close to 1 take the constant-chord form: the tapered
// form meets it there within 0.2 % and loses its precision nearer 1.
constexpr float kConstantChord = 0.01f;

// The ray angle from the leading-edge point of an edge station to a point x
// aft and d across: atan(d / x), plus pi when negative, pi/2 at x = 0.
float ray(float d, float x) {
  if (x == 0.0f) return 0.5f * PI;
  const float w = std::atan(d / x);
  return w < 0.0f ? w + PI : w;
}

// One end-region pass of the hinge-moment integral: its eight terms.
struct EndPass {
  float C0, D, Y4, Y8, nT, nH;
};

// The case of a pass from the ray angles: the region of the flap inside the
// Mach cone of the edge's leading-edge point (1 the whole flap, 6 none).
int end_case(float w1, float w2, float w3, float w4, float mu) {
  int c = 0;
  if (w1 < mu)
    c = 1;
  else if (w2 < mu && w3 < mu)
    c = 2;
  if (w2 >= mu && w3 < mu) c = 3;
  if (w3 >= mu && w2 < mu) c = 4;
  if (w2 >= mu && w3 >= mu && w4 < mu) c = 5;
  if (w4 >= mu) c = 6;
  return c;
}

// The terms T1-T8 of a pass (0 where the case leaves them out). Three
// shapes: the side-edge terms (T1, T2, T7, T8) at a span distance Y from the
// edge, the chord terms (T3, T4) and the hinge terms (T5, T6); a weight that
// vanishes (no span distance, a pointed edge chord, a hinge at the leading
// edge) leaves its term 0.
void end_terms(const EndPass& q, int ecase, float mode, const EndEdges& e, float (&t)[8]) {
  for (float& v : t) v = 0.0f;
  const float B = e.B;
  static constexpr bool kUse[7][8] = {
      {false, false, false, false, false, false, false, false},
      {true, true, true, true, true, true, true, true},
      {true, false, true, true, true, false, true, true},
      {false, false, true, false, true, false, true, true},
      {true, false, true, true, false, false, true, false},
      {false, false, true, false, false, false, true, false},
      {false, false, false, false, false, false, false, false}};
  // Side edge: X = len / (B Y) - (1 + n), value sign Y^2 X P B (2 B Y (Q nH + 1) / Q - 3 D).
  auto side = [&](int term, float y, float len, float n, float sign) {
    if (!(y > 0.0f)) return 0.0f;
    const float x = len / (B * y) - (1.0f + n);
    const PressureFunctions r = PTCP(x, mode, term, e);
    return sign * y * y * x * r.p * B * (2.0f * B * y * (r.q * q.nH + 1.0f) / r.q - 3.0f * q.D);
  };
  // Chord: X = 1 - B Y (1 + nT) / C0, value sign C0^2 X P / (B (1 + nT)) (2 C0 (Q nH + 1) / (Q nT + 1) - 3 D).
  auto chord = [&](int term, float y, float sign) {
    if (!(q.C0 > 0.0f)) return 0.0f;
    const float x = 1.0f - B * y * (1.0f + q.nT) / q.C0;
    const PressureFunctions r = PTCP(x, mode, term, e);
    return sign * q.C0 * q.C0 * x * r.p / (B * (1.0f + q.nT)) *
           (2.0f * q.C0 * (r.q * q.nH + 1.0f) / (r.q * q.nT + 1.0f) - 3.0f * q.D);
  };
  // Hinge: X = 1 - B Y (1 + nH) / D, value sign D^3 X P / (B (1 + nH)).
  auto hinge = [&](int term, float y, float sign) {
    if (!(q.D > 0.0f)) return 0.0f;
    const float x = 1.0f - B * y * (1.0f + q.nH) / q.D;
    const PressureFunctions r = PTCP(x, mode, term, e);
    return sign * q.D * q.D * q.D * x * r.p / (B * (1.0f + q.nH));
  };
  const bool* use = kUse[ecase];
  if (use[0]) t[0] = side(1, q.Y4, q.C0, q.nT, 1.0f);
  if (use[1]) t[1] = side(2, q.Y4, q.D, q.nH, -1.0f);
  if (use[2]) t[2] = chord(3, q.Y8, 1.0f);
  if (use[3]) t[3] = chord(4, q.Y4, -1.0f);
  if (use[4]) t[4] = hinge(5, q.Y8, 1.0f);
  if (use[5]) t[5] = hinge(6, q.Y4, -1.0f);
  if (use[6]) t[6] = side(7, q.Y8, q.C0, q.nT, -1.0f);
  if (use[7]) t[7] = side(8, q.Y8, q.D, q.nH, 1.0f);
}

bool translating(int ift) { return ift == 2 || ift == 3 || ift == 4 || ift == 7 || ift == 8; }

// D(CL) and D(CM) of the plain flap from the control coefficients.
void SSSYM(const device::Surface& sf, const ControlGeometry& cg, float spanfi, float spanfo,
           float chrdfi, float lamf, float chord_fi) {
  if (st().flapin.r(flapin::FTYPE) != 1.0f) return;
  State& s = st();
  Powr& w = s.powr;
  const float tanle = sf.geo.angle(surf::SWLEI).tan();
  const float w14 = (lamf * lamf + lamf + 1.0f) * cg.tfac;
  const float w15 = cg.tfac * cg.tan_hl;
  w.set(spr::SYM14, w14);
  w.set(spr::SYM15, w15);
  const float sref = s.option.r(option::SREF);
  const float cref = sf.tail ? sf.geo.r(surf::CHRDRE) : sf.geo.r(surf::MACTHE);
  const float xapex = s.syntss.r(sf.tail ? syntss::XH : syntss::XW);
  const float xcg = s.syntss.r(syntss::XCG);
  const float R = sref * cref;
  if (!device::usable(sref) || !(sref > 0.0f) || !device::usable(cref) || !(cref > 0.0f) ||
      !device::usable(xapex) || !device::usable(xcg))
    return;
  const float dy2 = 2.0f * (spanfo - spanfi);
  const float w11 = w.r(spr::DFL1), w12 = w.r(spr::DFL2), w16 = w.r(spr::DFL3);
  // The moment of the flap's lift about its hinge line: chord squared.
  const float m56 = w16 * chrdfi * chrdfi * w14 * 0.33333f * dy2 / R;
  const float m57 = -w12 * cg.area * (w15 / 2.0f) * dy2 / R;
  const float m58 =
      -w11 * cg.area * cg.tfac * (spanfi * tanle + xapex + chord_fi - chrdfi - xcg) / R;
  const float dcm = m56 + m57 + m58;
  const float dcl = cg.tfac * w11 * cg.area / sref;
  w.set(spr::DCMP, m56);
  w.set(spr::DCMP + 1, m57);
  w.set(spr::DCMP + 2, m58);
  if (!std::isfinite(dcm) || !std::isfinite(dcl)) return;
  w.set(spr::DCMDD, dcm);
  w.set(spr::DCLDD, dcl);
  for (int k = 0; k < device::deflections(); ++k) {
    s.iwing.set(dev::DCM + k, device::delta(k) * dcm);
    s.iwing.set(dev::DCL + k, device::delta(k) * dcl);
  }
}

void plain_flap(const device::Surface& sf) {
  State& s = st();
  Powr& w = s.powr;
  const Flapin& fl = s.flapin;
  const CView<lay::SurfI> in = sf.in;
  const CView<lay::Surf> g = sf.geo;
  const float spanfi = fl.r(flapin::SPANFI), spanfo = fl.r(flapin::SPANFO);
  const float chrdfi = fl.r(flapin::CHRDFI), chrdfo = fl.r(flapin::CHRDFO);
  const float sspn = in.r(surfi::SSPN), chrdr = in.r(surfi::CHRDR), chrdtp = in.r(surfi::CHRDTP);
  const float mach = device::mach();
  for (float v : {spanfi, spanfo, chrdfi, chrdfo, sspn, chrdr, chrdtp})
    if (!device::usable(v)) return;
  if (!(chrdfi > 0.0f) || !(chrdfo >= 0.0f) || !(sspn > 0.0f) || !(spanfo <= sspn * 1.0001f) ||
      !(spanfi >= 0.0f))
    return;
  const auto le = g.angle(surf::SWLEI);
  const auto te = g.angle(surf::SWTEI);
  const float tanle = le.tan(), tante = te.tan();
  const std::optional<ControlGeometry> geo =
      control_geometry(mach, tanle, tante, chrdfi, chrdfo, spanfi, spanfo, fl.r(flapin::PHETE));
  if (!geo) return;
  const ControlGeometry& cg = *geo;
  w.set(spr::B, cg.B);
  w.set(spr::HLSWP, std::atan(cg.tan_hl) * RAD);
  w.set(spr::TANHL, cg.tan_hl);
  w.set(spr::TAU, cg.tau);
  w.set(spr::MLE, cg.mle);
  w.set(spr::MHL, cg.mhl);
  w.set(spr::MTE, cg.mte);
  // A leading edge, hinge line or trailing edge behind its Mach lines.
  if (!cg.supersonic_edges()) return;
  store_control_geometry(cg, false);

  const float lamf = chrdfo / chrdfi;
  w.set(spr::TAPF, lamf);
  const device::Planform pf = device::planform(in, g);
  const float gin = tante - tanle;
  const float c_fo = chrdr + spanfo * gin, c_fi = chrdr + spanfi * gin;
  w.set(spr::CHO, c_fo);
  float chord_fi = c_fi;
  if (pf.two && spanfi > pf.ybreak)
    chord_fi = chrdtp + (sspn - spanfi) * (g.angle(surf::SWLEO).tan() - g.angle(surf::SWTEO).tan());
  w.set(spr::CHI, chord_fi);

  const float mu = ARCSIN(1.0f / mach);
  const float hl = std::atan(cg.tan_hl);
  const float k1 = std::tan(le.rad() - hl) * std::tan(le.rad() - te.rad());
  const float ytip = sspn;
  const float dtip = (c_fo - chrdfo) + (ytip - spanfo) * (cg.tan_hl - tanle);
  const float droot = spanfi * (tanle - cg.tan_hl) + c_fi - chrdfi;

  // Hinge-moment section geometry normal to the hinge line.
  const float cm = chrdr + 0.5f * (spanfi + spanfo) * gin;
  const float cf = 0.5f * (chrdfi + chrdfo);
  const float ca = cm - cf;
  const float tovco = in.r(surfi::TOVCO);
  const float xbar = pf.outboard(spanfi) && device::usable(tovco) ? tovco : in.r(surfi::TOVC);
  const float la = le.cos() * ca / std::cos(le.rad() - hl);
  const float lf = te.cos() * cf / std::cos(te.rad() - hl);
  const float ln = la + lf;
  const float xt = device::or_zero(xbar) * cm / ln;
  const float f = la / ln;

  // Control coefficients: constant-chord form with B span / chord.
  const bool tapered = std::fabs(1.0f - lamf) >= kConstantChord;
  const float c = tapered ? lamf : cg.B * (spanfo - spanfi) / cf;
  const bool between = spanfo / sspn < 0.99f;
  const bool coefficients = DFLCON(cg.mhl, cg.mte, c, cg.B, between, tapered);

  // The two end-region passes: outboard (toward the tip), inboard (toward the
  // centre line).
  EndEdges e;
  e.B = cg.B;
  e.tan_le = tanle;
  e.tan_hl = cg.tan_hl;
  e.tan_te = tante;
  float sum[2] = {0.0f, 0.0f};
  for (int p = 1; p <= 2; ++p) {
    const bool out = p == 1;
    const float ya = out ? spanfi : spanfo, yb = out ? spanfo : spanfi;
    const float ca_ = out ? c_fi : c_fo, cb_ = out ? c_fo : c_fi;
    const float fa = out ? chrdfi : chrdfo, fb = out ? chrdfo : chrdfi;
    const float y0 = out ? ytip : 0.0f;
    const float da = out ? y0 - ya : spanfo, db = out ? y0 - yb : spanfi;
    const float w1 = ray(da, ya * tanle + ca_ - fa - y0 * tanle);
    const float w2 = ray(da, ya * tanle + ca_ - y0 * tanle);
    const float w3 = ray(db, yb * tanle + cb_ - fb - y0 * tanle);
    const float w4 = ray(db, yb * tanle + cb_ - y0 * tanle);
    EndPass q;
    q.C0 = out ? chrdtp : chrdr;
    q.D = out ? dtip : droot;
    q.Y4 = out ? ytip - spanfi : spanfo;
    q.Y8 = out ? ytip - spanfo : spanfi;
    q.nT = out ? cg.mte : -cg.mte;
    q.nH = out ? cg.mhl : -cg.mhl;
    float t[8] = {};
    if (out || tanle != 0.0f) end_terms(q, end_case(w1, w2, w3, w4, mu), static_cast<float>(p), e, t);
    for (int i = 0; i < 8; ++i) {
      w.set((out ? spr::TOUT : spr::TIN) + i, t[i]);
      sum[p - 1] += t[i];
    }
  }

  const float chlin = -2.0f / (RAD * cg.B * std::sqrt(1.0f - cg.mle * cg.mle)) *
                      (1.0f - (sum[0] + sum[1]) /
                                  ((spanfo - spanfi) * (chrdfi * chrdfi + chrdfi * chrdfo + chrdfo * chrdfo)));
  const float cha = chlin * (1.0f + (-0.666667f * cg.C2 * xt) /
                                        (std::cos(le.rad() - hl) * cg.C1 * (1.0f + k1)) *
                                        (2.0f * (2.0f * f + 1.0f) - (1.0f - f) * (1.0f - f) * k1));
  if (std::isfinite(chlin)) {
    w.set(spr::CHDLT, chlin);
    w.set(spr::CHD53, cg.tfac * chlin);
  }
  w.set(spr::HAREA, std::cos(hl) * (spanfo - spanfi) * chrdfi / 6.0f * (1.0f + lamf + lamf * lamf));
  if (std::isfinite(cha)) s.iwing.set(dev::CHA, cha);
  if (!coefficients) return;
  const float w17 = w.r(spr::DFL4);
  w.set(spr::CHD55, cg.tfac * w17);
  const float chd = w17 * (1.0f - 1.33333f * (cg.C2 / cg.C1) * xt * (2.0f * f + 1.0f));
  if (std::isfinite(chd)) s.iwing.set(dev::CHD, chd);
  SSSYM(sf, cg, spanfi, spanfo, chrdfi, lamf, chord_fi);
}

// (CLA)D of a chord-extending device from the extended chords of each
// deflection.
void chord_extension(const device::Surface& sf) {
  State& s = st();
  const Flapin& fl = s.flapin;
  const device::Planform pf = device::planform(sf.in, sf.geo);
  const float spanfi = fl.r(flapin::SPANFI), spanfo = fl.r(flapin::SPANFO);
  const float sref = s.option.r(option::SREF);
  if (!(pf.sspn > 0.0f) || !device::usable(spanfi) || !device::usable(spanfo) ||
      !(spanfo > spanfi) || !device::usable(sref) || !(sref > 0.0f) || !device::usable(sf.cla))
    return;
  const float ds = (spanfo - spanfi) / (4.0f * pf.sspn);
  float eta[5], c[5], area[4];
  for (int j = 0; j < 5; ++j) {
    eta[j] = spanfi / pf.sspn + static_cast<float>(j) * ds;
    c[j] = pf.chord(eta[j]);
    if (!(c[j] > 0.0f) || !std::isfinite(c[j])) return;
  }
  s.powr.set(spr::CHI, c[0]);
  for (int j = 0; j < 4; ++j) area[j] = (spanfo - spanfi) * (c[j] + c[j + 1]) / 4.0f;
  for (int k = 0; k < std::min(device::deflections(), 9); ++k) {
    const float ci = fl.r(flapin::CPRMEI + k), co = fl.r(flapin::CPRMEO + k);
    if (!device::usable(ci) || !device::usable(co)) continue;
    float cp[5];
    for (int j = 0; j < 5; ++j) cp[j] = ci - (eta[j] - eta[0]) * (ci - co) / (4.0f * ds);
    const float r = device::extended_area_term(c, cp, area, sref);
    if (std::isfinite(r)) s.iwing.set(dev::CLAD + k, (1.0f + r) * sf.cla);
  }
}

}  // namespace

void SSHING() {
  const device::Surface sf = device::device_surface();
  const int ift = device::ftype();
  const float mach = device::mach();
  if (device::usable(mach) && mach > 1.0f) st().powr.set(spr::B, std::sqrt(mach * mach - 1.0f));
  if (ift == 1)
    plain_flap(sf);
  else if (translating(ift))
    chord_extension(sf);
}

}  // namespace veldor
