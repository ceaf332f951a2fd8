// The five steps of the dynamic-derivative pass: pitch rate of the surfaces,
// supersonic CLAD and CMAD, roll and yaw rate of the surfaces, and the body
// and combinations with the markers of the rows the methods leave, the sums
// and copies between blocks and the dumps.
#include <array>
#include <string_view>

#include "dynamic/dynamic.hpp"
#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"

namespace veldor {
namespace {

using dynamic::given;
using dynamic::mark_rest;

// Row 1 keeps what the methods stored, because these are single values rather than curves over
// angle. Call it after the methods have run, since anything they put in later rows is overwritten.
// With n = 1 nothing is marked.
void mark_pitch(View<lay::Block> r, int n) {
  mark_rest(r, iom::CLQ, n);
  mark_rest(r, iom::CMQ, n);
  mark_rest(r, iom::CLAD, n);
  mark_rest(r, iom::CMAD, n);
}

// The sum over the blocks of element i of array a, skipping the blocks that
// hold no value there; UNUSED when none does.
template <std::size_t N>
float sum_present(std::initializer_list<View<lay::Block>> blocks, Arr<lay::Block, N> a, int i) {
  float sum = 0.0f;
  // The flag, not the sum, decides the result, because values that are present may cancel: 0.02
  // and -0.02 must give 0 and not UNUSED.
  bool any = false;
  for (const View<lay::Block>& b : blocks) {
    const float v = b.r(a + i);
    if (is_marker(v)) continue;
    sum += v;
    any = true;
  }
  return any ? sum : UNUSED;
}

// DMPCAS forces the two work arrays out, but not the result blocks, which answer only to their own
// flags.
void dumps() {
  State& s = st();
  const bool all = s.error.ival(error::DMPCAS) != 0;
  if (all || s.error.ival(error::DMPDYN) != 0) DMPARY(s.powr.sub(powr::DYN).span(), 213, "DYN", 3);
  if (all || s.error.ival(error::DMPDYH) != 0)
    DMPARY(s.bdata.sub(bdata::DYNH).span(), 213, "DYNH", 4);
  struct Dump {
    WordSpan block;
    int n;
    std::string_view label;
  };
  // Entry k is printed when word DMPBLK + k is set, so the order here must follow the order of
  // those flags. An entry put in the middle would shift the ones after it to the wrong flag.
  const std::array<Dump, 13> blocks = {{{s.ibody.span(), 400, "BODY"},
                                        {s.iwing.span(), 400, "WING"},
                                        {s.iht.span(), 380, "HT"},
                                        {s.ivt.span(), 380, "VT"},
                                        {s.ivf.span(), 380, "VF"},
                                        {s.ibw.span(), 380, "BW"},
                                        {s.ibh.span(), 380, "BH"},
                                        {s.ibv.span(), 380, "BV"},
                                        {s.ibwh.span(), 380, "BWH"},
                                        {s.ibwv.span(), 380, "BWV"},
                                        {s.ibwhv.span(), 380, "BWHV"},
                                        {s.ipower.span(), 200, "POWR"},
                                        {s.idwash.span(), 60, "DWSH"}}};
  // A first pass over the flags, so that the heading is written once, and only when at least one
  // block follows it.
  bool any = false;
  for (std::size_t k = 0; k < blocks.size(); ++k) any = any || s.error.ival(error::DMPBLK + k) != 0;
  if (!any) return;
  put(kListing, "(55H0**** THE FOLLOWING ARE IDEAL OUTPUT MATRIX ARRAYS ****)");
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    if (s.error.ival(error::DMPBLK + k) == 0) continue;
    const Dump& d = blocks[k];
    DMPARY(d.block.from(1), d.n, d.label, static_cast<int>(d.label.size()));
  }
}

}  // namespace

// Pitch-rate step. CMALPO is handed the work array of the surface before SUBPAW or SUBPAH, which
// read their ARM word from that same array. At a transonic Mach number both the subsonic and the
// supersonic routines run, in that order. The marking comes last so that it covers what either of
// them stored.
void M43O53() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 43);
  if (dynamic::hypers()) return;
  const int n = dynamic::angles();
  const bool sub_or_tr = dynamic::subsonic() || dynamic::transonic();
  CMALPO(s.wingd.sub(surf::A), s.wingd.sub(surf::B), s.wingi.part<lay::SurfI>(),
         s.powr.sub(powr::DYN));
  if (sub_or_tr) SUBPAW();
  if (!dynamic::subsonic()) {
    SUPPAW();
    SUPCMQ();
  }
  mark_pitch(s.iwing.part<lay::Block>(), n);
  if (!given(flolog::LHT)) return;
  CMALPO(s.htdata.sub(surf::A), s.htdata.sub(surf::B), s.hti.part<lay::SurfI>(),
         s.bdata.sub(bdata::DYNH));
  if (sub_or_tr) SUBPAH();
  if (!dynamic::subsonic()) {
    SUPPAH();
    SUPHMQ();
  }
  mark_pitch(s.iht.view(), n);
}

// The later rows are marked on both surfaces whether or not their method ran, so a surface that is
// not given still carries NOTCMP from row 2 on.
void M44O54() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 44);
  if (given(flolog::LWING)) SUPCLD();
  if (given(flolog::LHT)) SUPHLD();
  const int n = dynamic::angles();
  mark_rest(s.iwing.part<lay::Block>(), iom::CLAD, n);
  mark_rest(s.iht.view(), iom::CLAD, n);
}

void M54O66() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 54);
  if (given(flolog::LWING)) SUPCMD();
  if (given(flolog::LHT)) SUPHMD();
  const int n = dynamic::angles();
  mark_rest(s.iht.view(), iom::CMAD, n);
  mark_rest(s.iwing.part<lay::Block>(), iom::CMAD, n);
}

// The wing must go first: HORTYW adds the tail's CLP to the wing-body CLP that WINGYW has just
// stored.
void M45O55() {
  st().overly.seti(overly::IOVLY, 45);
  if (given(flolog::LWING)) WINGYW();
  if (given(flolog::LHT)) HORTYW();
}

// Closing step, whose order matters: the methods fill the blocks, the markers go over the rows
// they leave, the copies between blocks then carry those markers along, and the dumps show the
// final state.
void M46O56() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 46);
  const bool hyp = dynamic::hypers();
  const bool sub = dynamic::subsonic(), tr = dynamic::transonic();
  if (given(flolog::LBODY)) {
    DYNBOD();
    // Only hypersonic cases above Mach 1.4 skip the combinations; a case with the hypersonic flag
    // at a lower Mach number still forms them.
    if (!(hyp && dynamic::mach() > 1.4f)) {
      if (given(flolog::LWING)) DNPAWB();
      if (given(flolog::LWING) && given(flolog::LHT)) DNPWBT();
      if ((given(flolog::LVTPLN) || given(flolog::LVFPLN)) && sub) SUBWBT();
    }
  }
  if (!hyp) CLRDER();

  const int n = dynamic::angles();
  const View<lay::Block> body = s.ibody.part<lay::Block>();
  for (auto a : {iom::CLQ, iom::CMQ, iom::CLAD, iom::CMAD, iom::CLP, iom::CYP, iom::CNP, iom::CNR})
    mark_rest(body, a, n);
  mark_rest(s.iht.view(), iom::CLQ, n);
  mark_rest(s.iht.view(), iom::CMQ, n);
  if (sub)
    for (auto a : {iom::CYP, iom::CNP, iom::CNR}) mark_rest(s.iht.view(), a, n);
  if (tr) {
    mark_rest(s.iht.view(), iom::CLAD, n);
    mark_rest(s.iht.view(), iom::CMAD, n);
  }
  for (View<lay::Block> b : {s.ivt.view(), s.ivf.view(), s.ibw.view()}) mark_pitch(b, n);
  for (View<lay::Block> b : {s.ibwh.view(), s.ibwhv.view()}) {
    mark_rest(b, iom::CLQ, n);
    mark_rest(b, iom::CMQ, n);
    if (tr) {
      mark_rest(b, iom::CLAD, n);
      mark_rest(b, iom::CMAD, n);
    }
  }
  if (!hyp) {
    mark_pitch(s.ibh.view(), n);
    // HORTYW copied the tail's rows into this block before the tail was marked, so the block needs
    // marks of its own.
    for (auto a : {iom::CYP, iom::CNP, iom::CNR}) mark_rest(s.ibh.view(), a, n);
    mark_pitch(s.ibv.view(), n);
    for (auto a : {iom::CLP, iom::CYP, iom::CNP, iom::CNR}) mark_rest(s.ibv.view(), a, n);
  }

  const bool panels = given(flolog::LVTPLN) || given(flolog::LVFPLN);
  for (int i = 0; i < n; ++i) {
    // The horizontal tail adds nothing to these three, so the wing-body values are taken over with
    // any markers they hold.
    for (auto a : {iom::CYP, iom::CNP, iom::CNR}) s.ibwh.set(a + i, s.ibw.r(a + i));
    if (panels && sub) {
      // With -0.40 for wing-body, -0.02 for one vertical panel and a marker for the other, the sum
      // is -0.42.
      s.ibwv.set(iom::CLP + i, sum_present({s.ibw.view(), s.ivt.view(), s.ivf.view()}, iom::CLP, i));
      s.ibwhv.set(iom::CLP + i,
                  sum_present({s.ibwh.view(), s.ivt.view(), s.ivf.view()}, iom::CLP, i));
    }
    // This relies on mark_pitch having run on the wing-body block above: rows 2 to n arrive here
    // already as NOTCMP.
    for (auto a : {iom::CLQ, iom::CMQ, iom::CLAD, iom::CMAD}) s.ibwv.set(a + i, s.ibw.r(a + i));
  }
  dumps();
}

}  // namespace veldor
