// The body with one other component: wing-body, body-horizontal tail and
// body-vertical tail. Drag from the interference-scaled zero-lift drags plus
// the drag due to lift (replaced by the regression for straight-tapered
// surfaces), lift with the interference factors and the body-vortex lift,
// moment about the moment reference centre, then forces and slopes.
#include <cmath>

#include "lookup/lookup.hpp"
#include "run/run.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {


// Wing-body interference factor on the zero-lift drags: curves of Mach number
// against the Reynolds number on the body length.
// chart-data: interpolated
constexpr Chart2 fig_4_3_3_1_37{"4.3.3.1-37  ", "WBDRAG",
    {0.25, 0.4, 0.6, 0.7, 0.8, 0.85, 0.9},
    {3e6, 5e6, 7e6, 1e7, 1.5e7, 2e7, 2.5e7, 3e7, 3.5e7, 4e7, 4.5e7, 5e7, 6e7, 7e7, 8e7, 1e8, 1.5e8,
     2e8, 7e8},
    {{1.063, 1.07, 1.073, 1.076, 1.072, 1.066, 1.057, 1.045, 1.025, 0.9935, 0.965, 0.9515, 0.939,
      0.9335, 0.931, 0.928, 0.923, 0.9225, 0.954},
     {1.018, 1.024, 1.028, 1.032, 1.031, 1.03, 1.026, 1.021, 1.009, 0.9887, 0.97, 0.9612, 0.9546,
      0.9516, 0.9504, 0.9481, 0.9442, 0.9438, 0.9681},
     {0.9591, 0.9631, 0.9677, 0.9726, 0.9772, 0.9815, 0.9846, 0.9885, 0.9884, 0.9822, 0.9766,
      0.9741, 0.9753, 0.9758, 0.9762, 0.9748, 0.9725, 0.9723, 0.9868},
     {0.9294, 0.9326, 0.9377, 0.9431, 0.9502, 0.9573, 0.9639, 0.9723, 0.9779, 0.979, 0.9799,
      0.9806, 0.9857, 0.9878, 0.9892, 0.9882, 0.9867, 0.9865, 0.9962},
     {0.8997, 0.902, 0.9076, 0.9135, 0.9231, 0.9332, 0.9432, 0.9562, 0.9675, 0.9757, 0.9832,
      0.987, 0.9961, 0.9999, 1.002, 1.002, 1.001, 1.001, 1.006},
     {0.8848, 0.8868, 0.8925, 0.8988, 0.9095, 0.9211, 0.9328, 0.9481, 0.9622, 0.9741, 0.9848,
      0.9903, 1.001, 1.006, 1.009, 1.008, 1.008, 1.008, 1.01},
     {0.87, 0.8715, 0.8775, 0.884, 0.896, 0.909, 0.9225, 0.94, 0.957, 0.9725, 0.9865, 0.9935,
      1.0065, 1.012, 1.015, 1.015, 1.015, 1.015, 1.015}},
    {2, 2}, {2, 1}};

// Ratio of the combination's to the surface's maximum lift, and of the angles
// of maximum lift: curves of the low-aspect-ratio parameter against body
// width over span.
// chart-data: published
constexpr Chart2 fig_4_3_1_4_12B{"4.3.1.4-12B ", "WBLIFT",
    {1, 2, 4, 6, 12}, {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3},
    {{1, 0.998, 0.995, 0.989, 0.982, 0.968, 0.95},
     {1, 0.995, 0.989, 0.978, 0.963, 0.937, 0.917},
     {1, 0.992, 0.982, 0.965, 0.942, 0.9, 0.864},
     {1, 0.967, 0.932, 0.911, 0.907, 0.945, 1.038},
     {1, 0.983, 0.968, 0.962, 0.977, 1.027, 1.134}},
    {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_4_3_1_4_12C{"4.3.1.4-12C ", "WBLIFT",
    {1, 2, 4, 6, 12}, {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3},
    {{1, 1.013, 1.017, 1.013, 1, 0.982, 0.956},
     {1, 1.003, 1.001, 0.992, 0.973, 0.937, 0.894},
     {1, 0.989, 0.973, 0.944, 0.898, 0.822, 0.745},
     {1, 0.98, 0.943, 0.879, 0.758, 0.648, 0.613},
     {1, 0.942, 0.845, 0.688, 0.594, 0.552, 0.532}},
    {0, 0}, {0, 0}};

// Angles are in degrees, so callers divide by RAD before taking a sine or cosine. The view covers
// the first n words of the shared schedule, not a copy.
Reals alphas(int n) { return Reals(st().flgtcd, flgtcd::ALSCHD, static_cast<std::size_t>(n)); }

// The records of one body-surface combination.
struct Branch {
  View<lay::Surf> g;
  CView<lay::SurfI> in;
  // surf holds the results of the surface alone, and comb receives those of the body with that
  // surface.
  View<lay::Block> surf, comb;
  View<lay::WhwbArea> w;
  View<lay::WhD> d;
  View<lay::WhC> c;
  View<lay::WhwbFact> fact;
  Wd<lay::Exper> ixsurf;
  // inc is the incidence in degrees and cosinc its cosine. m is a moment term handed to WBCM: the
  // wing passes its first CMA, the tail its first CLA times HTARM over CBARR.
  float width, inc, cosinc, apex, z, m;
  float* radius;  // where BODOWG leaves the body radius
};

// Slopes, NA cut and forces of a combination after its lift and moment.
void slopes_and_forces(View<lay::Block> r, int n) {
  const Reals al = alphas(n);
  // From the first NOTAPL in CM onward the moment curve is cut, both as slope points and as
  // results. With n = 8 and NOTAPL at index 5, ncm is 5: CMA 0 to 4 are slopes over five points,
  // and CMA 5 to 7 become NOTAPL.
  const int ncm = combo::linear_moment_count(r, n);
  const Reals cl(r, iom::CL, static_cast<std::size_t>(n));
  const Reals cm(r, iom::CM, static_cast<std::size_t>(ncm));
  for (int i = 0; i < n; ++i) {
    const float a = al[static_cast<std::size_t>(i)];
    r.set(iom::CLA + i, combo::slope_of_values(a, al, cl, "CLA ", "WBAERO"));
    r.set(iom::CMA + i,
          i < ncm ? combo::slope_of_values(a, al.first(static_cast<std::size_t>(ncm)), cm, "CMA ",
                                           "WBAERO")
                  : NOTAPL);
  }
  combo::normal_axial(r, n);
}

// Runs one surface through vortex, drag, lift and moment, in that order, because each step leaves
// words in the shared areas that a later one reads. station is where BODOWG places the surface
// along the body.
void surface_branch(const Branch& b, float station) {
  State& s = st();
  const int n = angle_count();
  const float ssp = b.in.r(surfi::SSPN);
  // Share of the semi-span covered by the body: 10 with 8 exposed gives 0.2. SSPN must not be
  // zero. WBLIFT scales the vortex lift with it.
  b.fact.set(whwb::RATIO, (ssp - b.in.r(surfi::SSPNE)) / ssp);
  // Fills IV and GAM, which WBLIFT reads for its vortex term, and leaves the body radius with the
  // caller through b.radius.
  BODOWG(Reals(s.bdata, bdata::ALPHAB, static_cast<std::size_t>(n)), station, *b.radius, ssp,
         b.g.r(surf::TAPEXP), MutReals(b.fact, whwb::IV), MutReals(b.fact, whwb::GAM), n);
  WBDRAG(b.g, b.d, b.w, b.comb, s.ibody, b.surf, s.exper.ival(exper::IXBODY),
         s.exper.ival(b.ixsurf));
  WBLIFT(b.g, b.width, b.inc, b.w, b.comb, b.fact, s.ibody, b.surf, b.in);
  WbcmArgs a{b.g, b.c, b.w, b.comb, s.ibody, b.in, b.surf, b.fact};
  a.width = b.width;
  a.xcg = s.syntss.r(syntss::XCG);
  a.apex = b.apex;
  a.cosinc = b.cosinc;
  a.cm0b = s.bdata.r(bdata::CM0);
  a.m = b.m;
  a.inc = b.inc;
  a.alboff = s.bdata.r(bdata::ALBOFF);
  a.zs = b.z;
  a.zcg = s.syntss.r(syntss::ZCG);
  WBCM(a);
  // Measured data go in before the slopes and the normal and axial forces are formed, so that
  // those follow from the substituted curves.
  EXSUBT();
  slopes_and_forces(b.comb, n);
}

void body_vertical_tail() {
  State& s = st();
  const int n = angle_count();
  const View<lay::Block> v = s.ibv, body = s.ibody;
  // Start from the body's own results. The vertical panels change only the drag and what is
  // derived from it.
  for (Arr<lay::Iom, 20> q : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
    for (int i = 0; i < n; ++i) v.set(q + i, body.r(q + i));
  // These zero-lift drags were left in the work areas by M08O10, which therefore has to run before
  // this step.
  const float cd0 = combo::value_or_zero(s.whaero.sub(whaero::DVT).r(whaero::CD0)) +
                    combo::value_or_zero(s.whaero.sub(whaero::DVF).r(whaero::CD0));
  for (int i = 0; i < n; ++i) {
    const float cd = v.r(iom::CD + i);
    // A marker is a reserved value compared exactly; adding drag to it would turn it into an
    // ordinary-looking number.
    if (!is_marker(cd)) v.set(iom::CD + i, cd + cd0);
  }
  combo::normal_axial(v, n);
  const Reals al = alphas(n);
  const Reals cl(v, iom::CL, static_cast<std::size_t>(n));
  const Reals cm(v, iom::CM, static_cast<std::size_t>(n));
  // Index 0 is skipped, so the first angle keeps the slopes copied from the body.
  for (int i = 1; i < n; ++i) {
    const float a = al[static_cast<std::size_t>(i)];
    v.set(iom::CLA + i, combo::slope_of_values(a, al, cl, "CLA ", "WBAERO"));
    v.set(iom::CMA + i, combo::slope_of_values(a, al, cm, "CMA ", "WBAERO"));
  }
}

// The regression drag of one straight-tapered surface on the body.
void regression_drag(CView<lay::SurfA> g, CView<lay::SurfI> in, CView<lay::WhwbArea> w,
                     View<lay::Block> r, float apex) {
  State& s = st();
  const int n = angle_count();
  const float cd0 = w.r(whwb::CD0WB);
  const int im = s.overly.ival(overly::IMACH);
  // An index outside 1 to 20 falls back to the first Reynolds number, which keeps the read inside
  // the array.
  const int k = im >= 1 && im <= 20 ? im - 1 : 0;
  // Kept in a local variable because WBCDL takes it by reference and clamps it in place.
  float re = g.r(surf::MACTHE) * s.flgtcd.r(flgtcd::RNNUB + k);
  const float width = 2.0f * (in.r(surfi::SSPN) - in.r(surfi::SSPNE));
  const float tle = g.angle(surf::SWLE).tan();
  // Station where the leading edge meets the body side, in body widths. Apex 20, tangent 1 and
  // width 4 give (20 + 2) / 4 = 5.5. The width divides here, so SSPN and SSPNE must differ.
  float x1 = (apex + tle * width / 2.0f) / width;
  float t = (apex + in.r(surfi::CHRDR) + g.angle(surf::SWTE).tan() * width / 2.0f) / width;
  const float xmax = s.bdata.r(bdata::XSMAX), dmax = s.bdata.r(bdata::DMAX);
  // With the largest section ahead of that station, the length is counted in maximum diameters
  // instead: station 22 and DMAX 5 give 4.4.
  if (xmax < x1 * width) x1 = x1 * width / dmax;
  if (t * width < xmax) t = t * width / dmax;
  const float x2 = s.bdata.r(bdata::BODLEN) / width - t;
  float cdl[20];
  // Preset so that an angle for which no drag is stored reads as UNUSED in the loops below.
  for (float& v : cdl) v = UNUSED;
  int status = 1;
  WBCDL(g.r(surf::ARTHEO), tle, in.r(surfi::TOVC), x1, x2, g.r(surf::TAPTHE), in.r(surfi::LERI),
        in.r(surfi::TWISTA), in.r(surfi::YCM), in.r(surfi::CLD), re, s.flgtcd.r(flgtcd::TR),
        surfm::mach_now(), alphas(n), MutReals(cdl, static_cast<std::size_t>(n)), status);
  // The regression does not apply: the combination keeps the drag and forces that WBAERO built.
  if (status != 0) return;
  EXSUBT();
  for (int i = 0; i < n; ++i) {
    // Beyond the regression's band the drag built up earlier is dropped too, so one curve never
    // mixes the two methods.
    if (cdl[i] == UNUSED) {
      r.set(iom::CD + i, NOTCMP);
      continue;
    }
    // The regression gives only drag due to lift; the zero-lift part is the CD0WB that WBDRAG
    // stored.
    r.set(iom::CD + i, cdl[i] + cd0);
  }
  combo::normal_axial(r, n);
  for (int i = 0; i < n; ++i)
    if (cdl[i] == UNUSED) {
      // Set again because resolve ranks UNUSED and NOTAPL above NOTCMP, so a marker in CL could
      // otherwise show here instead.
      r.set(iom::CN + i, NOTCMP);
      r.set(iom::CA + i, NOTCMP);
    }
}

}  // namespace

namespace combo {

// Weighted sum that lets markers through. If the inputs hold different markers the earlier in the
// list wins: NOTCMP with UNUSED gives UNUSED.
float resolve(float a, float b, float va, float vb) {
  for (float m : {UNUSED, NOTAPL, NOTCMP})
    if (a == m || b == m) return m;
  return a * va + b * vb;
}

// Turns lift and drag into body axes, and must be called again whenever CL or CD changes. At 4
// degrees, CL 0.5 and CD 0.02 give CN about 0.500 and CA about -0.015; a negative CA is normal.
void normal_axial(View<lay::Block> r, int n) {
  const Reals al = alphas(n);
  for (int i = 0; i < n; ++i) {
    const float a = al[static_cast<std::size_t>(i)] / RAD;
    const float ca = std::cos(a), sa = std::sin(a);
    const float l = r.r(iom::CL + i), d = r.r(iom::CD + i);
    r.set(iom::CN + i, resolve(l, d, ca, sa));
    r.set(iom::CA + i, resolve(d, l, ca, -sa));
  }
}

// Drops marked points before the lookup, so the slope at a marked angle comes from the points that
// remain. With angles 0, 2, 4, 6 and a marker at 4, the table is 0, 2, 6. At most 20 points are
// kept, the size of the local arrays.
float slope_of_values(float x, Reals xs, Reals ys, std::string_view fig,
                      std::string_view routid, int lt, int rt) {
  float px[20], py[20];
  std::size_t m = 0;
  const std::size_t n = xs.size() < ys.size() ? xs.size() : ys.size();
  for (std::size_t i = 0; i < n && m < 20; ++i) {
    if (is_marker(ys[i])) continue;
    px[m] = xs[i];
    py[m] = ys[i];
    ++m;
  }
  // Without a single number there is no curve to read.
  if (m == 0) return NOTCMP;
  return TBFUNX(x, Reals(px, m), Reals(py, m), lt, rt, fig, routid).dydx;
}

// Only NOTAPL ends the count; other markers are passed over and left for slope_of_values to drop.
int linear_moment_count(CView<lay::Block> r, int n) {
  for (int i = 0; i < n; ++i)
    if (r.r(iom::CM + i) == NOTAPL) return i;
  return n;
}

}  // namespace combo

void WBDRAG(CView<lay::Surf> g, CView<lay::WhD> d, View<lay::WhwbArea> w, View<lay::Block> comb,
            CView<lay::Block> body, CView<lay::Block> surf, int ixbody, int ixsurf) {
  Bdata& bd = st().bdata;
  const int n = angle_count();
  w.set(whwb::RNB, g.r(surf::RNCUR) * bd.r(bdata::BODLEN));
  // At Mach 0.6 and a body Reynolds number of 1e7 the chart gives 0.9726.
  w.set(whwb::RWB, TLINEX(fig_4_3_3_1_37, g.r(surf::CMACH), w.r(whwb::RNB)));
  // The interference factor scales friction and surface drag but not base drag: (0.006 + 0.004) *
  // 1.05 + 0.001 = 0.0115.
  const float cd0 =
      (d.r(whaero::CD0) + bd.r(bdata::CDFRIC)) * w.r(whwb::RWB) + bd.r(bdata::CDBASE);
  w.set(whwb::CD0WB, cd0);
  w.set(whwb::CD0C, cd0);
  for (int i = 0; i < n; ++i) {
    const float dl = d.r(whaero::CDL + i);
    // A surface without drag due to lift at this angle leaves its marker.
    comb.set(iom::CD + i, is_marker(dl) ? dl : cd0 + bd.r(bdata::CNSIN + i) + dl);
    const float cdb = body.r(iom::CD + i), cds = surf.r(iom::CD + i);
    // With either index set, the plain sum of the two separate drags replaces the build-up,
    // interference factor included, provided neither is UNUSED.
    if ((ixbody != 0 || ixsurf != 0) && cdb != UNUSED && cds != UNUSED)
      comb.set(iom::CD + i, cdb + cds);
  }
}

void WBLIFT(CView<lay::Surf> g, float width, float inc, View<lay::WhwbArea> w,
            View<lay::Block> comb, CView<lay::WhwbFact> fact, CView<lay::Block> body,
            CView<lay::Block> surf, CView<lay::SurfI> in) {
  const int n = angle_count();
  // Body width over full span: width 4 and semi-span 10 give 0.2.
  const float k = width / (2.0f * in.r(surfi::SSPN));
  // The slope at the first angle stands for the whole curve in the products below and in the
  // vortex term.
  const float cla = surf.r(iom::CLA);
  // The factor charts cover the whole range of body width over span, 0 to 1.
  w.set(whwb::KWB, interference_factor(Factor::KWB, k, "WBLIFT"));
  w.set(whwb::KBW, interference_factor(Factor::KBW, k, "WBLIFT"));
  w.set(whwb::KWBCLA, w.r(whwb::KWB) * cla);
  w.set(whwb::KBWCLA, w.r(whwb::KBW) * cla);
  float shift = 0.0f;  // incidence share of the effective angle
  // At zero incidence the KI words are not written and keep what they held.
  if (inc != 0.0f) {
    w.set(whwb::KIWB, interference_factor(Factor::kWB, k, "WBLIFT"));
    w.set(whwb::KIBW, interference_factor(Factor::kBW, k, "WBLIFT"));
    w.set(whwb::KIWBCL, w.r(whwb::KIWB) * cla);
    w.set(whwb::KIBWCL, w.r(whwb::KIBW) * cla);
    w.set(whwb::KICLA, w.r(whwb::KIWBCL) + w.r(whwb::KIBWCL));
    // Incidence is weighted by the ratio of the two factor sums: 2 degrees with sums 1.2 and 1.5
    // gives a shift of 1.6.
    shift = inc * (w.r(whwb::KIWB) + w.r(whwb::KIBW)) / (w.r(whwb::KWB) + w.r(whwb::KBW));
  }
  const float alzero = g.r(surf::ALZERO);
  const Reals al = alphas(n);
  float a[20];
  // Angles from zero lift at which the surface-alone CL values stand, with full incidence. For
  // alpha 4, incidence 2 and ALZERO -1 the entry is 7, while the effective angle read below is 4 +
  // 1 + 1.6 = 6.6. Without incidence both agree.
  for (int j = 0; j < n; ++j) a[j] = al[static_cast<std::size_t>(j)] + inc - alzero;
  const Reals aa(a, static_cast<std::size_t>(n));
  const Reals cls(surf, iom::CL, static_cast<std::size_t>(n));
  const float ratio = fact.r(whwb::RATIO);
  for (int i = 0; i < n; ++i) {
    const float ae = al[static_cast<std::size_t>(i)] - alzero + shift;
    const float cle = TBFUNX(ae, aa, cls, 1, 1, "CLINT   ", "WBLIFT").y;
    const float iv = fact.r(whwb::IV + i);
    // A zero IV, as BODOWG gives below 6 degrees, means no vortex lift.
    const float vortex =
        iv == 0.0f ? 0.0f : cla * ratio * g.r(surf::ALOCAL + i) * fact.r(whwb::GAM + i) * iv;
    comb.set(iom::CL + i, (w.r(whwb::KWB) + w.r(whwb::KBW)) * cle + body.r(iom::CL + i) + vortex);
  }
  // The charts end at a width ratio of 0.3; beyond it these four words are left as they were. At
  // parameter 4 and ratio 0.2 the factors are 0.942 and 0.898.
  if (k <= 0.3f) {
    const float x = g.r(surf::C2PARM);
    w.set(whwb::CLMRAT, TLINEX(fig_4_3_1_4_12B, x, k));
    w.set(whwb::ALMRAT, TLINEX(fig_4_3_1_4_12C, x, k));
    w.set(whwb::CLMAX, g.r(surf::CLMXSF) * w.r(whwb::CLMRAT));
    w.set(whwb::ALCLMX, g.r(surf::ALCLMX) * w.r(whwb::ALMRAT));
  }
}

void WBAERO() {
  State& s = st();
  if (s.flolog.ival(flolog::LWING) == 1) {
    float radius = 0.0f;
    Branch b{s.wingd, s.wingi, s.iwing, s.ibw, s.whwb.sub(whwb::WB), s.whaero.sub(whaero::D),
             s.whaero.sub(whaero::C), s.whwb.sub(whwb::FACTW),
             exper::IXWING, s.bdata.r(bdata::BWING), s.bdata.r(bdata::ALIW),
             s.bdata.r(bdata::COSIW), s.syntss.r(syntss::XW), s.syntss.r(syntss::ZW),
             s.iwing.r(iom::CMA), &radius};
    // Half the body width serves as a provisional radius while the branch runs; the radius from
    // BODOWG replaces it afterwards.
    s.bdata.set(bdata::REQW, s.wingi.r(surfi::SSPN) - s.wingi.r(surfi::SSPNE));
    surface_branch(b, s.bdata.r(bdata::XMACW));
    s.bdata.set(bdata::REQW, radius);
  }
  if (s.flolog.ival(flolog::LHT) == 1) {
    float radius = 0.0f;
    const float inc = s.syntss.r(syntss::ALIH);
    const float cbarr = s.option.r(option::CBARR);
    Branch b{s.htdata, s.hti, s.iht, s.ibh, s.whwb.sub(whwb::HB), s.whaero.sub(whaero::DHT),
             s.whaero.sub(whaero::CHT), s.whwb.sub(whwb::FACTH),
             exper::IXHT, 2.0f * (s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE)), inc,
             std::cos(inc / RAD), s.syntss.r(syntss::XH), s.syntss.r(syntss::ZH),
             s.iht.r(iom::CLA) * s.bdata.r(bdata::HTARM) / cbarr, &radius};
    // The tail's quarter-chord station is its apex plus an offset, and its body radius is not
    // stored.
    surface_branch(b, s.syntss.r(syntss::XH) + s.htdata.r(surf::XMACQC));
  }
  if (s.flolog.ival(flolog::LBODY) == 1 && s.flolog.ival(flolog::LVTPLN) == 1)
    body_vertical_tail();
}

// Must follow WBAERO, since it overwrites the CD, CN and CA built there and needs its CD0WB. Only
// surfaces of type STRA qualify.
void WBCD() {
  State& s = st();
  if (s.flolog.ival(flolog::LWING) == 1 && s.wingi.is_text(surfi::TYPE, "STRA"))
    regression_drag(s.wingd, s.wingi, s.whwb.sub(whwb::WB), s.ibw, s.syntss.r(syntss::XW));
  if (s.flolog.ival(flolog::LHT) == 1 && s.hti.is_text(surfi::TYPE, "STRA"))
    regression_drag(s.htdata, s.hti, s.whwb.sub(whwb::HB), s.ibh, s.syntss.r(syntss::XH));
}

void M07O07() {
  st().overly.seti(overly::IOVLY, 7);
  WBAERO();
  WBCD();
}

}  // namespace veldor
