// Marker runs typed into, or deleted from, a laid-out paragraph without laying it out again.
#pragma once

#include <vector>

#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/paragraphs/paragraph_layout.h"

namespace standins::layout {

/// A paragraph without its marker runs, and the marker runs that were taken out.
struct StrippedParagraph {
  ParagraphBlock block;             ///< Positions counted from 0, as if the markers were never typed.
  std::vector<InlineItem> markers;  ///< Positions counted from the paragraph's start, in story order.
};

/// Whether `item` is a marker run.
bool IsMarkerRun(const InlineItem& item);

/// Takes the marker runs out of `block`, closing the positions they held.
StrippedParagraph StripMarkers(const ParagraphBlock& block);

/// Types the marker runs taken out of a paragraph (`StrippedParagraph::markers`, in story order)
/// into `layout`, the lines just made for the paragraph without them.
void TypeMarkers(ParagraphLayout& layout, const std::vector<InlineItem>& markers);

/// Types marker run `marker` (positions counted from the paragraph's start) into `layout`, lines
/// made before: the positions at and after it move on by its length and it is placed at its true
/// position. The lines are marked as edited since they were made.
void InsertMarker(ParagraphLayout& layout, const InlineItem& marker);

/// Deletes the marker runs that lie in [offset, offset + length) of `layout`, counted from the
/// paragraph's start, and closes their positions; false when other text lies there too. The lines
/// are marked as edited since they were made.
bool DeleteMarkers(ParagraphLayout& layout, Position offset, int32_t length);

}  // namespace standins::layout
