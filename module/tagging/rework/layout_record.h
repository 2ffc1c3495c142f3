// The paragraph formatting that becomes an element's "Layout" attributes.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// Word's reading orders of a paragraph.
inline constexpr int32_t kRightToLeft = 0;
inline constexpr int32_t kLeftToRight = 1;
/// Word's orientation of vertical East Asian text.
inline constexpr int32_t kVerticalText = 1;
/// Word's paragraph alignments that have a "TextAlign" of their own.
inline constexpr int32_t kAlignLeft = 0;
inline constexpr int32_t kAlignCenter = 1;
inline constexpr int32_t kAlignRight = 2;
inline constexpr int32_t kAlignJustify = 3;

/// Word's formatting of one paragraph, lengths in points. A read that failed leaves 0.
struct LayoutRecord {
  int32_t readingOrder = kLeftToRight;
  int32_t orientation = 0;
  int32_t alignment = kAlignLeft;
  float leftIndent = 0.0f;
  float rightIndent = 0.0f;
  float spaceBefore = 0.0f;
  float spaceAfter = 0.0f;
  float firstLineIndent = 0.0f;
};

/// A length in points as 16.16: scaled in single precision, rounded by adding one half and
/// truncating toward zero, as the written files have always had it.
pdf::Fixed PointsToFixed(float points);

/// Puts the "Layout" keys that a paragraph's formatting asks for into an attribute object.
void PutParagraphLayout(pdf::ObjDocument objects, pdf::Object attributes, const LayoutRecord& layout);

/// Puts "BBox" [left bottom right top] of a 16.16 box into a dictionary.
void PutBBox(pdf::ObjDocument objects, pdf::Object dictionary, const pdf::FixedRect& box);

}  // namespace vlmx
