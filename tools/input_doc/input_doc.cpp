// The input reference, from the name tables of the namelists, the unit
// classes of the unit conversion, the control-card table and the DUMP names.
#include "input_doc/input_doc.hpp"

#include <span>
#include <sstream>

#include "run/checks.hpp"
#include "run/control_cards.hpp"
#include "run/name_tables.hpp"

namespace veldor::inputdoc {

namespace {

struct Meaning {
  std::string_view name, text;
};

constexpr Meaning kNamelists[] = {
    {"FLTCON", "Flight conditions: Mach numbers or speeds, altitudes or free-stream pressure and temperature, "
               "Reynolds numbers, the angles of attack and the loop order."},
    {"OPTINS", "Reference area, reference lengths and surface roughness."},
    {"BODY", "The body: stations with their radii, areas, perimeters or ordinates, nose and tail shapes, the "
             "body method."},
    {"WGPLNF", "Wing planform."},
    {"WGSCHR", "Wing section characteristics (or a NACA W card)."},
    {"SYNTHS", "Positions of the moment reference centre, the wing, the tails and the ventral fin; incidences; "
               "the scale factor SCALE."},
    {"HTPLNF", "Horizontal-tail planform."},
    {"HTSCHR", "Horizontal-tail section characteristics (or a NACA H card)."},
    {"VTPLNF", "Vertical-tail planform."},
    {"VTSCHR", "Vertical-tail section characteristics (or a NACA V card)."},
    {"PROPWR", "Propeller power effects."},
    {"JETPWR", "Jet power effects."},
    {"LARWB", "A low-aspect-ratio wing-body (lifting body), computed at subsonic conditions by its own method."},
    {"GRNDEF", "Ground heights for ground effect (subsonic conditions)."},
    {"TVTPAN", "Twin vertical panels."},
    {"EXPR", "Measured data of the Mach index nn given on its start card \"$EXPRnn\" (01 to 20), used in place "
             "of the computed values."},
    {"SYMFLP", "Symmetric high-lift and control devices: flaps, slats, jet flaps."},
    {"ASYFLP", "Asymmetric controls: ailerons, spoilers, differential stabilizer."},
    {"HYPEFF", "Hypersonic flap effectiveness, with HYPERS = .TRUE. at Mach 5 or above."},
    {"TRNJET", "Transverse-jet control."},
    {"VFPLNF", "Ventral-fin planform."},
    {"VFSCHR", "Ventral-fin section characteristics (or a NACA F card)."},
    {"CONTAB", "Control tabs of a plain trailing-edge flap (with SYMFLP)."},
};

constexpr Meaning kCards[] = {
    {"NEXT CASE", "Ends the case; the last case of the file needs none."},
    {"DUMP ALL", "Prints every array dump of the case."},
    {"DUMP CASE", "Prints the dumps that fit each condition and configuration."},
    {"DUMP ", "DUMP and names from column 6 (the list below), separated by blanks or commas: prints those "
              "arrays."},
    {"SAVE", "Carries the namelists of this case into the next case."},
    {"CASEID", "Columns 7 to 80 are the case title printed on every page."},
    {"TRIM", "Trim in level flight (with a horizontal tail, at subsonic conditions)."},
    {"DAMP", "Adds the dynamic derivatives."},
    {"PART", "Adds the auxiliary and partial-output pages."},
    {"PRINT EXTRAP", "Prints the extrapolation message summary at the end of the case."},
    {"BUILD", "Prints every component and combination that the namelists allow."},
    {"NACA", "A section designation: the surface W, H, V or F in column 6, the series 4, 5, 1, 6 or S in "
             "column 8, the designation from column 10."},
    {"DERIV DEG", "Derivatives per degree (as at the start of the run), for this and later cases."},
    {"DERIV RAD", "Derivatives per radian, for this and later cases."},
    {"DIM", "The dimension system from column 5: FT, IN, M or CM, for this and later cases."},
    {"NAMELIST", "Prints the final value of every namelist variable of the case."},
    {"PLOT", "Writes the plot data files for013.dat and for014.dat."},
};

std::string_view meaning(std::span<const Meaning> table, std::string_view name) {
  for (const Meaning& m : table)
    if (m.name == name) return m.text;
  return {};
}

// The unit classes of the unit conversion: name, then the unit in the FT,
// IN, M and CM systems, then whether SCALE multiplies it.
struct UnitClass {
  char code;
  std::string_view name;
  std::string_view units[4];
  std::string_view scale;
};
constexpr UnitClass kUnits[] = {
    {'L', "length", {"ft", "in", "m", "cm"}, "SCALE"},
    {'A', "area", {"ft^2", "in^2", "m^2", "cm^2"}, "SCALE^2"},
    {'G', "length (not scaled) or speed", {"ft, ft/s", "in, in/s", "m, m/s", "cm, cm/s"}, "no"},
    {'S', "area, not scaled", {"ft^2", "in^2", "m^2", "cm^2"}, "no"},
    {'P', "pressure", {"lb/ft^2", "lb/in^2", "N/m^2", "N/cm^2"}, "no"},
    {'T', "temperature", {"deg R", "deg R", "K", "K"}, "no"},
    {'F', "force", {"lb", "lb", "N", "N"}, "no"},
    {'R', "Reynolds number per length", {"1/ft", "1/ft", "1/m", "1/m"}, "no"},
    {'K', "per length", {"1/ft", "1/in", "1/m", "1/cm"}, "no"},
    {'U', "roughness height", {"in", "in", "cm", "cm"}, "no"},
};

std::string_view unit_name(char code) {
  for (const UnitClass& u : kUnits)
    if (u.code == code) return u.name;
  return "as given";
}

void units_section(std::ostringstream& o) {
  o << "## Units\n\n"
       "Each dimensional input is read in the units of the dimension system of its case (the DIM card; FT "
       "when none was given) and converted once per case. SCALE (namelist SYNTHS) multiplies the lengths and "
       "areas of the geometry only. An input marked \"as given\" is not converted: angles in degrees, ratios, "
       "counts, codes and coefficients.\n\n"
       "| Unit | FT | IN | M | CM | Multiplied by |\n|---|---|---|---|---|---|\n";
  for (const UnitClass& u : kUnits)
    o << "| " << u.name << " | " << u.units[0] << " | " << u.units[1] << " | " << u.units[2] << " | "
      << u.units[3] << " | " << u.scale << " |\n";
  o << "\n";
}

void cards_section(std::ostringstream& o) {
  o << "## Control cards\n\n"
       "A control card has its keyword from column 1; only the columns of the keyword are compared, so "
       "\"PLOTTER\" is a PLOT card. The cards are tried in this order.\n\n"
       "| Card | Meaning |\n|---|---|\n";
  for (const ControlCard& c : kControlCards) {
    std::string key(c.keyword);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    o << "| `" << key << "`" << (c.blank_from > 0 ? " (alone on its card)" : "") << " | "
      << control_card_meaning(c.keyword) << " |\n";
  }
  o << "\nThe names of a DUMP card:\n\n";
  for (std::size_t k = 0; k < kDumpNames.size(); ++k) o << (k == 0 ? "" : ", ") << "`" << kDumpNames[k] << "`";
  o << ".\n\n";
}

void namelist_section(std::ostringstream& o, const NameTable& t) {
  o << "### " << t.name << "\n\n" << namelist_meaning(t.name) << " Start card: \" $"
    << (t.kind == nlkind::EXPR ? std::string(t.name) + "nn" : std::string(t.name)) << "\".\n\n"
    << "| Variable | Elements | Kind | Unit |\n|---|---|---|---|\n";
  for (std::size_t k = 0; k < t.vars.size(); ++k) {
    const NlVar& v = t.vars[k];
    std::string unit;
    for (std::size_t j = 0; j < k && unit.empty(); ++j)
      if (v.stored() && t.vars[j].rec == v.rec && t.vars[j].word == v.word)
        unit = "second name of " + std::string(t.vars[j].name);
    if (!unit.empty()) {
    } else if (!v.stored()) {
      unit = "accepted, not used";
    } else if (v.logical) {
      unit = "-";
    } else {
      unit = unit_name(conversion_class(v.rec, v.word, t.kind));
    }
    o << "| " << v.name << " | " << v.dim << " | " << (v.logical ? "logical" : "real") << " | " << unit
      << " |\n";
  }
  o << "\n";
}

}  // namespace

std::string_view namelist_meaning(std::string_view name) { return meaning(kNamelists, name); }
std::string_view control_card_meaning(std::string_view keyword) { return meaning(kCards, keyword); }

std::string input_reference() {
  std::ostringstream o;
  o << "# Input reference\n\n"
       "Written by `scripts/input-doc.sh` from the program's own tables (the namelist name tables, the unit "
       "classes of the unit conversion, the control-card table and the DUMP names); a test checks that it "
       "matches them. Do not edit it by hand.\n\n"
       "The input file is a sequence of 80-column cards, read in cases up to a \"NEXT CASE\" card or the end "
       "of the file. A card with a non-blank column 1 is a control card. A namelist group starts with a card "
       "that has a blank column 1 and \"$\" and the namelist name from column 2 (\" $FLTCON\"), goes on with "
       "assignments `NAME=value,value,...` or `NAME(i)=...` (a repeat is written `n*value`, a logical value "
       "`.TRUE.` or `.FALSE.`) on the same and following cards, and ends at the next \"$\" (\"$END\" or a "
       "\"$\" right after the last value). Text past column 80 is ignored, and the input check flags it. "
       "Every real variable takes a real constant; counts and codes such as NMACH or TYPE too.\n\n";
  units_section(o);
  cards_section(o);
  o << "## Namelists\n\n"
       "Elements: the number of values an array variable takes; element i of `X` is `X(i)`. A variable that is "
       "not given keeps the not-given marker and its default, where it has one.\n\n";
  for (const NameTable& t : kNameTables) namelist_section(o, t);
  return o.str();
}

}  // namespace veldor::inputdoc
