#include <gtest/gtest.h>

#include <cmath>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "case_fixture.hpp"
#include "run/checks.hpp"

using namespace veldor;

namespace {

void fresh() { fixture::fresh_case(); }

enum class Rec { Flgtcd, Option, Syntss, Bodyi, Wingi, Hti, Vti, Power, Flapin, FlapinHyp, FlapinTj };

Word& word(Rec r, std::size_t w) {
  State& s = st();
  switch (r) {
    case Rec::Flgtcd: return s.flgtcd[w];
    case Rec::Option: return s.option[w];
    case Rec::Syntss: return s.syntss[w];
    case Rec::Bodyi: return s.bodyi[w];
    case Rec::Wingi: return s.wingi[w];
    case Rec::Hti: return s.hti[w];
    case Rec::Vti: return s.vti[w];
    case Rec::Power: return s.power[w];
    case Rec::Flapin: return s.flapin[w];
    case Rec::FlapinHyp: return s.flapin_hyp[w];
    case Rec::FlapinTj: return s.flapin_tj[w];
  }
  return s.flgtcd[0];
}

}  // namespace

// One word of every unit class in every system, with and without SCALE.
GTEST_TEST(Conversion, EveryClassInEverySystem) {
  struct Case {
    const char* what;
    Rec rec;
    std::size_t w;
    std::size_t flag;  // namelist-given flag needed, or 99
    int dim;
    float scale, in, out;
  };
  const Case cases[] = {
      // L: scaled length
      {"SSPN IN", Rec::Wingi, surfi::SSPN, 99, 2, 1.0f, 120.0f, 10.0f},
      {"SSPN M", Rec::Wingi, surfi::SSPN, 99, 3, 1.0f, 3.048f, 10.0f},
      {"SSPN CM", Rec::Wingi, surfi::SSPN, 99, 4, 1.0f, 304.8f, 10.0f},
      {"SSPN FT scale", Rec::Wingi, surfi::SSPN, 99, 1, 0.1f, 100.0f, 10.0f},
      {"SSPN IN scale", Rec::Wingi, surfi::SSPN, 99, 2, 0.5f, 120.0f, 5.0f},
      {"VF SSPN M", Rec::Vti, vti::VF_SSPN, 99, 3, 1.0f, 0.3048f, 1.0f},
      {"X FT scale", Rec::Bodyi, bodyi::X + 1, 99, 1, 0.1f, 30.0f, 3.0f},
      {"XCG CM", Rec::Syntss, syntss::XCG, 99, 4, 1.0f, 30.48f, 1.0f},
      {"CBARR IN", Rec::Option, option::CBARR, 99, 2, 1.0f, 24.0f, 2.0f},
      // A: scaled area
      {"SREF IN", Rec::Option, option::SREF, 99, 2, 1.0f, 14400.0f, 100.0f},
      {"SREF M", Rec::Option, option::SREF, 99, 3, 1.0f, 9.290304f, 100.0f},
      {"SREF CM", Rec::Option, option::SREF, 99, 4, 1.0f, 929.0304f, 1.0f},
      {"SREF FT scale", Rec::Option, option::SREF, 99, 1, 0.1f, 100.0f, 1.0f},
      {"S body IN", Rec::Bodyi, bodyi::S + 2, 99, 2, 1.0f, 288.0f, 2.0f},
      {"SV M", Rec::Vti, vti::SV, 99, 3, 1.0f, 0.09290304f, 1.0f},
      // G: length or speed, not scaled
      {"VINF IN", Rec::Flgtcd, flgtcd::VINF, 99, 2, 1.0f, 12000.0f, 1000.0f},
      {"ALT IN scale", Rec::Flgtcd, flgtcd::ALT + 1, 99, 2, 0.1f, 1200.0f, 100.0f},
      {"ALT M", Rec::Flgtcd, flgtcd::ALT, 99, 3, 1.0f, 3048.0f, 10000.0f},
      {"GRDHT FT scale", Rec::Flgtcd, flgtcd::GRDHT, 99, 1, 0.1f, 20.0f, 20.0f},
      {"LARWB XCG scale", Rec::Power, power::XCG, 99, 1, 0.1f, 20.0f, 20.0f},
      // S: area, not scaled
      {"LARWB SREF IN", Rec::Power, power::SREF, 99, 2, 0.1f, 144.0f, 1.0f},
      {"LARWB SWET M", Rec::Power, power::SWET, 99, 3, 1.0f, 0.9290304f, 10.0f},
      // P: pressure
      {"PINF IN", Rec::Flgtcd, flgtcd::PINF, 99, 2, 1.0f, 14.7f, 2116.8f},
      {"PINF M", Rec::Flgtcd, flgtcd::PINF, 99, 3, 1.0f, 101325.0f, 2116.2132f},
      {"PINF CM", Rec::Flgtcd, flgtcd::PINF, 99, 4, 1.0f, 10.1325f, 2116.2132f},
      {"JETOTP IN", Rec::Power, power::JETOTP, 99, 2, 1.0f, 1.0f, 144.0f},
      // T: temperature
      {"TINF M", Rec::Flgtcd, flgtcd::TINF, 99, 3, 1.0f, 288.15f, 518.67f},
      {"TINF IN", Rec::Flgtcd, flgtcd::TINF, 99, 2, 1.0f, 500.0f, 500.0f},
      {"AMBTMP CM", Rec::Power, power::AMBTMP, 99, 4, 1.0f, 300.0f, 540.0f},
      // F: force or weight
      {"WT M", Rec::Flgtcd, flgtcd::WT, 99, 3, 1.0f, 1000.0f, 224.8089f},
      {"WT IN", Rec::Flgtcd, flgtcd::WT, 99, 2, 1.0f, 1000.0f, 1000.0f},
      // R: Reynolds number per unit length
      {"RNNUB M", Rec::Flgtcd, flgtcd::RNNUB, 99, 3, 1.0f, 1.0e6f, 3.048e5f},
      {"RNNUB IN", Rec::Flgtcd, flgtcd::RNNUB, 99, 2, 1.0f, 1.0e6f, 1.0e6f},
      // U: roughness
      {"ROUGFC M", Rec::Option, option::ROUGFC, 99, 3, 1.0f, 0.00254f, 0.001f},
      {"ROUGFC IN", Rec::Option, option::ROUGFC, 99, 2, 1.0f, 0.00254f, 0.00254f},
      {"ROUGFC FT scale", Rec::Option, option::ROUGFC, 99, 1, 0.1f, 0.00254f, 0.00254f},
      // device inputs, converted when their namelist was given
      {"KS IN", Rec::Flapin, flapin::KS, flolog::LSYMFL, 2, 1.0f, 1.0f, 12.0f},
      {"RL IN", Rec::Flapin, flapin::RL, flolog::LSYMFL, 2, 1.0f, 1.0f, 144.0f},
      {"CHRDFI SYMFLP IN", Rec::Flapin, flapin::CHRDFI, flolog::LSYMFL, 2, 1.0f, 24.0f, 2.0f},
      {"CHRDFI ASYFLP IN", Rec::Flapin, flapin::CHRDFI, flolog::LASYM, 2, 1.0f, 24.0f, 2.0f},
      {"CHRDFI none IN", Rec::Flapin, flapin::CHRDFI, 99, 2, 1.0f, 24.0f, 24.0f},
      {"CPRMEI none IN", Rec::Flapin, flapin::CPRMEI, 99, 2, 1.0f, 24.0f, 24.0f},
      {"FC TRNJET M", Rec::FlapinTj, flapin::FC + 3, flolog::LTRNJT, 3, 1.0f, 100.0f, 22.48089f},
      {"LFP TRNJET scale", Rec::FlapinTj, flapin::LFP, flolog::LTRNJT, 1, 0.1f, 5.0f, 5.0f},
      {"XHL HYPEFF IN", Rec::FlapinHyp, flapin::XHL, flolog::LHYPEF, 2, 1.0f, 36.0f, 3.0f},
      {"TWOTI HYPEFF IN", Rec::FlapinHyp, flapin::TWOTI, flolog::LHYPEF, 2, 1.0f, 36.0f, 36.0f},
      // system 0 (a DIM card with an unknown unit) converts as FT
      {"SSPN system 0", Rec::Wingi, surfi::SSPN, 99, 0, 1.0f, 120.0f, 120.0f},
      {"SSPN system 0 scale", Rec::Wingi, surfi::SSPN, 99, 0, 0.5f, 120.0f, 60.0f},
      // words that are not dimensional stay as given
      {"SAVSI IN", Rec::Wingi, surfi::SAVSI, 99, 2, 0.5f, 45.0f, 45.0f},
      {"ALIW M", Rec::Syntss, syntss::ALIW, 99, 3, 0.5f, 2.0f, 2.0f},
      {"MACH IN", Rec::Flgtcd, flgtcd::MACH, 99, 2, 1.0f, 0.8f, 0.8f},
  };
  for (const Case& c : cases) {
    fresh();
    if (c.flag != 99) st().flolog.seti(c.flag, 1);
    word(c.rec, c.w).set_real(c.in);
    CONV(c.dim, c.scale);
    EXPECT_NEAR(word(c.rec, c.w).real(), c.out, 2e-6f * std::fabs(c.out)) << c.what;
  }
}

GTEST_TEST(Conversion, WordsNotGivenStayUnusedAndFtUnscaledChangesNothing) {
  fresh();
  st().wingi.set(surfi::SSPN, 7.0f);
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
  CONV(2, 1.0f);
  EXPECT_EQ(s.bdata.r(bdata::X1), 5.0f);
  EXPECT_FLOAT_EQ(s.bodyi.r(bodyi::X), 0.0f);
  EXPECT_FLOAT_EQ(s.bodyi.r(bodyi::X + 1), 5.0f);
  EXPECT_FLOAT_EQ(s.bodyi.r(bodyi::X + 2), 15.0f);
  EXPECT_FLOAT_EQ(s.bodyi.r(bodyi::X + 3), 83.25f);
  EXPECT_FLOAT_EQ(s.syntss.r(syntss::XCG), 15.0f);
  EXPECT_FLOAT_EQ(s.syntss.r(syntss::XH), 25.0f);
  EXPECT_FLOAT_EQ(s.syntss.r(syntss::HINAX), 20.0f);
  EXPECT_FLOAT_EQ(s.bdata.r(bdata::XCG), 15.0f);
  EXPECT_FLOAT_EQ(s.power.r(power::JIALOC), 5.0f);
  // Positions shifted whether given or not; HINAX and XVF only when given.
  EXPECT_FLOAT_EQ(s.syntss.r(syntss::XW), -5.0f);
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
    EXPECT_EQ(st().syntss.r(syntss::XCG), UNUSED);
  }
}

GTEST_TEST(Conversion, StationCountAboveTheArrayShiftsOnlyTheArray) {
  fresh();
  State& s = st();
  s.bodyi.set(bodyi::NX, 1.0e30f);
  for (std::size_t i = 0; i < 20; ++i) s.bodyi.set(bodyi::X + i, 1.0f + static_cast<float>(i));
  s.bodyi.set(bodyi::S, 7.0f);  // the word after the stations
  CONV(1, 1.0f);
  EXPECT_EQ(s.bodyi.r(bodyi::X + 19), 19.0f);
  EXPECT_EQ(s.bodyi.r(bodyi::S), 7.0f);
}
