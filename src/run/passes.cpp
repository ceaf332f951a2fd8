// The per-case reset of the shared records and the per-pass resets.
#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "run/run.hpp"

namespace veldor {

namespace {

template <std::size_t N>
void clear(Record<N>& r) {
  r.fill(0, N - 1, UNUSED);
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
}

// The static result words of every block and of IPOWER and IDWASH.
void clear_results(State& s) {
  s.ibody.fill(1, 400, UNUSED);
  s.iwing.fill(1, 400, UNUSED);
  for (Block* b : {&s.iht, &s.ivt, &s.ivf, &s.ibw, &s.ibh, &s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv})
    b->fill(1, 380, UNUSED);
  s.ipower.fill(1, 200, UNUSED);
  s.idwash.fill(1, 60, UNUSED);
}

}  // namespace

void INITZE() {
  State& s = st();
  // Input records, with their fixed starting values.
  s.flgtcd.fill(0, 159, UNUSED);
  s.option.fill(0, 3, UNUSED);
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
  s.vti.set(vti::VF_SAVSI, 0.0f);
  s.vti.set(vti::VF_SAVSO, 0.0f);
  clear(s.power);
  s.power.setl(power::BLF, false);
  s.power.setl(power::ROUNDN, false);
  clear(s.flapin);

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
  s.ipower.seti(0, 0);
  s.idwash.seti(0, 0);

  // Sweep angle records of the surfaces start as the zero angle.
  for (std::size_t at : {105u, 111u, 137u, 146u, 152u}) {
    ZERANG(s.wingd.sub(at, 6));
    ZERANG(s.htdata.sub(at, 6));
    ZERANG(s.vtdata.sub(vtdata::VT + at, 6));
    ZERANG(s.vtdata.sub(vtdata::VF + at, 6));
  }
}

void INITZ1() {
  State& s = st();
  clear_work(s);
  clear_results(s);
}

void INITZ2() {
  State& s = st();
  clear(s.powr);
  s.supwh.fill(0, 281, UNUSED);
  s.supdw.fill(0, 92, UNUSED);
  s.ibody.fill(201, 400, UNUSED);
  s.iwing.fill(201, 400, UNUSED);
  s.iht.fill(201, 380, UNUSED);
  s.ivt.fill(201, 380, UNUSED);
  s.ivf.fill(201, 380, UNUSED);
}

void M51O63() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 51);
  switch (s.overly.ival(overly::IPASS)) {
    case 1: INITZ1(); break;
    case 2: INITZ2(); break;
    case 3: s.powr.fill(0, 314, UNUSED); break;
    default: break;
  }
}

}  // namespace veldor
