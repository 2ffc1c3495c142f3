// The working state of one call of the element styling.
#pragma once

#include <cstdint>

#include "module/styling/text_style.h"
#include "platform/pdf/handles.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"

namespace vlmx {

class BorderedGroupSink;
struct ParagraphMaps;

/// What the steps of StyleElement read and write while they style one element.
struct ElementStylingState {
  pdf::Element element;
  pdf::Atom type = pdf::kInvalidAtom;
  word::Range range;
  TextStyleFlags flags = 0;
  TextStyleInfo info;
  int32_t engineCount = 0;  ///< Decorations the engine drew for the element.
  uint16_t engineFlag = 0;
  int32_t accounted = 0;  ///< Decorations the formatting explains.
  bool isList = false;
  bool inTableCell = false;
  bool cellBackground = false;
  int32_t labelOffset = 0;

  /// The element's text lines, counted once when first needed.
  int32_t LineCount();
  /// Whether the engine drew more than the formatting explains so far.
  bool HasUnexplainedDecorations() const { return engineCount > accounted; }

 private:
  int32_t lineCount_ = -1;
};

}  // namespace vlmx
