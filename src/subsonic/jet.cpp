// Jet power effects: the lift and pitching-moment increments of one or two jet
// engines (direct thrust, inlet normal force in the wing's upwash, and the
// change of horizontal-tail lift in the downwash the jet induces at the tail).
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "subsonic/degrees.hpp"
#include "subsonic/power.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {

namespace {

// Span factor of the jet-induced downwash: curves of the engine's lateral
// position over the tail semi-span against the tail's distance from the jet
// axis over the tail span.
// chart-data: published
constexpr Chart2 fig_4_6_1_28{"4.6.1-28", "JETPWE",
    {0, 0.3, 0.5, 0.7, 0.9, 1.1},
    {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4},
    {{0, 0.54, 0.765, 0.86, 0.915, 0.95, 0.969, 0.988},
     {0, 0.51, 0.721, 0.825, 0.89, 0.923, 0.95, 0.97},
     {0, 0.45, 0.675, 0.79, 0.86, 0.9, 0.922, 0.945},
     {0, 0.395, 0.595, 0.725, 0.81, 0.861, 0.892, 0.914},
     {0, 0.3, 0.522, 0.66, 0.748, 0.81, 0.859, 0.89},
     {0, 0.2, 0.415, 0.57, 0.682, 0.758, 0.81, 0.85}},
    {0, 2}, {0, 2}};

// Far-field downwash parameter against SREF THSTCJ over the squared distance.
// chart-data: published
constexpr Chart1 fig_4_6_1_31{"4.6.1-31", "JETPWE",
    {0, 0.4, 0.8, 1.2, 1.6, 2, 2.4, 2.6}, {0, 0.34, 0.63, 0.88, 1.1, 1.31, 1.51, 1.61}, {0, 1}};

// Expansion of a sonic jet: radius ratio against the pressure ratio (32A) and
// length ratio against the radius ratio (32B).
// chart-data: published
constexpr Chart1 fig_4_6_1_32A{"4.6.1-32A", "JETPWE",
    {3, 4, 6, 8, 10, 12, 14, 16}, {1.08, 1.3, 1.7, 2.02, 2.23, 2.41, 2.55, 2.7}, {2, 2}};
// chart-data: published
constexpr Chart1 fig_4_6_1_32B{"4.6.1-32B", "JETPWE",
    {1, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6}, {0, 1, 1.6, 2.07, 2.4, 2.65, 2.86, 3.04, 3.16},
    {0, 2}};

// Jet parameter: curves of the temperature ratio against the velocity ratio.
// chart-data: published
constexpr Chart2 fig_4_6_1_29{"4.6.1-29", "JETPWE",
    {0.46, 0.42, 0.38, 0.34, 0.32, 0.3, 0.28, 0.26, 0.24, 0.22, 0.2, 0.16, 0.12},
    {1, 6, 14, 24},
    {{1, 4.25, 9.66, 16.6}, {1, 4.1, 9.21, 15.7}, {1, 3.9, 8.8, 14.9}, {1, 3.85, 8.35, 14.1},
     {1, 3.6, 8.1, 13.7}, {1, 3.55, 7.89, 13.3}, {1, 3.4, 7.6, 12.9}, {1, 3.3, 7.4, 12.4},
     {1, 3.2, 7.1, 12}, {1, 3.1, 6.8, 11.4}, {1, 3, 6.5, 11}, {1, 2.72, 5.9, 9.85},
     {1, 2.42, 5.15, 8.55}},
    {2, 2}, {0, 1}};

// Jet-induced downwash contours at jet parameters 2 (A), 4 (B) and 8 (C):
// heights in jet radii from the jet axis of each downwash label against the
// distance downstream in jet radii.
// chart-data: interpolated
constexpr Chart2 fig_4_6_1_30_A{"4.6.1-30", "TLINVS",
    {0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1, 0.12, 0.15},
    {-4.5, -4, 0, 4, 8, 12, 16, 20, 24, 28, 30},
    {{2, 6, 10.8, 13.4, 15.2, 15.9, 15.9, 15.4, 14.8, 13.7, 13.2},
     {1.6, 4.79, 8.83, 11.17, 12.74, 13.32, 13.26, 12.72, 12.26, 11.4, 11.01},
     {1.31, 3.94, 7.43, 9.58, 11, 11.5, 11.39, 10.82, 10.47, 9.76, 9.45},
     {1.09, 3.27, 6.34, 8.35, 9.65, 10.08, 9.94, 9.35, 9.07, 8.49, 8.24},
     {0.91, 2.73, 5.46, 7.35, 8.55, 8.92, 8.76, 8.15, 7.93, 7.46, 7.26},
     {0.76, 2.27, 4.71, 6.5, 7.61, 7.94, 7.76, 7.13, 6.97, 6.58, 6.42},
     {0.62, 1.87, 4.06, 5.76, 6.81, 7.09, 6.89, 6.25, 6.13, 5.82, 5.7},
     {0.4, 1.21, 2.97, 4.53, 5.46, 5.68, 5.44, 4.78, 4.74, 4.55, 4.49},
     {0.22, 0.66, 2.09, 3.53, 4.35, 4.52, 4.25, 3.57, 3.6, 3.52, 3.51},
     {0, 0, 1, 2.3, 3, 3.1, 2.8, 2.1, 2.2, 2.25, 2.3}},
    {0, 0}, {0, 0}};
// chart-data: interpolated
constexpr Chart2 fig_4_6_1_30_B{"4.6.1-30", "TLINVS",
    {0.1, 0.15, 0.2, 0.3, 0.4, 0.6, 0.8, 1, 1.5, 2},
    {-6, -4, -2, 0, 4, 8, 12, 14, 16, 20, 24, 28, 30},
    {{6, 13, 15.5, 17, 19.3, 20.9, 21.8, 22, 22, 21.5, 20.7, 20, 19.6},
     {5.19, 11.24, 13.4, 14.89, 16.93, 18.34, 19.16, 19.35, 19.36, 18.98, 18.36, 17.81, 17.48},
     {4.61, 9.99, 11.91, 13.39, 15.25, 16.53, 17.29, 17.46, 17.49, 17.2, 16.7, 16.25, 15.97},
     {3.8, 8.23, 9.82, 11.28, 12.88, 13.97, 14.65, 14.81, 14.85, 14.68, 14.36, 14.06, 13.84},
     {3.22, 6.98, 8.33, 9.78, 11.2, 12.15, 12.78, 12.93, 12.98, 12.89, 12.69, 12.5, 12.33},
     {2.41, 5.22, 6.23, 7.67, 8.83, 9.6, 10.14, 10.28, 10.34, 10.38, 10.35, 10.31, 10.21},
     {1.84, 3.98, 4.74, 6.17, 7.15, 7.78, 8.26, 8.39, 8.46, 8.59, 8.69, 8.76, 8.7},
     {1.39, 3.01, 3.59, 5.01, 5.85, 6.37, 6.81, 6.94, 7.01, 7.2, 7.4, 7.55, 7.53},
     {0.58, 1.25, 1.49, 2.9, 3.48, 3.81, 4.17, 4.28, 4.37, 4.69, 5.06, 5.36, 5.41},
     {0, 0, 0, 1.4, 1.8, 2, 2.3, 2.4, 2.5, 2.9, 3.4, 3.8, 3.9}},
    {0, 0}, {0, 0}};
// chart-data: interpolated
constexpr Chart2 fig_4_6_1_30_C{"4.6.1-30", "TLINVS",
    {0.25, 0.5, 0.75, 1, 1.5, 2, 2.5, 3, 4, 5, 6},
    {-8, -4, -2, 0, 4, 8, 14, 20, 24, 28, 30},
    {{14, 20.5, 22.7, 24.5, 27, 28, 28, 28, 28, 28, 28},
     {10.95, 16.03, 17.75, 19.37, 21.66, 22.44, 22.55, 22.74, 22.83, 22.87, 22.98},
     {9.16, 13.41, 14.85, 16.38, 18.53, 19.18, 19.36, 19.67, 19.81, 19.88, 20.05},
     {7.89, 11.56, 12.8, 14.25, 16.31, 16.88, 17.09, 17.49, 17.66, 17.75, 17.97},
     {6.11, 8.94, 9.9, 11.25, 13.19, 13.62, 13.91, 14.41, 14.64, 14.75, 15.03},
     {4.84, 7.09, 7.85, 9.12, 10.97, 11.32, 11.64, 12.23, 12.49, 12.62, 12.95},
     {3.86, 5.65, 6.25, 7.47, 9.25, 9.52, 9.89, 10.54, 10.83, 10.97, 11.34},
     {3.05, 4.47, 4.95, 6.13, 7.84, 8.06, 8.45, 9.16, 9.47, 9.63, 10.02},
     {1.79, 2.62, 2.9, 4, 5.63, 5.75, 6.19, 6.97, 7.32, 7.5, 7.93},
     {0.8, 1.18, 1.3, 2.35, 3.91, 3.96, 4.43, 5.28, 5.66, 5.85, 6.32},
     {0, 0, 0, 1, 2.5, 2.5, 3, 3.9, 4.3, 4.5, 5}},
    {0, 0}, {0, 0}};

// Reads a contour chart backwards: the curve labels in x1 are downwash values, so the result is
// the label whose curve passes through height hr at distance xr.
template <std::size_t N1, std::size_t N2>
float contour(const Chart2<N1, N2>& c, float xr, float hr) {
  float out = 0.0f;
  TLINVS(c.x1, c.x2, c.values(), static_cast<int>(N1), static_cast<int>(N2), out, xr, hr);
  return out;
}

namespace pj = powr::pj;

// Degrees Rankine to kelvin.
float kelvin(float r) { return (r - 492.0f) * 0.556f + 273.0f; }

}  // namespace

// Inverse lookup of a family of curves: finds the label in d whose curve has height zq at xp. The
// search relies on heights falling as the label index rises, so the first curve is the upper bound
// and the last the lower one. Points outside that band get the nearest end label, not an
// extrapolated one.
void TLINVS(Reals d, Reals x, Reals z, int n1, int n2, float& out, float xp, float zq) {
  // All three tables must hold at least the stated sizes, z being stored curve by curve as n1 rows
  // of n2 heights. Otherwise the result is zero and no table is read.
  if (n1 < 1 || n2 < 1 || d.size() < static_cast<std::size_t>(n1) ||
      x.size() < static_cast<std::size_t>(n2) ||
      z.size() < static_cast<std::size_t>(n1) * static_cast<std::size_t>(n2)) {
    out = 0.0f;
    return;
  }
  const std::size_t N1 = static_cast<std::size_t>(n1), N2 = static_cast<std::size_t>(n2);
  auto zf = [&](std::size_t j) { return z[j]; };                      // first curve at x(j)
  auto zl = [&](std::size_t j) { return z[(N1 - 1) * N2 + j]; };      // last curve at x(j)
  // End tests at the first and last abscissae.
  for (std::size_t j : {std::size_t{0}, N2 - 1}) {
    // At or beyond either end the point is compared with the end column itself. If it lies between
    // the outer curves there, neither test returns and the search goes on below.
    const bool end = j == 0 ? xp <= x[0] : xp >= x[N2 - 1];
    if (!end) continue;
    if (zq >= zf(j)) { out = d[0]; return; }
    if (zq <= zl(j)) { out = d[N1 - 1]; return; }
  }
  // Column tests between the bracketing abscissae.
  for (std::size_t j = 1; j < N2; ++j) {
    if (x[j] < xp) continue;
    float top, bottom;
    if (x[j] == xp) {
      top = zf(j);
      bottom = zl(j);
    } else {
      // The outer curves are interpolated linearly to xp. In chart A at xp = 2, halfway between 0
      // and 4, the top is 12.1 and the bottom 1.65, so a height of 13 returns 0.02 and a height of
      // 1 returns 0.15.
      const float t = (xp - x[j - 1]) / (x[j] - x[j - 1]);
      top = zf(j - 1) + (zf(j) - zf(j - 1)) * t;
      bottom = zl(j - 1) + (zl(j) - zl(j - 1)) * t;
    }
    if (zq >= top) { out = d[0]; return; }
    if (zq <= bottom) { out = d[N1 - 1]; return; }
    break;
  }
  // Iteration on the label.
  float g = d[N1 / 2 - (N1 >= 2 ? 1 : 0)];
  // The search starts from a middle label, the fifth of ten in chart A (0.06). It allows 20
  // corrections; pass 21 only evaluates the curve and leaves, so the last label is returned even
  // if the 0.001 tolerance was not met.
  for (int k = 1; k <= 21; ++k) {
    const float zz = TLINEX(d.first(N1), x.first(N2), z, g, xp, 0, 0, 0, 0, "4.6.1-30", "TLINVS");
    if (std::fabs(zz - zq) < 0.001f || k == 21) break;
    // The correction is the relative height error times the current label. In chart A at xp = 0
    // with zq = 5, label 0.06 has height 5.46, so the step is 0.46 * 0.06 / 5.46, about 0.005.
    const float step = std::fabs(zz - zq) * g / zz;
    // A curve above the point means the label is too small, because higher labels lie lower. The
    // clamps keep the label within the range of the table.
    if (zz > zq)
      g = std::fmin(g + step, d[N1 - 1]);
    else
      g = std::fmax(g - step, d[0]);
  }
  out = g;
}

// Downwash at a point given in jet radii, for any jet parameter p. The charts exist only at p = 2,
// 4 and 8, so values between them are interpolated linearly and values outside are held at the
// nearest chart.
void FG6115(float& out, float xr, float hr, float p) {
  if (p <= 2.0f) {
    out = contour(fig_4_6_1_30_A, xr, hr);
  } else if (p >= 8.0f) {
    out = contour(fig_4_6_1_30_C, xr, hr);
  } else {
    const float x = p - 4.0f;
    const float b = contour(fig_4_6_1_30_B, xr, hr);
    // This close to 4 chart B alone is used, which saves a second inverse search.
    if (std::fabs(x) < 0.01f)
      out = b;
    else if (x > 0.0f)
      out = b + (contour(fig_4_6_1_30_C, xr, hr) - b) * (p - 4.0f) / 4.0f;
    else {
      // Below 4 the weight runs from chart A to chart B: p = 3 gives the mean of the two. Above 4
      // it runs over a span of 4, so p = 6 gives the mean of B and C.
      const float a = contour(fig_4_6_1_30_A, xr, hr);
      out = a + (b - a) * (p - 2.0f) / 2.0f;
    }
  }
}

// Fills the jet words of the power block and the CL, CM and CD increments in ipower. Quantities
// that do not vary with angle of attack come first, then one pass per angle combines them. With a
// tail, the tail lift slope in iht and the dynamic-pressure ratios in idwash must already be set.
void JETPWE() {
  State& s = st();
  Powr& p = s.powr;
  const Power& in = s.power;
  const Syntss& sy = s.syntss;
  const Surfdata& g = s.wingd;
  const Wingi& wi = s.wingi;
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  // THSTCJ counts for one engine: the thrust lift and thrust moment below multiply it by the
  // number of engines.
  const float n = in.r(power::NENGSJ), tc = in.r(power::THSTCJ), yj = in.r(power::JELLOC);
  const float aiet = in.r(power::AIETLJ), jerad = in.r(power::JERAD);
  const float xcg = sy.r(syntss::XCG), aliw = sy.r(syntss::ALIW);
  const float sspn = wi.r(surfi::SSPN), so = wi.r(surfi::SSPNOP), si = sspn - so;
  const float cr = wi.r(surfi::CHRDR), cb = wi.r(surfi::CHRDBP), ct = wi.r(surfi::CHRDTP);
  // A two-panel wing: an outboard panel given (SSPNOP above the not-given marker).
  const bool two = n != 1.0f && so != UNUSED && so > 10.0f * UNUSED;
  const bool tail = s.flolog.ival(flolog::LHT) == 1;

  // Chord at the engine station and the inlet's distance ahead of the wing.
  float cj, dist;
  if (two && yj > si) {
    // Chord on the outboard panel, tapering linearly from the break chord to the tip. With cb =
    // 10, ct = 4, si = 10 and so = 20, an engine at yj = 20 gets 7.
    cj = cb - (cb - ct) * (yj - si) / so;
    dist = g.angle(surf::SWLE).tan() * si + sy.r(syntss::XW) + g.angle(surf::SWLEO).tan() * (yj - si) -
           in.r(power::JIALOC);
  } else {
    const float c2 = two ? cb : ct;
    cj = cr - (cr - c2) * yj / sspn;
    dist = g.angle(surf::SWLE).tan() * yj + sy.r(syntss::XW) + cj / 4.0f - in.r(power::JIALOC);
  }
  p.set(pj::UPWASH, upwash_gradient(g.r(surf::ARTHEO), cosd(aliw) * dist / cj, "JETPWE"));
  // Inlet force coefficient per unit sine of the inflow angle, for all engines together. The 2
  // comes from dividing the momentum flux, density times speed squared times area, by the dynamic
  // pressure.
  const float ain = 2.0f * in.r(power::JINLTA) * n / sref;

  // Downwash the jet induces at the horizontal tail.
  if (tail) {
    const Surfdata& h = s.htdata;
    const float hs = s.hti.r(surfi::SSPN), zh = sy.r(syntss::ZH);
    const float xjh = h.r(surf::XMACQC) * cosd(sy.r(syntss::ALIH)) + sy.r(syntss::XH) -
                      in.r(power::JEALOC);
    // JERAD over the tangent of JEANGL is the length of the cone that closes to a point ahead of
    // the exit. Its vertical part shifts the height from which ZJH is measured, so JEANGL must not
    // be zero.
    const float ze = jerad * sind(aiet) / tand(in.r(power::JEANGL)) + in.r(power::JEVLOC);
    // Rotates the tail position into jet axes: with AIETLJ positive the jet descends downstream,
    // so distance adds to the tail's height above it.
    p.set(pj::ZJH, xjh * sind(aiet) + (zh - ze) * cosd(aiet));
    p.set(pj::XJH, xjh / cosd(aiet));
    p.set(pj::R46, 4.6f * jerad);
    p.set(pj::XJH46, p.r(pj::R46) + p.r(pj::XJH));
    // Speed of sound in feet per second from degrees Rankine: 519 gives about 1116.
    p.set(pj::ASOUND, 49.0f * std::sqrt(in.r(power::AMBTMP)));
    // IMACH counts from 1, hence the offset of one in the table of Mach numbers.
    const int im = s.overly.ival(overly::IMACH);
    const float mach = (im >= 1 && im <= 20)
                           ? s.flgtcd.r(flgtcd::MACH + static_cast<std::size_t>(im) - 1)
                           : 0.0f;
    p.set(pj::VINF, mach * p.r(pj::ASOUND));
    const float u = in.r(power::JEVELO) / p.r(pj::VINF);
    float xr = p.r(pj::XJH) / jerad;
    p.set(pj::ZSPAN, p.r(pj::ZJH) / (2.0f * hs));
    p.set(pj::YSPAN, yj / hs);
    p.set(pj::KSPAN, TLINEX(fig_4_6_1_28, p.r(pj::YSPAN), p.r(pj::ZSPAN)));
    // The exit velocity is compared with the speed of sound of the ambient air, not of the jet.
    const bool sonic = in.r(power::JEVELO) >= p.r(pj::ASOUND);
    // The far-field formula serves only jets below sonic speed with the tail more than 16 jet
    // radii away. A sonic jet goes through the contour charts at any distance.
    if (!sonic && xr > 16.0f) {
      p.set(pj::FAR1, p.r(pj::ZJH) / p.r(pj::XJH46));
      p.set(pj::FAR2, sref * tc / (p.r(pj::XJH46) * p.r(pj::XJH46)));
      p.set(pj::FAR31, TBFUNX(p.r(pj::FAR2), fig_4_6_1_31).y);
      if (p.r(pj::FAR1) != 0.0f) {
        // Dividing by the height ratio gives the downwash the sign of the tail's side of the axis.
        // With XJH46 = 50, ZJH = 5 and FAR2 = 0.8, the chart gives 0.63 and EPSJ is 6.3.
        p.set(pj::EPSJ, p.r(pj::FAR31) / p.r(pj::FAR1));
      } else {
        // The far-field downwash grows without bound towards the jet axis.
        put(kListing, "(1H0,A)",
            {fmt::A("*** WARNING *** THE HORIZONTAL TAIL LIES ON THE JET AXIS, "
                    "THE JET-INDUCED DOWNWASH AT THE TAIL IS NOT COMPUTED")});
        p.set(pj::EPSJ, 0.0f);
      }
    } else {
      if (sonic) {
        // Eight consecutive words starting at PRAT hold the expansion of the sonic jet, each built
        // from earlier ones, so their order matters. A pressure ratio of 4 gives a radius ratio of
        // 1.3, and an exit radius of 2 then becomes 2.6.
        const Wd<lay::Powr> e = pj::PRAT.first();
        p.set(e, in.r(power::JETOTP) / in.r(power::AMBSTP));
        p.set(e + 1, TBFUNX(p.r(e), fig_4_6_1_32A).y);
        p.set(e + 2, jerad * p.r(e + 1));
        p.set(e + 3, TBFUNX(p.r(e + 1), fig_4_6_1_32B).y);
        p.set(e + 4, p.r(e + 3) * jerad);
        p.set(e + 5, p.r(pj::XJH) + p.r(e + 4));
        p.set(e + 6, p.r(e + 2) / tand(in.r(power::JEANGL)) + p.r(e + 5));
        p.set(e + 7, in.r(power::JEVLOC) - p.r(e + 4) * sind(aiet));
        p.set(pj::ZJH, p.r(e + 6) * sind(aiet) + (zh - p.r(e + 7)) * cosd(aiet));
        // ZJH has just been replaced, so the span factor must be formed again from the new height.
        // YSPAN does not depend on it and stays.
        p.set(pj::ZSPAN, p.r(pj::ZJH) / (2.0f * hs));
        p.set(pj::KSPAN, TLINEX(fig_4_6_1_28, p.r(pj::YSPAN), p.r(pj::ZSPAN)));
        p.set(pj::HR, p.r(pj::ZJH) / p.r(e + 2));
        // Height and distance must both be in expanded radii here, replacing the exit-radius
        // distance set above.
        xr = p.r(e + 5) / p.r(e + 2);
      }
      // The ratio is ambient over jet temperature: 519 and 1212 degrees Rankine become about 288
      // and 673 kelvin, giving 0.43.
      p.set(pj::TRAT, kelvin(in.r(power::AMBTMP)) / kelvin(in.r(power::JESTMP)));
      p.set(pj::JPAR, TLINEX(fig_4_6_1_29, p.r(pj::TRAT), u));
      if (!sonic) p.set(pj::HR, p.r(pj::ZJH) / jerad);
      float eps = 0.0f;
      FG6115(eps, xr, p.r(pj::HR), p.r(pj::JPAR));
      p.set(pj::EPSJ, eps);
    }
    // Independent of angle of attack, so it is formed once; the loop scales it by the
    // dynamic-pressure ratio at the tail for each angle.
    p.set(pj::CLHF, s.iht.r(iom::CLA) * p.r(pj::EPSJ) * p.r(pj::KSPAN));
  }

  p.set(pj::ARMT, (in.r(power::JEVLOC) - sy.r(syntss::ZCG)) * cosd(aiet) +
                      (in.r(power::JEALOC) - xcg) * sind(aiet));
  // A thrust line passing above the centre of gravity pitches the nose down, hence the minus sign.
  // With tc = 0.1, an arm of 3, two engines and cbarr = 10 the result is -0.06.
  p.set(pj::CMTHR, -(tc * p.r(pj::ARMT) * n / cbarr));

  const int na = angle_count();
  for (std::size_t i = 0; i < static_cast<std::size_t>(na); ++i) {
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + i);
    p.set(pj::ALT, alpha + aiet);
    p.set(pj::CLTHR + i, n * tc * sind(p.r(pj::ALT)));
    // The wing's upwash grows with the angle above zero lift. It is added to the inlet's own
    // incidence, so the inlet force follows the local flow and not alpha alone.
    p.set(pj::ALUP, (alpha + aliw - g.r(surf::ALPH0)) * p.r(pj::UPWASH));
    p.set(pj::ALIN, alpha + aiet + p.r(pj::ALUP));
    p.set(pj::CLIN + i, ain * sind(p.r(pj::ALIN)));
    // CLHF is set only when there is a tail, so it must not be read without this test.
    p.set(pj::CLH + i, tail ? s.idwash.r(idwash::QOQINF + i) * p.r(pj::CLHF) : 0.0f);
    s.ipower.set(iom::CL + i, p.r(pj::CLIN + i) + p.r(pj::CLTHR + i) + p.r(pj::CLH + i));
    // Both arms are the same for every angle. Words without an index, such as ALT and ALIN, keep
    // the values of the last angle after the loop.
    p.set(pj::ARMIN, in.r(power::JIALOC) - xcg);
    // An inlet ahead of the centre of gravity has a negative arm, so an upward force there pitches
    // the nose up.
    p.set(pj::CMIN + i, -(p.r(pj::CLIN + i) * p.r(pj::ARMIN) / cbarr));
    p.set(pj::ARMH, s.htdata.r(surf::XMACQC) * cosd(sy.r(syntss::ALIH)) + sy.r(syntss::XH) - xcg);
    p.set(pj::CMH + i, tail ? -(p.r(pj::CLH + i) * p.r(pj::ARMH) / cbarr) : 0.0f);
    s.ipower.set(iom::CM + i, p.r(pj::CMTHR) + p.r(pj::CMIN + i) + p.r(pj::CMH + i));
    s.ipower.set(iom::CD + i, 0.0f);
  }
}

// Runs the jet step under overlay number 30. JETPWE leaves the increments for each angle in ipower
// before power_resolve is called.
void M30O36() {
  st().overly.seti(overly::IOVLY, 30);
  JETPWE();
  power_resolve("M30O36");
}

}  // namespace veldor
