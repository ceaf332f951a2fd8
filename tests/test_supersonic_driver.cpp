// The supersonic pass as a sequencer: which steps run, in which order, for
// every configuration and pass edge case, and the flags it forces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_fixture.hpp"
#include "supersonic/supersonic.hpp"

namespace veldor {
namespace {

std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}
template <const char* Name>
void record() {
  calls().emplace_back(Name);
}
void record_reset() { calls().push_back("M51O63/" + std::to_string(st().overly.ival(overly::IPASS))); }
// The panel-area step may delete the lateral derivatives (OVERLY word 4 = 1).
bool g_delete_lateral = false;
void record_panels() {
  calls().emplace_back("M56O70");
  st().overly.seti(overly::IPASS, g_delete_lateral ? 1 : 0);
}

constexpr char kEX[] = "EXSUBT", k26[] = "M26O32", k19[] = "M19O23", k18[] = "M18O22",
               k27[] = "M27O33", k22[] = "M22O26", k20[] = "M20O24", k21[] = "M21O25",
               k28[] = "M28O34", k32[] = "M32O40", k23[] = "M23O27", k49[] = "M49O61",
               k43[] = "M43O53", k44[] = "M44O54", k54[] = "M54O66", k45[] = "M45O55",
               k46[] = "M46O56", k12[] = "M12O14";

constexpr SupersonicSteps kRecorder = {
    &record_reset, &record<kEX>, &record<k26>, &record<k19>, &record<k18>, &record<k27>,
    &record<k22>,  &record<k20>, &record<k21>, &record<k28>, &record_panels, &record<k32>,
    &record<k23>,  &record<k49>, &record<k43>, &record<k44>, &record<k54>, &record<k45>,
    &record<k46>,  &record<k12>};

enum : unsigned {
  BODY = 1, WING = 2, HT = 4, VT = 8, VF = 16, HYPERS = 32, METHOD1 = 64, DAMP = 128,
  DOUB = 256, EPSLON = 512, NGH = 1024, PROP = 2048, JET = 4096, FAIR = 8192, DELETE = 16384
};

std::vector<std::string> pass(unsigned in) {
  fixture::fresh_case();
  calls().clear();
  State& s = st();
  s.run.supersonic_steps = &kRecorder;
  s.overly.seti(overly::IMACH, 1);
  s.flgtcd.set(flgtcd::MACH, 2.0f);
  s.overly.seti(overly::IFAIR, (in & FAIR) ? -6 : 1);
  const std::pair<unsigned, Wd<lay::Flolog>> flags[] = {
      {BODY, flolog::LBODY}, {WING, flolog::LWING}, {HT, flolog::LHT},     {VT, flolog::LVTPLN},
      {VF, flolog::LVFPLN},  {HYPERS, flolog::HYPERS}, {DAMP, flolog::LDAMP},
      {PROP, flolog::LPROP}, {JET, flolog::LJET}};
  for (auto [bit, w] : flags)
    if (in & bit) s.flolog.seti(w, 1);
  s.bodyi.set(bodyi::METHOD, (in & METHOD1) ? 1.0f : 2.0f);
  s.wingi.set_text(surfi::TYPE, (in & DOUB) ? "DOUB" : "STRA");
  if (in & EPSLON) s.exper.seti(exper::IXEPS, 1);
  if (in & NGH) s.flgtcd.set(flgtcd::NGH, 2.0f);
  g_delete_lateral = (in & DELETE) != 0;
  MAIN04();
  s.run.supersonic_steps = nullptr;
  return calls();
}

std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& c : v) out += (out.empty() ? "" : " ") + c;
  return out;
}

GTEST_TEST(SupersonicDriver, CallOrder) {
  struct Case {
    unsigned in;
    const char* calls;
  };
  const Case cases[] = {
      // Body alone: supersonic body, no planform step; lateral step skipped
      // for want of a surface.
      {BODY, "M51O63/1 EXSUBT M19O23 EXSUBT M56O70 M49O61 M12O14"},
      // HYPERS with METHOD 1 takes the hypersonic body; either alone does not.
      {BODY | HYPERS | METHOD1, "M51O63/1 EXSUBT M26O32 EXSUBT M56O70 M49O61 M12O14"},
      {BODY | METHOD1, "M51O63/1 EXSUBT M19O23 EXSUBT M56O70 M49O61 M12O14"},
      {BODY | HYPERS, "M51O63/1 EXSUBT M19O23 EXSUBT M56O70 M49O61 M12O14"},
      // Straight-tapered wing, tail and body: the full chain.
      {BODY | WING | HT,
       "M51O63/1 EXSUBT M19O23 M18O22 M27O33 M22O26 EXSUBT M20O24 EXSUBT M21O25 M28O34 "
       "M56O70 M23O27 M49O61 M12O14"},
      // A composite wing without measured downwash: no downwash, no
      // wing-body-tail; with EPSLON alone they run.
      {BODY | WING | HT | DOUB,
       "M51O63/1 EXSUBT M19O23 M18O22 M27O33 M22O26 EXSUBT M20O24 EXSUBT M56O70 M23O27 "
       "M49O61 M12O14"},
      {BODY | WING | HT | DOUB | EPSLON,
       "M51O63/1 EXSUBT M19O23 M18O22 M27O33 M22O26 EXSUBT M20O24 EXSUBT M21O25 M28O34 "
       "M56O70 M23O27 M49O61 M12O14"},
      // Wing and tail without a body: no combinations.
      {WING | HT, "M51O63/1 EXSUBT M18O22 M27O33 M22O26 EXSUBT M56O70 M23O27 M49O61 M12O14"},
      // A vertical panel alone still runs the combination step and its lift.
      {VF, "M51O63/1 EXSUBT M18O22 EXSUBT M20O24 EXSUBT M56O70 M32O40 M23O27 M49O61 M12O14"},
      // Lateral derivatives deleted by the panel areas: no vertical-panel
      // lift, no lateral step; dumps and pages follow.
      {BODY | WING | VT | DELETE,
       "M51O63/1 EXSUBT M19O23 M18O22 M27O33 EXSUBT M20O24 EXSUBT M56O70 M49O61 M12O14"},
      // DAMP: the four wing steps, then M46O56; with HYPERS, or with a tail
      // and no wing, only M46O56.
      {WING | DAMP,
       "M51O63/1 EXSUBT M18O22 M27O33 EXSUBT M56O70 M23O27 M49O61 M51O63/3 M43O53 M44O54 "
       "M54O66 M45O55 M46O56 M12O14"},
      {WING | DAMP | HYPERS,
       "M51O63/1 EXSUBT M18O22 M27O33 EXSUBT M56O70 M23O27 M49O61 M51O63/3 M46O56 M12O14"},
      {HT | DAMP, "M51O63/1 EXSUBT M18O22 M22O26 EXSUBT M56O70 M23O27 M49O61 M51O63/3 M46O56 M12O14"},
      // A fairing pass stops after the lateral step, whatever DAMP says.
      {BODY | WING | HT | DAMP | FAIR,
       "M51O63/1 EXSUBT M19O23 M18O22 M27O33 M22O26 EXSUBT M20O24 EXSUBT M21O25 M28O34 "
       "M56O70 M23O27"},
      // Ground heights or power: nothing after the reset.
      {BODY | WING | NGH, "M51O63/1 EXSUBT"},
      {BODY | WING | PROP, "M51O63/1 EXSUBT"},
      {WING | JET | FAIR, "M51O63/1 EXSUBT"},
  };
  for (const Case& c : cases) EXPECT_EQ(joined(pass(c.in)), c.calls) << "flags " << c.in;
}

GTEST_TEST(SupersonicDriver, CompositeWingForcesTheComponentPages) {
  pass(BODY | WING | HT | DOUB);
  EXPECT_EQ(st().flolog.ival(flolog::LBUILD), 1);
  EXPECT_EQ(st().flolog.ival(flolog::LPART), 1);
  EXPECT_EQ(st().supdw.ival(supdw::NDWROW), 0);
  EXPECT_EQ(st().overly.ival(overly::IHTOFF), 0);
  pass(BODY | WING | HT);
  EXPECT_EQ(st().flolog.ival(flolog::LBUILD), 0);
  EXPECT_EQ(st().flolog.ival(flolog::LPART), 0);
}

}  // namespace
}  // namespace veldor
