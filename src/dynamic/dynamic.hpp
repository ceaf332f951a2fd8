// The dynamic-derivative pass called by the regime drivers (after the array
// dumps, before the coefficient pages, when the DAMP card was read), each
// step storing its overlay number first:
//   subsonic:    M43O53 (wing given), M45O55 (wing or horizontal tail), M46O56
//   transonic:   M43O53 (wing given), M46O56
//   supersonic:  M43O53, M44O54, M54O66, M45O55 (wing given, HYPERS not set),
//                then M46O56 always
// The driver sets OVERLY word 4 to 3 and calls M51O63 before the first step.
#pragma once

namespace veldor {

void M43O53();  // pitch-rate (and subsonic angle-of-attack-rate) derivatives of the surfaces
void M44O54();  // supersonic CLAD of wing and horizontal tail
void M54O66();  // supersonic CMAD of wing and horizontal tail
void M45O55();  // roll-rate and yaw-rate derivatives of wing and horizontal tail
void M46O56();  // body and combination derivatives, markers, sums and dumps

}  // namespace veldor
