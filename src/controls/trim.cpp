// Trim of the configuration per angle of attack: by the deflection of the
// symmetric device that cancels the untrimmed pitching moment (TRIMRT), or by
// the incidence of an all-movable horizontal stabilizer (TRIMR2).
#include <algorithm>
#include <array>
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace dev = iom::dev;
namespace {

// A denominator has to pass device::usable as well as differ from zero, so a marker is refused
// here before it can enter a quotient.
bool divisor(float v) { return device::usable(v) && v != 0.0f; }

// The stop of a trim at angle index i (from 0): i trimmed rows and the code.
void stop(int i, int code) {
  // The count i is also the index of the angle that failed, so a stop at index 3 leaves rows 0 to
  // 2 as the trimmed ones. Code 1 means a missing moment table or one that does not reach far
  // enough, 2 a local angle above stall, 3 an absent moment.
  Powr& pw = st().powr;
  pw.set(powr::trm::NTRIM, static_cast<float>(i));
  pw.set(powr::trm::STOP, static_cast<float>(code));
}

// One device result per deflection in ascending deflection order; a row with
// a marker at any of its deflections gives no trimmed value.
struct Row {
  // The values are kept even when one is a marker, so ok has to be tested before the row is
  // interpolated.
  std::array<float, 10> y{};
  bool ok = false;
};

}  // namespace

// Works in three stages whose order matters: the untrimmed coefficients go into the state records,
// the device results are sorted into tables, and the last loop reads the untrimmed moment and the
// local angle back from those records for each angle.
void TRIMRT() {
  State& s = st();
  Powr& pw = s.powr;
  const bool wing = device::flag(flolog::LWING), ht = device::flag(flolog::LHT);
  const bool body = device::flag(flolog::LBODY);
  const bool vert = device::flag(flolog::LVTPLN) || device::flag(flolog::LVFPLN);
  const Block* src = nullptr;
  // A wing with a tail takes precedence over a body; if neither case holds, src stays null and the
  // wing-alone record is read.
  if (wing && ht)
    src = &s.ibwh;
  else if (body)
    src = &s.ibw;
  const int na = device::angles();

  // The untrimmed coefficients.
  for (int i = 0; i < na; ++i) {
    const float cl = src ? src->r(iom::CL + i) : s.iwing.r(iom::CL + i);
    float cd = src ? src->r(iom::CD + i) : s.iwing.r(iom::CD + i);
    const float cm = src ? src->r(iom::CM + i) : s.iwing.r(iom::CM + i);
    // A vertical panel changes only the source of the drag; lift and moment still come from src.
    if (wing && ht && vert) cd = s.ibwhv.r(iom::CD + i);
    s.iht.set(dev::UCL + i, cl);
    s.iht.set(dev::UCD + i, cd);
    s.iht.set(dev::UCM + i, cm);
  }
  pw.set(powr::trm::NTRIM, static_cast<float>(na));

  // The user's deflections in ascending order, with their results.
  const int n = device::deflections() - 1;
  std::array<int, 10> order{};
  for (int k = 0; k < 10; ++k) order[static_cast<std::size_t>(k)] = k;
  if (n < 1) {
    stop(0, 1);
    return;
  }
  // Indices are sorted instead of values so that the same permutation can be applied to each
  // result row. Deflections 10, -5, 0 give the order 1, 2, 0.
  std::sort(order.begin(), order.begin() + n,
            [](int a, int b) { return device::delta(a) < device::delta(b); });
  std::array<float, 10> delta{};
  for (int k = 0; k < n; ++k) delta[static_cast<std::size_t>(k)] = device::delta(order[static_cast<std::size_t>(k)]);
  auto row_of = [&](Arr<lay::Block, 10> a) {
    Row r;
    r.ok = true;
    for (int k = 0; k < n; ++k) {
      const float v = s.iwing.r(a + order[static_cast<std::size_t>(k)]);
      r.y[static_cast<std::size_t>(k)] = v;
      r.ok = r.ok && device::usable(v);
    }
    return r;
  };
  const Row dcm = row_of(dev::DCM);
  // The moment row is the one result that trim cannot do without. A marker in another row only
  // suppresses the output formed from that row.
  if (!dcm.ok) {
    stop(0, 1);
    return;
  }
  // The trim table: deflection against the moment increment, ascending.
  std::array<int, 10> by_moment{};
  for (int k = 0; k < n; ++k) by_moment[static_cast<std::size_t>(k)] = k;
  // These indices point into the already sorted delta and dcm.y, not into the user's order, so the
  // two permutations must not be mixed.
  std::sort(by_moment.begin(), by_moment.begin() + n, [&](int a, int b) {
    return dcm.y[static_cast<std::size_t>(a)] < dcm.y[static_cast<std::size_t>(b)];
  });
  // Swapping the roles of the columns makes deflection a function of moment. Deflections -10, 0,
  // 10 with increments 0.2, 0, -0.2 become tab_m -0.2, 0, 0.2 and tab_d 10, 0, -10, so an
  // untrimmed moment of 0.1 needs -0.1 and falls between deflections 10 and 0.
  std::array<float, 10> tab_m{}, tab_d{};
  for (int k = 0; k < n; ++k) {
    const std::size_t u = static_cast<std::size_t>(k);
    tab_m[u] = dcm.y[static_cast<std::size_t>(by_moment[u])];
    tab_d[u] = delta[static_cast<std::size_t>(by_moment[u])];
  }
  const int ft = device::ftype();
  const Row dcl = row_of(dev::DCL), dclmax = row_of(dev::DCLMAX), dcdmin = row_of(dev::DCDMIN);
  const Row chd = row_of(dev::CHD);
  // The induced-drag table by deflection (ascending) and angle.
  float dcdi[200] = {};  // deflection k, angle i at na k + i
  bool dcdi_ok = ft <= 6;
  // Set up before the loop that fills these words; its first use is the TLINEX call in the last
  // loop, by which time they hold the local angles.
  const Reals work(&s.powr[powr::trm::WORK], static_cast<std::size_t>(na));
  for (int i = 0; i < na; ++i)
    pw.set(powr::trm::WORK + i,
           s.flgtcd.r(flgtcd::ALSCHD + i) - device::or_zero(s.idwash.r(idwash::EPSLON + i)));
  for (int k = 0; k < n && dcdi_ok; ++k)
    for (int i = 0; i < na; ++i) {
      // The source is laid out by the user's deflection index and the copy by sorted position.
      // With na = 8 and order[0] = 2, the element k = 0, i = 3 is read at offset 19 and stored at
      // 3.
      const float v = s.ibody.r(dev::DCDI + (na * order[static_cast<std::size_t>(k)] + i));
      dcdi[na * k + i] = v;
      dcdi_ok = dcdi_ok && device::usable(v);
    }
  const float stall = wing && ht ? s.htdata.r(surf::ALCLMX) : s.wingd.r(surf::ALCLMX);
  const Reals dr(delta.data(), static_cast<std::size_t>(n));
  auto at = [&](const Row& r, float d, const char* fig) {
    return TBFUNX(d, dr, Reals(r.y.data(), static_cast<std::size_t>(n)), 0, 0, fig, "TRIMRT").y;
  };

  for (int i = 0; i < na; ++i) {
    const float a = pw.r(powr::trm::WORK + i);
    // A stall angle that is not usable switches this test off instead of stopping the trim.
    if (device::usable(stall) && a > stall) {
      stop(i, 2);
      return;
    }
    const float cm = s.iht.r(dev::UCM + i);
    if (!device::usable(cm)) {
      stop(i, 3);
      return;
    }
    const float m = -cm;
    // The table is not extrapolated: with increments from -0.2 to 0.2, an untrimmed moment of 0.25
    // needs -0.25 and ends the trim at this row.
    if (m < tab_m[0] || m > tab_m[static_cast<std::size_t>(n - 1)]) {
      stop(i, 1);
      return;
    }
    const float dt = TBFUNX(m, Reals(tab_m.data(), static_cast<std::size_t>(n)),
                            Reals(tab_d.data(), static_cast<std::size_t>(n)), 0, 0, "DELT", "TRIMRT")
                         .y;
    s.ivt.set(dev::DELTAT + i, dt);
    if (dcl.ok) s.ivt.set(dev::TDCL + i, at(dcl, dt, "DCLT"));
    if (ft <= 5 && dclmax.ok) s.ivt.set(dev::TDCLMX + i, at(dclmax, dt, "CLMT"));
    if (ft <= 5 && dcdmin.ok) s.ivt.set(dev::TDCDMN + i, at(dcdmin, dt, "CDMT"));
    if ((ft == 1 || ft == 5) && chd.ok) s.ivt.set(dev::TCHD + i, at(chd, dt, "CHDT"));
    if (dcdi_ok)
      s.ivt.set(dev::TDCDI + i, TLINEX(dr, work, Reals(dcdi, static_cast<std::size_t>(na * n)), dt, a, 0, 0, 0, 0,
                                       "CDIT", "TRIMRT"));
  }
}

// Solves for the tail lift that balances the wing-body moment, then for the incidence that
// produces this lift, and finally adds the trimmed tail to the wing-body. Unlike in TRIMRT, an
// angle without a solution is skipped and still counted in NTRIM; only stall of the local angle or
// a missing moment ends the loop.
void TRIMR2() {
  State& s = st();
  Powr& pw = s.powr;
  const CView<lay::Surf> h = s.htdata.view();
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const float seh = h.r(surf::SEXP), ah = h.r(surf::AREXP);
  const float stall = h.r(surf::ALCLMX);
  const float cd0 = device::or_zero(h.r(surf::CD0SRF)), cm0 = device::or_zero(h.r(surf::CM0SRF));
  const float e = s.whaero.sub(whaero::DHT).r(whaero::E);
  const float aliht = device::or_zero(s.syntss.r(syntss::ALIH));
  const float l62 = s.bdata.r(bdata::HTARM) / cbarr, l63 = s.bdata.r(bdata::VTARM) / cbarr;
  const float harm = (s.bdata.r(bdata::HTARM) + device::or_zero(s.syntss.r(syntss::HINAX)) -
                      s.syntss.r(syntss::XCG)) /
                     cbarr;
  const float sspn = s.hti.r(surfi::SSPN), sspne = s.hti.r(surfi::SSPNE);
  const Wbhcal& wb = s.wbhcal;
  const float kfac = wb.r(wbhcal::KHB) + wb.r(wbhcal::KBH);
  const float kinc = wb.r(wbhcal::KIHB) + wb.r(wbhcal::KIBH);
  const float clah = s.iht.r(iom::CLA);
  const int na = device::angles();
  pw.set(powr::trm::STOP, 1.0f);
  pw.set(powr::trm::NTRIM, static_cast<float>(na));
  const float r = divisor(seh) ? sref / seh : UNUSED;
  // Factor of the squared tail lift in the tail drag, for a lift coefficient based on SREF. With
  // SREF 100, exposed area 20, aspect ratio 4 and e 0.8 it is 5 / 10.05, about 0.50. If it cannot
  // be formed, the loop skips the balance at each angle.
  const float induced = divisor(ah) && divisor(e) && device::usable(r) ? r / (PI * ah * e) : UNUSED;
  const Reals aloc(&s.htdata[surf::ALOCAL], static_cast<std::size_t>(na));
  const Reals clt(&s.iht[iom::CL], static_cast<std::size_t>(na));

  for (int i = 0; i < na; ++i) {
    const float al = s.flgtcd.r(flgtcd::ALSCHD + i);
    const float eps = device::or_zero(s.idwash.r(idwash::EPSLON + i));
    const float a = al - eps;
    const float t = aliht + a;
    if (device::usable(stall) && a > stall) {
      stop(i, 2);
      return;
    }
    const float sa = std::sin(a / RAD), ca = std::cos(a / RAD);
    // Tail arms in chords, turned through the local angle: the tail moment is cm0 + cdh * f2 - clh
    // * f1. At a = 0 they reduce to f1 = -l62 and f2 = l63.
    const float f1 = sa * l63 - ca * l62, f2 = ca * l63 + sa * l62;
    const float cmwb = s.ibw.r(iom::CM + i);
    if (!device::usable(cmwb)) {
      stop(i, 3);
      return;
    }
    // Untrimmed hinge moment of the stabilizer.
    const float sal = std::sin(al / RAD), cal = std::cos(al / RAD);
    const float cdh_u = s.iht.r(iom::CD + i), clh_u = s.iht.r(iom::CL + i);
    if (device::usable(cdh_u) && device::usable(clh_u) && device::usable(harm))
      s.iht.set(dev::HM + i, (sal * cdh_u + cal * clh_u) * harm);
    // Here the set incidence is included and both signs are tested. Exceeding stall marks this row
    // as untrimmed and goes on, while the earlier test on the local angle alone ends the loop.
    if (device::usable(stall) && (t < -stall || t > stall)) {
      s.iht.set(dev::ALIHT + i, device::kNoTrim);
      pw.set(powr::trm::WORK + i, device::kNoTrim);
      continue;
    }
    const float q = s.idwash.r(idwash::QOQINF + i);
    if (!divisor(q) || !divisor(f1) || !device::usable(induced) || !device::usable(f2)) continue;
    // Tail lift and drag that balance the wing-body moment.
    const float x = 2.0f * (cd0 * f2 / f1 + (cm0 * q + cmwb) / (q * f1));
    // The drag contains clh squared, so the balance is a quadratic in clh and root is its
    // discriminant. The negated test that follows also catches a result that is not a number.
    const float root = 1.0f - 2.0f * x * f2 * induced / f1;
    if (!(root >= 0.0f)) {
      s.iht.set(dev::ALIHT + i, device::kNoTrim);
      pw.set(powr::trm::WORK + i, device::kNoTrim);
      continue;
    }
    // Root of the quadratic in the form that does not divide by f2 or induced, so it tends to x /
    // 2 as either goes to zero. With cd0 = cm0 = 0, f2 = 0, f1 = -3, q = 1 and cmwb = 0.06, x is
    // -0.04 and clh is -0.02, whose moment is -0.06.
    const float clh = x / (1.0f + std::sqrt(root));
    const float cdh = cd0 + clh * clh * induced;
    // Incidence that produces the tail lift.
    const float gam = wb.r(wbhcal::GAMT + i), ivt = wb.r(wbhcal::IVT + i);
    const float k = divisor(sspn) && device::usable(gam) && device::usable(ivt)
                        ? (sspn - sspne) * gam * ivt / sspn
                        : 0.0f;
    const ValueSlope tl = TBFUNX(a, aloc, clt, 1, 1, "CLH ", "TRIMR2");
    const float den = (tl.dydx + clah * k) * kinc;
    if (!divisor(den) || !device::usable(kfac)) continue;
    // The lift the tail already has at its local angle is taken off, and the rest is divided by
    // the lift per unit of incidence. With clh -0.02, tl.y 0.1, slope 0.05, k 0, kfac 1.2 and kinc
    // 1 the incidence is -0.14 / 0.05 = -2.8.
    const float inc = (clh - (tl.y + a * tl.dydx * k) * kfac) / den;
    if (!device::usable(inc)) continue;
    s.iht.set(dev::ALIHT + i, inc);
    // Forces at trim in the free-stream axes.
    const float se = std::sin(eps / RAD), ce = std::cos(eps / RAD);
    // clh and cdh refer to the local flow, which is tilted by the downwash, so they are turned
    // through eps and scaled by q before they are added to wing-body values. The moment SCM uses
    // them unturned because f1 and f2 already contain the local angle.
    const float lift = q * (clh * ce - cdh * se), drag = q * (cdh * ce + clh * se);
    pw.set(powr::trm::WORK + i, lift);
    s.iht.set(dev::SCD + i, drag);
    s.iht.set(dev::SCL + i, lift);
    // The tail's pitching moment at trim: the moment that balances the wing-body.
    s.iht.set(dev::SCM + i, q * (cm0 + cdh * f2 - clh * f1));
    if (device::usable(harm)) s.iht.set(dev::SHM + i, (sal * drag + cal * lift) * harm);
    // The wing-body-tail at trim.
    const float clv = device::or_zero(wb.r(wbhcal::CLTV + i));
    s.ivt.set(dev::WBTCL + i, s.ibw.r(iom::CL + i) + clv + lift);
    s.ivt.set(dev::WBTCD + i, device::or_zero(wb.r(wbhcal::CD0VT)) + s.ibw.r(iom::CD + i) + drag);
  }
}

}  // namespace veldor
