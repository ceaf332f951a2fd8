// Supersonic downwash and dynamic-pressure ratio at the horizontal tail
// (SDWASH). With neither inboard edge of the wing swept behind the Mach
// lines the downwash slope is read from the downwash charts at the tail root
// and tip, over the vortex sheet displaced by the angle of attack (SDDVC),
// and integrated from zero lift; otherwise epsilon = 1.62 CL / (pi A). The
// tail inside the wing wake takes the wake's loss of dynamic pressure,
// outside it the shock-expansion field of the wing root section; where the
// flow at the tail turns subsonic the angle range ends.
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/geometry.hpp"
#include "lookup/lookup.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic/surface.hpp"
#include "supersonic/downwash_charts.hpp"

namespace veldor::supersonic {
namespace {

// Trailing-edge classes of the chart method.
enum Kte { kUnswept = 1, kForwardUnswept = 2, kForwardSwept = 3, kSweptBack = 4 };

constexpr float kTapers[4] = {0.0f, 0.25f, 0.5f, 1.0f};

// Vortex-sheet displacement factors at the tail root and tip (x in units of
// beta SSPN), from the displacement at the four chart tapers.
void SDDVC(const float (&x)[2], float ba, float tedeg, float ang, float taper, float (&d)[2], int kte) {
  for (int j = 0; j < 2; ++j) {
    float t[4], sv[2] = {};
    t[0] = sheet_74A(x[j], ba);
    if (kte == kForwardUnswept || kte == kForwardSwept)
      for (int k = 0; k < 2; ++k) t[k + 1] = sv[k] = sheet_74B(k == 0, x[j], ba);
    if (kte != kForwardUnswept)
      for (int k = 0; k < 2; ++k) {
        t[k + 1] = sheet_74C(k == 0, x[j], ba);
        if (kte == kForwardSwept) t[k + 1] = sv[k] + (t[k + 1] - sv[k]) * tedeg / ang;
      }
    t[3] = sheet_74D(x[j], ba);
    d[j] = TBFUNX(taper, Reals(kTapers), Reals(t), 0, 0, "DHB ", "SDDVC").y;
  }
}

// Downwash slope at one tail point by the trailing-edge class.
float downwash_slope(int kte, float x, float y, float z, float ba, float taper, float halfchord, float ang) {
  auto at_taper = [&](const float (&f)[4], const char* tag) {
    return TBFUNX(taper, Reals(kTapers), Reals(f), 0, 0, tag, "SDWASH").y;
  };
  if (kte == kSweptBack) return SDWE(x, y, z, ba, taper);
  float e = 0.0f, e3 = 0.0f;
  if (kte == kUnswept || kte == kForwardSwept) {
    float c[2];
    SDWC(x, y, z, ba, c);
    const float f[4] = {SDWA(x, y, z, ba), c[0], c[1], SDWB(x, y, z, ba)};
    e = e3 = at_taper(f, "SDW1");
  }
  if (kte == kForwardUnswept || kte == kForwardSwept) {
    float dd[3];
    SDWD(x, y, z, ba, dd);
    const float f[4] = {dd[0], dd[1], dd[2], SDWB(x, y, z, ba)};
    e = at_taper(f, "SDW2");
    if (kte == kForwardSwept) e += halfchord * (e3 - e) / ang;
  }
  return e;
}

// The chart method: EPSLON and DEODA per angle.
void chart_downwash(int n) {
  State& s = st();
  Supdw& dw = s.supdw;
  Idwash& id = s.idwash;
  const View<lay::SurfA> g = s.wingd.sub(surf::A), gh = s.htdata.sub(surf::A);
  const float beta = dw.r(supdw::BETA), ba = beta * g.r(surf::ARTHEO);
  const float sspn = s.wingi.r(surfi::SSPN), sspnh = s.hti.r(surfi::SSPN);
  const float xw = s.syntss.r(syntss::XW), zw = s.syntss.r(syntss::ZW);
  const float xh = s.syntss.r(syntss::XH), zh = s.syntss.r(syntss::ZH);

  // 1. The tail root and tip relative to the wing.
  dw.set(supdw::XROOT, (xh - xw) / (beta * sspn));
  dw.set(supdw::XTIP, (sspnh * gh.angle(surf::SWLEI).tan() + xh - xw) / (beta * sspn));
  dw.set(supdw::YROOT, 0.0f);
  dw.set(supdw::YTIP, sspnh / sspn);
  const float sspndd = s.hti.r(surfi::SSPNDD);
  const float dhi = s.hti.r(surfi::DHDADI), dho = s.hti.r(surfi::DHDADO);
  dw.set(supdw::ZROOT, (zh - zw) / sspn);
  dw.set(supdw::ZTIP, (zh - zw + (sspnh - sspndd) * std::tan(dhi / RAD) + sspndd * std::tan(dho / RAD)) / sspn);

  // 2-3. Trailing-edge class and the displacement of the vortex sheet.
  const float tedeg = g.angle(surf::SWTEI).deg(), halfchord = g.angle(surf::SWC2I).deg();
  const int kte = tedeg == 0.0f ? kUnswept
                  : tedeg > 0.0f ? kSweptBack
                  : halfchord <= 0.0f ? kForwardUnswept
                                      : kForwardSwept;
  const float ang =
      RAD * std::atan((s.wingi.r(surfi::CHRDR) - s.wingi.r(surfi::CHRDTP)) / (2.0f * sspn));
  const float taper = g.r(surf::TAPTHE);
  const float xs[2] = {dw.r(supdw::XROOT), dw.r(supdw::XTIP)};
  float disp[2];
  SDDVC(xs, ba, tedeg, ang, taper, disp, kte);
  dw.set(supdw::DVROOT, disp[0]);
  dw.set(supdw::DVTIP, disp[1]);

  // 4. Integration from zero lift to each angle.
  const auto nn = static_cast<std::size_t>(n);
  const Reals alw(&dw[supdw::ALW], nn), claw(&s.iwing[iom::CLA], nn);
  const float cla1 = s.iwing.r(iom::CLA);
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const float al = dw.r(supdw::ALW + i);
    const int np = std::clamp(static_cast<int>(std::fabs(2.0f * al) + 1.5f), 2, 21);
    float ak[21], dk[21], mean = 0.0f;
    for (int k = 0; k < np; ++k) {
      const bool last = k == np - 1;
      // Only the point at the angle itself may log an extrapolation message.
      if (s.overly.ival(overly::IFAIR) >= 0) s.overly.seti(overly::IFAIR, -1);
      if (last && s.overly.ival(overly::IFAIR) == -1) s.overly.seti(overly::IFAIR, 0);
      ak[k] = static_cast<float>(k) * al / static_cast<float>(np - 1);
      float e[2];
      for (int j = 0; j < 2; ++j) {
        const float z = dw.r(supdw::ZROOT + j) + disp[j] * beta * ak[k] / RAD;
        e[j] = downwash_slope(kte, xs[j], dw.r(supdw::YROOT + j), std::fabs(z), ba, taper, halfchord, ang);
        if (last) {
          dw.set(supdw::ZSHEET + m, z);
          dw.set(supdw::DEDART + m, e[j]);
          ++m;
        }
      }
      const float clak = TBFUNX(ak[k], alw, claw, 0, 0, "CLAW", "SDWASH").y;
      dk[k] = cla1 != 0.0f ? (e[0] + e[1]) / 2.0f * clak / cla1 : 0.0f;
      if (last) mean = (e[0] + e[1]) / 2.0f;
    }
    // The plain mean of the root and tip values at the angle itself.
    dw.set(supdw::DEDAM + i, mean);
    id.set(idwash::DEODA + i, dk[np - 1]);
    id.set(idwash::EPSLON + i, TRAPZ(Reals(dk, static_cast<std::size_t>(np)),
                                     Reals(ak, static_cast<std::size_t>(np)), MutReals(), 1));
  }
}

}  // namespace

void SDWASH(int imach, int leps) {
  (void)imach;
  State& s = st();
  Supdw& dw = s.supdw;
  Idwash& id = s.idwash;
  INFTGM();
  const View<lay::SurfA> g = s.wingd.sub(surf::A);
  const float mach = current_mach(), beta = std::sqrt(mach * mach - 1.0f);
  dw.seti(supdw::NDWROW, -1);
  dw.set(supdw::MACH, mach);
  dw.set(supdw::BETA, beta);

  // 2. An inboard edge swept behind the Mach line leaves the charts.
  const bool sub = g.angle(surf::SWLEI).tan() / beta > 1.0f || g.angle(surf::SWTEI).tan() / beta > 1.0f;
  int n = angle_count();
  const float aliw = s.syntss.r(syntss::ALIW);
  for (int i = 0; i < n; ++i) {
    dw.set(supdw::ALW + i, s.flgtcd.r(flgtcd::ALSCHD + i) + (is_marker(aliw) ? 0.0f : aliw));
    dw.set(supdw::CLAW + i, s.iwing.r(iom::CLA + i));
  }
  if (!sub && leps == 0) chart_downwash(n);

  // 5. Dynamic pressure at the tail.
  const float sref = s.option.r(option::SREF), area = g.r(surf::ARTHEO), sexp = g.r(surf::SEXP);
  const float cbare = g.r(surf::MACEXP), ang = g.r(surf::ANGWHT), xwht = g.r(surf::XWHT);
  const float cd0 = s.supwh.r(supwh::CD0);
  const float c = sref * (is_marker(cd0) ? 0.0f : cd0) / sexp;
  bool stopped = false;
  for (int i = 0; i < n; ++i) {
    const float al = dw.r(supdw::ALW + i);
    if (leps == 0 && sub)
      id.set(idwash::EPSLON + i, 1.62f * s.iwing.r(iom::CL + i) * sref * RAD / (PI * area * sexp));
    const float eps = id.r(idwash::EPSLON + i);
    const float theta = ang + (eps - al) / RAD;
    const float xc = xwht * std::cos(theta) / (cbare * std::cos(ang));
    const float zt = xc * std::tan(theta);
    dw.set(supdw::ZWAKE + i, zt);
    // A tail ahead of where the wake has width lies outside it.
    const bool wake = xc + 0.15f > 0.0f && c > 0.0f;
    const float hw = wake ? 0.68f * std::sqrt(c * (xc + 0.15f)) : 0.0f;
    // The centre-line loss is at most the whole dynamic pressure.
    const float loss = wake ? std::fmin(2.42f * std::sqrt(c) / (xc + 0.3f), 1.0f) : 0.0f;
    dw.set(supdw::WAKEHW, hw);
    dw.set(supdw::WAKEDQ, loss);
    if (wake && std::fabs(zt) <= hw) {
      const float r = std::fabs(zt / hw);
      const float cs = std::cos(PI * r / 2.0f);
      id.set(idwash::QOQINF + i, 1.0f - loss * cs * cs);
      dw.set(supdw::MTAIL + i, mach);
      continue;
    }
    float q = id.r(idwash::QOQINF + i), ml = mach;
    DPRESR(cbare * zt, cbare * hw, al, eps / RAD, q, ml);
    id.set(idwash::QOQINF + i, q);
    dw.set(supdw::MTAIL + i, ml);
    if (ml <= 1.0f) {
      dw.seti(supdw::NDWROW, i);
      stopped = true;
      break;
    }
  }
  // With the charts the angle count stays and their slopes hold; measured
  // downwash angles still give their slope.
  if (stopped && !sub && leps == 0) return;

  // 6. The angle count of the rest of the pass.
  const int valid = dw.ival(supdw::NDWROW);
  if (!(stopped && !sub)) {
    if (sub && leps == 0 && valid > 0) s.overly.seti(overly::NALPHI, valid);
    if (valid == 0) s.overly.seti(overly::NALPHI, 0);
  }

  // 7. The downwash slope from the downwash angles.
  if (sub || leps == 1) {
    n = angle_count();
    const auto nn = static_cast<std::size_t>(n);
    const Reals alw(&dw[supdw::ALW], nn), eps(&id[idwash::EPSLON], nn);
    for (int i = 0; i < n; ++i)
      id.set(idwash::DEODA + i, TBFUNX(dw.r(supdw::ALW + i), alw, eps, 0, 0, "DPDA", "SDWASH").dydx);
  }
}

}  // namespace veldor::supersonic
