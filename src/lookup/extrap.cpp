// The extrapolation message file: one message per evaluation outside a chart,
// 3 + NDIM formatted records on unit 12.
#include "blocks/state.hpp"
#include "lookup/lookup_core.hpp"
#include "output/io.hpp"

namespace veldor::lookup {

void MESSGE(std::string_view routid, std::string_view fig, Reals xa1, Reals xa2, Reals xa3,
            Reals xa4, const ExtrapRecord& rec) {
  if (st().overly.ival(overly::IFAIR) < 0) return;
  const int nfig = rec.nfig < 1 ? 1 : (rec.nfig > 5 ? 5 : rec.nfig);
  const int ndim = rec.ndim < 1 ? 1 : (rec.ndim > 4 ? 4 : rec.ndim);
  put(kExtrap, "(3I3)", {fmt::I(st().overly.ival(overly::IOVLY)), fmt::I(nfig), fmt::I(ndim)});

  // The lookup name, the routine id and the figure number, each blank-padded
  // to whole words.
  char text[16 + 20];
  auto copy = [&text](std::size_t at, std::string_view s, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) text[at + i] = i < s.size() ? s[i] : ' ';
  };
  copy(0, rec.name, 8);
  copy(8, routid, 8);
  copy(16, fig, 4 * static_cast<std::size_t>(nfig));
  fmt::Value words[9];
  const int nwords = 4 + nfig;
  for (int k = 0; k < nwords; ++k) words[k] = fmt::A(std::string_view(text + 4 * k, 4));
  put(kExtrap, "(24A4)", std::span<const fmt::Value>(words, static_cast<std::size_t>(nwords)));

  const Reals xa[4] = {xa1, xa2, xa3, xa4};
  for (int k = 0; k < ndim; ++k) {
    const ExtrapVar& v = rec.v[k];
    const Reals a = xa[k];
    float first = 0.0f, last = 0.0f;
    if (v.n >= 1 && a.size() >= static_cast<std::size_t>(v.n)) {
      first = a[0];
      last = a[static_cast<std::size_t>(v.n) - 1];
    }
    put(kExtrap, "(3E12.5,2I2)",
        {fmt::R(v.x), fmt::R(first), fmt::R(last), fmt::I(v.lt), fmt::I(v.rt)});
  }
  put(kExtrap, "(E12.5)", {fmt::R(rec.y)});
}

}  // namespace veldor::lookup
