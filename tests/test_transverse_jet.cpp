// Transverse-jet control: the jet constants against their closed forms, a
// three-point deck worked by hand from the free-stream pressure in lb/in**2
// (the local pressures, the force coefficient, the sonic factor read between
// its published points, the thrust, the jet pressures, the propellant weight
// and the separation correction), the page line by line and the dumps of DUMP
// CASE.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controls/hypersonic_charts.hpp"
#include "controls/hypersonic_control.hpp"
#include "lookup/lookup.hpp"
#include "supersonic_fixture.hpp"

namespace veldor {
namespace {

using testing_supersonic::Condition;

// gamma 1.4, ME 2: c* = 2.4 (1 / 1.2)^3.5 = 1.267876; M* = sqrt(2.4 4 /
// (0.4 4 + 2)) = sqrt(8 / 3) = 1.632993; at psi 0 K = Ks - 1 + (M* + 1 / M*)
// / 2 = Ks + 0.122683. The turbulent plateau takes the lower polynomial at a
// local Mach number of exactly 5.
GTEST_TEST(TransverseJet, JetConstantsAndAmplification) {
  const hypersonic::JetConstants j = hypersonic::jet_constants(1.4f, 2.0f);
  EXPECT_NEAR(j.cstar, 1.267876f, 2e-6f);
  EXPECT_NEAR(j.mstar, 1.632993f, 2e-6f);
  for (float ks : {1.0f, 2.5f})
    EXPECT_NEAR(hypersonic::amplification(ks, 1.4f, j.mstar, 0.0f), ks + 0.122683f, 2e-6f) << ks;
  // psi 90: (Ks - 1)(1 + M* 1.4 / 2.4) and no momentum term.
  EXPECT_NEAR(hypersonic::amplification(2.0f, 1.4f, j.mstar, 90.0f), 1.0f + j.mstar * 1.4f / 2.4f, 1e-5f);
  EXPECT_NEAR(hypersonic::turbulent_plateau(5.0f), 0.0061f * 125 - 0.0509f * 25 + 0.481f * 5 + 0.41f, 1e-5f);
  EXPECT_NEAR(hypersonic::turbulent_plateau(10.0f), -3.0e-5f * 1000 + 0.0014f * 100 - 0.0232f * 10 + 0.2257f, 1e-6f);
}

std::string jet_deck(const std::string& extra = "", const std::string& isp = "250.0") {
  return "CASEID REACTION JET\n" + extra +
         " $FLTCON NMACH=1.0,MACH=10.0,NALT=1.0,ALT=100000.0,NALPHA=1.0,ALSCHD=0.0$\n"
         " $OPTINS SREF=10.0,CBARR=2.0$\n"
         " $TRNJET NT=3.0,TIME=0.0,1.0,2.0,FC=100.0,200.0,150.0,ALPHA=0.0,5.0,10.0,\n"
         "   ME=2.0,ISP=" + isp + ",SPAN=1.0,PHE=0.0,GP=1.4,CC=0.95,LFP=5.0$\nNEXT CASE";
}

// The three turbulent time points worked by hand: p = PINF / 144 in lb/in**2,
// q = 0.7 p M^2, pl = kp p, ql = kq q, CF = FC / (LFP SPAN ql 144), CFc =
// 1.268 CF / c*, Ks read linearly on the published Mach-20 row, K = Ks +
// 0.122683, thrust FC / K; the throat width makes the jet pressure of the
// point of largest thrust its minimum jet pressure scaled by the largest
// thrust over it; the propellant weight is the running trapezoid of the mass
// flow thrust / ISP.
GTEST_TEST(TransverseJet, ThreePointsWorkedByHand) {
  Condition c({jet_deck()});
  ASSERT_TRUE(c.ok());
  const State& s = st();
  const BigBlock& b = s.ibody;
  const float p = s.flgtcd.r(flgtcd::PINF) / 144.0f, q = 0.7f * p * 100.0f;
  EXPECT_NEAR(s.supdw.r(supdw::jet::QINF), q, 1e-6f * q);
  const float fc[3] = {100, 200, 150}, alpha[3] = {0, 5, 10};
  const float cg40[] = {4.0e-5f, 1.0e-4f, 2.0e-4f, 4.0e-4f, 0.002f, 0.006f, 0.01f, 0.02f, 0.04f, 0.1f};
  const float k40[] = {3.08f, 2.92f, 2.78f, 2.62f, 2.21f, 1.92f, 1.8f, 1.65f, 1.49f, 1.28f};
  float tv[3], pjmin[3];
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const float kp = TLINEX(hypchart::fig_63230, 10.0f, alpha[i]), kq = TLINEX(hypchart::fig_63231, 10.0f, alpha[i]);
    EXPECT_NEAR(b.r(iom::tj::PL + i), kp * p, 1e-6f * kp * p);
    const float ql = kq * q;
    EXPECT_NEAR(b.r(iom::tj::QL + i), ql, 1e-6f * ql);
    const float cf = fc[i] / (5.0f * 1.0f * ql * 144.0f);
    EXPECT_NEAR(b.r(iom::tj::CF + i), cf, 1e-5f * cf);
    const float cfc = 1.268f * cf / 1.267876f;
    EXPECT_NEAR(b.r(iom::tj::CFC + i), cfc, 1e-5f * cfc);
    int j = 0;
    while (cg40[j + 1] < cfc) ++j;
    const float ks = k40[j] + (k40[j + 1] - k40[j]) * (cfc - cg40[j]) / (cg40[j + 1] - cg40[j]);
    EXPECT_NEAR(b.r(iom::tj::KS + i), ks, 1e-4f);
    EXPECT_NEAR(b.r(iom::tj::K + i), ks + 0.122683f, 1e-4f);
    tv[i] = fc[i] / b.r(iom::tj::K + i);
    EXPECT_NEAR(b.r(iom::tj::TVAC + i), tv[i], 1e-4f);
    pjmin[i] = b.r(iom::tj::PJMIN + i);
    EXPECT_NEAR(pjmin[i], b.r(iom::tj::PL + i) * b.r(iom::tj::PRMIN + i), 1e-5f * pjmin[i]);
    EXPECT_NEAR(b.r(iom::tj::MDOT + i), tv[i] / 250.0f, 1e-6f);
    // Turbulent separation correction, f = 1 - 1 / K.
    const float k = b.r(iom::tj::K + i), f = 1.0f - 1.0f / k;
    const float pp = hypersonic::turbulent_plateau(b.r(iom::tj::ML + i));
    EXPECT_NEAR(b.r(iom::tj::KSEP + i), f * (cf * (-f / 2.0f) / pp + 1.0f) + (1.0f - f), 1e-5f);
    EXPECT_EQ(s.supdw.r(supdw::jet::KAMP + i), k);
  }
  const float tmax = std::max({tv[0], tv[1], tv[2]}), pmax = std::max({pjmin[0], pjmin[1], pjmin[2]});
  const float bb = 1.0f * 1.267876f * 0.95f * 12.0f, w = tmax / (pmax * bb);
  EXPECT_NEAR(s.supdw.r(supdw::jet::WTHR), w, 1e-5f * w);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(b.r(iom::tj::PJ + i), tv[i] * pmax / tmax, 1e-4f * pmax) << i;
  EXPECT_EQ(b.r(iom::tj::WPROP), 0.0f);
  EXPECT_NEAR(b.r(iom::tj::WPROP + 1), (tv[0] + tv[1]) / 2.0f / 250.0f, 1e-6f);
  EXPECT_NEAR(b.r(iom::tj::WPROP + 2), (tv[0] + 2.0f * tv[1] + tv[2]) / 2.0f / 250.0f, 1e-6f);
  for (int i = 3; i < 10; ++i) EXPECT_EQ(b.r(iom::tj::K + i), UNUSED) << i;
}

// A laminar time point reads the sonic factor across the Reynolds-number
// sheets: at Re between 1E6 and 1E7, linear in Re between the 35B and 35C
// readings at CFc (each sheet's published Mach-20 row). Its separation
// correction takes a plateau 1.6 / (xs (Ml^2 - 1))^0.25 with xs between the
// shortest and the longest separation length, 0.2 Re 0.75^9 and 0.2 Re.
GTEST_TEST(TransverseJet, LaminarTimePoint) {
  float turbulent_k = 0.0f;
  {
    Condition c({jet_deck()});
    ASSERT_TRUE(c.ok());
    turbulent_k = st().ibody.r(iom::tj::K + 1);
  }
  Condition l({"CASEID REACTION JET\n $FLTCON NMACH=1.0,MACH=10.0,NALT=1.0,ALT=100000.0,NALPHA=1.0,ALSCHD=0.0$\n"
               " $OPTINS SREF=10.0,CBARR=2.0$\n"
               " $TRNJET NT=3.0,TIME=0.0,1.0,2.0,FC=100.0,200.0,150.0,ALPHA=0.0,5.0,10.0,\n"
               "   LAMNRJ=.FALSE.,.TRUE.,.FALSE.,\n"
               "   ME=2.0,ISP=250.0,SPAN=1.0,PHE=0.0,GP=1.4,CC=0.95,LFP=5.0$\nNEXT CASE"});
  ASSERT_TRUE(l.ok());
  const BigBlock& b = st().ibody;
  const float re = b.r(iom::tj::RL + 1), cfc = b.r(iom::tj::CFC + 1), ml = b.r(iom::tj::ML + 1);
  ASSERT_GT(re, 1.0e6f);
  ASSERT_LT(re, 1.0e7f);
  const float kb = TLINEX(hypchart::fig_6_3_2_35B, 20.0f, cfc), kc = TLINEX(hypchart::fig_6_3_2_35C, 20.0f, cfc);
  EXPECT_NEAR(b.r(iom::tj::KS + 1), kb + (kc - kb) * (re - 1.0e6f) / 9.0e6f, 1e-4f);
  EXPECT_NE(b.r(iom::tj::K + 1), turbulent_k);
  const float k = b.r(iom::tj::K + 1), f = 1.0f - 1.0f / k, cf = b.r(iom::tj::CF + 1);
  auto corrected = [&](float xs) {
    return f * (cf * (-f / 2.0f) / (1.6f / std::pow(xs * (ml * ml - 1.0f), 0.25f)) + 1.0f) + (1.0f - f);
  };
  const float lo = corrected(0.2f * re * std::pow(0.75f, 9.0f)), hi = corrected(0.2f * re);
  EXPECT_GE(b.r(iom::tj::KSEP + 1), std::min(lo, hi) - 1e-5f);
  EXPECT_LE(b.r(iom::tj::KSEP + 1), std::max(lo, hi) + 1e-5f);
}

// Without a specific impulse there is no mass flow nor propellant weight:
// those rows stay UNUSED; the thrust and pressures are still computed.
GTEST_TEST(TransverseJet, NoSpecificImpulse) {
  Condition c({jet_deck("", "0.0")});
  ASSERT_TRUE(c.ok());
  const BigBlock& b = st().ibody;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.r(iom::tj::MDOT + i), UNUSED) << i;
    EXPECT_EQ(b.r(iom::tj::WPROP + i), UNUSED) << i;
    EXPECT_GT(b.r(iom::tj::TVAC + i), 0.0f) << i;
  }
}

// A jet without its gas, slot or surface data, or a flap without its
// reference or lengths, is told and computes nothing; the pages print.
GTEST_TEST(TransverseJet, MissingInputsAreTold) {
  struct Case {
    std::string deck, what, with, line;
  };
  const std::string jet = "***** TRNJET NEEDS GP ABOVE 1, ME, LFP, SPAN, CC, PHE AND PINF";
  const std::string flap = "***** HYPEFF NEEDS SREF, CBARR, XHL, CF AND TWOTI ABOVE 0";
  const std::string hyp =
      "CASEID FLAP\n $FLTCON NMACH=1.0,MACH=7.0,NALPHA=1.0,HYPERS=.TRUE.,RNNUB=1.0E6,ALSCHD=5.0$\n"
      " $OPTINS SREF=1.0,CBARR=1.0$\n $HYPEFF ALITD=40000.0,XHL=1.0,TWOTI=4.0,CF=0.25,HNDLTA=1.0,\n"
      "   HDELTA=10.0$\nNEXT CASE";
  const Case cases[] = {{jet_deck(), "GP=1.4,", "GP=1.0,", jet},
                        {jet_deck(), "LFP=5.0", "LFP=0.0", jet},
                        {jet_deck(), "PHE=0.0,", "", jet},
                        {hyp, " $OPTINS SREF=1.0,CBARR=1.0$\n", "", flap},
                        {hyp, "CF=0.25,", "", flap}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string deck = c.deck;
    deck.replace(deck.find(c.what), c.what.size(), c.with);
    Condition run({deck});
    ASSERT_TRUE(run.ok());
    bool told = false;
    for (const std::string& l : run.listing()) told = told || l.find(c.line) != std::string::npos;
    EXPECT_TRUE(told);
    EXPECT_EQ(st().ibody.r(iom::tj::K), UNUSED);  // word 71: nor a flap increment
    EXPECT_EQ(st().ibody.r(iom::hyc::TABLE), UNUSED);
  }
}

// The page of the deck: title, subtitle, case title, then one line per row
// with three values; DUMP CASE puts the F, FLC and JET dumps before it.
GTEST_TEST(TransverseJet, PageLineByLineAndDumps) {
  Condition c({jet_deck("DUMP CASE\n")});
  ASSERT_TRUE(c.ok());
  const std::vector<std::string> lines = c.listing();
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find("SPECIAL CONTROL METHODS") == std::string::npos) ++at;
  ASSERT_LT(at + 18, lines.size());
  // (75H takes the text and three of its four trailing blanks.)
  EXPECT_EQ(lines[at - 1], "1" + std::string(26, ' ') +
                               "AUTOMATED STABILITY AND CONTROL METHODS PER APRIL 1976 VERSION OF VELDOR   ");
  EXPECT_EQ(lines[at], std::string(53, ' ') + "SPECIAL CONTROL METHODS");
  EXPECT_EQ(lines[at + 1], std::string(47, ' ') + "TRANSVERSE-JET CONTROL EFFECTIVENESS");
  EXPECT_NE(lines[at + 2].find("REACTION JET"), std::string::npos);
  EXPECT_EQ(lines[at + 3], "0 TIME (SEC)" + std::string(22, ' ') + "0.0       1.0       2.0");
  EXPECT_EQ(lines[at + 4], "0 CONTROL FORCE (LB)           0.100E+03 0.200E+03 0.150E+03");
  EXPECT_EQ(lines[at + 9], "0 BOUNDARY LAYER                 TURB      TURB      TURB");
  const char* labels[] = {"0 LOCAL MACH NO.", "0 REYNOLDS NO.", "0 LOCAL PRESSURE (LB/IN2)", "0 DYNAMIC PRESSURE (LB/IN2)",
                          "0 BOUNDARY LAYER", "0 CONTROL-FORCE COEFF.", "0 CORRECTED FORCE COEFF.",
                          "0 SONIC AMPLIFICATION FACTOR", "0 AMPLIFICATION FACTOR", "0 VACUUM THRUST (LB)",
                          "0 MIN. PRESSURE RATIO", "0 MIN. JET PRESSURE (LB/IN2)", "0 JET PRESSURE (LB/IN2)",
                          "0 MASS-FLOW RATE (LB/SEC)", "0 PROPELLANT WEIGHT (LB)"};
  for (std::size_t k = 0; k < 15; ++k) EXPECT_EQ(lines[at + 5 + k].rfind(labels[k], 0), 0u) << labels[k];
  EXPECT_EQ(lines[at + 20], "1");
  // The dumps come first, in the order F, FLC, IOM, JET.
  std::size_t f = 0, flc = 0, iom = 0, jet = 0;
  for (std::size_t k = 0; k < at; ++k) {
    if (!f && lines[k].find("    F(  1)=") != std::string::npos) f = k;
    if (!flc && lines[k].find(" FLC(  1)=") != std::string::npos) flc = k;
    if (!iom && lines[k].find(" IOM(  1)=") != std::string::npos) iom = k;
    if (!jet && lines[k].find(" JET(  1)=") != std::string::npos) jet = k;
  }
  EXPECT_GT(f, 0u);
  EXPECT_GT(flc, f);
  EXPECT_GT(iom, flc);
  EXPECT_GT(jet, iom);
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// HYPEFF and TRNJET in one case: each pass reads its own inputs and prints
// its page; the jet rows of the time points beyond NT are UNUSED although the
// flap increments of the pass before filled those words of IBODY.
GTEST_TEST(TransverseJet, WithTheHypersonicFlapInOneCase) {
  testing_supersonic::Condition c(
      {"CASEID JET AND FLAP\n $FLTCON NMACH=1.0,MACH=10.0,NALT=1.0,ALT=100000.0,HYPERS=.TRUE.,\n"
       "   NALPHA=10.0,ALSCHD=0.0,2.0,4.0,6.0,8.0,10.0,12.0,14.0,16.0,18.0$\n"
       " $OPTINS SREF=10.0,CBARR=2.0$\n"
       " $HYPEFF ALITD=100000.0,XHL=1.0,TWOTI=1.0,CF=1.0,HNDLTA=10.0,\n"
       "   HDELTA=1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0,9.0,10.0$\n"
       " $TRNJET NT=3.0,TIME=0.0,1.0,2.0,FC=100.0,200.0,150.0,ALPHA=0.0,5.0,10.0,\n"
       "   ME=2.0,ISP=250.0,SPAN=1.0,PHE=0.0,GP=1.4,CC=0.95,LFP=5.0$\nNEXT CASE"});
  ASSERT_TRUE(c.ok());
  const State& s = st();
  for (int i = 3; i < 10; ++i) {
    EXPECT_EQ(s.ibody.r(iom::tj::K + i), UNUSED) << i;
    EXPECT_EQ(s.ibody.r(iom::tj::TVAC + i), UNUSED) << i;
  }
  EXPECT_NE(s.iwing.r(iom::hyc::TABLE + 99), UNUSED);  // the flap's axial force stays
  EXPECT_EQ(s.flapin_hyp.r(flapin::CF), 1.0f);
  EXPECT_EQ(s.flapin_tj.r(flapin::FC), 100.0f);
  int pages = 0, flap = 0;
  for (const std::string& l : c.listing()) {
    pages += l.find("TRANSVERSE-JET CONTROL EFFECTIVENESS") != std::string::npos;
    flap += l == " AERODYNAMIC CONTROL EFFECTIVENESS AT HYPERSONIC SPEEDS";
  }
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(flap, 3);
}

}  // namespace
}  // namespace veldor
