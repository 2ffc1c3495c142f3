// The paragraphs of outline levels 7 to 9, found in Word before the rework, so that the rework
// can tell these deep headings by their paragraph IDs.
#pragma once

namespace vlmx {

class TaggingContext;

/// Appends to m_destinationIds the paragraph ID of every paragraph of outline level 7, then 8,
/// then 9, that lies in the converted selection or page range; empty IDs are left out and
/// duplicates stay. Moves Word's selection; nothing is restored. Word errors pass to the caller.
void CollectDeepHeadingParagraphIds(TaggingContext& context);

}  // namespace vlmx
