// Formatted records: a writer and a reader driven by edit-descriptor texts
// such as "(1H0,10X,F8.4,1P,E12.4,3(I3,2X),A4)". Texts are parsed once and
// cached. The writer produces whole records (without a line end); for the
// listing the first character of a record is its carriage-control character.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/word.hpp"

namespace veldor::fmt {

enum class Kind : std::uint8_t { Real, Integer, Logical, Text };

// One item of an output list.
struct Value {
  Kind kind = Kind::Real;
  float r = 0.0f;
  std::int32_t i = 0;
  bool l = false;
  std::string_view t;
};
inline Value R(float v) { Value x; x.kind = Kind::Real; x.r = v; return x; }
inline Value I(std::int32_t v) { Value x; x.kind = Kind::Integer; x.i = v; return x; }
inline Value L(bool v) { Value x; x.kind = Kind::Logical; x.l = v; return x; }
inline Value A(std::string_view v) { Value x; x.kind = Kind::Text; x.t = v; return x; }
// A word holding four characters. Any numeric item under an A descriptor
// prints its four bytes as text (first character in the low byte).
inline Value A(Word w) { return I(w.integer()); }

// Writes the items under the format text, appending each record produced to out.
// A malformed format text produces one record describing the fault instead.
// Reals are edited from their exact binary value, rounded to nearest with
// exact ties to even; a negative value that rounds to zero keeps its sign;
// a field too narrow prints asterisks; a record ends after its last written
// character. An item of another kind than its descriptor is converted: a
// real under I prints truncated, an integer under F or E as its value, an
// integer under G by I editing; text under a numeric descriptor prints
// asterisks.
void write(std::string_view format, std::span<const Value> items, std::vector<std::string>& out);
// The same, handing each record to sink as soon as it is complete (the text
// it sees lasts for the call only), so no list of records is built. The sink
// must not write formatted records itself: the parsed format text stays in
// use until the statement ends, and a full cache of texts is emptied.
using RecordSink = std::function<void(std::string_view)>;
void write(std::string_view format, std::span<const Value> items, const RecordSink& sink);
// The records joined by '\n' (tests and small uses).
std::string write_string(std::string_view format, std::span<const Value> items);
std::string write_string(std::string_view format, std::initializer_list<Value> items);
// One value under descriptors without the enclosing parentheses, such as
// "F8.4" or "1PE12.4", as the field they print (for a page writer that lays
// out a record field by field).
std::string field(std::string_view descriptors, const Value& v);

// One item of an input list.
struct Target {
  Kind kind = Kind::Real;
  float* r = nullptr;
  std::int32_t* i = nullptr;
  bool* l = nullptr;
  char* t = nullptr;      // receives exactly tlen characters, blank padded
  std::size_t tlen = 0;
};
inline Target TR(float* p) { Target x; x.kind = Kind::Real; x.r = p; return x; }
inline Target TI(std::int32_t* p) { Target x; x.kind = Kind::Integer; x.i = p; return x; }
inline Target TL(bool* p) { Target x; x.kind = Kind::Logical; x.l = p; return x; }
inline Target TA(char* p, std::size_t n) { Target x; x.kind = Kind::Text; x.t = p; x.tlen = n; return x; }

enum class ReadStatus { Ok, End, Error };

// Reads the targets under the format text; next_record supplies the records
// one by one and returns false at the end of the file. End when the input
// ends before every target is read, Error on a malformed field or format.
ReadStatus read(std::string_view format, const std::function<bool(std::string&)>& next_record,
                std::span<const Target> targets);

}  // namespace veldor::fmt
