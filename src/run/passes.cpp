// The per-case reset of the shared records and the per-pass resets.
#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "run/run.hpp"

namespace veldor {

namespace {

template <class L>
void clear(Store<L>& r) {
  r.fill_all(UNUSED);
}

// The method work records that every static pass starts afresh.
void clear_work(State& s) {
  clear(s.whaero);
  clear(s.whwb);
  clear(s.wbhcal);
  clear(s.powr);
  clear(s.sbeta);
  clear(s.supbod);
  clear(s.supwh);
  clear(s.supwbb);
  clear(s.supdw);
  clear(s.bdata_hyp);
}

// The static result words of every block and of IPOWER and IDWASH.
void clear_results(State& s) {
  s.ibody.fill(iom::BIG_ROWS, UNUSED);
  s.iwing.fill(iom::BIG_ROWS, UNUSED);
  for (Block* b : {&s.iht, &s.ivt, &s.ivf, &s.ibw, &s.ibh, &s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv})
    b->fill(iom::ROWS, UNUSED);
  s.ipower.fill(ipower::ROWS, UNUSED);
  s.idwash.fill(idwash::ROWS, UNUSED);
}

}  // namespace

void INITZE() {
  State& s = st();
  // Input records, with their fixed starting values.
  s.flgtcd.fill(flgtcd::INPUT, UNUSED);
  s.option.fill(option::INPUT, UNUSED);
  clear(s.syntss);
  s.syntss.setl(syntss::VERTUP, true);
  clear(s.bodyi);
  clear(s.wingi);
  s.wingi.set(surfi::SAVSI, 0.0f);
  s.wingi.set(surfi::SAVSO, 0.0f);
  clear(s.hti);
  s.hti.set(surfi::SAVSI, 0.0f);
  s.hti.set(surfi::SAVSO, 0.0f);
  clear(s.vti);
  s.vti.set(surfi::SAVSI, 0.0f);
  s.vti.set(surfi::SAVSO, 0.0f);
  s.vti.sub(vti::VF).set(surfi::SAVSI, 0.0f);
  s.vti.sub(vti::VF).set(surfi::SAVSO, 0.0f);
  clear(s.power);
  s.power.setl(power::BLF, false);
  s.power.setl(power::ROUNDN, false);
  clear(s.flapin);
  clear(s.flapin_hyp);
  clear(s.flapin_tj);

  // Geometry and work records.
  clear(s.wingd);
  clear(s.htdata);
  clear(s.vtdata);
  clear(s.bdata);
  clear_work(s);
  clear(s.level2);
  s.level2.seti(level2::IFLAG1, 0);
  s.level2.seti(level2::IFLAG2, 0);

  // Result blocks, with their selection flags off.
  clear_results(s);
  for (BigBlock* b : {&s.ibody, &s.iwing}) b->seti(iom::SELECT, 0);
  for (Block* b : {&s.iht, &s.ivt, &s.ivf, &s.ibw, &s.ibh, &s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv})
    b->seti(iom::SELECT, 0);
  s.ipower.seti(iom::SELECT, 0);
  s.idwash.seti(iom::SELECT, 0);

  // The input sweep records and the two angle records of the lift method
  // start as the zero angle on every surface.
  const View<lay::SurfA> parts[] = {s.wingd.sub(surf::A), s.htdata.sub(surf::A),
                                    s.vtdata.sub(vtdata::VT), s.vtdata.sub(vtdata::VF)};
  for (Ang<lay::SurfA> a : {surf::SAVSIR, surf::SAVSOR, surf::SWAUX, surf::ALMXRC, surf::ALEFRC})
    for (const View<lay::SurfA>& g : parts) ZERANG(g.angle(a));
}

void INITZ1() {
  State& s = st();
  clear_work(s);
  clear_results(s);
}

void INITZ2() {
  State& s = st();
  clear(s.powr);
  s.supwh.fill(supwh::SURFACES, UNUSED);
  s.supdw.fill(supdw::DEVICE, UNUSED);
  s.ibody.fill(iom::BIG_UPPER, UNUSED);
  s.iwing.fill(iom::BIG_UPPER, UNUSED);
  s.iht.fill(iom::UPPER, UNUSED);
  s.ivt.fill(iom::UPPER, UNUSED);
  s.ivf.fill(iom::UPPER, UNUSED);
}

void M51O63() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 51);
  switch (s.overly.ival(overly::IPASS)) {
    case 1: INITZ1(); break;
    case 2: INITZ2(); break;
    case 3:
      // The dynamic pass: its work records, the tail's work array in BDATA
      // and the wing's note flag start every condition afresh.
      s.powr.fill(powr::ALL, UNUSED);
      s.bdata.sub(bdata::DYNH).fill(powr::dyn::ALL, UNUSED);
      s.wingd.set(surf::DYNOTE, UNUSED);
      break;
    default: break;
  }
}

}  // namespace veldor
