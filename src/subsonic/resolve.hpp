// Normal force, axial force and the lift and moment slopes of a result block,
// completed from its lift, drag and pitching-moment arrays.
#pragma once

#include <string_view>

#include "blocks/iom.hpp"

namespace veldor {

// For the first n angles of attack of the block r (IOM layout, whole): CN and
// CA from CL and CD, CLA and CMA as the slopes of CL and CM against the
// angles. With keep_markers, an element whose inputs or old value are markers
// is left as it stands. routine names the caller in extrapolation messages.
void resolve_forces(View<lay::Iom> r, int n, std::string_view routine, bool keep_markers = false);

}  // namespace veldor
