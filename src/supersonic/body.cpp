// The supersonic body alone (M19O23, SYPBOD): the body split into nose,
// afterbody and boattail or flare; normal-force and moment slopes from the
// nose and boattail charts, the non-linear normal force and moment from
// slender-body theory plus viscous cross-flow, and the zero-lift drag from
// nose, afterbody and boattail wave drag, skin friction and base drag.
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "run/run.hpp"
#include "subsonic/body.hpp"
#include "supersonic/body_charts.hpp"
#include "supersonic/methods.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic/surface.hpp"

namespace veldor {
namespace supersonic {
namespace {

constexpr const char* kRoutine = "SUPBOD";

// In Fortran carriage control the leading 0 of the format asks for a blank line before the
// message.
void note(std::string_view text) { put(kListing, "(1H0,5X,A)", {fmt::A(text)}); }

// Why the supersonic body cannot be computed; empty when it can.
std::string_view body_fault(int n, float l, float bln, float dn, float da) {
  if (n < 2) return "***** THE BODY HAS FEWER THAN TWO STATIONS, THE SUPERSONIC BODY IS NOT COMPUTED *****";
  // Written as a negated comparison so that a NaN is rejected too. The station count is tested
  // first because the diameters stay 0 with fewer than two stations. The base diameter is not
  // tested, as a pointed base is accepted.
  if (!(l > 0.0f)) return "***** THE BODY LENGTH IS NOT POSITIVE, THE SUPERSONIC BODY IS NOT COMPUTED *****";
  if (!(bln > 0.0f) || !(dn > 0.0f))
    return "***** THE BODY HAS NO NOSE LENGTH BLN OR NO DIAMETER AT ITS END, THE SUPERSONIC BODY IS NOT "
           "COMPUTED *****";
  if (!(da > 0.0f))
    return "***** THE BODY HAS NO DIAMETER AT THE END OF THE AFTERBODY, THE SUPERSONIC BODY IS NOT COMPUTED *****";
  return {};
}

}  // namespace

// Returns false (after its message) when the body cannot be computed.
bool SYPBOD(int im) {
  State& s = st();
  Supbod& b = s.supbod;
  Bodyi& in = s.bodyi;
  // The count bounds every view below and also the local array xr, which holds 20 values, so the
  // clamp must not allow more than that.
  const int n = clamp_rows(round_count(in.r(bodyi::NX)));
  const auto nn = static_cast<std::size_t>(n);
  const Reals X(&in[bodyi::X], nn), R(&in[bodyi::R], nn), P(&in[bodyi::P], nn), S(&in[bodyi::S], nn);
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const float xcg = s.syntss.r(syntss::XCG);
  const bool trans = s.flolog.ival(flolog::LTRANS) == 1;
  const bool cone = round_count(in.r(bodyi::BNOSE)) == 1;
  const int btail = round_count(in.r(bodyi::BTAIL));
  // Lengths not given count as 0.
  auto length = [](float v) { return v > UNUSED ? v : 0.0f; };
  const float bln = length(in.r(bodyi::BLN)), bla = length(in.r(bodyi::BLA));

  // 1. Segments and diameters.
  const float l = n > 0 ? X[nn - 1] : 0.0f;
  // The table holds radii, so the interpolated value is doubled.
  auto diameter = [&](float x) {
    return 2.0f * INTERX(1, {X}, {x}, R, {0}, {0}, "X VS. R", kRoutine);
  };
  const float lna = bln + bla;
  // A boattail or flare of no length counts as none.
  const bool tail = (btail == 1 || btail == 2) && l - lna > 0.0f;
  const float lt = tail ? l - lna : 0.0f;
  float dn = 0.0f, da = 0.0f, db = 0.0f;
  if (n >= 2) {
    // Diameters start equal and are replaced only where a segment exists. Without an afterbody da
    // stays at the nose-end value; without a boattail or flare db equals da, so the ratio rb later
    // comes out as 1.
    dn = da = db = diameter(bln);
    if (!tail && bla > 0.0f) da = db = diameter(lna);
    if (tail) {
      if (bla > 0.0f) da = diameter(lna);
      db = diameter(l);
    }
  }
  const std::string_view fault = body_fault(n, l, bln, dn, da);
  if (!fault.empty()) {
    // A negative IFAIR silences the message only; the caller still gets false.
    if (s.overly.ival(overly::IFAIR) >= 0) note(fault);
    return false;
  }
  b.set(supbod::LNA, lna);
  b.set(supbod::BODL, l);
  b.set(supbod::LBT, lt);

  // 2. Mach number.
  const float mach = trans ? 1.4f : s.flgtcd.r(flgtcd::MACH + (im - 1));
  // The transonic pass works at a fixed Mach 1.4, where sqrt(1.96 - 1) is 0.98. Otherwise the Mach
  // number must exceed 1, since beta is a divisor in the chart arguments. im counts from 1.
  const float beta = trans ? 0.98f : std::sqrt(mach * mach - 1.0f);
  b.set(supbod::BETA, beta);

  // 3. Fineness ratios; a pointed base takes 0.3 of the mean diameter.
  const float dm = (dn + da) / 2.0f;
  // Only a boattail can reach this, since db otherwise equals a diameter already checked as
  // positive. With dn and da both 2, db becomes 0.6 and rb 0.3; the base area below uses the same
  // value.
  if (db == 0.0f) db = 0.3f * dm;
  b.set(supbod::DN, dn);
  b.set(supbod::DA, da);
  b.set(supbod::DB, db);
  // body_fault has already ensured that dn and da are positive, so neither division meets a zero.
  // fa is 0 when there is no afterbody.
  const float fa = bla / dm, fn = bln / dn;
  b.set(supbod::FA, fa);
  b.set(supbod::FN, fn);

  // 4-6. Normal-force slope: nose, and boattail or flare.
  const float cnan = nose_slope_chart(cone, beta / fn, fa / fn);
  b.set(supbod::CNAN, cnan);
  const float rb = db / da;
  // A tail of equal end diameters goes to the boattail branch, where the angle is 0 and the factor
  // 1 - rb * rb makes its normal-force slope 0.
  const bool flare = tail && rb > 1.0f, boattail = tail && !flare;
  float cnt = 0.0f;
  if (flare) {
    const float c = flare_slope_chart(rb);
    // Half-angle of the cone frustum, kept in radians. With da 2, db 3 and lt 4 it is atan(0.125),
    // about 7.1 degrees.
    const float th = std::atan((db - da) / (2.0f * lt));
    b.set(supbod::THFL, th);
    b.set(supbod::THFL2, th);
    b.set(supbod::THBF, th);
    cnt = c * std::cos(th) * std::cos(th);
  } else if (boattail) {
    const float th = std::atan((da - db) / (2.0f * lt));
    b.set(supbod::THBT, th);
    b.set(supbod::THBF, th);
    b.set(supbod::FBT, lt / da);
    // The chart value is scaled by the relative loss of cross-section: for rb 0.8 the factor is 1
    // - 0.64 = 0.36.
    cnt = boattail_slope_chart(lt / da / beta) * (1.0f - rb * rb);
  }
  b.set(supbod::CNABT, cnt);
  // The chart slopes are per radian on the area of diameter da. This moves them to SREF and to a
  // slope per degree.
  const float cna = PI * (cnt + cnan) * da * da / (4.0f * sref * RAD);
  b.set(supbod::CNA, cna);

  // 8. Centres of pressure and the moment slope. The boattail's load acts
  // the chart's fraction of its length behind its start.
  const float xcpn = nose_cp_chart(cone, beta / fn, fa / fn);
  b.set(supbod::XCPN, xcpn);
  // Moments are first formed in units of lna. With xcg 5, lna 10 and xcpn 0.45 the arm is 0.05,
  // positive because the nose load acts ahead of the moment centre. The factor lna / cbarr in cma
  // changes the unit.
  b.set(supbod::CMN, cnan * (xcg / lna - xcpn));
  float cmt = 0.0f;
  if (flare) {
    // This chart takes degrees, hence the factor RAD, and the diameter ratio the other way up from
    // rb.
    const float c = flare_cp_chart(b.r(supbod::THFL) * RAD, da / db);
    b.set(supbod::XCPFL, c);
    cmt = cnt * (xcg - lna) / lna + c * db * db * db / (lna * da * da);
  } else if (boattail) {
    const float c = boattail_cp_chart(beta * std::tan(b.r(supbod::THBT)), rb);
    b.set(supbod::XCPBT, c);
    cmt = cnt * (xcg / lna - 1.0f - lt * c / lna);
  }
  b.set(supbod::CMBT, cmt);
  const float cma = lna * PI * (cmt + b.r(supbod::CMN)) * da * da / (4.0f * RAD * cbarr * sref);
  b.set(supbod::CMA, cma);

  // 10. Nose wave drag.
  b.set(supbod::FWN, wave_drag_chart(cone, 0.0f, 2.0f * bln / (dn * beta)));
  // The same as the chart value times (dn / (2 bln)) squared, referred from the nose-end area to
  // SREF. For dn 2 and bln 6 the squared factor is 1/36.
  b.set(supbod::CDWN, PI * b.r(supbod::FWN) * dn * dn * dn * dn / (16.0f * sref * bln * bln));

  // 11. Skin friction on the wetted area.
  float swet = 0.0f;
  // Trapezoidal sum of the perimeter P along the length, so the flat base does not count as wetted
  // area.
  for (std::size_t k = 0; k + 1 < nn; ++k) swet += (X[k + 1] - X[k]) * (P[k] + P[k + 1]) / 2.0f;
  b.set(supbod::SWET, swet);
  const Friction f = skin_friction(s.flgtcd.r(flgtcd::RNNUB + (im - 1)), l, mach,
                                   s.option.r(option::ROUGFC), kRoutine);
  b.set(supbod::RCUT, f.rcut);
  b.set(supbod::RN, f.re);
  b.set(supbod::CF, f.cf);
  b.set(supbod::CDF, swet * f.cf / sref);

  // 12. Afterbody wave drag.
  float d = 0.0f, la = 0.0f;
  // Without an afterbody, a boattail or flare takes its place here with the base diameter and its
  // own length. The tail wave drag in step 13 requires an afterbody, so the tail is not counted
  // twice.
  if (bla > 0.0f) {
    d = dn;
    la = bla;
  } else if (lt != 0.0f) {
    d = db;
    la = lt;
  }
  if (la > 0.0f) {
    const float c = afterbody_wave_chart((d / da) * (d / da), bln / la);
    b.set(supbod::FWA, c);
    b.set(supbod::CDWA, PI * c * d * d * d * d / (16.0f * sref * la * la));
  } else {
    b.set(supbod::CDWA, 0.0f);
  }

  // 13. Boattail or flare wave drag.
  float cdwt = 0.0f;
  if (bla > 0.0f && tail) {
    // Ordering the two diameters lets one formula serve both a boattail and a flare, with the
    // larger diameter as reference.
    const float dmax = std::max(db, da), dmin = std::min(db, da);
    const float c = wave_drag_chart(btail == 1, (dmin / dmax) * (dmin / dmax), 2.0f * lt / (beta * dmax));
    b.set(supbod::FWBT, c);
    cdwt = PI * c * dmax * dmax * dmax * dmax / (16.0f * sref * lt * lt);
    b.set(supbod::CDWBT, cdwt);
  } else {
    b.set(supbod::FWBT, 0.0f);
  }

  // 14. Base drag.
  float rmax = 0.0f;
  for (std::size_t k = 0; k < nn; ++k) rmax = std::max(rmax, R[k]);
  const float dmx = 2.0f * rmax;
  b.set(supbod::DMAX, dmx);
  // With no tail, lt is 0 and rb is 1, so the plain base-drag chart applies. Otherwise the base
  // pressure is used.
  if (lt != 0.0f || rb < 1.0f) {
    const float c = base_pressure_chart(btail == 1, mach, db / dmx, lt / da);
    b.set(supbod::FBASE, c);
    // The sign change turns a negative base pressure into positive drag, and the squared ratio
    // refers it to the largest section: for db / dmx 0.8 the factor is 0.64.
    b.set(supbod::CDBM, -c * (db / dmx) * (db / dmx));
  } else {
    b.set(supbod::CDBM, base_drag_chart(mach));
  }
  b.set(supbod::CDB, PI * b.r(supbod::CDBM) * dmx * dmx / (4.0f * sref));

  // 15. Zero-lift drag.
  const float cd0 = b.r(supbod::CDB) + b.r(supbod::CDWA) + cdwt + b.r(supbod::CDWN) + b.r(supbod::CDF);
  b.set(supbod::CD0, cd0);
  // The transonic pass needs only the slopes and zero-lift drag, so it stops here and leaves the
  // body's force block unwritten by this function.
  if (trans) return true;

  // 7, 9, 16. Normal force, pitching moment and the force components per angle.
  b.set(supbod::SBASE, PI * db * db / 4.0f);
  // The default of a circular section is written back into the input block, so later readers of
  // ELLIP see 1.
  if (!(in.r(bodyi::ELLIP) > UNUSED)) in.set(bodyi::ELLIP, 1.0f);
  const float ellip = in.r(bodyi::ELLIP);
  const bool round = ellip == 1.0f;
  // For a round body the area is chosen so that the potential force starts with slope cna: the
  // angle function below is close to 2a for small a. At 2 degrees it is 0.0697, and times RAD / 2
  // this gives about 2.0 times cna.
  const float area = round ? RAD * sref * cna / 2.0f : b.r(supbod::SBASE);
  b.set(supbod::SPLAN, 2.0f * TRAPZ(R, X, MutReals(), 1));
  const float kp = 1.0f / ellip, kv = crossflow_ratio(ellip);

  Bdata& bd = s.bdata;
  float xr[20];
  for (std::size_t k = 0; k < nn; ++k) {
    // Radius of the circle with the same cross-section area, which lets a non-circular body go
    // through the same integrals.
    bd.set(bdata::REQ + k, std::sqrt(S[k] / PI));
    xr[k] = X[k] * bd.r(bdata::REQ + k);
  }
  const Reals req(&bd[bdata::REQ], nn);
  b.set(supbod::XCENTR, 2.0f * TRAPZ(Reals(xr, nn), X, MutReals(), 1) / b.r(supbod::SPLAN));
  b.set(supbod::VOL, TRAPZ(req, X, MutReals(), -1));
  // The round-body moment uses the same RAD / 2 scaling as the area above, so the moment curve
  // starts with slope cma. Change the two together.
  const float bm = round ? RAD * cma / 2.0f
                         : b.r(supbod::VOL) / (cbarr * sref) - b.r(supbod::SBASE) * (l - xcg) / (cbarr * sref);

  BigBlock& r = s.ibody;
  const int na = angle_count();
  for (int i = 0; i < na; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    b.set(supbod::ALPHA + i, a);
    const float sa = std::sin(a), ca = std::cos(a);
    // Only the flow component across the body counts: Mach 2 at 30 degrees gives a cross-flow Mach
    // number of 1.0.
    b.set(supbod::MCROSS + i, mach * std::fabs(sa));
    const float cdc = crossflow_drag_chart(b.r(supbod::MCROSS + i));
    b.set(supbod::CDC + i, cdc);
    // Squaring the sine loses its sign, so it is restored from the angle; a negative angle then
    // gives a downward viscous force.
    const float cnv = (a < 0.0f ? -1.0f : 1.0f) * b.r(supbod::SPLAN) * cdc * sa * sa / sref;
    b.set(supbod::CNVIS + i, cnv);
    const float shape = std::cos(a / 2.0f) * std::sin(2.0f * a);
    const float cnp = shape * area * kp / sref;
    bd.set(bdata::JCNP + i, cnp);
    bd.set(bdata::JCNV + i, cnv * kv);
    const float cn = cnv * kv + cnp;
    const float cmp = shape * bm * kp;
    // The viscous load acts at the planform centroid XCENTR, so it pitches the nose up when the
    // centroid lies ahead of the moment centre and the force is upward.
    const float cmv = (xcg - b.r(supbod::XCENTR)) * cnv / cbarr * kv;
    bd.set(bdata::JCMP + i, cmp);
    bd.set(bdata::JCMV + i, cmv);
    r.set(iom::CN + i, cn);
    r.set(iom::CM + i, cmp + cmv);
    const float caxial = cd0 * ca * ca;
    r.set(iom::CA + i, caxial);
    // Normal and axial force are turned from body axes to lift and drag. M19O23 applies the
    // inverse rotation, so the sign conventions of both must agree.
    r.set(iom::CL + i, cn * ca - caxial * sa);
    r.set(iom::CD + i, cn * sa + caxial * ca);
  }
  return true;
}

// Slopes of the body-alone lift and moment against the schedule and the
// sideslip derivatives of a body of revolution that follow from them:
// CYB = -CLA, CNB = -CMA CBARR / BLREF, CLB = 0 (NOTAPL without BLREF, which
// the yawing moment needs).
void body_slopes(std::string_view routine) {
  State& s = st();
  BigBlock& r = s.ibody;
  const int n = angle_count();
  const auto nn = static_cast<std::size_t>(n);
  const Reals al(&s.flgtcd[flgtcd::ALSCHD], nn), cl(&r[iom::CL], nn), cm(&r[iom::CM], nn);
  const float blref = s.option.r(option::BLREF), cbarr = s.option.r(option::CBARR);
  // Tested once before the loop because a marker used as the divisor would give a meaningless
  // yawing slope. CYB does not depend on BLREF and is always written.
  const bool lateral = !is_marker(blref);
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const float cla = TBFUNX(al[k], al, cl, 0, 0, "CLAB", routine).dydx;
    const float cma = TBFUNX(al[k], al, cm, 0, 0, "CMAB", routine).dydx;
    r.set(iom::CLA + i, cla);
    r.set(iom::CMA + i, cma);
    r.set(iom::CYB + i, -cla);
    r.set(iom::CNB + i, lateral ? -cma * cbarr / blref : NOTAPL);
    r.set(iom::CLB + i, lateral ? 0.0f : NOTAPL);
  }
}

}  // namespace supersonic

// Fills in missing reference quantities, runs the supersonic body for the current Mach number and
// then adds slopes and body-axis forces. The defaults come first because SYPBOD divides by SREF
// and CBARR and body_slopes divides by BLREF.
void M19O23() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 19);
  Option& op = s.option;
  if (op.r(option::SREF) == UNUSED) op.set(option::SREF, s.wingd.r(surf::STHEO));
  if (op.r(option::CBARR) == UNUSED) op.set(option::CBARR, s.wingd.r(surf::MACTHE));
  if (op.r(option::ROUGFC) == UNUSED) op.set(option::ROUGFC, 0.00016f);
  if (op.r(option::BLREF) == UNUSED) op.set(option::BLREF, 2.0f * s.wingi.r(surfi::SSPN));
  // Keeps im within the 20 Mach entries, because SYPBOD reads the schedule at im - 1.
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  const bool computed = supersonic::SYPBOD(im);
  EXSUBT();
  // EXSUBT has run by now whether or not the body was computed. Slopes are skipped after a failed
  // body, which leaves no new curves to differentiate, and for Mach numbers below TSMACH.
  if (!computed || s.flgtcd.r(flgtcd::TSMACH) > s.flgtcd.r(flgtcd::MACH + (im - 1))) return;

  BigBlock& r = s.ibody;
  const int n = angle_count();
  supersonic::body_slopes("M19O23");
  for (int i = 0; i < n; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD, ca = std::cos(a), sa = std::sin(a);
    const float l = r.r(iom::CL + i), d = r.r(iom::CD + i);
    // Inverse of the rotation in SYPBOD: substituting its CL and CD gives back the same normal
    // force, apart from rounding.
    r.set(iom::CN + i, l * ca + d * sa);
    r.set(iom::CA + i, d * ca - l * sa);
  }
}

}  // namespace veldor
