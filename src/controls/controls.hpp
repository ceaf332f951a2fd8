// High-lift and control passes called by the dispatcher.
#pragma once

namespace veldor {

void MAIN05();  // subsonic high-lift and control pass
void MAIN06();  // transonic form
void MAIN07();  // supersonic form
void M42O52();  // hypersonic control effectiveness
void M47O57();  // transverse-jet control

}  // namespace veldor
