// Shape transparency on the print route: before the first print the fill and shadow
// transparency of shapes is recorded and taken away (the printer paints opaque); after it the
// marked shapes get alternating marker fill colours by which the page tagging finds them again.
#pragma once

#include <cstdint>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// The marker fill colours, Word RGB (red in the low byte).
namespace marker_fill {
inline constexpr int32_t FloatingFirst = 0x008080;
inline constexpr int32_t FloatingSecond = 0x808000;
inline constexpr int32_t InlineFirst = 0x004040;
inline constexpr int32_t InlineSecond = 0x404000;
inline constexpr int32_t Unmarked = 0xFF0000;
}  // namespace marker_fill

/// Records and removes the transparency of the floating and inline shapes, turns through
/// wrapping into tight, and marks the recorded shapes' alternative texts.
void MarkTransparentShapes(DocPrepContext& context);

/// One floating shape (page `pageIndex`, 0-based) and, for a group, canvas or diagram, its items.
void MarkTransparentShape(DocPrepContext& context, const word::Shape& shape, int32_t pageIndex);

/// Gives the marked shapes their alternating marker fill and every other shape the unmarked
/// fill. Word's failures throw com::Error.
void ColorShapeFills(DocPrepContext& context);

}  // namespace vlmx
