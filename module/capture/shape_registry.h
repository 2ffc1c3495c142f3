// What the scan keeps about each identified shape: its own texts, its link's screen tip and the
// registries that sort identifiers by the locator letters they hold.
#pragma once

#include <cstdint>
#include <string>

#include "module/capture/scan_records.h"
#include "platform/word/forward.h"

namespace vlmx {

class TaggingContext;
struct ShapeTexts;

/// Keeps the shape's title and alternative text under its identifier; the first entry stays.
void RecordShapeDescription(TaggingContext& context, std::u16string_view identifier, ShapeTexts texts);

/// Keeps the screen tip of the shape's hyperlink as a host text; a later tip replaces an earlier
/// one. Word and host errors are swallowed and nothing is kept.
void RecordHyperlinkScreenTip(TaggingContext& context, const word::Hyperlink& hyperlink,
                              std::u16string_view identifier);

/// Whether the scan records screen tips ("4359148_EnableHyperlinkScreenTip", off when absent).
bool IsHyperlinkScreenTipEnabled();

/// How an identifier is filed by RegisterShapeId.
struct ShapeIdFiling {
  int32_t shapeIndex = 0;  ///< 1-based index in Document.Shapes or Document.InlineShapes.
  bool isInline = false;
  int32_t value = 1;
  bool inHeader = false;
  bool isGroup = false;
};

/// Files the identifier in the registry its letters choose, among the groups, and in the set of
/// every identifier.
void RegisterShapeId(TaggingContext& context, std::u16string_view identifier, const ShapeIdFiling& filing);

/// Adds (identifier, (value, index)) to the inline or the floating side of the registry.
void AddShapeIdRecord(ShapeIdRegistry& registry, std::u16string_view identifier, int32_t value,
                      int32_t shapeIndex, bool isInline);

/// The pair of the first equal entry on the chosen side, or (0, 0).
ShapeIdValue FindShapeIdRecord(const ShapeIdRegistry& registry, std::u16string_view identifier,
                               bool isInline);

/// The text a reader should get from a recorded alternative text: without the "{id}:" key that
/// the marking puts in front of a media object's text.
std::u16string_view WithoutMediaKey(std::u16string_view alternativeText);

}  // namespace vlmx
