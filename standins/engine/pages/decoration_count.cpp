/*
 * Counts stretches as their pieces arrive, remembering for each kind only where its last stretch
 * ended, so pieces must come in drawing order.
 */
#include "standins/engine/pages/decoration_count.h"

#include <cmath>

namespace standins::engine {
namespace {

/// How far apart two pieces may be and still form one stretch, in points.
constexpr double kJoinTolerance = 0.5;

}  // namespace

// With a last piece from 100 to 120, one at 120.3 on the same line extends it, while one at 121
// counts as new.
void DecorationCount::Add(Kind kind, size_t line, double x, double width) {
  Stretch& last = last_[static_cast<size_t>(kind)];
  const bool extends = last.open && last.line == line && std::fabs(x - last.right) <= kJoinTolerance;
  if (!extends) ++stretches_;
  last = {true, line, x + width};
}

void DecorationCount::Bridge(Kind kind, size_t line, double x, double width) {
  Stretch& last = last_[static_cast<size_t>(kind)];
  const bool extends = last.open && last.line == line && std::fabs(x - last.right) <= kJoinTolerance;
  // Only the end moves and nothing is counted, so an underline running through a link stays one
  // stretch.
  if (extends) last.right = x + width;
}

uint32_t DecorationCount::Total(const layout::ParagraphFragment& fragment) const {
  uint32_t total = stretches_;
  for (const layout::Decoration& decoration : fragment.decorations) {
    total += decoration.kind == layout::Decoration::Kind::Shading ? fragment.lineCount : 1;
  }
  return total;
}

}  // namespace standins::engine
