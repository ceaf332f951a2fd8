// The configuration auxiliary and partial output: after the coefficient
// pages, the intermediate quantities behind them from the work records of the
// method that ran at the condition. Page 1 the body and planform properties,
// page 2 the interference factors, sidewash, vortex table, dynamic-derivative
// incrementals and canard downwash, page 3 the transonic data-fairing values.
#include <algorithm>
#include <array>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "output/record_words.hpp"

namespace veldor {

namespace {

constexpr int kMaxRows = 20;

// Row formats and their column widths.
constexpr std::string_view kBodyRow =
    "(1H ,10X,1X,E11.4,1X,1X ,1X,F6. 2,1X,1X ,1X,F5. 2,1X,2X ,1X,F9. 4,1X,5X ,1X,E11.4,1X,1X ,1X,E11.4,1X,1X ,"
    "1X,E11.4,1X,3X ,1X,E11.4   )   ";
constexpr std::array<int, 8> kBodyWidths = {13, 7, 7, 11, 13, 13, 13, 13};
static_assert(kBodyRow.size() == 4 * 34);

constexpr std::string_view kVortexRow =
    "(1H ,13X,1X,F7. 3,1X,4X ,1X,E11.4,1X,4X ,1X,E11.4,1X,4X ,1X,E11.4,1X,4X ,1X,E11.4,1X,12X,1X,E11.4   )   ";
constexpr std::array<int, 6> kVortexWidths = {9, 13, 13, 13, 13, 13};
static_assert(kVortexRow.size() == 4 * 26);

constexpr std::string_view kCanardRow = "(   44X ,1X,F7. 3,1X,5X ,1X,E11.4,1X,5X ,1X,E11.4   )   ";
constexpr std::array<int, 3> kCanardWidths = {9, 13, 13};
static_assert(kCanardRow.size() == 4 * 14);
// The incrementals row: the canard row with its first field group an E11.4
// field. That group covers 13 positions, so its width is 13 and a marker in
// it keeps the columns after it in place.
constexpr std::string_view kIncrementalRow = "(   44X ,1X,E11.4,1X,5X ,1X,E11.4,1X,5X ,1X,E11.4   )   ";
constexpr std::array<int, 3> kIncrementalWidths = {13, 13, 13};
static_assert(kIncrementalRow.size() == 4 * 14);

constexpr std::string_view kPlanformRow =
    "(1H+,19X,1X,E11.4,1X,1X ,1X,F6. 3,1X,1X ,1X,E11.4,1X,1X ,1X,F7. 3,1X,1X ,1X,E10.3,1X,1X ,1X,E10.3,1X,1X ,"
    "1X,E10.3,1X,1X ,1X,E10.3,1X,1X ,1X,E10.3   )   ";
constexpr std::array<int, 9> kPlanformWidths = {13, 8, 13, 9, 12, 12, 12, 12, 12};
static_assert(kPlanformRow.size() == 4 * 38);

constexpr std::string_view kFootNDM = "(45H0*** NDM PRINTED WHEN NO VELDOR METHODS EXIST)";
constexpr std::string_view kFootNA = "(42H0*** NA PRINTED WHEN METHOD NOT APPLICABLE)";

// The tail columns of a configuration without horizontal tail.
constexpr std::array<Word, kMaxRows> kNaColumn = [] {
  std::array<Word, kMaxRows> a{};
  for (Word& w : a) w.set_real(NOTAPL);
  return a;
}();

bool given(Wd<lay::Flolog> w) { return st().flolog.ival(w) != 0; }

// The regimes whose rows print at this condition, tested one after another.
enum class Regime { Sub, Tra, Sup };
struct Regimes {
  std::array<Regime, 3> r{};
  std::size_t n = 0;
  const Regime* begin() const { return r.data(); }
  const Regime* end() const { return r.data() + n; }
};
Regimes regimes_now() {
  Regimes g;
  if (given(flolog::LSUBS)) g.r[g.n++] = Regime::Sub;
  if (given(flolog::LTRANS)) g.r[g.n++] = Regime::Tra;
  if (given(flolog::LSUPER) || given(flolog::HYPERS)) g.r[g.n++] = Regime::Sup;
  return g;
}

// The configuration from the namelists given (later rules win).
int configuration_code() {
  const bool b = given(flolog::LBODY), w = given(flolog::LWING), h = given(flolog::LHT);
  const bool v = given(flolog::LVTPLN) || given(flolog::LVFPLN);
  int code = 0;
  if (b) code = config::BODY;
  if (w) code = config::WING;
  if (h) code = config::HT;
  if (v) code = config::VT;
  if (b && w) code = config::BW;
  if (b && h) code = config::BH;
  if (b && v) code = config::BV;
  if (b && w && h) code = config::BWH;
  if (b && w && v) code = config::BWV;
  if (b && w && h && v) code = config::BWHV;
  return code;
}

void configuration_title(int code) {
  switch (code) {
    case config::WING: put_title("WING ALONE CONFIGURATION", 54); break;
    case config::HT: put_title("HORIZONTAL TAIL CONFIGURATION", 52); break;
    case config::VT: put_title("VERTICAL TAIL CONFIGURATION", 53); break;
    case config::BW: put_title("WING-BODY CONFIGURATION", 55); break;
    case config::BH: put_title("BODY-HORIZONTAL TAIL CONFIGURATION", 49); break;
    case config::BV: put_title("BODY-VERTICAL TAIL CONFIGURATION", 50); break;
    case config::BWH: put_title("WING-BODY-HORIZONTAL TAIL CONFIGURATION", 47); break;
    case config::BWV: put_title("WING-BODY-VERTICAL TAIL CONFIGURATION", 48); break;
    case config::BWHV: put_title("WING-BODY-VERTICAL TAIL-HORIZONTAL TAIL CONFIGURATION", 40); break;
    default: put_title("VELDOR BODY ALONE CONFIGURATION", 51); break;
  }
}

// The unit factors of the page and the nose offset.
struct Units {
  float l, scale;  // length factor of the dimension system, SCALE of the case
  float length;  // L / SCALE
  float area;    // L * L / (SCALE * SCALE)
  float xnose;   // x of the first body point (0 when not given)
  float xcg, zcg;  // the moment reference centre as the flight-condition block prints it
};

Units units_now() {
  const State& s = st();
  const float l = dim_system().length, scale = s.syntss.r(syntss::SCALE);
  Units u{};
  u.l = l;
  u.scale = scale;
  u.length = l / scale;
  u.area = l * l / (scale * scale);
  const float x1 = s.bdata.r(bdata::X1);
  u.xnose = x1 == UNUSED ? 0.0f : x1;
  float xcg = s.syntss.r(syntss::XCG), zcg = s.syntss.r(syntss::ZCG);
  if (xcg == UNUSED) xcg = 0.0f;
  if (zcg == UNUSED) zcg = 0.0f;
  u.xcg = (xcg + u.xnose) * u.length;
  u.zcg = zcg * u.length;
  return u;
}

// A value in internal units times a unit factor; markers stay markers.
float scaled(float v, float factor) { return is_marker(v) ? v : v * factor; }
// A value computed from inputs of which one has no value has none either.
template <class... F>
bool known(F... v) {
  return (!is_marker(v) && ...);
}
// A page: head, configuration title, case title and flight-condition block.
// The page's NDM and NA flags start at 0 after the flight-condition block.
void page_head(int code) {
  put(kListing, "(1H1,29X,72HAUTOMATED STABILITY AND CONTROL METHODS PER APRIL 1976 VERSION OF VELDOR)");
  put(kListing, "(45X,42HCONFIGURATION AUXILIARY AND PARTIAL OUTPUT)");
  configuration_title(code);
  PRCSID();
  int ndm = 0, na = 0;
  print_flight_conditions(ndm, na);
}

void footnotes(int& ndm, int& na) {
  if (ndm != 0) put(kListing, kFootNDM);
  if (na != 0) put(kListing, kFootNA);
  ndm = 0;
  na = 0;
  page_guard_warning();
}

// One row through the table writer from single values.
template <std::size_t N>
void put_row(std::string_view format, const std::array<int, N>& widths, const std::array<float, N>& values, int& ndm,
             int& na, std::span<const std::string_view> names) {
  std::array<Word, N> row{};
  std::array<WordSpan, N> columns{};
  for (std::size_t k = 0; k < N; ++k) {
    row[k].set_real(values[k]);
    columns[k] = WordSpan(&row[k], 1);
  }
  SWRITE(static_cast<int>(N), format, static_cast<int>(format.size() / 4), widths, 1, columns, ndm, na, names);
}

// Page 1, basic body properties: one row per regime.
void body_properties(const Units& u, int& ndm, int& na) {
  State& s = st();
  put(kListing,
      "(//55X,21HBASIC BODY PROPERTIES//12X,11HWETTED AREA,6X,      3HXCG,5X,3HZCG,5X,9HBASE AREA,5X,"
      "14HZERO LIFT DRAG,3X,            9HBASE DRAG,3X,13HFRICTION DRAG,3X,13HPRESSURE DRAG)");
  static constexpr std::string_view kNames[] = {"WETTED AREA", "XCG",           "ZCG",          "BASE AREA",
                                                "ZERO LIFT DRAG", "BASE DRAG", "FRICTION DRAG", "PRESSURE DRAG"};
  for (const Regime g : regimes_now()) {
    std::array<float, 8> v{};
    if (g == Regime::Sup) {
      v = {s.supbod.r(supbod::SWET), 0, 0, s.supbod.r(supbod::SBASE), s.supbod.r(supbod::CD0),
           s.supbod.r(supbod::CDB),  s.supbod.r(supbod::CDF), NOTAPL};
    } else if (g == Regime::Tra) {
      const CView<lay::SbetaTra> t = s.sbeta.sub(sbeta::TRA);
      v = {s.bdata.r(bdata::SWETB), 0, 0, s.bdata.r(bdata::SBASE), t.r(sbeta::tra::CD0B),
           t.r(sbeta::tra::CDBB),   t.r(sbeta::tra::CDBF), t.r(sbeta::tra::CDBP)};
    } else {
      v = {s.bdata.r(bdata::SWETB), 0, 0, s.bdata.r(bdata::SBASE), s.bdata.r(bdata::CD0),
           s.bdata.r(bdata::CDBASE), s.bdata.r(bdata::CDFRIC), NOTAPL};
    }
    v[0] = scaled(v[0], u.area);
    v[1] = u.xcg;
    v[2] = u.zcg;
    v[3] = scaled(v[3], u.area);
    for (float& x : v) x = or_unused(x);
    put_row(kBodyRow, kBodyWidths, v, ndm, na, kNames);
  }
}

// A lifting surface: its records and the words its planform rows read.
struct Surface {
  std::string_view heading;  // the record that names it
  Wd<lay::Flolog> flag;
  CView<lay::SurfA> g;
  CView<lay::SurfI> in;
  float xp;  // x of the theoretical root leading edge
};

std::array<Surface, 4> surfaces() {
  const State& s = st();
  return {{{"(1H0,6X,4HWING)", flolog::LWING, s.wingd.sub(surf::A), s.wingi.part<lay::SurfI>(),
            s.syntss.r(syntss::XW)},
           {"(1H0,2X,15HHORIZONTAL TAIL)", flolog::LHT, s.htdata.sub(surf::A), s.hti.part<lay::SurfI>(),
            s.syntss.r(syntss::XH)},
           {"(1H0,3X,13HVERTICAL TAIL)", flolog::LVTPLN, s.vtdata.sub(vtdata::VT),
            s.vti.sub(vti::VT).part<lay::SurfI>(), s.syntss.r(syntss::XV)},
           {"(1H0,4X,11HVENTRAL FIN)", flolog::LVFPLN, s.vtdata.sub(vtdata::VF),
            s.vti.sub(vti::VF).part<lay::SurfI>(), s.syntss.r(syntss::XVF)}}};
}

// The four drag values of a surface's planform rows by regime: friction of
// the exposed inboard panel, of the outboard panel, zero-lift drag and
// friction of the total exposed planform.
std::array<float, 4> surface_drags(std::size_t k, Regime g) {
  const State& s = st();
  if (g == Regime::Sub) {
    const CView<lay::WhD> d = k == 0   ? s.whaero.sub(whaero::D)
                              : k == 1 ? s.whaero.sub(whaero::DHT)
                              : k == 2 ? s.whaero.sub(whaero::DVT)
                                       : s.whaero.sub(whaero::DVF);
    return {d.r(whaero::CFI), d.r(whaero::CFO), d.r(whaero::CD0), d.r(whaero::CF)};
  }
  if (g == Regime::Tra) {
    if (k == 0) return {NOTAPL, NOTAPL, s.iwing.r(iom::CD), s.sbeta.sub(sbeta::TRA).r(sbeta::tra::CF)};
    if (k == 1) return {NOTAPL, NOTAPL, s.iht.r(iom::CD), s.sbeta.sub(sbeta::TRAH).r(sbeta::tra::CF)};
    return {NOTAPL, NOTAPL, NOTAPL, NOTAPL};
  }
  if (k < 2) {
    const CView<lay::SupwhSurf> w = k == 0 ? s.supwh.sub(supwh::WING) : s.supwh.sub(supwh::TAIL);
    return {w.r(supwh::CFI), w.r(supwh::CFO), w.r(supwh::CD0), w.r(supwh::CFL)};
  }
  return {NOTAPL, NOTAPL, k == 2 ? s.ivt.r(iom::CD) : s.ivf.r(iom::CD), NOTAPL};
}

// The XCG of the page relative to the leading edge of the theoretical MAC:
// of the wing, else the horizontal tail, else the vertical tail.
void planform_heading(const Units& u) {
  for (const Surface& f : surfaces()) {
    if (f.flag == flolog::LVFPLN || !given(f.flag)) continue;
    const float le = f.xp + f.g.r(surf::XMACLE) + u.xnose;
    put(kListing,
        "(//41X,45HXCG RELATIVE TO THEORETICAL LEADING EDGE MAC=,F7.2 ///55X,25HBASIC PLANFORM PROPERTIES//"
        "36X,5HTAPER,5X,6HASPECT,3X,  13HQUARTER CHORD,13X,13HQUARTER CHORD,14X,9HZERO LIFT,4X,         "
        "8HFRICTION/25X,4HAREA,7X,5HRATIO,6X,5HRATIO,7X,5HSWEEP,8X,        3HMAC,8X,6HX(MAC),7X,6HY(MAC),8X,"
        "4HDRAG,5X,11HCOEFFICIENT)",
        {fmt::R(or_unused(u.xcg - le * u.length))});
    return;
  }
}

void page_1(int code, const Units& u) {
  page_head(code);
  int ndm = 0, na = 0;
  if (given(flolog::LBODY)) body_properties(u, ndm, na);
  if (given(flolog::LWING) || given(flolog::LHT) || given(flolog::LVTPLN)) planform_heading(u);
  const auto all = surfaces();
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Surface& f = all[k];
    if (!given(f.flag)) continue;
    put(kListing, f.heading);
    for (const Regime g : regimes_now())
      AXPRNT(f.g, f.in, surface_drags(k, g), f.xp, ndm, na, u.l, u.scale, u.xnose);
  }
  footnotes(ndm, na);
}

WordSpan alpha_column() { return words(st().flgtcd, flgtcd::ALSCHD); }

// The interference factors of a body combination, one line per regime.
void interference_lines(bool tail) {
  State& s = st();
  const std::string_view wing_format =
      "(1H0,10X,9HCLA-B(W)=,1PE10.3,5X,9HCLA-W(B)=,E10.3,5X,         7HK-B(W)=,E10.3,5X,7HK-W(B)=,E10.3,5X,"
      "11HXAC/C-B(W)=,E10.3)";
  const std::string_view tail_format =
      "(1H0,10X,9HCLA-B(H)=,1PE10.3,5X,9HCLA-H(B)=,E10.3,5X,         7HK-B(H)=,E10.3,5X,7HK-H(B)=,E10.3,5X,"
      "11HXAC/C-B(H)=,E10.3)";
  for (const Regime g : regimes_now()) {
    std::array<float, 5> v{};
    if (!tail) {
      const CView<lay::WhwbArea> wb = s.whwb.sub(whwb::WB);
      const CView<lay::SupwbbComb> c = s.supwbb.sub(supwbb::WB);
      const CView<lay::SbetaTra> t = s.sbeta.sub(sbeta::TRA);
      if (g == Regime::Sub)
        v = {wb.r(whwb::KBWCLA), wb.r(whwb::KWBCLA), wb.r(whwb::KBW), wb.r(whwb::KWB), wb.r(whwb::XACB)};
      else if (g == Regime::Tra)
        v = {t.r(sbeta::tra::KBCLA), t.r(sbeta::tra::KWCLA), c.r(supwbb::KBW), c.r(supwbb::KWB),
             t.r(sbeta::tra::XCPBW)};
      else
        v = {c.r(supwbb::KBWCLA), c.r(supwbb::KWBCLA), c.r(supwbb::KBW), c.r(supwbb::KWB), c.r(supwbb::XCPBW)};
    } else {
      const CView<lay::WhwbArea> hb = s.whwb.sub(whwb::HB);
      const CView<lay::SupwbbComb> c = s.supwbb.sub(supwbb::BT);
      const CView<lay::SbetaTra> t = s.sbeta.sub(sbeta::TRAH);
      if (g == Regime::Sub)
        v = {s.wbhcal.r(wbhcal::KBHCLA), s.wbhcal.r(wbhcal::KHBCLA), s.wbhcal.r(wbhcal::KBH),
             s.wbhcal.r(wbhcal::KHB), hb.r(whwb::XACB)};
      else if (g == Regime::Tra)
        v = {t.r(sbeta::tra::KBCLA), t.r(sbeta::tra::KWCLA), c.r(supwbb::KBW), c.r(supwbb::KWB),
             t.r(sbeta::tra::XCPBW)};
      else
        v = {s.wbhcal.r(wbhcal::stp::KBHCLA), s.wbhcal.r(wbhcal::stp::KHBCLA), s.wbhcal.r(wbhcal::stp::KBH),
             s.wbhcal.r(wbhcal::stp::KHB), c.r(supwbb::XCPBW)};
    }
    put(kListing, tail ? tail_format : wing_format,
        {fmt::R(or_unused(v[0])), fmt::R(or_unused(v[1])), fmt::R(or_unused(v[2])), fmt::R(or_unused(v[3])),
         fmt::R(or_unused(v[4]))});
  }
}

// The body-vortex table: factors and strengths per angle.
void vortex_table(int& ndm, int& na) {
  State& s = st();
  put(kListing,
      "(///16X,5HALPHA,9X,7HIV-B(W),10X,7HIV-W(H),                  10X,7HIV-B(H),10X,6HGAMMA/,18X,6HGAMMA//"
      "78X,14H2*PI*ALPHA*V*R,    9X,17H(2*PI*ALPHA*V*R)T)");
  if (!given(flolog::LWING)) return;
  std::array<WordSpan, 6> c{};
  c[0] = alpha_column();
  if (given(flolog::LSUBS)) {
    c[1] = words(s.whwb.sub(whwb::FACTW), whwb::IV);
    c[2] = words(s.whwb, whwb::TIPIV);
    c[3] = words(s.whwb.sub(whwb::FACTH), whwb::IV);
    c[4] = words(s.whwb.sub(whwb::FACTW), whwb::GAM);
    c[5] = words(s.wbhcal, wbhcal::GAMT);
  } else {
    const View<lay::SupwbbComb> wb = s.supwbb.sub(supwbb::WB);
    c[1] = words(wb, supwbb::IV);
    c[2] = words(s.wbhcal, wbhcal::stp::TIPIV);
    c[3] = words(s.wbhcal, wbhcal::stp::IVT);
    c[4] = words(wb, supwbb::GAM);
    c[5] = words(s.wbhcal, wbhcal::stp::GAMT);
  }
  if (!given(flolog::LHT)) {
    // No horizontal tail: its columns are not applicable.
    const WordSpan none(const_cast<Word*>(kNaColumn.data()), kNaColumn.size());
    c[2] = c[3] = c[5] = none;
  }
  static constexpr std::string_view kNames[] = {"ALPHA",   "IV-B(W)", "IV-W(H)", "IV-B(H)",
                                                "GAMMA/2*PI*ALPHA*V*R", "GAMMA/(2*PI*ALPHA*V*R)T"};
  SWRITE(6, kVortexRow, 26, kVortexWidths, angle_count(), c, ndm, na, kNames);
}

// The dynamic-derivative incrementals of the dynamic pass.
void incrementals(int& ndm, int& na) {
  State& s = st();
  const CView<lay::Dyn> d = s.powr.sub(powr::DYN);
  put(kListing,
      "(//50X,31HDYNAMIC DERIVATIVE INCREMENTALS /                  10X,17HCLP(GAMMA=CL=0) =,1PE11.4,"
      "                                  5X,26HCLP(GAMMA)/CLP (GAMMA=0) =,E11.4,                           "
      "6X,11HCNP/THETA =,E11.4/                                         30X,11HCYP/GAMMA =,E11.4,"
      "                                         20X,15HCYP/CL (CL=0) =,E11.4/)",
      {fmt::R(or_unused(d.r(powr::dyn::CLP0))), fmt::R(or_unused(d.r(powr::dyn::DIHF))),
       fmt::R(or_unused(d.r(powr::dyn::F2312))), fmt::R(or_unused(d.r(powr::dyn::CYPDIH))),
       fmt::R(or_unused(d.r(powr::dyn::F219 + 2)))});
  put(kListing, "(45X,9HCLB/GAMMA,8X,12H(CMO/THETA)W,5X,12H(CMO/THETA)H)");
  static constexpr std::string_view kNames[] = {"CLB/GAMMA", "(CMO/THETA)W", "(CMO/THETA)H"};
  auto na_when_unused = [](float v) { return v == UNUSED ? NOTAPL : or_unused(v); };
  const float cmo_w = s.whaero.sub(whaero::C).r(whaero::TWTERM);
  const float cmo_h = s.whaero.sub(whaero::CHT).r(whaero::TWTERM);
  if (given(flolog::LSUBS))
    put_row(kIncrementalRow, kIncrementalWidths,
            {na_when_unused(s.sbeta.sub(sbeta::WSET).r(sbeta::C29)), na_when_unused(cmo_w), na_when_unused(cmo_h)},
            ndm, na, kNames);
  if (given(flolog::LSUPER))
    put_row(kIncrementalRow, kIncrementalWidths,
            {na_when_unused(s.sbeta.sub(sbeta::SLA).r(sbeta::sla::CLBDIH)), na_when_unused(cmo_w),
             na_when_unused(cmo_h)},
            ndm, na, kNames);
}

void canard_table(int& ndm, int& na) {
  State& s = st();
  put(kListing,
      "(///55X,25HCANARD EFFECTIVE DOWNWASH/47X,5HALPHA,6X,         12H(EPSOLN)EFF.,5X,"
      "23HD(EPSOLN)/D(ALPHA) EFF.)");
  const std::array<WordSpan, 3> c = {alpha_column(), words(s.whwb, whwb::EPSEFF), words(s.whwb, whwb::DEDAEF)};
  static constexpr std::string_view kNames[] = {"ALPHA", "(EPSOLN)EFF.", "D(EPSOLN)/D(ALPHA) EFF."};
  SWRITE(3, kCanardRow, 14, kCanardWidths, angle_count(), c, ndm, na, kNames);
}

void page_2(int code) {
  State& s = st();
  page_head(code);
  int ndm = 0, na = 0;
  const bool wing = given(flolog::LWING), tail = given(flolog::LHT);
  const bool sub = given(flolog::LSUBS), tra = given(flolog::LTRANS);
  if (wing) interference_lines(false);
  if (tail) interference_lines(true);
  if (wing || tail) {
    const float sidewash = s.sbeta.sub(sbeta::WSET).r(sbeta::SIDEW);
    if (wing && (sub || tra) && sidewash != UNUSED)
      put(kListing, "(1H0,38X,38HSIDEWASH, (1 + D(SIGMA)/D(BETA))QV/Q =,1PE14.7)", {fmt::R(or_unused(sidewash))});
    if (sub || !tra) vortex_table(ndm, na);
    if (!tra && s.flolog.ival(flolog::HYPERS) == 0 && given(flolog::LDAMP)) incrementals(ndm, na);
    if (wing && tail) {
      const float ratio = s.wingi.r(surfi::SSPN) / s.hti.r(surfi::SSPN);
      if (ratio < 1.5f) canard_table(ndm, na);
    }
  }
  footnotes(ndm, na);
}

}  // namespace

void AUXOUT() {
  State& s = st();
  const int code = configuration_code();
  page_1(code, units_now());
  if (given(flolog::LBODY) && code != config::BODY && code != config::BV) page_2(code);
  if (code != config::BODY && code != config::VT && code != config::BV && given(flolog::LTRANS) &&
      s.level2.ival(level2::IFLAG2) != 0) {
    page_head(code);
    PRNSEC(code);
    page_guard_warning();
  }
  put(kListing, "(1H1)");
}

void AXPRNT(CView<lay::SurfA> g, CView<lay::SurfI> in, const std::array<float, 4>& drag, float xp, int& ndm, int& na,
            float l, float scale, float xnose) {
  static constexpr std::string_view kNames[] = {"AREA", "TAPER RATIO", "ASPECT RATIO", "QUARTER CHORD SWEEP",
                                                "MAC",  "X(MAC)",      "Y(MAC)",       "ZERO LIFT DRAG",
                                                "FRICTION COEFFICIENT"};
  const float lf = l / scale, af = l * l / (scale * scale);
  // A drag value the method did not compute is not applicable to this surface.
  std::array<float, 4> d = drag;
  for (float& v : d)
    if (v == UNUSED) v = NOTAPL;
  const float sspnop = in.r(surfi::SSPNOP), sspne = in.r(surfi::SSPNE), sspn = in.r(surfi::SSPN);
  const float chrdbp = in.r(surfi::CHRDBP), chrdr = in.r(surfi::CHRDR);
  const float body_half = known(sspn, sspne) ? sspn - sspne : UNUSED;

  // One row: label record, then the row over it, areas and lengths converted.
  auto row = [&](std::string_view label, std::array<float, 9> v) {
    put(kListing, label);
    v[0] = scaled(v[0], af);
    for (std::size_t k : {4u, 5u, 6u}) v[k] = scaled(v[k], lf);
    for (float& x : v) x = or_unused(x);
    put_row(kPlanformRow, kPlanformWidths, v, ndm, na, kNames);
  };
  // X of the quarter chord of a MAC on a panel whose leading edge has the
  // given tangent, from the theoretical apex.
  auto xmac = [&](float tan_le, float y, float mac) {
    return known(tan_le, y, mac, xp) ? tan_le * y + xp + mac / 4.0f + xnose : UNUSED;
  };

  const bool straight = in.is_text(surfi::TYPE, "STRA");
  float inboard_area = UNUSED;
  if (!straight) {
    const float s = known(sspn, sspnop) ? sspn - sspnop : UNUSED;
    float area = UNUSED, lam = UNUSED, ar = UNUSED, mac = UNUSED, y = UNUSED;
    if (known(s, chrdbp, chrdr) && chrdr != 0.0f) {
      lam = chrdbp / chrdr;
      area = (chrdr + chrdbp) * s;
      ar = area != 0.0f ? (2.0f * s) * (2.0f * s) / area : UNUSED;
      mac = 2.0f * chrdr * (lam * (lam + 1.0f) + 1.0f) / (3.0f * (lam + 1.0f));
      y = s * (2.0f * lam + 1.0f) / (3.0f * (lam + 1.0f));
    }
    inboard_area = area;
    const float tan_i = g.angle(surf::SWLEI).tan();
    row("(20H THEORITICAL INBOARD)",
        {area, lam, ar, g.angle(surf::SWC4I).deg(), mac, xmac(tan_i, y, mac), y, NOTCMP, NOTCMP});
    const float yi = known(g.r(surf::YMACEI), body_half) ? g.r(surf::YMACEI) + body_half : UNUSED;
    row("(20H     EXPOSED INBOARD)",
        {g.r(surf::SEXIN), g.r(surf::TAPIEX), g.r(surf::AREXIN), g.angle(surf::SWC4I).deg(), g.r(surf::MACEXI),
         xmac(tan_i, yi, g.r(surf::MACEXI)), yi, NOTCMP, d[0]});
    // The outboard MAC station is held from the exposed root, as the inboard
    // one: from the centre line it lies the body half-width further out.
    const float yo = known(g.r(surf::YMACOB), body_half) ? g.r(surf::YMACOB) + body_half : UNUSED;
    row("(20H            OUTBOARD)",
        {g.r(surf::SOUTB), g.r(surf::TAPOUT), g.r(surf::AROUTB), g.angle(surf::SWC4O).deg(), g.r(surf::MACOUT),
         xmac(g.angle(surf::SWLEO).tan(), yo, g.r(surf::MACOUT)), yo, NOTCMP, d[1]});
  }

  // The sweep of the whole theoretical planform: of the quarter chord, or for
  // two panels the angle whose cosine is the area-weighted mean of the
  // panels' cosines.
  float sweep = g.angle(surf::SWC4).deg();
  if (!straight) {
    const float ci = g.angle(surf::SWC4I).cos(), co = g.angle(surf::SWC4O).cos();
    const float outboard = g.r(surf::SOUTB), total = g.r(surf::STHEO);
    sweep = known(ci, co, inboard_area, outboard, total) && total != 0.0f
                ? ARCCOS((ci * inboard_area + co * outboard) / total) * RAD
                : UNUSED;
  }
  const float xq = g.r(surf::XMACQC);
  row("(20H   TOTAL THEORITICAL)",
      {g.r(surf::STHEO), g.r(surf::TAPTHE), g.r(surf::ARTHEO), sweep, g.r(surf::MACTHE),
       known(xq, xp) ? xq + xp + xnose : UNUSED, g.r(surf::YMACTH), NOTCMP, NOTCMP});

  const float mac = g.r(surf::MACEXP), sspni = g.r(surf::SSPNI), sspnie = g.r(surf::SSPNIE);
  const float xcen = g.r(surf::XCENEX), le = g.angle(surf::SWLE).rad();
  const float xe = known(mac, sspni, sspnie, xcen, le, xp)
                       ? std::tan(le) * (sspni - sspnie) + xcen + xp - mac / 4.0f + xnose
                       : UNUSED;
  const float ye = known(g.r(surf::YMACEX), body_half) ? g.r(surf::YMACEX) + body_half : UNUSED;
  row("(20H       TOTAL EXPOSED)",
      {g.r(surf::SEXP), g.r(surf::TAPEXP), g.r(surf::AREXP), g.angle(surf::SWC4).deg(), mac, xe, ye, d[2], d[3]});
}

}  // namespace veldor
