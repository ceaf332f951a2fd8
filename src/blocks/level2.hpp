// LEVEL2: the second-level store of the transonic fairing ("SECD").
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Level2 { static constexpr std::size_t base = 0, size = 23; };
}  // namespace lay

using Level2 = Store<lay::Level2>;

namespace level2 {
inline constexpr Arr<lay::Level2, 23> ALL{0};
inline constexpr Wd<lay::Level2> CLBW06{0};   // wing CLB/CL at Mach 0.6 and 1.4
inline constexpr Wd<lay::Level2> CLBW14{1};
inline constexpr Wd<lay::Level2> CLBH06{2};   // horizontal-tail CLB/CL at Mach 0.6 and 1.4
inline constexpr Wd<lay::Level2> CLBH14{3};
inline constexpr Wd<lay::Level2> CLBWBF{4};   // wing-body CLB/CL at the wing force-break Mach number and 1.4
inline constexpr Wd<lay::Level2> CLBWB14{5};
inline constexpr Wd<lay::Level2> CLBBHF{6};   // body-tail CLB/CL at the tail force-break Mach number and 1.4
inline constexpr Wd<lay::Level2> CLBBH14{7};
inline constexpr Wd<lay::Level2> CLAWB14{8};  // wing-body CLA(1) at Mach 1.4 (printed as CNA)
inline constexpr Wd<lay::Level2> CLABH14{9};  // body-tail CLA(1) at Mach 1.4
inline constexpr Wd<lay::Level2> CD0A06{10};  // complete-configuration zero-lift drag at Mach 0.6, 0.7, 1.1, 1.4
inline constexpr Wd<lay::Level2> CD0A07{11};
inline constexpr Wd<lay::Level2> CD0A11{12};
inline constexpr Wd<lay::Level2> CD0A14{13};
inline constexpr Wd<lay::Level2> IFLAG1{14};  // integer: 1 when the fairing passes of the case are done
inline constexpr Wd<lay::Level2> IFLAG2{15};  // integer: 1 while the second-level method applies
inline constexpr Wd<lay::Level2> W16{16};     // during the passes the real Mach number; then wing CDL/CL^2
inline constexpr Wd<lay::Level2> W17{17};     // during the passes the wing force-break Mach; then wing CLB/CL
inline constexpr Wd<lay::Level2> W18{18};     // during the passes the tail force-break Mach; then tail CDL/CL^2
inline constexpr Wd<lay::Level2> CLBH{19};    // tail CLB/CL at the current Mach
inline constexpr Wd<lay::Level2> CLBWB{20};   // wing-body CLB/CL at the current Mach
inline constexpr Wd<lay::Level2> CLBBH{21};   // body-tail CLB/CL at the current Mach
inline constexpr Wd<lay::Level2> MDD{22};     // drag-divergence Mach number of the wing-body-tail
}  // namespace level2

}  // namespace veldor
