// Case checks: defaults and clamps of a few inputs, the configurations to be
// printed, the required namelists, unit conversion, the flight-condition
// counts and loop option, the fallbacks without an atmosphere, and the
// temperature and pressure from the standard atmosphere.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/checks.hpp"
#include "run/run.hpp"

namespace veldor {

namespace {

constexpr float kSoundCoef = 49.01685f;  // speed of sound / sqrt(deg R), ft/s

bool given(float v) { return v != UNUSED; }
bool flag(Wd<lay::Flolog> w) { return st().flolog.ival(w) != 0; }
void select(View<lay::Select> b) { b.seti(iom::SELECT, 1); }

// A case error: the case is not run.
void reject() { st().error.seti(error::IERR, 1); }

// A message of the case checks: after a blank line, its first line, then its
// second line (if any), then an empty line.
void message(std::string_view first, std::string_view second = {}) {
  if (second.empty())
    put(kListing, "(1H0,A/)", {fmt::A(first)});
  else
    put(kListing, "(1H0,A/1H ,A/)", {fmt::A(first), fmt::A(second)});
}

constexpr std::string_view kNextCase = "               THE NEXT CASE WILL BE ATTEMPTED";

// Counts above the size of their arrays reject the case.
void check_counts() {
  struct Count {
    std::string_view name;
    float value;
    int limit;
  };
  const State& s = st();
  const std::array<Count, 6> counts = {{
      {"NMACH", s.flgtcd.r(flgtcd::NMACH), kMaxMach},
      {"NALPHA", s.flgtcd.r(flgtcd::NALPHA), kMaxAlpha},
      {"NALT", s.flgtcd.r(flgtcd::NALT), kMaxAlt},
      {"NX", s.bodyi.r(bodyi::NX), kMaxStations},
      {"NGH", s.flgtcd.r(flgtcd::NGH), kMaxHeights},
      {"NDELTA", s.flapin.r(flapin::NDELTA), kMaxDeflections},
  }};
  for (const Count& c : counts) {
    const int n = given(c.value) ? round_count(c.value) : 0;
    if (n <= c.limit) continue;
    put(kListing, "(1H0,A,A,A,I6,A,I3/1H ,A/)",
        {fmt::A("*** ERROR *** "), fmt::A(c.name), fmt::A(" ="), fmt::I(std::min(n, 999999)),
         fmt::A(" IS ABOVE ITS LIMIT OF"), fmt::I(c.limit), fmt::A(kNextCase)});
    reject();
  }
}

// A count for indexing: rounded, within 0 and the array size.
int count_of(float v, int limit) { return given(v) ? std::clamp(round_count(v), 0, limit) : 0; }

// ARCL of a surface: 3.5 when not given, kept within 3 and 4.
void arcl(View<lay::SurfI> rec) {
  float a = rec.r(surfi::ARCL);
  if (a == UNUSED) a = 3.5f;
  a = std::clamp(a, 3.0f, 4.0f);
  rec.set(surfi::ARCL, a);
}

// Downwash method 1, 2 or 3 from the input and the wing-to-tail span ratio.
void downwash_method() {
  State& s = st();
  const float q = s.wingi.r(surfi::SSPN) / s.hti.r(surfi::SSPN);
  float dw = s.wingi.r(surfi::DWASH);
  if (dw == UNUSED && q < 1.5f) dw = 3.0f;
  if (dw <= 1.5f) dw = 1.0f;
  if (dw >= 2.5f) dw = 3.0f;
  int n = round_count(dw);
  if (n == 2 && q < 1.25f) n = 3;
  if (n == 2 && q > 3.6f) n = 1;
  if (n == 1 && q <= 1.0f) n = 3;
  if (n == 3 && q > 1.5f) n = 1;
  s.wingi.set(surfi::DWASH, static_cast<float>(n));
}

// The configurations whose pages the case prints.
void select_configurations() {
  State& s = st();
  const bool b = flag(flolog::LBODY), w = flag(flolog::LWING), h = flag(flolog::LHT);
  const bool v = flag(flolog::LVTPLN) || flag(flolog::LTVTPN), fin = flag(flolog::LVFPLN);
  const bool build = flag(flolog::LBUILD);
  if (!b || build) {
    if (b) select(s.ibody);
    if (w) select(s.iwing);
    if (h) select(s.iht);
    if (fin) select(s.ivf);
    if (v) select(s.ivt);
  }
  if (b) {
    if (!w || build) {
      if (w) select(s.ibw);
      if (h) select(s.ibh);
      if (v) select(s.ibv);
      if (w && h) select(s.ibwh);
      if (w && v) select(s.ibwv);
      if (!h && !v) select(s.ibody);
    }
    if (w) {
      if (h && v) select(s.ibwhv);
      if (v && !h) select(s.ibwv);
      if (h && !v) select(s.ibwh);
      if (!h && !v) select(s.ibw);
    }
    if (w && h) s.idwash.seti(iom::SELECT, 1);
    if (flag(flolog::LPROP) || flag(flolog::LJET)) s.ipower.seti(iom::SELECT, 1);
  }
  if (flag(flolog::LLARWB)) select(s.ibw);
}

// A flap whose inboard span lies inside the body starts at the body side.
void flap_inboard_span() {
  State& s = st();
  const bool sym = flag(flolog::LSYMFL), asy = flag(flolog::LASYM);
  if (!sym && !asy) return;
  if (asy && std::fabs(s.flapin.r(flapin::STYPE) - 5.0f) <= 0.1f) return;
  const bool ht = flag(flolog::LHT);
  const float sspn = ht ? s.hti.r(surfi::SSPN) : s.wingi.r(surfi::SSPN);
  const float sspne = ht ? s.hti.r(surfi::SSPNE) : s.wingi.r(surfi::SSPNE);
  const float d = sspn - sspne;
  const float spanfi = s.flapin.r(flapin::SPANFI);
  if (!(spanfi < d)) return;
  put(kListing, "(1H0,A,E12.5,A/1H ,10X,A,E12.5/)",
      {fmt::A("ERROR ** FLAP INBOARD SPAN, SPANI ="), fmt::R(spanfi),
       fmt::A(", IT IS INSIDE THE BODY AS DEFINED BY SSPN AND SSPNE"),
       fmt::A("SPANI IS REDEFINED, SPANI = SSPN-SSPNE ="), fmt::R(d)});
  s.flapin.set(flapin::SPANFI, d);
}

// Logical inputs that were not given read as false (turbulent boundary
// layers for HYPEFF and TRNJET).
void logical_defaults() {
  State& s = st();
  if (s.power.r(power::CROT) == UNUSED) s.power.setl(power::CROT, false);
  if (flag(flolog::LHYPEF) && s.flapin_hyp.r(flapin::LAMNR) == UNUSED)
    s.flapin_hyp.setl(flapin::LAMNR, false);
  if (flag(flolog::LTRNJT))
    for (std::size_t k = 0; k < flapin::LAMNRJ.count; ++k)
      if (s.flapin_tj.r(flapin::LAMNRJ + k) == UNUSED) s.flapin_tj.setl(flapin::LAMNRJ + k, false);
}

// The dimension system of the case. A DIM card with an unknown unit leaves
// the system 0; the system in force before it stays.
int dimension_system() {
  State& s = st();
  const int dim = s.caseid.ival(caseid::DIMSYS);
  if (dim >= 1 && dim <= 4) {
    s.run.dim_in_force = dim;
  } else {
    s.caseid.seti(caseid::DIMSYS, s.run.dim_in_force);
  }
  return s.run.dim_in_force;
}

// The regimes that occur among the conditions of a case whose Mach numbers
// the checks or the flight-condition loops derive from VINF.
void derived_regimes(int loop, int nm, int na, bool atm) {
  State& s = st();
  Flgtcd& f = s.flgtcd;
  const float stm = f.r(flgtcd::STMACH), tsm = f.r(flgtcd::TSMACH);
  RegimeFlags any;
  auto add = [&](float mach) {
    const RegimeFlags r = regime_of(mach, stm, tsm);
    any.supersonic |= r.supersonic;
    any.subsonic |= r.subsonic;
    any.transonic |= r.transonic;
  };
  for (int n = 1; n <= nm; ++n) {
    const std::size_t in = static_cast<std::size_t>(n) - 1;
    if (!atm) {
      add(f.r(flgtcd::MACH + in));
      continue;
    }
    const float vinf = f.r(flgtcd::VINF + in);
    const int first = loop == 1 ? n : 1, last = loop == 1 ? n : na;
    for (int o = first; o <= last; ++o)
      add(vinf / (kSoundCoef * std::sqrt(f.r(flgtcd::TINF + static_cast<std::size_t>(o) - 1))));
  }
  s.flolog.seti(flolog::LSUPER, any.supersonic ? 1 : 0);
  s.flolog.seti(flolog::LSUBS, any.subsonic ? 1 : 0);
  s.flolog.seti(flolog::LTRANS, any.transonic ? 1 : 0);
}

// The plot data record of the flight conditions.
void plot_record() {
  std::array<fmt::Value, 160> v;
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = fmt::R(st().flgtcd.r(flgtcd::INPUT + i));
  put(kPlot13, "(1P,10E12.4)", v);
}

}  // namespace

void CHECK() {
  State& s = st();
  Flgtcd& f = s.flgtcd;

  check_counts();

  // Body method 1 or 2; aspect-ratio classes; downwash method.
  float method = s.bodyi.r(bodyi::METHOD);
  if (method <= 1.5f) method = 1.0f;
  if (method > 1.5f) method = 2.0f;
  s.bodyi.set(bodyi::METHOD, method);
  arcl(s.wingi);
  arcl(s.hti);
  arcl(s.vti);
  arcl(s.vti.sub(vti::VF));
  if (flag(flolog::LWING) && flag(flolog::LHT)) downwash_method();
  logical_defaults();

  select_configurations();
  flap_inboard_span();
  if (!flag(flolog::LLARWB) && !flag(flolog::LHYPEF) && !flag(flolog::LTRNJT)) MAJERR();
  usable_values();

  if (s.syntss.r(syntss::SCALE) <= UNUSED) s.syntss.set(syntss::SCALE, 1.0f);
  CONV(dimension_system(), s.syntss.r(syntss::SCALE));

  // Flight-condition counts and the loop option.
  float loopv = f.r(flgtcd::LOOP);
  if (loopv < 1.0f) loopv = 1.0f;
  if (loopv > 3.0f) loopv = 3.0f;
  int loop = round_count(loopv);
  int nm = count_of(f.r(flgtcd::NMACH), kMaxMach);
  int na = count_of(f.r(flgtcd::NALT), kMaxAlt);

  const bool k = given(f.r(flgtcd::MACH));
  const bool re = given(f.r(flgtcd::RNNUB));
  const bool vg = given(f.r(flgtcd::VINF));
  const bool tp = given(f.r(flgtcd::TINF)) && given(f.r(flgtcd::PINF));
  const bool atm = given(f.r(flgtcd::ALT)) || tp;

  if (!k) {
    if (!vg) {
      message("*** ERROR *** NO SPEED REFERENCE IS INPUT MACH(1) = VINF(1) = UNUSED", kNextCase);
      reject();
    } else if (!atm) {
      message("*** ERROR *** VELOCITY IS INPUT AND ATMOSPHERIC DATA ARE NOT DEFINED "
              "(ALT(1) = PINF(1) = TINF(1) = UNUSED)",
              "               MACH WILL BE CALCULATED USING A SPEED-OF-SOUND OF 1000 FPS");
      for (int i = 0; i < nm; ++i)
        f.set(flgtcd::MACH + static_cast<std::size_t>(i),
              f.r(flgtcd::VINF + static_cast<std::size_t>(i)) / 1000.0f);
    }
  }
  if (!re && !atm) {
    message("*** ERROR *** REYNOLDS NUMBER IS NOT INPUT AND ATMOSPHERIC DATA ARE NOT DEFINED "
            "(ALT(1) = PINF(1) = TINF(1) = UNUSED)",
            "               REYNOLDS NUMBER WILL BE SET TO 5*10**6");
    for (int i = 0; i < nm; ++i) f.set(flgtcd::RNNUB + static_cast<std::size_t>(i), 5.0e6f);
  }
  if (loop == 1 && atm) {
    if (!given(f.r(flgtcd::NALT))) na = nm;
    if (na != nm) {
      const int p = std::min(na, nm);
      put(kListing, "(1H0,A,I2,A,I2,A/1H ,15X,A,I2/)",
          {fmt::A("*** ERROR *** LOOP = 1 AND NALT IS NOT EQUAL TO NMACH (NALT = "), fmt::I(na),
           fmt::A(", NMACH = "), fmt::I(nm), fmt::A(")"),
           fmt::A("NMACH AND NALT ARE BOTH SET TO "), fmt::I(p)});
      nm = na = p;
    }
  }
  if ((loop == 2 || loop == 3) && !atm) {
    put(kListing, "(1H0,A,I2,A/)",
        {fmt::A("*** ERROR *** LOOP = "), fmt::I(loop),
         fmt::A(" AND ATMOSPHERIC DATA ARE NOT DEFINED, SET LOOP = 1")});
    loop = 1;
  }
  f.set(flgtcd::LOOP, static_cast<float>(loop));
  f.set(flgtcd::NMACH, static_cast<float>(nm));
  f.set(flgtcd::NALT, static_cast<float>(na));
  values_given(nm, na, k, re, vg, atm);
  counts_used(loop, nm, na);

  // Temperature and pressure from the standard atmosphere, unless given.
  if (given(f.r(flgtcd::ALT)) && !tp) {
    for (int i = 0; i < na; ++i) {
      const std::size_t w = static_cast<std::size_t>(i);
      if (std::fabs(f.r(flgtcd::ALT + w)) <= UNUSED) f.set(flgtcd::ALT + w, 0.0f);
      float t = 0.0f, p = 0.0f;
      ATMOS(f.r(flgtcd::ALT + w), t, p);
      f.set(flgtcd::TINF + w, t);
      f.set(flgtcd::PINF + w, p);
    }
  }

  // A case whose Mach numbers come from VINF: the regimes it meets.
  if (!k && vg) derived_regimes(loop, nm, na, atm);

  if (flag(flolog::LPLOT)) plot_record();
}

void MAJERR() {
  State& s = st();
  bool err = false;
  auto fail = [&err](std::string_view text) {
    put(kListing, "(1H0,A)", {fmt::A(text)});
    err = true;
  };
  if (!flag(flolog::LFLTCN)) fail("ERROR-FLIGHT CONDITIONS NOT PRESENT-MISSING NAME*FLTCON*");
  if (!flag(flolog::LSYNTH)) fail("ERROR-SYNTHESIS DATA MISSING-MISSING NAME*SYNTHS*");
  const bool wp = flag(flolog::LWING), ws = flag(flolog::LWGSCH);
  if (wp && !ws)
    fail("ERROR-WING PLANFORM PRESENT BUT SECTION CHARACTERISTICS ABSENT-MISSING NAME*WGSCHR*");
  if (ws && !wp)
    fail("ERROR-WING SECTION CHARACTERISTICS PRESENT BUT PLANFORM ABSENT-MISSING NAME*WGPLNF*");
  const bool hp = flag(flolog::LHT), hs = flag(flolog::LHTSCH);
  if (hs && !hp) fail("MISSING PLANFORM FOR HORIZONTAL TAIL-MISSING NAME IS*HTPLNF*");
  if (hp && !hs) fail("MISSING SECTION CHARACTERISTICS FOR HORIZONTAL TAIL-NAME IS*HTSCHR*");
  if (flag(flolog::LVTSCH) && !flag(flolog::LVTPLN))
    fail("ERROR-MUST HAVE VERTICAL TAIL PLANFORM WHEN V.T.PRESENT-MISSING NAME IS*VTPLNF*");
  if (err) {
    put(kListing, "(1H0,A/1H ,A)",
        {fmt::A("THIS CASE ABORTED FOR THE ABOVE REASON(S)"),
         fmt::A("ALL NAMES REFER TO NAMELIST NAMES")});
    reject();
  }
  if (flag(flolog::LCONTB) &&
      !(flag(flolog::LSYMFL) && round_count(s.flapin.r(flapin::FTYPE)) == 1)) {
    s.flolog.seti(flolog::LCONTB, 0);
    put(kListing, "(1H0,A/1H ,9X,A/)",
        {fmt::A(" ERROR - MUST HAVE PLAIN TRAILING EDGE FLAP WHEN CONTROL TABS ARE INPUT"),
         fmt::A(" CONTROL TAB DATA WILL NOT BE CALCULATED")});
  }
}

}  // namespace veldor
