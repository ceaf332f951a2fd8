// Leading-edge sharpness, section maximum lift per Mach number, and the slope
// angles of the wing section's surface that faces the horizontal tail.
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/airfoil.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace {

// chart-data: published
constexpr XChart2<13, 4> kBase{
    "BASE", "MAXCL",
    {0, 1, 1.1f, 1.25f, 1.5f, 2, 2.25f, 2.5f, 3, 3.5f, 4, 4.5f, 5},
    {0.30f, 0.35f, 0.40f, 0.45f},
    {{0.8f, 0.8f, 0.81f, 0.85f, 0.98f, 1.2f, 1.31f, 1.43f, 1.58f, 1.59f, 1.55f, 1.47f, 1.42f},
     {0.8f, 0.8f, 0.81f, 0.85f, 0.98f, 1.2f, 1.31f, 1.43f, 1.51f, 1.52f, 1.48f, 1.41f, 1.41f},
     {0.8f, 0.8f, 0.81f, 0.85f, 0.98f, 1.2f, 1.31f, 1.39f, 1.44f, 1.45f, 1.43f, 1.35f, 1.35f},
     {0.8f, 0.8f, 0.81f, 0.85f, 0.98f, 1.2f, 1.29f, 1.33f, 1.35f, 1.35f, 1.35f, 1.35f, 1.35f}}};

// chart-data: published
constexpr XChart3<10, 4, 4> kDel1{
    "DEL1", "MAXCL",
    {0, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5},
    {0, 0.02f, 0.04f, 0.06f},
    {0.15f, 0.3f, 0.4f, 0.5f},
    {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0.12f, 0.23f, 0.32f, 0.23f, 0.12f, 0.07f, 0.07f, 0.06f, 0.03f},
      {0, 0.27f, 0.36f, 0.4f, 0.3f, 0.16f, 0.1f, 0.1f, 0.1f, 0.06f},
      {0, 0.27f, 0.36f, 0.4f, 0.3f, 0.16f, 0.1f, 0.1f, 0.1f, 0.06f}},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0.17f, 0.22f, 0.25f, 0.15f, 0.08f, 0.06f, 0.08f, 0.02f},
      {0, 0.15f, 0.27f, 0.4f, 0.33f, 0.18f, 0.08f, 0.06f, 0.07f, 0.01f},
      {0, 0.53f, 0.64f, 0.56f, 0.38f, 0.22f, 0.1f, 0.06f, 0.06f, 0}},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0.05f, 0.19f, 0.23f, 0.14f, 0.07f, 0.06f, 0.06f, 0.02f},
      {0, 0.16f, 0.27f, 0.37f, 0.34f, 0.19f, 0.1f, 0.07f, 0.09f, 0.05f},
      {0, 0.39f, 0.5f, 0.5f, 0.4f, 0.25f, 0.13f, 0.1f, 0.13f, 0.09f}},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0.04f, 0.1f, 0.15f, 0.14f, 0.09f, 0.07f, 0.1f, 0.08f},
      {0, 0.1f, 0.19f, 0.27f, 0.3f, 0.22f, 0.15f, 0.13f, 0.18f, 0.12f},
      {0, 0.26f, 0.36f, 0.43f, 0.45f, 0.3f, 0.21f, 0.2f, 0.23f, 0.2f}}}};

// chart-data: published
constexpr XChart2<10, 3> kDel2{
    "DEL2", "MAXCL",
    {0, 0.25f, 1, 1.75f, 2, 2.75f, 3, 3.5f, 4, 4.5f},
    {0.35f, 0.40f, 0.45f},
    {{0, 0.16f, 0.19f, 0.2f, 0.18f, 0.08f, 0.05f, -0.01f, -0.03f, -0.04f},
     {0, 0.16f, 0.19f, 0.2f, 0.18f, 0.08f, 0.05f, 0.03f, 0.04f, 0.02f},
     {0, 0.16f, 0.19f, 0.2f, 0.18f, 0.08f, 0.08f, 0.1f, 0.12f, 0.08f}}};

// chart-data: published
constexpr XChart2<8, 4> kDel3{
    "DEL3", "MAXCL",
    {0, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4},
    {3.0e6f, 6.0e6f, 9.0e6f, 2.5e7f},
    {{0, -0.09f, -0.13f, -0.13f, -0.09f, -0.11f, -0.2f, -0.24f},
     {0, 0, -0.08f, -0.07f, -0.03f, -0.03f, -0.07f, -0.1f},
     {0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0.12f, 0.14f, 0.07f, 0.01f, 0.11f, 0.18f, 0.2f}}};

// Evaluated for its range check only; its increment is not part of the sum.
// chart-data: published
constexpr Chart1<8> kDel4{
    "DEL4", "MAXCL", {0, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4}, {0, 0, -0.19f, -0.37f, -0.46f, -0.5f, -0.5f, -0.5f}, {0, 0}};

}  // namespace

void DELY() {
  State& s = st();
  const std::size_t n = static_cast<std::size_t>(s.ibw.ival(sec::N));
  Reals xs(s.iwing, sec::X, n), yt(s.ibh, sec::YT, n);
  float y1 = TBFUNX(0.0015f, xs, yt, 0, 0, "DELY", "M50O62").y;
  float y2 = TBFUNX(0.06f, xs, yt, 0, 0, "DELY", "M50O62").y;
  s.ibwhv.set(sec::DELY, 100.0f * (y2 - y1));
}

// Sums a base value, two camber increments and a Reynolds-number increment for each Mach number.
// Only the last depends on the Mach index, so the others are looked up once, ahead of the loop.
void MAXCL() {
  State& s = st();
  // Snaps a rounded 0.3 to the exact constant, because the test that skips kDel2 below compares
  // for equality.
  if (std::fabs(s.ibwhv.r(sec::XT) - 0.3f) <= 0.00001f) s.ibwhv.set(sec::XT, 0.3f);
  const float dy = s.ibwhv.r(sec::DELY), xt = s.ibwhv.r(sec::XT);
  const float base = INTERX(kBase, dy, xt);
  // These stay zero unless CAMB is 1.
  float i1 = 0.0f, i2 = 0.0f;
  if (s.ibwhv.ival(sec::CAMB) == 1) {
    i1 = INTERX(kDel1, dy, s.ibwhv.r(sec::YCMAX), s.ibwhv.r(sec::XC));
    // The curves of kDel2 start at 0.35, so a section at exactly 0.3 takes no increment from it.
    if (xt != 0.3f) i2 = INTERX(kDel2, dy, xt);
  }
  // The clamp keeps the loop within kMaxMach entries; a count of zero leaves CLMAXL untouched.
  const int nmach = std::clamp(round_count(s.flgtcd.r(flgtcd::NMACH)), 0, sec::kMaxMach);
  const float chord = s.ibody.r(sec::REFCHORD);
  for (int i = 1; i <= nmach; ++i) {
    float re = s.flgtcd.r(flgtcd::RNNUB + i - 1) * chord;
    // The negated test also catches NaN. The fallback of 9.0e6 is the curve of kDel3 that is zero
    // throughout, so a missing Reynolds number adds no correction.
    if (!(re >= 1.0f)) re = 9.0e6f;
    float i3 = INTERX(kDel3, dy, re);
    TBFUNX(dy, kDel4);
    // With dy 2, xt 0.3, no camber and re 6.0e6 this is 1.2 + 0 + 0 - 0.07 = 1.13.
    float clmax = base + i1 + i2 + i3;
    s.ibwh.set(sec::CLMAXL + i, clmax);
    // Word 0 is rewritten on each pass and ends up holding the value of the last Mach number;
    // words 1 to nmach keep their own.
    s.ibwh.set(sec::CLMAXL, clmax);
  }
}

// Fills six slope angles of the wing section, at tenths 0, 2, 4, 6, 8 and 10 of the chord, and
// does nothing when the case has no horizontal tail. The surface points in IHT and IVT must
// already be laid off.
void CSLOPE() {
  State& s = st();
  if (s.flolog.ival(flolog::LHT) == 0) return;
  const std::size_t n = static_cast<std::size_t>(s.ibw.ival(sec::N));
  // A tail level with the wing counts as below it and takes the lower surface.
  const bool upper = s.syntss.r(syntss::ZH) > s.syntss.r(syntss::ZW);
  const Arr<lay::Block, 60> side = upper ? sec::UP : sec::LO;
  Reals xs(s.iht, side, n), ys(s.ivt, side, n);
  const float rad = s.consnt.r(consnt::RAD);
  static constexpr float kAt[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (int k = 1; k <= 6; ++k) {
    const Wd<lay::Wingi> w = surfi::SLOPE + (k - 1);
    // A slope that already holds a value is kept; only unset words are computed.
    if (s.wingi.r(w) != UNUSED) continue;
    float slope = TBFUNX(kAt[k - 1], xs, ys, 0, 0, "CSLP", "CSLOPE").dydx;
    // The sign change makes both sides count alike: a symmetric section gives the same angles from
    // its lower surface as from its upper one.
    if (!upper) slope = -slope;
    s.wingi.set(w, std::atan(slope) * rad);
  }
}

}  // namespace veldor
