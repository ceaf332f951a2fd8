// The namelist name tables: the words each variable is stored in.
#include <gtest/gtest.h>

#include <string>

#include "run/name_tables.hpp"

namespace veldor {
namespace {

// Looks a variable up by namelist and name together, because a name such as TYPE, ALPHA or YCM
// occurs in several namelists with different words. The pointer leads into kNameTables itself, and
// a pair that is not there gives null.
const NlVar* find(std::string_view nl, std::string_view var) {
  for (const NameTable& t : kNameTables)
    if (t.name == nl)
      for (const NlVar& v : t.vars)
        if (v.name == var) return &v;
  return nullptr;
}

// One expected row: where a variable is stored, how many elements it has and whether it is
// logical.
struct Entry {
  const char* nl;
  const char* var;
  Rec rec;
  int word;  // -1: accepted, not stored
  int dim;
  bool logical;
};

GTEST_TEST(NameTables, VariablesAndTheirWords) {
  // Word numbers count from 0, as CHRDTP shows. Many rows pair one name across namelists to catch
  // a wrong copy: YCM is word 92 for the horizontal tail but is not stored for the ventral fin,
  // and ALPHA is word 22 of FLGTCD in FLTCON but word 21 of FLAPTJ in TRNJET.
  const Entry entries[] = {
      {"FLTCON", "MACH", Rec::FLGTCD, 2, 20, false},     {"FLTCON", "HYPERS", Rec::FLOLOG, 18, 1, true},
      {"FLTCON", "STMACH", Rec::FLGTCD, 93, 1, false},   {"FLTCON", "ALPHA", Rec::FLGTCD, 22, 20, false},
      {"FLTCON", "LOOP", Rec::FLGTCD, 159, 1, false},    {"OPTINS", "BLREF", Rec::OPTION, 3, 1, false},
      {"BODY", "ZL", Rec::BODYI, 101, 20, false},        {"BODY", "ELLIP", Rec::BODYI, 128, 1, false},
      {"WGPLNF", "CHRDTP", Rec::WINGI, 0, 1, false},     {"WGPLNF", "SWAFP", Rec::NONE, -1, 1, false},
      {"WGPLNF", "TYPE", Rec::WINGI, 14, 1, false},      {"WGSCHR", "CAMBER", Rec::WINGI, 63, 1, true},
      {"WGSCHR", "SLOPE", Rec::WINGI, 94, 6, false},     {"WGSCHR", "DWASH", Rec::WINGI, 100, 1, false},
      {"WGSCHR", "CMO", Rec::WINGI, 60, 1, false},       {"WGSCHR", "THICK", Rec::IBW, 313, 50, false},
      {"WGSCHR", "TYPEIN", Rec::IBW, 131, 1, false},     {"SYNTHS", "VERTUP", Rec::SYNTSS, 9, 1, true},
      {"HTPLNF", "SEXT", Rec::HTI, 134, 20, false},      {"HTSCHR", "YCM", Rec::HTI, 92, 1, false},
      {"HTSCHR", "XCORD", Rec::IBH, 213, 50, false},     {"VTPLNF", "SVHB", Rec::VTI, 134, 20, false},
      {"VTSCHR", "CLD", Rec::NONE, -1, 1, false},        {"VTSCHR", "XAC", Rec::VTI, 71, 20, false},
      {"PROPWR", "CROT", Rec::POWER, 28, 1, true},       {"PROPWR", "YP", Rec::POWER, 27, 1, false},
      {"JETPWR", "JERAD", Rec::POWER, 26, 1, false},     {"LARWB", "L", Rec::POWER, 36, 1, false},
      {"LARWB", "XCENW", Rec::POWER, 49, 1, false},      {"GRNDEF", "GRDHT", Rec::FLGTCD, 63, 10, false},
      {"TVTPAN", "ZP", Rec::VTI, 161, 1, false},         {"SYMFLP", "SCHD", Rec::FLAPIN, 17, 1, false},
      {"SYMFLP", "DOBDEF", Rec::FLAPIN, 104, 9, false},  {"ASYFLP", "HSOC", Rec::FLAPIN, 59, 9, false},
      {"HYPEFF", "LAMNR", Rec::FLAPHY, 14, 1, true},     {"HYPEFF", "HDELTA", Rec::FLAPHY, 4, 10, false},
      {"TRNJET", "LAMNRJ", Rec::FLAPTJ, 38, 10, true},   {"TRNJET", "ALPHA", Rec::FLAPTJ, 21, 10, false},
      {"VFPLNF", "TYPE", Rec::VTI, 176, 1, false},       {"VFPLNF", "SVHB", Rec::VTI, 296, 20, false},
      {"VFSCHR", "CAMBER", Rec::VTI, 225, 1, true},      {"VFSCHR", "ALPHA0", Rec::VTI, 171, 1, false},
      {"VFSCHR", "YCM", Rec::NONE, -1, 1, false},        {"VFSCHR", "YLOWER", Rec::IVF, 313, 50, false},
      {"CONTAB", "DELR", Rec::FLAPIN, 136, 1, false},    {"EXPR", "CMAWB", Rec::IBW, 121, 20, false},
      {"EXPR", "DEODA", Rec::IDWASH, 41, 20, false},     {"EXPR", "CDV", Rec::IVT, 1, 1, false},
      {"EXPR", "ALPLH", Rec::EXPER, 115, 1, false},      {"EXPR", "CLMH", Rec::SBETA, 280, 1, false},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(std::string(e.nl) + " " + e.var);
    const NlVar* v = find(e.nl, e.var);
    // A missing variable has to end the test here, since the checks below read through the
    // pointer.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->rec, e.rec);
    // For a variable that is accepted but not stored the word has no meaning, so Rec::NONE is what
    // the test relies on.
    if (e.word >= 0) {
      EXPECT_EQ(v->word, e.word);
    }
    EXPECT_EQ(v->dim, e.dim);
    EXPECT_EQ(v->logical, e.logical);
  }
}

GTEST_TEST(NameTables, SizesAndKinds) {
  // The order of the rows matters as much as the counts: a row's position, counted from 1, is the
  // kind number passed to table_of_kind. FLTCON is kind 1 and CONTAB kind 23, so a row put in the
  // wrong place fails on the name.
  const std::pair<const char*, std::size_t> counts[] = {
      {"FLTCON", 18}, {"OPTINS", 4},  {"BODY", 15},   {"WGPLNF", 15}, {"WGSCHR", 36}, {"SYNTHS", 19},
      {"HTPLNF", 18}, {"HTSCHR", 34}, {"VTPLNF", 18}, {"VTSCHR", 34}, {"PROPWR", 14}, {"JETPWR", 15},
      {"LARWB", 21},  {"GRNDEF", 2},  {"TVTPAN", 8},  {"EXPR", 32},   {"SYMFLP", 27}, {"ASYFLP", 14},
      {"HYPEFF", 7},  {"TRNJET", 12}, {"VFPLNF", 18}, {"VFSCHR", 34}, {"CONTAB", 21},
  };
  int kind = 0;
  for (const auto& [name, n] : counts) {
    // The kind is raised before the call, so the first row asks for 1, not 0.
    const NameTable* t = table_of_kind(++kind);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, name);
    EXPECT_EQ(t->vars.size(), n) << name;
  }
  // The ventral-fin words are the vertical-tail words plus 162.
  const NameTable* vt = table_of_kind(nlkind::VTSCHR);
  const NameTable* vf = table_of_kind(nlkind::VFSCHR);
  // The tables are compared index by index, which needs both to list their variables in the same
  // order and number; the counts above hold each at 34. Variables kept in other records, or not
  // stored, have no such offset and are passed over.
  for (std::size_t i = 0; i < vt->vars.size(); ++i)
    if (vt->vars[i].rec == Rec::VTI) {
      // XAC, for instance, is word 71 for the vertical tail and so must be word 233 for the fin.
      EXPECT_EQ(vf->vars[i].word, vt->vars[i].word + 162) << vt->vars[i].name;
    }
}

}  // namespace
}  // namespace veldor
