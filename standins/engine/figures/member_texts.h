// Finding the laid-out text of one member of a floating group.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "standins/layout/pages/page.h"

namespace standins::engine {

/// The laid-out text of the group member at `ordinal` (counted depth first, as the layout
/// counts them), if it holds any.
inline const layout::MemberText* MemberTextOf(const std::vector<layout::MemberText>& texts, int32_t ordinal) {
  const auto found = std::find_if(texts.begin(), texts.end(),
                                  [&](const layout::MemberText& text) { return text.member == ordinal; });
  return found != texts.end() ? &*found : nullptr;
}

}  // namespace standins::engine
