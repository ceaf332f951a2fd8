// Dynamic derivatives of the body alone (DYNBOD): a slender-body volume
// method for a nose-cylinder body, or with HYPERS a closed-form impact-theory
// method for a body of three conical segments (nose, afterbody, flare).
#include <array>
#include <cmath>

#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"

namespace veldor {

// Works only on its input, without the state. Unusable geometry returns four UNUSED words; the
// negated comparisons reject values that are not numbers too. After that the lift pair depends on
// cla and the moment pair on cma, so one pair can be present without the other.
NoseCylinder nose_cylinder_derivatives(const NoseCylinderIn& in) {
  NoseCylinder o{UNUSED, UNUSED, UNUSED, UNUSED};
  if (!(in.length > 0.0f) || !(in.area > 0.0f) || !(in.cref > 0.0f) || !(in.volume > 0.0f))
    return o;
  const float h = in.xcg / in.length;
  const float v = in.volume / (in.area * in.length);
  const float r = in.length / in.cref;
  const float xc = in.centroid / in.length;
  // Zero when the volume fraction equals the fraction of length behind the centre of gravity, in
  // which case the moment pair stays UNUSED. For length 10, area 2, volume 15, cref 5, xcg 4 and
  // centroid 5.5, den is 0.6 - 0.75 = -0.15, clq is 2.4 cla and cmq is -6.6 cma.
  const float den = (1.0f - h) - v;
  if (!is_marker(in.cla)) {
    o.clq = 2.0f * in.cla * (1.0f - h) * r;
    o.clad = 2.0f * in.cla * v * r;
  }
  if (!is_marker(in.cma) && den != 0.0f) {
    o.cmq = 2.0f * in.cma * ((1.0f - h) * (1.0f - h) - (xc - h) * v) / den * r;
    o.cmad = 2.0f * in.cma * (xc - h) * v / den * r;
  }
  return o;
}

// rho is the front-to-rear diameter ratio, c the cosine and t the tangent of the segment angle. A
// pointed cone, rho 0, gives 1.33334 / t and a cylinder, rho 1, gives zero; t must not be zero.
float cone_lift_term(float rho, float c, float t) {
  return (2.0f * (1.0f - rho * rho * rho) - 3.0f * rho * (1.0f - rho * rho) * c * c) * 0.66667f / t;
}

// s is the sine and must not be zero. At rho 0 the result is -0.5 / s squared, but at rho 1 it is
// -0.5 and not zero, so the caller has to leave out an untapered segment itself.
float cone_moment_term(float rho, float c, float s) {
  const float r2 = rho * rho;
  return (6.0f * r2 * (1.0f - r2) * c * c * c * c - 8.0f * rho * (1.0f - rho * r2) * c * c +
          3.0f * (1.0f - r2 * r2)) /
             (-6.0f * s * s) -
         r2 * r2 / 2.0f;
}

namespace {

float zero_if_unused(float v) { return v == UNUSED ? 0.0f : v; }

void nose_cylinder() {
  State& s = st();
  const float btail = s.bodyi.r(bodyi::BTAIL);
  if (btail == 1.0f || btail == 2.0f)
    put(kListing,
        "(52H WARNING*** BODY ALONE DYNAMIC DERIVATIVE METHOD VAL,    25HID FOR NOSE CYLINDER "
        "ONLY,/12X,21HTAIL EFFECTS IGNORED])");
  // A single given length is used with the other taken as zero; BODLEN steps in only when both are
  // absent.
  const float bln = s.bodyi.r(bodyi::BLN), bla = s.bodyi.r(bodyi::BLA);
  NoseCylinderIn in;
  in.length = bln == UNUSED && bla == UNUSED ? s.bdata.r(bdata::BODLEN)
                                             : zero_if_unused(bln) + zero_if_unused(bla);
  const bool sup = dynamic::supersonic();
  in.cla = sup ? s.supbod.r(supbod::CNA) : s.ibody.r(iom::CLA);
  in.cma = sup ? s.supbod.r(supbod::CMA) : s.ibody.r(iom::CMA);
  in.area = s.bdata.r(bdata::SMAXB);
  // The area must be the one that belongs to the slopes chosen above: the base area with the
  // supersonic ones, and also in transonic flow when no maximum area is present.
  if (sup || (dynamic::transonic() && in.area == UNUSED)) in.area = s.supbod.r(supbod::SBASE);
  // Volume and first moment of the cross-section areas over the stations.
  int n = static_cast<int>(s.bodyi.r(bodyi::NX) + 0.5f);
  // Adding a half before truncation rounds the stored count, and the limit of 20 matches the size
  // of xs.
  n = n < 0 ? 0 : (n > 20 ? 20 : n);
  const std::size_t un = static_cast<std::size_t>(n);
  std::array<float, 20> xs{};
  for (std::size_t k = 0; k < un; ++k)
    xs[k] = s.bodyi.r(bodyi::X + k) * s.bodyi.r(bodyi::S + k);
  const Reals x(&s.bodyi[bodyi::X], un), area(&s.bodyi[bodyi::S], un);
  in.volume = TRAPZ(area, x, MutReals(), 1);
  s.powr.sub(powr::DYN).set(dyn::VOLB, in.volume);
  // First moment of area over volume; a zero volume leaves UNUSED and the marker test further on
  // returns.
  in.centroid = in.volume != 0.0f ? TRAPZ(Reals(xs.data(), un), x, MutReals(), 1) / in.volume
                                  : UNUSED;
  in.xcg = s.syntss.r(syntss::XCG);
  in.cref = s.option.r(option::CBARR);
  // Returning here leaves the four derivative words as they were. The slopes are not tested
  // because a marker in them is handled per pair by the function called next.
  if (is_marker(in.area) || is_marker(in.length) || is_marker(in.centroid) || is_marker(in.xcg))
    return;
  const NoseCylinder o = nose_cylinder_derivatives(in);
  s.ibody.set(iom::CLQ, o.clq);
  s.ibody.set(iom::CMQ, o.cmq);
  s.ibody.set(iom::CLAD, o.clad);
  s.ibody.set(iom::CMAD, o.cmad);
}

void conical_segments() {
  State& s = st();
  Supbod& b = s.supbod;
  const View<lay::Dyn> w = s.powr.sub(powr::DYN);
  float th3 = b.r(supbod::THFL);
  if (th3 == UNUSED) th3 = 0.0f;
  if (th3 <= 0.0f)
    put(kListing,
        "(52H WARNING*** BODY ALONE DYNAMIC DERIVATIVE METHOD NOT,   32H VALID FOR BODIES WITH "
        "BOATTAILS,/,12X,25HBOATTAIL EFFECTS IGNORED])");
  const float th1 = b.r(supbod::THN), th2 = b.r(supbod::THA);
  const float dn = b.r(supbod::DN), da = b.r(supbod::DA);
  // The floor is written back to the record, so later readers of DB see 0.01 as well, and da / db
  // stays finite.
  if (b.r(supbod::DB) < 1.0e-10f) b.set(supbod::DB, 0.01f);
  const float db = b.r(supbod::DB);
  const std::array<float, 3> cna = {b.r(supbod::CNANOS), b.r(supbod::CNAAFT), b.r(supbod::CNAFL)};
  const std::array<float, 3> cma = {b.r(supbod::CMANOS), b.r(supbod::CMAAFT), b.r(supbod::CMAFL)};
  // The segment words exist only when the hypersonic body method ran.
  for (float v : {th1, th2, dn, da, db, cna[0], cna[1], cna[2], cma[0], cma[1], cma[2]})
    if (v == UNUSED) return;
  const float sref = s.option.r(option::SREF), cref = s.option.r(option::CBARR);
  if (!(sref > 0.0f) || !(cref > 0.0f) || da == 0.0f || db == 0.0f) return;
  const std::array<float, 3> th = {th1, th2, th3};
  // The nose starts from a point, hence 0. A flare angle of zero or below sets the ratio to 1,
  // which suppresses the flare's own terms in the loop.
  const std::array<float, 3> rho = {0.0f, dn / da, th3 <= 0.0f ? 1.0f : da / db};
  const std::array<float, 3> d = {dn, da, db};
  const float xcg = s.syntss.r(syntss::XCG);
  const float bln = zero_if_unused(s.bodyi.r(bodyi::BLN)), bla = zero_if_unused(s.bodyi.r(bodyi::BLA));
  // Distance from the front of each segment to the centre of gravity, in chords. For xcg 4, bln 3,
  // bla 5 and cref 2 the arms are 2, 0.5 and -2.
  const std::array<float, 3> arm = {xcg / cref, (xcg - bln) / cref, (xcg - bln - bla) / cref};
  const float p = PI / (4.0f * sref * cref);
  float clq = 0.0f, cmq = 0.0f;
  for (std::size_t k = 0; k < 3; ++k) {
    const float t = std::tan(th[k]), c = std::cos(th[k]), sn = std::sin(th[k]);
    // A segment without taper (rho 1) or without an angle adds no term.
    const bool none = (k > 0 && rho[k] == 1.0f) || t == 0.0f;
    const float lift = none ? 0.0f : cone_lift_term(rho[k], c, t) * p * d[k] * d[k] * d[k];
    const float mom =
        none ? 0.0f : cone_moment_term(rho[k], c, sn) * (p / cref) * d[k] * d[k] * d[k] * d[k];
    w.set(dyn::RHOB + k, rho[k]);
    w.set(dyn::CLQB + k, lift);
    w.set(dyn::ARMB + k, arm[k]);
    w.set(dyn::CMB + k, mom);
    // Transfers the segment's own moment to the centre of gravity. The slope cna enters with the
    // arm squared because the arm sets both the local incidence from pitching and the lever of the
    // resulting force.
    const float cmq_k = lift * arm[k] + mom - 2.0f * cma[k] * arm[k] - 2.0f * cna[k] * arm[k] * arm[k];
    w.set(dyn::CMQB + k, cmq_k);
    clq += lift - 2.0f * cna[k] * arm[k];
    cmq += cmq_k;
  }
  // Only the pitch-rate pair is written on this path; CLAD and CMAD are left untouched.
  s.ibody.set(iom::CLQ, clq);
  s.ibody.set(iom::CMQ, cmq);
}

}  // namespace

void DYNBOD() {
  if (dynamic::hypers())
    conical_segments();
  else
    nose_cylinder();
}

}  // namespace veldor
