// The subsonic pass of one flight condition: every method step in its fixed
// order, each when its components were given, then the dumps, the dynamic
// derivatives and the coefficient pages.
#include "dynamic/dynamic.hpp"
#include "output/pages.hpp"
#include "run/run.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

bool given(Wd<lay::Flolog> flag) { return st().flolog.ival(flag) == 1; }

// Section slope and maximum lift of the current Mach index into the surface
// records, whether or not the surface was given.
void copy_sections(int i) {
  State& s = st();
  if (i < 1 || i > 20) return;
  const std::size_t k = static_cast<std::size_t>(i) - 1;
  s.wingd[surf::CLASEC] = s.wingi[surfi::CLALPA + k];
  s.htdata[surf::CLASEC] = s.hti[surfi::CLALPA + k];
  s.vtdata.sub(vtdata::VT)[surf::CLASEC] = s.vti[surfi::CLALPA + k];
  s.vtdata.sub(vtdata::VF)[surf::CLASEC] = s.vti.sub(vti::VF)[surfi::CLALPA + k];
  s.wingd[surf::CLMSEC] = s.wingi[surfi::CLMAX + k];
  s.htdata[surf::CLMSEC] = s.hti[surfi::CLMAX + k];
  s.vtdata.sub(vtdata::VT)[surf::CLMSEC] = s.vti[surfi::CLMAX + k];
  s.vtdata.sub(vtdata::VF)[surf::CLMSEC] = s.vti.sub(vti::VF)[surfi::CLMAX + k];
}

// The wing aerodynamic centre relative to the moment reference centre, along
// and normal to the inclined wing root chord.
void wing_arms() {
  Bdata& d = st().bdata;
  const float s = d.r(bdata::SINIW), c = d.r(bdata::COSIW), t = d.r(bdata::TANIW);
  const float xac = st().whaero.sub(whaero::C).r(whaero::XAC) * st().wingd.r(surf::CHRDRE);
  const float z = d.r(bdata::ZWAX) - xac * s - d.r(bdata::ZCG);
  const float x = d.r(bdata::XCGWB) - xac * c;
  d.set(bdata::XACW, xac);
  d.set(bdata::ZACW, z);
  d.set(bdata::XACCG, x);
  d.set(bdata::XARMW, (x + z * t) * c);
  d.set(bdata::ZARMW, z / c - (x + z * t) * s);
}

}  // namespace

void MAIN01() {
  State& s = st();
  s.overly.seti(overly::IPASS, 1);
  M51O63();
  EXSUBT();
  copy_sections(s.overly.ival(overly::IMACH));
  SlopeGapGuard gaps(s.overly.ival(overly::IMACH));

  if (given(flolog::LBODY)) {
    if (s.bodyi.r(bodyi::ZL) == UNUSED || s.bodyi.r(bodyi::METHOD) > 1.5f)
      M06O06();
    else
      M04O04();
  }
  if (given(flolog::LWING)) {
    M15O17();
    M03O03();
    M31O37();
    wing_arms();
  }
  if (given(flolog::LHT)) {
    M16O20();
    M05O05();
    M33O41();
  }
  if (given(flolog::LVTPLN) || given(flolog::LVFPLN)) M08O10();
  EXSUBT();
  s.bdata.set(bdata::XMACW, s.wingd.r(surf::XMACQC) + s.syntss.r(syntss::XW));

  const bool tails = given(flolog::LHT) || given(flolog::LVTPLN) || given(flolog::LVFPLN);
  if (given(flolog::LBODY) && (given(flolog::LWING) || tails)) {
    M07O07();
    EXSUBT();
  }
  if (given(flolog::LBODY) && given(flolog::LWING) && tails) {
    const bool straight = s.wingi[surfi::TYPE].is_text("STRA");
    const bool downwash_given = s.exper.ival(exper::IXQ) == 1 &&
                                s.exper.ival(exper::IXEPS) == 1 &&
                                s.exper.ival(exper::IXDEDA) != 0;
    if (downwash_given || straight) {
      if (straight && given(flolog::LHT)) M09O11();
      M10O12();
    } else {
      s.flolog.seti(flolog::LBUILD, 1);
      s.flolog.seti(flolog::LPART, 1);
    }
  }
  M29O35();
  M17O21();
  if (s.overly.ival(overly::IFAIR) < 0) return;

  if (given(flolog::LPROP)) M13O15();
  if (given(flolog::LJET)) M30O36();
  M49O61();
  if (given(flolog::LDAMP)) {
    s.overly.seti(overly::IPASS, 3);
    M51O63();
    if (given(flolog::LWING)) M43O53();
    if (given(flolog::LWING) || given(flolog::LHT)) M45O55();
    M46O56();
  }
  gaps.restore();
  M12O14();
}

}  // namespace veldor
