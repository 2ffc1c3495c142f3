// Paragraph formatting, as written directly, by a style or by a list level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standins/document/model/border.h"
#include "standins/document/model/character_properties.h"
#include "standins/document/model/heap_optional.h"
#include "standins/document/model/raw_xml.h"
#include "standins/document/model/raw_xml_list.h"

namespace standins::document {

/// Indents in twips, and in hundredths of a character where the file gives character units.
struct Indentation {
  std::optional<int32_t> left, right, firstLine, hanging;
  std::optional<int32_t> leftChars, rightChars, firstLineChars, hangingChars;
};

/// Space before and after (twips) and the line pitch; `lineRule` is "auto" (240ths), "exact" or "atLeast".
struct Spacing {
  std::optional<int32_t> before, after, line;
  HeapOptional<std::string> lineRule;
  std::optional<int32_t> beforeLines, afterLines;
  std::optional<bool> beforeAutospacing, afterAutospacing;
};

/// One tab stop; `alignment` "clear" removes an inherited stop at that place.
struct TabStop {
  int32_t positionTwips = 0;
  std::string alignment;  ///< "left", "center", "right", "decimal", "bar", "clear"
  std::string leader;     ///< "none", "dot", "hyphen", "underscore", ...
};

/// A frame (text frame or drop cap) that takes the paragraph out of the flow.
struct Frame {
  std::string dropCap;  ///< "", "drop" or "margin"
  int32_t lines = 0;
  std::optional<int32_t> width, height, x, y, horizontalSpace, verticalSpace;
  std::string horizontalAnchor, verticalAnchor, xAlign, yAlign, wrap, heightRule;
};

/// The list a paragraph belongs to: numbering instance and level.
struct NumberingRef {
  std::optional<int32_t> numId;
  std::optional<int32_t> level;
};

/// Paragraph properties; an empty optional means "not set here".
struct ParagraphProperties {
  HeapOptional<std::u16string> styleId;
  HeapOptional<std::string> justification;  ///< "left", "center", "right", "both", "start", "end", ...
  Indentation indentation;
  Spacing spacing;
  std::optional<bool> keepNext, keepLines, pageBreakBefore, widowControl, bidi, contextualSpacing;
  std::optional<bool> suppressLineNumbers, suppressAutoHyphens, snapToGrid;
  bool edited = false;  ///< whether `source` no longer matches the record
  std::optional<NumberingRef> numbering;
  std::optional<int32_t> outlineLevel;  ///< 0..8; 9 is body text
  std::vector<TabStop> tabs;
  HeapOptional<BorderSet> borders;
  HeapOptional<Shading> shading;
  HeapOptional<Frame> frame;
  HeapOptional<std::string> textAlignment;
  /// Formatting of the paragraph mark.
  HeapOptional<CharacterProperties> markProperties;
  /// Children of the paragraph properties that the model does not read; saving writes them back.
  RawXmlList unknown;
  /// The element as read; saving writes it back unchanged unless `edited`.
  RawXml source;

  /// Sets every property that `over` sets; tab stops merge by position.
  void OverlayWith(const ParagraphProperties& over);
};

}  // namespace standins::document
