// Ordinates of the transonic charts that tabulate linear theory, for
// src/transonic/moment_charts.cpp (4.1.4.2-30AD) and src/transonic/wing_body.cpp
// (4.3.1.2-11A, -11B). Build against the program's library and print the
// tables as C++ initialisers:
//
//   cmake --build build --target veldor_core
//   g++ -std=c++20 -O2 -Isrc scripts/charts/transonic_tables.cpp build/libveldor_core.a \
//       -o /tmp/transonic_tables
//   /tmp/transonic_tables 30AD | 11A | 11B
//
// 4.1.4.2-30AD: aerodynamic centre over the exposed root chord at the
// transonic similarity points k = (M^2 - 1) / tau^(2/3) = -2, -1, 0, 1, for
// A tan L (At), A tau^(1/3) (At3) and the exposed taper ratio. No ordinate is
// published. With beta = tau^(1/3) sqrt|k| the linear-theory centres are
// functions of the chart's own variables: below Mach 1 the subsonic
// 4.1.4.2-26A/B tables at tan L / beta = At / (At3 sqrt(-k)), above it the
// supersonic 4.1.4.2-26A-F tables at beta / tan L = At3 sqrt(k) / At. The
// sonic curve k = 0 is the mean of the two sonic ends (the subsonic tables at
// beta / tan L = 0 and the supersonic ones at beta / tan L = 0; for an
// unswept edge, At = 0, the subsonic tables at tan L / beta = 0 and the
// supersonic ones at tan L / beta = 0).
//
// 4.3.1.2-11A, -11B: the lift carried over onto the body behind a surface,
// the integral V of linear theory that KB(W) = V / (57.29578 beta (SREF /
// SEXP) CLA (taper + 1)(2 SSPN / d - 1)) divides, against d beta / c_re and
// beta / tan L (INTKBW in the similarity form: c_re 1, beta 1). 11A a body
// that runs on behind the exposed root far enough for every Mach line of the
// root chord (afterbody beta d + 1 root chords), 11B a body that ends at the
// trailing edge of the exposed root. No ordinate is published.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "subsonic/subsonic.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic/methods.hpp"

namespace {

constexpr float kAt[9] = {0, 1, 2, 3, 4, 5, 6, 10, 15};
constexpr float kAt3[7] = {0, 0.75f, 1, 1.25f, 2, 3, 6};
constexpr float kK[4] = {-2, -1, 0, 1};
constexpr float kTaper[3] = {0, 0.2f, 0.5f};

float subsonic_centre(float at, float r, float taper) { return veldor::XACAFT(at, r, taper, "TRANCM"); }
float supersonic_centre(float at, float p, float taper) {
  return veldor::supersonic::aerodynamic_centre_chart(p, at, taper, "TRANCM");
}

float similarity_centre(float at, float at3, float k, float taper) {
  constexpr float kFar = 1.0e30f;
  if (k < 0.0f) {
    const float r = at == 0.0f ? 0.0f : (at3 == 0.0f ? kFar : at / (at3 * std::sqrt(-k)));
    return subsonic_centre(at, r, taper);
  }
  if (k > 0.0f) {
    const float p = at == 0.0f ? kFar : at3 * std::sqrt(k) / at;
    return supersonic_centre(at, p, taper);
  }
  const float sub = subsonic_centre(at, at == 0.0f ? 0.0f : kFar, taper);
  const float sup = supersonic_centre(at, at == 0.0f ? kFar : 0.0f, taper);
  return (sub + sup) / 2.0f;
}

void print_30ad() {
  // y[taper][k][At][At3]: Chart4 layout with x1 = At (curves), x2 = At3.
  std::printf("{");
  for (int l = 0; l < 3; ++l) {
    std::printf(l ? ",\n {" : "{");
    for (int k = 0; k < 4; ++k) {
      std::printf(k ? ",\n  {" : "{");
      for (int a = 0; a < 9; ++a) {
        std::printf(a ? ",\n   {" : "{");
        for (int b = 0; b < 7; ++b)
          std::printf("%s%.4f", b ? ", " : "", similarity_centre(kAt[a], kAt3[b], kK[k], kTaper[l]));
        std::printf("}");
      }
      std::printf("}");
    }
    std::printf("}");
  }
  std::printf("}\n");
}

constexpr float kX11[15] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 1, 1.4f, 1.8f, 2.2f, 2.6f, 3, 3.5f, 4};

// The carry-over integral at d beta / c_re = x and beta / tan L = bt.
float carry(float x, float bt, bool afterbody) {
  const float d = x == 0.0f ? 1.0e-3f : x;  // the limit of a body of small width
  const float ledeg = bt >= 999999.0f ? 0.0f : std::atan(1.0f / std::max(bt, 1.0e-6f)) * 57.29578f;
  const float xa = afterbody ? d + 1.0f : 0.0f;
  float r = 0.0f;
  veldor::supersonic::INTKBW(std::sqrt(2.0f), ledeg, 1.0f, d, xa, r);
  return r;
}

template <std::size_t N>
void print_11(const float (&curves)[N], bool afterbody) {
  std::printf("{");
  for (std::size_t c = 0; c < N; ++c) {
    std::printf(c ? ",\n {" : "{");
    for (int i = 0; i < 15; ++i) std::printf("%s%.4f", i ? ", " : "", carry(kX11[i], curves[c], afterbody));
    std::printf("}");
  }
  std::printf("}\n");
}

}  // namespace

int main(int argc, char** argv) {
  const char* fig = argc > 1 ? argv[1] : "";
  constexpr float k11A[19] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f,
                              1, 1.2f, 1.6f, 2, 3, 4, 8, 10, 999999};
  constexpr float k11B[9] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 2, 4, 999999};
  if (std::strcmp(fig, "30AD") == 0) print_30ad();
  else if (std::strcmp(fig, "11A") == 0) print_11(k11A, true);
  else if (std::strcmp(fig, "11B") == 0) print_11(k11B, false);
  else {
    std::fprintf(stderr, "usage: transonic_tables 30AD | 11A | 11B\n");
    return 1;
  }
  return 0;
}
