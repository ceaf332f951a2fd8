/*
 * Checks CONV, which turns a case's inputs from the unit system of its DIM card into the foot and
 * pound units of the run state and applies the model scale, all in place. The tests share one
 * path: fresh() resets the state, inputs are written into its records, CONV runs once with a
 * system number and a scale, and the words are read back. Systems 1 to 4 are feet, inches, metres
 * and centimetres. A table covers single words; the other tests cover unset words, the move of the
 * origin to the first body station, and a station count larger than the array.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "case_fixture.hpp"
#include "run/checks.hpp"

using namespace veldor;

namespace {

void fresh() { fixture::fresh_case(); }

// A word of one record of the run state, reached when the case runs: the
// record and the word's layout must agree.
using WordAt = std::function<Word&()>;
// The closure keeps the record pointer and the word, not a reference into the state, because the
// table is built before fresh() runs for its rows. Each call looks the word up anew through st(),
// so one entry serves both to write the input and to read the result.
template <class R, class M>
WordAt word(R State::*rec, Wd<M> w) {
  return [rec, w]() -> Word& { return (st().*rec)[w]; };
}

}  // namespace

// One word of every unit class in every system, with and without SCALE.
GTEST_TEST(Conversion, EveryClassInEverySystem) {
  struct Case {
    const char* what;
    WordAt w;
    std::optional<Wd<lay::Flolog>> flag;  // namelist-given flag needed
    int dim;
    // The input is in the units of the system, the result in the stored ones. A length takes the
    // scale once and an area twice: SSPN 120 in / 12 * 0.5 = 5 ft, SREF 100 ft**2 * 0.1 * 0.1 = 1
    // ft**2.
    float scale, in, out;
  };
  // Other factors show in the rows: pressure 14.7 * 144 = 2116.8 from inches, temperature 288.15 *
  // 1.8 = 518.67 from metric, and a Reynolds number per metre times 0.3048. Metric roughness is
  // divided by 2.54, 0.00254 giving 0.001. Device words depend on the flag: CHRDFI 24 becomes 2
  // with LSYMFL or LASYM and stays 24 without.
  const Case cases[] = {
      // L: scaled length
      {"SSPN IN", word(&State::wingi, surfi::SSPN), std::nullopt, 2, 1.0f, 120.0f, 10.0f},
      {"SSPN M", word(&State::wingi, surfi::SSPN), std::nullopt, 3, 1.0f, 3.048f, 10.0f},
      {"SSPN CM", word(&State::wingi, surfi::SSPN), std::nullopt, 4, 1.0f, 304.8f, 10.0f},
      {"SSPN FT scale", word(&State::wingi, surfi::SSPN), std::nullopt, 1, 0.1f, 100.0f, 10.0f},
      {"SSPN IN scale", word(&State::wingi, surfi::SSPN), std::nullopt, 2, 0.5f, 120.0f, 5.0f},
      {"VF SSPN M", word(&State::vti, vti::VF_SSPN), std::nullopt, 3, 1.0f, 0.3048f, 1.0f},
      {"X FT scale", word(&State::bodyi, bodyi::X + 1), std::nullopt, 1, 0.1f, 30.0f, 3.0f},
      {"XCG CM", word(&State::syntss, syntss::XCG), std::nullopt, 4, 1.0f, 30.48f, 1.0f},
      {"CBARR IN", word(&State::option, option::CBARR), std::nullopt, 2, 1.0f, 24.0f, 2.0f},
      // A: scaled area
      {"SREF IN", word(&State::option, option::SREF), std::nullopt, 2, 1.0f, 14400.0f, 100.0f},
      {"SREF M", word(&State::option, option::SREF), std::nullopt, 3, 1.0f, 9.290304f, 100.0f},
      {"SREF CM", word(&State::option, option::SREF), std::nullopt, 4, 1.0f, 929.0304f, 1.0f},
      {"SREF FT scale", word(&State::option, option::SREF), std::nullopt, 1, 0.1f, 100.0f, 1.0f},
      {"S body IN", word(&State::bodyi, bodyi::S + 2), std::nullopt, 2, 1.0f, 288.0f, 2.0f},
      {"SV M", word(&State::vti, vti::SV), std::nullopt, 3, 1.0f, 0.09290304f, 1.0f},
      // G: length or speed, not scaled
      {"VINF IN", word(&State::flgtcd, flgtcd::VINF), std::nullopt, 2, 1.0f, 12000.0f, 1000.0f},
      {"ALT IN scale", word(&State::flgtcd, flgtcd::ALT + 1), std::nullopt, 2, 0.1f, 1200.0f, 100.0f},
      {"ALT M", word(&State::flgtcd, flgtcd::ALT), std::nullopt, 3, 1.0f, 3048.0f, 10000.0f},
      {"GRDHT FT scale", word(&State::flgtcd, flgtcd::GRDHT), std::nullopt, 1, 0.1f, 20.0f, 20.0f},
      {"LARWB XCG scale", word(&State::power, power::XCG), std::nullopt, 1, 0.1f, 20.0f, 20.0f},
      // S: area, not scaled
      {"LARWB SREF IN", word(&State::power, power::SREF), std::nullopt, 2, 0.1f, 144.0f, 1.0f},
      {"LARWB SWET M", word(&State::power, power::SWET), std::nullopt, 3, 1.0f, 0.9290304f, 10.0f},
      // P: pressure
      {"PINF IN", word(&State::flgtcd, flgtcd::PINF), std::nullopt, 2, 1.0f, 14.7f, 2116.8f},
      {"PINF M", word(&State::flgtcd, flgtcd::PINF), std::nullopt, 3, 1.0f, 101325.0f, 2116.2132f},
      {"PINF CM", word(&State::flgtcd, flgtcd::PINF), std::nullopt, 4, 1.0f, 10.1325f, 2116.2132f},
      {"JETOTP IN", word(&State::power, power::JETOTP), std::nullopt, 2, 1.0f, 1.0f, 144.0f},
      // T: temperature
      {"TINF M", word(&State::flgtcd, flgtcd::TINF), std::nullopt, 3, 1.0f, 288.15f, 518.67f},
      {"TINF IN", word(&State::flgtcd, flgtcd::TINF), std::nullopt, 2, 1.0f, 500.0f, 500.0f},
      {"AMBTMP CM", word(&State::power, power::AMBTMP), std::nullopt, 4, 1.0f, 300.0f, 540.0f},
      // F: force or weight
      {"WT M", word(&State::flgtcd, flgtcd::WT), std::nullopt, 3, 1.0f, 1000.0f, 224.8089f},
      {"WT IN", word(&State::flgtcd, flgtcd::WT), std::nullopt, 2, 1.0f, 1000.0f, 1000.0f},
      // R: Reynolds number per unit length
      {"RNNUB M", word(&State::flgtcd, flgtcd::RNNUB), std::nullopt, 3, 1.0f, 1.0e6f, 3.048e5f},
      {"RNNUB IN", word(&State::flgtcd, flgtcd::RNNUB), std::nullopt, 2, 1.0f, 1.0e6f, 1.0e6f},
      // U: roughness
      {"ROUGFC M", word(&State::option, option::ROUGFC), std::nullopt, 3, 1.0f, 0.00254f, 0.001f},
      {"ROUGFC IN", word(&State::option, option::ROUGFC), std::nullopt, 2, 1.0f, 0.00254f, 0.00254f},
      {"ROUGFC FT scale", word(&State::option, option::ROUGFC), std::nullopt, 1, 0.1f, 0.00254f, 0.00254f},
      // device inputs, converted when their namelist was given
      {"KS IN", word(&State::flapin, flapin::KS), flolog::LSYMFL, 2, 1.0f, 1.0f, 12.0f},
      {"RL IN", word(&State::flapin, flapin::RL), flolog::LSYMFL, 2, 1.0f, 1.0f, 144.0f},
      {"CHRDFI SYMFLP IN", word(&State::flapin, flapin::CHRDFI), flolog::LSYMFL, 2, 1.0f, 24.0f, 2.0f},
      {"CHRDFI ASYFLP IN", word(&State::flapin, flapin::CHRDFI), flolog::LASYM, 2, 1.0f, 24.0f, 2.0f},
      {"CHRDFI none IN", word(&State::flapin, flapin::CHRDFI), std::nullopt, 2, 1.0f, 24.0f, 24.0f},
      {"CPRMEI none IN", word(&State::flapin, flapin::CPRMEI), std::nullopt, 2, 1.0f, 24.0f, 24.0f},
      {"FC TRNJET M", word(&State::flapin_tj, flapin::FC + 3), flolog::LTRNJT, 3, 1.0f, 100.0f, 22.48089f},
      {"LFP TRNJET scale", word(&State::flapin_tj, flapin::LFP), flolog::LTRNJT, 1, 0.1f, 5.0f, 5.0f},
      {"XHL HYPEFF IN", word(&State::flapin_hyp, flapin::XHL), flolog::LHYPEF, 2, 1.0f, 36.0f, 3.0f},
      {"TWOTI HYPEFF IN", word(&State::flapin_hyp, flapin::TWOTI), flolog::LHYPEF, 2, 1.0f, 36.0f, 36.0f},
      // system 0 (a DIM card with an unknown unit) converts as FT
      {"SSPN system 0", word(&State::wingi, surfi::SSPN), std::nullopt, 0, 1.0f, 120.0f, 120.0f},
      {"SSPN system 0 scale", word(&State::wingi, surfi::SSPN), std::nullopt, 0, 0.5f, 120.0f, 60.0f},
      // words that are not dimensional stay as given
      {"SAVSI IN", word(&State::wingi, surfi::SAVSI), std::nullopt, 2, 0.5f, 45.0f, 45.0f},
      {"ALIW M", word(&State::syntss, syntss::ALIW), std::nullopt, 3, 0.5f, 2.0f, 2.0f},
      {"MACH IN", word(&State::flgtcd, flgtcd::MACH), std::nullopt, 2, 1.0f, 0.8f, 0.8f},
  };
  for (const Case& c : cases) {
    fresh();
    if (c.flag) st().flolog.seti(*c.flag, 1);
    c.w().set_real(c.in);
    CONV(c.dim, c.scale);
    // The tolerance is relative, 2e-5 on a result of 10; an expected zero would demand an exact
    // match, and no row has one.
    EXPECT_NEAR(c.w().real(), c.out, 2e-6f * std::fabs(c.out)) << c.what;
  }
}

GTEST_TEST(Conversion, WordsNotGivenStayUnusedAndFtUnscaledChangesNothing) {
  fresh();
  st().wingi.set(surfi::SSPN, 7.0f);
  // Metres and a scale together, so a marker mistaken for a length, area or speed would be
  // multiplied and no longer equal UNUSED.
  CONV(3, 0.5f);
  EXPECT_EQ(st().wingi.r(surfi::SSPNE), UNUSED);
  EXPECT_EQ(st().option.r(option::SREF), UNUSED);
  EXPECT_EQ(st().flgtcd.r(flgtcd::VINF + 4), UNUSED);

  fresh();
  st().wingi.set(surfi::SSPN, 7.3f);
  st().flgtcd.set(flgtcd::PINF, 14.7f);
  CONV(1, 1.0f);
  EXPECT_EQ(st().wingi.r(surfi::SSPN), 7.3f);
  EXPECT_EQ(st().flgtcd.r(flgtcd::PINF), 14.7f);
}

GTEST_TEST(Conversion, OriginMovesToTheFirstBodyStation) {
  fresh();
  State& s = st();
  s.bodyi.set(bodyi::NX, 3.0f);
  s.bodyi.set(bodyi::X, 60.0f);  // inches
  s.bodyi.set(bodyi::X + 1, 120.0f);
  s.bodyi.set(bodyi::X + 2, 240.0f);
  s.bodyi.set(bodyi::X + 3, 999.0f);  // beyond NX: converted, not shifted
  s.syntss.set(syntss::XCG, 240.0f);
  s.syntss.set(syntss::XH, 360.0f);
  s.syntss.set(syntss::HINAX, 300.0f);
  s.bdata.set(bdata::XCG, 240.0f);
  s.power.set(power::JIALOC, 120.0f);
  // The shift is taken in feet, after conversion: the first station is 60 / 12 = 5, so a position
  // of 240 in ends at 240 / 12 - 5 = 15.
  CONV(2, 1.0f);
  // X1 keeps the distance taken off, since the first station itself reads 0 afterwards.
  EXPECT_EQ(s.bdata.r(bdata::X1), 5.0f);
  EXPECT_FLOAT_EQ(s.bodyi.r(bodyi::X), 0.0f);
  EXPECT_FLOAT_EQ(s.bodyi.r(bodyi::X + 1), 5.0f);
  EXPECT_FLOAT_EQ(s.bodyi.r(bodyi::X + 2), 15.0f);
  // 999 / 12 = 83.25; a shift past NX would have given 78.25.
  EXPECT_FLOAT_EQ(s.bodyi.r(bodyi::X + 3), 83.25f);
  EXPECT_FLOAT_EQ(s.syntss.r(syntss::XCG), 15.0f);
  EXPECT_FLOAT_EQ(s.syntss.r(syntss::XH), 25.0f);
  EXPECT_FLOAT_EQ(s.syntss.r(syntss::HINAX), 20.0f);
  EXPECT_FLOAT_EQ(s.bdata.r(bdata::XCG), 15.0f);
  EXPECT_FLOAT_EQ(s.power.r(power::JIALOC), 5.0f);
  // Positions shifted whether given or not; HINAX and XVF only when given.
  EXPECT_FLOAT_EQ(s.syntss.r(syntss::XW), -5.0f);
  // An unset position behaves as zero, 0 - 5 = -5, so after a shift it can no longer be recognised
  // by comparing it with UNUSED.
  EXPECT_FLOAT_EQ(s.syntss.r(syntss::XV), -5.0f);
  EXPECT_FLOAT_EQ(s.bdata.r(bdata::XW), -5.0f);
  EXPECT_FLOAT_EQ(s.power.r(power::PHALOC), -5.0f);
  EXPECT_EQ(s.syntss.r(syntss::XVF), UNUSED);

  // A body starting at zero, and no body at all: no shift.
  for (float x1 : {0.0f, UNUSED}) {
    fresh();
    st().bodyi.set(bodyi::NX, 2.0f);
    st().bodyi.set(bodyi::X, x1);
    st().bodyi.set(bodyi::X + 1, 10.0f);
    CONV(1, 1.0f);
    EXPECT_EQ(st().bodyi.r(bodyi::X + 1), 10.0f);
    // Without a shift an unset position keeps its marker, unlike the -5 found above.
    EXPECT_EQ(st().syntss.r(syntss::XCG), UNUSED);
  }
}

GTEST_TEST(Conversion, StationCountAboveTheArrayShiftsOnlyTheArray) {
  fresh();
  State& s = st();
  // 1.0e30 is beyond int and std::size_t, and casting it straight to either is undefined
  // behaviour; the count has to be limited to the 20 stations before it bounds a loop.
  s.bodyi.set(bodyi::NX, 1.0e30f);
  for (std::size_t i = 0; i < 20; ++i) s.bodyi.set(bodyi::X + i, 1.0f + static_cast<float>(i));
  s.bodyi.set(bodyi::S, 7.0f);  // the word after the stations
  // Feet and scale 1 change nothing by themselves, so the shift alone shows: the last station ends
  // at 20 - 1 = 19, and S would drop to 6 if the shift ran one word too far.
  CONV(1, 1.0f);
  EXPECT_EQ(s.bodyi.r(bodyi::X + 19), 19.0f);
  EXPECT_EQ(s.bodyi.r(bodyi::S), 7.0f);
}
