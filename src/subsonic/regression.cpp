// The wing-body regressions of straight-tapered surfaces: the zero-lift
// pitching moment (19 terms, coefficients by Mach number) and the drag due
// to lift (16 terms, coefficients by Mach number and whole degree of angle of
// attack). Both apply only inside fixed parameter ranges; a NaN or infinite
// parameter lies outside every range.
#include <cmath>
#include <cstddef>

#include "lookup/lookup.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

bool finite(float v) { return v - v == 0.0f; }
bool within(float v, float lo, float hi) { return lo <= v && v <= hi; }

// The ranges of the parameters the two regressions share (theta in the
// caller's unit: radians for the moment, degrees for the drag).
bool shared_ranges(float a, float t, float tovc, float x1, float x2, float taper, float ler,
                   float theta, float ycm, float cld, float re, float tr) {
  return within(a, 1.6f, 6.0f) && within(t, 0.0f, 2.74748f) && within(tovc, 0.025f, 0.1f) &&
         within(x1, 2.2f, 8.4f) && within(x2, 0.3f, 5.6f) && within(taper, 0.0f, 1.0f) &&
         within(ler, 0.0f, 0.015f) && within(theta, -9.4f, UNUSED) &&
         within(ycm, 0.0f, 0.0263f) && within(cld, 0.0f, 0.45f) && finite(re) && finite(tr);
}

void clamp_reynolds(float& re) {
  if (re < 8.0e5f) re = 800000.0f;
  if (re > 8.0e6f) re = 8000000.0f;
}

// Zero-lift moment coefficients, one row per term, by Mach number.
constexpr float kMachC[14] = {0.4f, 0.6f, 0.7f, 0.8f, 0.9f, 0.95f, 1.0f,
                              1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 2.0f, 2.5f};
// chart-data: published
constexpr float kCoefC[19][14] = {
    {-0.61496, 0.030521, 0.010449, 0.024846, 0.023233, -0.029503, -0.072508, -0.047882, -0.0077024, -0.0090333, -0.064029, 0.014988, -0.10257, -0.097877},  // 1 1
    {0.034113, -0.026482, 0.0019975, -0.0055509, -0.00054868, 0.056041, 0.11805, 0.087861, 0.067409, 0.081884, 0.11973, 0.066427, 0.17653, 0.16776},  // 2 1/A
    {-0.0043111, -0.0031117, -0.0011029, -0.0024707, -0.0027806, 0.0052306, 0.0091112, 0.012725, 0.0037585, 0.0029019, 0.012987, 0.0007897, 0.022724, 0.02867},  // 3 A
    {-0.0067607, 0.00040854, 0.00019192, -0.0014904, -0.001479, -0.0021117, -0.0055601, 0.00058939, -0.0020553, -0.0035078, 0.00149, -0.0065439, -0.0065667, -0.0043908},  // 4 T
    {0.58626, 0.043533, 0.028208, 0.031764, 0.024266, 0.024656, 0.016164, 0.049004, -0.013639, -0.027873, -0.029892, -0.022854, 0.0026084, 0.0020467},  // 5 t/c
    {-0.0021631, 0.00010412, 0.00079415, 0.00036833, 0.00040862, 0.00082755, -0.0019504, -0.00018951, -0.00084471, -0.0016508, -0.0013285, -0.00098949, -0.00036847, -0.0013417},  // 6 x1
    {-0.0029718, -0.0023971, -0.00122, 0.00037272, -0.00092113, -0.0016469, 0.0043904, -0.0014263, -0.0027075, -0.0007099, -0.0019031, -0.0024785, 0.0015647, -0.00077258},  // 7 x2
    {-0.0013161, 0.010412, 0.0051328, -0.0035006, 0.00091995, -0.0085456, -0.050916, -0.0073144, -0.00035333, -0.01055, 0.0093873, -0.011328, -0.02663, -0.023909},  // 8 λ
    {0.0034451, -0.0049864, -0.0029594, 0.00073299, -0.0010519, 0.0092825, 0.039982, 0.002529, -0.00030929, 0.0032408, -0.0049618, 0.002688, 0.010089, 0.0094275},  // 9 λ²
    {-0.0097535, -0.0023881, 0.00074312, 0.0012306, 0.0021653, 0.0037542, 0.00011703, -0.00011616, 0.0017132, 0.00057507, 0.0011079, -2.373e-05, -0.0018213, 0.00057215},  // 10 TR
    {-3.9389, 0.56516, 0.12045, -0.10408, 0.098669, -0.82906, 1.0256, -0.62097, -1.5639, -0.4313, -0.8372, -0.16698, 0.97612, 1.309},  // 11 LER
    {-0.5256, -0.51829, -0.53503, -0.49728, -0.622, -0.31518, -0.39402, -0.36576, -0.21108, -0.10254, -0.029314, 0.45021, -4.7537, -5.383},  // 12 θ
    {-4.3982, -4.093, -4.2059, -3.9283, -4.8034, -3.1686, -3.4999, -3.1159, -2.5628, -2.0192, -1.7911, 0.13537, -15.553, -16.996},  // 13 YCM
    {0.036116, -0.0069271, -0.0013549, 0.0048901, 0.0018263, 0.0075362, 0.0035393, 0.010248, 0.011013, 0.0067985, 0.0017144, 0.0022793, -0.0010677, 0.014219},  // 14 CLD
    {0.034068, 0.011685, 0.0053796, 0.0014643, 0.0028848, -0.0038225, 0.030079, 0.0047945, 0.0016835, 0.0083637, 0.0034691, 0.0040738, -0.0042213, -0.0091883},  // 15 z
    {-0.073114, -0.0010598, 0.0020454, 0.0027298, 0.00025683, -0.0035619, 0.0016422, -0.00065869, 0.0016923, 0.0013512, 0.0011693, 0.0032272, 0.0045941, 0.0026961},  // 16 P14
    {1.2683, -0.017713, -0.0039115, -0.0092493, 0.0065923, 0.0074832, 0.025312, -0.037542, 0.017427, 0.020635, 0.018158, 0.01657, -0.0006333, -0.016885},  // 17 P15
    {-0.16503, -0.052268, -0.043905, -0.051001, -0.10221, -0.019949, -0.053897, 0.0063401, -0.13287, -0.13673, -0.080305, -0.18294, -0.11299, -0.06853},  // 18 r/s
    {-0.00077192, 0.00025439, -0.0012391, -0.0011483, -0.00078181, -0.001029, -0.001325, -0.0005118, -0.0013416, -0.0023095, -0.002294, -0.0014919, 0.00094537, -0.00099505},  // 19 Re/1E6
};

// Drag-due-to-lift coefficients. Mach grid, the largest stored angle of each
// grid point, and where its block of rows (16 words a row, from 1 degree)
// starts in its holder's table.
constexpr float kMachS[14] = {0.0f, 0.6f, 0.7f, 0.8f, 0.9f, 0.95f, 1.0f,
                              1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 2.0f, 2.5f};
constexpr int kStoredAngles[14] = {18, 18, 18, 18, 18, 11, 12, 15, 15, 15, 15, 15, 15, 15};
constexpr int kBlockStart[14] = {0, 0, 288, 576, 0, 288, 464, 656, 896, 1136, 0, 240, 512, 752};
enum Holder { kSub, kTrn, kSup };
constexpr std::size_t kHolderSize[3] = {864, 1376, 992};

// The stored rows held: holder, first word, 16 coefficients. A row of the
// layout that is not held here is not available.
struct StoredRow {
  Holder holder;
  int word;
  float c[16];
};
// chart-data: published
constexpr StoredRow kRows[] = {
    {kSub, 0, {0.0004488593, 0.001646617, 0.0002633224, -0.0006909419, 0.001922377, -3.923748e-05, -0.000166594, 0.0007874216, -0.002428632, 0.0009998058, -2.809989e-05, -0.001267955, -0.02836214, 0.002929847, -0.00470683, -3.921881e-05}},    // Mach 0 to 0.6, 1 degree
    {kSub, 272, {0.3139753, -0.2201719, -0.001401641, 0.04031879, -0.5178202, 0.0002472422, -0.0092563, 0.2961333, -0.7045479, 0.4910044, 0.0002014986, 4.000689, -0.5271489, -0.01711768, -0.09181744, 0.0007697884}},  // Mach 0 to 0.6, 18 degrees
    {kTrn, 640, {-3.713266, 6.395712, 0.8845512, -0.6468539, -7.926969, 1.583357e-06, -0.004950654, 1.728788, -7.810538, 8.856345, -0.08292276, 43.19402, -6.255534, 16.75446, 0.3553061, 0.001270565}},  // Mach 1.0, 12 degrees
    {kSup, 976, {0.381589, -0.2857953, -0.03446817, -0.03879138, 0.01325351, -0.0004006901, -0.0007357148, -0.326944, 2.676393, -4.902783, 0.006329898, -2.652209, -0.1159664, -1.186913, -0.03043783, -0.001940016}},  // Mach 2.5, 15 degrees
};

const float* stored_row(Holder h, int word) {
  for (const StoredRow& r : kRows)
    if (r.holder == h && r.word == word) return r.c;
  return nullptr;
}

// One row of holder h for grid point im (1..14, within the holder's points)
// at angle grid index ia into slot (ms, as).
bool fetch(Holder h, int first_point, int last_point, RegressionRows& r, int im, int ia, int ms,
           int as) {
  if (ms < 1 || ms > 2 || as < 1 || as > 2) return false;
  float* out = r[ms - 1][as - 1];
  for (int k = 0; k < 16; ++k) out[k] = 0.0f;
  if (ia == 1) return true;
  if (im < first_point || im > last_point) return false;
  const int angle = ia - 1;
  // Rows beyond the point's band are missing and count as zero; they are
  // never read from the next block.
  if (angle < 1 || angle > kStoredAngles[im - 1]) return true;
  const int word = kBlockStart[im - 1] + 16 * (angle - 1);
  if (word < 0 || static_cast<std::size_t>(word) + 16 > kHolderSize[h]) return false;
  const float* row = stored_row(h, word);
  if (!row) return false;
  for (int k = 0; k < 16; ++k) out[k] = row[k];
  return true;
}

}  // namespace

bool TBSUB(RegressionRows& r, int im, int ia, int ms, int as) {
  return fetch(kSub, 1, 4, r, im, ia, ms, as);
}
bool TBTRN(RegressionRows& r, int im, int ia, int ms, int as) {
  return fetch(kTrn, 5, 10, r, im, ia, ms, as);
}
bool TBSUP(RegressionRows& r, int im, int ia, int ms, int as) {
  return fetch(kSup, 11, 14, r, im, ia, ms, as);
}

void TABLEC(float (&c)[19], float mach) {
  for (int k = 0; k < 19; ++k)
    c[k] = TBFUNX(mach, Reals(kMachC), Reals(kCoefC[k]), 0, 0, "WBCM0 COEF. C   ", "TABLEC")
               .y;
}

void TABLES(float (&c)[16], float mach, float alpha, int& istat) {
  const float a = std::fabs(alpha);
  istat = 0;
  int amax = 15;
  if (mach <= 0.9f)
    amax = 18;
  else if (mach < 1.0f)
    amax = 11;
  else if (mach < 1.1f)
    amax = 12;
  if (!(a <= static_cast<float>(amax))) {
    istat = 1;
    return;
  }
  int j = static_cast<int>(a);
  if (j == amax) j = amax - 1;
  int m = 0;
  for (int k = 2; k <= 14 && m == 0; ++k)
    if (kMachS[k - 2] <= mach && mach <= kMachS[k - 1]) m = k;
  if (m == 0) {
    istat = 1;
    return;
  }
  const float fa = a - static_cast<float>(j);
  const float gm = (mach - kMachS[m - 2]) / (kMachS[m - 1] - kMachS[m - 2]);
  // Weights of the two Mach points and the two angles; a row of weight zero
  // is not needed and reads as zero.
  const float wm[2] = {1.0f - gm, gm}, wa[2] = {1.0f - fa, fa};
  RegressionRows r{};
  for (int ms = 1; ms <= 2; ++ms) {
    const int im = m - 2 + ms;
    for (int as = 1; as <= 2; ++as) {
      if (wm[ms - 1] == 0.0f || wa[as - 1] == 0.0f) continue;
      const int ia = j + as;  // angle j or j + 1 degrees, grid index from 1
      const bool ok = im <= 4 ? TBSUB(r, im, ia, ms, as)
                              : (im <= 10 ? TBTRN(r, im, ia, ms, as) : TBSUP(r, im, ia, ms, as));
      if (!ok) {
        istat = 2;
        return;
      }
    }
  }
  for (int k = 0; k < 16; ++k) {
    const float y1 = r[0][0][k] + fa * (r[0][1][k] - r[0][0][k]);
    const float y2 = r[1][0][k] + fa * (r[1][1][k] - r[1][0][k]);
    c[k] = y1 + (mach - kMachS[m - 2]) * (y2 - y1) / (kMachS[m - 1] - kMachS[m - 2]);
  }
}

void WBCM0(float a, float t, float tovc, float x1, float x2, float taper, float ler,
           float theta, float ycm, float cld, float& re, float tr, float z, float p14, float p15,
           float rs, float mach, float& cm0) {
  if (!shared_ranges(a, t, tovc, x1, x2, taper, ler, theta, ycm, cld, re, tr) || !finite(z) ||
      !finite(p14) || !finite(p15) || !finite(rs) || !(mach <= 2.5f))
    return;
  clamp_reynolds(re);
  float c[19];
  TABLEC(c, mach);
  cm0 = c[0] + c[1] / a + c[2] * a + c[3] * t + c[4] * tovc + c[5] * x1 + c[6] * x2 +
        c[7] * taper + c[8] * taper * taper + c[9] * tr + c[10] * ler + c[11] * theta +
        c[12] * ycm + c[13] * cld + c[14] * z + c[15] * p14 + c[16] * p15 + c[17] * rs +
        c[18] * re / 1.0e6f;
}

void WBCDL(float a, float t, float tovc, float x1, float x2, float taper, float ler,
           float theta, float ycm, float cld, float& re, float tr, float mach, Reals alpha,
           MutReals cdl, int& istat) {
  istat = 0;
  if (!shared_ranges(a, t, tovc, x1, x2, taper, ler, theta, ycm, cld, re, tr) ||
      !finite(mach)) {
    istat = 1;
    return;
  }
  clamp_reynolds(re);
  const std::size_t n = alpha.size() < cdl.size() ? alpha.size() : cdl.size();
  float out[20];
  const std::size_t m = n < 20 ? n : 20;
  for (std::size_t i = 0; i < m; ++i) {
    float c[16];
    int s = 0;
    TABLES(c, mach, alpha[i], s);
    if (s == 2) {
      // A coefficient row that is not available: the regression does not
      // apply, as for a parameter outside its range.
      istat = 1;
      return;
    }
    if (s != 0) {
      out[i] = UNUSED;
      if (i == 0) istat = 1;
      continue;
    }
    const float l2 = taper * taper;
    out[i] = c[0] + c[1] / a + c[2] * a + c[3] * std::sqrt(t) + c[4] * tovc + c[5] * x1 +
             c[6] * x2 + c[7] * taper + c[8] * l2 + c[9] * l2 * taper + c[10] * tr +
             c[11] * ler - c[12] * theta / RAD + c[13] * ycm + c[14] * cld + c[15] * re / 1.0e6f;
  }
  for (std::size_t i = 0; i < m; ++i) cdl.set(i, out[i]);
}

}  // namespace veldor
