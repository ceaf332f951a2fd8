// Dynamic derivatives of the combinations: the wing-body (DNPAWB), the
// wing-body-horizontal tail (DNPWBT) and the vertical panels at subsonic
// speed (SUBWBT). The surfaces' values are multiplied by the sum K of the
// two interference factors of the pair; the tail adds through its arm,
// dynamic-pressure ratio and downwash, the panels through the geometry of
// their aerodynamic centres.
#include <cmath>

#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"

namespace veldor {
namespace {

using dynamic::given;

bool present(float v) { return !is_marker(v); }

// K times a surface value plus a body value; UNUSED unless all three are present.
float with_body(float k, float surface, float body) {
  return present(k) && present(surface) && present(body) ? k * surface + body : UNUSED;
}

// The sum of the two interference factors, UNUSED unless both are present.
float factor_sum(float a, float b) { return present(a) && present(b) ? a + b : UNUSED; }

// sqrt(|1 - M^2|), 0 at Mach 1.
float beta_of(float m) { return std::sqrt(std::fabs(1.0f - m * m)); }

}  // namespace

// Forms first-angle values only. DNPWBT takes them as its base, so this has to run before it. A
// transonic wing that is not straight-tapered leaves before anything is written.
void DNPAWB() {
  State& s = st();
  const bool sub = dynamic::subsonic(), tr = dynamic::transonic(), sup = dynamic::supersonic();
  const float m = dynamic::mach();
  if (tr && !s.wingi.is_text(surfi::TYPE, "STRA")) return;
  float body_clad = s.ibody.r(iom::CLAD), body_cmad = s.ibody.r(iom::CMAD);
  // Zeroing replaces even a missing body value, so with HYPERS set the two rate derivatives depend
  // on the wing alone.
  if (sup && dynamic::hypers()) body_clad = body_cmad = 0.0f;
  const float beta = beta_of(m);
  // Transonic and supersonic speeds share the factors of the supersonic record.
  const float k = sub ? factor_sum(s.whwb.sub(whwb::WB).r(whwb::KWB), s.whwb.sub(whwb::WB).r(whwb::KBW))
                      : factor_sum(s.supwbb.sub(supwbb::WB).r(supwbb::KWB),
                                   s.supwbb.sub(supwbb::WB).r(supwbb::KBW));
  s.ibw.set(iom::CLQ, with_body(k, s.iwing.r(iom::CLQ), s.ibody.r(iom::CLQ)));
  s.ibw.set(iom::CMQ, with_body(k, s.iwing.r(iom::CMQ), s.ibody.r(iom::CMQ)));
  const float ba = beta * s.wingd.r(surf::AREXP);
  // Below the supersonic regime the angle-of-attack-rate terms are limited to zero taper and beta
  // A from 0 to 4. At Mach 0.6 beta is 0.8, so aspect ratio 3 gives 2.4 and passes, while 6 gives
  // 4.8 and leaves CLAD and CMAD untouched.
  if (!sup && !(ba >= 0.0f && ba <= 4.0f && s.wingd.r(surf::TAPEXP) == 0.0f)) return;
  s.ibw.set(iom::CLAD, with_body(k, s.iwing.r(iom::CLAD), body_clad));
  if (!tr) s.ibw.set(iom::CMAD, with_body(k, s.iwing.r(iom::CMAD), body_cmad));
}

// Adds the tail to the first-angle wing-body values at each angle of the schedule. The
// wing-to-tail span ratio picks the method: below 1.5 the tail's lift-slope increment e enters
// directly, otherwise the downwash gradient d supplies the angle-of-attack-rate terms.
void DNPWBT() {
  State& s = st();
  const bool sub = dynamic::subsonic(), tr = dynamic::transonic(), sup = dynamic::supersonic();
  const float m = dynamic::mach();
  const int n = dynamic::angles();
  const float cref = s.option.r(option::CBARR);
  float beta = beta_of(m);
  if (sub) beta = s.wingd.r(surf::BETA);
  if (sup) beta = s.supwbb.sub(supwbb::WB).r(supwbb::BETA);
  // This product only decides the note word DYNOTE; the derivatives below do not use it.
  const float ba = present(beta) ? beta * s.wingd.r(surf::AREXP) : UNUSED;

  const float k = sub ? factor_sum(s.wbhcal.r(wbhcal::KHB), s.wbhcal.r(wbhcal::KBH))
                      : factor_sum(s.supwbb.sub(supwbb::BT).r(supwbb::KWB),
                                   s.supwbb.sub(supwbb::BT).r(supwbb::KBW));
  float xt = s.bdata.r(bdata::HTARM);
  // At transonic speed the arm is built from the geometry: the tail apex is moved out to the
  // exposed root leading edge, with the incidence cosine applied, before the exposed-panel
  // distances are taken off.
  if (tr) {
    const View<lay::SurfA> h = s.htdata.sub(surf::A);
    const float dspan = s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE);
    xt = s.syntss.r(syntss::XCG) -
         (s.syntss.r(syntss::XH) +
          std::cos(s.syntss.r(syntss::ALIH) * DEGRAD) * dspan * h.angle(surf::SWLEI).tan()) -
         h.r(surf::XCENEX) + h.r(surf::MACEXP) / 2.0f;
  }
  const float cla_h = s.iht.r(iom::CLA);
  if (!present(xt) || !present(k) || !present(cla_h) || !(cref > 0.0f)) return;
  // The sign is turned so that a tail behind the moment reference has positive l: xt = -20 with
  // cref = 5 gives 4.
  const float l = -xt / cref;
  const float r = s.wingi.r(surfi::SSPN) / s.hti.r(surfi::SSPN);
  const bool straight = s.wingi.is_text(surfi::TYPE, "STRA");
  const bool delta = s.wingd.r(surf::TAPEXP) == 0.0f;
  // The tail's per-angle increment of the wing-body-tail lift-curve slope:
  // the subsonic method's; none at transonic and supersonic speed.
  auto e = [&](int i) { return sub ? s.wbhcal.r(wbhcal::DCLAV + i) : 0.0f; };
  auto q = [&](int i) { return s.idwash.r(idwash::QOQINF + i); };
  auto d = [&](int i) { return s.idwash.r(idwash::DEODA + i); };
  // The tail's increment added to the wing-body value; without a wing-body
  // value (a wing the methods do not cover) the increment alone, which the
  // page's note then says.
  auto plus = [](float base, float inc) {
    return !present(inc) ? UNUSED : (present(base) ? base + inc : inc);
  };
  const float bw_clq = s.ibw.r(iom::CLQ), bw_cmq = s.ibw.r(iom::CMQ);
  const float bw_clad = s.ibw.r(iom::CLAD), bw_cmad = s.ibw.r(iom::CMAD);
  View<lay::SurfA> wg = s.wingd.sub(surf::A);

  if (r < 1.5f) {
    if (straight) {
      for (int i = 0; i < n; ++i) {
        const float ei = e(i), qi = q(i);
        // c leaves out the arm here, so CLQ takes one factor l and CMQ two. With k = 1.2, q = 0.9,
        // a tail slope of 0.02, e = 0.001 and l = 3, inc is 0.0442, adding 0.1326 to CLQ and
        // -0.3978 to CMQ.
        const float c = present(qi) ? 2.0f * k * qi * cla_h : UNUSED;
        if (!present(ba) || ba < 0.0f || ba > 4.0f) wg.set(surf::DYNOTE, 0.0f);
        // Both vertical panels are given zero pitch derivatives, which is why the full combination
        // below can copy the wing-body-tail value.
        s.ivt.set(iom::CLQ + i, 0.0f);
        s.ivt.set(iom::CMQ + i, 0.0f);
        s.ivf.set(iom::CLQ + i, 0.0f);
        s.ivf.set(iom::CMQ + i, 0.0f);
        const float inc = present(ei) && present(c) ? ei + c : UNUSED;
        s.ibwh.set(iom::CLQ + i, plus(bw_clq, present(inc) ? inc * l : UNUSED));
        s.ibwh.set(iom::CMQ + i, plus(bw_cmq, present(inc) ? -inc * l * l : UNUSED));
        s.ibwhv.set(iom::CLQ + i, s.ibwh.r(iom::CLQ + i));
        s.ibwhv.set(iom::CMQ + i, s.ibwh.r(iom::CMQ + i));
      }
    }
    // Does not ask for a straight-tapered wing. Above subsonic speed e is 0, so a wing-body value
    // that is present passes through unchanged.
    if (!tr && delta) {
      const float l2 = 2.0f * l;
      for (int i = 0; i < n; ++i) {
        const float ei = e(i);
        s.ivt.set(iom::CLAD + i, 0.0f);
        s.ivt.set(iom::CMAD + i, 0.0f);
        s.ivf.set(iom::CLAD + i, 0.0f);
        s.ivf.set(iom::CMAD + i, 0.0f);
        s.ibwh.set(iom::CLAD + i, plus(bw_clad, present(ei) ? -ei * l2 : UNUSED));
        // With e = 0.001 and l = 3, l2 is 6, so CLAD changes by -0.006 and CMAD by 0.018.
        s.ibwh.set(iom::CMAD + i, plus(bw_cmad, present(ei) ? ei * l2 * l2 / 2.0f : UNUSED));
        s.ibwhv.set(iom::CLAD + i, s.ibwh.r(iom::CLAD + i));
        s.ibwhv.set(iom::CMAD + i, s.ibwh.r(iom::CMAD + i));
      }
    }
    return;
  }
  if (!straight) return;
  if (!present(ba) || ba < 0.0f || (!sup && ba > 4.0f)) wg.set(surf::DYNOTE, 0.0f);
  for (int i = 0; i < n; ++i) {
    const float qi = q(i), di = d(i);
    // Unlike the c of the short-span branch, this one already contains l, so the moment terms
    // multiply by l only once more.
    const float c = present(qi) ? 2.0f * k * qi * l * cla_h : UNUSED;
    s.ibwh.set(iom::CLQ + i, plus(bw_clq, c));
    s.ibwh.set(iom::CMQ + i, plus(bw_cmq, present(c) ? -c * l : UNUSED));
    for (Block* b : {&s.ivt, &s.ivf})
      for (auto a : {iom::CLQ, iom::CMQ, iom::CLAD, iom::CMAD}) b->set(a + i, 0.0f);
    // Overwrites the 0 that the range test above may have stored, so for a tapered wing the note
    // word ends as 1.
    if (!delta) wg.set(surf::DYNOTE, 1.0f);
    // The rate terms are the pitch-rate ones scaled by the downwash gradient: c = 0.1296 and d =
    // 0.4 give 0.0518 for CLAD, and with l = 3, -0.1555 for CMAD.
    const float dc = present(c) && present(di) ? di * c : UNUSED;
    s.ibwh.set(iom::CLAD + i, plus(bw_clad, dc));
    s.ibwh.set(iom::CMAD + i, plus(bw_cmad, present(dc) ? -dc * l : UNUSED));
  }
  for (int i = 0; i < n; ++i)
    for (auto a : {iom::CLQ, iom::CMQ, iom::CLAD, iom::CMAD}) s.ibwhv.set(a + i, s.ibwh.r(a + i));
}

// The wing-body CYP, CNP and CNR must already be stored, since the panel values formed here are
// added to them at each angle.
void SUBWBT() {
  State& s = st();
  const int n = dynamic::angles();
  const float b = s.option.r(option::BLREF);
  if (!(b > 0.0f)) return;
  struct Panel {
    bool given;
    float l, z, y;
    Block& r;
  };
  const View<lay::SbetaSet> vt = s.sbeta.sub(sbeta::WSET), vf = s.sbeta.sub(sbeta::HSET);
  Panel panels[] = {
      {given(flolog::LVTPLN), vt.r(sbeta::ARMV), vt.r(sbeta::HGTV), s.ivt.r(iom::CYB), s.ivt},
      {given(flolog::LVFPLN), vf.r(sbeta::ARMV), vf.r(sbeta::HGTV), s.ivf.r(iom::CYB), s.ivf}};
  for (int i = 0; i < n; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    const float c = std::cos(a), sn = std::sin(a);
    for (Panel& p : panels) {
      if (!p.given || !present(p.l) || !present(p.z) || !present(p.y)) continue;
      // The arms are turned through the angle of attack. At zero angle zs equals z, so CYP and CNP
      // vanish and only CNR remains: l = 10, CYB = -0.01 and b = 20 give -0.005.
      const float zs = p.z * c - p.l * sn, ls = p.l * c + p.z * sn;
      p.r.set(iom::CYP + i, 2.0f * (zs - p.z) * p.y / b);
      p.r.set(iom::CNP + i, -2.0f * ls * (zs - p.z) * p.y / (b * b));
      p.r.set(iom::CNR + i, 2.0f * ls * ls * p.y / (b * b));
    }
    for (auto x : {iom::CYP, iom::CNP, iom::CNR}) {
      float sum = 0.0f;
      bool any = false;
      for (const Block* blk : {&s.ibw, &s.ivt, &s.ivf}) {
        const float v = blk->r(x + i);
        // A missing part is skipped, so the sum is UNUSED only when wing-body and both panels are
        // all missing.
        if (!present(v)) continue;
        sum += v;
        any = true;
      }
      s.ibwhv.set(x + i, any ? sum : UNUSED);
      // The horizontal tail is given zero here, so adding it changes nothing: the wing-body-tail
      // block repeats the wing-body value, and the block without the tail repeats the full sum.
      s.iht.set(x + i, 0.0f);
      s.ibwv.set(x + i, s.ibwhv.r(x + i));
      s.ibwh.set(x + i, s.ibw.r(x + i));
    }
  }
}

}  // namespace veldor
