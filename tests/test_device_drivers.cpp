// The high-lift and control pass drivers: which methods run in each regime and
// for each device, the added zero deflection, and the words the ground-effect
// pages see after the pass.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/controls.hpp"
#include "device_fixture.hpp"
#include "run/run.hpp"

namespace veldor {
namespace {

using device_fixture::build;
using device_fixture::Flap;
using device_fixture::run_pass;
namespace dev = iom::dev;

// The symmetric sequence by device type: jet flaps route to the jet-flap
// method alone (JETFLP 0.4 does not), hinge moments for plain and split
// flaps only, no drag for slats.
GTEST_TEST(DevicePass, SymmetricSequenceByDeviceType) {
  struct Case {
    int ftype;
    float jetflp;
    bool lift, hinge, drag, raised;
  };
  const Case cases[] = {{1, 1.0f, false, false, false, false}, {1, 0.4f, true, true, true, true},
                        {5, UNUSED, true, true, true, true},  {2, UNUSED, true, false, true, true},
                        {6, UNUSED, true, false, true, true}, {7, UNUSED, true, false, false, true}};
  for (const Case& c : cases) {
    Flap f;
    f.ftype = c.ftype;
    build({}, f);
    State& s = st();
    s.flapin.set(flapin::JETFLP, c.jetflp);
    s.flapin.set(flapin::CPRMEI, 2.2f);
    s.flapin.set(flapin::CPRMEO, 2.2f);
    s.flapin.set(flapin::DELTA + 2, 7.0f);
    run_pass();
    const std::string what = "FTYPE " + std::to_string(c.ftype) + " JETFLP " + std::to_string(c.jetflp);
    EXPECT_EQ(s.iwing.r(dev::DCL) != UNUSED, c.lift) << what;
    EXPECT_EQ(s.iwing.r(dev::CHA) != UNUSED, c.hinge) << what;
    EXPECT_EQ(s.ibody.r(dev::DCDI) != UNUSED, c.drag) << what;
    // The added deflection is written at index NDELTA + 1 only when the
    // ordinary sequence runs; NDELTA is put back.
    EXPECT_EQ(s.flapin.r(flapin::DELTA + 2), c.raised ? 0.01f : 7.0f) << what;
    EXPECT_EQ(s.flapin.r(flapin::NDELTA), 2.0f) << what;
    EXPECT_EQ(s.iwing.r(dev::CHA + 1), c.raised ? NOTCMP : UNUSED) << what;
  }
}

// Transonic SYMFLP: lift only, at the Mach-0.6 slopes (section CLAMO / 0.8,
// surface the Mach-0.6 slope of the transonic record); no maximum lift, no
// hinge moments, drag or trim; the (CH)A row blank.
GTEST_TEST(DevicePass, TransonicLiftAtMachPointSixSlopes) {
  build();
  State& s = st();
  s.flolog.seti(flolog::LSUBS, 0);
  s.flolog.seti(flolog::LTRANS, 1);
  s.sbeta.sub(sbeta::TRA).set(sbeta::tra::CLA06, 0.09f);
  s.wingi.set(surfi::CLAMO, 0.096f);
  // SCLD = clalpha delta with clalpha = CLAMO / 0.8 = 0.12: the -1 curve of
  // 6.1.4.1-14 (R = 1), so D(CL) = SCLD CLA(0.6) / 0.12 = 0.09 delta at Mach
  // 0.6, rescaled to the condition by its slope over the Mach-0.6 slope,
  // 0.08 / 0.09: 0.08 delta.
  for (int k = 0; k < 2; ++k) s.flapin.set(flapin::SCLD + k, 0.12f * s.flapin.r(flapin::DELTA + k));
  s.overly.seti(overly::IPASS, 2);
  M51O63();
  MAIN06();
  for (int k = 0; k < 2; ++k)
    EXPECT_NEAR(s.iwing.r(dev::DCL + k), 0.08f * s.flapin.r(flapin::DELTA + k), 1e-6f);
  EXPECT_EQ(s.iwing.r(dev::CLAD), UNUSED);  // a plain flap's slope: none at a transonic condition
  EXPECT_EQ(s.iwing.r(dev::DCLMAX), UNUSED);
  EXPECT_EQ(s.iwing.r(dev::CHA), UNUSED);
  EXPECT_EQ(s.iwing.r(dev::CHA + 1), NOTCMP);
  EXPECT_EQ(s.ibody.r(dev::DCDI), UNUSED);
  EXPECT_EQ(s.flapin.r(flapin::NDELTA), 2.0f);  // no added deflection
}

// Supersonic ASYFLP: DELTAL - DELTAR for all ten indices whatever the type.
GTEST_TEST(DevicePass, SupersonicDifferentialDeflections) {
  build();
  State& s = st();
  s.flolog.seti(flolog::LSYMFL, 0);
  s.flolog.seti(flolog::LASYM, 1);
  s.flolog.seti(flolog::LSUBS, 0);
  s.flolog.seti(flolog::LSUPER, 1);
  s.flapin.set(flapin::STYPE, 3.0f);
  s.flapin.set(flapin::DELTAL, 10.0f);
  s.flapin.set(flapin::DELTAR, -5.0f);
  s.overly.seti(overly::IPASS, 2);
  M51O63();
  MAIN07();
  EXPECT_FLOAT_EQ(s.iht.r(dev::DLR), 15.0f);
  EXPECT_EQ(s.overly.ival(overly::IOVLY), 53);
}

// The differential stabilizer's span load at a subsonic condition, root first.
GTEST_TEST(DevicePass, StabilizerSpanLoad) {
  build();
  State& s = st();
  s.flolog.seti(flolog::LSYMFL, 0);
  s.flolog.seti(flolog::LASYM, 1);
  s.flolog.seti(flolog::LHT, 1);
  s.flapin.set(flapin::STYPE, 5.0f);
  for (std::size_t k = 0; k < 94; ++k) s.hti.w[k] = s.wingi.w[k];
  s.htdata = s.wingd;
  run_pass();
  const float root = s.supdw.r(supdw::tcd::LOADH), tip = s.supdw.r(supdw::tcd::LOADH + 3);
  ASSERT_NE(root, UNUSED);
  EXPECT_GT(root, tip);
  EXPECT_GT(tip, 0.0f);
  // The loads are the whole-span solution of the same station parameters.
  float sp[4] = {10, 10, 10, 10}, g[4];
  ASSERT_TRUE(full_span_load(sp, 0.0f, g));
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s.supdw.r(supdw::tcd::LOADH + i), g[i]);
}

}  // namespace
}  // namespace veldor
