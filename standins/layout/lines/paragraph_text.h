// The text of a paragraph as it is shaped and broken: the units that are shown, each tied to its
// item and story position. Marker runs and hidden items take no part in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standins/layout/lines/inline_item.h"

namespace standins::layout {

/// The unit that stands for a tab in the shaped text.
inline constexpr char16_t kTabUnit = u'\t';
/// The unit that stands for a manual line, column or page break.
inline constexpr char16_t kBreakUnit = u'\u2028';
/// The unit that stands for an inline object.
inline constexpr char16_t kObjectUnit = u'\uFFFC';

/// The shown text of a paragraph with, for each unit, its item and story position.
struct ParagraphText {
  std::u16string units;
  /// The same units as the document writes them: small capitals keep their lowercase letters.
  std::u16string written;
  std::vector<int32_t> itemOf;
  std::vector<Position> sourceOf;

  /// Whether the item is shown in the text (not a marker run and not hidden).
  static bool IsShown(const InlineItem& item);
};

/// Collects the shown text of `items`.
ParagraphText BuildParagraphText(const std::vector<InlineItem>& items);

}  // namespace standins::layout
