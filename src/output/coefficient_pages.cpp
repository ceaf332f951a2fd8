// The output step of a pass: which configurations get coefficient pages, in
// which order and which pages, then the weight lines, the auxiliary pages and
// the plot records.
#include <algorithm>
#include <array>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"

namespace veldor {

namespace {

// Components a configuration is built of, as namelist-given flags.
enum Part : unsigned { kBody = 1, kWing = 2, kHt = 4, kVt = 8, kVf = 16, kNever = 32 };

struct PageConfig {
  int code;
  int rank;        // compared with the rank of the last selected configuration
  unsigned parts;  // printed under BUILD when all of these were given
  bool downwash_rows;  // row count limited by the valid downwash angles
  int panels;
};

// Print order.
constexpr std::array<PageConfig, 11> kConfigs = {{
    {config::BODY, 1, kBody, false, 0},
    {config::WING, 2, kWing, false, 0},
    {config::HT, 3, kHt, false, 0},
    {config::VT, 4, kVt, false, 1},
    {config::VF, 4, kVf, false, 1},
    {config::BW, 5, kBody | kWing, false, 0},
    {config::BH, 6, kBody | kHt, false, 0},
    {config::BV, 7, kBody | kVt, false, 1},
    {config::BWH, 8, kBody | kWing | kHt, true, 0},
    {config::BWV, 9, kBody | kWing | kVt, false, 1},
    {config::BWHV, 10, kNever, true, 1},
}};

// The result block of a configuration, in the IOM layout of its first 381
// words (IBODY and IWING carry 20 words more, which no page of this kind reads).
View<lay::Block> result_block(int code) {
  State& s = st();
  switch (code) {
    case config::BODY: return s.ibody.part<lay::Block>();
    case config::WING: return s.iwing.part<lay::Block>();
    case config::HT: return s.iht.view();
    case config::VT: return s.ivt.view();
    case config::VF: return s.ivf.view();
    case config::BW: return s.ibw.view();
    case config::BH: return s.ibh.view();
    case config::BV: return s.ibv.view();
    case config::BWH: return s.ibwh.view();
    case config::BWV: return s.ibwv.view();
    default: return s.ibwhv.view();
  }
}

unsigned given_parts() {
  const Flolog& f = st().flolog;
  unsigned p = 0;
  if (f.ival(flolog::LBODY) != 0) p |= kBody;
  if (f.ival(flolog::LWING) != 0) p |= kWing;
  if (f.ival(flolog::LHT) != 0) p |= kHt;
  if (f.ival(flolog::LVTPLN) != 0) p |= kVt;
  if (f.ival(flolog::LVFPLN) != 0) p |= kVf;
  return p;
}

void weight_lines() {
  State& s = st();
  const std::size_t im = static_cast<std::size_t>(std::clamp(s.overly.ival(overly::IMACH), 1, 20)) - 1;
  const std::size_t ia = static_cast<std::size_t>(std::clamp(s.overly.ival(overly::IALT), 1, 20)) - 1;
  const float wt = s.flgtcd.r(flgtcd::WT);
  const float pinf = s.flgtcd.r(flgtcd::PINF + ia);
  if (wt == UNUSED || pinf == UNUSED || pinf == -UNUSED) return;
  const DimSystem& d = dim_system();
  const float weight = d.code <= 2 ? wt : wt / 0.2248089f;
  const float mach = s.flgtcd.r(flgtcd::MACH + im);
  const float cl = wt / (s.option.r(option::SREF) * (mach * mach * (pinf * 0.7f)));
  put(kListing,
      "(22H0*** VEHICLE WEIGHT = ,F9.2,A4/                                36H0*** LEVEL FLIGHT "
      "LIFT COEFFICIENT =,F8.5)",
      {fmt::R(weight), fmt::A(d.weight_unit), fmt::R(cl)});
}

}  // namespace

void OUTPUT() {
  State& s = st();
  int last = 0;
  for (const PageConfig& c : kConfigs)
    if (result_block(c.code).ival(iom::SELECT) != 0) last = c.rank;

  const int angles = round_count(s.flgtcd.r(flgtcd::NALPHA));
  s.overly.seti(overly::NALPHI, angles);
  const int ground = s.flgtcd.r(flgtcd::NGH) != UNUSED ? 1 : 0;

  Supdw& dw = s.supdw;
  if (s.flolog.ival(flolog::LSUPER) == 0) dw.seti(supdw::NDWROW, angles);
  if (dw.ival(supdw::NDWROW) == -1) dw.seti(supdw::NDWROW, angles);
  if (dw.ival(supdw::NDWROW) == 0) dw.seti(supdw::NDWROW, 1);
  const int downwash_rows = dw.ival(supdw::NDWROW);

  const int build = s.flolog.ival(flolog::LBUILD);
  const bool power_table = s.ipower.ival(iom::SELECT) == 1;
  const bool damp = s.flolog.ival(flolog::LDAMP) != 0;
  const unsigned parts = given_parts();
  for (const PageConfig& c : kConfigs) {
    const View<lay::Block> block = result_block(c.code);
    const bool built = build == 1 && (c.parts & kNever) == 0 && (parts & c.parts) == c.parts;
    if (block.ival(iom::SELECT) == 0 && !built) continue;
    const int row_limit = c.downwash_rows ? downwash_rows : 21;
    const bool last_one = c.rank == last;
    if (!(last_one && power_table && build == 0))
      HEADR(block.words(iom::ROWS), c.code, 1, row_limit, ground, 0, c.panels);
    if (power_table && last_one) HEADR(block.words(iom::ROWS), c.code, 1, row_limit, ground, 1, c.panels);
    if (damp) HEADR(block.words(iom::UPPER), c.code, 2, row_limit, 0, 0, c.panels);
  }
  weight_lines();
}

void M12O14() {
  State& s = st();
  // The ground-effect step (overlay 11) runs just before the pages of each
  // of its ground heights and deflections.
  const bool ground_pass = s.overly.ival(overly::IOVLY) == 11;
  s.overly.seti(overly::IOVLY, 12);
  if (!ground_pass) keep_dynamic_words();
  {
    const DynamicWordsOnPage dynamic(ground_pass);
    OUTPUT();
    if (s.flolog.ival(flolog::LPART) != 0 || s.level2.ival(level2::IFLAG2) != 0) AUXOUT();
  }
  if (s.flolog.ival(flolog::LPLOT) != 0) WPLOT();
}

}  // namespace veldor
