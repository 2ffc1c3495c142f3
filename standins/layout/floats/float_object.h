// A floating picture, shape or text box, as the layout receives it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "standins/layout/position.h"

namespace standins::layout {

/// What a floating object's horizontal position is measured from: the page, the text between the
/// margins, the column, or the strip of the left or the right margin.
enum class HorizontalFrom : uint8_t { Page, Margin, Column, LeftMargin, RightMargin };
/// What a floating object's vertical position is measured from; the margin strips are those above
/// and below the text.
enum class VerticalFrom : uint8_t { Page, Margin, Paragraph, Line, TopMargin, BottomMargin };
/// Alignment of a floating object in its reference area; `Offset` uses the offset instead.
enum class FloatAlign : uint8_t { Offset, Start, Center, End };

/// The area of the page that a floating object's width or height is a share of.
enum class ExtentFrom : uint8_t { Page, Margin, LeftMargin, RightMargin, TopMargin, BottomMargin };

/// A width or height that is a share of an area of the page rather than a length.
struct ExtentShare {
  ExtentFrom from = ExtentFrom::Margin;
  double fraction = 1;

  bool operator==(const ExtentShare&) const = default;
};

/// How text flows around a floating object.
enum class WrapMode : uint8_t {
  InFrontOfText,  ///< Text runs under the object.
  BehindText,     ///< The object lies under the text.
  Square,         ///< Text keeps clear of the object's frame on the side with more room.
  TopAndBottom,   ///< No text beside the object.
};

/// The text box of one member of a floating group.
struct MemberTextBox {
  int32_t member = 0;   ///< The member's place among all of the group's members, counted depth first.
  double x = 0, y = 0;  ///< Points from the group's top left corner, at the group's stated size.
  double width = 0, height = 0;
  int32_t textBox = -1;   ///< Index into the document's text boxes.
  int32_t linkIndex = 0;  ///< The member's place in the chain of its text box, from 0.

  bool operator==(const MemberTextBox&) const = default;
};

/// A floating object anchored in a paragraph.
struct FloatObject {
  int32_t id = -1;      ///< The document's identity of the shape.
  Position anchor = 0;  ///< Story position of the anchor.
  double width = 0;     ///< Points.
  double height = 0;
  HorizontalFrom horizontalFrom = HorizontalFrom::Column;
  FloatAlign horizontalAlign = FloatAlign::Offset;
  double horizontalOffset = 0;
  VerticalFrom verticalFrom = VerticalFrom::Paragraph;
  FloatAlign verticalAlign = FloatAlign::Offset;
  double verticalOffset = 0;
  /// Shares of the reference area that place the object in place of the offsets.
  std::optional<double> horizontalShare, verticalShare;
  /// Shares of the page that size the object in place of `width` and `height`.
  std::optional<ExtentShare> widthShare, heightShare;
  WrapMode wrap = WrapMode::Square;
  double distance = 9;                     ///< Points kept free around the frame, where text wraps.
  bool drawable = true;                    ///< False for charts, diagrams and metafiles: the frame is kept.
  int32_t textBox = -1;                    ///< Index into the document's text boxes, or -1.
  int32_t linkIndex = 0;                   ///< A linked box's place in the chain of its text box, from 0.
  std::vector<MemberTextBox> memberTexts;  ///< A group's members that hold text.

  bool operator==(const FloatObject&) const = default;
};

}  // namespace standins::layout
