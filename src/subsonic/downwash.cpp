// Downwash angle, its slope and the dynamic-pressure ratio at the horizontal
// tail. The downwash integrates a slope built from the wing's lift along the
// way from its zero-lift angle, corrected for the height and span of the wing
// vortex pair at the tail; the selector value 2 takes the closed-form slope
// instead. The dynamic-pressure ratio follows from the tail's place in the
// wing wake.
#include <cmath>

#include "lookup/lookup.hpp"
#include "run/run.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

// Largest leading-edge parameter of a sharp edge against quarter-chord sweep.
// chart-data: published
constexpr Chart1 fig_4_4_1_68A{"4.4.1-68A   ", "DWASH", {0, 19, 20, 25, 30, 35, 40, 45, 50, 54},
    {1.5, 1.5, 1.5, 1.57, 1.68, 1.81, 2, 2.25, 2.75, 3}, {0, 2}};
// Correction ratio of the downwash: curves of vortex height over vortex span
// against tail span over vortex span.
// chart-data: published
constexpr Chart2 fig_4_4_1_68B{"4.4.1-68B   ", "DWASH", {0, 0.2, 0.6, 1},
    {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.833, 1, 1.1, 1.2, 1.3, 1.4, 1.5},
    {{1, 1.03, 1.068, 1.11, 1.176, 1.26, 1.36, 1.34, 1.2, 1.11, 1, 0.88, 0.74, 0.6},
     {0.96, 0.96, 0.965, 0.976, 0.98, 1.016, 1.036, 1.04, 0.946, 0.88, 0.8, 0.69, 0.58, 0.46},
     {0.74, 0.73, 0.72, 0.71, 0.69, 0.67, 0.644, 0.638, 0.582, 0.56, 0.52, 0.48, 0.44, 0.4},
     {0.5, 0.5, 0.5, 0.49, 0.476, 0.46, 0.448, 0.44, 0.4, 0.372, 0.352, 0.32, 0.3, 0.27}},
    {1, 1}, {2, 2}};

// Takes degrees: dividing by RAD, the degrees in one radian, gives the radians std::tan needs.
float tan_deg(float deg) { return std::tan(deg / RAD); }

// The closed-form downwash slope at the tail.
float closed_form_slope() {
  State& s = st();
  Surfdata& g = s.wingd;
  const Wingi& in = s.wingi;
  const float arexp = g.r(surf::AREXP);
  // An aspect ratio of 4 gives 0.25 - 1 / 11.56 = 0.163, and on the next line a taper ratio of 0.5
  // gives 8.5 / 7 = 1.214.
  const float ka = 1.0f / arexp - 1.0f / (1.0f + std::pow(arexp, 1.7f));
  const float kl = (10.0f - 3.0f * g.r(surf::TAPEXP)) / 7.0f;
  // Tail length between the quarter points of the two mean aerodynamic chords.
  const float lh = (s.syntss.r(syntss::XH) +
                    std::cos(s.syntss.r(syntss::ALIH) / RAD) * s.htdata.r(surf::XMACQC)) -
                   (s.syntss.r(syntss::XW) +
                    std::cos(s.syntss.r(syntss::ALIW) / RAD) * g.r(surf::XMACQC));
  const float sspne = in.r(surfi::SSPNE);
  // The tail length must be positive here, since std::pow with a negative base and a fractional
  // exponent returns NaN.
  const float kh = (1.0f - std::fabs(g.r(surf::ZWHT) / (2.0f * sspne))) /
                   std::pow(lh / sspne, 1.0f / 3.0f);
  // With ka = 0.163, kl = 1.214, kh = 0.7 and no sweep, the slope is 4.44 * 0.139^1.19, about 0.42
  // degrees of downwash per degree.
  return 4.44f * std::pow(std::sqrt(g.angle(surf::SWC4).cos()) * ka * kl * kh, 1.19f);
}

}  // namespace

// Gives callers outside this file access to the chart with their own end codes; DWASH reads it
// with the ends stored in the chart.
float vortex_correction(float height, float span, Ends e_height, Ends e_span, std::string_view routid) {
  return TLINEX(fig_4_4_1_68B, e_height, e_span, height, span, routid);
}

// Needs the wing's lift curve in IWING and its surface record filled beforehand. Leaves EPSLON in
// degrees and its slope DEODA for each scheduled angle.
void DWASH() {
  State& s = st();
  Surfdata& g = s.wingd;
  const Wingi& in = s.wingi;
  const int n = angle_count();
  const std::size_t nn = static_cast<std::size_t>(n);
  const int opt = round_count(in.r(surfi::DWASH));
  const float sweep = g.angle(surf::SWC4).deg();
  const float cq = g.angle(surf::SWC4).cos(), tq = g.angle(surf::SWC4).tan();
  const float tli = g.angle(surf::SWLEI).tan();
  const float taper = g.r(surf::TAPEXP);
  const float iw = s.bdata.r(bdata::ALIW);
  const float ssp = in.r(surfi::SSPN);
  const float lt_ = g.r(surf::XWHT), ht = g.r(surf::ZWHT);
  const float ell = lt_ / ssp;
  const bool sharp = in.r(surfi::DELTAY) < TBFUNX(sweep, fig_4_4_1_68A).y;
  const float kappa = 0.78f + 0.003f * sweep + 0.1f * (g.r(surf::TAPTHE) - 0.4f);
  const float sigma = s.option.r(option::SREF) / g.r(surf::SEXP);
  const float alzm0 = g.r(surf::ALZM0), alclm0 = g.r(surf::ALCLM0);
  const float alzero = g.r(surf::ALZERO);
  const float al1 = g.r(surf::ALOCAL);
  // If ALZM0 lies below the first table angle, samples can fall under the table; the loop then
  // ramps their lift down itself.
  const int lt = alzm0 < al1 ? -1 : 1;
  const float kwb = s.whwb.sub(whwb::WB).r(whwb::KWB);
  const float arexp = g.r(surf::AREXP);
  const float sspn_h = s.hti.r(surfi::SSPN);
  const float sspndd = in.r(surfi::SSPNDD);
  const float ti = tan_deg(in.r(surfi::DHDADI)), to = tan_deg(in.r(surfi::DHDADO));
  const float chrdr = in.r(surfi::CHRDR), chrdtp = in.r(surfi::CHRDTP);
  const float chrdbp = in.r(surfi::CHRDBP), sspnop = in.r(surfi::SSPNOP);
  const Reals alocal(g, surf::ALOCAL, nn);
  const Reals clw(s.iwing, iom::CL, nn);
  const float closed = opt == 2 ? closed_form_slope() : 0.0f;

  for (int i = 0; i < n; ++i) {
    const std::size_t ki = static_cast<std::size_t>(i);
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + ki) + iw;
    // Spaces samples roughly one degree apart: 6.2 degrees gives int(7.7) = 7 points. The limits
    // keep m - 1 from being zero and the points inside the 21-element arrays.
    int m = static_cast<int>(std::fabs(alpha) + 1.5f);
    if (!(m >= 2)) m = 2;
    if (m > 21) m = 21;
    float aj[21], slope[21];
    float ratio = 1.0f;
    for (int j = 0; j < m; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(m - 1);
      // Two scales run side by side and meet at alpha: aj starts at ALZERO and is the integration
      // variable, u starts at ALZM0 and is where the lift is read.
      aj[j] = alzero + (alpha - alzero) * t;
      const float u = alzm0 + (alpha - alzm0) * t;
      const float phi = std::fabs((u - alzm0) / (alclm0 - alzm0));
      ValueSlope c = TBFUNX(u, alocal, clw, lt, 1, "CLWJ", "DWASH");
      // Scales the lift linearly so that it reaches zero at ALZM0; the slope c.dydx stays as
      // looked up.
      if (lt == -1 && u < al1) c.y = c.y * (u - alzm0) / (al1 - alzm0);
      const float cl = kwb * c.y * sigma;
      const float gq = 0.04f * tq + 1.4f - cq;
      float f = (1.4f - gq * phi) * (1.0f - taper / 3.0f) + taper / 3.0f;
      // The two branches meet without a jump: at phi = 0.4 / gq the bracket above is 1.4 - 0.4 =
      // 1, which makes f = 1.
      if (phi < 0.4f / gq) f = 1.0f;
      const float ap = arexp * f;
      const float mu = 2.0f * f / ((1.0f - taper) * f + taper + 1.0f);
      const float d1 = kwb * RAD * 1.62f * c.dydx * sigma / (PI * ap);
      const float psi = std::sqrt((std::sqrt(4.0f / (ap * ap) + 1.0f) - 1.0f) / 2.0f) + ell;
      // The second term fades as the tail moves aft and psi grows, leaving d1, the part that comes
      // from the lift slope.
      slope[j] = d1 + (1.0f - d1) / (std::sqrt(psi * psi + 1.0f) * ap * psi);
      // The vortex pair: span and quarter-chord point at the wing, run to the tail.
      const float bw = 2.0f * ssp * mu, sw = bw / 2.0f;
      // Chord at the vortex station. With a break, a semi-span of 10, an outboard panel of 4 and
      // sw = 8 lie 2 past the break, halfway between the break and tip chords.
      const float c_s = sspnop <= UNUSED
                            ? chrdr + (chrdtp - chrdr) * sw / ssp
                            : chrdbp + (sspnop - (ssp - sw)) * (chrdtp - chrdbp) / sspnop;
      const float xq = c_s / 4.0f + tli * sw;
      g.set(surf::XVORTX, chrdr + lt_ - xq);
      const float xv = sharp ? g.r(surf::XMACTE) + lt_ : g.r(surf::XVORTX);
      const float e = u / RAD - 0.41f * cl / (PI * ap);
      const float o = ssp - sspndd;
      // Past the outboard dihedral's start the rise is summed in two parts: with o = 6 and sw = 8,
      // 6 units use the inboard tangent and 2 the outboard one.
      const float hv = o < sw ? ht - e * xv - (to * (sw - o) + ti * o) : ht - e * xv - ti * sw;
      s.whwb.set(whwb::HVORT + ki, hv);
      // Lift draws the vortex span from bw towards kappa * bw with the square root of distance;
      // zero lift skips the division by cl and keeps bw.
      const float bt =
          cl == 0.0f
              ? bw
              : bw - std::sqrt(std::fabs(g.r(surf::XVORTX) / (ssp * 0.56f * arexp / cl))) *
                         (bw - kappa * bw);
      s.whwb.set(whwb::BVORT + ki, bt);
      // Overwritten on each sample, so the integral is corrected with the value at alpha itself,
      // the last sample. HVORT and BVORT keep that sample too.
      ratio = TLINEX(fig_4_4_1_68B, std::fabs(2.0f * hv / bt), 2.0f * sspn_h / bt);
      if (ratio < 0.0f) ratio = 0.0f;
      // Replaced only here because the stored vortex height, span and position are still wanted
      // with the closed form.
      if (opt == 2) slope[j] = closed;
    }
    float eps = TRAPZ(Reals(slope, static_cast<std::size_t>(m)),
                      Reals(aj, static_cast<std::size_t>(m)), MutReals(), 1);
    if (opt != 2) eps *= ratio;
    s.idwash.set(idwash::EPSLON + ki, combo::finite_or_notcmp(eps));
  }
  // A second loop is needed because each slope is taken from the whole finished EPSLON curve.
  const Reals al(s.flgtcd, flgtcd::ALSCHD, nn);
  const Reals eps(s.idwash, idwash::EPSLON, nn);
  for (int i = 0; i < n; ++i) {
    const std::size_t ki = static_cast<std::size_t>(i);
    s.idwash.set(idwash::DEODA + ki,
                 combo::slope_of_values(al[ki], al, eps, "DEDA", "DWASH", 1, 1));
  }
}

void DYPRLS(float cd0, float lt, float macexp, Reals clw, float arexp, float theta,
            Reals alocal, MutReals qoqinf, int n, int ixeps) {
  State& s = st();
  const float sigma = s.option.r(option::SREF) / s.wingd.r(surf::SEXP);
  const float c = cd0 * sigma;
  // Cuts the count to the shortest view, so no index in the loop runs past an end.
  if (n > static_cast<int>(qoqinf.size())) n = static_cast<int>(qoqinf.size());
  if (n > static_cast<int>(clw.size())) n = static_cast<int>(clw.size());
  if (n > static_cast<int>(alocal.size())) n = static_cast<int>(alocal.size());
  for (int i = 0; i < n; ++i) {
    const std::size_t ki = static_cast<std::size_t>(i);
    // Both choices are in radians. Without the stored downwash, a lift coefficient of 0.5 on the
    // exposed area at aspect ratio 5 gives 0.81 / 15.7 = 0.052.
    const float eps = ixeps != 0 ? s.idwash.r(idwash::EPSLON + ki) / RAD
                                 : 1.62f * clw[ki] * sigma / (PI * arexp);
    const float phi = eps + theta - alocal[ki] / RAD;
    const float x = lt * std::cos(phi) / (std::cos(theta) * macexp);
    const float z = x * std::tan(phi);
    const float zeta = 0.68f * std::sqrt(c * (x + 0.15f));
    float q = 1.0f;
    // Outside the wake, or without one, the tail sees the free stream.
    if (zeta > 0.0f && std::fabs(z / zeta) < 1.0f) {
      const float cz = std::cos(PI * z / (2.0f * zeta));
      // The loss peaks on the wake centreline and falls to zero at its edge: c = 0.01 and x = 3
      // give q = 1 - 0.242 / 3.3 = 0.927 at the centre.
      q = 1.0f - cz * cz * 2.42f * std::sqrt(c) / (x + 0.3f);
    }
    qoqinf.set(ki, combo::finite_or_notcmp(q));
  }
}

// Order matters: DYPRLS reads EPSLON when IXEPS is set, so the first EXSUBT call comes before it.
// CD0SRF must already be in the wing record, where CDRAG puts it.
void M09O11() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 9);
  DWASH();
  if (s.exper.ival(exper::IXEPS) != 0) EXSUBT();
  const std::size_t n = static_cast<std::size_t>(angle_count());
  const Surfdata& g = s.wingd;
  DYPRLS(g.r(surf::CD0SRF), g.r(surf::XWHT), g.r(surf::MACEXP), Reals(s.iwing, iom::CL, n),
         g.r(surf::AREXP), g.r(surf::ANGWHT), Reals(g, surf::ALOCAL, n),
         MutReals(s.idwash, idwash::QOQINF, n), static_cast<int>(n),
         s.exper.ival(exper::IXEPS));
  if (s.exper.ival(exper::IXQ) != 0) EXSUBT();
}

}  // namespace veldor
