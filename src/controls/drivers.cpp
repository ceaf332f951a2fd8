// The high-lift and control pass drivers of the three regimes and their
// overlays, which sequence the device methods.
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"

namespace veldor {

namespace dev = iom::dev;

using device::flag;

namespace {

// The subsonic symmetric sequence runs with one deflection more than the user
// gave, the last one zero; NDELTA is put back as it was read.
void symmetric_sequence() {
  State& s = st();
  // The word is kept as read, not as the rounded count, so a fractional or UNUSED entry comes back
  // unchanged.
  const float read = s.flapin.r(flapin::NDELTA);
  const int n = device::deflections();
  // Three given deflections become four, with DELTA + 3 set to zero.
  s.flapin.set(flapin::NDELTA, static_cast<float>(n + 1));
  s.flapin.set(flapin::DELTA + n, 0.0f);
  M36O44();
  M37O45();
  // Drag runs last because DRAGFP reads lift increments and span loads that it does not compute
  // itself.
  M38O46();
  s.flapin.set(flapin::NDELTA, read);
}

void overlay(int n) { st().overly.seti(overly::IOVLY, n); }

}  // namespace

void MAIN05() {
  const State& s = st();
  if (flag(flolog::LSYMFL)) {
    // A jet flap replaces the whole symmetric sequence; an absent JETFLP counts as zero.
    if (device::code_of(s.flapin.r(flapin::JETFLP)) > 0)
      M55O67();
    else
      symmetric_sequence();
  }
  if (flag(flolog::LASYM)) {
    if (device::stype() == 5) M37O45();
    M52O64();
  }
  // Without any device, this call still reaches the stabilizer trim in M38O46.
  if (!flag(flolog::LSYMFL) && !flag(flolog::LASYM) && flag(flolog::LTRIMA) && flag(flolog::LHT))
    M38O46();
}

void MAIN06() {
  if (flag(flolog::LSYMFL)) M36O44();
  if (flag(flolog::LASYM)) {
    M52O64();
    if (device::stype() == 5 && device::mach() < 1.0f) M37O45();
  }
  // Scaling follows the device passes because it works on their results.
  M40O50();
}

void MAIN07() {
  if (flag(flolog::LSYMFL)) M41O51();
  if (flag(flolog::LASYM)) M53O65();
}

void M36O44() {
  overlay(36);
  LIFTFP();
  // The transonic pass takes only the lift from here, so hinge moments and tabs are skipped.
  if (flag(flolog::LTRANS)) return;
  const int ft = device::ftype();
  if (ft == 1 || ft == 5) HINGE();
  st().iwing.fill(dev::CHA + 1, dev::CHA + 9, NOTCMP);
  if (flag(flolog::LCONTB)) CTABS();
}

void M37O45() {
  overlay(37);
  const State& s = st();
  if (flag(flolog::LASYM) && device::stype() == 5) {
    const float m = device::mach();
    const float beta = std::sqrt(std::fabs(1.0f - m * m));
    // At Mach 0.6 beta is 0.8, so a 30 degree sweep becomes about 35.8 degrees. Mach 1 would make
    // beta zero.
    const float t = s.htdata.angle(surf::SWC4I).tan();
    GDELTA_STAB(std::atan(t / beta) * RAD);
  } else {
    FLAPCM();
  }
}

void M38O46() {
  overlay(38);
  State& s = st();
  if (flag(flolog::LTRIMA) && flag(flolog::LHT) && !flag(flolog::LSYMFL)) {
    // This return also skips the TCHA words below.
    if (s.wingi.r(surfi::DWASH) > 2.0f) return;
    TRIMR2();
  } else {
    if (device::ftype() <= 6) DRAGFP();
    if (flag(flolog::LTRIMA)) TRIMRT();
  }
  // CHA has one value, so it goes to the first angle and the others are marked NOTCMP.
  s.ivt.set(dev::TCHA, s.iwing.r(dev::CHA));
  for (int i = 1; i < device::angles(); ++i) s.ivt.set(dev::TCHA + i, NOTCMP);
}

void M40O50() {
  overlay(40);
  TRNYRL();
  if (!flag(flolog::LASYM)) {
    State& s = st();
    s.iwing.fill(dev::DCLMAX, UNUSED);
    s.iwing.fill(dev::CHA + 1, dev::CHA + 9, NOTCMP);
  }
}

void M41O51() {
  overlay(41);
  const int ft = device::ftype();
  if (ft != 5 && ft != 6) SSHING();
  st().iwing.fill(dev::CHA + 1, dev::CHA + 9, NOTCMP);
}

void M52O64() {
  overlay(52);
  LATFLP();
}

void M53O65() {
  overlay(53);
  if (device::stype() != 3) SPRYAW();
  State& s = st();
  // The left minus right difference is stored even when SPRYAW is skipped; 10 and -5 give 15.
  for (int k = 0; k < 10; ++k)
    s.iht.set(dev::DLR + k, s.flapin.r(flapin::DELTAL + k) - s.flapin.r(flapin::DELTAR + k));
}

void M55O67() {
  overlay(55);
  JETFP();
}

}  // namespace veldor
