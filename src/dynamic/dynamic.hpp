// Dynamic-derivative steps called by the regime drivers.
#pragma once

namespace veldor {

void M43O53();  // pitch-rate and angle-of-attack-rate derivatives of the surfaces
void M45O55();  // roll-rate and yaw-rate derivatives
void M46O56();  // body and combination derivatives

}  // namespace veldor
