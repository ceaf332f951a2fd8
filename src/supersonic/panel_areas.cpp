// Panel areas of the supersonic lateral methods (M56O70): each vertical
// panel's exposed area split into the part between the Mach lines from the
// wing root chord (SVWB), the part between those from the horizontal-tail
// root chord (SVHB) and the rest (SVB) by VTAREA; the body side area between
// the Mach lines from the tail root chord (SHB, with the body continued along
// its last segment SEXT) and its centroid arm RLPH by BDAREA. Areas the user
// gives for the Mach index are kept; missing ones are computed and stored at
// the index for the rest of the case. A tail root off the body deletes the
// lateral derivatives of the condition with a boxed message.
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/chart.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "supersonic/lateral.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic/surface.hpp"

namespace veldor {
namespace supersonic {
namespace {

bool given(Wd<lay::Flolog> w) { return st().flolog.ival(w) == 1; }

std::size_t mach_index() {
  return static_cast<std::size_t>(std::clamp(st().overly.ival(overly::IMACH), 1, 20) - 1);
}

// Tangent of the Mach angle, 1 / beta.
float mach_tangent() {
  const float m = current_mach();
  return 1.0f / std::sqrt(m * m - 1.0f);
}

// The exposed root chord of a surface: leading edge (origin of the first
// Mach line) and trailing edge (origin of the second), the chord line drawn
// from the apex (xa, za) at incidence a (radians).
struct RootChord {
  PlanePoint le, te;
  float a = 0.0f;
};
RootChord root_chord(float xa, float za, float a, CView<lay::SurfI> in, CView<lay::SurfA> g) {
  const float r = in.r(surfi::SSPN) - in.r(surfi::SSPNE);
  const float c = g.r(surf::CHRDRE);
  RootChord rc;
  rc.a = a;
  rc.le.x = xa + std::cos(a) * r * g.angle(surf::SWLEI).tan();
  rc.le.z = za - (rc.le.x - xa) * std::tan(a);
  rc.te = {rc.le.x + c * std::cos(a), rc.le.z - c * std::sin(a)};
  return rc;
}

// The wing root chord in its own incidence.
RootChord wing_root() {
  const State& s = st();
  const Syntss& y = s.syntss;
  return root_chord(y.r(syntss::XW), y.r(syntss::ZW), y.r(syntss::ALIW) / RAD,
                    s.wingi.part<lay::SurfI>(), s.wingd.sub(surf::A));
}

// The tail root chord for the panel cut: the tail turned from its incidence
// to the wing's about the point d along its root chord line from the apex,
// d = r tan(LE) + exposed centroid distance - exposed MAC / 4.
RootChord turned_tail_root() {
  const State& s = st();
  const Syntss& y = s.syntss;
  const CView<lay::SurfI> in = s.hti.part<lay::SurfI>();
  const CView<lay::SurfA> g = s.htdata.sub(surf::A);
  const float aliw = y.r(syntss::ALIW) / RAD, alih = y.r(syntss::ALIH) / RAD;
  float xa = y.r(syntss::XH), za = y.r(syntss::ZH);
  if (y.r(syntss::ALIW) != y.r(syntss::ALIH)) {
    const float d = (in.r(surfi::SSPN) - in.r(surfi::SSPNE)) * g.angle(surf::SWLEI).tan() +
                    g.r(surf::XCENEX) - g.r(surf::MACEXP) / 4.0f;
    const float px = xa + d * std::cos(alih), pz = za - d * std::sin(alih);
    xa = px - d * std::cos(aliw);
    za = pz + d * std::sin(aliw);
  }
  return root_chord(xa, za, aliw, in, g);
}

// The area of the outline between the Mach lines of a root chord (above it).
Outline in_strip(const Outline& o, const RootChord& rc, float tan_mu) {
  const MachStrip m = mach_strip(rc.le, rc.te, rc.a, tan_mu);
  return o.cut(m.behind_first).cut(m.ahead_of_second);
}

// The part of the outline outside the strip of a root chord.
float outside_strip_area(const Outline& o, const RootChord& rc, float tan_mu) {
  const MachStrip m = mach_strip(rc.le, rc.te, rc.a, tan_mu);
  const HalfPlane ahead_of_first{-m.behind_first.a, -m.behind_first.b, -m.behind_first.c};
  const HalfPlane behind_second{-m.ahead_of_second.a, -m.ahead_of_second.b,
                                -m.ahead_of_second.c};
  return o.cut(ahead_of_first).area() + o.cut(behind_second).area();
}

// VTAREA: SVWB, SVHB (horizontal tail given) and SVB of one vertical panel at
// the current Mach index. The panel's outline is its inboard panel and, when
// it is not straight-tapered, its outboard panel, drawn from the root (xp,
// zp) upward or downward. An area in the strips of both roots counts as the
// wing's, so the three parts always add up to the exposed area.
void VTAREA(View<lay::VtI> in, CView<lay::SurfA> g, bool up, float xp, float zp) {
  const std::size_t im = mach_index();
  const float tan_mu = mach_tangent();
  const float sg = up ? 1.0f : -1.0f;
  const float r = in.r(surfi::SSPN) - in.r(surfi::SSPNE), b = g.r(surf::SSPNI);
  const float tli = g.angle(surf::SWLEI).tan();
  const PlanePoint p1{xp + r * tli, zp + sg * r}, p2{xp + b * tli, zp + sg * b};
  Outline panels[2];
  panels[0].add(p1);
  panels[0].add(p2);
  panels[0].add({p2.x + in.r(surfi::CHRDBP), p2.z});
  panels[0].add({p1.x + g.r(surf::CHRDRE), p1.z});
  const bool two = !in.is_text(surfi::TYPE, "STRA");
  if (two) {
    const float xt = p2.x + in.r(surfi::SSPNOP) * g.angle(surf::SWLEO).tan();
    const float zt = zp + sg * in.r(surfi::SSPN);
    panels[1].add(p2);
    panels[1].add({xt, zt});
    panels[1].add({xt + in.r(surfi::CHRDTP), zt});
    panels[1].add({p2.x + in.r(surfi::CHRDBP), p2.z});
  }
  const float ap[2] = {g.r(surf::SEXIN), g.r(surf::SOUTB)};
  const int npanel = two ? 2 : 1;

  // Without a wing there is no wing root to cut with.
  const bool wing = given(flolog::LWING);
  const RootChord wr = wing ? wing_root() : RootChord{};
  float svwb = 0.0f;
  if (wing)
    for (int k = 0; k < npanel; ++k)
      svwb += std::clamp(in_strip(panels[k], wr, tan_mu).area(), 0.0f, ap[k]);
  in.set(vti::SVWB + im, svwb);

  float svhb = in.r(vti::SVHB + im);
  if (given(flolog::LHT)) {
    const RootChord tr = turned_tail_root();
    svhb = 0.0f;
    for (int k = 0; k < npanel; ++k) {
      const Outline t = in_strip(panels[k], tr, tan_mu);
      const float a = wing ? outside_strip_area(t, wr, tan_mu) : t.area();
      svhb += std::clamp(a, 0.0f, ap[k]);
    }
    in.set(vti::SVHB + im, svhb);
  }
  if (svhb == UNUSED) svhb = 0.0f;
  in.set(vti::SVB + im, std::max(0.0f, g.r(surf::SEXP) - (svhb + svwb)));
}

// The body side outline of BDAREA: the upper profile (X(i), R(i)) or the
// lower one (X(i), -R(i)) closed far below (above) it, ending at the base or,
// for the continued body, at the point where the last segment's extension
// meets the strip's second Mach line.
struct BodySide {
  Outline real, continued;
};

BodySide body_side(Reals x, Reals rad, bool lower, const RootChord& rc, float tan_mu,
                   float far) {
  const std::size_t n = x.size();
  const float sg = lower ? -1.0f : 1.0f;
  BodySide bs;
  for (std::size_t i = 0; i < n; ++i) {
    bs.real.add({x[i], sg * rad[i]});
    bs.continued.add({x[i], sg * rad[i]});
  }
  // The continuation: where the last segment, carried on, meets the second
  // Mach line; none when the line crosses the profile itself or the
  // segment, carried on, never meets it aft of the base.
  const PlanePoint pn{x[n - 1], sg * rad[n - 1]}, pm{x[n - 2], sg * rad[n - 2]};
  const MachStrip m = mach_strip(rc.le, rc.te, rc.a, tan_mu, lower);
  const float fn = m.ahead_of_second.at(pn);
  const float df = m.ahead_of_second.at({pn.x + (pn.x - pm.x), pn.z + (pn.z - pm.z)}) - fn;
  if (fn > 0.0f && df < 0.0f) {
    const float t = -fn / df;
    bs.continued.add({pn.x + t * (pn.x - pm.x), pn.z + t * (pn.z - pm.z)});
  }
  const float xe = bs.continued[bs.continued.size() - 1].x;
  bs.real.add({x[n - 1], far});
  bs.real.add({x[0], far});
  bs.continued.add({xe, far});
  bs.continued.add({x[0], far});
  return bs;
}

// Whether an origin lies on the body side outline: behind the first station
// and ahead of the last (within the tolerance of the last station), and, in
// the frame of the origin at incidence a, below the upper profile (above the
// lower one) where the profile passes the origin.
bool on_body(Reals x, Reals rad, PlanePoint o, float a, bool lower) {
  const std::size_t n = x.size();
  const float ca = std::cos(a), sa = std::sin(a), sg = lower ? -1.0f : 1.0f;
  PlanePoint f[20];
  for (std::size_t i = 0; i < n; ++i) {
    const float dx = x[i] - o.x, dz = sg * rad[i] - o.z;
    f[i] = {dx * ca - dz * sa, dz * ca + dx * sa};
  }
  const float tol = -x[n - 1] * 1.0e-4f;
  if (f[n - 1].x >= tol && f[n - 1].x <= 0.0f) f[n - 1].x = 0.0f;
  if (f[n - 1].x < 0.0f) return false;
  std::size_t j = 0;
  while (f[j].x < 0.0f) ++j;
  float z = f[0].z;
  if (j == 0) {
    // An origin ahead of the first station is off the body.
    if (f[0].x > 0.0f) return false;
  } else {
    z = f[j - 1].z + (f[j].z - f[j - 1].z) * (0.0f - f[j - 1].x) / (f[j].x - f[j - 1].x);
  }
  return lower ? z <= 0.0f : z >= 0.0f;
}

// BDAREA: true when the tail root chord lies off the body; otherwise RLPH,
// SHB and SEXT of the current Mach index.
bool BDAREA() {
  State& s = st();
  const Bodyi& body = s.bodyi;
  const std::size_t n = static_cast<std::size_t>(clamp_rows(
      static_cast<int>(body.r(bodyi::NX))));
  if (n < 2) return true;
  const Reals x(&body[bodyi::X], n), rad(&body[bodyi::R], n);
  const Syntss& y = s.syntss;
  const RootChord rc = root_chord(y.r(syntss::XH), y.r(syntss::ZH), y.r(syntss::ALIH) / RAD,
                                  s.hti.part<lay::SurfI>(), s.htdata.sub(surf::A));
  for (PlanePoint o : {rc.le, rc.te})
    for (bool lower : {false, true})
      if (!on_body(x, rad, o, rc.a, lower)) return true;

  const float tan_mu = mach_tangent();
  // Far enough beyond the body and the chord line for every closing edge.
  float span = std::fabs(rc.le.z) + std::fabs(rc.te.z) + std::fabs(x[n - 1] - x[0]);
  for (std::size_t i = 0; i < n; ++i) span += std::fabs(rad[i]);
  span *= 1.0f + std::fabs(std::tan(rc.a));
  float shb = 0.0f, sext = 0.0f, mx = 0.0f, mz = 0.0f;
  for (bool lower : {false, true}) {
    const BodySide bs = body_side(x, rad, lower, rc, tan_mu, lower ? span : -span);
    const MachStrip m = mach_strip(rc.le, rc.te, rc.a, tan_mu, lower);
    const HalfPlane side = chord_side(rc.le, rc.a, lower);
    const AreaMoments sb =
        bs.real.cut(side).cut(m.behind_first).cut(m.ahead_of_second).moments();
    shb += sb.area;
    mx += sb.mx;
    mz += sb.mz;
    sext += bs.continued.cut(side).cut(m.behind_first).cut(m.ahead_of_second).area();
  }
  // The centroid of a region of no area is taken at the middle of the chord.
  const PlanePoint c = shb > 0.0f ? PlanePoint{mx / shb, mz / shb}
                                  : PlanePoint{(rc.le.x + rc.te.x) / 2.0f, (rc.le.z + rc.te.z) / 2.0f};
  const std::size_t im = mach_index();
  const View<lay::Hti> h = s.hti.view();
  h.set(surfi::SHB + im, shb);
  h.set(surfi::SEXT + im, std::max(sext, shb));
  h.set(surfi::RLPH + im, c.x - y.r(syntss::XCG));
  return false;
}

void boxed_message() {
  fmt::Value stars[32];
  for (fmt::Value& v : stars) v = fmt::A("****");
  for (int k = 0; k < 5; ++k) put(kListing, "(3X,32A4)", stars);
  put(kListing, "(//////)");
  put(kListing,
      "(8X,42HLATERAL STABILITY DERIVATIVES ARE DELETED ,43HBECAUSE ALL OR PART OF THE "
      "HORIZONTAL TAIL ,34HEXPOSED ROOT CHORD LIES OFF OF THE,//,8X,44HFUSELAGE. FOR THIS "
      "CASE THE NAMELIST HTPLNF ,45HPARAMETERS SHB, SEXT, AND RLPH MUST BE INPUT ,12HBY THE "
      "USER.)");
  put(kListing, "(//////)");
  for (int k = 0; k < 5; ++k) put(kListing, "(3X,32A4)", stars);
}

template <class V, class L>
bool any_missing(const V& v, Arr<L, 20> a, Arr<L, 20> b, Arr<L, 20> c, std::size_t im) {
  return v.r(a + im) == UNUSED || v.r(b + im) == UNUSED || v.r(c + im) == UNUSED;
}

}  // namespace
}  // namespace supersonic

void M56O70() {
  using namespace supersonic;
  State& s = st();
  s.overly.seti(overly::IOVLY, 56);
  s.overly.seti(overly::IPASS, 0);
  const std::size_t im = mach_index();
  const Syntss& y = s.syntss;
  const bool up = y.lval(syntss::VERTUP);
  const View<lay::VtI> vt = s.vti.sub(vti::VT), vf = s.vti.sub(vti::VF);
  if (given(flolog::LVTPLN) && any_missing(vt, vti::SVWB, vti::SVB, vti::SVHB, im))
    VTAREA(vt, s.vtdata.sub(vtdata::VT), up, y.r(syntss::XV), y.r(syntss::ZV));
  if (given(flolog::LVFPLN) && any_missing(vf, vti::SVWB, vti::SVB, vti::SVHB, im))
    VTAREA(vf, s.vtdata.sub(vtdata::VF), !up, y.r(syntss::XVF), y.r(syntss::ZVF));
  // Only the body-tail terms read the body areas: without a body they are
  // not needed.
  if (!given(flolog::LHT) || !given(flolog::LBODY)) return;
  const View<lay::Hti> h = s.hti.view();
  if (!any_missing(h, surfi::RLPH, surfi::SHB, surfi::SEXT, im)) return;
  if (BDAREA()) {
    boxed_message();
    s.overly.seti(overly::IPASS, 1);
  }
}

}  // namespace veldor
