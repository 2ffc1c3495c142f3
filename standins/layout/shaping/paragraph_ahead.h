// What the shaping threads make of one paragraph ahead of the flow.
#pragma once

#include <optional>

#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/paragraphs/marker_edits.h"
#include "standins/layout/paragraphs/paragraph_layout.h"
#include "standins/layout/shaping/shaped_paragraph.h"

namespace standins::layout {

/// An input paragraph to be shaped ahead, and whether its lines are worth breaking ahead too:
/// they are only for a paragraph that the flow lays out at its column's width.
struct ParagraphToShape {
  const ParagraphBlock* block = nullptr;
  bool breaksAhead = false;
};

/// The shape of a paragraph, markers taken out, and maybe its lines before markers are typed
/// into them, at the width the threads were given, as the flow would break them with nothing
/// beside the paragraph.
struct ParagraphAhead {
  ShapedParagraph shape;
  std::optional<ParagraphLayout> lines;       ///< Until the flow takes them.
  std::optional<StrippedParagraph> stripped;  ///< The paragraph without markers, until the flow takes it.
};

}  // namespace standins::layout
