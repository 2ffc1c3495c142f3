/*
 * Compares two styles one answer at a time and stops at the first difference: font size, then the
 * text-align object, then the remaining codes.
 */
#include "module/styling/style_matching.h"

#include <array>

#include "module/styling/css_style.h"

namespace vlmx {
namespace {

constexpr int32_t kFontSizeQuery = 1;
// The codes compared after "text-align", in the order that settles a mismatch soonest.
constexpr std::array<int32_t, 5> kLaterQueries = {3, 5, 2, 0, 4};

bool MatchInOrder(const StyleQueries& a, const StyleQueries& b) {
  if (!SameStyleQuery(a, b, kFontSizeQuery)) return false;
  if (!a.SameTextAlign(b)) return false;
  for (int32_t code : kLaterQueries) {
    if (!SameStyleQuery(a, b, code)) return false;
  }
  return true;
}

}  // namespace

// Catches everything, so a failed query counts as a mismatch in MatchInOrder too.
bool SameStyleQuery(const StyleQueries& a, const StyleQueries& b, int32_t code) {
  try {
    return a.QueryAnswer(code) == b.QueryAnswer(code);
  } catch (...) {
    return false;
  }
}

bool HaveMatchingStyles(const StyleQueries* a, const StyleQueries* b) {
  if (a == nullptr || b == nullptr) return false;
  try {
    return MatchInOrder(*a, *b);
  } catch (const StyleHostError&) {
    // Reached when SameTextAlign fails in the host; other exceptions pass to the caller.
    return false;
  }
}

}  // namespace vlmx
