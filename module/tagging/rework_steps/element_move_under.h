// Moving a structure element under the element it belongs to, or next to it.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// How MoveElementUnder places the element.
struct MoveUnderOptions {
  /// Move under the target even when the two do not overlap vertically.
  bool force = false;
  /// Place the element beside the target, in the target's parent, instead of under it.
  bool asSibling = false;
  /// Beside the target: the element goes after the kid `offset` places from the target (0 right
  /// after it, -1 right before it).
  int32_t offset = 0;
};

/// Moves `element` from its parent: beside `target`, or under it (before its first kid when the
/// element's top lies above the target's, else after its last) when the two overlap vertically on
/// one page or `force` is set. Nothing moves when either is missing, the element has no parent or
/// is the target's own parent. A host error between taking the element out and putting it in puts
/// it back where it was. True when the element was moved.
bool MoveElementUnder(pdf::Element element, pdf::Element target, const MoveUnderOptions& options);

}  // namespace vlmx
