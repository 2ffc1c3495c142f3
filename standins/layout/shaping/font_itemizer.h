// Splits a paragraph's text into pieces of one item, one face, one direction and one script.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/lines/inline_item.h"
#include "standins/layout/lines/paragraph_text.h"

namespace standins::layout {

/// A piece of text that is shaped in one call.
struct TextPiece {
  int32_t start = 0;  ///< Units of the paragraph text.
  int32_t end = 0;
  int32_t item = 0;
  ResolvedFace face;
  uint8_t level = 0;
};

/// The pieces of the text items; other units (tabs, objects, breaks) belong to none.
std::vector<TextPiece> ItemizeText(const ParagraphText& text, const std::vector<InlineItem>& items,
                                   const std::vector<uint8_t>& levels, FontResolver& fonts);

/// A family asked for and a face that drew its text.
using DrawnFace = std::pair<FontRequest, FaceRef>;

/// Each pair of requested family and face that `pieces` draw with, once. The resolver is told of
/// them (`FontResolver::NoteDrawn`) only when the paragraph is laid out, in the document's order,
/// so that a warning about a missing family names its faces in the same order however the
/// paragraphs were shaped.
std::vector<DrawnFace> DrawnFaces(const std::vector<TextPiece>& pieces, const std::vector<InlineItem>& items);

}  // namespace standins::layout
