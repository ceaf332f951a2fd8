// The airfoil module driver: once per case, the section of every lifting
// surface is generated from its designation card or taken from the user's
// coordinates, analysed, and the section words the user left open are filled.
#include "geometry/airfoil.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/geometry.hpp"
#include "output/io.hpp"

namespace veldor {

// 0; 0.001 to 0.009; 0.01 to 0.30; 0.35 to 0.80; 0.82 to 0.98; 1.0.
const float kSectionStations[sec::kStations] = {
    0.0f,   0.001f, 0.002f, 0.003f, 0.004f, 0.005f, 0.006f, 0.007f, 0.008f, 0.009f,
    0.01f,  0.02f,  0.03f,  0.04f,  0.05f,  0.06f,  0.07f,  0.08f,  0.09f,  0.10f,
    0.11f,  0.12f,  0.13f,  0.14f,  0.15f,  0.16f,  0.17f,  0.18f,  0.19f,  0.20f,
    0.21f,  0.22f,  0.23f,  0.24f,  0.25f,  0.26f,  0.27f,  0.28f,  0.29f,  0.30f,
    0.35f,  0.40f,  0.45f,  0.50f,  0.55f,  0.60f,  0.65f,  0.70f,  0.75f,  0.80f,
    0.82f,  0.84f,  0.86f,  0.88f,  0.90f,  0.92f,  0.94f,  0.96f,  0.98f,  1.0f};

namespace {

struct Surface {
  View<lay::SurfI> rec;    // planform-and-section input record
  WordSpan whole;          // the whole input record, kept while the section runs
  View<lay::SecIn> block;  // section input block
  const char* name;     // in messages
  const char* warning;  // planform not straight tapered
};

bool is_unused(float v) { return v == UNUSED; }

// Values given by the user win: a computed value is written only where the word still holds the
// marker.
void fill_if_unused(View<lay::SurfI> r, Wd<lay::SurfI> w, float v) {
  if (is_unused(r.r(w))) r.set(w, v);
}

// Reference chord for the section Reynolds number: the area-weighted mean of
// the mean aerodynamic chords of the exposed inboard panel and the outboard
// panel.
float reference_chord(CView<lay::SurfI> r) {
  float ct = r.r(surfi::CHRDTP), bo = r.r(surfi::SSPNOP), be = r.r(surfi::SSPNE);
  float bs = r.r(surfi::SSPN), cb = r.r(surfi::CHRDBP), cr = r.r(surfi::CHRDR);
  // An outboard span at or near the marker means a single panel: the tip chord becomes the break
  // chord and the outboard span is zero.
  if (bo <= 10.0f * UNUSED) {
    cb = ct;
    bo = 0.0f;
  }
  float lam = cb / cr;
  // Chord at the exposed root, interpolated linearly between break and centreline. With cr 10, cb
  // 6, bs 20, be 18 and no outboard panel, it is 10 * (0.6 + 0.4 * 0.9) = 9.6.
  float ce = cr * (lam + (1.0f - lam) * (be - bo) / (bs - bo));
  float li = cb / ce;
  // A pointed inboard panel has no break chord to divide by, so the ratio is set to zero.
  float lo = cb == 0.0f ? 0.0f : ct / cb;
  float mi = (2.0f / 3.0f) * ce * (li * li + li + 1.0f) / (li + 1.0f);
  float mo = (2.0f / 3.0f) * cb * (lo * lo + lo + 1.0f) / (lo + 1.0f);
  float wi = (bs - bo) * ce * (1.0f + li);
  // Without an outboard panel this weight is zero and the result is the inboard mean chord alone.
  float wo = bo * cb * (1.0f + lo);
  return (mi * wi + mo * wo) / (wi + wo);
}

// Stations strictly ascending within the chord, and the ordinates of the
// interior points given.
SectionFault check_user_points(int n) {
  // Reads the working copy of the stations, so SECI must copy them first. The first fault found is
  // the one returned, with its point counted from 1.
  State& s = st();
  for (int i = 1; i <= n; ++i) {
    float x = s.iwing.r(sec::X + i - 1);
    if (is_unused(x)) return {"XCORD NOT GIVEN AT POINT", i};
    // Written as a negation so that NaN is rejected too.
    if (!(x >= 0.0f && x <= 1.0f)) return {"XCORD OUTSIDE 0 TO 1 AT POINT", i};
    if (i > 1 && !(x > s.iwing.r(sec::X + i - 2)))
      return {"XCORD NOT IN ASCENDING ORDER (OR REPEATED) AT POINT", i};
  }
  return {};
}

SectionFault check_user_ordinates(CView<lay::SecIn> q, float typein, int n) {
  // The first and last points are skipped, so their ordinates may be left open. The same two words
  // hold upper and lower surface for type 1, mean line and thickness for type 2, which is why the
  // message depends on typein.
  for (int i = 2; i < n; ++i) {
    if (is_unused(q.r(secin::YUPPER + i - 1)))
      return {typein == 1.0f ? "YUPPER NOT GIVEN AT POINT" : "MEAN NOT GIVEN AT POINT", i};
    if (is_unused(q.r(secin::YLOWER + i - 1)))
      return {typein == 1.0f ? "YLOWER NOT GIVEN AT POINT" : "THICK NOT GIVEN AT POINT", i};
  }
  return {};
}

void report(const Surface& sf, const SectionFault& f) {
  // A point number is printed only for faults tied to one coordinate.
  if (f.point > 0)
    put(kListing, "(1H0,'*** ERROR *** ',A,' SECTION - ',A,I3)",
        {fmt::A(sf.name), fmt::A(f.why), fmt::I(f.point)});
  else
    put(kListing, "(1H0,'*** ERROR *** ',A,' SECTION - ',A)", {fmt::A(sf.name), fmt::A(f.why)});
  put(kListing, "(15X,'NO SECTION CHARACTERISTICS ARE COMPUTED FOR THIS SURFACE')");
}

// Thickness and camber maxima: the largest value among the stations at which
// the distribution rises above its predecessor. A distribution that never
// rises leaves the words as they are.
void scan_maxima(int n) {
  State& s = st();
  // Starting below every finite value lets the first rise count, whatever its sign. The strict
  // comparisons keep the first of equal peaks: 0, 0.03, 0.06, 0.06, 0.04 gives 0.06 at the third
  // station.
  float best_t = -HUGE_VALF, best_c = -HUGE_VALF;
  for (int i = 2; i <= n; ++i) {
    float x = s.iwing.r(sec::X + i - 1);
    float t = s.ibh.r(sec::YT + i - 1), tp = s.ibh.r(sec::YT + i - 2);
    if (t > tp && t > best_t) {
      best_t = t;
      s.ibwhv.set(sec::YTMAX, t);
      s.ibwhv.set(sec::XT, x);
    }
    float c = s.ibh.r(sec::YC + i - 1), cp = s.ibh.r(sec::YC + i - 2);
    if (c > cp && c > best_c) {
      best_c = c;
      s.ibwhv.set(sec::YCMAX, c);
      s.ibwhv.set(sec::XC, x);
    }
  }
}

// One surface; false when its section could not be analysed.
SectionFault run_surface(const Surface& sf, int index) {
  State& s = st();
  float b = 0.0f;
  int n = 0;
  // b returns the input type as its size and the planform as its sign, negative when not straight
  // tapered. Later tests on the type therefore use fabs.
  SectionFault input = SECI(sf.block, sf.rec, b, n);
  s.ibwhv.set(sec::LER, sf.rec.r(surfi::LERI));
  if (b < 0.0f) put(kListing, "(1H0,A)", {fmt::A(sf.warning)});

  bool card = s.ibody[sec::CARD].is_text("N") && s.ibody[sec::CARD + 1].is_text("A") &&
              s.ibody[sec::CARD + 2].is_text("C") && s.ibody[sec::CARD + 3].is_text("A");
  bool user = std::fabs(b) > UNUSED;
  // With neither coordinates nor a designation there is nothing to analyse. This is not a fault,
  // so the record stands and no message is printed.
  if (!user && !card) return {};
  if (user && input.failed()) return input;
  // The chord formula divides by planform values, so a zero root chord yields NaN. The test here
  // stops that before the section is analysed.
  float chord = s.ibody.r(sec::REFCHORD);
  if (!(std::isfinite(chord) && chord > 0.0f))
    return {"REFERENCE CHORD CANNOT BE FORMED FROM THE PLANFORM (CHRDR, SSPN, SSPNOP)"};

  if (user) {
    // Truncation maps type 1 to 0 and type 2 to 1: 1 - 0.5 gives 0 and 2 - 0.5 gives 1.
    XYCORD(static_cast<int>(std::fabs(b) - 0.5f), index);
  } else {
    SectionFault f = AIRFOL(sf.rec);
    if (f.failed()) return f;
  }
  // Taken again from the work record, so the scan uses the count held there once the section is
  // formed.
  n = s.ibw.ival(sec::N);

  scan_maxima(n);
  if (s.ibwhv.r(sec::YCMAX) > UNUSED) s.ibwhv.seti(sec::CAMB, 1);
  // YT holds half the thickness, so the ratio is twice its maximum.
  if (is_unused(s.ibwhv.r(sec::TC))) s.ibwhv.set(sec::TC, 2.0f * s.ibwhv.r(sec::YTMAX));
  if (is_unused(s.ibwhv.r(sec::LER))) {
    float x2 = s.iwing.r(sec::X + 1), y2 = s.ibh.r(sec::YT + 1);
    // Radius of the circle that passes through the nose and the second station with its centre on
    // the chord line. For x2 = 0.001 and y2 = 0.005 it is 0.000026 / 0.002 = 0.013.
    s.ibwhv.set(sec::LER, (x2 * x2 + y2 * y2) / (2.0f * x2));
  }

  DELY();
  SectionFault f = THEORY();
  // A failure here returns before SECO, so no computed section words are filled in for the
  // surface.
  if (f.failed()) return f;
  MAXCL();
  SECO(sf.rec, s.ibwhv.ival(sec::CAMB), b);
  // Index 1 is the wing, the first entry of the table in M50O62.
  if (index == 1) CSLOPE();
  return {};
}

}  // namespace

// Resets the work areas to the marker. The filling tests rely on this, because a value left from
// the previous surface would look like a result for the current one.
void INIZ() {
  State& s = st();
  s.ibh.fill(sec::IBH_WORK, UNUSED);
  s.ibwh.fill(sec::IBWH_WORK, UNUSED);
  s.ibwhv.fill(sec::IBWHV_WORK, UNUSED);
}

// Copies one surface's section input into the work areas and checks it. The designation card is
// copied in all cases; coordinates are handled only when TYPEIN is given. A fault sets the stored
// point count to zero.
SectionFault SECI(View<lay::SecIn> q, View<lay::SurfI> r, float& b, int& n) {
  State& s = st();
  SectionFault fault;
  b = q.r(secin::TYPEIN);
  n = sec::kStations;
  for (int c = 1; c <= 80; ++c) s.ibody[sec::CARD + c - 1] = q[secin::NACA + c - 1];
  if (std::fabs(b) > UNUSED) {
    n = round_count(q.r(secin::NPTS));
    if (b != 1.0f && b != 2.0f) {
      fault = {"TYPEIN MUST BE 1 OR 2"};
    } else if (n < sec::kMinUserPoints || n > sec::kMaxUserPoints) {
      fault = {"NPTS MUST BE 4 TO 50"};
    } else {
      for (int i = 1; i <= n; ++i) s.iwing[sec::X + i - 1] = q[secin::XCORD + i - 1];
      fault = check_user_points(n);
      if (!fault.failed()) fault = check_user_ordinates(q, b, n);
      for (int i = 1; i <= n; ++i) {
        float u = q.r(secin::YUPPER + i - 1), l = q.r(secin::YLOWER + i - 1);
        if (b == 1.0f) {
          s.iht.set(sec::YUIN + i - 1, u);
          s.iht.set(sec::YLIN + i - 1, l);
        } else {
          s.ibh.set(sec::YC + i - 1, u);
          // The input is full thickness and the work array holds half: 0.12 is stored as 0.06.
          s.ibh.set(sec::YT + i - 1, l / 2.0f);
        }
      }
    }
    if (fault.failed()) n = 0;
  }
  s.ibw.seti(sec::N, n);
  if (!r.is_text(surfi::TYPE, "STRA")) b = -b;
  // The slot at CLA0 itself is the one SECO writes to CLAM0; the slopes by Mach number start one
  // place after it.
  for (int i = 0; i < sec::kMaxMach; ++i) s.ibwh[sec::CLA0 + 1 + i] = r[surfi::CLALPA + i];
  s.ibody.set(sec::REFCHORD, reference_chord(r));
  return fault;
}

void SECO(View<lay::SurfI> r, int camber, float b) {
  State& s = st();
  // Limits the count to the room in the per-Mach arrays.
  int nmach = std::clamp(round_count(s.flgtcd.r(flgtcd::NMACH)), 0, sec::kMaxMach);
  float tovc = 2.0f * s.ibwhv.r(sec::YTMAX);
  fill_if_unused(r, surfi::TOVC, tovc);
  fill_if_unused(r, surfi::DELTAY, s.ibwhv.r(sec::DELY));
  fill_if_unused(r, surfi::XOVC, s.ibwhv.r(sec::XT));
  fill_if_unused(r, surfi::CLI, s.ibwh.r(sec::CLI));
  fill_if_unused(r, surfi::ALPHAI, s.ibwh.r(sec::ALPHAI));
  for (int i = 1; i <= nmach; ++i) {
    fill_if_unused(r, surfi::CLALPA + i - 1, s.ibwh.r(sec::CLA0 + i));
    fill_if_unused(r, surfi::CLMAX + i - 1, s.ibwh.r(sec::CLMAXL + i));
    fill_if_unused(r, surfi::XAC + i - 1, s.ibh.r(sec::XAC + i));
  }
  fill_if_unused(r, surfi::CM0, s.ibwh.r(sec::CM0));
  fill_if_unused(r, surfi::LERI, s.ibwhv.r(sec::LER));
  // Unlike the other words, the camber flag is overwritten even if it was set before.
  r.setl(surfi::CAMBER, camber != 0);
  fill_if_unused(r, surfi::CLMAXL, s.ibwh.r(sec::CLMAXL));
  fill_if_unused(r, surfi::CLAM0, s.ibwh.r(sec::CLA0));
  fill_if_unused(r, surfi::ALPHA0, s.ibwh.r(sec::ALPHA0));
  fill_if_unused(r, surfi::YCM, s.ibwhv.r(sec::YCMAX));
  // A planform that is not straight tapered gets the same section on its outboard panel, again
  // only in words left open.
  if (b < 0.0f) {
    fill_if_unused(r, surfi::LERO, s.ibwhv.r(sec::LER));
    fill_if_unused(r, surfi::TOVCO, tovc);
    fill_if_unused(r, surfi::XOVCO, s.ibwhv.r(sec::XT));
    fill_if_unused(r, surfi::CM0T, s.ibwh.r(sec::CM0));
  }
}

// Runs the wing, horizontal tail, vertical tail and ventral fin in turn through the same work
// areas. Each one starts from cleared words, and a failed surface does not stop those after it.
void M50O62() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 50);
  // The tails' and the fin's section inputs move out of the words the
  // module works in.
  s.ibwh.sub(sec::HT_BLOCK).copy_from(s.ibh.sub(secin::INPUT));
  s.ibwhv.sub(sec::VT_BLOCK).copy_from(s.ibv.sub(secin::INPUT));
  s.ibody.sub(sec::VF_BLOCK).copy_from(s.ivf.sub(secin::INPUT));
  const Surface surfaces[4] = {
      {s.wingi, s.wingi, s.ibw.sub(secin::INPUT), "WING",
       "*** WARNING *** WING NOT STRAIGHT TAPERED. UNIFORM SECTION ASSUMED."},
      {s.hti, s.hti, s.ibwh.sub(sec::HT_BLOCK), "HORIZONTAL TAIL",
       "*** WARNING *** H.T. NOT STRAIGHT TAPERED. UNIFORM SECTION ASSUMED."},
      {s.vti.sub(vti::VT), s.vti.view().words(vti::VT_WHOLE), s.ibwhv.sub(sec::VT_BLOCK),
       "VERTICAL TAIL", "*** WARNING *** V.T. NOT STRAIGHT TAPERED. UNIFORM SECTION ASSUMED."},
      {s.vti.sub(vti::VF), s.vti.view().words(vti::VF_WHOLE), s.ibody.sub(sec::VF_BLOCK),
       "VENTRAL FIN", "*** WARNING *** VFIN NOT STRAIGHT TAPERED. UNIFORM SECTION ASSUMED."},
  };
  for (int k = 0; k < 4; ++k) {
    const Surface& sf = surfaces[k];
    INIZ();
    s.ibwhv.seti(sec::CAMB, 0);
    // A surface without a planform type is not part of the case.
    if (is_unused(sf.rec.r(surfi::TYPE))) continue;
    // The record as the user left it, restored when the section fails.
    std::array<Word, 162> saved{};
    // The copy is limited by both the record's length and the array's 162 words; the restore uses
    // the same count.
    std::size_t nsave = std::min(sf.whole.size(), saved.size());
    for (std::size_t w = 0; w < nsave; ++w) saved[w] = sf.whole[w];
    SectionFault f = run_surface(sf, k + 1);
    if (f.failed()) {
      for (std::size_t w = 0; w < nsave; ++w) sf.whole[w] = saved[w];
      report(sf, f);
    }
  }
  // Leaves the work areas cleared, so the last surface's section values do not remain in them.
  INIZ();
  s.ibwhv.seti(sec::CAMB, 0);
}

}  // namespace veldor
