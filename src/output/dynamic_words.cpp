// The dynamic derivatives of a condition kept for the pages of its
// ground-effect passes: the high-lift pass, which runs between the regime
// pass and ground effect, reuses words 201 onward of the result blocks and
// the POWR work views for its device results.
#include <algorithm>

#include "blocks/state.hpp"
#include "output/pages.hpp"
#include "output/record_words.hpp"

namespace veldor {

namespace {

std::array<WordSpan, 11> dynamic_parts() {
  State& s = st();
  return {words(s.ibody, iom::UPPER), words(s.iwing, iom::UPPER), words(s.iht, iom::UPPER),
          words(s.ivt, iom::UPPER),   words(s.ivf, iom::UPPER),   words(s.ibw, iom::UPPER),
          words(s.ibh, iom::UPPER),   words(s.ibv, iom::UPPER),   words(s.ibwh, iom::UPPER),
          words(s.ibwv, iom::UPPER),  words(s.ibwhv, iom::UPPER)};
}

// CLP(GAMMA=CL=0), CLP(GAMMA)/CLP(GAMMA=0), CNP/THETA, CYP/GAMMA, CYP/CL.
std::array<Word*, 5> incrementals() {
  const View<lay::Dyn> d = st().powr.sub(powr::DYN);
  return {&d[powr::dyn::CLP0], &d[powr::dyn::DIHF], &d[powr::dyn::F2312], &d[powr::dyn::CYPDIH],
          &d[powr::dyn::F219 + 2]};
}

void save(DynamicWords& to) {
  const auto parts = dynamic_parts();
  for (std::size_t b = 0; b < parts.size(); ++b)
    std::copy_n(parts[b].data(), to.blocks[b].size(), to.blocks[b].begin());
  const auto inc = incrementals();
  for (std::size_t k = 0; k < inc.size(); ++k) to.incrementals[k] = *inc[k];
  to.kept = true;
}

void load(const DynamicWords& from) {
  const auto parts = dynamic_parts();
  for (std::size_t b = 0; b < parts.size(); ++b)
    std::copy(from.blocks[b].begin(), from.blocks[b].end(), parts[b].data());
  const auto inc = incrementals();
  for (std::size_t k = 0; k < inc.size(); ++k) *inc[k] = from.incrementals[k];
}

}  // namespace

void forget_dynamic_words() { st().output.dynamic.kept = false; }

void keep_dynamic_words() { save(st().output.dynamic); }

DynamicWordsOnPage::DynamicWordsOnPage(bool ground_pass) : active_(ground_pass) {
  if (!active_) return;
  OutputState& o = st().output;
  save(o.device);
  if (o.dynamic.kept) {
    load(o.dynamic);
    return;
  }
  // No dynamic pass ran for this condition: its derivatives have no value.
  DynamicWords none;
  for (auto& b : none.blocks) b.fill(Word::of_real(UNUSED));
  none.incrementals.fill(Word::of_real(UNUSED));
  load(none);
}

DynamicWordsOnPage::~DynamicWordsOnPage() {
  if (active_) load(st().output.device);
}

}  // namespace veldor
