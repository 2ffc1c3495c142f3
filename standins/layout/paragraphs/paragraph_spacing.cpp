/*
 * Turns the spacing one paragraph leaves behind and that of the next into the two parts of the gap
 * between them.
 */
#include "standins/layout/paragraphs/paragraph_spacing.h"

#include <algorithm>

namespace standins::layout {

SpacingState SpacingState::After(const ParagraphProperties& properties) {
  return SpacingState{properties.spaceAfter, properties.contextualSpacing, properties.styleId,
                      properties.autoSpaceAfter, properties.listId};
}

SpaceParts SpaceBetween(const SpacingState& previous, const ParagraphProperties& next) {
  const bool sameStyle = previous.style == next.styleId;
  SpaceParts parts;
  parts.after = (sameStyle && previous.contextual) ? 0 : previous.after;
  parts.before = (sameStyle && next.contextualSpacing) ? 0 : next.spaceBefore;
  if (previous.automatic && next.autoSpaceBefore) {
    const bool sameList = next.listId != 0 && previous.list == next.listId;
    // Contextual spacing has already zeroed its parts: 10 after and 6 before give 10, but 6 once a
    // shared style has dropped the 10.
    parts.before = sameList ? 0 : std::max(parts.after, parts.before);
    parts.after = 0;
  }
  return parts;
}

}  // namespace standins::layout
