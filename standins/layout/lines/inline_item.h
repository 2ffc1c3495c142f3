// The content of a paragraph as the layout receives it: text runs, tabs, breaks and objects, each
// with the story positions it covers.
#pragma once

#include <cstdint>
#include <string>

#include "standins/layout/lines/ruby.h"
#include "standins/layout/position.h"
#include "standins/layout/shaping/text_style.h"

namespace standins::layout {

/// What an inline item is.
enum class InlineKind : uint8_t {
  Text,         ///< Characters shown in `style`.
  Tab,          ///< A tab character.
  LineBreak,    ///< A manual line break.
  ColumnBreak,  ///< Text after it starts the next column.
  PageBreak,    ///< Text after it starts the next page.
  Object,       ///< An inline picture or shape.
  Hidden,       ///< Positions with nothing shown: field codes and delimiters, hidden text.
};

/// A page-dependent field whose text the layout writes.
enum class PageField : uint8_t { None, PageNumber, PageCount, SectionPageCount };

/// An inline picture or shape.
struct InlineObject {
  int32_t id = -1;       ///< The document's identity of the shape.
  double width = 0;      ///< Points.
  double height = 0;     ///< Points.
  bool drawable = true;  ///< False for charts, diagrams and metafiles: the frame is kept.
  /// Room only, for what is drawn over the line afterwards (a check box's widget): it takes its
  /// width in the line and nothing of it is painted.
  bool placeholder = false;

  bool operator==(const InlineObject&) const = default;
};

/// A check box's side, as a share of its line's height; its widget is as large.
inline constexpr double kCheckBoxShare = 0.8;

/// One item of a paragraph.
struct InlineItem {
  InlineKind kind = InlineKind::Text;
  Position start = 0;   ///< The first story position that the item covers.
  int32_t length = 0;   ///< Story positions covered.
  std::u16string text;  ///< Text items: the characters shown.
  TextStyle style;
  InlineObject object;                ///< Object items.
  PageField field = PageField::None;  ///< Text items that show a page number.
  int32_t noteId = -1;                ///< The note whose reference mark this item shows, or -1.
  bool listLabel = false;             ///< Part of a list label, which is shown but is not in the text.
  RubyMember ruby;                    ///< Text items of a ruby's reading or base.

  bool operator==(const InlineItem&) const = default;

  /// The story position just after the item.
  Position End() const { return start + length; }
};

}  // namespace standins::layout
