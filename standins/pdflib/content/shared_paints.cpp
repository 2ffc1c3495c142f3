/*
 * Keeps one copy of each distinct paint state, so that objects drawn alike can point to the same
 * one. Share looks up the state's hash, compares it in full with those under that hash, and
 * returns the known one or keeps the new one.
 */
#include "standins/pdflib/content/shared_paints.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

namespace standins::pdflib {
namespace {

/// Matrices compare by their bits: a state that differs even in the sign of a zero is not the same.
bool SameBits(const Matrix& one, const Matrix& other) {
  const double left[] = {one.a, one.b, one.c, one.d, one.e, one.f};
  const double right[] = {other.a, other.b, other.c, other.d, other.e, other.f};
  for (size_t i = 0; i < 6; ++i) {
    // Bits also make a NaN equal to an identical NaN, which == would deny.
    if (std::bit_cast<uint64_t>(left[i]) != std::bit_cast<uint64_t>(right[i])) return false;
  }
  return true;
}

// Order counts: the same clips in another sequence make a different state.
bool SameClips(const std::vector<Clip>& one, const std::vector<Clip>& other) {
  if (one.size() != other.size()) return false;
  for (size_t i = 0; i < one.size(); ++i) {
    if (one[i].path != other[i].path || one[i].evenOdd != other[i].evenOdd ||
        !SameBits(one[i].ctm, other[i].ctm))
      return false;
  }
  return true;
}

bool SamePaint(const PaintState& one, const PaintState& other) {
  return one.fillColor == other.fillColor && one.strokeColor == other.strokeColor &&
         one.lineState == other.lineState && one.extGStates == other.extGStates &&
         one.extGStateObjects == other.extGStateObjects && SameClips(one.clips, other.clips);
}

void Mix(size_t& hash, size_t value) { hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2); }

size_t HashOf(const PaintState& paint) {
  const std::hash<std::string_view> text;
  size_t hash = 0;
  for (std::string_view part : {paint.fillColor, paint.strokeColor, paint.lineState}) Mix(hash, text(part));
  for (const Atom state : paint.extGStates) Mix(hash, state);
  for (const NodeId state : paint.extGStateObjects) Mix(hash, state);
  // Clip matrices and the even-odd flag stay out of the hash; states that differ only there share
  // a list, and SamePaint tells them apart. Whatever is hashed must also be compared there, or
  // equal states could land in different lists.
  for (const Clip& clip : paint.clips) Mix(hash, text(clip.path));
  return hash;
}

}  // namespace

// A state handed in must not change afterwards: other holders would see the change, and its hash
// would no longer lead to it.
std::shared_ptr<PaintState> SharedPaints::Share(std::shared_ptr<PaintState> paint) {
  // The state returned last comes back without hashing, which helps when successive objects pass
  // the same pointer.
  if (paint == nullptr || paint == last_) return paint;
  std::vector<std::shared_ptr<PaintState>>& same = byHash_[HashOf(*paint)];
  for (const std::shared_ptr<PaintState>& known : same) {
    if (SamePaint(*known, *paint)) return last_ = known;
  }
  same.push_back(paint);
  return last_ = std::move(paint);
}

}  // namespace standins::pdflib
