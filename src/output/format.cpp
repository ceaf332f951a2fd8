// Placeholder until the formatted-record writer lands.
#include "output/format.hpp"

namespace veldor::fmt {

void write(std::string_view, std::span<const Value>, std::vector<std::string>& out) {
  out.emplace_back();
}

std::string write_string(std::string_view format, std::span<const Value> items) {
  std::vector<std::string> recs;
  write(format, items, recs);
  std::string s;
  for (std::size_t k = 0; k < recs.size(); ++k) {
    if (k) s.push_back('\n');
    s += recs[k];
  }
  return s;
}

std::string write_string(std::string_view format, std::initializer_list<Value> items) {
  return write_string(format, std::span<const Value>(items.begin(), items.size()));
}

ReadStatus read(std::string_view, const std::function<bool(std::string&)>&, std::span<const Target>) {
  return ReadStatus::Error;
}

}  // namespace veldor::fmt
