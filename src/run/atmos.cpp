// The 1962 standard atmosphere in English units, from 5 km below sea level to
// 700 km: geopotential layers with a linear molecular-scale temperature up to
// 90 km, geometric layers with a linear temperature and a falling molecular
// weight above.
#include <array>
#include <cmath>

#include "run/checks.hpp"

namespace veldor {

namespace {

constexpr float R0 = 20890856.0f;     // earth radius, ft
constexpr float GMRS = 0.01874342f;   // g0 M0 / R*, deg R per ft
constexpr float WM0 = 28.9644f;       // sea-level molecular weight
constexpr float ZUPPER = 295276.0f;   // 90 km geometric: change of region

// Lower region: geopotential altitude (ft), molecular-scale temperature
// (deg R) and pressure (lb/sq ft) at the base of each layer.
constexpr std::array<float, 10> HG = {-16404.0f, 0.0f,      36089.0f,  65617.0f,  104987.0f,
                                      154199.0f, 170604.0f, 200131.0f, 259186.0f, 291160.0f};
constexpr std::array<float, 10> TML = {577.17f, 518.67f, 389.97f, 389.97f, 411.57f,
                                       487.17f, 487.17f, 454.77f, 325.17f, 325.17f};
constexpr std::array<float, 10> PML = {3711.084f,  2116.217f,  472.6756f,   114.3431f,
                                       18.12836f,  2.316218f,  1.232197f,   0.3803028f,
                                       0.02167135f, 0.003431348f};

// Upper region: geometric altitude (ft), molecular-scale temperature,
// pressure and molecular weight at the base of each layer; the top base
// closes the last layer and carries no pressure.
constexpr std::array<float, 14> ZM = {295276.0f,  328084.0f,  360892.0f,  393701.0f,  492126.0f,
                                      524934.0f,  557743.0f,  623360.0f,  754593.0f,  984252.0f,
                                      1312336.0f, 1640420.0f, 1968504.0f, 2296588.0f};
constexpr std::array<float, 14> TMU = {325.17f,  379.17f,  469.17f,  649.17f,  1729.17f,
                                       1999.17f, 2179.17f, 2431.17f, 2791.17f, 3295.17f,
                                       3889.17f, 4357.17f, 4663.17f, 4861.17f};
constexpr std::array<float, 13> PMU = {0.003431348f,  0.0006277341f, 0.0001534909f, 5.262421E-05f,
                                       1.056181E-05f, 7.708308E-06f, 5.826715E-06f, 3.515985E-06f,
                                       1.452025E-06f, 3.929056E-07f, 8.403024E-08f, 2.283526E-08f,
                                       7.187545E-09f};
constexpr std::array<float, 14> WM = {28.9644f, 28.88f, 28.56f, 28.07f, 26.92f, 26.66f, 26.40f,
                                      25.85f,   24.70f, 22.66f, 19.94f, 17.94f, 16.84f, 16.17f};

// Index of the layer holding x: the first base from the second on at or
// above x closes it; beyond the last base the top layer is extended.
template <std::size_t N>
std::size_t layer_of(const std::array<float, N>& base, float x) {
  for (std::size_t i = 1; i < N; ++i)
    if (base[i] >= x) return i - 1;
  return N - 2;
}

}  // namespace

void ATMOS(float z, float& t, float& p) {
  if (z <= ZUPPER) {
    const float h = R0 * z / (R0 + z);
    const std::size_t j = layer_of(HG, h);
    const float l = (TML[j + 1] - TML[j]) / (HG[j + 1] - HG[j]);
    const float th = TML[j] + l * (h - HG[j]);
    if (l == 0.0f)
      p = PML[j] * std::exp(GMRS * (HG[j] - h) / th);
    else
      p = PML[j] * std::pow(TML[j] / th, GMRS / l);
    t = th;
    return;
  }
  const std::size_t k = layer_of(ZM, z);
  const float dz = ZM[k + 1] - ZM[k];
  const float lz = (TMU[k + 1] - TMU[k]) / dz;
  const float th = TMU[k] + lz * (z - ZM[k]);
  const float w = WM[k] + (WM[k + 1] - WM[k]) * (z - ZM[k]) / dz;
  const float c = R0 + z - th / lz;
  const float e = std::log(th * (R0 + ZM[k]) / (TMU[k] * (R0 + z)));
  const float d = c * (z - ZM[k]) / ((R0 + z) * (R0 + ZM[k]));
  const float g = R0 / c;
  p = PMU[k] * std::exp((GMRS / lz) * g * g * (d - e));
  t = w * th / WM0;
}

}  // namespace veldor
