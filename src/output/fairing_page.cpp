// The transonic data-fairing sections of the auxiliary output (PRNSEC): the
// values the second-level fairing between the subsonic and supersonic passes
// was built from, for the wing, the wing-body, the horizontal tail, the
// body-tail and the complete configuration. The values print as stored,
// markers included.
#include "blocks/state.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"

namespace veldor {
namespace {

// The words of one surface's section: LEVEL2 words of the condition and the
// passes, and its transonic record.
struct SurfaceWords {
  Wd<lay::Level2> cdl, clb, clb06, clb14;
  CView<lay::SbetaTra> tra;
};

// The surface lines: CDL/CL**2, CLB/CL, the two force-break Mach numbers, the
// slopes above the force break and the lateral anchors, and the five-point
// lift-curve-slope table.
void surface_lines(const SurfaceWords& w) {
  const State& s = st();
  namespace tra = sbeta::tra;
  put(kListing,
      "(39X,11HCDL/CL**2 =,E11.4,5X,8HCLB/CL =,E11.4/12X,           38HFORCE BREAK MACH NUMBER (ZERO SWEEP) "
      "=,E11.4,5X,               38HFORCE BREAK MACH NUMBER (WITH SWEEP) =,E11.4)",
      {fmt::R(s.level2.r(w.cdl)), fmt::R(s.level2.r(w.clb)), fmt::R(w.tra.r(tra::MFB0)), fmt::R(w.tra.r(tra::MFB))});
  const float mfb = w.tra.r(tra::MFB);
  put(kListing,
      "(22X,9HMACH(A) =,F6.3,5X,8HCLA(A) =,E11.4,                          5X,9HMACH(B) =,F6.3,5X,8HCLA(B) "
      "=,E11.4/                   48X,15H(CLB/CL)M=0.6 =,E11.4,5X,15H(CLB/CL)M=1.4 =,E11.4/)",
      {fmt::R(mfb + 0.07f), fmt::R(w.tra.r(tra::CLAA)), fmt::R(mfb + 0.14f), fmt::R(w.tra.r(tra::CLAB)),
       fmt::R(s.level2.r(w.clb06)), fmt::R(s.level2.r(w.clb14))});
  put(kListing, "(50X,36HLIFT-CURVE-SLOPE INTERPOLATION TABLE/                54X,4HMACH,15X,8HCL-ALPHA)");
  for (int k = 0; k < 5; ++k)
    put(kListing, "(52X,F6.3,14X,E11.4)", {fmt::R(w.tra.r(tra::MTAB + k)), fmt::R(w.tra.r(tra::CLATAB + k))});
}

// The pair line: CLB/CL at the condition, at the force break and at 1.4,
// and CNA at 1.4.
void pair_line(Wd<lay::Level2> clb, Wd<lay::Level2> clbfb, Wd<lay::Level2> clb14, Wd<lay::Level2> cna14) {
  const State& s = st();
  put(kListing,
      "(12X,8HCLB/CL =,E11.4,5X,13H(CLB/CL)MFB =,E11.4,5X,          15H(CLB/CL)M=1.4 =,E11.4,5X,12H(CNA)M=1.4 "
      "=,E11.4)",
      {fmt::R(s.level2.r(clb)), fmt::R(s.level2.r(clbfb)), fmt::R(s.level2.r(clb14)), fmt::R(s.level2.r(cna14))});
}

}  // namespace

void PRNSEC(int code) {
  const State& s = st();
  if (code != config::HT && code != config::BH) {
    put(kListing, "(//53X,26H *** WING DATA FAIRING ***)");
    surface_lines({level2::W16, level2::W17, level2::CLBW06, level2::CLBW14, s.sbeta.sub(sbeta::TRA)});
    if (code == config::WING) return;
    put(kListing, "(//50X,31H *** WING-BODY DATA FAIRING ***)");
    pair_line(level2::CLBWB, level2::CLBWBF, level2::CLBWB14, level2::CLAWB14);
  }
  if (code == config::HT || code == config::BH || code == config::BWH || code == config::BWHV) {
    put(kListing, "(////50X,37H *** HORIZONTAL TAIL DATA FAIRING ***)");
    surface_lines({level2::W18, level2::CLBH, level2::CLBH06, level2::CLBH14, s.sbeta.sub(sbeta::TRAH)});
    if (code == config::HT) return;
    put(kListing, "(//45X,42H *** HORIZONTAL TAIL-BODY DATA FAIRING ***)");
    pair_line(level2::CLBBH, level2::CLBBHF, level2::CLBBH14, level2::CLABH14);
  }
  if (code == config::BWH || code == config::BWHV) {
    put(kListing, "(////42X,47H *** BODY-WING-HORIZONTAL TAIL DATA FAIRING ***)");
    put(kListing, "(48X,29HDRAG DIVERGENCE MACH NUMBER =,F6.3)", {fmt::R(s.level2.r(level2::MDD))});
    put(kListing, "(54X,4HMACH,17X,3HCDO)");
    constexpr float kMach[4] = {0.6f, 0.7f, 1.1f, 1.4f};
    constexpr Wd<lay::Level2> kDrag[4] = {level2::CD0A06, level2::CD0A07, level2::CD0A11, level2::CD0A14};
    for (int k = 0; k < 4; ++k) put(kListing, "(52X,F6.3,14X,E11.4)", {fmt::R(kMach[k]), fmt::R(s.level2.r(kDrag[k]))});
  }
}

}  // namespace veldor
