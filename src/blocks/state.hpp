// The one owner of all run state: every shared record, the units and the
// subsystems' own state. A test starts from fresh records with reset_state().
#pragma once

#include "blocks/constants.hpp"
#include "blocks/control_records.hpp"
#include "blocks/input_records.hpp"
#include "blocks/result_blocks.hpp"
#include "blocks/work_records.hpp"
#include "geometry/geometry_state.hpp"
#include "lookup/lookup_state.hpp"
#include "output/output_state.hpp"
#include "output/units.hpp"
#include "run/run_state.hpp"
#include "subsonic/subsonic_state.hpp"
#include "transonic/transonic_state.hpp"

namespace veldor {

struct State {
  // Constants and run control.
  Consnt consnt;
  Caseid caseid;
  ErrorRec error;
  Flolog flolog;
  Overly overly;
  // Input records.
  Flgtcd flgtcd;
  Option option;
  Syntss syntss;
  Bodyi bodyi;
  Wingi wingi;
  Hti hti;
  Vti vti;
  Power power;
  Flapin flapin;
  FlapinHyp flapin_hyp;  // HYPEFF
  FlapinTj flapin_tj;    // TRNJET
  Exper exper;
  // Result blocks.
  BigBlock ibody, iwing;
  Block iht, ivt, ivf, ibw, ibh, ibv, ibwh, ibwv, ibwhv;
  Ipower ipower;
  Idwash idwash;
  // Geometry and work records.
  Surfdata wingd, htdata;
  Vtdata vtdata;
  Bdata bdata;
  BdataHyp bdata_hyp;  // flow properties of the hypersonic-control pass
  Whaero whaero;
  Whwb whwb;
  Wbhcal wbhcal;
  Powr powr;
  Sbeta sbeta;
  Supbod supbod;
  Supwh supwh;
  Supwbb supwbb;
  Supdw supdw;
  Level2 level2;
  // Files and subsystem state.
  Units units;
  RunState run;
  LookupState lookup;
  GeometryState geometry;
  SubsonicState subsonic;
  TransonicState transonic;
  OutputState output;
};

// The current run state.
State& st();
// Replaces the run state with a fresh one in the same place (all words zero,
// files closed); references to its records stay valid.
void reset_state();

// Ends the run with the given exit status; callers close the files first
// where the run requires it. Unwinds to the program entry, which writes the
// reason (a fixed text) on the terminal.
struct RunStop {
  int status;
  const char* reason = nullptr;
};
[[noreturn]] void stop_run(int status, const char* reason = nullptr);

}  // namespace veldor
