// Placement records of identified shapes: alignment, wrap, the marker character's place in the
// anchor paragraph's text, the page and what follows the marker.
#pragma once

#include <cstdint>
#include <string>

#include "platform/word/forward.h"

namespace vlmx {

class TaggingContext;

/// The marker that stands for most objects in a paragraph's text.
inline constexpr std::u16string_view kShapeMarker = u"/";
/// The marker of inline pictures of Type 1 and embedded objects of Type 4.
inline constexpr std::u16string_view kObjectCharacterMarker = u"\x01";

/// Files the record of a floating shape. Word errors pass to the caller.
void CollectFloatingShapeInfo(TaggingContext& context, std::u16string_view identifier,
                              const word::Shape& shape, const word::Paragraph& anchor, int32_t occurrence);

/// Files the record of an inline shape; a Word error files none.
void CollectInlineShapeInfo(TaggingContext& context, std::u16string_view identifier,
                            const word::InlineShape& shape, const word::Paragraph& anchor,
                            int32_t occurrence);

/// The index of the n-th marker of the range's text, when the markers match its objects in
/// number; `position` is left as it is otherwise, and when a Word call fails.
void FindShapeMarkerPosition(const word::Range& range, int32_t& position, int32_t occurrence,
                             std::u16string_view marker);

/// Sets `flag` to 1 when only tabs, line ends and cell marks follow the marker up to the next
/// object marker or the end of the text.
void IsMarkerLastInSegment(const word::Range& range, int32_t position, int32_t& flag,
                           std::u16string_view marker);

/// 0-based page from Information(3), or -1 for Word's undefined value or a page before 1.
int32_t PageIndexOf(const word::Range& range);

}  // namespace vlmx
