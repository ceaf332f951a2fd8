// Outlines of the x-z plane cut by straight lines, and the Mach-line strips
// that bound the influence region of a surface root chord.
#include <cmath>

#include "supersonic/lateral.hpp"

namespace veldor::supersonic {

Outline Outline::cut(const HalfPlane& h) const {
  Outline out;
  for (std::size_t k = 0; k < n_; ++k) {
    const PlanePoint p = p_[k], q = p_[(k + 1) % n_];
    const float fp = h.at(p), fq = h.at(q);
    if (fp >= 0.0f) out.add(p);
    // The two ends lie on opposite sides, so fp - fq is not zero.
    if ((fp >= 0.0f) != (fq >= 0.0f)) {
      const float t = fp / (fp - fq);
      out.add({p.x + t * (q.x - p.x), p.z + t * (q.z - p.z)});
    }
  }
  return out;
}

AreaMoments Outline::moments() const {
  AreaMoments m;
  if (n_ < 3) return m;
  // Sums taken about the first point, which keeps the cross products small.
  const PlanePoint o = p_[0];
  float a2 = 0.0f, sx = 0.0f, sz = 0.0f;
  for (std::size_t k = 1; k + 1 < n_; ++k) {
    const float x1 = p_[k].x - o.x, z1 = p_[k].z - o.z;
    const float x2 = p_[k + 1].x - o.x, z2 = p_[k + 1].z - o.z;
    const float cr = x1 * z2 - x2 * z1;
    a2 += cr;
    sx += (x1 + x2) * cr;
    sz += (z1 + z2) * cr;
  }
  if (a2 < 0.0f) {
    a2 = -a2;
    sx = -sx;
    sz = -sz;
  }
  m.area = a2 / 2.0f;
  m.mx = sx / 6.0f + m.area * o.x;
  m.mz = sz / 6.0f + m.area * o.z;
  return m;
}

MachStrip mach_strip(PlanePoint o1, PlanePoint o2, float a, float tan_mu, bool lower) {
  // Frame of an origin o at incidence a: xr = dx cos a - dz sin a,
  // zr = dz cos a + dx sin a. Aft of the upper line zr = xr tan mu:
  // xr tan mu - zr >= 0; aft of the lower line zr = -xr tan mu:
  // xr tan mu + zr >= 0.
  const float c = std::cos(a), s = std::sin(a), t = tan_mu;
  const float ka = lower ? t * c + s : t * c - s;
  const float kb = lower ? c - t * s : -(t * s + c);
  MachStrip m;
  m.behind_first = {ka, kb, -(ka * o1.x + kb * o1.z)};
  m.ahead_of_second = {-ka, -kb, ka * o2.x + kb * o2.z};
  return m;
}

HalfPlane chord_side(PlanePoint o, float a, bool lower) {
  const float c = std::cos(a), s = std::sin(a);
  const HalfPlane up{s, c, -(s * o.x + c * o.z)};
  return lower ? HalfPlane{-up.a, -up.b, -up.c} : up;
}

}  // namespace veldor::supersonic
