// Method routines of the dynamic-derivative pass and the closed forms they
// are built from (plain floats, so that each can be checked on its own).
#pragma once

namespace veldor {

// The four closed-form angle-of-attack-rate functions of a tapered wing with
// a subsonic leading edge and streamwise tips at a supersonic Mach number
// (work words 15, 21, 25 and 26 of the wing or tail work array): CLAD is
// formed from M^2 w21 - w15 and CMAD from M^2 w25 - w26.
struct CalcaWords {
  float w15 = 0.0f;
  float w21 = 0.0f;
  float w25 = 0.0f;
  float w26 = 0.0f;
};

// Forms the four functions from the Mach number, the exposed aspect ratio and
// taper ratio and the inboard leading-edge sweep in degrees. False, with `out`
// unchanged, for a planform outside the theory (the validity test, an
// inverse sine without an angle, or a leading-edge or tip parameter so near 1
// that the result is not defined).
bool calca_functions(float mach, float aspect, float taper, float le_deg, CalcaWords& out);

}  // namespace veldor
