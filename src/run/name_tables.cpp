// The name-table routines: each reads or echoes its namelist through the
// common reader and writer and then settles the words that depend on it.
#include "run/name_tables.hpp"

#include "output/io.hpp"
#include "run/input.hpp"
#include "run/namelist.hpp"

namespace veldor {

// The cases must name the same records as rec_size: the compile-time table check measures entries
// against rec_size, while the words themselves are reached through these spans. NONE gives an
// empty span, so a caller has to ask NlVar::stored() before it indexes.
WordSpan rec_words(Rec r) {
  State& s = st();
  switch (r) {
    case Rec::NONE: return {};
    case Rec::FLGTCD: return s.flgtcd.span();
    case Rec::FLOLOG: return s.flolog.span();
    case Rec::OPTION: return s.option.span();
    case Rec::SYNTSS: return s.syntss.span();
    case Rec::BODYI: return s.bodyi.span();
    case Rec::WINGI: return s.wingi.span();
    case Rec::HTI: return s.hti.span();
    case Rec::VTI: return s.vti.span();
    case Rec::POWER: return s.power.span();
    case Rec::FLAPIN: return s.flapin.span();
    case Rec::EXPER: return s.exper.span();
    case Rec::IBODY: return s.ibody.span();
    case Rec::IWING: return s.iwing.span();
    case Rec::IHT: return s.iht.span();
    case Rec::IVT: return s.ivt.span();
    case Rec::IVF: return s.ivf.span();
    case Rec::IBW: return s.ibw.span();
    case Rec::IBH: return s.ibh.span();
    case Rec::IBV: return s.ibv.span();
    case Rec::IDWASH: return s.idwash.span();
    case Rec::SBETA: return s.sbeta.span();
    case Rec::FLAPHY: return s.flapin_hyp.span();
    case Rec::FLAPTJ: return s.flapin_tj.span();
  }
  return {};
}

namespace {

// The input sweeps go to the degrees words of the sweep angle records of the
// surface's geometry record; the further angle record starts from 0 degrees.
void copy_sweeps(View<lay::SurfA> geom, CView<lay::SurfI> in) {
  // There is no UNUSED test here, so a sweep that was not given goes into the angle record as it
  // stands in the input.
  geom.angle(surf::SAVSIR).set_deg(in.r(surfi::SAVSI));
  geom.angle(surf::SAVSOR).set_deg(in.r(surfi::SAVSO));
  geom.angle(surf::SWAUX).set_deg(0.0f);
}

// The tails' TYPE check: message and TYPE 1.
void check_tail_type(Word& type) {
  // A TYPE that was not given passes this test and keeps its UNUSED mark. The argument is a
  // reference into the input record, so the reset to 1 below changes the stored input itself.
  if (!type_out_of_range(type.real())) return;
  put(kListing, "(1X,'ERROR TYPE CANNOT BE GREATER THAN 4 TYPE=',E12.5,' SET TO 1')", {fmt::R(type.real())});
  type.set_real(1.0f);
}

void after_read(int kind) {
  State& s = st();
  switch (kind) {
    case nlkind::BODY: {
      // UNUSED is tested first, because the range tests would otherwise treat the mark as a
      // number. A missing ITYPE becomes 2, while 0.0 becomes 1, 7.0 becomes 3 and 2.0 stays.
      const float t = s.bodyi.r(bodyi::ITYPE);
      if (t == UNUSED) s.bodyi.set(bodyi::ITYPE, 2.0f);
      else if (t < 1.0f) s.bodyi.set(bodyi::ITYPE, 1.0f);
      else if (t > 3.0f) s.bodyi.set(bodyi::ITYPE, 3.0f);
      break;
    }
    case nlkind::WGPLNF:
      copy_sweeps(s.wingd, s.wingi);
      break;
    case nlkind::SYNTHS:
      s.bdata[bdata::XCG] = s.syntss[syntss::XCG];
      s.bdata[bdata::XW] = s.syntss[syntss::XW];
      s.bdata[bdata::ZW] = s.syntss[syntss::ZW];
      s.bdata[bdata::ALIW] = s.syntss[syntss::ALIW];
      s.bdata[bdata::ZCG] = s.syntss[syntss::ZCG];
      break;
    case nlkind::HTPLNF:
      copy_sweeps(s.htdata, s.hti);
      check_tail_type(s.hti[surfi::TYPE]);
      break;
    case nlkind::VTPLNF:
      // The VT words are checked and stored in vti by their plain surfi numbers, as in kVtplnf.
      // The VF case below has to go through its sub-area, or it would test the wrong surface's
      // TYPE.
      copy_sweeps(s.vtdata.sub(vtdata::VT), s.vti.sub(vti::VT));
      check_tail_type(s.vti[surfi::TYPE]);
      break;
    case nlkind::VFPLNF:
      copy_sweeps(s.vtdata.sub(vtdata::VF), s.vti.sub(vti::VF));
      check_tail_type(s.vti.sub(vti::VF)[surfi::TYPE]);
      break;
    case nlkind::LARWB:
      // The low-aspect-ratio body's reference area and length become the
      // reference values, where they were given.
      if (s.power.r(power::SREF) != UNUSED) s.option[option::SREF] = s.power[power::SREF];
      // OPTINS stores straight into these same option words, so when both namelists give a value,
      // the one read last decides.
      if (s.power.r(power::L) != UNUSED) s.option[option::CBARR] = s.power[power::L];
      break;
    default:
      break;
  }
}

}  // namespace

bool type_out_of_range(float type) {
  if (type == UNUSED) return false;
  // Both ends count: a TYPE of 0.0 or 5.0 is out of range, while 1.0 to 4.0 pass.
  const int index = round_count(type);
  return index < 1 || index > 4;
}

void read_or_echo(int kind, int mode) {
  const NameTable* t = table_of_kind(kind);
  // EXPR has a table but is passed over here: its group name carries a Mach index, 01 to 20, and
  // this routine has no argument for it.
  if (t == nullptr || kind == nlkind::EXPR) return;
  if (mode == 0) {
    int eof = 0;
    NAMER(kCaseCards, *t, eof);
    after_read(kind);
  } else {
    // The echo only shows the values: it changes nothing.
    NAMEW(*t);
  }
}

void XNAM1(int mode) { read_or_echo(nlkind::FLTCON, mode); }
void XNAM2(int mode) { read_or_echo(nlkind::OPTINS, mode); }
void XNAM3(int mode) { read_or_echo(nlkind::BODY, mode); }
void XNAM4(int mode) { read_or_echo(nlkind::WGPLNF, mode); }
void XNAM5(int mode) { read_or_echo(nlkind::WGSCHR, mode); }
void XNAM6(int mode) { read_or_echo(nlkind::SYNTHS, mode); }
void XNAM7(int mode) { read_or_echo(nlkind::HTPLNF, mode); }
void XNAM8(int mode) { read_or_echo(nlkind::HTSCHR, mode); }
void XNAM9(int mode) { read_or_echo(nlkind::VTPLNF, mode); }
void XNAM10(int mode) { read_or_echo(nlkind::VTSCHR, mode); }
void XNAM11(int mode) { read_or_echo(nlkind::PROPWR, mode); }
void XNAM12(int mode) { read_or_echo(nlkind::JETPWR, mode); }
void XNAM13(int mode) { read_or_echo(nlkind::LARWB, mode); }
void XNAM14(int mode) { read_or_echo(nlkind::GRNDEF, mode); }
void XNAM15(int mode) { read_or_echo(nlkind::TVTPAN, mode); }
// From here on the routine number is one less than the namelist kind, because kind 16, EXPR, has
// no XNAM routine: XNAM16 works on kind 17 and XNAM22 on kind 23.
void XNAM16(int mode) { read_or_echo(nlkind::SYMFLP, mode); }
void XNAM17(int mode) { read_or_echo(nlkind::ASYFLP, mode); }
void XNAM18(int mode) { read_or_echo(nlkind::HYPEFF, mode); }
void XNAM19(int mode) { read_or_echo(nlkind::TRNJET, mode); }
void XNAM20(int mode) { read_or_echo(nlkind::VFPLNF, mode); }
void XNAM21(int mode) { read_or_echo(nlkind::VFSCHR, mode); }
void XNAM22(int mode) { read_or_echo(nlkind::CONTAB, mode); }

}  // namespace veldor
