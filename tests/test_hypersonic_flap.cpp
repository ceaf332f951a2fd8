// Hypersonic control effectiveness: the attached flap against the exact
// oblique shock and the reduced increments, the page of an HNDLTA 3 deck line
// by line, the altitude bands of the local flow, and the separated branches
// (turbulent separation point, laminar leading-edge separation) against
// their relations worked by hand.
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
constexpr double kRad = 57.29577951308232;

// Weak wave angle (degrees) of the exact theta-beta-M relation, gamma 1.4.
double exact_beta(double m, double theta_deg) {
  const double th = theta_deg / kRad;
  auto turn = [m](double b) {
    return std::atan(2.0 / std::tan(b) * (m * m * std::sin(b) * std::sin(b) - 1.0) /
                     (m * m * (1.4 + std::cos(2.0 * b)) + 2.0));
  };
  double lo = std::asin(1.0 / m), hi = lo;
  for (double b = lo; b < 1.5707; b += 1e-4)
    if (turn(b) > turn(hi)) hi = b;
  for (int k = 0; k < 200; ++k) {
    const double mid = (lo + hi) / 2.0;
    (turn(mid) < th ? lo : hi) = mid;
  }
  return lo * kRad;
}
double shock_pr(double m, double theta_deg) {
  const double sb = std::sin(exact_beta(m, theta_deg) / kRad);
  return (7.0 * m * m * sb * sb - 1.0) / 6.0;
}

// Set A at Mach 7 and 10.2 degrees: P = 4.49 (a published point), ML read
// linearly between the published 5.29 (9.91) and 3.56 (20.0).
constexpr double kP = 4.49;
const double kMl = 5.29 + (3.56 - 5.29) * (10.2 - 9.91) / (20.0 - 9.91);

std::string flap_deck() {
  return "CASEID HYPERSONIC FLAP\n $FLTCON NMACH=1.0,MACH=7.0,NALPHA=3.0,HYPERS=.TRUE.,RNNUB=1.0E6,\n"
         "   ALSCHD=-2.0,10.2,25.0$\n $OPTINS SREF=1.0,CBARR=1.0$\n"
         " $HYPEFF ALITD=40000.0,XHL=1.0,TWOTI=1.0,CF=1.0,HNDLTA=3.0,HDELTA=0.0,5.0,10.0$\nNEXT CASE";
}

// Attached flow, turbulent, CF = SREF = CBARR = 1: the flap pressure from the
// shock at the deflection, and the reduced forms dN = c qr Cf, dA = s qr Cf,
// dMN = -c^2 qr Cf / 2, dMA = -s^2 qr Cf / 2 (qr = (ML/M)^2 P): at 5 degrees
// beta 14.542, pr 1.85312 and 0.11125, 0.009733, -0.05541, -0.000424; at 10
// degrees pr 3.18565 and dN 0.28176; at 0 degrees all zero. Angles outside 0
// to 20 degrees and deflections beyond HNDLTA keep UNUSED.
GTEST_TEST(HypersonicFlap, AttachedFlapAgainstTheExactShock) {
  EXPECT_NEAR(exact_beta(kMl, 5.0), 14.542, 1e-3);
  EXPECT_NEAR(shock_pr(kMl, 5.0), 1.85312, 1e-5);
  EXPECT_NEAR(shock_pr(kMl, 10.0), 3.18565, 1e-5);
  Condition c({flap_deck()});
  ASSERT_TRUE(c.ok());
  const State& s = st();
  EXPECT_NEAR(s.bdata_hyp.r(bdata::hyp::P + 1), kP, 1e-6);
  EXPECT_NEAR(s.bdata_hyp.r(bdata::hyp::ML + 1), kMl, 1e-5);
  const double qr = (kMl / 7.0) * (kMl / 7.0) * kP;
  struct Row {
    double delta, dn, da, dmn, dma;
  };
  const Row rows[] = {{0.0, 0, 0, 0, 0}, {5.0, 0.11125, 0.009733, -0.05541, -0.000424}, {10.0, 0.28176, 0, 0, 0}};
  for (int k = 0; k < 3; ++k) {
    const double d = rows[k].delta / kRad, cf = (shock_pr(kMl, rows[k].delta) - 1.0) / (0.7 * kMl * kMl);
    const double f = k == 0 ? 0.0 : qr * cf;
    EXPECT_NEAR(s.ibody.r(iom::hyc::TABLE + (10 + k)), std::cos(d) * f, 2e-6) << k;
    EXPECT_NEAR(s.iwing.r(iom::hyc::TABLE + (10 + k)), std::sin(d) * f, 2e-6) << k;
    EXPECT_NEAR(s.iht.r(iom::hyc::TABLE + (10 + k)), -std::cos(d) * std::cos(d) * f / 2.0, 2e-6) << k;
    EXPECT_NEAR(s.ivt.r(iom::hyc::TABLE + (10 + k)), -std::sin(d) * std::sin(d) * f / 2.0, 2e-7) << k;
    if (rows[k].dn != 0.0) {
      EXPECT_NEAR(s.ibody.r(iom::hyc::TABLE + (10 + k)), rows[k].dn, 1e-5) << k;
    }
  }
  EXPECT_NEAR(s.iwing.r(iom::hyc::TABLE + 11), 0.009733, 1e-6);
  EXPECT_NEAR(s.iht.r(iom::hyc::TABLE + 11), -0.05541, 1e-5);
  EXPECT_NEAR(s.ivt.r(iom::hyc::TABLE + 11), -0.000424, 1e-6);
  for (std::size_t w = 0; w < 30; ++w) {
    const bool computed = w >= 10 && w < 13;
    if (computed) continue;
    EXPECT_EQ(s.ibody.r(iom::hyc::TABLE + w), UNUSED) << w;
    EXPECT_EQ(s.ivt.r(iom::hyc::TABLE + w), UNUSED) << w;
  }
  EXPECT_EQ(s.bdata_hyp.r(bdata::hyp::P + 0), UNUSED);  // the skipped angle's flow is not written
}

// The page of that deck: three blocks of the heading and two tables each,
// every row ten entries; the centre of pressure of the attached flap is
// -CF c / 2 for the normal force and CF s / 2 for the axial force, the zero
// deflection 3.40E+38, the skipped angles UNUSED over UNUSED.
GTEST_TEST(HypersonicFlap, ControlPageLineByLine) {
  Condition c({flap_deck()});
  ASSERT_TRUE(c.ok());
  const std::vector<std::string> lines = c.listing();
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != "                       AUTOMATED STABILITY AND CONTROL METHODS") ++at;
  ASSERT_LT(at + 56, lines.size());
  const std::string unused7 = " 1.00E-30 1.00E-30 1.00E-30 1.00E-30 1.00E-30 1.00E-30 1.00E-30";
  auto heading = [&](std::vector<std::string>& v) {
    v.insert(v.end(), {"                       AUTOMATED STABILITY AND CONTROL METHODS",
                       "  APRIL 1976 VERSION OF VELDOR", " AERODYNAMIC CONTROL EFFECTIVENESS AT HYPERSONIC SPEEDS"});
  };
  std::vector<std::string> want;
  heading(want);
  const std::string rows_n[] = {"-2.00E+00 1.00E-30 1.00E-30 1.00E-30" + unused7,
                                " 1.02E+01 0.00E+00 1.11E-01 2.82E-01" + unused7,
                                " 2.50E+01 1.00E-30 1.00E-30 1.00E-30" + unused7};
  EXPECT_EQ(lines[at + 0], want[0]);
  EXPECT_EQ(lines[at + 1], want[1]);
  EXPECT_EQ(lines[at + 2], want[2]);
  EXPECT_NE(lines[at + 3].find("HYPERSONIC FLAP"), std::string::npos);
  EXPECT_EQ(lines[at + 4], std::string(20, ' ') + "MACH NUMBER= 7.00" + std::string(57, ' ') + "REYNOLDS NO./FT= 0.10E+07");
  EXPECT_EQ(lines[at + 5], "");
  EXPECT_EQ(lines[at + 6], std::string(20, ' ') + "REF. AREA (FT2)=   1.000   LONG. REF. LENGTH(FT)=  1.000");
  EXPECT_EQ(lines[at + 7], " --INCREMENT IN NORMAL FORCE PER SPANWISE FOOT OF CONTROL------");
  EXPECT_EQ(lines[at + 8], "    DELTA=      0.0      5.0     10.0");
  EXPECT_EQ(lines[at + 9], "    alpha");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[at + 10 + i], rows_n[i]) << i;
  EXPECT_EQ(lines[at + 13], " --INCREMENT IN AXIAL FORCE PER SPANWISE FOOT OF CONTROL-------");
  EXPECT_EQ(lines[at + 17], " 1.02E+01 0.00E+00 9.73E-03 4.97E-02" + unused7);
  // Block 2: at 10 degrees qr Cf = 0.28176 / cos 10 = 0.28611, so -c^2 0.28611 / 2 =
  // -0.1387 and -s^2 0.28611 / 2 = -0.00431.
  EXPECT_EQ(lines[at + 19], want[0]);
  EXPECT_EQ(lines[at + 26], " -INCREMENT IN PITCHING MOMENT DUE TO NORMAL FORCE INCREMENT PER SPANWISE FOOT OF CONTROL---");
  EXPECT_EQ(lines[at + 30], " 1.02E+01 0.00E+00-5.54E-02-1.39E-01" + unused7);
  EXPECT_EQ(lines[at + 32], " --INCREMENT IN PITCHING MOMENT DUE TO AXIAL FORCE INCREMENT PER SPANWISE FOOT OF CONTROL---");
  EXPECT_EQ(lines[at + 36], " 1.02E+01 0.00E+00-4.24E-04-4.31E-03" + unused7);
  // Block 3: -CF c / 2 = -0.498, -0.492; CF s / 2 = 0.0436, 0.0868.
  EXPECT_EQ(lines[at + 38], want[0]);
  EXPECT_EQ(lines[at + 45], " ----- CENTER-OF-PRESSURE LOCATION OF NORMAL FORCE----------");
  EXPECT_EQ(lines[at + 48], "-2.00E+00 1.00E+00 1.00E+00 1.00E+00" + unused7);
  EXPECT_EQ(lines[at + 49], " 1.02E+01 3.40E+38-4.98E-01-4.92E-01" + unused7);
  EXPECT_EQ(lines[at + 51], " ----------CENTER-OF-PRESSURE LOCATION OF AXIAL FORCE---------");
  EXPECT_EQ(lines[at + 55], " 1.02E+01 3.40E+38 4.36E-02 8.68E-02" + unused7);
}

// The altitude bands of the local flow: set A at 50000 ft and below, halfway
// between A and B at 75000 ft, set F exactly at 300000 ft and alone above it.
GTEST_TEST(HypersonicFlap, LocalFlowByAltitudeBand) {
  using namespace hypchart;
  const float m = 7.0f, a = 10.0f;
  const float pa = TLINEX(hyp_p_a, m, a), pb = TLINEX(hyp_p_b, m, a), pf = TLINEX(hyp_p_f, 25.0f, a);
  const float ra = TLINEX(hyp_r_a, m, a), rb = TLINEX(hyp_r_b, m, a);
  EXPECT_FLOAT_EQ(hypersonic::HYPROP(0.0f, m, a).p, pa);
  EXPECT_FLOAT_EQ(hypersonic::HYPROP(50000.0f, m, a).p, pa);
  EXPECT_NEAR(hypersonic::HYPROP(75000.0f, m, a).p, (pa + pb) / 2.0f, 1e-5f);
  EXPECT_NEAR(hypersonic::HYPROP(75000.0f, m, a).r, (ra + rb) / 2.0f, 1e-6f);
  EXPECT_FLOAT_EQ(hypersonic::HYPROP(300000.0f, 25.0f, a).p, pf);
  EXPECT_FLOAT_EQ(hypersonic::HYPROP(400000.0f, 25.0f, a).p, pf);
  // Set A follows the perfect-gas shock at the deflection alpha: the shock
  // pressure ratio at Mach 7 and 10 degrees, 4.39, within 1.1 %.
  EXPECT_NEAR(pa, shock_pr(7.0, 10.0), 0.011 * shock_pr(7.0, 10.0));
}

hypersonic::FlapInput flap_input(float rnnub, bool laminar) {
  hypersonic::FlapInput in;
  in.mach = 7.0f;
  in.flow = hypersonic::HYPROP(40000.0f, 7.0f, 10.2f);
  in.rnnub = rnnub;
  in.xhl = 1.0f;
  in.twoti = 1.0f;
  in.cf = 1.0f;
  in.laminar = laminar;
  return in;
}

// The increments from the working quantities (per unit SREF and CBARR).
void expect_increments(const hypersonic::FlapResult& r, double delta_deg, double cf) {
  const double s = std::sin(delta_deg / kRad), c = std::cos(delta_deg / kRad);
  const double dp = r.cpp - r.cpl, df = r.cf_inf - r.cpp, l = cf - (r.lr + r.lq) / 2.0;
  const double q = (r.lq * r.lq + r.lr * r.lr + r.lq * r.lr) / 6.0;
  EXPECT_NEAR(r.dn, dp * (r.ls - r.lp / 2.0 + cf * c) + c * df * l, 1e-5);
  EXPECT_NEAR(r.da, (dp * cf + df * l) * s, 1e-5);
  EXPECT_NEAR(r.dmn, dp * (r.lp * r.lp / 6.0 + (r.ls * r.ls - r.lp * r.ls - cf * c * cf * c) / 2.0) -
                         c * c * df * (cf * cf / 2.0 - q), 1e-5);
  EXPECT_NEAR(r.dma, -s * s * (cf * cf * dp / 2.0 + df * (cf * cf / 2.0 - q)), 1e-5);
}

// Laminar flow at a local Mach number of 6 or below takes the mean of the
// shock and the isentropic compression; a negative deflection gives the Mach
// wave, pressure ratio 1 and no increments.
GTEST_TEST(HypersonicFlap, LaminarFlapPressureAndNegativeDeflection) {
  const hypersonic::FlapInput in = flap_input(1.0e4f, true);
  const double ml = in.flow.ml, ml2 = ml * ml, s = std::sin(2.0 / kRad);
  const hypersonic::FlapResult r = hypersonic::flap(in, 2.0f);
  ASSERT_FALSE(r.separated);
  EXPECT_NEAR(r.pr, (shock_pr(ml, 2.0) + std::pow(1.0 + 0.2 * ml2 * s / std::sqrt(ml2 - 1.0), 7.0)) / 2.0, 1e-4);
  hypersonic::FlapInput hot = in;
  hot.flow.ml = 8.0f;  // above 6: the shock alone
  EXPECT_NEAR(hypersonic::flap(hot, 2.0f).pr, shock_pr(8.0, 2.0), 1e-4);
  for (bool lam : {true, false}) {
    const hypersonic::FlapResult n = hypersonic::flap(flap_input(1.0e6f, lam), -5.0f);
    EXPECT_EQ(n.pr, 1.0f);
    EXPECT_EQ(n.dn, 0.0f);
    EXPECT_EQ(n.da, 0.0f);
    EXPECT_EQ(n.dmn, 0.0f);
    EXPECT_EQ(n.dma, 0.0f);
  }
}

// Turbulent separation ahead of the hinge (RNNUB 1E5, 30 degrees): the
// separated region from xs just reaches the hinge, xs + Ls'(xs) dbl(xs) =
// XHL; at ML >= 3.9 the plateau runs from xs to the hinge; K = ML delta above
// 2.4 and CF / Ls above 1 give Lr = 0.37 Ls; Lq = 0.
GTEST_TEST(HypersonicFlap, TurbulentSeparationAheadOfTheHinge) {
  const hypersonic::FlapInput in = flap_input(1.0e5f, false);
  const hypersonic::FlapResult r = hypersonic::flap(in, 30.0f);
  ASSERT_TRUE(r.separated);
  ASSERT_FALSE(r.leading_edge);
  const double ml = in.flow.ml, ml2 = ml * ml, rl = in.flow.r * 1.0e5;
  const double tau = 0.22 * (1.0 + 0.2 * ml2 * std::pow(0.72, 0.3333)) + 0.5 * 1.0 / in.flow.t + 0.28;
  const double xs = r.xs;
  const double cpl = 1.91 * std::pow(ml2 - 1.0, -0.309) / std::pow(xs * rl, 0.1), pp = 1.0 + 0.7 * ml2 * cpl;
  const double dbl = 0.154 * std::pow(xs, 0.85714) / std::pow(tau * rl, 0.142857);
  const double ls = 1100000.0 * std::pow((pp - 1.0) * std::pow(ml, -1.67), 8.55) * dbl;
  EXPECT_NEAR(xs + ls, 1.0, 2e-3);
  EXPECT_NEAR(r.ls, ls, 1e-3 * ls);
  EXPECT_NEAR(r.lp, 1.0 - xs, 1e-6);
  EXPECT_GT(ml * 30.0 / kRad, 2.4);
  EXPECT_NEAR(r.lr, 0.37 * r.ls, 1e-6);
  EXPECT_EQ(r.lq, 0.0f);
  EXPECT_NEAR(r.cpp, r.qr * cpl + r.cpl, 1e-4);
  expect_increments(r, 30.0, 1.0);
}

// Laminar separation at the leading edge (no crossing): Ls = XHL, Lp = 0,
// the plateau angle atan(Lr s / (Lr c + Ls)) with its shock pressure; the
// plateau line from the leading edge meets the flap at the reattachment, so
// Lq = Lr, unless Lr passes 2 CF, where nothing of the flap is left (Lq 0).
GTEST_TEST(HypersonicFlap, LaminarLeadingEdgeSeparation) {
  struct Case {
    float rnnub, delta;
  };
  for (const Case k : {Case{1.0e5f, 10.0f}, Case{1.0e4f, 10.0f}}) {
    SCOPED_TRACE(k.rnnub);
    const hypersonic::FlapInput in = flap_input(k.rnnub, true);
    const hypersonic::FlapResult r = hypersonic::flap(in, k.delta);
    ASSERT_TRUE(r.leading_edge);
    EXPECT_EQ(r.ls, 1.0f);
    EXPECT_EQ(r.lp, 0.0f);
    const double s = std::sin(k.delta / kRad), c = std::cos(k.delta / kRad);
    const double ths = kRad * std::atan(r.lr * s / (r.lr * c + 1.0));
    EXPECT_NEAR(r.theta_p, ths, 1e-4);
    const double ml = in.flow.ml;
    EXPECT_NEAR(r.cpp, r.qr * (shock_pr(ml, ths) - 1.0) / (0.7 * ml * ml) + r.cpl, 2e-4);
    EXPECT_NEAR(r.lq, std::min<double>(r.lr, std::max(0.0, 2.0 - r.lr)), 1e-3 * r.lr);
    expect_increments(r, k.delta, 1.0);
  }
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// DUMP HYP: the six dumps of the pass before its page, in the order F, BODY,
// HT, HYP, VT, WING; the HYP dump holds P, T, ML and R of each angle in its
// own record.
GTEST_TEST(HypersonicFlap, DumpsOfThePass) {
  std::string deck = flap_deck();
  deck.insert(deck.find(" $FLTCON"), "DUMP HYP\n");
  testing_supersonic::Condition c({deck});
  ASSERT_TRUE(c.ok());
  const std::vector<std::string> lines = c.listing();
  const char* labels[] = {"    F(  1)=", "BODY(  1)=", "  HT(  1)=", " HYP(  1)=", "  VT(  1)=", "WING(  1)="};
  std::size_t last = 0, page = 0;
  for (std::size_t k = 0; k < lines.size() && !page; ++k)
    if (lines[k] == " AERODYNAMIC CONTROL EFFECTIVENESS AT HYPERSONIC SPEEDS") page = k;
  for (const char* l : labels) {
    std::size_t at = 0;
    for (std::size_t k = last; k < lines.size() && !at; ++k)
      if (lines[k].find(l) != std::string::npos) at = k;
    EXPECT_GT(at, last) << l;
    EXPECT_LT(at, page) << l;
    last = at;
  }
  // P of the second angle (10.2 degrees) is dump entry 2: 4.49.
  bool p2 = false;
  for (const std::string& l : lines) p2 = p2 || l.find(" HYP(  2)= 4.49000E+00") != std::string::npos;
  EXPECT_TRUE(p2);
}

}  // namespace
}  // namespace veldor
