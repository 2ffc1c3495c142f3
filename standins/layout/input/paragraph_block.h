// A paragraph as the layout receives it.
#pragma once

#include <vector>

#include "standins/layout/floats/float_object.h"
#include "standins/layout/lines/inline_item.h"
#include "standins/layout/paragraphs/shared_properties.h"
#include "standins/layout/position.h"

namespace standins::layout {

/// A paragraph: its story positions, resolved properties, inline items and anchored objects.
struct ParagraphBlock {
  Position start = 0;               ///< Story position of the first character.
  Position end = 0;                 ///< Just after the paragraph mark.
  SharedProperties properties;      ///< Shared with the paragraphs that have the same ones.
  std::vector<InlineItem> items;    ///< In story order; together with the mark they cover [start, end).
  std::vector<FloatObject> floats;  ///< Objects anchored in this paragraph.

  bool operator==(const ParagraphBlock&) const = default;
};

}  // namespace standins::layout
