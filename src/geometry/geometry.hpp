// Once-per-case steps of geometry and airfoil sections, and the planform
// routines that the supersonic and transonic steps call again.
#pragma once

#include <string_view>

#include "blocks/surfdata.hpp"
#include "blocks/surfi.hpp"
#include "blocks/word.hpp"

namespace veldor {

void M50O62();  // airfoil sections of the case
void M02O02();  // planform and synthesis geometry, reference defaults

// Per-case set-up of the surface records: thickness position, input sweep
// records, local angles of attack of the wing, the tail and the body.
void SETUP1();

// Planform geometry of one surface: part-A record g (195 words) from the
// planform input block p (the surface's input record, or VTI from word 162
// for the ventral fin). A one-panel planform gets CHRDBP := CHRDTP in p.
// A planform that planform_fault() rejects is left untouched.
void WTGEOM(View<lay::SurfA> g, View<lay::SurfI> p);

// Why the planform of g and p cannot be computed (a zero or negative chord or
// span, the exposed span beyond the theoretical one, the break at or inside
// the body side, a sweep of 90 degrees or more); empty when it can.
std::string_view planform_fault(CView<lay::SurfA> g, CView<lay::SurfI> p);

// The aspect-ratio class limit of a surface (C1TAPR, C1COSL, ARCLIM of g);
// needs TAPEXP, SWLE and ARCL.
void ARCLSS(View<lay::SurfA> g);

// WTGEOM for every given surface, the vertical tail and ventral fin halved to
// one panel, and their spanwise MAC stations raised by ZV and ZVF.
void surface_planforms();

// Wing-tail geometry in wing axes (WINGD words 7, 8, 10, 11, 21, 23, 192,
// 193). The tail apex is turned about the hinge axis HINAX once per case,
// however often this runs.
void INFTGM();

}  // namespace veldor
