// Symmetric span loading of a lifting surface by a four-station lifting-line
// solution (Multhopp stations 0.924, 0.707, 0.383 and 0 of the semi-span, with
// a sweep correction): the influence matrix, its determinant and the solution
// of the 4 x 4 system by Cramer's rule, and the loads due to unit angle of
// attack over inboard parts of the span that the flap moment and the flap
// drag integrate.
#include <cmath>

#include "blocks/constants.hpp"
#include "controls/controls.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

// Influence coefficients of the four solution stations.
constexpr float kC3[4] = {0.92388f, 0.70711f, 0.38268f, 1.0e-5f};
constexpr float kC1[16] = {-0.07612f, 1.0e-5f,   0.21677f,  0.5412f,  -0.29289f, -0.21677f,
                           1.0e-5f,   0.32443f,  -0.61732f, -0.5412f, -0.32443f, 1.0e-5f,
                           -1.0f,     -0.92388f, -0.70711f, -0.38267f};
constexpr float kC2[16] = {1.92388f, 1.84776f, 1.63099f, 1.30656f, 1.70711f, 1.63099f,
                           1.41422f, 1.08979f, 1.38268f, 1.30655f, 1.08979f, 0.76536f,
                           1.0f,     0.92388f, 0.70711f, 0.38267f};
// Diagonal tables fn(row).
constexpr float kF[4][4] = {{5.2262f, 1.036f, 0.0f, 0.11208f},
                            {1.91433f, 2.8284f, 0.91418f, 0.0f},
                            {0.0f, 1.1944f, 2.1634f, 1.5772f},
                            {0.14645f, 0.0f, 0.85357f, 2.0f}};

// Right-hand sides, the angle of attack at the four solution stations
// (outboard first) for unit angle over the span from the root to 0.195, 0.556
// and 0.831, and over the whole span.
constexpr float kRhs[4][4] = {{-0.017f, 0.029f, -0.014f, 0.988f},
                              {0.032f, -0.003f, 0.994f, 0.976f},
                              {-0.041f, 1.021f, 0.955f, 1.04f},
                              {1.0f, 1.0f, 1.0f, 1.0f}};

// Weights of the loads at the intermediate stations 0.195, 0.556, 0.831 and
// 0.981 on the four solution values (solution order), per partial-span
// right-hand side.
constexpr float kCn[3][4][4] = {
    {{0.0577538f, -0.158549f, 0.61908f, 0.516288f},
     {-0.133219f, 0.590311f, 0.637629f, -0.0981273f},
     {0.528724f, 0.697962f, -0.224355f, 0.0517761f},
     {0.818408f, -0.298992f, 0.15508f, 0.0385127f}},
    {{0.0452305f, -0.119637f, 0.437511f, 0.632098f},
     {-0.153301f, 0.654505f, 0.662126f, -0.176528f},
     {0.530189f, 0.674349f, -0.203304f, 0.0811657f},
     {0.831994f, -0.292861f, 0.142265f, 0.0612064f}},
    {{0.032386f, -0.0783725f, 0.42121f, 0.63657f},
     {-0.134534f, 0.5255f, 0.781286f, -0.217888f},
     {0.587144f, 0.683239f, -0.302292f, 0.126422f},
     {0.780245f, -0.251273f, 0.179387f, 0.0807313f}}};

// Solution stations root first with the tip, and the nine load stations.
constexpr float kSolStations[5] = {0.0f, 0.383f, 0.707f, 0.924f, 1.0f};
constexpr float kMidStations[4] = {0.195f, 0.556f, 0.831f, 0.981f};
constexpr float kLoadStations[9] = {0.0f,  0.195f, 0.383f, 0.556f, 0.707f,
                                    0.831f, 0.924f, 0.981f, 1.0f};
// Flap-end positions of the tabulated partial-span loads.
constexpr float kFlapEnds[5] = {0.0f, 0.195f, 0.556f, 0.831f, 1.0f};

// Determinant of a 3 x 3 matrix given by its rows.
float det3(float a, float b, float c, float d, float e, float f, float g, float h, float i) {
  return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

}  // namespace

void AGENR(const float (&s)[4], float sweep_deg, float (&a)[16]) {
  const float t = std::tan(sweep_deg / RAD);
  for (int nu = 0; nu < 4; ++nu) {
    const float b = s[nu];
    const float anu = -b / 16.0f;
    const float u = b * t;
    const float c3 = kC3[nu];
    float f[4];
    for (int n = 0; n < 4; ++n) {
      const int i = 4 * nu + n;
      const float c1 = kC1[i], c2 = kC2[i];
      const float w = 1.0f + 2.0f * c3 * u;
      const float e = (1.0f + c1 * u) * (1.0f + c1 * u);
      f[n] = -2.0f * t * std::sqrt(c3 * c3 * b * b + (1.0f + c3 * u) * (1.0f + c3 * u)) / w +
             (std::sqrt(c1 * c1 * b * b + e) - 1.0f) / (b * c1) -
             (std::sqrt(c2 * c2 * b * b + e) / w - 1.0f) / (b * c2);
    }
    const float row[4] = {
        2.6131f * f[0] + 2.0f * (-0.70711f * f[1] - 0.76537f * f[2] + 0.20711f * f[3]),
        -1.4142f * f[0] + 2.0f * (1.8478f * f[1] - 0.5f * f[2] - 0.76537f * f[3]),
        1.0824f * f[0] + 2.0f * (-1.2071f * f[1] + 1.8478f * f[2] - 0.70711f * f[3]),
        -0.5f * f[0] + 1.0824f * f[1] - 1.4142f * f[2] + 2.6131f * f[3]};
    for (int n = 0; n < 4; ++n) {
      const float diag = 2.0f * kF[n][nu];
      a[4 * nu + n] = row[n] * anu + (n == nu ? diag : -diag);
    }
  }
}

float DET4(const float (&a)[16]) {
  auto m = [&](int r, int c) { return a[4 * r + c]; };
  float d = 0.0f;
  for (int n = 0; n < 4; ++n) {
    int c[3], k = 0;
    for (int j = 0; j < 4; ++j)
      if (j != n) c[k++] = j;
    const float minor = det3(m(1, c[0]), m(1, c[1]), m(1, c[2]), m(2, c[0]), m(2, c[1]),
                             m(2, c[2]), m(3, c[0]), m(3, c[1]), m(3, c[2]));
    d += (n % 2 == 0 ? 1.0f : -1.0f) * m(0, n) * minor;
  }
  return d;
}

bool SIMUL4(const float (&a)[16], const float (&b)[4], float (&x)[4]) {
  const float d = DET4(a);
  if (d == 0.0f || !std::isfinite(d)) return false;
  for (int n = 0; n < 4; ++n) {
    float m[16];
    for (int k = 0; k < 16; ++k) m[k] = a[k];
    for (int r = 0; r < 4; ++r) m[4 * r + n] = b[r];
    x[n] = DET4(m) / d;
    if (!std::isfinite(x[n])) return false;
  }
  return true;
}

bool span_solutions(const float (&s)[4], float sweep_deg, float (&g)[4][4]) {
  for (float v : s)
    if (!(v > 0.0f) || !std::isfinite(v)) return false;
  float a[16];
  AGENR(s, sweep_deg, a);
  for (int j = 0; j < 4; ++j)
    if (!SIMUL4(a, kRhs[j], g[j])) return false;
  return true;
}

bool full_span_load(const float (&s)[4], float sweep_deg, float (&root_first)[4]) {
  float g[4][4];
  if (!span_solutions(s, sweep_deg, g)) return false;
  for (int l = 0; l < 4; ++l) root_first[l] = g[3][3 - l];
  return true;
}

bool span_loads(const float (&s)[4], float sweep_deg, float eta_i, float eta_o,
                SpanLoads& out) {
  float g[4][4];
  if (!span_solutions(s, sweep_deg, g)) return false;
  // Nine-station distribution of each right-hand side: solution loads at 0,
  // 0.383, 0.707, 0.924 alternating with the intermediate loads, 0 at the tip.
  float dist[4][9];
  for (int j = 0; j < 4; ++j) {
    float sol[5] = {g[j][3], g[j][2], g[j][1], g[j][0], 0.0f};
    float mid[4];
    for (int m = 0; m < 4; ++m) {
      if (j < 3) {
        float e = 0.0f;
        for (int l = 0; l < 4; ++l) e += g[j][l] * kCn[j][m][l];
        mid[m] = e;
      } else {
        mid[m] = TBFUNX(kMidStations[m], Reals(kSolStations), Reals(sol), 0, 0, "GDEL", "GDELTA").y;
      }
    }
    for (int k = 0; k < 4; ++k) {
      dist[j][2 * k] = sol[k];
      dist[j][2 * k + 1] = mid[k];
    }
    dist[j][8] = 0.0f;
    dist[j][7] = 0.25f * dist[j][6];
  }
  // The distributions at the fixed stations: a table of load against station,
  // one curve per flap-end position (the first, a flap end at the root, zero).
  float table[5][12];
  static constexpr const char* kFig[4] = {"GDL1", "GDL2", "GDL3", "GDL4"};
  for (int st = 0; st < 12; ++st) table[0][st] = 0.0f;
  for (int j = 0; j < 4; ++j)
    for (int st = 0; st < 12; ++st)
      table[j + 1][st] =
          TBFUNX(kSpanStations[st], Reals(kLoadStations), Reals(dist[j]), 0, 0, kFig[j], "GDELTA").y;
  const Reals tab(&table[0][0], 60);
  for (int st = 0; st < 14; ++st) {
    const float eta = st < 12 ? kSpanStations[st] : (st == 12 ? eta_i : eta_o);
    out.p[st] = TBFUNX(eta, Reals(kLoadStations), Reals(dist[3]), 0, 0, "GDL1", "GDELTA").y;
    out.q[st] = TLINEX(Reals(kFlapEnds), Reals(kSpanStations), tab, eta_i, eta, 0, 0, 0, 0, "GXL2",
                       "GDELTA");
    out.r[st] = TLINEX(Reals(kFlapEnds), Reals(kSpanStations), tab, eta_o, eta, 0, 0, 0, 0, "GXL3",
                       "GDELTA");
  }
  return true;
}

}  // namespace veldor
