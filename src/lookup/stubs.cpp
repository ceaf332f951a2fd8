// Lookup routines whose bodies are still empty; each gives 0.
#include "lookup/lookup.hpp"

namespace veldor {

// The parameters are unnamed because nothing is read, so empty arrays and unusual end codes make
// no difference. No message or duplicate warning is written.
ValueSlope TBFUNX(float, Reals, Reals, int, int, std::string_view, std::string_view) { return {}; }
// The Caller is ignored as well: a nested caller's marker stays as it was, and no extrapolation is
// recorded.
float TLIN1X(Reals, Reals, float, int, int, std::string_view, Caller) { return 0.0f; }
float TLINEX(Reals, Reals, Reals, float, float, int, int, int, int, std::string_view, Caller) {
  return 0.0f;
}
float TLIN3X(Reals, Reals, Reals, Reals, float, float, float, int, int, int, int, int, int,
             std::string_view, Caller) {
  return 0.0f;
}
float TLIN4X(Reals, Reals, Reals, Reals, Reals, float, float, float, float, int, int, int, int,
             int, int, int, int, std::string_view, Caller) {
  return 0.0f;
}
// Gives 0 whatever the dimension count, without looking at the four axis arrays.
float INTERX(int, const std::array<Reals, 4>&, const std::array<float, 4>&, Reals,
             const std::array<int, 4>&, const std::array<int, 4>&, std::string_view,
             std::string_view) {
  return 0.0f;
}
float INTER3(float, float, float, const Sheet&, const Sheet&, const Sheet&, const Sheet&,
             const Sheet&) {
  return 0.0f;
}
// Both overloads are needed because a descriptor may or may not accompany the table; neither
// decodes a word.
float YUP(int, const Shape&, Packed) { return 0.0f; }
float YUP(int, Packed) { return 0.0f; }
float TLIP1X(Reals, Packed, float, int, int, std::string_view, Caller) { return 0.0f; }
float TLIP1X(Reals, Packed, const Shape&, float, int, int, std::string_view, Caller) {
  return 0.0f;
}
float TLIP2X(Reals, Reals, Packed, float, float, int, int, int, int, std::string_view, Caller) {
  return 0.0f;
}
float TLIP2X(Reals, Reals, Packed, const Shape&, float, float, int, int, int, int,
             std::string_view, Caller) {
  return 0.0f;
}
float TLIP3X(Reals, Reals, Reals, Packed, float, float, float, int, int, int, int, int, int,
             std::string_view, Caller) {
  return 0.0f;
}
float INTEP3(float, float, float, const PackedSheet&, const PackedSheet&, const PackedSheet&,
             const PackedSheet&, const PackedSheet&) {
  return 0.0f;
}
// Returns with the caller's span unchanged, so whatever it held before the call is still there
// afterwards.
void ANGLES(int, WordSpan) {}
void ANGLES(int, std::span<float, 6>) {}
void ZERANG(WordSpan) {}
void ZERANG(std::span<float, 6>) {}
float ARCSIN(float) { return 0.0f; }
float ARCCOS(float) { return 0.0f; }
// The MutReals argument is not written either; only the returned 0 comes back.
float TRAPZ(Reals, Reals, MutReals, int) { return 0.0f; }
// An empty initialiser builds the result, and neither array is searched.
MaxPoint GETMAX(Reals, Reals) { return {}; }
Crossing SIMUL2(Reals, Reals, Reals) { return {}; }

}  // namespace veldor
