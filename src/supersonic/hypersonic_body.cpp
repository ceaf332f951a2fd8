// The hypersonic body alone by impact theory (M26O32, HYPBOD): the modified
// Newtonian pressure integrated over the body stations at every angle of
// attack for the normal force, pitching moment and axial force, and the
// closed-form impact slopes of the nose, afterbody and flare that the
// combination and dynamic methods read from SUPBOD.
#include <algorithm>
#include <array>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "supersonic/methods.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic/surface.hpp"

namespace veldor {
namespace supersonic {
namespace {

constexpr const char* kRoutine = "HYPBOD";

// Nose normal-force slope per radian on the nose base area (Newtonian impact,
// Cp max 2, on a tangent ogive capped by a sphere of diameter DS), curves of
// DS / d_N against the nose fineness f_N (scripts/charts/impact_nose_charts.py).
// chart-data: computed (Newtonian impact)
constexpr Chart2 fig_4_2_1_1_24{
    "4.2.1.1-24  CNA ", kRoutine,
    {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f},
    {1, 1.5f, 2, 3, 4, 5, 6, 7},
    {{1.6f, 1.766f, 1.85f, 1.93f, 1.96f, 1.976f, 1.987f, 1.99f},
     {1.608f, 1.772f, 1.85f, 1.926f, 1.953f, 1.967f, 1.974f, 1.978f},
     {1.614f, 1.768f, 1.838f, 1.905f, 1.929f, 1.94f, 1.946f, 1.95f},
     {1.615f, 1.752f, 1.81f, 1.866f, 1.886f, 1.895f, 1.899f, 1.902f},
     {1.609f, 1.721f, 1.764f, 1.808f, 1.822f, 1.829f, 1.832f, 1.835f},
     {1.592f, 1.67f, 1.698f, 1.728f, 1.738f, 1.743f, 1.745f, 1.746f},
     {1.556f, 1.596f, 1.608f, 1.627f, 1.633f, 1.636f, 1.637f, 1.638f},
     {1.493f, 1.495f, 1.494f, 1.504f, 1.507f, 1.508f, 1.509f, 1.509f},
     {1.393f, 1.364f, 1.355f, 1.358f, 1.359f, 1.359f, 1.36f, 1.36f}},
    {0, 0}, {0, 0}};

// Nose centre of pressure over BLN, the same bodies.
// chart-data: computed (Newtonian impact)
constexpr Chart2 fig_4_2_2_1_27{
    "4.2.2.1-27  XCP ", kRoutine,
    {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f},
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {{0.496f, 0.47f, 0.468f, 0.468f, 0.467f, 0.467f, 0.4669f, 0.4669f, 0.4668f},
     {0.4888f, 0.4547f, 0.4498f, 0.4473f, 0.4459f, 0.4449f, 0.4442f, 0.4437f, 0.4433f},
     {0.4811f, 0.44f, 0.4317f, 0.4274f, 0.4247f, 0.4229f, 0.4216f, 0.4207f, 0.4199f},
     {0.4729f, 0.4248f, 0.4131f, 0.4068f, 0.4029f, 0.4002f, 0.3982f, 0.3968f, 0.3956f},
     {0.4641f, 0.4085f, 0.393f, 0.3845f, 0.3792f, 0.3756f, 0.373f, 0.371f, 0.3694f},
     {0.4543f, 0.3898f, 0.3699f, 0.3592f, 0.3525f, 0.3479f, 0.3446f, 0.342f, 0.3401f},
     {0.4426f, 0.3667f, 0.3421f, 0.3289f, 0.3207f, 0.3151f, 0.3111f, 0.3081f, 0.3057f},
     {0.4268f, 0.3361f, 0.3063f, 0.2906f, 0.281f, 0.2745f, 0.2698f, 0.2663f, 0.2635f},
     {0.401f, 0.2925f, 0.2577f, 0.2397f, 0.2288f, 0.2215f, 0.2163f, 0.2123f, 0.2092f}},
    {0, 0}, {0, 0}};

float given_or_zero(float v) { return is_marker(v) ? 0.0f : v; }

// Impact normal-force and moment factors of a conical frustum from the
// diameter ratio rho at inclination theta.
float frustum_normal(float rho, float th) {
  const float c = std::cos(th);
  return 2.0f * c * c * (1.0f - rho * rho);
}
float frustum_moment(float rho, float th) {
  const float c = std::cos(th);
  return -(2.0f * (1.0f - rho * rho * rho) - 3.0f * rho * (1.0f - rho * rho) * c * c) /
         (3.0f * std::tan(th));
}

}  // namespace

void HYPBOD(int im) {
  State& s = st();
  Supbod& b = s.supbod;
  const Bodyi& in = s.bodyi;
  const int n = clamp_rows(round_count(in.r(bodyi::NX)));
  const auto nn = static_cast<std::size_t>(n);
  if (n < 2) return;
  const Reals X(&in[bodyi::X], nn), R(&in[bodyi::R], nn);
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  if (is_marker(sref) || !(sref > 0.0f) || is_marker(cbarr) || !(cbarr > 0.0f)) {
    put(kListing, "(1H0,5X,A)",
        {fmt::A("***** THE IMPACT-THEORY BODY NEEDS SREF AND CBARR ABOVE 0: IT IS NOT COMPUTED *****")});
    return;
  }
  const float xcg = given_or_zero(s.syntss.r(syntss::XCG));
  const float bln = given_or_zero(in.r(bodyi::BLN)), bla = given_or_zero(in.r(bodyi::BLA));
  const float ds = given_or_zero(in.r(bodyi::DS));

  // 1. Segments and diameters.
  const float l = X[nn - 1];
  if (!(l > 0.0f)) return;
  auto diameter = [&](float x) {
    return 2.0f * INTERX(1, {X}, {x}, R, {0}, {0}, "RADIUS VS X-COOR", kRoutine);
  };
  float lt = l - (bln + bla);
  if (std::fabs(lt) < 0.01f * l) lt = 0.0f;
  const bool tail = std::fabs(lt / l) >= 0.01f;
  b.set(supbod::LNA, bln + bla);
  b.set(supbod::BODL, l);
  b.set(supbod::LBT, lt);
  const float dn = diameter(bln);
  const float da = bla == 0.0f ? dn : diameter(bln + bla);
  const float db = tail ? diameter(l) : da;
  b.set(supbod::DN, dn);
  b.set(supbod::DA, da);
  b.set(supbod::DB, db);

  // 2. Nose. Without a nose length or diameter, or with a nose as blunt as a
  // hemisphere, the impact slopes of the nose have no meaning: the message
  // says so and the body slopes stay unavailable.
  const float fn = dn > 0.0f ? bln / dn : 0.0f;
  const float den = fn * dn - ds / 2.0f;
  const bool nose = bln > 0.0f && dn > 0.0f && den > 0.0f && ds >= 0.0f && ds < dn;
  float cnan = 0.0f, cman = 0.0f;
  if (nose) {
    b.set(supbod::FN, fn);
    const float th = std::atan(((dn - ds) / 2.0f) / den);
    b.set(supbod::THN, th);
    const float c2 = std::cos(th) * std::cos(th), sn = std::sin(th);
    float cna = 0.0f, xcp = 0.0f;
    if (round_count(in.r(bodyi::BNOSE)) == 1) {
      const float q = ds / dn, r = ds * std::cos(th) / dn;
      cna = 2.0f * c2 * (1.0f - 0.5f * q * q * c2);
      xcp = (2.0f / (3.0f * c2)) *
            (1.0f - 1.5f * r * (1.0f - sn) + r * r * r * (2.0f - 3.0f * sn) / 4.0f) /
            ((1.0f - r * r / 2.0f) * (1.0f - r / (1.0f + sn)));
    } else {
      cna = TLINEX(fig_4_2_1_1_24, ds / dn, fn);
      xcp = TLINEX(fig_4_2_2_1_27, ds / dn, fn);
    }
    b.set(supbod::CNAHN, cna);
    b.set(supbod::XCPHN, xcp);
    cnan = cna * (PI * dn * dn / 4.0f) / (sref * RAD);
    cman = cnan * (xcg / bln - xcp) * bln / cbarr;
    b.set(supbod::CNANOS, cnan);
    b.set(supbod::CMANOS, cman);
  } else {
    put(kListing, "(1H0,5X,A)",
        {fmt::A("***** NO NOSE LENGTH BLN, NO NOSE DIAMETER OR A HEMISPHERICAL NOSE: THE BODY CNA AND CMA ARE "
                "NOT AVAILABLE *****")});
  }

  // 3. Afterbody.
  const float aa = PI * da * da / 4.0f;
  float fna = 0.0f, fma = 0.0f;
  if (bla != 0.0f && da > 0.0f) {
    const float rho = dn / da;
    const float tha = std::atan((da - dn) / (2.0f * bla));
    b.set(supbod::THA, tha);
    if (rho < 1.0f) {
      fna = frustum_normal(rho, tha);
      fma = frustum_moment(rho, tha);
    }
  }
  b.set(supbod::FNA, fna);
  b.set(supbod::FMA, fma);
  const float cnaa = fna * aa / (sref * RAD);
  const float cmaa = fma * aa * da / (sref * RAD * cbarr) + cnaa * (xcg - bln) / cbarr;
  b.set(supbod::CNAAFT, cnaa);
  b.set(supbod::CMAAFT, cmaa);

  // 4. Flare or boattail. The flare is the frustum that widens from d_A to
  // d_B: its factors are those of the afterbody at the diameter ratio
  // d_A / d_B, on its base area A_B and diameter d_B, so that a flare adds
  // normal force as the impact pressure on its windward face does.
  float fnf = 0.0f, fmf = 0.0f;
  const float ab = PI * db * db / 4.0f;
  if (tail && da > 0.0f) {
    const float rhob = db / da;
    const float thb = std::atan((db - da) / (2.0f * lt));
    b.set(supbod::THBF, thb);
    if (rhob > 1.0f) {
      b.set(supbod::THFL, thb);
      b.set(supbod::THFL2, thb);
      fnf = frustum_normal(1.0f / rhob, thb);
      fmf = frustum_moment(1.0f / rhob, thb);
    } else {
      b.set(supbod::THBT, thb);
    }
  }
  b.set(supbod::FNF, fnf);
  b.set(supbod::FMF, fmf);
  const float cnaf = fnf * ab / (sref * RAD);
  const float cmaf = fmf * ab * db / (sref * RAD * cbarr) + cnaf * (xcg - bln - bla) / cbarr;
  b.set(supbod::CNAFL, cnaf);
  b.set(supbod::CMAFL, cmaf);

  // 5. Body slopes.
  if (nose) {
    b.set(supbod::CMA, cmaf + cmaa + cman);
    b.set(supbod::CNA, cnaf + cnaa + cnan);
  }

  // 6. Surface inclination and moment arm per station.
  std::array<float, 20> delta{};
  for (std::size_t k = 0; k + 1 < nn; ++k) {
    const float slope = TBFUNX(X[k], X, R, 0, 0, "RADIUS VS X-COOR", kRoutine).dydx;
    delta[k] = RAD * std::atan(slope);
  }
  delta[nn - 1] = delta[nn - 2];
  for (std::size_t k = 0; k < nn; ++k) {
    b.set(supbod::DELTA + k, delta[k]);
    b.set(supbod::ARMX + k, xcg - X[k]);
  }

  // 7. Stagnation pressure coefficient.
  const float mach = s.flgtcd.r(flgtcd::MACH + (im - 1));
  const float cp0 = 1.833f * (1.0f - 0.4545f / (mach * mach));
  b.set(supbod::CP0, cp0);
  const float kf = l * cp0 / sref;

  // 8-9. Impact pressure integrated round the body and along it.
  std::array<float, 20> xi{}, fn_k{}, fm_k{}, fa_k{};
  for (std::size_t k = 0; k < nn; ++k) xi[k] = X[k] / l;
  BigBlock& r = s.ibody;
  const int na = angle_count();
  for (int i = 0; i < na; ++i) {
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + i);
    const float a = std::fabs(alpha) / RAD;
    const float sa = std::sin(a), ca = std::cos(a);
    for (std::size_t k = 0; k < nn; ++k) {
      const float d = delta[k] / RAD;
      float phi = 0.0f;
      if (std::fabs(d) < a)
        phi = std::acos(std::tan(d) / std::tan(a));
      else
        phi = d > 0.0f ? 0.0f : PI;
      const float sd = std::sin(d), cd = std::cos(d), td = std::tan(d);
      const float sp = std::sin(phi), cp = std::cos(phi);
      const float nk = (2.0f / 3.0f) * (cd * sa) * (cd * sa) * sp * (cp * cp + 2.0f) +
                       4.0f * sd * cd * ca * sa * (PI / 2.0f - sp * cp / 2.0f - phi / 2.0f) +
                       2.0f * (sd * ca) * (sd * ca) * sp;
      const float ck = 2.0f * (ca * sd) * (ca * sd) * td * (PI - phi) + 4.0f * sd * sd * ca * sa * sp +
                       sa * sa * cd * sd * ((PI - phi) - sp * cp);
      fn_k[k] = R[k] * nk;
      fm_k[k] = (xcg - X[k]) * R[k] * nk;
      fa_k[k] = R[k] * ck;
    }
    const Reals x(xi.data(), nn);
    const float in_n = TRAPZ(Reals(fn_k.data(), nn), x, MutReals(), 1);
    const float in_m = TRAPZ(Reals(fm_k.data(), nn), x, MutReals(), 1);
    const float in_a = TRAPZ(Reals(fa_k.data(), nn), x, MutReals(), 1);
    b.set(supbod::CNINT + i, in_n);
    b.set(supbod::CMINT + i, in_m);
    const float sgn = alpha < 0.0f ? -1.0f : 1.0f;
    const float cn = sgn * kf * in_n, cm = sgn * kf * in_m / cbarr, caxial = kf * in_a;
    r.set(iom::CN + i, cn);
    r.set(iom::CM + i, cm);
    r.set(iom::CA + i, caxial);
    const float g = alpha / RAD;
    r.set(iom::CL + i, cn * std::cos(g) - caxial * std::sin(g));
    r.set(iom::CD + i, cn * std::sin(g) + caxial * std::cos(g));
  }
}

}  // namespace supersonic

void M26O32() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 26);
  supersonic::HYPBOD(std::clamp(s.overly.ival(overly::IMACH), 1, 20));
  supersonic::body_slopes("M26O32");
}

}  // namespace veldor
