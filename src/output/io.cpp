/*
 * Links the formatted writer and reader to the numbered units in the shared state, passing records
 * one at a time through callbacks.
 */
#include "output/io.hpp"

#include <string>
#include <vector>

#include "blocks/state.hpp"

namespace veldor {

void put(int unit, std::string_view format, std::span<const fmt::Value> items) {
  Units& u = st().units;
  fmt::write(format, items, [&u, unit](std::string_view r) { u.write(unit, r); });
}

void put(int unit, std::string_view format, std::initializer_list<fmt::Value> items) {
  put(unit, format, std::span<const fmt::Value>(items.begin(), items.size()));
}

void put_text(int unit, std::string_view text) {
  std::string r;
  r.reserve(text.size() + 1);
  // This blank fills the carriage-control position, so the first character of the text is not
  // taken for a control on the listing.
  r.push_back(' ');
  r.append(text);
  st().units.write(unit, r);
}

fmt::ReadStatus get(int unit, std::string_view format, std::span<const fmt::Target> targets) {
  Units& u = st().units;
  return fmt::read(format, [&u, unit](std::string& rec) { return u.read(unit, rec); }, targets);
}

}  // namespace veldor
