// Zero-Mach lift pass of one surface: the lift chain at Mach 0 with the
// low-speed section data, keeping the Mach-0 lift curve, its slope and the
// angles of zero lift and of maximum lift for the rest of the case.
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {

using namespace surfm;

void CLMCH0(View<lay::SurfA> g, View<lay::SurfB> b, float cla1, float /*clm1*/, float clmaxl,
            float clamo, View<lay::Block> r, int isurf) {
  b.set(surf::CMACH, 0.0f);
  b.set(surf::BETA, 1.0f);
  g.set(surf::CLASEC, st().flolog.ival(flolog::LTRANS) != 0 ? clamo : cla1);
  g.set(surf::CLMSEC, clmaxl);
  st().overly.seti(overly::IMACH, 1);
  // The chain reads the number of angles, so it is set before the chain runs.
  const int n = case_angle_count();
  st().overly.seti(overly::NALPHI, n);
  if (isurf == 0)
    M15O17();
  else
    M16O20();
  b.set(surf::CLAM0P, r.r(iom::CLA));
  for (int i = 0; i < n; ++i) b.set(surf::CLMZRO + i, r.r(iom::CL + i));
  g.set(surf::ALCLM0, b.r(surf::ALCLMX));
  g.set(surf::ALZM0, b.r(surf::ALZERO));
}

}  // namespace veldor
