// The hypersonic body alone by impact theory through the program's input and
// dispatcher: the sharp cone against the closed Newtonian forms, shadowed
// shapes against a quadrature of the impact pressure round the body, the
// closed-form nose and flare slopes, the tabulated ogive nose against its own
// impact quadrature, and the noses that have no slope.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "deck_fixture.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic_fixture.hpp"

namespace veldor {
namespace {

using testing_supersonic::Condition;

constexpr float kRad = 57.29578f;
constexpr double kPi = 3.14159265358979;

// One body at Mach 6 with HYPERS and body METHOD 1, SREF the given area.
std::string hyp_deck(const std::string& body, const std::string& sref = "3.14159",
                     const std::string& angles = "NALPHA=3.0,ALSCHD=-8.0,0.0,8.0") {
  return "CASEID HYPERSONIC BODY\n $FLTCON NMACH=1.0,MACH=6.0,RNNUB=2.0E6,HYPERS=.TRUE.,\n   " + angles +
         "$\n $OPTINS SREF=" + sref + ",CBARR=1.0,BLREF=1.0$\n $SYNTHS XCG=3.0$\n $BODY " + body +
         ",METHOD=1.0$\nNEXT CASE";
}

// The sharp cone tan(theta) = 0.2, base radius 1, length 5.
const std::string kCone = "NX=3.0,X=0.0,2.5,5.0,R=0.0,0.5,1.0,BNOSE=1.0,BLN=5.0";

// Impact pressure Cp0 max(0, sin d cos a + cos d sin a cos phi)^2 on a
// frustum of inclination d, integrated round the body (phi) by the midpoint
// rule: the normal force per unit r dx, and the axial force per unit r dx.
struct Ring {
  double normal = 0.0, axial = 0.0;
};
Ring ring(double d, double a, double cp0) {
  Ring r;
  constexpr int kSteps = 20000;
  for (int j = 0; j < kSteps; ++j) {
    const double phi = 2.0 * kPi * (j + 0.5) / kSteps;
    const double w = std::max(0.0, std::sin(d) * std::cos(a) + std::cos(d) * std::sin(a) * std::cos(phi));
    const double cp = cp0 * w * w * 2.0 * kPi / kSteps;
    r.normal += cp * std::cos(phi);
    r.axial += cp * std::tan(d);
  }
  return r;
}

double cp0_of(double m) { return 1.833 * (1.0 - 0.4545 / (m * m)); }

// Below its half-angle the whole cone is wetted: CN = (Cp0 / 2) cos^2(theta)
// sin(2 alpha) A_b / SREF and CA(0) = Cp0 sin^2(theta) A_b / SREF (here
// A_b = SREF): 0.23984 and 0.069610 at 8 degrees; CA(8) = Cp0 (sin^2 theta
// cos^2 a + cos^2 theta sin^2 a / 2). The load grows as x along the cone; the
// trapezoid rule over the stations 0, 2.5, 5 takes the moment of (3 - x) x as
// 2.5 (0 + 1.25 - 10 / 2) = -9.375 against the load 2.5 (0 + 2.5 + 5 / 2) =
// 12.5, so CM / CN = -0.75 / CBARR. Cp0 lies within 0.6 % of the exact
// stagnation pressure coefficient behind a normal shock at Mach 6, 1.81806.
GTEST_TEST(HypersonicBody, SharpConeClosedForms) {
  Condition c({hyp_deck(kCone)});
  ASSERT_TRUE(c.ok());
  const State& s = st();
  const BigBlock& b = s.ibody;
  EXPECT_NEAR(b.r(iom::CN + 2), 0.23984f, 1e-5f);
  EXPECT_NEAR(b.r(iom::CN + 0), -0.23984f, 1e-5f);
  EXPECT_NEAR(b.r(iom::CN + 1), 0.0f, 1e-7f);
  EXPECT_NEAR(b.r(iom::CA + 1), 0.069610f, 1e-5f);
  const double cp0 = cp0_of(6.0), t2 = 0.04 / 1.04, c2 = 1.0 / 1.04, sa = std::sin(8.0 / kRad);
  EXPECT_NEAR(b.r(iom::CA + 2), cp0 * (t2 * (1.0 - sa * sa) + c2 * sa * sa / 2.0), 1e-5);
  EXPECT_NEAR(b.r(iom::CA + 0), b.r(iom::CA + 2), 1e-7f);
  EXPECT_NEAR(b.r(iom::CM + 2) / b.r(iom::CN + 2), -0.75f, 1e-5f);
  // Exact pitot pressure behind a normal shock, gamma 1.4, Mach 6.
  const double m2 = 36.0;
  const double p02 = std::pow(1.2 * m2, 3.5) * std::pow(6.0 / (7.0 * m2 - 1.0), 2.5);
  const double exact = (p02 - 1.0) / (0.7 * m2);
  EXPECT_NEAR(exact, 1.81806, 1e-5);
  EXPECT_NEAR(s.supbod.r(supbod::CP0), exact, 0.006 * exact);
  // Lift and drag from the normal and axial forces at the signed angle.
  for (int i = 0; i < 3; ++i) {
    const float g = s.flgtcd.r(flgtcd::ALSCHD + i) / kRad;
    EXPECT_NEAR(b.r(iom::CL + i), b.r(iom::CN + i) * std::cos(g) - b.r(iom::CA + i) * std::sin(g), 1e-6f);
    EXPECT_NEAR(b.r(iom::CD + i), b.r(iom::CN + i) * std::sin(g) + b.r(iom::CA + i) * std::cos(g), 1e-6f);
  }
}

// Above the half-angle the lee side of the cone is shadowed, and a cylinder
// is wetted on its windward half only: both against the quadrature of the
// impact pressure round the body. The cone's load per unit length grows as
// r, so l Int r dx = l^2 tan(theta) / 2; the cylinder's is R l.
GTEST_TEST(HypersonicBody, ShadowedShapesAgainstQuadrature) {
  struct Case {
    const char* what;
    std::string body;
    double d;        // surface inclination, radians
    double r_dx;     // Int r dx over the body
  };
  const Case cases[] = {
      {"cone 16 and 20 degrees", kCone, std::atan(0.2), 2.5},
      {"cylinder", "NX=3.0,X=0.0,2.5,5.0,R=1.0,1.0,1.0,BNOSE=1.0,BLN=5.0,DS=0.0", 0.0, 5.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Condition c({hyp_deck(k.body, "3.14159", "NALPHA=3.0,ALSCHD=0.0,16.0,20.0")});
    ASSERT_TRUE(c.ok());
    const State& s = st();
    const double cp0 = s.supbod.r(supbod::CP0);
    for (int i = 1; i < 3; ++i) {
      const double a = s.flgtcd.r(flgtcd::ALSCHD + i) / kRad;
      const Ring q = ring(k.d, a, cp0);
      EXPECT_NEAR(s.ibody.r(iom::CN + i), q.normal * k.r_dx / 3.14159, 2e-5) << i;
      EXPECT_NEAR(s.ibody.r(iom::CA + i), q.axial * k.r_dx / 3.14159, 2e-5) << i;
    }
  }
}

// Closed-form slopes per degree on SREF: the sharp cone 2 cos^2(theta) A_b
// (the per-angle slope Cp0 cos^2(theta) with Cp max 2), its centre of
// pressure 2 / (3 cos^2 theta) of its length where the surface normals of the
// load meet the axis; a flare from d_A 2 to d_B 2.8 adds the impact slope of
// its windward face, 2 cos^2(theta_B) (A_B - A_A).
GTEST_TEST(HypersonicBody, ClosedFormSlopesOfNoseAndFlare) {
  Condition c({hyp_deck("NX=5.0,X=0.0,2.5,5.0,6.0,7.0,R=0.0,0.5,1.0,1.2,1.4,BNOSE=1.0,BLN=5.0,BLA=0.0")});
  ASSERT_TRUE(c.ok());
  const Supbod& b = st().supbod;
  const float c2 = 1.0f / 1.04f, ab = 3.14159f;  // cos^2 of both frusta, SREF = A_b of the nose
  EXPECT_NEAR(b.r(supbod::CNAHN), 2.0f * c2, 1e-6f);
  EXPECT_NEAR(b.r(supbod::XCPHN), 2.0f / (3.0f * c2), 1e-6f);
  EXPECT_NEAR(b.r(supbod::CNANOS) * kRad, 2.0f * c2, 1e-5f);
  EXPECT_NEAR(b.r(supbod::CMANOS) * kRad, 2.0f * c2 * (3.0f - 5.0f * 2.0f / (3.0f * c2)), 1e-4f);
  EXPECT_NEAR(b.r(supbod::THFL), std::atan(0.2f), 1e-6f);
  const float flare = 2.0f * c2 * (1.96f - 1.0f);
  EXPECT_NEAR(b.r(supbod::CNAFL) * kRad, flare, 1e-5f);
  EXPECT_GT(b.r(supbod::CNAFL), 0.0f);
  EXPECT_NEAR(b.r(supbod::CNA) * kRad, 2.0f * c2 * 1.96f * ab / 3.14159f, 2e-5f);
  EXPECT_NEAR(b.r(supbod::CMA), b.r(supbod::CMAFL) + b.r(supbod::CMAAFT) + b.r(supbod::CMANOS), 1e-7f);
  // The flare's load acts behind its start, so its moment about XCG (ahead
  // of it) is nose down.
  EXPECT_LT(b.r(supbod::CMAFL), 0.0f);
}

// An ogive nose (BNOSE 2) reads the impact chart: against the impact
// quadrature of the tangent ogive of fineness 3, (2 / A_b) Int cos^2(delta) dA
// = 1.929 per radian, and its centre of pressure at 0.468 of its length.
GTEST_TEST(HypersonicBody, OgiveNoseAgainstImpactQuadrature) {
  // Tangent ogive of base radius 1 and length 6: radius of curvature 18.5.
  double cna = 0.0, nn = 0.0, mm = 0.0;
  const double rho = 18.5, len = 6.0;
  constexpr int kSteps = 20000;
  for (int j = 0; j < kSteps; ++j) {
    const double x = len * (j + 0.5) / kSteps, u = len - x;
    const double r = std::sqrt(rho * rho - u * u) + 1.0 - rho;
    const double t = u / std::sqrt(rho * rho - u * u);
    const double c2 = 1.0 / (1.0 + t * t), dx = len / kSteps;
    cna += 2.0 * c2 * 2.0 * kPi * r * t * dx / kPi;
    nn += r * t * c2 * dx;
    mm += x * r * t * c2 * dx;
  }
  Condition c({hyp_deck("NX=3.0,X=0.0,3.0,6.0,R=0.0,0.75,1.0,BNOSE=2.0,BLN=6.0")});
  ASSERT_TRUE(c.ok());
  const Supbod& b = st().supbod;
  EXPECT_NEAR(b.r(supbod::CNAHN), cna, 0.003 * cna);
  EXPECT_NEAR(b.r(supbod::XCPHN), mm / nn / len, 0.0015);
  EXPECT_FLOAT_EQ(b.r(supbod::CNAHN), 1.93f);  // the published point
}

// A nose without BLN, with no diameter or as blunt as a hemisphere has no
// impact slope: a message, the body slopes unavailable (NDM downstream), the
// per-angle forces still integrated and finite.
GTEST_TEST(HypersonicBody, NosesWithoutASlope) {
  const std::string cases[] = {
      "NX=3.0,X=0.0,2.5,5.0,R=0.0,0.5,1.0,BNOSE=1.0",
      "NX=3.0,X=0.0,2.5,5.0,R=0.0,0.5,1.0,BNOSE=1.0,BLN=0.0",
      "NX=3.0,X=0.0,0.5,5.0,R=0.0,0.5,0.5,BNOSE=1.0,BLN=0.5,DS=1.0",
  };
  for (const std::string& body : cases) {
    SCOPED_TRACE(body);
    Condition c({hyp_deck(body)});
    ASSERT_TRUE(c.ok());
    const State& s = st();
    EXPECT_EQ(s.supbod.r(supbod::CNA), UNUSED);
    EXPECT_EQ(s.supbod.r(supbod::CMA), UNUSED);
    bool told = false;
    for (const std::string& line : c.listing())
      told = told || line.find("THE BODY CNA AND CMA ARE NOT AVAILABLE") != std::string::npos;
    EXPECT_TRUE(told);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(std::isfinite(s.ibody.r(iom::CN + i))) << i;
      EXPECT_TRUE(std::isfinite(s.ibody.r(iom::CA + i))) << i;
    }
    EXPECT_GT(s.ibody.r(iom::CN + 2), 0.0f);
  }
  // Without the reference area (which the input checks ask for) nothing is
  // computed, and the message says so.
  Condition c({hyp_deck(kCone)});
  ASSERT_TRUE(c.ok());
  st().option.set(option::SREF, UNUSED);
  st().ibody.fill(iom::CN, UNUSED);
  M26O32();
  EXPECT_EQ(st().ibody.r(iom::CN + 2), UNUSED);
  bool told = false;
  for (const std::string& line : c.listing())
    told = told || line.find("IMPACT-THEORY BODY NEEDS SREF AND CBARR") != std::string::npos;
  EXPECT_TRUE(told);
}

// The body-alone page of an ogive-cylinder-flare body at Mach 8, pinned
// (scripts/pin-pages.sh): the force identities on every row, and impact
// theory's symmetry in the angle, CN and CM odd, CA and CD even.
GTEST_TEST(HypersonicBody, BodyAlonePage) {
  using namespace testing_deck;
  const auto page = pinned_page("tests/data/hypersonic_body.inp", "hypersonic_body", "VELDOR BODY ALONE CONFIGURATION",
                                "tests/data/hypersonic_body_page.txt");
  EXPECT_EQ(golden::check_force_rows(page, "hypersonic body"), 7);
  std::vector<std::string> rows;
  for (const std::string& l : page)
    if (l.rfind("   -4.0", 0) == 0 || l.rfind("    4.0", 0) == 0) rows.push_back(l);
  ASSERT_EQ(rows.size(), 2u);
  auto col = [](const std::string& l, std::size_t a, std::size_t n) { return std::stof(l.substr(a, n)); };
  EXPECT_EQ(col(rows[0], 7, 9), col(rows[1], 7, 9));      // CD
  EXPECT_EQ(col(rows[0], 16, 9), -col(rows[1], 16, 9));   // CL
  EXPECT_EQ(col(rows[0], 25, 10), -col(rows[1], 25, 10)); // CM
  EXPECT_EQ(col(rows[0], 44, 9), col(rows[1], 44, 9));    // CA
}

}  // namespace
}  // namespace veldor
