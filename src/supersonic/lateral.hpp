// Pieces of the supersonic lateral-directional steps that work on plain
// numbers: the cut of an outline of the x-z plane by Mach lines, and the
// effectiveness factor of the area of a vertical panel that lies in the
// influence of a lifting surface.
#pragma once

#include <array>
#include <cstddef>

namespace veldor::supersonic {

// A point of the x-z plane of the body axes (x aft, z up).
struct PlanePoint {
  float x = 0.0f;
  float z = 0.0f;
};

// The side a x + b z + c >= 0 of a straight line.
struct HalfPlane {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  float at(PlanePoint p) const { return a * p.x + b * p.z + c; }
};

// Area and first moments of a region of the plane.
struct AreaMoments {
  float area = 0.0f;
  float mx = 0.0f;  // area times the x of the centroid
  float mz = 0.0f;  // area times the z of the centroid
};

// A polygon of the plane held in place (no allocation). Cutting it by a line
// keeps the part on one side; a side parallel to the line is kept or dropped
// whole, never divided by. Areas are sums of cross products.
class Outline {
 public:
  static constexpr std::size_t kMax = 256;
  void add(PlanePoint p) {
    if (n_ < kMax) p_[n_++] = p;
  }
  std::size_t size() const { return n_; }
  const PlanePoint& operator[](std::size_t k) const { return p_[k]; }
  // The part on the kept side of h.
  Outline cut(const HalfPlane& h) const;
  // Area (not negative, whatever the order of the points) and moments.
  AreaMoments moments() const;
  float area() const { return moments().area; }

 private:
  std::array<PlanePoint, kMax> p_{};
  std::size_t n_ = 0;
};

// The strip aft of the Mach line from o1 and ahead of the parallel Mach line
// from o2, the lines drawn at the Mach angle whose tangent is tan_mu above the
// direction at incidence a (radians, positive nose up) from each origin;
// below (lower = true) the lines are drawn at the Mach angle beneath it.
struct MachStrip {
  HalfPlane behind_first;
  HalfPlane ahead_of_second;
};
MachStrip mach_strip(PlanePoint o1, PlanePoint o2, float a, float tan_mu, bool lower = false);
// The kept side is the side of the incidence direction's normal pointing up
// (or down, lower = true) through o: the side above (below) the chord line.
HalfPlane chord_side(PlanePoint o, float a, bool lower);

// Factor of the part of a vertical panel's area in the influence of a wing or
// horizontal tail (charts 5.3.1.1-25B to -25M): x1 = root offset of the panel
// over the surface's semi-span, x2 = root offset over the panel's own
// semi-span, z = position parameter of the surface (0 mid, +1 same side,
// -1 opposite side; between them linear, beyond them the end family).
float MASRAT(float x1, float x2, float z);

// Body factor of a vertical panel (chart 5.3.1.1-25A) at x2.
float panel_body_factor(float x2, const char* routine);

// Sum of two contributions to a derivative; a value without a method (or a
// marker of any kind) in either is the result.
float lateral_sum(float a, float b);

}  // namespace veldor::supersonic

namespace veldor {

// The routines of the lateral-directional step M23O27, in the order it runs
// them: the wing with the body and tail (SUPLAT), the horizontal tail with
// the body (SUPLAH), the vertical tail (SUPLAV) and the ventral fin (SUPLAF).
void SUPLAT();
void SUPLAH();
void SUPLAV();
void SUPLAF();

}  // namespace veldor
