// Values a case cannot run with: counts that are negative or larger than the
// values given, references, temperatures, pressures, speeds, Reynolds numbers
// and radii that a method divides by when they are zero or negative, body
// stations out of order. Each message names the variable; a case with any of
// them is not run. Inputs the case completes by a default get a warning.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/checks.hpp"
#include "run/listing.hpp"
#include "run/name_tables.hpp"

namespace veldor {

namespace {

bool given(float v) { return v != UNUSED; }
bool flag(Wd<lay::Flolog> w) { return st().flolog.ival(w) != 0; }

std::string number(float v) {
  std::string t = fmt::write_string("(G14.7)", {fmt::R(v)});
  const std::size_t b = t.find_first_not_of(' ');
  const std::size_t e = t.find_last_not_of(' ');
  return b == std::string::npos ? t : t.substr(b, e - b + 1);
}

std::string element(std::string_view name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

// The number of leading elements of an array that were given.
template <class R, class M>
int given_count(const R& rec, Wd<M> first, int size) {
  int n = 0;
  while (n < size && given(rec.r(first + n))) ++n;
  return n;
}

// The altitudes (feet) that the standard atmosphere tabulates.
constexpr float kAtmosphereLow = -16404.0f, kAtmosphereHigh = 2296588.0f;

// A count for indexing: rounded, within 0 and the array size.
int count_of(float v, int limit) { return given(v) ? std::clamp(round_count(v), 0, limit) : 0; }

// How many elements of an array a rule checks.
enum class Extent { One, Machs, Altitudes, Angles, Heights };

int extent_count(Extent e) {
  const Flgtcd& f = st().flgtcd;
  switch (e) {
    case Extent::One: return 1;
    case Extent::Machs: return count_of(f.r(flgtcd::NMACH), kMaxMach);
    case Extent::Altitudes:
      // Under LOOP 1 the altitudes follow the Mach numbers when NALT is not given.
      return given(f.r(flgtcd::NALT)) ? count_of(f.r(flgtcd::NALT), kMaxAlt)
                                      : count_of(f.r(flgtcd::NMACH), kMaxMach);
    case Extent::Angles: return count_of(f.r(flgtcd::NALPHA), kMaxAlpha);
    case Extent::Heights: return count_of(f.r(flgtcd::NGH), kMaxHeights);
  }
  return 0;
}

// Positive: when given; Required: given, and positive.
enum class Sign { Positive, NotNegative, Required };

// An input that a method divides by (positive) or takes the root or
// logarithm of (not negative). Words not given are left to their defaults.
struct Rule {
  std::string_view name;
  std::optional<Wd<lay::Flolog>> given_flag;  // FLOLOG word of the namelist, none for FLTCON and OPTINS
  Rec rec;
  WordNo word;
  Extent extent;
  Sign sign;
};

constexpr std::nullopt_t kAlways = std::nullopt;

constexpr Rule kRules[] = {
    {"MACH", kAlways, Rec::FLGTCD, flgtcd::MACH, Extent::Machs, Sign::NotNegative},
    {"VINF", kAlways, Rec::FLGTCD, flgtcd::VINF, Extent::Machs, Sign::Positive},
    {"RNNUB", kAlways, Rec::FLGTCD, flgtcd::RNNUB, Extent::Machs, Sign::Positive},
    {"PINF", kAlways, Rec::FLGTCD, flgtcd::PINF, Extent::Altitudes, Sign::Positive},
    {"TINF", kAlways, Rec::FLGTCD, flgtcd::TINF, Extent::Altitudes, Sign::Positive},
    {"SREF", kAlways, Rec::OPTION, option::SREF, Extent::One, Sign::Positive},
    {"CBARR", kAlways, Rec::OPTION, option::CBARR, Extent::One, Sign::Positive},
    {"BLREF", kAlways, Rec::OPTION, option::BLREF, Extent::One, Sign::Positive},
    {"WGSCHR CLALPA", flolog::LWGSCH, Rec::WINGI, surfi::CLALPA, Extent::Machs, Sign::Positive},
    {"HTSCHR CLALPA", flolog::LHTSCH, Rec::HTI, surfi::CLALPA, Extent::Machs, Sign::Positive},
    {"VTSCHR CLALPA", flolog::LVTSCH, Rec::VTI, surfi::CLALPA, Extent::Machs, Sign::Positive},
    {"VFSCHR CLALPA", flolog::LVFSCH, Rec::VTI, vti::VF_CLALPA, Extent::Machs, Sign::Positive},
    {"PRPRAD", flolog::LPROP, Rec::POWER, power::PRPRAD, Extent::One, Sign::Required},
    {"JINLTA", flolog::LJET, Rec::POWER, power::JINLTA, Extent::One, Sign::Positive},
    {"AMBTMP", flolog::LJET, Rec::POWER, power::AMBTMP, Extent::One, Sign::Positive},
    {"JESTMP", flolog::LJET, Rec::POWER, power::JESTMP, Extent::One, Sign::Positive},
    {"JETOTP", flolog::LJET, Rec::POWER, power::JETOTP, Extent::One, Sign::Positive},
    {"AMBSTP", flolog::LJET, Rec::POWER, power::AMBSTP, Extent::One, Sign::Positive},
    {"JERAD", flolog::LJET, Rec::POWER, power::JERAD, Extent::One, Sign::Positive},
    {"LARWB SREF", flolog::LLARWB, Rec::POWER, power::SREF, Extent::One, Sign::Required},
    {"LARWB L", flolog::LLARWB, Rec::POWER, power::L, Extent::One, Sign::Required},
    {"SFRONT", flolog::LLARWB, Rec::POWER, power::SFRONT, Extent::One, Sign::Positive},
    {"SBASE", flolog::LLARWB, Rec::POWER, power::SBASE, Extent::One, Sign::Positive},
    {"HB", flolog::LLARWB, Rec::POWER, power::HB, Extent::One, Sign::Required},
    {"BB", flolog::LLARWB, Rec::POWER, power::BB, Extent::One, Sign::Required},
};

void check_rule(const Rule& r) {
  if (r.given_flag && !flag(*r.given_flag)) return;
  const WordSpan rec = rec_words(r.rec);
  const int n = extent_count(r.extent);
  for (int i = 1; i <= n; ++i) {
    const float v = rec.r(r.word + static_cast<std::size_t>(i - 1));
    const std::string name = r.extent == Extent::One ? std::string(r.name) : element(r.name, i);
    if (!given(v)) {
      if (r.sign == Sign::Required) case_not_run(name + " IS NOT GIVEN");
      continue;
    }
    const bool bad = r.sign == Sign::NotNegative ? !(v >= 0.0f) : !(v > 0.0f);
    if (!bad) continue;
    case_not_run(name + " = " + number(v) + (r.sign == Sign::NotNegative ? " IS NEGATIVE" : " IS NOT POSITIVE"));
  }
}

// The references of a case that computes a body or a tail, without a wing
// to take them from.
void references() {
  if (flag(flolog::LWING) || flag(flolog::LLARWB) || flag(flolog::LHYPEF) || flag(flolog::LTRNJT)) return;
  if (!flag(flolog::LBODY) && !flag(flolog::LHT) && !flag(flolog::LVTPLN) && !flag(flolog::LVFPLN) &&
      !flag(flolog::LTVTPN))
    return;
  const Option& o = st().option;
  for (auto [name, w] : {std::pair<std::string_view, Wd<lay::Option>>{"SREF", option::SREF}, {"CBARR", option::CBARR}})
    if (!given(o.r(w)))
      case_not_run(std::string(name) + " IS NOT GIVEN AND THERE IS NO WING PLANFORM (WGPLNF) TO TAKE IT FROM");
}

// The elements 1 to count of an array must all be given; false after the
// message (through report) when one is not.
template <class R, class M, class Report>
bool all_given(std::string_view count_name, int count, std::string_view name, const R& rec, Wd<M> first,
               int size, Report report) {
  const int n = given_count(rec, first, size);
  if (n >= count) return true;
  report(std::string(count_name) + " = " + std::to_string(count) + " BUT " + element(name, n + 1) +
         " IS NOT GIVEN");
  return false;
}
template <class R, class M>
bool all_given(std::string_view count_name, int count, std::string_view name, const R& rec, Wd<M> first,
               int size) {
  return all_given(count_name, count, name, rec, first, size, [](const std::string& t) { case_not_run(t); });
}

}  // namespace

void not_run_message(std::string_view text) {
  list_line('0', "*** ERROR *** " + std::string(text) + " - THIS CASE IS NOT RUN");
}

void case_not_run(std::string_view text) {
  not_run_message(text);
  st().error.seti(error::IERR, 1);
}

void usable_values() {
  for (const Rule& r : kRules) check_rule(r);
  // A body of one station has no length.
  const float nx = st().bodyi.r(bodyi::NX);
  if (flag(flolog::LBODY) && given(nx) && nx >= 0.0f && round_count(nx) < 2)
    case_not_run("NX = " + number(nx) + " IS LESS THAN 2 STATIONS");
  references();
  const float rough = st().option.r(option::ROUGFC);
  if (given(rough) && rough < 1.0e-10f)
    list_line('0', "*** WARNING *** ROUGFC = " + number(rough) + " IS NOT POSITIVE, THE DEFAULT 0.16E-3 IS USED");
}

bool usable_body() {
  const Bodyi& b = st().bodyi;
  bool ok = true;
  auto fail = [&ok](const std::string& text) {
    not_run_message(text);
    ok = false;
  };
  const float nxv = b.r(bodyi::NX);
  const int nx = count_of(nxv, kMaxStations);
  if (!given(nxv)) {
    fail("NX IS NOT GIVEN");
  } else if (nxv < 0.0f) {
    ok = false;  // the count check has told it
  } else if (all_given("NX", nx, "X", b, bodyi::X, kMaxStations, fail)) {
    for (int i = 2; i <= nx; ++i) {
      const float x = b.r(bodyi::X + static_cast<std::size_t>(i - 1));
      const float prev = b.r(bodyi::X + static_cast<std::size_t>(i - 2));
      if (!(x > prev))
        fail(element("X", i) + " = " + number(x) + " DOES NOT EXCEED " + element("X", i - 1) + " = " +
                   number(prev));
    }
  }
  struct Size {
    std::string_view name;
    Wd<lay::Bodyi> word;
    bool point_ends;  // zero only at the first and last stations
  };
  static constexpr Size kSizes[] = {{"R", bodyi::R, true}, {"S", bodyi::S, true}, {"P", bodyi::P, true},
                                    {"ZU", bodyi::ZU, false}, {"ZL", bodyi::ZL, false}};
  for (const Size& z : kSizes) {
    if (!given(b.r(z.word)) || nx < 1) continue;
    if (!all_given("NX", nx, z.name, b, z.word, kMaxStations, fail) || !z.point_ends) continue;
    for (int i = 1; i <= nx; ++i) {
      const float v = b.r(z.word + static_cast<std::size_t>(i - 1));
      if (v < 0.0f) fail(element(z.name, i) + " = " + number(v) + " IS NEGATIVE");
      else if (v == 0.0f && i > 1 && i < nx)
        fail(element(z.name, i) + " = 0 INSIDE THE BODY, ONLY THE FIRST AND LAST STATIONS MAY BE POINTS");
    }
  }
  const float ellip = b.r(bodyi::ELLIP);
  if (given(ellip) && ellip < 0.0f) fail("ELLIP = " + number(ellip) + " IS NEGATIVE");
  return ok;
}

bool magnitudes_usable(std::span<const int> kinds) {
  // The largest input the methods' single-precision arithmetic can take
  // through squares and powers; no length, area, speed, pressure or Reynolds
  // number of an aircraft comes near it in any unit system.
  constexpr float kLargest = 1.0e10f;
  bool ok = true;
  std::array<bool, nlkind::COUNT + 1> seen{};
  for (const int kind : kinds) {
    const NameTable* t = table_of_kind(kind);
    if (t == nullptr || kind == nlkind::EXPR || seen[static_cast<std::size_t>(kind)]) continue;
    seen[static_cast<std::size_t>(kind)] = true;
    for (std::size_t k = 0; k < t->vars.size(); ++k) {
      const NlVar& v = t->vars[k];
      if (v.logical || !v.stored()) continue;
      // A second name of the same words is told once, under the first.
      bool again = false;
      for (std::size_t j = 0; j < k; ++j)
        again = again || (t->vars[j].rec == v.rec && t->vars[j].word == v.word);
      if (again) continue;
      const WordSpan rec = rec_words(v.rec);
      for (int i = 1; i <= v.dim; ++i) {
        const float x = rec.r(v.word + static_cast<std::size_t>(i - 1));
        if (!(std::fabs(x) >= kLargest)) continue;
        not_run_message((v.dim == 1 ? std::string(v.name) : element(v.name, i)) + " = " + number(x) +
                        " IS TOO LARGE FOR THE METHODS (1.0E+10 OR MORE)");
        ok = false;
      }
    }
  }
  return ok;
}

void values_given(int nm, int na, bool k, bool re, bool vg, bool atm) {
  Flgtcd& f = st().flgtcd;
  if (k) all_given("NMACH", nm, "MACH", f, flgtcd::MACH, kMaxMach);
  else if (vg) all_given("NMACH", nm, "VINF", f, flgtcd::VINF, kMaxMach);
  if (re) all_given("NMACH", nm, "RNNUB", f, flgtcd::RNNUB, kMaxMach);
  // From the atmosphere a Mach number of zero gives a Reynolds number of
  // zero; with a weight, a level-flight lift coefficient without bound.
  const bool weight = given(f.r(flgtcd::WT));
  if (k && ((!re && atm) || weight))
    for (int i = 1; i <= nm; ++i)
      if (f.r(flgtcd::MACH + static_cast<std::size_t>(i - 1)) == 0.0f)
        case_not_run(element("MACH", i) + (weight ? " = 0 AND WT IS GIVEN, THE LEVEL-FLIGHT LIFT COEFFICIENT "
                                                    "WOULD BE INFINITE"
                                                  : " = 0 AND RNNUB IS NOT GIVEN, THE REYNOLDS NUMBER WOULD BE ZERO"));
  all_given("NALPHA", count_of(f.r(flgtcd::NALPHA), kMaxAlpha), "ALSCHD", f, flgtcd::ALSCHD, kMaxAlpha);
  if (atm) {
    const bool alt = given(f.r(flgtcd::ALT));
    const bool tp = given(f.r(flgtcd::TINF)) && given(f.r(flgtcd::PINF));
    if (tp) {
      all_given("NALT", na, "TINF", f, flgtcd::TINF, kMaxAlt);
      all_given("NALT", na, "PINF", f, flgtcd::PINF, kMaxAlt);
    } else if (alt) {
      for (int i = 1; i <= na; ++i) {
        const float z = f.r(flgtcd::ALT + static_cast<std::size_t>(i - 1));
        // A missing altitude is sea level.
        if (!given(z))
          list_line('0', "*** WARNING *** NALT = " + std::to_string(na) + " BUT " + element("ALT", i) +
                             " IS NOT GIVEN, SEA LEVEL (ALT = 0) IS USED");
        // Beyond its ends the standard atmosphere extends its end layers.
        else if (z < kAtmosphereLow || z > kAtmosphereHigh)
          list_line('0', "*** WARNING *** " + element("ALT", i) + " = " + number(z) +
                             " FT LIES OUTSIDE THE STANDARD ATMOSPHERE (-16404 TO 2296588 FT), "
                             "ITS END LAYER IS EXTENDED");
      }
    }
  }
  if (given(f.r(flgtcd::NGH)))
    all_given("NGH", count_of(f.r(flgtcd::NGH), kMaxHeights), "GRDHT", f, flgtcd::GRDHT, kMaxHeights);
}

void counts_used(int loop, int nm, int na) {
  if (st().error.ival(error::IERR) != 0) return;
  const Flgtcd& f = st().flgtcd;
  auto warn = [](std::string_view name, float value, std::string_view what) {
    const std::string count = given(value) ? std::string(name) + " = " + std::to_string(count_of(value, 999))
                                           : std::string(name) + " IS NOT GIVEN";
    list_line('0', "*** WARNING *** " + count + ": " + std::string(what));
  };
  // The flight-condition loops run nothing.
  if (nm == 0) {
    warn("NMACH", f.r(flgtcd::NMACH), "NO FLIGHT CONDITION IS RUN");
    return;
  }
  if (loop != 1 && na == 0) {
    list_line('0', "*** WARNING *** NALT = 0 WITH LOOP = " + std::to_string(loop) + ": NO FLIGHT CONDITION IS RUN");
    return;
  }
  // Conditions that run with an empty table. The hypersonic-control and
  // transverse-jet branches read no angle of attack.
  if (count_of(f.r(flgtcd::NALPHA), kMaxAlpha) == 0 && !flag(flolog::LHYPEF) && !flag(flolog::LTRNJT))
    warn("NALPHA", f.r(flgtcd::NALPHA), "THE COEFFICIENT PAGES HOLD NO ANGLE OF ATTACK");
  if (given(f.r(flgtcd::NGH)) && count_of(f.r(flgtcd::NGH), kMaxHeights) == 0)
    warn("NGH", f.r(flgtcd::NGH), "NO GROUND HEIGHT, GROUND EFFECT IS NOT COMPUTED");
  const float ndelta = st().flapin.r(flapin::NDELTA);
  if ((flag(flolog::LSYMFL) || flag(flolog::LASYM)) && count_of(ndelta, kMaxDeflections) == 0)
    warn("NDELTA", ndelta, "THE DEVICE PAGES HOLD NO DEFLECTION");
}

}  // namespace veldor
