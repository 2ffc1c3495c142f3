// The records that the Word scan files in the tagging context before the engine prints.
//
// Identifiers and locators come from Word as UTF-16; the maps keyed by narrow text use the
// identifier converted to the system code page, which only ever holds ASCII locator letters.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vlmx {

/// Where a floating or inline shape stands in its anchor paragraph, and on which page.
struct WordShapeRecord {
  int32_t paragraphAlignment = 0;  ///< Paragraph.Alignment of the anchor paragraph.
  int32_t wrapType = -1;           ///< WrapFormat.Type of a floating shape; -1 for an inline one.
  int32_t markerPosition = -1;     ///< Index of the shape's marker character in the paragraph text.
  int32_t pageIndex = -1;          ///< 0-based page of the shape.
  int32_t rangeStart = -1;         ///< InlineShape.Range.Start; -1 for a floating shape.
  int32_t rangeEnd = -1;           ///< InlineShape.Range.End; -1 for a floating shape.
  int32_t lastInSegment = 1;       ///< Nothing visible follows the marker up to the next object.
  friend bool operator==(const WordShapeRecord&, const WordShapeRecord&) = default;
};

/// The box, border, fill and margins of a text box that can be tagged as text.
struct TextBoxStyleRecord {
  float widthPercent = 0.0f;  ///< Shape width as a share of the page width or of the anchor's cell.
  int32_t borderColor = 0;    ///< Line colour, red in the low byte.
  float borderWeight = 0.0f;  ///< Line weight in points; 0 for an invisible or added line.
  int32_t borderDashStyle = 0;
  int32_t fillColor = 0;
  float marginLeft = 0.0f;
  float marginTop = 0.0f;
  float marginRight = 0.0f;
  float marginBottom = 0.0f;
  int32_t sectionNumber = -1;  ///< Section of the selected text box; -1 when measured in a cell.
};

/// The pair that a shape registry keeps for an identifier: (value, 1-based shape index).
using ShapeIdValue = std::pair<int32_t, int32_t>;

/// The entries of one identifier, in the order they were filed.
using ShapeIdEntries = std::vector<ShapeIdValue>;

/// Identifiers of one kind of anchor, floating and inline apart; equal identifiers stand side by
/// side, the first filed first.
struct ShapeIdRegistry {
  std::unordered_map<std::u16string, ShapeIdEntries> floating;
  std::unordered_map<std::u16string, ShapeIdEntries> inlineShapes;
};

/// Where a cross-reference stands on its page and the locator of the paragraph it leads to.
struct XRefEntry {
  int32_t page = 0;  ///< Word's 1-based active-end page.
  float x = 0.0f;    ///< Points from the page's left edge.
  float y = 0.0f;    ///< Points from the page's top edge.
  std::u16string targetLocator;
  friend bool operator==(const XRefEntry&, const XRefEntry&) = default;
};

/// A hyperlink in text or on an inline shape, found again by its marker key.
struct HyperlinkMarkerInfo {
  int32_t type = 0;  ///< Hyperlink.Type: 0 text range, 2 inline shape.
  int32_t start = 0;
  int32_t end = 0;
  int32_t displayLength = 0;  ///< Bytes of TextToDisplay in the system code page.
  friend bool operator==(const HyperlinkMarkerInfo&, const HyperlinkMarkerInfo&) = default;
};

/// Where a Word bookmark starts, keyed by the locator of its first paragraph.
struct BookmarkPosition {
  int32_t page = 0;
  float x = 0.0f;
  float secondX = 0.0f;  ///< Of the second character; -1 when there is none.
  float y = 0.0f;
  float secondY = 0.0f;
  std::u16string locator;
  friend bool operator==(const BookmarkPosition&, const BookmarkPosition&) = default;
};

}  // namespace vlmx
